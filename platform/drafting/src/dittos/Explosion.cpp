#include "annotation/Annotation.h"
#include "dittos/DittoParts.h"
#include "drafting/AreaFill.h"
#include "drafting/DittoServices.h"
#include "math/Finite.h"
#include "model/Container.h"
#include "model/ModelEvents.h"
#include "runtime/UnknownList.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

#include <algorithm>
#include <set>
#include <unordered_map>

using namespace vqt;

namespace {

/// The attribute of its father that holds each child.
std::unordered_map<const Feature*, ChildAttribute> SlotsOfChildren(const Feature& father)
{
    std::unordered_map<const Feature*, ChildAttribute> slots;
    for (const auto& [key, value] : father.GetSlots()) {
        if (!std::holds_alternative<Children>(value)) continue;
        for (const Feature* child : father.GetFeatures(key)) slots.emplace(child, ChildAttribute{key});
    }
    return slots;
}

/// Texts keep their size and their direction, as they do on paper.
void Move(Feature& element, const VQTMathTransformation2D& by)
{
    if (const VQTI2DDitto_var ditto = &element) ditto->SetMatrix(by * ditto->GetMatrix());
    if (const VQTI2DWFGeometry_var geometry = &element) geometry->SetGeometry(Transformed(geometry->GetGeometry(), by));
    if (const VQTIDrwAreaFill_var fill = &element) fill->Transform(by);
    if (const VQTIDrwAnnotation_var annotation = &element) annotation->SetPosition(by * annotation->GetPosition());
    for (VQTIDrwLeader* leader : Select<VQTIDrwLeader>(element.GetChildren())) leader->SetTip(by * leader->GetTip());
    if (const VQTIDrwMarkupArrow_var arrow = &element) {
        arrow->SetPosition(by * arrow->GetPosition());
        arrow->SetAngle(ToDegrees((by * VQTMathVector2D::AtAngle(ToRadians(arrow->GetAngle()))).Angle()));
    }
}

/// Whether `Move` leaves the element where it can be drawn and saved, rather than at infinity.
bool MovesFinitely(const Feature& element, const VQTMathTransformation2D& by)
{
    std::vector<VQTMathPoint2D> points;
    if (const VQTIDrawShape_var fill = &element; fill && Answers<VQTIDrwAreaFill>(&element)) {
        for (const Contour& contour : fill->GetContours()) points.insert(points.end(), contour.begin(), contour.end());
    }
    if (const VQTIDrwAnnotation_var annotation = &element) points.push_back(annotation->GetPosition());
    for (const VQTIDrwLeader* leader : Select<VQTIDrwLeader>(element.GetChildren())) points.push_back(leader->GetTip());
    if (const VQTIDrwMarkupArrow_var arrow = &element) points.push_back(arrow->GetPosition());

    const VQTI2DDitto_var ditto = &element;
    const VQTI2DWFGeometry_var geometry = &element;
    return (!ditto || AllFinite(by * ditto->GetMatrix())) &&
           (!geometry || AllFinite(Transformed(geometry->GetGeometry(), by))) &&
           std::ranges::all_of(points, [&by](VQTMathPoint2D point) { return AllFinite(by * point); });
}

/// The sketch that draws an instance, and the placement of the instance's detail in it. An instance's own copy of a
/// nested instance lies in that instance, and is drawn through it.
struct Landing {
    Feature* sketch;
    VQTMathTransformation2D placement;
};

Landing LandingOf(const Feature& ditto)
{
    Landing landing{ditto.GetParent(), VQTI2DDitto_var(&ditto)->GetMatrix()};
    while (landing.sketch && Answers<VQTI2DDitto>(landing.sketch)) {
        landing.placement = VQTI2DDitto_var(landing.sketch)->GetMatrix() * landing.placement;
        landing.sketch = landing.sketch->GetParent();
    }
    return landing;
}

/// Makes a copy of an element of the instance's detail an element of the sketch that draws the instance.
void SetFree(Feature& copy, ChildAttribute slot, const Landing& landing)
{
    copy.Unset(kOriginalElement.key);
    Move(copy, landing.placement);
    landing.sketch->AppendChild(slot, copy);
}

Ref<Feature> DetailToExplode(const Ref<Feature>& ditto)
{
    if (ditto->IsNull()) return nullptr;
    const Feature* const sketch = LandingOf(*ditto).sketch;
    const Ref<Feature> detail = VQTI2DDitto_var(ditto)->GetDetail();
    return !sketch || detail.Get() == sketch ? nullptr : detail;
}

/// An own copy stays in its instance: without it, the element that it stands for would show there again.
bool IsOwnCopy(const Feature& ditto)
{
    return Answers<VQTI2DDitto>(ditto.GetParent());
}

/// Whether all that exploding an instance sets free, to the depth asked, lands at finite places: the instance's own
/// copies in place of the elements that they stand for, under every placement between. No more is set free than a
/// sheet may paint: a file may hold an instance that unfolds to far more.
struct FiniteLanding {
    const Feature* sketch;
    bool deep;
    /// The details that are being looked at further up. A damaged file can nest one in itself.
    std::set<const Feature*> open;
    std::int64_t freed = 0;

