/*
 * Keeps the boxes that bound what a view is generated from, as children of the view's links
 * object. `AddBox` makes one and has the view invalidated, `BoxesOf` lists them; without links the
 * first gives null and the second an empty list.
 */
#include "drafting/GenerationBoxes.h"

#include "drafting/Generation.h"
#include "model/Feature.h"

namespace vqt {
namespace {

constexpr std::string_view kBoxType = "DftGenBox3D";
/// Of a view's links object, so that isolating the view removes them.
constexpr ChildAttribute kBoxes{"Boxes"};
constexpr Attribute<VQTIDftGenBox3D::Kind> kKind{"Kind", VQTIDftGenBox3D::Kind::Clipping};

class Box final : public FeatureExtension<VQTIDftGenBox3D> {
public:
    Kind GetBoxKind() const override { return Self().Get(kKind); }
};

const LateTypes kTypes{kFeatureType, {kBoxType}};
const ExtensionOf<Box> kBox{kBoxType};

Ref<Feature> LinksOf(const VQTIDftGenView_var& view)
{
    return view ? view->GetLinks() : nullptr;
}

} // namespace

List<VQTIDftGenBox3D_var> BoxesOf(const IUnknown* specification)
{
    const Ref<Feature> links = LinksOf(specification);
    return Select<VQTIDftGenBox3D>(links ? links->GetChildren(kBoxes) : FeatureList());
}

VQTIDftGenBox3D_var AddBox(const IUnknown* specification, VQTIDftGenBox3D::Kind kind)
{
    const Ref<Feature> links = LinksOf(specification);
    if (!links) return nullptr;
    Feature& box = links->CreateChild(kBoxes, kBoxType);
    // Set before the view is invalidated, so that a new generation finds the box with its kind.
    box.Set(kKind, kind);
    InvalidateView(specification);
    return &box;
}

} // namespace vqt
