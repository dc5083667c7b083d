#pragma once

#include "dialog/Dialog.h"
#include "program/Documents.h"

// What a user does in the application's windows. Each throws a `Failure` if that is not possible.

namespace host::user {

void Select(const IUnknown* element);
void Start(std::string_view header);

/// The widget of that name among those on the screen.
VQTDialog& Widget(std::string_view name);

template <class Kind>
Kind& Find(std::string_view name)
{
    return *vqt::Ref<Kind>(&Widget(name));
}

/// Presses OK in a dialog.
void Confirm(std::string_view dialog);

} // namespace host::user