    bool Holds(const Feature& instance, const Feature& detail, const VQTMathTransformation2D& placement)
    {
        if (!open.insert(&detail).second) return true;
        for (const Feature* original : ElementsOf(&detail)) {
            const Feature* const own = OwnCopyOf(*original, instance);
            const Feature& element = own ? *own : *original;
            if (!MovesFinitely(element, placement)) return false;
            const VQTI2DDitto_var nested = &element;
            if (!nested && ++freed > kMaxPaintedElements) return false;
            const Ref<Feature> further = deep && nested ? nested->GetDetail() : nullptr;
            if (further && further.Get() != sketch && !Holds(element, *further, placement * nested->GetMatrix()))
                return false;
        }
        open.erase(&detail);
        return true;
    }
};

/// Whether exploding `instance` once keeps what draws it within the bounds. Only the elements of a component of another
/// drawing come to count where they did not; those of this drawing's own count already, at least as much, within the
/// instance.
bool MayExplodeOnce(const Feature& instance, const Feature& detail)
{
    return detail.GetDocument() == instance.GetDocument() || MayBeExplodedOnce(VQTI2DDitto_var(&instance));
}

/// The instance's own copy of an element stands in for the detail's, and so do its end points for theirs.
void AddSuccessor(const Feature& copy, Feature& own, std::unordered_map<const Feature*, Feature*>& successors)
{
    successors.emplace(&copy, &own);
    const FeatureList points = copy.GetChildren();
    const FeatureList ownPoints = own.GetChildren();
    for (int position = 1; position <= std::min(points.Size(), ownPoints.Size()); ++position)
        successors.emplace(points[position], ownPoints[position]);
}

/// What links to a copy that gives way to an own copy links to that one instead, so that what ties or points to the
/// element stays on it once exploded, rather than leave with the copy.
void HandOverLinks(const FeatureList& copies, const std::unordered_map<const Feature*, Feature*>& successors)
{
    if (successors.empty()) return;
    for (Feature* copy : copies) {
        for (const Feature::Slot& slot : std::vector(copy->GetSlots())) {
            if (!std::holds_alternative<Links>(slot.value)) continue;
            std::vector<Link> links = copy->GetRawLinks({slot.key});
            bool handedOver = false;
            for (Link& link : links) {
                const auto successor = successors.find(link.Resolve());
                if (successor == successors.end()) continue;
                link = Link(successor->second);
                handedOver = true;
            }
            if (handedOver) copy->SetValue(slot.key, Links{std::move(links)});
        }
    }
}

/// The detail is copied as a whole, so that its constraints and annotations come to refer to the copied geometry.
FeatureList ExplodeOnce(Feature& ditto, const Feature& detail)
{
    const FeatureList originals = ElementsOf(&detail);
    const Ref<Feature> scratch = &detail.CopyInto(*ditto.GetContainer());
    FeatureList copies = ElementsOf(scratch);
    const auto slots = SlotsOfChildren(*scratch);
    // With its lists emptied, the copy need not search them for each element that leaves it.
    for (const Feature* copy : copies) scratch->SetValue(slots.at(copy).key, {});

    const Landing landing = LandingOf(ditto);
    std::vector<Ref<Feature>> owns(copies.Size() + 1);
    std::unordered_map<const Feature*, Feature*> successors;
    for (int position = 1; position <= copies.Size(); ++position) {
        owns[position] = OwnCopyOf(*originals[position], ditto);
        if (owns[position]) AddSuccessor(*copies[position], *owns[position], successors);
    }
    HandOverLinks(copies, successors);
    for (int position = 1; position <= copies.Size(); ++position) {
        const ChildAttribute slot = slots.at(copies[position]);
        if (owns[position]) std::exchange(copies[position], owns[position])->Remove();
        SetFree(*copies[position], slot, landing);
    }
    scratch->Remove();
    ditto.Remove();
    return copies;
}

/// `open` holds the details that are being exploded further up. A damaged file can nest one in itself.
void ExplodeDeeply(const FeatureList& elements, std::set<const Feature*>& open, FeatureList& results)
{
    for (const Ref<Feature>& element : elements) {
        const Ref<Feature> detail = Answers<VQTI2DDitto>(element) ? DetailToExplode(element) : nullptr;
        // One that may not be exploded stays an instance, as one whose detail is closed does.
        if (detail && !open.contains(detail) && MayExplodeOnce(*element, *detail)) {
            open.insert(detail);
            ExplodeDeeply(ExplodeOnce(*element, *detail), open, results);
            open.erase(detail);
        } else {
            results.Append(element);
        }
    }
}

} // namespace

