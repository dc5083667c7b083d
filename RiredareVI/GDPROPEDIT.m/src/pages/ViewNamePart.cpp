/*
 * Loads, enables and writes the names of views and 2D components. LoadName and Apply branch alike
 * on the kind of view: drawing views have a name feature made of parts and a formula, components
 * and annotation views have an alias. CheckFormula has to run before LoadName, which reads its
 * flag to choose between the formula editor and a placeholder. Record takes the baseline against
 * which Apply later detects changes.
 */
#include "ViewNamePart.h"

#include "drafting/View.h"
#include "drafting/ViewProperties.h"
#include "frame/ParameterEditors.h"
#include "model/Document.h"
#include "runtime/Log.h"
#include "visualisation/PathElement.h"

namespace {

VQTDlgFrame& BuildComponentSection(VQTDialog& page)
{
    VQTDlgFrame& frame = *page.AddAt<VQTDlgFrame>(PageRow(10), "detailParamsFrame", kSectionStyle);
    page.AddAt<VQTDlgLabel>(PageRow(9), "detailviewTitle");
    frame.AddAt<VQTDlgLabel>({0, 0}, "detailLabel");
    return frame;
}

// The label goes into row 0 and its editor into row 1 of the same column.
TextField BuildPart(VQTDialog& frame, int column, VQTString labelName, VQTString editorName)
{
    frame.AddAt<VQTDlgLabel>({0, column}, std::move(labelName));
    return {frame, {1, column}, std::move(editorName)};
}

/// An emptied name field leaves each element its own name, so that none is left without one.
bool IsName(const VQTUnicodeString& text)
{
    // Blanks alone do not count as a name either, since the text is trimmed first.
    return !vqt::Trim(text).empty();
}

bool IsNewName(const TextField& field)
{
    return field.IsChanged() && IsName(field.GetText());
}

// Tells whether a missing name feature is acceptable: views in a product document may carry only
// an alias. An object without document counts as not from a product.
bool IsFromProduct(const IUnknown* object)
{
    const VQTDocument* const document = vqt::DocumentOf(object);
    VQT_REQUIRE_HANDLER_OR(document, false);
    return document->IsAKindOf("VQTProduct");
}

void LoadAlias(TextField& field, const VQTIAlias_var& view)
{
    VQT_REQUIRE_HANDLER_OR(view);
    field.Load(view->GetAlias());
}

void WriteAlias(const VQTIAlias_var& view, const TextField& field, std::string_view failure)
{
    if (view) {
        view->SetAlias(field.GetText());
    } else {
        vqt::AssertionFailed(vqt::Assertion::OnPointer, failure);
    }
}

/// A name that was typed as a whole follows its parts again.
void ReactivateFormula(const VQTIDftViewName& name)
{
    const VQTICkeParm_var parameter = name.GetNameParameter();
    VQT_REQUIRE_HANDLER_OR(parameter);
    const VQTICkeRelation_var formula = parameter->Relation();
    VQT_REQUIRE_HANDLER_OR(formula);
    if (formula->IsDeactivated()) formula->Activate();
}

} // namespace

// The section frame is created first and handed to the private constructor, because the part
// fields are built inside it during member initialisation.
ViewNamePart::ViewNamePart(VQTDialog& page, const SelectedViews& views)
    : ViewNamePart(page, views, AddSection(page, 7, "nameParamsFrameTitle", "nameParamsFrame"))
{}

// The parts stand in the order of VQTIDftViewName::kPartKeys, as loading and writing use one index
// for both. The prefix has to stay first, since Prefix() returns the front element.
ViewNamePart::ViewNamePart(VQTDialog& page, const SelectedViews& views, VQTDlgFrame& nameFrame)
    : views_(views), parts_{BuildPart(nameFrame, 0, "prefixLabel", "namePrefixEdt"),
                            BuildPart(nameFrame, 1, "identLabel", "nameIdentEdt"),
                            BuildPart(nameFrame, 2, "suffixLabel", "nameSuffixEdt")},
      formulaFrame_(nameFrame.AddAt<VQTDlgFrame>({.row = 2, .columnSpan = 2}, "nameCkeEditorFrame")),
      componentName_(BuildComponentSection(page), {1, 0}, "nameDetailEdt")
{}

