#pragma once

#include "runtime/Command.h"

class VQTFrmEditor;

/// The command that was cancelled or that ended last, for as long as it exists; else null.
VQTCommand* VQTSysGetLastStoppedCommand();

namespace vqt {

/// Hands the user's input to a new command, which works in an undo transaction of its own.
///
/// An exclusive command cancels the running ones. A shared one deactivates the command that has the input, which is
/// activated again when the shared one is destroyed. A running command of the same name is spared if the new one
/// ends within its activation, so that a command can decline to run twice. Null, and a command that has been
/// started already, are left alone.
void StartCommand(VQTCommand* command);

/// The command that has the user's input, or null.
VQTCommand* GetCurrentCommand();

/// Cancels the commands that were started while `editor` was the current one.
void CancelCommandsOf(const VQTFrmEditor& editor);

} // namespace vqt
