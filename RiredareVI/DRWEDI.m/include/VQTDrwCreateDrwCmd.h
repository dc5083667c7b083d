#pragma once

#include "Registration.h"
#include "model/Document.h"
#include "runtime/Command.h"

class VQTDrwCreateDrawing;
class VQTFrmEditor;
VQT_HANDLE(VQTIDftDocumentServices);
VQT_HANDLE(VQTPathElement);

/// Makes a new drawing and takes it to its first window and, if the user asks for them, its first views.
class VQT_EXPORT VQTDrwCreateDrwCmd : public VQTCommand {
public:
    /// The views will show `reference`, which was picked by `path`; both may be null. Without a reference the user is
    /// asked nothing. With `editFrame` the command goes on to the edition of the sheet's frame.
    VQTDrwCreateDrwCmd(VQTILinkableObject_var reference, const VQTPathElement* path, bool editFrame);

    VQTStatusChangeRC Activate(VQTCommand* from, VQTNotification* notification) override;
    VQTStatusChangeRC Desactivate(VQTCommand* from, VQTNotification* notification) override;
    VQTStatusChangeRC Cancel(VQTCommand* from, VQTNotification* notification) override;

    /// Without a sender the drawing gets no views, and no choice is stored.
    void PushOkNotification(VQTCommand* sender, VQTNotification* notification);
    void PushCancelNotification(VQTCommand* sender, VQTNotification* notification);

private:
    void OpenDialog(VQTFrmEditor& editor);
    void CreateViews(std::string_view configurationName);
    HRESULT CommandDestruction();
    void End();

    vqt::Weak<VQTDrwCreateDrawing> dialog_;
    VQTILinkableObject_var reference_;
    VQTPathElement_var path_;
    bool editFrame_;
    VQTIDftDocumentServices_var services_;
    bool deactivated_ = false;
    /// Set once OK or cancel has begun. The commands that OK starts cancel this one, which must not undo the drawing.
    bool decided_ = false;
};