void ViewNamePart::Clear()
{
    for (TextField& part : parts_) part.Clear();
    componentName_.Clear();
}

void ViewNamePart::CheckFormula(const VQTIView_var& view)
{
    const VQTISpecAttrAccess_var name = vqt::NameFeatureOf(view);
    // The flag accumulates: one view whose name lacks a formula sets it for the whole selection. A
    // view without name feature leaves it as it is.
    noFormula_ |= name && !name->GetSpecObject(VQTIDftViewName::kFormulaKey);
}

void ViewNamePart::LoadName(const VQTIView_var& view, ViewKind kind, bool isFirstElement)
{
    if (IsDrawingView(kind)) return LoadViewName(view, isFirstElement);

    RemoveNameFormulaEditor();
    if (kind == ViewKind::Component) {
        LoadAlias(componentName_, view);
    } else if (views_.IsSingle()) {
        // With several views selected, the prefix field is left alone, as it stands for the alias
        // of one view only.
        LoadAlias(Prefix(), view);
    }
}

void ViewNamePart::LoadViewName(const VQTIView_var& view, bool isFirstElement)
{
    const VQTIDftViewName_var name = vqt::NameFeatureOf(view);
    if (!name) {
        if (!IsFromProduct(view)) {
            vqt::AssertionFailed(vqt::Assertion::BoolIsFalse, "View without ViewName");
        } else if (!Prefix().IsLoaded()) {
            // Only the first alias is loaded; later views without name feature do not touch the
            // field again.
            LoadAlias(Prefix(), view);
        }
        return;
    }

    for (std::size_t index = 0; index < parts_.size(); ++index) {
        const VQTICkeParm_var part = name->GetPart(VQTIDftViewName::kPartKeys[index]);
        VQT_REQUIRE_HANDLER_OR(part);
        // Called for each view in turn, so that the field can tell whether the views agree on this
        // part.
        parts_[index].Load(part->Show());
    }
    if (views_.IsSingle() && !noFormula_) {
        ShowNameFormulaEditor(*name);
    } else if (isFirstElement) {
        // The placeholder does not depend on the view, so one is built for the first element and
        // kept for the rest of the selection.
        RemoveNameFormulaEditor();
    }
}

void ViewNamePart::ShowNameFormulaEditor(const VQTIDftViewName& name)
{
    // The former content leaves the frame before the parameter puts its editor there. If there is
    // no parameter, formulaEditor_ stays null.
    ResetNameFormulaEditor(nullptr);
    const VQTICkeParamFrame_var parameter = name.GetNameParameter();
    VQT_REQUIRE_HANDLER_OR(parameter);
    VQTCkeParamEditor* const editor = parameter->GetInPanelEditor(formulaFrame_, "Name");
    ResetNameFormulaEditor(editor);
    // Set only after the reset, which clears this pointer.
    formulaEditor_ = editor;
}

void ViewNamePart::RemoveNameFormulaEditor()
{
    // Two hidden labels in two rows give the placeholder its height, so that the layout does not
    // jump when the editor goes.
    auto* const placeholder = formulaFrame_->Add<VQTDlgFrame>("nameCkeEditorSubFrame", VQTDlgFrame::GridLayout);
    placeholder->AddAt<VQTDlgLabel>({0, 0}, "dummylabel1")->SetVisibility(vqt::Visibility::Hidden);
    placeholder->AddAt<VQTDlgLabel>({1, 0}, "dummylabel2")->SetVisibility(vqt::Visibility::Hidden);
    placeholder->SetVisibility(vqt::Visibility::Hidden);
    ResetNameFormulaEditor(placeholder);
}

