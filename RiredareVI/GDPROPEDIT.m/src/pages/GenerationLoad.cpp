/*
 * Fills the generation controls from the selected views, one view at a time. Clear resets what a
 * fill gathers, then LoadStyle and LoadGeneration take each view in turn and merge its values into
 * the controls and into flags such as restricted_, exactOnly_ and allValuesRead_, which the
 * sensitivity code reads later. LoadStyle should see a view before LoadGeneration does, because it
 * settles usesStyles_, which decides whether overload marks are shown. Some values come from the
 * first view, some show disagreement as a mixed state, and others are simply those of the last
 * view.
 */
#include "GenerationPart.h"
#include "LoadTimeSwitches.h"
#include "ViewGeneration.h"
#include "drafting/CalloutKinds.h"
#include "drafting/GenerationBoxes.h"

using vqt::DressUp;
using vqt::DressUpValue;

namespace {

/// Whether the view is cut or cropped in a way that only the exact and the approximate generation can follow.
bool IsCut(const VQTIGenerSpec& specification)
{
    // A missing detail or clipping does not count, and the handle is tested before GetImpl is
    // called through it. One of the kind "QuickDetail" does not count either.
    const auto crops = [](const VQTIDetail_var& detail) {
        return detail && !detail->GetImpl()->IsAKindOf("QuickDetail");
    };
    return specification.GetSection() || specification.GetBreakout() || crops(specification.GetDetail()) ||
           crops(specification.GetClipping());
}

} // namespace

void GenerationPart::Clear()
{
    for (CheckField& button : controls_.buttons) button.Clear();
    modeLoaded_ = false;
    // Loading can only turn this flag off and the next two on, so each must start from its
    // unrestricted value.
    allValuesRead_ = true;
    exactOnly_ = false;
    restricted_ = false;
    chosenStyle_.clear();
    viewStyles_.clear();
}

void GenerationPart::ResetThreeStateModes()
{
    for (CheckField& button : controls_.buttons) button.ResetThreeStateMode();
}

void GenerationPart::LoadStyle(const VQTIView_var& view)
{
    if (!usesStyles_) return;

    controls_.style->SetDocument(vqt::DocumentOf(view));
    // A single view without styles switches them off for the whole part, and the guard above then
    // skips the views that follow.
    usesStyles_ = VQTDftGVSToolbox::GetUseGVSSetting(view);
    if (!usesStyles_) {
        controls_.style->ClearSelect();
        controls_.styleFrame->SetSensitivity(vqt::Sensitivity::Disabled);
    } else if (const VQTIDftGenViewStyle_var style = StyleOf(view)) {
        viewStyles_.push_back(style);
        // The last view's style ends up selected. Differences between views are found later from
        // viewStyles_.
        loadedStyle_ = style->GetStyleName();
        controls_.style->FillStyles();
        controls_.style->SetSelectedStyle(loadedStyle_);
    }
}

void GenerationPart::LoadGeneration(const VQTIView_var& view)
{
    const VQTIGenerSpec_var specification = view->GetGenerSpec();
    const VQTIDftGenOptions_var options = specification;
    if (!options) return;

    const VQTISpecAttrAccess_var attributes = specification;
    // Once one view is unfolded the flag stays set, as Clear leaves it alone.
    unfolded_ |= attributes && attributes->GetInteger(vqt::kUnfoldedViewKey) != 0;
    if (const VQTIDftGenVersion_var result = ResultOf(view)) {
        // Zero means that no version has been read yet. Results of 5030000 and then 5010000 leave
        // 5010000, so the oldest result decides what is offered.
        lowestVersion_ = lowestVersion_ == 0 ? result->GetVersion() : std::min(lowestVersion_, result->GetVersion());
    }

    using enum DressUp;
    const auto stored = [&options](DressUp dressUp) { return options->GetDressUp(dressUp).value_or(DressUpValue{}); };
    for (const DressUp dressUp : {HiddenLines, AxisLines, Colors3D, CenterLines, Threads, Specification3D}) {
        LoadButton(dressUp, stored(dressUp));
    }
    // One view that lacks either value is enough to clear this. The defaults from `stored` still
    // let the loading below go on.
    allValuesRead_ &= options->GetDressUp(PointSymbol) && options->GetDressUp(Colors3D);
    LoadPoints(stored(Points3D), stored(PointSymbol));
    LoadFillets(view, stored(Fillets));
    LoadRestrictions(specification, options->GetGenerationMode());
    // Must come before LoadWireframe, which reads mode_, and before LoadFiltersAndQualities, which
    // copies the raster rendering set here into recorded_.
    LoadMode(*options);
    LoadWireframe(stored(Wireframe));
    LoadFiltersAndQualities(*options);
}

/// True for the first view.
bool GenerationPart::LoadButton(DressUp dressUp, const DressUpValue& stored)
{
    // Overloads add up over the views: one view that overloads the value sets the flag, and a
    // later view that follows its style does not clear it.
    if (stored.overloaded && !Overloaded(dressUp)) SetOverloaded(dressUp, true);
    return controls_.Button(dressUp).Load(stored.value != 0);
}

