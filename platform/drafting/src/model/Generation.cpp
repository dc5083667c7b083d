#include "drafting/Generation.h"

#include "Structure.h"
#include "ViewResult.h"
#include "drafting/BrokenView.h"
#include "drafting/GenerationBoxes.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/ProfileAnalysis.h"
#include "drafting/Sheet.h"
#include "drafting/ShowManager.h"
#include "mechanical/Part.h"
#include "model/ModelEvents.h"
#include "model/SpecEvents.h"
#include "runtime/SessionLocal.h"
#include "sketcher/Sketch.h"

namespace vqt {
namespace {

using namespace structure;

constexpr LinkAttribute kPositiveLinks{VQTKeySetDraftCatalog::GetKeyPositiveLinks()};
/// The revisions of the shapes at the last generation. Unset while the view is out of date for any other reason.
constexpr Attribute<std::vector<int>> kGeneratedRevisions{"GeneratedRevisions"};
/// What defined the view at its last generation, besides its shapes: a digest of `DefinitionOf`. A view drawn by an
/// earlier version of the program has none, and counts as out of date until it is drawn again.
constexpr Attribute<std::string> kGeneratedDefinition{"GeneratedDefinition"};

/// Views taken from views, followed upwards from a view. Far more than any drawing holds, and a bound on a damaged
/// file in which views are taken from one another in a ring.
constexpr int kMostAncestors = 64;

/// Nothing for an edge that is seen end on.
std::optional<Curve2D> Project(const Segment3D& segment, const VQTMathPlane& plane)
{
    const Segment2D projected{plane.Project(segment.start), plane.Project(segment.end)};
    if (projected.start.DistanceTo(projected.end) < GetDrwTolerance(DrwTolerance::Length)) return std::nullopt;
    return projected;
}

std::optional<Curve2D> Project(const Arc3D& arc, const VQTMathPlane& plane)
{
    const VQTMathTransformation2D toView{plane.Project(arc.plane.first), plane.Project(arc.plane.second),
                                         plane.Project(arc.plane.origin).FromOrigin()};
    const Curve2D flat = Arc2D{{}, arc.radius, arc.startAngle, arc.endAngle};
    const double facing = std::abs(toView.Determinant());
    const double tolerance = GetDrwTolerance(DrwTolerance::UnitVector);
    if (facing > 1 - tolerance) return Transformed(flat, toView);

    std::vector<VQTMathPoint2D> points = Tessellate(flat);
    for (VQTMathPoint2D& point : points) point = toView * point;
    if (facing > tolerance) return Polyline2D{std::move(points)};

    const VQTMathVector2D along = plane.Project(arc.plane.GetNormal()).Perpendicular();
    const auto [low, high] =
        std::ranges::minmax(points, {}, [&](VQTMathPoint2D point) { return point.FromOrigin().Dot(along); });
    return Segment2D{low, high};
}

bool BelongsToAny(const VQTEdge* edge, const VQTListValVQTBaseUnknown_var& objects)
{
    for (const Feature* owner = As<Feature>(edge); owner; owner = owner->GetParent()) {
        if (objects.Contains(owner)) return true;
    }
    return false;
}

std::vector<ProjectedEdge> ProjectEdges(const List<VQTIShape3D_var>& shapes, const VQTMathPlane& plane,
                                        const VQTListValVQTBaseUnknown_var& hidden)
{
    std::vector<ProjectedEdge> projected;
    for (int link = 1; link <= shapes.Size(); ++link) {
        if (hidden.Contains(shapes[link])) continue;
        for (const auto& [edge, position, occurrence] : shapes[link]->GetPlacedEdges()) {
            if (!hidden.IsEmpty() && BelongsToAny(edge, hidden)) continue;
            if (auto geometry = std::visit([&](const auto& curve) { return Project(curve, plane); },
                                           Transformed(edge->GetCurve(), position))) {
                projected.push_back({{link, occurrence, Ref<Feature>(edge)->GetId()}, *std::move(geometry)});
            }
        }
    }
    return projected;
}

/// Leaves out what lies in the view's break, if it has one, and closes the gap.
std::vector<ProjectedEdge> Broken(std::vector<ProjectedEdge> edges, const VQTIDrwBreakView_var& viewBreak)
{
    const std::optional<BreakGap> gap = viewBreak ? viewBreak->GetGap() : std::nullopt;
    if (!gap) return edges;
    std::vector<ProjectedEdge> parts;
    for (const auto& [source, geometry] : edges) {
        for (Curve2D& part : gap->Break(geometry)) parts.push_back({source, std::move(part)});
    }
    return parts;
}

/// What a callout shows depends on the view that it lies in and on the one that it defines.
void UpdateCallouts(Feature& view)
{
    RaiseEvent(&view, VQTISpecEvents::Updated());
    const Feature* const definition = view.GetChild(kDefinition);
    AnnounceModified(definition ? definition->GetFeature(kCalloutViewDef) : nullptr);
    for (const auto& callout : Select<VQTIDrwBreakViewCallout>(view.GetChildren(kCallouts))) AnnounceModified(callout);
}

std::vector<int> RevisionsOf(const List<VQTIShape3D_var>& shapes)
{
    std::vector<int> revisions;
    for (const VQTIShape3D* shape : shapes) revisions.push_back(shape->GetRevision());
    return revisions;
}

void AppendDefinition(std::string& state, const VQTIViewDefinition& definition)
{
    for (const VQTMathPoint point : definition.GetProfilePoints()) AppendBytes(state, point);
    if (const Ref<VQTIDirectedDefinition> directed = &definition)
        AppendBytes(state, directed->GetDirection().value_or(VQTMathVector{}));
}

/// The definition of the view, then that of each view that it is taken from, until `visit` answers true. Answers
/// whether it did.
bool AnyDefinitionUp(const Feature& view, const std::function<bool(const VQTIViewDefinition&)>& visit)
{
    const Feature* each = &view;
    for (int depth = 0; each && depth < kMostAncestors; ++depth) {
        const VQTIViewDefinition_var definition = each->GetChild(kDefinition);
        if (!definition || visit(*definition)) return definition != nullptr;
        each = As<Feature>(definition->GetCalloutView().Get());
    }
    return false;
}

/// The profile and line of sight of the view's own definition, and those of each view that it is taken from, as they
/// are now: a change anywhere up the line changes what the view should show.
std::string DefinitionOf(const Feature& view)
{
    std::string state;
    AnyDefinitionUp(view, [&state](const VQTIViewDefinition& definition) {
        state += '|';
        AppendDefinition(state, definition);
        return false;
    });
    return std::to_string(HashText(state));
}

/// A callout is drawn where its profile lies in the view that holds it. Once that view has turned, the profile lies
/// on the view's former plane until the view that it defines is drawn again.
bool HasLeftItsView(const VQTIViewDefinition& definition)
{
    const VQTISketch_var profile = definition.GetProfileSketch();
    const VQTISketch_var holder = definition.GetCalloutView();
    return profile && holder && profile->GetPlane() != holder->GetPlane();
}

/// Features, each with its last change.
using Stamps = std::vector<std::pair<const Feature*, std::uint64_t>>;

/// The definitions up the line from the view.
Stamps LineOf(const Feature& view)
{
    Stamps line;
    AnyDefinitionUp(view, [&line](const VQTIViewDefinition& definition) {
        const Feature* const feature = As<Feature>(&definition);
        line.emplace_back(feature, feature->GetLastChange());
        return false;
    });
    return line;
}

/// Only the view's own profile counts: one further up is taken onto its view by the update of the view between, and
/// the change that makes reaches this view through its line.
bool HasLeftItsView(const Feature& view)
{
    const VQTIViewDefinition_var definition = view.GetChild(kDefinition);
    return definition && HasLeftItsView(*definition);
}

/// Takes the profile onto the present plane of the view that holds it, where its callout is drawn, and puts the
/// callout's arrows and texts back beside the profile as it now lies.
void FollowItsView(const VQTIViewDefinition& definition)
{
    if (!HasLeftItsView(definition)) return;
    definition.GetProfileSketch()->SetPlane(VQTISketch_var(definition.GetCalloutView())->GetPlane());
    if (Feature* const callout = As<Feature>(&definition)->GetLink({kCalloutViewDef})) callout->Update();
}

class ViewLinks final : public FeatureExtension<VQTIDftGenViewLinks> {
public:
    VQTListValVQTBaseUnknown_var GetLinkedObjects() const override
    {
        VQTListValVQTBaseUnknown_var objects;
        for (const Link& link : Self().GetRawLinks(kPositiveLinks)) objects.Append(link.Resolve());
        return objects;
    }

