/*
 * Creates, places, repoints, lists, exposes and refreshes dittos. Where an instance is to show a
 * detail of another document, MakeLocal first finds or makes a copy in the instance's container.
 * Modifiable elements are copied into each instance by GiveOwnCopies, and listing and visiting put
 * such a copy in place of its original through OwnCopyOf. Changes to an instance are announced to
 * the display, and RefreshDittosVisu carries the announcement up through details that hold
 * instances of other details.
 */
#include "drafting/DittoServices.h"

#include "dittos/DittoParts.h"
#include "drafting/DrawingContainer.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/LinkedFiles.h"
#include "model/ModelEvents.h"
#include "model/Structure.h"
#include "model/Visitor.h"
#include "runtime/ScopeExit.h"
#include "runtime/SessionLocal.h"
#include "runtime/UnknownList.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

#include <set>
#include <vector>

namespace vqt {

FeatureList ElementsOf(const IUnknown* view)
{
    // Elements of the view that are not features are left out.
    return Select<Feature>(VQTIView_var(view)->GetElements());
}

Feature* OwnCopyOf(const Feature& element, const Feature& ditto)
{
    for (Feature* copy : ditto.GetChildren(kOwnElements)) {
        // The link that GiveOwnCopies sets is what identifies a copy, so `element` must be the
        // detail's original and not another copy.
        if (copy->GetLink(kOriginalElement) == &element) return copy;
    }
    return nullptr;
}

} // namespace vqt

using namespace vqt;

namespace {

constexpr Attribute<bool> kModifiable{"Modifiable"};

struct RefreshState {
    bool running = false;
};

class ExternalReference final : public FeatureExtension<VQTIStandard> {
public:
    HRESULT GetLinkState() const override
    {
        if (Self().IsNull()) return E_FAIL;
        // S_OK means that a link with an address is present and S_FALSE that there is none;
        // neither says whether it can be loaded.
        return FindLink() ? S_OK : S_FALSE;
    }

    VQTI2DDetail_var GetReference() const override { return Self().GetLink(kDetailReference); }

    VQTI2DDetail_var LoadReference() override
    {
        const std::optional<Link> link = FindLink();
        return link ? link->Load() : nullptr;
    }

    VQTUnicodeString GetReferenceName() const override
    {
        if (const VQTDocument* const document = DocumentOf(GetReference())) return document->GetPath();
        // Without a document for the reference, the name comes from the address kept in the link.
        // It is empty if there is no such link.
        const std::optional<Link> link = FindLink();
        return link ? FileHolding(*link->GetAddress()).string() : "";
    }

private:
    std::optional<Link> FindLink() const
    {
        const std::vector<Link> links = Self().GetRawLinks(kDetailReference);
        // The first link alone counts, and one without an address is treated as no link.
        return !links.empty() && links.front().GetAddress() ? std::optional(links.front()) : std::nullopt;
    }
};

const ExtensionOf<ExternalReference> kExternalReference{kDetailType};

VQTI2DDetail_var DetailOf(const IUnknown* detailOrDitto)
{
    // A ditto stands for its detail, which may be null; anything else must answer as a detail
    // itself.
    const VQTI2DDitto_var ditto = detailOrDitto;
    return ditto ? ditto->GetDetail() : VQTI2DDetail_var(detailOrDitto);
}

/// The detail that stands for another in a container: the detail itself if it lies in the container's document, else
/// the container's copy of it, made on first use.
struct LocalDetail {
    VQTI2DDetail_var detail;
    bool made = false;

