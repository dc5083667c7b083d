/*
 * Walks the selection once and condenses it into one record of counts, flags and first-found
 * objects. For each path with a leaf, the table of interfaces is tallied first, and then the
 * gatherers each add their share to the same record. That order matters, since GatherGeometry
 * reads counts that the tally has just raised. Flags and merged values build up over the elements,
 * so they describe the selection as a whole only after the last one. A path without a leaf adds to
 * the size but to nothing else.
 */
#include "SelectionFacts.h"

#include "ViewCallout.h"
#include "annotation/AnnotationKinds.h"
#include "annotation/Dimension.h"
#include "annotation/Text.h"
#include "drafting/AreaFill.h"
#include "drafting/CalloutKinds.h"
#include "drafting/Defaults.h"
#include "drafting/DittoServices.h"
#include "drafting/ElementStandard.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/PathObject.h"
#include "drafting/Sheet.h"
#include "drafting/StatusColours.h"
#include "model/Document.h"
#include "sketcher/Constraint.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

using vqt::Answers;

namespace {

using LinkInfos = VQTDftViewLinkPositioningInfos;

struct Tally {
    IID interface;
    int SelectionFacts::*count;
};

// The rows do not exclude each other: a leaf adds one for every row whose interface it has. Three
// callout interfaces share one count, and a dimension system raises both its own count and that of
// the annotations, which GatherAnnotation raises too.
constexpr Tally kTallies[] = {
    {VQTIDrawing::ClassId(), &SelectionFacts::drawings},
    {VQTISheet::ClassId(), &SelectionFacts::sheets},
    {VQTIView::ClassId(), &SelectionFacts::views},
    {VQTIDrwSectionCallout::ClassId(), &SelectionFacts::callouts},
    {VQTIDrwProjectionCallout::ClassId(), &SelectionFacts::callouts},
    {VQTIDrwDetailCallout::ClassId(), &SelectionFacts::callouts},
    {VQTI2DFixTogether::ClassId(), &SelectionFacts::fixTogethers},
    {VQTIDrwAxisLine::ClassId(), &SelectionFacts::axisAndCentreLines},
    {VQTIDrwCenterLine::ClassId(), &SelectionFacts::axisAndCentreLines},
    {VQTIDrwAreaFill::ClassId(), &SelectionFacts::areaFills},
    {VQTI2DDetail::ClassId(), &SelectionFacts::details},
    {VQTI2DDitto::ClassId(), &SelectionFacts::dittos},
    {VQTIDftRough::ClassId(), &SelectionFacts::roughnesses},
    {VQTIDrwGDT::ClassId(), &SelectionFacts::tolerances},
    {VQTIDftWelding::ClassId(), &SelectionFacts::weldings},
    {VQTIDftTable::ClassId(), &SelectionFacts::tables},
    {VQTIDrwDimDimension::ClassId(), &SelectionFacts::dimensions},
    {VQTIDrwDimSystem::ClassId(), &SelectionFacts::dimensionSystems},
    {VQTIDrwDimSystem::ClassId(), &SelectionFacts::annotations},
    {VQTIDftCoordDimension::ClassId(), &SelectionFacts::coordinateDimensions},
    {VQTIDrwDefault::ClassId(), &SelectionFacts::defaults},
};

VQTIView_var ViewHolding(const VQTBaseUnknown* leaf)
{
    const VQTIDrwEltInView_var element = leaf;
    return element ? element->GetView() : nullptr;
}

void GatherStructure(SelectionFacts& facts, const VQTBaseUnknown* leaf)
{
    // Each query answers for its own kind of object only.
    for (const auto statusOf : {&VQTDfuDSVToolbox::GetDrawingUpdateStatus, &VQTDfuDSVToolbox::GetSheetUpdateStatus,
                                &VQTDfuDSVToolbox::GetViewUpdateStatus}) {
        // Can only turn from true to false. One element out of date settles it, and the remaining
        // queries are then skipped.
        facts.allUpToDate = facts.allUpToDate && statusOf(leaf) != UpdateStatus::OutOfDate;
    }
    if (Answers<VQTIDrawing>(leaf)) facts.drawingDocument = vqt::DocumentOf(leaf);
    // The search goes through the whole drawing, and only a single view is offered what follows from it.
    if (const VQTIView_var view = leaf; view && facts.IsSingle())
        facts.viewWithCallout = SUCCEEDED(HasViewCallout(view));
}

// Combines two links into what they have in common, or into nothing if they cannot be shown as
// one: their behaviour must agree and, for free links, also what they are linked to. Differing
// details become Mixed and stay so: alignments X, Y, X give Mixed after the second, and the third
// still differs from Mixed.
std::optional<LinkInfos> Merged(LinkInfos merged, const LinkInfos& next)
{
    const bool free = merged.behavior == LinkInfos::Behavior::Free;
    if (merged.behavior != next.behavior || (free && merged.linked != next.linked)) return std::nullopt;

    if (merged.activation != next.activation) merged.activation = LinkInfos::ActivationStatus::Mixed;
    // For behaviours other than Free, only the activation is compared; the other fields keep the
    // values of the first link.
    if (!free) return merged;
    if (merged.alignment != next.alignment) merged.alignment = LinkInfos::AlignmentStatus::Mixed;
    if (merged.orient != next.orient) merged.orient = LinkInfos::OrientStatus::Mixed;
    if (merged.referenceViewName != next.referenceViewName) merged.referenceViewName.clear();
    return merged;
}

void GatherPositioning(SelectionFacts& facts, const VQTBaseUnknown* leaf)
{
    // Dittos are left out even if they offer the positioning interface.
    facts.positionable += Answers<VQTIDftViewPositioning>(leaf) && !Answers<VQTI2DDitto>(leaf);
    // The first element with a non-empty context sets the size; one with none leaves it at 0, and
    // the next is asked.
    if (const VQTIDbsContextSpecific_var element = leaf; element && facts.contextSize == 0) {
        facts.contextSize = element->GetContextFeatures().Size();
    }
    if (const VQTIPLQChangeViewSupport_var view = leaf; view && !facts.canChangeViewSupport) {
        facts.canChangeViewSupport = view->CanChangeSupport();
    }

    const VQTIDftContextualMenuInfos_var infos = leaf;
    if (!infos) return;
    // Counted before the exclusion below, so a view excluded from positioning can still be one to
    // display.
    facts.displayableViews += infos->CanDisplayView();
    if (infos->IsExcludedFromPositioning()) return;
    ++facts.positioningParticipants;

    const std::optional<LinkInfos> link = infos->GetLinkPositioningInfos();
    if (!link) return;
    // The first link is taken as it is and later ones are merged into it. Once a merge yields
    // nothing, facts.link stays empty while anyLink stays true. With behaviours Free, another,
    // Free, the second empties it and the third must not start afresh, which testing facts.link
    // alone would allow.
    if (!std::exchange(facts.anyLink, true)) {
        facts.link = link;
    } else if (facts.link) {
        facts.link = Merged(*facts.link, *link);
    }
}

/// An ordinary edge can be duplicated, if the make-up of its view shows that very view.
bool IsDuplicable(const VQTIDrawItem& item)
{
    const VQTIView_var view = item.GetKind() == DrawItemKind::Edge ? ViewHolding(&item) : nullptr;
    return view && view->GetMakeUp() && view->GetMakeUp()->GetView() == view;
}

void GatherGeometry(SelectionFacts& facts, const VQTPathElement& path)
{
    const VQTBaseUnknown* const leaf = path.GetLeaf();
    // The geometry, the draw item and the path object each keep the first one found; later
    // elements do not replace them.
    if (!facts.geometry) facts.geometry = VQTI2DWFGeometry_var(leaf);
    if (const VQTIDrawItem_var item = leaf) {
        if (!facts.drawItem) facts.drawItem = item;
        facts.duplicable = facts.duplicable || IsDuplicable(*item);
    }
    if (const VQTIDrwAreaFill_var areaFill = leaf) facts.isolableAreaFills += !areaFill->IsIsolated();
    if (const VQTI2DDitto_var ditto = leaf)
        facts.exposableDittos += VQTDfsDittoServices::IsDittoExposable(ditto) == S_OK;
    // The counts cover the selection up to and including this leaf, so no path is searched before
    // an axis line, centre line or ditto has been met. If that path holds no path object, the
    // paths of later elements are tried, whatever their kind.
    if (!facts.pathObject && facts.axisAndCentreLines + facts.dittos > 0) {
        facts.pathObject = path.FindElement<VQTIPathObject>();
    }
}

void GatherAnnotation(SelectionFacts& facts, const VQTBaseUnknown* leaf)
{
    const VQTIDrwAnnotation_var annotation = leaf;
    const VQTIDrwAnnBroken_var fakeable = leaf;
    // A broken annotation adds neither to the count nor to the link flags.
    if (!annotation || (fakeable && fakeable->IsBroken())) return;

    ++facts.annotations;
    if (annotation->GetPositionalLink()) {
        facts.positionalLink = true;
        // Only annotations with a positional link are asked, so the flag says something only
        // together with positionalLink. One link that is not rigid clears it for good.
        facts.allLinksRigid &= annotation->GetPositionalLinkMode() == vqt::PositionalLinkMode::Rigid;
    }
    facts.orientationLink |= annotation->GetOrientationLink() != nullptr;

    const VQTIDrwEltWithLeader_var leaders = leaf;
    // Leaders are numbered from 1, so three of them are read as 1, 2, 3. An element without the
    // leader interface skips the loop.
    for (int number = 1; leaders && number <= leaders->GetLeaderCount(); ++number) {
        const VQTIDrwLeader_var leader = leaders->GetLeader(number);
        facts.leaderLink |= leader && (leader->GetPositionalLink() || leader->GetOrientationLink());
    }
}

void GatherText(SelectionFacts& facts, const VQTBaseUnknown* leaf)
{
    // Comes first so that a datum feature or target that also offers the text interface is not
    // counted as a text.
    if (Answers<VQTIDftDatumFeature>(leaf) || Answers<VQTIDftDatumTarget>(leaf)) return;
    const VQTIDrwText_var text = leaf;
    // Stands before the split below, so the links of a balloon count here as well.
    facts.textLinks |= text && text->GetLinkCount() > 0;

    // Tested before the text, so a balloon that is also a text counts only as a balloon.
    if (Answers<VQTIDftBalloon>(leaf)) {
        ++facts.balloons;
    } else if (text) {
        ++facts.texts;
        if (!Answers<VQTI2DDetail>(ViewHolding(leaf))) return;
        ++facts.textsInDetails;
        bool modifiable = true;
        // A query that fails leaves the text counted as modifiable; only a clear no sets the flag.
        facts.unmodifiableText |=
            SUCCEEDED(VQTDfsDittoServices::IsModifiable(leaf->GetImpl(), modifiable)) && !modifiable;
    }
}

/// Whether a dimension can be placed by itself.
bool IsFree(const VQTIDrwDimDimension& dimension)
{
    const VQTIDrwDimSystem_var system = VQTDrwDimServices::DimensionInASystem(&dimension);
    const VQTIDrwStackedDimSystem_var stack = system;
    // Free are a dimension in no system and one in a stacked system whose type is not Aligned. A
    // dimension in any system that is not stacked is not free.
    return !system || (stack && stack->Get(VQTIDrwStackedDimSystem::kType) != VQTIDrwStackedDimSystem::Type::Aligned);
}

void GatherDimension(SelectionFacts& facts, const VQTBaseUnknown* leaf)
{
    if (const VQTIDrwDimDimension_var dimension = leaf) {
        facts.freeDimensions += IsFree(*dimension);
        const VQTIDrwDimValue_var value = dimension->Get(VQTIDrwDimDimension::kValue);
        // Only the x part of the offset is looked at; a value shifted in y alone does not set the
        // flag here.
        facts.movedValue |= value && value->Get(VQTIDrwDimValue::kOffset).x != 0;
    }
    // A dimension system sets the flag whatever the offsets of its values.
    facts.movedValue |= Answers<VQTIDrwDimSystem>(leaf);
    if (const VQTIDrwDimDimensionMdl_var model = leaf) facts.generatedDimension |= model->IsGenerated();
}

bool AreStylesEnforcedOn(const VQTBaseUnknown* leaf)
{
    const VQTIDftElementWithStandard_var drawing = VQTDftModelToolbox::FindDrawing(leaf);
    const VQTIDftStyleManager_var styles = drawing ? drawing->GetStandard() : nullptr;
    // Without a drawing, or a standard on it, styles count as not enforced.
    return styles && styles->AreStylesEnforced();
}

} // namespace

SelectionFacts SelectionFacts::Of(const VQTCSO& selection)
{
    SelectionFacts facts{.size = selection.GetSize()};
    for (const VQTPathElement* path : selection.GetPaths()) {
        const VQTBaseUnknown* const leaf = path->GetLeaf();
        if (!leaf) continue;
        // Overwritten on each pass, so it ends as the leaf of the last path that has one.
        facts.lastLeaf = leaf;

        // Kept to notice the element that brings the first default: going from 0 to 1 triggers the
        // look-up of the standard below, going from 1 to 2 does not.
        const int earlierDefaults = facts.defaults;
        for (const auto& [interface, count] : kTallies) facts.*count += leaf->FindInterface(interface) != nullptr;
        // All elements lie in one drawing, and so share its standard.
        if (earlierDefaults == 0 && facts.defaults > 0) facts.stylesEnforced = AreStylesEnforcedOn(leaf);

        GatherStructure(facts, leaf);
        GatherPositioning(facts, leaf);
        GatherGeometry(facts, *path);
        GatherAnnotation(facts, leaf);
        GatherText(facts, leaf);
        GatherDimension(facts, leaf);
    }
    return facts;
}
