/*
 * Writes the generation settings of the page to a view and reports whether the view has to be
 * generated anew. ApplyGeneration gathers the view's interfaces in a Target and passes it through
 * the style, the dress-ups, the filters and the generation mode, in that order. Changes are found
 * by comparing the controls with recorded_ and with the records that the check fields keep
 * themselves. The tally decides whether a write is admitted. StoreGenerationValues takes the
 * present state as the new basis for comparison.
 */
#include "GenerationPart.h"
#include "ViewGeneration.h"
#include "drafting/automation/Generative.h"
#include "drafting/automation/View.h"

using vqt::DressUp;

// What one view needs while its values are written: its interfaces, the shared tally and the
// answer whether it must be generated anew. Writes raise needsUpdate and do not lower it, so one
// change that calls for an update is enough.
struct GenerationPart::Target {
    /// Writes a changed value that calls for a new generation, unless that is refused.
    template <class Write>
    void WriteAndUpdate(bool changed, Write write)
    {
        needsUpdate |= tally.WriteOrRefuse(changed, write);
    }

    void Write(DressUp dressUp, int value) const
    {
        switch (dressUp) {
        case DressUp::HiddenLines: behaviour->put_HiddenLineMode(value); break;
        case DressUp::PointSymbol: behaviour->put_PointsSymbol(static_cast<short>(value)); break;
        case DressUp::Colors3D: behaviour->put_ColorInheritanceMode(value); break;
        case DressUp::Fillets: behaviour->put_FilletRepresentation(value); break;
        default: options->SetDressUp(dressUp, value);
        }
    }

    OVRINGenerativeViewBehavior_var behaviour;
    VQTIDftGenOptions_var options;
    VQTIDftGenViewStyle_var style;
    ApplyTally& tally;
    bool needsUpdate = false;
};

namespace {

/// In millimetres, and no more precise than views keep it.
float SizeOf(const VQTDlgSpinner& spinner)
{
    return static_cast<float>(spinner.GetValue() * vqt::kMillimetresPerMetre);
}

void SetStyleFollowBit(VQTISpecAttrAccess& attributes, int bit)
{
    constexpr vqt::AttributeKey kKey = VQTKeySetDraftCatalog::GetKeyViewWFMode();
    const int bits = attributes.GetInteger(kKey);
    // The other bits are kept, and nothing is written if the bit is already there: 5 with bit 2
    // becomes 7, and 7 stays 7.
    if ((bits & bit) == 0) attributes.SetInteger(kKey, bits | bit);
}

} // namespace

void GenerationPart::StoreGenerationValues()
{
    for (CheckField& button : controls_.buttons) button.Record();
    controls_.occlusion.Record();
    controls_.sizeFilter.Record();

    // Matches what ApplyRaster writes to a view without a rendering. It has to precede the record
    // below, so that raster_ and recorded_.raster agree and the next comparison finds no change.
    if (mode_ == ViewMode::Raster && raster_.rendering.mode == vqt::RasterMode::None) {
        raster_.rendering.mode = vqt::RasterMode::HiddenLinesRemoved;
    }
    recorded_ = {.mode = controls_.GetSelectedMode(),
                 .fillets = controls_.GetFilletChoice(),
                 .wireframe = controls_.GetWireframeChoice(),
                 .pointSymbol = controls_.GetPointSymbol(),
                 .size = SizeOf(*controls_.size),
                 .raster = raster_,
                 .level = level_};
    if (IsStyleChanged()) loadedStyle_ = chosenStyle_;
}

bool GenerationPart::HasChosenStyle() const
{
    // The empty line of the combo reads as the bare extension.
    return chosenStyle_.size() > vqt::kStyleExtension.size();
}

bool GenerationPart::IsStyleChanged() const
{
    return chosenStyle_ != loadedStyle_ && (HasChosenStyle() || styleRemoved_);
}

bool GenerationPart::IsChanged(DressUp dressUp)
{
    // The point symbol has no button, so its number is compared. Fillets and wireframe have radios
    // beside their button, and a new choice there counts as a change too.
    if (dressUp == DressUp::PointSymbol) return controls_.GetPointSymbol() != recorded_.pointSymbol;
    return controls_.Button(dressUp).IsChanged() ||
           (dressUp == DressUp::Fillets && controls_.GetFilletChoice() != recorded_.fillets) ||
           (dressUp == DressUp::Wireframe && controls_.GetWireframeChoice() != recorded_.wireframe);
}