// Exchanges the content of the formula frame. The former content is detached first and destroyed
// later, and formulaEditor_ is cleared at once because it may point to that content.
void ViewNamePart::ResetNameFormulaEditor(VQTDlgFrame* content)
{
    formulaEditor_ = nullptr;
    if (VQTDlgFrame* const previous = std::exchange(formulaContent_, content)) {
        formulaFrame_->ResetAttachment(previous);
        previous->RequestDelayedDestruction();
    }
    formulaFrame_->Attach4Sides(content);
}

void ViewNamePart::UpdateSensitivities()
{
    const SelectedViews::Counts& counts = views_.counts;
    const bool unlocked = !views_.locked;
    for (TextField& part : parts_) part.Enable(unlocked && views_.AreAllDrawingViews() && !noFormula_);
    // This has to follow the loop, which sets all three parts, the prefix included, and would undo
    // it.
    if (unlocked && counts.annotationViews != 0 && views_.IsSingle()) Prefix().Enable(true);
    // One view of another kind is enough to disable the field: two components and one ordinary
    // view give a sum of 1.
    componentName_.Enable(
        unlocked && counts.ordinary + counts.nonGenerative + counts.fromAnnotationViews + counts.annotationViews == 0);
}

void ViewNamePart::Record()
{
    for (TextField& part : parts_) part.Record();
    componentName_.Record();
    recordedFormula_ = formulaEditor_ ? formulaEditor_->GetEditedText() : VQTUnicodeString();
}

void ViewNamePart::Apply(const VQTIView_var& view, ViewKind kind, ApplyTally& tally)
{
    if (IsDrawingView(kind)) {
        ApplyName(view, tally);
    } else if (kind == ViewKind::Component) {
        tally.WriteOrRefuse(IsNewName(componentName_),
                            [&] { WriteAlias(view, componentName_, "aliasView is NULL_var"); });
    } else if (views_.IsSingle() && IsNewName(Prefix())) {
        WriteAlias(view, Prefix(), "hAlias is NULL_var");
        ++tally.changes;
    }
}

void ViewNamePart::ApplyName(const VQTIView_var& view, ApplyTally& tally)
{
    const VQTIDftViewName_var name = vqt::NameFeatureOf(view);
    if (!name) {
        // Without name feature, the prefix field holds the alias, and only for views of a product
        // document.
        tally.WriteOrRefuse(IsFromProduct(view) && IsNewName(Prefix()),
                            [&] { WriteAlias(view, Prefix(), "NULL handler"); });
        return;
    }

    bool partChanged = false;
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        if (!parts_[index].IsChanged() || !tally.Admit()) continue;
        const VQTICkeParm_var part = name->GetPart(VQTIDftViewName::kPartKeys[index]);
        VQT_REQUIRE_HANDLER_OR(part);
        // Unlike a whole name, a part may be emptied, so no check for blanks is made here.
        part->Valuate(parts_[index].GetText());
        ++tally.changes;
        partChanged = true;
    }
    if (views_.IsSingle() && !noFormula_) ApplyWholeName(tally);
    // Comes after the whole name was written: if both were edited, the formula is active at the
    // end and the parts decide the name.
    if (partChanged) ReactivateFormula(*name);
    // Once active again, the formula names the view after its parts, which may all be empty by now.
    if (!tally.locked) VQTDbuNamingToolbox::CorrectViewName(VQTPathElement(view));
}

void ViewNamePart::ApplyWholeName(ApplyTally& tally)
{
    VQT_REQUIRE_HANDLER_OR(formulaEditor_);
    const VQTUnicodeString edited = formulaEditor_->GetEditedText();
    // Compared with the text from Record, so that an untouched name is not written back. An
    // emptied one is ignored.
    tally.WriteOrRefuse(edited != recordedFormula_ && IsName(edited), [this] { formulaEditor_->ApplyValue(); });
}
