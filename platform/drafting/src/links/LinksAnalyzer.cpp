/*
 * Answers three questions about a generative view from its links: the 3D box of what it shows, a
 * 3D representation of it, and the documents it links to. The box and the representation both walk
 * the linked shapes and take from the context which kinds of geometry to include, while the
 * document list reads the links themselves. Nothing is cached, so each call follows the links as
 * they are then.
 */
#include "drafting/LinksAnalyzer.h"

#include "drafting/Generation.h"
#include "mechanical/Topology.h"
#include "model/Feature.h"
#include "visualisation/Reps3D.h"

namespace vqt {
namespace {

void AddSolids(VQT3DBagRep& bag, const VQTIShape3D& shape)
{
    for (const auto& [edge, position, occurrence] : shape.GetPlacedEdges()) {
        bag.AddChild(Make<VQT3DLineRep>(Tessellate(Transformed(edge->GetCurve(), position))));
    }
}

void AddPoints(VQT3DBagRep& bag, const VQTIDescendants_var& shape)
{
    for (VQTI3DGeoVisu* vertex : Select<VQTI3DGeoVisu>(shape->GetAllChildren(VQTVertex::ClassId()))) {
        bag.AddChild(vertex->GetRep());
    }
}

class LinksAnalyzer final : public FeatureExtension<VQTIDftGenViewLinksAnalyzer> {
public:
    VQTMathBox Get3DBox(const VQTDftGenContext& context) const override
    {
        VQTMathBox box;
        // Without links or without solids in the context, the box goes back as constructed, with
        // no point added.
        const VQTIDftGenViewLinks_var links = VQTIDftGenView_var(this)->GetLinks();
        // Every edge of a shape belongs to one of its solids.
        if (!links || !context.Includes(VQTDftGenContext::kSolids)) return box;
        for (const VQTIShape3D_var& shape : Select<VQTIShape3D>(links->GetLinkedObjects())) {
            for (const auto& [edge, position, occurrence] : shape->GetPlacedEdges()) {
                // Points are tessellated in the edge's own coordinates and then moved by its
                // position, since one edge can be placed several times.
                for (const VQTMathPoint point : Tessellate(edge->GetCurve())) box.Add(position * point);
            }
        }
        return box;
    }

    VQT3DRep_var Build3DRep(const VQTDftGenContext& context) const override
    {
        const VQTIDftGenViewLinks_var links = VQTIDftGenView_var(this)->GetLinks();
        // Unlike the box, the representation also needs a pointed object; null means there is
        // nothing to build from, whereas an empty bag means the context or the shapes gave no
        // geometry.
        if (!links || !links->GetPointedObject()) return nullptr;

        const auto bag = Make<VQT3DBagRep>();
        for (const VQTIShape3D_var& shape : Select<VQTIShape3D>(links->GetLinkedObjects())) {
            if (context.Includes(VQTDftGenContext::kSolids)) AddSolids(*bag, *shape);
            if (context.Get3DPointGeneration()) AddPoints(*bag, shape);
        }
        return bag;
    }

    VQTListValVQTString ListLinkedDocuments() const override
    {
        VQTListValVQTString identifiers;
        const Ref<Feature> links = VQTIDftGenView_var(this)->GetLinks();
        if (!links) return identifiers;
        // The document comes from the address kept in the link, and links without one are skipped.
        // Two links into the same document list it twice.
        for (const Link& link : links->GetRawLinks({VQTKeySetDraftCatalog::GetKeyPositiveLinks()})) {
            if (link.GetAddress()) identifiers.Append(link.GetAddress()->documentId);
        }
        return identifiers;
    }
};

const ExtensionOf<LinksAnalyzer> kLinksAnalyzer{"View", "ViewPLQ"};

} // namespace
} // namespace vqt
