/*
 * Builds view errors and turns them into text for the user. An error can hold its view besides key
 * and catalog, so the names of view and sheet are looked up when a text is asked for.
 * GenerationErrorOf() is the way from a generated view to such an error.
 */
#include "VQTDrwViewError.h"

#include "drafting/Generation.h"
#include "drafting/Sheet.h"
#include "runtime/Messages.h"

VQT_DEFINE_CLASS(VQTDrwViewError, Implementation, VQTDbgError);

namespace {

// One flag for all errors: SetPanelAllowed() on any of them changes the answer of the others.
bool panelAllowed = true;

VQTUnicodeString NameOf(const VQTIAlias_var& feature)
{
    return feature ? feature->GetAlias() : VQTUnicodeString();
}

VQTUnicodeString Label(std::string_view key)
{
    return VQTMsgCatalog::BuildMessage("VQTMessageForViewUpdate", key);
}

} // namespace

VQTDrwViewError::VQTDrwViewError(int id, VQTString key, VQTString catalog)
    : VQTDbgError(std::move(key), std::move(catalog), id)
{}

VQTDrwViewError::VQTDrwViewError(VQTIView_var view, VQTString key, VQTString catalog)
    : VQTDbgError(std::move(key), std::move(catalog)), view_(std::move(view))
{}

vqt::Ref<VQTDbgError> VQTDrwViewError::CloneSelf() const
{
    // The copy constructor is private, so clones are made here; Adopt takes over the new object.
    return vqt::Ref<VQTDbgError>::Adopt(new VQTDrwViewError(*this));
}

VQTUnicodeString VQTDrwViewError::FailureTitle() const
{
    const VQTUnicodeString name = GetViewName();
    return name.empty() ? name : "The view '" + name + "' cannot be generated";
}

VQTUnicodeString VQTDrwViewError::GetViewName() const
{
    return NameOf(view_);
}

VQTUnicodeString VQTDrwViewError::GetSheetName() const
{
    return view_ ? NameOf(view_->GetSheet()) : VQTUnicodeString();
}

VQTUnicodeString VQTDrwViewError::GetUserInfos() const
{
    VQTUnicodeString text = Label("ViewName") + GetViewName() + "\n" + Label("SheetName") + GetSheetName() + "\n";
    // Without a message id the text ends after the sheet line.
    if (!GetMsgId().empty()) text += Label("Message") + "\n" + GetNLSMessage() + "\n";
    return text;
}

VQTUnicodeString VQTDrwViewError::GetUserInfos(const VQTListPtrVQTDrwViewError& errors)
{
    VQTUnicodeString text;
    for (const VQTDrwViewError_var& error : errors) {
        if (error) text += "-----------------------------\n" + error->GetUserInfos();
    }
    return text;
}

void VQTDrwViewError::SetParams(const VQTListValVQTUnicodeString* parameters)
{
    if (parameters) SetNLSParameters({parameters->begin(), parameters->end()});
}

VQTDrwViewError& VQTDrwViewError::Setup(VQTString key, int id)
{
    VQTError::Setup(std::move(key), id);
    return *this;
}

bool VQTDrwViewError::PanelAllowed() const
{
    return panelAllowed;
}

void VQTDrwViewError::SetPanelAllowed(bool allowed)
{
    panelAllowed = allowed;
}

VQTDrwViewError_var GenerationErrorOf(const IUnknown* object)
{
    const VQTIView_var view = object;
    // Each step accepts an empty result of the one before, so an object that is no view, or a view
    // without generation result, ends in nullptr instead of a call on nothing.
    const VQTIDrwResult_var generation = view;
    const VQTIHlrView_var result = generation ? generation->GetResult() : nullptr;
    const std::optional<GenerationError> error = result ? result->GetError() : std::nullopt;
    return error ? vqt::Make<VQTDrwViewError>(view, error->key, error->catalog) : nullptr;
}