    VQTBaseUnknown_var GetPointedObject() const override { return Self().GetLink(kPositiveLinks); }

    void LoadLinkedDocuments() override
    {
        for (const Link& link : Self().GetRawLinks(kPositiveLinks)) {
            if (const VQTIShape3D_var shape = link.Load()) shape->LoadParts();
        }
    }
};

class GenerativeSpecification final : public FeatureExtension<VQTIGenerSpec, VQTIDftGenView, VQTIDrwResult> {
public:
    VQTMathPlane GetProjectionPlane() const override { return Self().Get(kPlane); }

    void SetProjectionPlane(const VQTMathPlane& plane) override
    {
        if (plane != GetProjectionPlane()) InvalidateView(this);
        Self().Set(kPlane, plane);
    }

    HRESULT AddLink(const IUnknown* shape) override
    {
        if (!Answers<VQTIShape3D>(shape) || Self().IsNull()) return E_INVALIDARG;
        if (!Self().GetChild(kResult)) Self().CreateChild(kResult, kHlrViewType);
        if (!Self().GetChild(kLinks)) Self().CreateChild(kLinks, kLinksType);
        Self().GetChild(kLinks)->AppendLink(kPositiveLinks, shape);
        return InvalidateView(this);
    }

    VQTISection_var GetSection() const override { return Self().GetChild(kDefinition); }
    VQTIProjection_var GetProjection() const override { return Self().GetChild(kDefinition); }
    VQTIDetail_var GetDetail() const override { return Self().GetChild(kDefinition); }