bool GenerationPart::ApplyGeneration(const VQTIView_var& view, const OVRINDrawingView_var& automation,
                                     ApplyTally& tally)
{
    Target target{.options = view->GetGenerSpec(), .style = StyleOf(view), .tally = tally};
    // A view without generation options or behaviour is left untouched and asks for no update.
    if (!target.options || FAILED(automation->get_GenerativeBehavior(target.behaviour))) return false;

    using enum DressUp;
    // This has to come before the loop: FollowStyle would otherwise give the symbol back to the
    // style right after it was written.
    if (usesStyles_ && IsChanged(PointSymbol)) Overloaded(PointSymbol) = true;
    ApplyStyle(target);
    for (const DressUp dressUp : {HiddenLines, AxisLines, CenterLines, Points3D, PointSymbol, Colors3D, Fillets,
                                  Threads, Specification3D, Wireframe}) {
        target.WriteAndUpdate(IsChanged(dressUp), [&] { target.Write(dressUp, controls_.GetValue(dressUp)); });
        FollowStyle(target, dressUp);
    }
    ApplyFilters(target);
    ApplyMode(target);

    // Admit is asked last, so it is consulted only for a view that has a style to remove.
    if (styleRemoved_ && !StyleNameOf(view).empty() && tally.Admit()) target.style->RemoveStyle();
    return target.needsUpdate;
}

void GenerationPart::ApplyStyle(Target& target)
{
    if (!usesStyles_) return;
    controls_.style->GetSelectedStyle(chosenStyle_);
    if (!HasChosenStyle() || !target.style || target.style->GetStyleName() == chosenStyle_) return;
    if (target.tally.Admit()) target.style->SetStyleName(chosenStyle_);
}

void GenerationPart::FollowStyle(Target& target, DressUp dressUp)
{
    const VQTISpecAttrAccess_var attributes = target.options;
    const bool mixed = dressUp != DressUp::PointSymbol && controls_.Button(dressUp)->IsMixed();
    // An overloaded value, or one whose button is mixed, is kept. The lock is tested directly, so
    // letting go of a value on a locked view is not put to the tally.
    if (!usesStyles_ || Overloaded(dressUp) || mixed || !attributes || target.tally.locked) return;

    const vqt::DressUpStorage& storage = vqt::StorageOf(dressUp);
    if (storage.followStyleBit != 0) {
        SetStyleFollowBit(*attributes, storage.followStyleBit);
    } else if (attributes->HasValue(storage.key)) {
        attributes->UnsetValue(storage.key);
    }
}

void GenerationPart::ApplyFilters(Target& target)
{
    // Occlusion culling bypasses WriteAndUpdate, so changing it alone does not ask for a new
    // generation.
    target.tally.WriteOrRefuse(controls_.occlusion.IsChanged(),
                               [&] { target.options->SetOcclusionCulling(controls_.occlusion->IsChecked()); });

    // On an unlocked view a new level is written only in approximate mode. On a locked one it
    // counts as a change in whatever mode, so that the tally gets to refuse it.
    target.WriteAndUpdate(level_ != recorded_.level && (target.tally.locked || mode_ == ViewMode::Approximate),
                          [&] { target.options->SetApproximationLevel(level_); });

    const double size = SizeOf(*controls_.size);
    // An unchecked filter is stored as size 0, whatever the spinner shows.
    target.WriteAndUpdate(controls_.sizeFilter.IsChanged() || std::abs(size - recorded_.size) > SizeFilterTolerance(),
                          [&] { target.options->SetSizeFilter(controls_.sizeFilter->IsChecked() ? size : 0.0); });
}

void GenerationPart::ApplyMode(Target& target)
{
    const bool displayChanged = raster_.display.DiffersFrom(recorded_.raster.display);
    const bool printChanged = raster_.print.DiffersFrom(recorded_.raster.print);
    const bool lookChanged =
        mode_ != recorded_.mode || displayChanged || raster_.rendering != recorded_.raster.rendering;

    const bool written = target.tally.WriteOrRefuse((lookChanged || printChanged) && mode_ != ViewMode::Mixed, [&] {
        if (mode_ == ViewMode::Raster) return ApplyRaster(target, displayChanged || printChanged);
        target.behaviour->put_GenerationMode(static_cast<int>(mode_));
        target.options->SetRasterRendering({.mode = vqt::RasterMode::None, .lightSource = true});
    });
    // A change of the print settings alone is written without asking for an update. In mixed mode
    // nothing is written, so the views keep their own modes.
    target.needsUpdate |= written && lookChanged;
}

void GenerationPart::ApplyRaster(Target& target, bool qualitiesChanged) const
{
    if (qualitiesChanged) {
        target.options->SetRasterQualities({raster_.display.quality, raster_.print.quality,
                                            static_cast<double>(raster_.display.resolution),
                                            static_cast<double>(raster_.print.resolution)});
    }

    // While the page has no rendering of its own, a view that is a picture already keeps the one it has.
    const vqt::RasterRendering present = target.options->GetRasterRendering();
    vqt::RasterRendering wanted = raster_.rendering;
    if (wanted.mode == vqt::RasterMode::None) {
        if (present.mode != vqt::RasterMode::None) return;
        wanted.mode = vqt::RasterMode::HiddenLinesRemoved;
    }
    if (wanted != present) target.options->SetRasterRendering(wanted);
}
