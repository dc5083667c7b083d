#pragma once

#include "Chance.h"

#include <vector>

class VQTDlgDialog;

/// The dialogs that take input at present.
std::vector<VQTDlgDialog*> OpenDialogs();

/// Does something to one of the dialog's controls that a user could do.
void UseAnyControl(VQTDlgDialog& dialog, Chance& chance);

/// Presses one of the dialog's standard buttons, or its close box.
void PressAnyButton(VQTDlgDialog& dialog, Chance& chance);