    /// A copy made for what was then refused goes again, so that the refusal leaves nothing behind.
    void DropIfUnused() const
    {
        // A detail that was there before the call is never removed, and neither is a new copy that
        // has gained an instance or a sheet.
        if (made && detail->GetDittos().IsEmpty() && !VQTIView_var(detail)->GetSheet()) Ref<Feature>(detail)->Remove();
    }
};

LocalDetail MakeLocal(VQTI2DDetail& detail, Container& container)
{
    if (DocumentOf(&detail) == container.GetDocument()) return {&detail};
    for (VQTIStandard* known : container.ListMembers<VQTIStandard>()) {
        // A copy made earlier is reused, so repeated instances of one foreign detail share it.
        if (known->GetReference() == &detail) return {known};
    }
    Feature& copy = Ref<Feature>(&detail)->CopyInto(container);
    // The loop above finds the copy by this link. Once IsolateFromExternalReference has taken it
    // away, the next use of the foreign detail makes another copy.
    copy.SetLink(kDetailReference, &detail);
    return {&copy, true};
}

/// Gives `instance` a copy of its own of each modifiable element of its detail that it lacks, unless they would take
/// what holds it past what may be painted; then it gains none.
bool GiveOwnCopies(const VQTI2DDitto& instance)
{
    const VQTI2DDetail_var detail = instance.GetDetail();
    const Ref<Feature> ditto = &instance;
    std::vector<Feature*> copies;
    for (const Feature* element : detail ? ElementsOf(detail) : FeatureList()) {
        // Elements that already have a copy are skipped, so calling this again adds nothing for
        // them.
        if (!element->Get(kModifiable) || OwnCopyOf(*element, *ditto)) continue;
        Feature& copy = element->CopyInto(*ditto->GetContainer());
        copy.SetLink(kOriginalElement, element);
        ditto->AppendChild(kOwnElements, copy);
        copies.push_back(&copy);
    }
    // The bounds are checked on the instance with the copies in place, hence the removal
    // afterwards. Copies from earlier calls are not touched.
    if (copies.empty() || UnfoldsWithinBounds(&instance)) return true;
    for (Feature* copy : copies) copy->Remove();
    return false;
}

List<VQTI2DDitto_var> InstancesIn(const Container& container, const VQTI2DDetail_var& detail)
{
    List<VQTI2DDitto_var> instances;
    for (VQTI2DDitto* ditto : container.ListMembers<VQTI2DDitto>()) {
        // The matches are gathered into a list before the callers repoint them, since repointing
        // changes what this test compares.
        if (ditto->GetDetail() == detail) instances.Append(ditto);
    }
    return instances;
}

enum class Nested { Included, LeftOut };

template <class Action>
HRESULT ForEachChild(VQTI2DDitto* ditto, Nested nested, Action action)
{
    if (!ditto) return E_INVALIDARG;
    const VQTI2DDetail_var detail = ditto->GetDetail();
    if (!detail) return E_FAIL;
    const Ref<Feature> instance = ditto;
    for (Feature* element : ElementsOf(detail)) {
        // The test is made on the detail's element, before its own copy is looked up.
        if (nested == Nested::LeftOut && Answers<VQTI2DDitto>(element)) continue;
        Feature* const own = OwnCopyOf(*element, *instance);
        // The first failure ends the walk and is returned; S_FALSE lets it go on.
        if (const HRESULT result = action(own ? own : element); FAILED(result)) return result;
    }
    return S_OK;
}

HRESULT ListChildren(VQTI2DDitto* ditto, Nested nested, VQTIUnknownList* children)
{
    if (!children) return E_INVALIDARG;
    return ForEachChild(ditto, nested, [&](IUnknown* child) {
        children->Append(child);
        return S_OK;
    });
}

HRESULT VisitChildren(VQTI2DDitto* ditto, Nested nested, VQTIVisitor* visitor)
{
    return visitor ? ForEachChild(ditto, nested, [&](IUnknown* child) { return visitor->Visit(child); }) : E_INVALIDARG;
}

/// Whether `ditto` may give up its own copies as it comes to show `detail`. Under another detail they stand for
/// nothing; under the same one, each lets the element that it stands for show again.
bool MayDropOwnCopies(const VQTI2DDitto& ditto, const VQTI2DDetail* detail)
{
    return ditto.GetDetail().Get() != detail || MayRemove(Ref<Feature>(&ditto)->GetChildren(kOwnElements));
}

HRESULT Repoint(VQTI2DDitto& ditto, VQTI2DDetail* detail, const ReplaceDetailOptions& options)
{
    // Asked before anything changes, so a refusal leaves the ditto as it was.
    if (!options.keepOwnElements && !MayDropOwnCopies(ditto, detail)) return E_FAIL;
    if (const HRESULT result = ditto.SetDetail(detail); FAILED(result)) return result;
    VQTMathTransformation2D matrix = options.keepAngleAndScale ? ditto.GetMatrix() : VQTMathTransformation2D{};
    // The position is decided apart from the rest: with keepPosition alone, the ditto takes the
    // default angle and scale but stays where it is.
    matrix.translation = options.keepPosition ? ditto.GetMatrix().translation : VQTMathVector2D{};
    ditto.SetMatrix(matrix);
    // The old copies go before new ones are given, or under the same detail they would count as
    // present and be kept.
    if (!options.keepOwnElements) Ref<Feature>(&ditto)->Unset(kOwnElements.key);
    // Should the copies be refused, the ditto shows the detail's elements instead, and the
    // replacement still succeeds.
    GiveOwnCopies(ditto);
    AnnounceModified(&ditto);
    return S_OK;
}

HRESULT PutOnSheet(const VQTIView_var& detail, VQTISheet& sheet)
{
    const VQTISheet_var present = detail->GetSheet();
    if (present == &sheet) return S_OK;
    // Asked before either sheet is changed. After this, a detail without a sheet is added through
    // its make-up, and one on another sheet is moved.
    if (!MayLieOn(detail, &sheet)) return E_FAIL;
    if (!present) return sheet.AddView(detail->GetMakeUp());
    // The sheet that loses the detail must not keep it as its current view, so its main view takes
    // over before the move.
    if (present->GetCurrentView() == detail) present->SetCurrentView(present->GetMainView());
    return Ref<Feature>(&sheet)->AppendChild(structure::kViews, *Ref<Feature>(detail));
}

std::optional<double> ModelerScaleOf(const IUnknown* object)
{
    const VQTISpecObject_var drawing = VQTDftModelToolbox::FindDrawing(object);
    const VQTIDrwAccessContainer_var access = drawing ? drawing->GetFeatContainer() : nullptr;
    double scale = 1.0;
    // No value comes back when the drawing, its container or a valid scale cannot be found, so
    // callers can tell this from a scale of 1.
    if (!access || FAILED(VQTDrawingTolerances::GetAndCheckGMKScale(access->GetGeometryContainer(), scale))) return {};
    return scale;
}

void RefreshInstances(const VQTI2DDetail& detail, std::set<const IUnknown*>& visited)
{
    // A detail is handled once, which ends the recursion when details are nested in a circle and
    // saves work when a holder contains several instances.
    if (!visited.insert(detail.GetImpl()).second) return;
    for (const VQTI2DDitto_var& ditto : detail.GetDittos()) {
        AnnounceModified(ditto);
        // An instance inside another detail also shows wherever that detail does. If A has one
        // instance, inside B, and B has two on a sheet, all three are announced.
        if (const VQTI2DDetail_var holder = Ref<Feature>(ditto)->GetParent()) RefreshInstances(*holder, visited);
    }
}

} // namespace

