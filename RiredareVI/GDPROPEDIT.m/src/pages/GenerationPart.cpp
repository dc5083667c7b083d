/*
 * Builds the generation half of the view page and reacts to its controls. Toggles update the
 * overload flags and the sensitivities that depend on them, while a chosen style is read through
 * each generated view and copied to the values that are not overloaded. A change of mode is
 * checked against the views and may be taken back before the sensitivities of the page are
 * updated. Option panels work on raster_ and level_, which are read back only when a panel is
 * closed through its close button notification. None of these handlers writes the edited values to
 * the views, which is left to ApplyGeneration.
 */
#include "GenerationPart.h"

#include "AngleField.h"
#include "ViewGeneration.h"
#include "annotation/AnnotationKinds.h"
#include "drafting/ModelToolboxes.h"

using vqt::DressUp;
using vqt::FilletRepresentation;

namespace {

constexpr const char* kOptionPanelName = "GenModOptPanel";

void RaiseWarning(const char* key)
{
    // Callers carry on after a warning: CheckModeAgainstViews still has to put the mode back. They
    // rely on Throw returning for this behaviour.
    VQTDrwError(key, "VQTDrwError", VQTDrwError::Behaviour::Warning).Throw();
}

/// Whether the view holds elements that only an exact generation makes.
bool HasDressUpElements(const VQTIView_var& view)
{
    return std::ranges::any_of(view->GetElements(), [](const VQTISpecObject_var& element) {
        return vqt::Answers<VQTIDrwThread>(element) || vqt::Answers<VQTIDrwCenterLine>(element) ||
               vqt::Answers<VQTIDrwAxisLine>(element);
    });
}

void OnModified(VQTDialog& page, VQTDlgToggle* toggle, std::function<void()> reaction)
{
    page.On(toggle, toggle->GetModifyNotification(), std::move(reaction));
}

} // namespace

// The callbacks capture `this` and use controls_, so they are connected only after the members
// have been built. The page, views and angle field are held by reference and must outlive this
// part.
GenerationPart::GenerationPart(VQTDialog& page, const SelectedViews& views, AngleField& angle,
                               std::function<void()> updateSensitivities)
    : page_(page), views_(views), angle_(angle), updateSensitivities_(std::move(updateSensitivities)), controls_(page)
{
    AddGenerationCallbacks();
    AddStyleCallbacks();
}

void GenerationPart::AddGenerationCallbacks()
{
    OnModified(page_, controls_.Button(DressUp::Wireframe).Get(), [this] { OnWireframeChanged(); });
    for (VQTDlgToggle* const toggle : std::initializer_list<VQTDlgToggle*>{
             controls_.Button(DressUp::Points3D).Get(), controls_.modelSymbol, controls_.userSymbol}) {
        OnModified(page_, toggle, [this] { UpdatePointsSymbolSensitivity(); });
    }
    OnModified(page_, controls_.Button(DressUp::Fillets).Get(), [this] { UpdateFilletRadioSensitivity(); });
    OnModified(page_, controls_.sizeFilter.Get(), updateSensitivities_);
    OnModified(page_, controls_.occlusion.Get(), [this] {
        WarnWireframeAndOcclusion();
        updateSensitivities_();
    });
    page_.On(controls_.mode, VQTDlgCombo::GetComboSelectNotification(), [this] { OnModeSelected(); });
    page_.On(controls_.modeOptions, VQTDlgPushButton::GetPushBActivateNotification(), [this] { OnModeOptions(); });
}

void GenerationPart::AddStyleCallbacks()
{
    page_.On(controls_.style, VQTDlgCombo::GetComboSelectNotification(), [this] { ApplyStyleToControls(); });
    page_.On(controls_.resetStyle, VQTDlgPushButton::GetPushBActivateNotification(), [this] { OnResetStyle(); });
    page_.On(controls_.removeStyle, VQTDlgPushButton::GetPushBActivateNotification(), [this] { OnRemoveStyle(); });

    // Suits a choice between two values, where each change either leaves the style's value or
    // returns to it. If the style checks a button, unchecking it overloads the value and checking
    // it again makes it follow the style once more.
    const auto negateOverload = [this](VQTDlgToggle* toggle, DressUp dressUp) {
        OnModified(page_, toggle, [this, dressUp] { SetOverloaded(dressUp, !Overloaded(dressUp)); });
    };
    using enum DressUp;
    for (const DressUp dressUp :
         {HiddenLines, AxisLines, CenterLines, Threads, Specification3D, Colors3D, Wireframe, Points3D}) {
        negateOverload(controls_.Button(dressUp).Get(), dressUp);
    }
    negateOverload(controls_.modelSymbol, PointSymbol);

    // Fillets have more than two values, so flipping a flag would go wrong when moving from one
    // radio button to another. OnFilletChanged compares with the style's value instead, and gives
    // the same result however often it is called.
    OnModified(page_, controls_.Button(Fillets).Get(), [this] { OnFilletChanged(); });
    for (VQTDlgRadioButton* const radio : controls_.filletRadios)
        OnModified(page_, radio, [this] { OnFilletChanged(); });
}