    VQTIViewDefinition_var GetBreakout() const override { return Self().GetChild(kBreakout); }
    VQTIDetail_var GetClipping() const override { return Self().GetChild(kClipping); }

    VQTIDftGenViewLinks_var GetLinks() const override { return Self().GetChild(kLinks); }
    VQTIDftGenManager_var GetGenerationManager() const override { return this; }
    bool HasClippingBox() const override { return !BoxesOf(this).IsEmpty(); }

    VQTISpecObject_var GetResult() const override { return Self().GetChild(kResult); }

    bool IsGenerated() const override
    {
        const VQTIHlrView_var result = GetResult();
        return result && !result->HasNoResult();
    }
};

class GenerationManager final : public FeatureExtension<VQTIDftGenManager> {
public:
    UpdateStatus GetUpdateStatus() const override
    {
        if (!Links()) return UpdateStatus::UpToDate;
        const auto generated = Self().Find(kGeneratedRevisions);
        if (!generated) return UpdateStatus::OutOfDate;
        if (HasLeftItsView(Self())) return UpdateStatus::OutOfDate;
        const auto shapes = AllShapes();
        if (!shapes) return UpdateStatus::Unknown;
        const bool same =
            RevisionsOf(*shapes) == *generated && Self().Find(kGeneratedDefinition) == Definition(LineOf(Self()));
        return same ? UpdateStatus::UpToDate : UpdateStatus::OutOfDate;
    }

    void Invalidate() override { Self().Unset(kGeneratedRevisions.key); }

    HRESULT Update() override { return GetUpdateStatus() == UpdateStatus::UpToDate ? S_OK : ForceUpdate(); }

    HRESULT ForceUpdate() override
    {
        const VQTIHlrView_var result = Self().GetChild(kResult);
        if (!Links() || !result) return S_OK;
        if (readers_ > 0) return E_FAIL;

        Links()->LoadLinkedDocuments();
        const auto shapes = AllShapes();
        if (!shapes) {
            result->SetError(GenerationError{"BrokenLink", "VQTDrwGeneration"});
            return S_FALSE;
        }

        if (const VQTIViewDefinition_var definition = Self().GetChild(kDefinition)) FollowItsView(*definition);
        VQTDftGenModelToolbox::FaceProfile(*VQTIGenerSpec_var(this));
        RaiseEvent(ModelEventPublisher(), kBeforeViewGeneration, nullptr, result.Identity());
        const VQTListValVQTBaseUnknown_var hidden = VQTIDftGenSRMgr_var(result)->GetHiddenObjects();
        StoreProjection(*Ref<Feature>(result),
                        Broken(ProjectEdges(*shapes, Self().Get(kPlane), hidden), Self().GetChild(kBreak)));
        RecordParentProfile(*VQTIGenerSpec_var(this));
        result->SetError(std::nullopt);
        Self().Set(kGeneratedRevisions, RevisionsOf(*shapes));
        Self().Set(kGeneratedDefinition, Definition(LineOf(Self())));
        result->Refresh();
        UpdateCallouts(Self());
        return S_OK;
    }