HRESULT VQTDfsDittoServices::CreateDitto(VQTISketch* sketch, VQTI2DDetail* detail, VQTI2DDitto_var& ditto)
{
    const Ref<Feature> place = sketch;
    if (!place || place->IsNull() || !detail || Ref<Feature>(detail)->IsNull()) return E_INVALIDARG;
    const LocalDetail local = MakeLocal(*detail, *place->GetContainer());
    // The output is overwritten even on failure, with null.
    ditto = local.detail->Instantiate(sketch);
    if (!ditto) {
        local.DropIfUnused();
        return E_FAIL;
    }
    GiveOwnCopies(*ditto);
    return S_OK;
}

HRESULT VQTDfsDittoServices::Get2DMatrix(VQTMathTransformation2D& matrix, const DittoPlacement& placement)
{
    const VQTMathTransformation2D flip{{placement.flipX ? -1.0 : 1.0, 0}, {0, placement.flipY ? -1.0 : 1.0}, {}};
    // Read from right to left: the anchor moves to the origin, then come the flip and the
    // placement. With anchor (2, 1), flipX, scale 2, angle 0 and position (10, 10), the point (3,
    // 1) becomes (1, 0), (-1, 0) and finally (8, 10).
    const auto computed = VQTMathTransformation2D::Placement(placement.position, placement.angle, placement.scale) *
                          flip * VQTMathTransformation2D::Translation(-placement.anchor.FromOrigin());
    // The first test also refuses a NaN scale. An infinity or NaN in the determinant or the
    // translation makes the sum not finite. The caller's matrix is not touched on failure.
    if (!(placement.scale > 0) || !std::isfinite(computed.Determinant() + computed.translation.Norm()))
        return E_INVALIDARG;
    matrix = computed;
    return S_OK;
}