HRESULT VQTDfsDittoServices::Explode(VQTI2DDitto* ditto, bool deep, VQTIUnknownList* results)
{
    const Ref<Feature> instance = ditto;
    if (!instance) return E_INVALIDARG;
    const Ref<Feature> detail = DetailToExplode(instance);
    if (!detail || IsOwnCopy(*instance)) return E_FAIL;
    const Landing landing = LandingOf(*instance);
    if (!FiniteLanding{landing.sketch, deep}.Holds(*instance, *detail, landing.placement)) return E_FAIL;
    if (!MayExplodeOnce(*instance, *detail)) return E_FAIL;

    FeatureList elements;
    if (deep) {
        std::set<const Feature*> open;
        ExplodeDeeply({instance}, open, elements);
    } else {
        elements = ExplodeOnce(*instance, *detail);
    }
    for (Feature* element : results ? elements : FeatureList()) results->Append(element);
    return S_OK;
}

HRESULT VQTDfsDittoServices::ExplodeObject(IUnknown* child, VQTI2DDitto* ditto, VQTBaseUnknown_var& result)
{
    const Ref<Feature> shown = child;
    const Ref<Feature> instance = ditto;
    if (!shown || !instance) return E_INVALIDARG;
    const Ref<Feature> detail = DetailToExplode(instance);
    const Ref<Feature> original = shown->GetParent() == instance.Get() ? shown->GetLink(kOriginalElement) : shown.Get();
    if (!detail || !original || !ElementsOf(detail).Contains(original)) return E_FAIL;
    // What is copied out counts where this instance is drawn: a nested instance unfolds there as its copy does.
    const Landing landing = LandingOf(*instance);
    if (!MayCopyInto(*landing.sketch, *shown) || !MovesFinitely(*shown, landing.placement)) return E_FAIL;

    Feature& copy = shown->CopyInto(*instance->GetContainer());
    SetFree(copy, SlotsOfChildren(*detail).at(original), landing);
    result = &copy;
    return S_OK;
}
