/*
 * Implements parts as a tree of features: the container holds a part, the part a main body, and
 * the body its edges, each stored as a segment or an arc. The classes here are extensions that
 * give those feature types their interfaces, tied to them by the constants that follow the
 * classes. Queries for the shape of a part pass on to its body. Init builds the tree for a new
 * document, and NewPart relies on it. The free functions at the end work on the curves themselves.
 */
#include "mechanical/Part.h"

#include "math/Curve2D.h"
#include "mechanical/Product.h"
#include "model/Container.h"
#include "model/Persistency.h"
#include "model/Session.h"

namespace vqt {
namespace {

constexpr std::string_view kPartContainerType = "VQTPrtCont";
constexpr std::string_view kPartType = "MechanicalPart";
constexpr std::string_view kBodyType = "MechanicalBody";
constexpr std::string_view kEdgeType = "MechanicalEdge";

constexpr ChildAttribute kMainBody{"MainBody"};
constexpr ChildAttribute kEdges{"Edges"};
constexpr Attribute<Segment3D> kSegment{"Segment"};
constexpr Attribute<Arc3D> kArc{"Arc"};

class Edge final : public FeatureExtension<VQTEdge> {
public:
    Curve3D GetCurve() const override
    {
        // AddEdge sets just one of the two attributes, so finding an arc settles the kind, and the
        // segment is read only without one.
        if (const std::optional<Arc3D> arc = Self().Find(kArc)) return *arc;
        return Self().Get(kSegment);
    }
};

class Body final : public FeatureExtension<VQTIBasicTool, VQTIShape3D> {
public:
    VQTEdge_var AddEdge(const Curve3D& curve) override
    {
        Feature& edge = Self().CreateChild(kEdges, kEdgeType);
        if (const auto* const arc = std::get_if<Arc3D>(&curve)) {
            edge.Set(kArc, *arc);
        } else {
            edge.Set(kSegment, std::get<Segment3D>(curve));
        }
        return &edge;
    }

    List<VQTEdge_var> GetEdges() const override { return Select<VQTEdge>(Self().GetChildren(kEdges)); }

    /// Drawn from the edges as they are, so that an edge added, removed, moved or brought back by an undo all count.
    /// Kept until the body or one of its edges changes, since a view asks at each status.
    int GetRevision() const override
    {
        const std::uint64_t change = Self().GetLastChange();
        // The change number only decides when to compute again, while the digest is what callers
        // see. A change that leaves the edges as they were, such as a new name for the body,
        // therefore gives the same revision.
        if (!revision_ || revision_->change != change) revision_ = {change, DigestOfEdges()};
        return revision_->digest;
    }

private:
    struct Revision {
        std::uint64_t change;
        int digest;
    };

    int DigestOfEdges() const
    {
        std::string state;
        for (const VQTEdge_var& edge : GetEdges()) {
            const Curve3D curve = edge->GetCurve();
            // The identifier tells apart edges with equal curves, and the index tells a segment
            // from an arc.
            AppendBytes(state, Ref<Feature>(edge)->GetId());
            AppendBytes(state, curve.index());
            std::visit(
                [&state](const auto& kind) {
                    // Takes the curve bit for bit as an array of reals, so even the smallest move
                    // counts. This needs curve types made of nothing but reals, which is what
                    // their kAllReals states.
                    AppendBytes(state, std::bit_cast<RealsOf<std::decay_t<decltype(kind)>>>(kind));
                },
                curve);
        }
        return static_cast<int>(HashText(state));
    }

    mutable std::optional<Revision> revision_;
};

class Part final : public FeatureExtension<VQTIPrtPart, VQTIShape3D> {
public:
    VQTIBasicTool_var GetMainBody() const override { return Self().GetChild(kMainBody); }

    List<VQTEdge_var> GetEdges() const override
    {
        // Body answers both VQTIBasicTool and VQTIShape3D, so the main body can be asked for its
        // shape here. A part without a body has no edges and revision 0.
        const VQTIShape3D_var body = GetMainBody();
        return body ? body->GetEdges() : List<VQTEdge_var>();
    }