void GenerationPart::SetOverloaded(DressUp dressUp, bool overloaded)
{
    // The flag is kept even when styles are not in use; only the mark depends on them.
    Overloaded(dressUp) = overloaded;
    if (usesStyles_) controls_.ShowMark(dressUp, overloaded);
}

void GenerationPart::OnFilletChanged()
{
    SetOverloaded(DressUp::Fillets, controls_.GetValue(DressUp::Fillets) != static_cast<int>(filletsOfStyle_));
}

void GenerationPart::OnWireframeChanged()
{
    const bool checked = controls_.IsChecked(DressUp::Wireframe);
    // The second argument keeps the projected choice off in approximate mode, as LoadWireframe
    // does.
    controls_.EnableWireframeRadios(checked, checked && mode_ != ViewMode::Approximate);
    WarnWireframeAndOcclusion();
}

void GenerationPart::WarnWireframeAndOcclusion()
{
    if (controls_.occlusion->IsChecked() && controls_.IsChecked(DressUp::Wireframe)) {
        RaiseWarning("VQTDrwError.WireAndOccCullWarning");
    }
}

// Previews the style selected in the combo. The controls are set once per generated view, so the
// last view with a readable style has the final say where views differ.
void GenerationPart::ApplyStyleToControls()
{
    using enum DressUp;
    controls_.style->GetSelectedStyle(chosenStyle_);
    for (const VQTIView_var& view : views_.generated) {
        const VQTIDftGenViewStyle_var style = StyleOf(view);
        const VQTIDftGenParamAccess_var access = style;
        if (!access) continue;

        // The name is saved before another style is selected and set again at the end of the loop,
        // so the preview leaves the view with its own style name. If the chosen style cannot be
        // selected, the view's own one is read instead.
        const VQTUnicodeString ownStyle = style->GetStyleName();
        if (FAILED(access->SelectStyle(chosenStyle_))) access->SelectStyle(ownStyle);
        for (const DressUp dressUp :
             {HiddenLines, CenterLines, AxisLines, Threads, Wireframe, Specification3D, Points3D}) {
            SetControlFromStyle(dressUp, *access);
        }
        // Reads the state of the 3D points button, so it has to follow the loop that sets it. The
        // fillet radio buttons below depend on their button in the same way.
        UpdatePointsSymbolSensitivity();
        SetControlFromStyle(Fillets, *access);
        UpdateFilletRadioSensitivity();
        style->SetStyleName(ownStyle);
    }
}

void GenerationPart::SetControlFromStyle(DressUp dressUp, const VQTIDftGenParamAccess& access)
{
    const auto text =
        VQTDftGVSToolbox::GetGVSAttribute<VQTUnicodeString>(vqt::StorageOf(dressUp).styleParameter, access);
    // An overloaded value keeps what the user set, and a parameter that the style does not give
    // leaves the control alone.
    if (Overloaded(dressUp) || !text) return;

    if (dressUp == DressUp::Points3D && text == "Yes") {
        if (const std::optional<int> symbol = vqt::PointSymbolOfStyle(access)) controls_.SetPointSymbol(*symbol);
    }
    if (text == "Yes" || text == "No") {
        controls_.Button(dressUp).Set(text == "Yes");
    } else if (dressUp == DressUp::Fillets) {
        const std::optional<FilletRepresentation> named = vqt::FilletRepresentationNamed(*text);
        controls_.Button(dressUp).Set(named != FilletRepresentation::None);
        // An empty optional compares less than any value, so an unknown name leaves the radio
        // buttons as they are.
        if (named > FilletRepresentation::None) controls_.SetFilletChoice(*named);
        filletsOfStyle_ = named.value_or(filletsOfStyle_);
    }
}