HRESULT VQTDfsDittoServices::SetPosition(VQTI2DDitto* ditto, const DittoPlacement& placement)
{
    VQTMathTransformation2D matrix;
    if (!ditto || FAILED(Get2DMatrix(matrix, placement))) return E_INVALIDARG;
    const HRESULT result = ditto->SetMatrix(matrix);
    if (SUCCEEDED(result)) AnnounceModified(ditto);
    return result;
}

HRESULT VQTDfsDittoServices::ReplaceDetail(IUnknown* ditto, IUnknown* replacement, ReplaceDetailOptions options)
{
    const VQTI2DDitto_var given = ditto;
    const VQTI2DDetail_var detail = DetailOf(replacement);
    if (!given || !detail || Ref<Feature>(given)->IsNull()) return E_INVALIDARG;

    Container& container = *Ref<Feature>(given)->GetContainer();
    const LocalDetail local = MakeLocal(*detail, container);
    HRESULT result = S_OK;
    // The detail to look for is read here, before the first Repoint changes it on the given ditto.
    for (VQTI2DDitto* instance : options.allInstances ? InstancesIn(container, given->GetDetail()) : List{given}) {
        // Failure codes are negative and S_OK is 0, so one failure decides the result, while the
        // remaining instances are still repointed.
        result = std::min(result, Repoint(*instance, local.detail, options));
    }
    // If no instance took the new detail, a copy made for this call is removed again.
    local.DropIfUnused();
    return result;
}

HRESULT VQTDfsDittoServices::GetDittoChildrenList(VQTI2DDitto* ditto, VQTIUnknownList* children)
{
    return ListChildren(ditto, Nested::Included, children);
}

HRESULT VQTDfsDittoServices::GetTrueDittoChildrenList(VQTI2DDitto* ditto, VQTIUnknownList* children)
{
    return ListChildren(ditto, Nested::LeftOut, children);
}

HRESULT VQTDfsDittoServices::VisitDittoChildren(VQTI2DDitto* ditto, VQTIVisitor* visitor)
{
    return VisitChildren(ditto, Nested::Included, visitor);
}

HRESULT VQTDfsDittoServices::VisitTrueDittoChildren(VQTI2DDitto* ditto, VQTIVisitor* visitor)
{
    return VisitChildren(ditto, Nested::LeftOut, visitor);
}

HRESULT VQTDfsDittoServices::BecomeModifiable(IUnknown* element, int mode)
{
    const Ref<Feature> feature = element;
    if (!feature) return E_INVALIDARG;
    const VQTI2DDetail_var detail = feature->GetParent();
    // The element must lie directly in the detail; an instance's own copy does not qualify.
    if (!detail || !ElementsOf(detail).Contains(feature)) return E_FAIL;

    feature->Set(kModifiable, true);
    // Mode 0 just marks the element. Existing instances gain their copy at a later GiveOwnCopies,
    // such as a refresh after synchronisation.
    if (mode == 0) return S_OK;
    bool given = true;
    // The call stands before `given`, so that after one refusal the other instances still get
    // their copies. The mark stays set even when E_FAIL is returned.
    for (const VQTI2DDitto* ditto : detail->GetDittos()) given = GiveOwnCopies(*ditto) && given;
    return given ? S_OK : E_FAIL;
}