    int GetRevision() const override
    {
        const VQTIShape3D_var body = GetMainBody();
        return body ? body->GetRevision() : 0;
    }
};

class PartContainer final : public ContainerExtension<VQTIPrtContainer> {
public:
    VQTIPrtPart_var GetPart() const override { return Self().FindFeature(kPartType); }
};

class PartDocument final : public DocumentExtension<VQTInit> {
public:
    void Init(bool isNew) override
    {
        // Only a new document is filled. For an opened one the root stays null, and Init leaves
        // its content alone.
        const Ref<Container> root = isNew ? Self().CreateRootContainer(kPartContainerType) : nullptr;
        if (!root) return;
        Feature& part = root->CreateFeature(kPartType);
        // A document shown as Bracket.VQTPart gets a part named Bracket.
        part.Set(kAlias, std::filesystem::path(Self().DisplayName()).stem());
        part.CreateChild(kMainBody, kBodyType).Set(kAlias, "Body");
        // Creates the product that stands for the part in an assembly. Later calls of
        // ProductOfPart find this one again.
        ProductOfPart(&part);
    }

    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName) override
    {
        return Self().GetRootContainer(interfaceName);
    }
};

// Declares the type of product documents too; the product code only attaches its extension to it.
const LateTypes kDocumentTypes{"VQTDocument", {"VQTPart", "VQTProduct"}};
const LateTypes kContainerTypes{"VQTFeatCont", {kPartContainerType}};
const LateTypes kFeatureTypes{kFeatureType, {kPartType, kBodyType, kEdgeType}};

const ExtensionOf<Edge> kEdge{kEdgeType};
const ExtensionOf<Body> kBody{kBodyType};
const ExtensionOf<Part> kPart{kPartType};
const ExtensionOf<PartContainer> kPartContainer{kPartContainerType};
const ExtensionOf<PartDocument> kPartDocument{"VQTPart"};

} // namespace

std::vector<VQTMathPoint> Tessellate(const Curve3D& curve)
{
    if (const auto* const segment = std::get_if<Segment3D>(&curve)) return {segment->start, segment->end};
    const auto& arc = std::get<Arc3D>(curve);
    std::vector<VQTMathPoint> points;
    // The arc is laid out flat around zero, because the origin of its plane is its centre, and
    // each point is then lifted into space through that plane.
    for (const VQTMathPoint2D point : Tessellate(Curve2D(Arc2D{{}, arc.radius, arc.startAngle, arc.endAngle}))) {
        points.push_back(arc.plane.EvalPoint(point));
    }
    return points;
}

Curve3D Transformed(const Curve3D& curve, const VQTMathTransformation& transformation)
{
    if (const auto* const segment = std::get_if<Segment3D>(&curve)) {
        return Segment3D{transformation * segment->start, transformation * segment->end};
    }
    Arc3D arc = std::get<Arc3D>(curve);
    // Radius and angles are carried over as they are, which is why the transformation must be
    // rigid. The two axes are vectors, so they turn but do not shift.
    arc.plane = {transformation * arc.plane.origin, transformation * arc.plane.first,
                 transformation * arc.plane.second};
    return arc;
}

VQTIPrtPart_var NewPart(const VQTUnicodeString& name)
{
    // Each step of this chain depends on Init having filled the new document with a root container
    // and a part. The name Plate gives the document Plate.VQTPart.
    return VQTIPrtContainer_var(VQTSession::GetPtrSession()->New("VQTPart", name + ".VQTPart")->GetRoot())->GetPart();
}

} // namespace vqt

// The default for shapes that hold their edges themselves: each edge once, with the identity as
// its position and 0 as its occurrence.
std::vector<VQTIShape3D::PlacedEdge> VQTIShape3D::GetPlacedEdges() const
{
    std::vector<PlacedEdge> placed;
    for (const VQTEdge_var& edge : GetEdges()) placed.push_back({edge});
    return placed;
}
