#include "mechanical/Topology.h"

#include "model/Feature.h"
#include "visualisation/Reps3D.h"

namespace vqt {
namespace {

constexpr std::string_view kFaceType = "MechanicalFace";
constexpr std::string_view kVertexType = "MechanicalVertex";

constexpr ChildAttribute kFaces{"Faces"};
constexpr ChildAttribute kVertices{"Vertices"};
constexpr LinkAttribute kBoundary{"Boundary"};
constexpr LinkAttribute kBoundedFaces{"BoundedFaces"};
constexpr Attribute<VQTMathPoint> kPoint{"Point"};

class Face final : public FeatureExtension<VQTFace> {
public:
    List<VQTEdge_var> GetCells() const override { return Select<VQTEdge>(Self().GetLinks(kBoundary)); }
};

class Vertex final : public FeatureExtension<VQTVertex> {
public:
    VQTMathPoint GetPoint() const override { return Self().Get(kPoint); }
};

class BodyTopology final : public FeatureExtension<VQTIBodyTopology> {
public:
    VQTFace_var AddFace(const List<VQTEdge_var>& edges) override
    {
        Feature& face = Self().CreateChild(kFaces, kFaceType);
        for (Feature* edge : Select<Feature>(edges)) {
            face.AppendLink(kBoundary, edge);
            edge->AppendLink(kBoundedFaces, &face);
        }
        return &face;
    }

    VQTVertex_var AddVertex(VQTMathPoint point) override
    {
        Feature& vertex = Self().CreateChild(kVertices, kVertexType);
        vertex.Set(kPoint, point);
        return &vertex;
    }
};

/// Edges and vertices never change, so their reps are built once.
class CellVisu final : public FeatureExtension<VQTI3DGeoVisu> {
public:
    VQT3DRep* GetRep() override
    {
        if (!rep_) {
            const VQTEdge_var edge = &Self();
            rep_ = Make<VQT3DLineRep>(edge ? Tessellate(edge->GetCurve()) : std::vector{Self().Get(kPoint)});
            rep_->SetNewId(VQTModelIdentificator(&Self()));
        }
        return rep_;
    }

private:
    VQT3DRep_var rep_;
};

const LateTypes kTypes{kFeatureType, {kFaceType, kVertexType}};
const ExtensionOf<Face> kFace{kFaceType};
const ExtensionOf<Vertex> kVertex{kVertexType};
const ExtensionOf<BodyTopology> kBodyTopology{"MechanicalBody"};
const ExtensionOf<CellVisu> kCellVisu{"MechanicalEdge", kVertexType};

} // namespace
} // namespace vqt

vqt::List<VQTFace_var> VQTMfTopoServices::GetFaces(const VQTEdge* edge)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(edge);
    return feature ? vqt::Select<VQTFace>(feature->GetLinks(vqt::kBoundedFaces)) : vqt::List<VQTFace_var>();
}

VQTEdge_var VQTMfTopoServices::GetCommonEdge(const VQTFace& first, const VQTFace& second)
{
    for (const VQTEdge_var& edge : first.GetCells()) {
        if (GetFaces(edge).Contains(VQTFace_var(&second))) return edge;
    }
    return nullptr;
}
