#pragma once

#include "frame/Selection.h"
#include "runtime/Command.h"
#include "runtime/Forwarder.h"

#include <cstdint>

class VQTFrmWindow;
VQT_HANDLE(VQTCmdContainer);
VQT_HANDLE(VQTDiaNoEngine);
VQT_HANDLE(VQTDocument);
VQT_HANDLE(VQTIEditor);
VQT_HANDLE(VQTIUIActivate);

/// Stands between a document and the user: it holds the selection, the undo engine and the workshop, and has the
/// document's windows. It ends when it is closed, with its document or with the session.
class VQTFrmEditor : public VQTCommand {
    VQT_DECLARE_CLASS(VQTFrmEditor);

    explicit VQTFrmEditor(VQTDocument* document);

    /// Raised by the layout, with the editor as sender.
    static constexpr std::string_view EDITOR_CLOSE_ENDED() { return "EDITOR_CLOSE_ENDED"; }

    /// Null while no document is being edited.
    static VQTFrmEditor* GetCurrentEditor();
    /// Only names the current editor; `Activate` also tells the editors concerned.
    static void SetCurrentEditor(VQTFrmEditor* editor);

    /// Makes the root of the document the UI-active object, unless there is one already.
    virtual void Init();
    /// Deactivates the current editor and takes its place.
    virtual void Activate();
    virtual void Deactivate();
    using VQTCommand::Activate;

    /// Cancels the editor's commands and closes its windows. The document stays in the session.
    void Close();
    bool IsClosed() const { return closed_; }
    void RequestDelayedDestruction() override { Close(); }

    VQTDocument* GetDocument() const { return document_; }
    /// Null for an editor without document.
    VQTDiaNoEngine* GetNoEngine() const { return undoEngine_; }

    /// None of them is ever null, nor holds what has been removed, whether by a command, a script, an undo or a redo.
    VQTCSO* GetCSO() const { return Swept(selection_); }
    VQTHSO* GetHSO() const { return Swept(highlighted_); }
    VQTPSO* GetPSO() const { return Swept(preselected_); }

    /// The path to the object that the user works in.
    VQTPathElement GetUIActiveObject() const { return uiActive_; }
    void SetUIActiveObject(const VQTPathElement& path) { uiActive_ = path; }

    /// The workshop that the frame shows while this editor is the current one.
    const VQTString& GetWorkshop() const { return workshop_; }
    void SetWorkshop(const VQTString& workshop);

    /// The same container at every call. It belongs to the editor.
    virtual VQTCmdContainer* GetContextualMenu();

    /// Has the document open its first window. Null if it does not, or not yet.
    VQTFrmWindow* CreateDefaultWindow();
    /// Oldest first.
    std::vector<VQTFrmWindow*> GetWindows() const;
    int GetWindowCount() const { return static_cast<int>(GetWindows().size()); }

    /// Whether the document is edited in place, within a document of another application.
    bool IsOleEmbedded() const { return oleEmbedded_; }
    void SetOleEmbedded(bool embedded) { oleEmbedded_ = embedded; }

private:
    friend class VQTFrmWindow;

    /// The sets are swept when next asked for after a removal, so that removing many elements costs one sweep.
    VQTSO* Swept(VQTSO* set) const;

    VQTDocument_var document_;
    VQTDiaNoEngine_var undoEngine_;
    vqt::Ref<VQTCSO> selection_ = vqt::Make<VQTCSO>();
    vqt::Ref<VQTHSO> highlighted_ = vqt::Make<VQTHSO>();
    vqt::Ref<VQTPSO> preselected_ = vqt::Make<VQTPSO>();
    VQTPathElement uiActive_;
    VQTString workshop_;
    VQTCmdContainer_var contextualMenu_;
    std::vector<vqt::Weak<VQTFrmWindow>> windows_;
    mutable std::uint64_t sweptAt_ = 0;
    bool oleEmbedded_ = false;
    bool closed_ = false;
};

/// Leads from a document to its editor.
class VQTIEditor : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIEditor);

    /// The editor is made on the first request.
    virtual VQTFrmEditor* GetEditor() = 0;
};

VQT_BEGIN_FORWARDER(VQTIEditor)
    VQT_FORWARD(VQTFrmEditor*, GetEditor, (), ())
VQT_END_FORWARDER

/// An object that the user can work in.
class VQTIUIActivate : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIUIActivate);

    /// The name of the workshop in which it is worked on at present.
    virtual VQTString GetWorkshop() const = 0;
};

namespace vqt {

/// The open editor of the document that an object lies in, or null. Unlike `VQTIEditor` it makes none.
VQTFrmEditor* FindEditorOf(const IUnknown* object);

} // namespace vqt
