/*
 * Makes one object out of a path that runs from a drawn object outwards through what places it.
 * The factory wraps the path in a PathObject, which takes the line type if the first item is a
 * line, and so gains PathLine as its IDMLine2D. PathLine then asks for the path again and moves
 * the line by the placements that PlacementAlong finds from the second item on.
 */
#include "drafting/PathObject.h"

#include "model/Feature.h"
#include "sketcher/Sketch.h"
#include "visualisation/Rep.h"
#include "visualisation/Visu.h"

namespace vqt {
namespace {

constexpr std::string_view kPathObjectType = "VQTPathObject";
constexpr std::string_view kPathLineType = "VQTPath2DLine";
const LateTypes kPathObjects{kPathObjectType, {kPathLineType}};

class PathObject final : public Implements<VQTIPathObject> {
public:
    explicit PathObject(VQTListValVQTBaseUnknown_var path)
        : path_(std::move(path)),
          type_(fct_FindMetaObject(!path_.IsEmpty() && Answers<IDMLine2D>(path_[1]) ? kPathLineType : kPathObjectType))
    {}

    const VQTMetaClass* GetMetaObject() const override { return type_; }

    std::optional<VQTListValVQTBaseUnknown_var> GetPath() const override
    {
        // One null object anywhere on the path makes the whole path unusable.
        if (std::ranges::any_of(Select<VQTISpecObject>(path_), [](const auto& item) { return item->IsNull(); }))
            return std::nullopt;
        return path_;
    }

private:
    // Must stay declared before type_, whose initialiser reads it.
    VQTListValVQTBaseUnknown_var path_;
    const VQTMetaClass* type_;
};

class PathLine final : public Implements<IDMLine2D> {
public:
    /// Where the path object draws the line.
    VQTMathLine2D GetLine() const override
    {
        const auto path = VQTIPathObject_var(this)->GetPath();
        if (!path) return {};
        const VQTMathLine2D line = IDMLine2D_var((*path)[1])->GetLine();
        const VQTMathTransformation2D placement = PlacementAlong(*path, 2).value_or(VQTMathTransformation2D());
        // A placement may scale: at a factor of 2 a unit direction comes out with length 2, hence
        // the normalising.
        return {placement * line.origin, (placement * line.direction).Normalized()};
    }
};
const ExtensionOf<PathLine> kPathLine{kPathLineType};

class PathObjectFactory final : public Implements<VQTIPathObjectFactory> {
public:
    VQTIPathObject_var CreatePathObject(const VQTListValVQTBaseUnknown_var& path) override
    {
        return Make<PathObject>(Select<VQTBaseUnknown>(path));
    }
};
const ExtensionOf<PathObjectFactory> kPathObjectFactory{kFeatureType};

} // namespace

// Positions count from 1. Later items lie further out, so their matrices go on the left: matrices
// A at 2 and B at 3 give B * A. The answer is nullopt, not the identity, if no item has a matrix.
std::optional<VQTMathTransformation2D> PlacementAlong(const VQTListValVQTBaseUnknown_var& path, int from)
{
    std::optional<VQTMathTransformation2D> placement;
    for (int position = from; position <= path.Size(); ++position) {
        const VQT2DBagRep_var placed = RepOf(path[position]);
        if (placed && placed->GetMatrix())
            placement = *placed->GetMatrix() * placement.value_or(VQTMathTransformation2D());
    }
    return placement;
}

} // namespace vqt