    void BeginReadingResult() override { ++readers_; }
    void EndReadingResult() override { --readers_; }

private:
    struct KeptDefinition {
        Stamps definitions;
        std::string digest;
    };

    int readers_ = 0;
    mutable std::optional<KeptDefinition> definition_;

    VQTIDftGenViewLinks_var Links() const { return Self().GetChild(kLinks); }

    /// `DefinitionOf` the view, kept while the definitions up the line are the same and unchanged.
    const std::string& Definition(Stamps definitions) const
    {
        if (!definition_ || definition_->definitions != definitions)
            definition_ = {std::move(definitions), DefinitionOf(Self())};
        return definition_->digest;
    }

    /// Nothing if one of them is not at hand.
    std::optional<List<VQTIShape3D_var>> AllShapes() const
    {
        const VQTListValVQTBaseUnknown_var objects = Links()->GetLinkedObjects();
        List<VQTIShape3D_var> shapes = Select<VQTIShape3D>(objects);
        if (shapes.IsEmpty() || shapes.Size() != objects.Size()) return std::nullopt;
        if (!std::ranges::all_of(shapes, &VQTIShape3D::IsComplete)) return std::nullopt;
        return shapes;
    }
};

const LateTypes kTypes{kFeatureType, {kLinksType}};
const ExtensionOf<ViewLinks> kViewLinks{kLinksType};
const ExtensionOf<GenerativeSpecification> kSpecification{"View", "ViewPLQ"};
const ExtensionOf<GenerationManager> kManager{"View", "ViewPLQ"};

} // namespace

VQTMathPlane StandardViewPlane(DrwViewType type, const VQTMathPlane& front)
{
    const VQTMathVector right = front.first;
    const VQTMathVector up = front.second;
    const VQTMathVector out = front.GetNormal();
    switch (type) {
    case DrwViewType::Left: return {front.origin, out, up};
    case DrwViewType::Right: return {front.origin, -out, up};
    case DrwViewType::Top: return {front.origin, right, -out};
    case DrwViewType::Bottom: return {front.origin, right, out};
    case DrwViewType::Rear: return {front.origin, -right, up};
    case DrwViewType::Isometric: return {front.origin, (right - out).Normalized(), (2 * up - right - out).Normalized()};
    default: return front;
    }
}

VQTIView_var AddGeneratedView(VQTISheet* sheet, const IUnknown* shape, DrwViewType type, const VQTMathPlane& plane,
                              VQTMathPoint2D position)
{
    const VQTISpecObject_var feature = sheet;
    if (!feature || feature->IsNull() || !Answers<VQTIShape3D>(shape)) return nullptr;

    const VQTIDftViewMakeUp_var makeUp = VQTIDrwFactory_var(feature->GetFeatContainer())->CreateView();
    makeUp->SetPosition(position);
    makeUp->SetScale(sheet->GetScale());
    const VQTIView_var view = makeUp->GetView();
    view->SetViewType(type);
    view->GetGenerSpec()->SetProjectionPlane(plane);
    view->GetGenerSpec()->AddLink(shape);
    sheet->AddView(makeUp);
    return view;
}

HRESULT InvalidateView(const IUnknown* view)
{
    const VQTIDftView_var draftingView = view;
    const VQTIDftGenView_var generated = draftingView ? draftingView->GetGenView() : nullptr;
    const VQTIDftGenManager_var manager = generated ? generated->GetGenerationManager() : nullptr;
    if (!manager) return E_FAIL;
    manager->Invalidate();
    return S_OK;
}

} // namespace vqt

VQTDrwGenBufferMgr& VQTDrwGenBufferMgr::GetDrwGenBufferMgr()
{
    return vqt::SessionLocal<VQTDrwGenBufferMgr>();
}