void GenerationPart::LoadPoints(const DressUpValue& points, const DressUpValue& symbol)
{
    Overloaded(DressUp::PointSymbol) = symbol.overloaded;
    // Only the first view sets the symbol and its sensitivities.
    if (!LoadButton(DressUp::Points3D, points)) return;

    controls_.SetPointSymbol(symbol.value);
    controls_.EnableSymbolRadios(points.value != 0);
    controls_.symbol->SetSensitivity(vqt::EnabledIf(points.value != 0 && symbol.value != vqt::kSymbolOf3DModel));
}

void GenerationPart::LoadFillets(const VQTIView_var& view, const DressUpValue& stored)
{
    const vqt::FilletRepresentation representation{stored.value};
    controls_.SetFilletChoice(representation);
    if (LoadButton(DressUp::Fillets, stored)) controls_.EnableFilletRadios(stored.value != 0);
    if (!usesStyles_) return;

    // A value that is not overloaded is the style's own value. Otherwise the style's value is read
    // by name from the generated result, and a missing or unknown name keeps the one known so far.
    if (!Overloaded(DressUp::Fillets)) {
        filletsOfStyle_ = representation;
    } else if (const VQTIDftGenParamAccess_var access = ResultOf(view)) {
        const auto text = VQTDftGVSToolbox::GetGVSAttribute<VQTUnicodeString>(
            vqt::StorageOf(DressUp::Fillets).styleParameter, *access);
        filletsOfStyle_ = vqt::FilletRepresentationNamed(text.value_or("")).value_or(filletsOfStyle_);
    }
}

void GenerationPart::LoadRestrictions(const VQTIGenerSpec_var& specification, vqt::GenerationMode mode)
{
    if (mode == vqt::GenerationMode::Tessellated) return;

    restricted_ |= IsCut(*specification);
    for (const VQTIDftGenBox3D_var& box : vqt::BoxesOf(specification)) {
        // In an exact view, a clipping box with the switch on only sets restricted_, so
        // approximate mode remains on offer. With the switch off, or for another kind of box,
        // exactOnly_ is set as well.
        const bool approximable = kSwitches.ignoreClippingBoxes && box->GetBoxKind() == VQTIDftGenBox3D::Kind::Clipping;
        restricted_ = true;
        exactOnly_ |= mode == vqt::GenerationMode::Exact && !approximable;
    }
}

void GenerationPart::LoadMode(const VQTIDftGenOptions& options)
{
    raster_.rendering = options.GetRasterRendering();
    const bool isPicture = raster_.rendering.mode != vqt::RasterMode::None;
    // Raster rendering wins over the stored generation mode. The cast relies on both enumerations
    // using the same numbers for exact, tessellated and approximate.
    mode_ = isPicture ? ViewMode::Raster : static_cast<ViewMode>(options.GetGenerationMode());
    // The first view is taken as it is, and later ones are compared with the combo. Exact, raster,
    // exact gives Exact, Mixed, Mixed, since no real mode equals the mixed one.
    if (std::exchange(modeLoaded_, true) && mode_ != controls_.GetSelectedMode()) mode_ = ViewMode::Mixed;
    controls_.SelectMode(mode_);
    previousMode_ = mode_;
}

void GenerationPart::LoadWireframe(const DressUpValue& stored)
{
    if (!LoadButton(DressUp::Wireframe, stored)) return;

    // Approximate mode has no projected wireframe, so the hidden line radio button is checked
    // there whatever is stored.
    const bool projectable = stored.value != 0 && mode_ != ViewMode::Approximate;
    const bool projected =
        projectable && vqt::WireframeRepresentation{stored.value} == vqt::WireframeRepresentation::Projected;
    (projected ? controls_.projectedWireframe : controls_.hiddenWireframe)
        ->SetState(vqt::CheckState::Checked, vqt::Notify::Yes);
    controls_.EnableWireframeRadios(stored.value != 0, projectable);
}

// These are never shown as mixed: the last view decides.
void GenerationPart::LoadFiltersAndQualities(const VQTIDftGenOptions& options)
{
    controls_.occlusion.Set(options.GetOcclusionCulling());
    controls_.sizeFilter.Set(options.GetSizeFilter() > 0);
    controls_.size->SetValue(options.GetSizeFilter() / vqt::kMillimetresPerMetre, vqt::Notify::Yes);

    const vqt::RasterQualities qualities = options.GetRasterQualities();
    raster_.display = {qualities.display, WholeResolution(qualities.displayResolution)};
    raster_.print = {qualities.print, WholeResolution(qualities.printResolution)};
    level_ = options.GetApproximationLevel();

    // Recorded and current values start out equal, so a later difference comes from an option
    // panel.
    recorded_.raster = raster_;
    recorded_.level = level_;
}