HRESULT VQTDfsDittoServices::IsModifiable(IUnknown* element, bool& modifiable)
{
    const Ref<Feature> feature = element;
    if (!feature) return E_INVALIDARG;
    modifiable = feature->Get(kModifiable);
    return S_OK;
}

HRESULT VQTDfsDittoServices::IsDittoExposable(VQTI2DDitto* ditto)
{
    if (!ditto) return E_INVALIDARG;
    const VQTIView_var detail = ditto->GetDetail();
    // A detail can be exposed if it has no sheet yet or lies in another document than the ditto. A
    // ditto without a detail gives S_FALSE.
    return detail && (!detail->GetSheet() || DocumentOf(detail) != DocumentOf(ditto)) ? S_OK : S_FALSE;
}

HRESULT VQTDfsDittoServices::Exposes(VQTI2DDetail* detail, const IID& iid, VQTBaseUnknown_var& exposed,
                                     VQTISheet* sheet)
{
    if (!detail || !sheet || !sheet->IsDetail() || Ref<Feature>(sheet)->IsNull()) return E_INVALIDARG;
    // Asked before a copy is made, so an unsupported interface leaves the document unchanged.
    if (!detail->FindInterface(iid)) return E_NOINTERFACE;

    Container& container = *Ref<Feature>(sheet)->GetContainer();
    const LocalDetail made = MakeLocal(*detail, container);
    const VQTI2DDetail_var& local = made.detail;
    if (const HRESULT result = PutOnSheet(local, *sheet); FAILED(result)) {
        made.DropIfUnused();
        return result;
    }
    // The link is cut once the detail is on the sheet, so a refusal above leaves an existing copy
    // tied to its reference.
    IsolateFromExternalReference(local);
    if (local != detail) {
        // Instances in this container that still point at the foreign detail move to the local
        // one, so that they show what is now on the sheet.
        for (VQTI2DDitto* ditto : InstancesIn(container, detail)) ditto->SetDetail(local);
    }
    exposed = local.Identity();
    return S_OK;
}

HRESULT VQTDfsDittoServices::IsolateFromExternalReference(IUnknown* object)
{
    const Ref<Feature> detail = DetailOf(object);
    if (!detail) return E_INVALIDARG;
    // A detail without a reference is no error; S_FALSE says that nothing was done.
    if (!detail->Has(kDetailReference.key)) return S_FALSE;
    detail->Unset(kDetailReference.key);
    return S_OK;
}

HRESULT VQTDfsDittoServices::IsGeomCompatibleModel(IUnknown* first, IUnknown* second, bool& compatible)
{
    const std::optional<double> firstScale = ModelerScaleOf(first);
    const std::optional<double> secondScale = ModelerScaleOf(second);
    if (!firstScale || !secondScale) return E_INVALIDARG;
    // The scales are compared exactly, with no tolerance.
    compatible = firstScale == secondScale;
    return S_OK;
}

HRESULT VQTDfsDittoServices::RefreshDittosVisu(VQTI2DDetail* detail, int mode)
{
    if (!detail) return E_INVALIDARG;
    if (mode == kAfterSynchronisation) {
        // Copies are given before the announcements, so that what is rebuilt can show them. Just
        // the direct instances of this detail receive them; those reached through holders are
        // merely announced.
        for (const VQTI2DDitto* ditto : detail->GetDittos()) GiveOwnCopies(*ditto);
    }
    // The flag is set while the announcements run, so code that they reach can ask
    // IsInsideRefreshDittosVisu.
    const auto running = ScopedValue(SessionLocal<RefreshState>().running, true);
    std::set<const IUnknown*> visited;
    RefreshInstances(*detail, visited);
    return S_OK;
}

bool VQTDfsDittoServices::IsInsideRefreshDittosVisu()
{
    return SessionLocal<RefreshState>().running;
}