void GenerationPart::OnResetStyle()
{
    // Has to come before ApplyStyleToControls, which passes over overloaded values: with the flags
    // still set, the reset would change nothing for them.
    overloaded_ = {};
    for (VQTDlgLabel* const mark : controls_.marks) mark->SetVisibility(vqt::Visibility::Hidden);
    ApplyStyleToControls();
}

void GenerationPart::OnRemoveStyle()
{
    chosenStyle_.clear();
    // Cleared before the views are loaded again, so that loading sets no marks and LoadFillets
    // leaves the style's value alone.
    usesStyles_ = false;
    styleRemoved_ = true;
    for (const VQTIView_var& view : views_.generated) LoadGeneration(view);
    UpdateGenerationSensitivities();
}

void GenerationPart::OnModeSelected()
{
    mode_ = controls_.GetSelectedMode();
    if (mode_ != ViewMode::Exact) CheckModeAgainstViews();
    // Read from the combo after the check, which may have put another mode back. The next refusal
    // then returns to a mode that was really accepted.
    previousMode_ = controls_.GetSelectedMode();
    updateSensitivities_();
}

void GenerationPart::CheckModeAgainstViews()
{
    // The first view with dress-up elements ends the search, also for a view that cannot become a picture.
    const auto dressedUp = std::ranges::find_if(views_.generated, HasDressUpElements);
    // An angle field without a value counts as not turned.
    const bool turned = std::abs(angle_.GetAngleValue().value_or(0.0)) > GetDrwTolerance(DrwTolerance::Angle);

    if (mode_ == ViewMode::Raster && turned && dressedUp != views_.generated.begin()) {
        RaiseWarning("VQTDrwError.IncompatibleRasterAndViewOrientation");
        // Going back to raster would restore the very mode being refused, so exact takes its
        // place. From approximate, a refused raster returns to approximate.
        mode_ = previousMode_ == ViewMode::Raster ? ViewMode::Exact : previousMode_;
        controls_.SelectMode(mode_);
    } else if (dressedUp != views_.generated.end()) {
        RaiseWarning("VQTDrwError.ChangeExactToTsr");
    }
}

void GenerationPart::OnModeOptions()
{
    const auto adopt = [this](VQTDlgDialog* panel, std::string_view titleKey) {
        panel->SetTitle(page_.GetResourceValueFromKey(titleKey));
        // The two notifications differ in effect: the first keeps the panel's values before
        // closing, the second drops them.
        page_.On(panel, VQTDlgDialog::GetDiaCLOSENotification(), [this] { OnOptionPanelClosed(); });
        page_.On(panel, VQTDlgDialog::GetWindCloseNotification(), [this] { CloseOptionPanels(); });
    };
    if (mode_ == ViewMode::Approximate) {
        approximationPanel_ = page_.Add<GDHRVOptionPanel>(kOptionPanelName);
        approximationPanel_.Get()->SetLevel(level_);
        adopt(approximationPanel_.Get(), "GenerationModeOptionPanelTitleHRV");
    } else if (mode_ == ViewMode::Raster) {
        const VQTIView_var first = views_.generated.IsEmpty() ? nullptr : views_.generated[1];
        rasterPanel_ = page_.Add<GDRasterOptionPanel>(kOptionPanelName, first);
        rasterPanel_.Get()->SetRasterValues(raster_);
        adopt(rasterPanel_.Get(), "GenerationModeOptionPanelTitle");
    }
}

void GenerationPart::OnOptionPanelClosed()
{
    // The values must be fetched before CloseOptionPanels, which empties both handles.
    if (rasterPanel_) rasterPanel_.Get()->GetRasterValues(raster_);
    if (approximationPanel_) level_ = approximationPanel_.Get()->GetLevel();
    CloseOptionPanels();
}

void GenerationPart::CloseOptionPanels()
{
    // The handle is emptied first, so later tests find no panel. Destruction is delayed because
    // this runs inside a notification of the panel itself.
    if (rasterPanel_) std::exchange(rasterPanel_, {}).Get()->RequestDelayedDestruction();
    if (approximationPanel_) std::exchange(approximationPanel_, {}).Get()->RequestDelayedDestruction();
}
