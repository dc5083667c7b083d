#pragma once

#include "VQTDrwFrmEditor.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "support/DrawingTest.h"

/// The new drawing, open in its editor and its window, with the headers and the workbench of the working views.
class EditorTest : public DrawingTest {
protected:
    /// Opens a drawing as the host does, and makes its editor and its window the current ones.
    static VQTDrwFrmEditor* OpenEditor(VQTDocument* of);

    /// Replaces the selection by the paths to these elements.
    void Select(const VQTListValVQTBaseUnknown_var& elements) const;

    /// Throws for an identifier that the header list lacks.
    static VQTCommandHeader& Header(std::string_view id);
    /// Presses a header as the user does. The command, if there is one, lasts at least until `vqt::Idle()`.
    static VQTCommand* Start(std::string_view id) { return Header(id).Press(); }
    /// Starts a command that no header names.
    static VQTCommand* StartClass(std::string_view commandClass, void* argument = nullptr);

    VQTApplicationFrame& frame = *VQTApplicationFrame::GetFrame();
    VQTDrwFrmEditor* editor = OpenEditor(document);
    VQTGraphAndDrwWindow* window = vqt::As<VQTGraphAndDrwWindow>(editor->GetWindows().at(0));
};
