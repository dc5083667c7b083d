#include "frame/OpenProperty.h"

#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "frame/CutCopyPaste.h"
#include "frame/Editor.h"
#include "frame/UndoEngine.h"
#include "frame/Window.h"
#include "model/ModelEvents.h"

#include <algorithm>

VQT_DEFINE_PLATFORM_CLASS(VQTEditor, VQTImplementationAdapter);

namespace {

constexpr std::string_view kManagerType = "VQTEditorManager";
constexpr std::string_view kFactorySuffix = "Factory";
constexpr const char* kCommandName = "OpenProperty";

const VQTFillDictionary kFactory(kCommandName, [](void*) -> VQTCommand* { return new OpenProperty; });

std::vector<vqt::Implementation> ListFactories()
{
    return vqt::ListExtensionsOf(fct_FindMetaObject(kManagerType));
}

std::vector<VQTString> ListEditorNames()
{
    std::vector<VQTString> names;
    for (const vqt::Implementation& factory : ListFactories()) {
        const std::string_view name = factory.implementer->IsA();
        if (name.ends_with(kFactorySuffix)) names.emplace_back(name.substr(0, name.size() - kFactorySuffix.size()));
    }
    return names;
}

/// What an undo, a cut or a deletion has taken away since the dialog was opened is not written, so that a redo can
/// still bring it back as it was.
VQTListValVQTBaseUnknown_var StillThere(const VQTListValVQTBaseUnknown_var& elements)
{
    VQTListValVQTBaseUnknown_var kept;
    for (const VQTBaseUnknown_var& element : elements) {
        if (!vqt::HoldsRemoved(element)) kept.Append(element);
    }
    return kept;
}

} // namespace

VQTIEditProperties_var vqt::CreatePropertyEditor(const VQTUnicodeString& editorName)
{
    const auto manager = Make<VQTObject>(kManagerType);
    for (const Implementation& row : ListFactories()) {
        const VQTBaseUnknown_var answer = manager->QueryInterface(row.interface->IsA());
        // Asking the manager for the generic interface would lead to the same factory every time.
        auto* const factory = dynamic_cast<VQTIGenericFactory*>(answer.Get());
        if (factory && factory->Support(editorName)) return factory->Create(editorName);
    }
    return nullptr;
}

VQTPropertiesDialog::VQTPropertiesDialog(VQTDialog* parent, const VQTListValVQTBaseUnknown_var& selection)
    : VQTDlgDialog(parent, "Properties", OkButton | ApplyButton | CancelButton)
{
    // One transaction spans the dialog's life: all that it applies is undone in one step.
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (editor && editor->GetNoEngine()) transaction_ = editor->GetNoEngine()->NewTransaction();

    for (const VQTString& name : ListEditorNames()) {
        Page page{name, vqt::CreatePropertyEditor(name), {}};
        if (page.editor) page.editor->FilterSelection(page.elements, selection);
        if (!page.elements.IsEmpty()) pages_.push_back(std::move(page));
    }
    std::ranges::stable_sort(pages_, {}, [](const Page& page) { return page.editor->GetEditorKind(); });
    for (const Page& page : pages_) {
        auto* const tab = Add<VQTDlgFrame>(page.name);
        tab->SetTitle(page.editor->GetEditorTitle());
        page.editor->BuildEditor(tab);
        page.editor->FillEditor(page.elements);
    }

    On(this, GetDiaAPPLYNotification(), [this] { Commit(); });
    On(this, GetDiaOKNotification(), [this] { Confirm(); });
    On(this, GetDiaCANCELNotification(), [this] { Abandon(); });
    On(this, GetWindCloseNotification(), [this] { Abandon(); });
    SetVisibility(vqt::Visibility::Shown);
}

VQTPropertiesDialog::~VQTPropertiesDialog()
{
    for (const Page& page : pages_) page.editor->CancelModification(page.elements);
}

void VQTPropertiesDialog::Commit()
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    vqt::UndoLog* const log = editor && editor->GetNoEngine() ? &editor->GetNoEngine()->GetLog() : nullptr;
    // An undo, or a step that the user took meanwhile, has ended the transaction of the earlier applies.
    if (log && !log->IsOpen(transaction_)) transaction_ = log->NewTransaction();

    bool titled = false;
    for (const Page& page : pages_) {
        const VQTListValVQTBaseUnknown_var elements = StillThere(page.elements);
        if (elements.IsEmpty()) continue;
        page.editor->CommitEditor(elements);
        titled |= !page.editor->GetUndoFromEditor();
        if (!page.editor->OKToRepaintOnCommit()) continue;
        for (const VQTBaseUnknown_var& element : elements) vqt::AnnounceModified(vqt::LeafOf(element));
    }
    // An apply that changed nothing is no step to undo.
    if (titled && log && log->HasChanges(transaction_)) VQTUndoCommand{GetTitle(), transaction_}.Post();
}

void VQTPropertiesDialog::Confirm()
{
    Commit();
    if (VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout()) {
        vqt::RaiseEvent(layout->GetCallbackManager(), OpenProperty::OKProperties());
    }
    Close();
}

void VQTPropertiesDialog::Abandon()
{
    for (const Page& page : pages_) page.editor->CancelModification(page.elements);
    Close();
}

void VQTPropertiesDialog::Close()
{
    for (const Page& page : std::exchange(pages_, {})) page.editor->CloseWindowFromEditor();
    SetVisibility(vqt::Visibility::Hidden);
    RequestDelayedDestruction();
}

OpenProperty::OpenProperty() : VQTCommand(kCommandName, VQTCommandMode::Exclusive) {}

VQTCommandHeader* OpenProperty::GetHeader()
{
    VQTCommandHeader* const header = VQTCommandHeader::GetHeaderFromList(kCommandName);
    return header ? header : new VQTCommandHeader(kCommandName, "vqtplatform", kCommandName, nullptr);
}

VQTStatusChangeRC OpenProperty::Activate(VQTCommand*, VQTNotification*)
{
    if (dialog_) return VQTStatusChangeRC::Completed;

    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (!editor) {
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }
    dialog_ = new VQTPropertiesDialog(vqt::GetMainWindow(), editor->GetCSO()->GetElements());
    vqt::AddCallback(this, dialog_.Get(), Delete(), [this](const vqt::Event&) { RequestDelayedDestruction(); });
    return VQTStatusChangeRC::Completed;
}

VQTStatusChangeRC OpenProperty::Cancel(VQTCommand* from, VQTNotification* notification)
{
    if (dialog_) dialog_.Get()->Abandon();
    return VQTCommand::Cancel(from, notification);
}
