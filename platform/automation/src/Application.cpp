/*
 * Implements what scripts see of the application, the open documents, a part document, the
 * selection and a window. The constants at the end tie each class to a platform class by name, so
 * that `HandOut` can get the script interface from the platform object itself. The calls work on
 * the current editor and the session, which they look up anew each time.
 */
#include "automation/Application.h"

#include "automation/DocumentImpl.h"
#include "automation/PageSetupImpl.h"
#include "frame/ApplicationFrame.h"
#include "frame/CutCopyPaste.h"
#include "frame/Editor.h"
#include "frame/Journal.h"
#include "frame/Window.h"
#include "model/Session.h"
#include "print/PrintParameters.h"

namespace vqt {
namespace {

class Application final : public AutomationObject<OVRINApplication> {
public:
    HRESULT get_ActiveDocument(OVRINDocument_var& document) override
    {
        // Without a current editor the output stays as it was. An editor whose document lacks the
        // interface empties it instead, with E_NOINTERFACE.
        const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
        return editor ? HandOut(editor->GetDocument(), document) : E_FAIL;
    }

    HRESULT get_Documents(OVRINDocuments_var& documents) override
    {
        // The session is itself the collection, by way of `kDocuments`.
        return HandOut(VQTSession::GetPtrSession(), documents);
    }
};

class Documents final : public AutomationCollection<OVRINDocuments> {
public:
    HRESULT Add(const BSTR& kind, OVRINDocument_var& document) override
    {
        // The kind "Part" gives the type "VQTPart". The count is taken before the new document
        // exists, hence the 1 added: with two parts open, the name is "Part3.VQTPart".
        const VQTString type = "VQT" + kind;
        const auto& open = VQTSession::GetPtrSession()->ListDocuments();
        const auto number = std::ranges::count_if(open, [&](const auto& other) { return other->IsAKindOf(type); }) + 1;
        const VQTDocument_var made = VQTSession::GetPtrSession()->New(type, kind + std::to_string(number) + "." + type);
        // The kind is all that the caller supplies, so a document that could not be made counts as
        // a bad argument.
        return made ? HandOut(made, document) : E_INVALIDARG;
    }

    HRESULT Item(const VARIANT& index, OVRINDocument_var& document) override { return DoHelper_Item(index, document); }
    HRESULT get_Parent(VQTBaseDispatch_var& parent) override { return HandOut(TheApplication(), parent); }

private:
    VQTListValVQTBaseUnknown_var ListElements() const override
    {
        return Select<VQTBaseUnknown>(VQTSession::GetPtrSession()->ListDocuments());
    }

    IID GetItemIID() const override { return OVRINDocument::ClassId(); }
};

class PartDocument final : public AutomationObject<OVRINPartDocument, OVRINDocumentImpl> {
    using Body = OVRINDocumentImpl;

public:
    VQT_DOCUMENT_MEMBERS(VQT_MEMBER_OF_REFUSING_BODY)
};

class Selection final : public AutomationObject<OVRINSelection> {
public:
    HRESULT Cut() override
    {
        // The actor works on the current editor, which must not be mistaken for this one.
        if (!IsEqual(VQTFrmEditor::GetCurrentEditor())) return E_FAIL;
        // The order matters: the actor is set up and reads its objects before it is asked what it
        // can do. Copying comes before cutting, so that a failed copy leaves `Cut` uncalled.
        VQTCCP_Actor actor;
        if (!actor.Initialization() || !actor.ReadCSO() || !actor.CanCut() || !actor.CanCopy()) return E_FAIL;
        if (!actor.Copy() || !actor.Cut()) return E_FAIL;
        actor.UpgradeCSO();

        // Reached after a successful cut alone, so a refused one leaves no entry. Without an
        // active log the cut still succeeds.
        if (const VQTICallTrac2_var item = VQTIExecLogEnv::QueryActiveLog2()) {
            item->SetInterfaceName(OVRINSelection::ClassName());
            item->SetObject(this);
            item->SetMethodName("Cut", VQTICallTrac2::MemberKind::Method);
            VQTIExecLogEnv::InsertLogItem(item);
        }
        return S_OK;
    }
};

class Window final : public AutomationObject<OVRINWindow> {
public:
    HRESULT get_PageSetup(OVRINPageSetup_var& pageSetup) override { return HandOut(parameters_, pageSetup); }

private:
    // Made for no feature, so they start from the session's defaults, and each window has a set of
    // its own.
    VQTPrintParameters_var parameters_ = PageSetupOf(nullptr);
};

// Constructing these constants is what counts; no code here refers to them again. The text
// "VQTPart" must match the type that `Documents::Add` builds from "Part".
const ExtensionOf<Application> kApplication{VQTApplicationFrame::ClassName()};
const ExtensionOf<Documents> kDocuments{VQTSession::ClassName()};
const ExtensionOf<PartDocument> kPartDocument{"VQTPart"};
const ExtensionOf<Selection> kSelection{VQTFrmEditor::ClassName()};
const ExtensionOf<Window> kWindow{VQTFrmWindow::ClassName()};

} // namespace

// The conversion asks the frame for the interface, and the handle is empty if there is none.
// Callers check for that.
OVRINApplication_var TheApplication()
{
    return VQTApplicationFrame::GetFrame();
}

} // namespace vqt
