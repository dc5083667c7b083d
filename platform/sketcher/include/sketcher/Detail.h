#pragma once

#include "math/Geometry2D.h"
#include "model/Attribute.h"
#include "model/SpecObject.h"
#include "visualisation/Unfolding.h"

#include <cstdint>
#include <functional>

VQT_HANDLE(VQTI2DDetail);
VQT_HANDLE(VQTI2DDitto);

/// The definition of a 2D component. It is a view of a detail sheet, and so answers `VQTIView` and `VQTISketch`.
class VQTI2DDetail : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DDetail);

    /// Its instances in its own container.
    virtual vqt::List<VQTI2DDitto_var> GetDittos() const = 0;
    /// A new instance in a sketch. Empty if the detail would then, however indirectly, hold an instance of itself, or
    /// if a component would nest beyond the bounds below.
    virtual VQTI2DDitto_var Instantiate(const IUnknown* sketch) = 0;
};

/// An instance of a 2D component. It answers neither `VQTI2DDetail` nor `VQTIView`.
class VQTI2DDitto : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DDitto);

    /// May lie in another document, and is empty while that is closed. In a damaged file it may hold this very ditto.
    virtual VQTI2DDetail_var GetDetail() const = 0;
    /// Refused as `Instantiate` would be.
    virtual HRESULT SetDetail(VQTI2DDetail* detail) = 0;

    virtual VQTMathTransformation2D GetMatrix() const = 0;
    /// Fails for numbers that are not finite.
    virtual HRESULT SetMatrix(const VQTMathTransformation2D& matrix) = 0;
};

namespace vqt {

/// A real drawing nests its 2D components a few levels deep, holds some hundreds of instances in one, and shows some
/// hundreds of instances of components of some hundreds of elements on a sheet. These bounds on the levels of
/// instances within a component and on all the instances it holds at every level leave such a drawing ample room and
/// keep a crafted one from nesting without end; a file that goes beyond them is refused. What a component, and all the
/// components and instances on a sheet, unfold to is held to `kMaxPaintedElements` where the model is edited; a file
/// beyond it opens all the same, and its sheets draw no more than that.
inline constexpr int kMaxNestingDepth = 16;
inline constexpr int kMaxNestedInstances = 10'000;

/// Whether `sketch` may gain a copy of `instance` that holds copies of the instance's own elements, and so unfolds as
/// the instance does.
bool MayHoldCopyOf(const IUnknown* sketch, const VQTI2DDitto* instance);
/// Such a copy, as the last instance in `sketch`, where it may be made; else empty.
VQTI2DDitto_var CopyInstance(const IUnknown* sketch, const VQTI2DDitto* instance);
/// Whether `detail` may hold, in place of its elements, those of `content`: a copy that lies in its document, and
/// shows `detail` at no depth, also through components of other drawings.
bool MayTakeElementsOf(const IUnknown* detail, const IUnknown* content);
/// Whether what holds `instance` may hold the elements of its detail in its place, as exploding it one level leaves.
bool MayBeExplodedOnce(const VQTI2DDitto* instance);
/// Whether `instance`, as it is now, keeps what holds it within the bounds.
bool UnfoldsWithinBounds(const VQTI2DDitto* instance);
/// Whether `sheet` may gain `detail`, which paints there as an instance of it would.
bool MayLieOn(const IUnknown* detail, const IUnknown* sheet);
/// What `lay` answers, which puts `detail` on `sheet`, where `MayLieOn` allows it; else E_FAIL, and `lay` is not
/// called. What was measured then serves the next measure.
HRESULT LayWithinBounds(const IUnknown* detail, const IUnknown* sheet, const std::function<HRESULT()>& lay);
/// Whether `elements` features more within `holder`, none of them an instance, keep every component that holds it, and
/// every sheet that shows one, within what may be painted. A road that adds one feature, or a feature and those below
/// it, within a component asks this before it changes anything, or adds it through `AddElementWithinBounds`.
bool MayGrowBy(const Feature& holder, std::int64_t elements);
/// The same for a holder known by any of its interfaces; true for one that is no feature.
bool MayGrowBy(const IUnknown* holder, std::int64_t elements);
/// What `feature` comes to where a component holds it: itself and every feature below it other than an instance, as
/// a file is measured; 0 for what is no feature.
std::int64_t ElementsWithin(const IUnknown* feature);
/// The feature that `make` adds within `holder`, which with every feature below it comes to `elements`, where
/// `MayGrowBy` allows them; else empty, and `make` is not called.
Feature* AddElementWithinBounds(Feature& holder, const std::function<Feature&()>& make, std::int64_t elements = 1);
/// Whether `moved`, with every feature below it, may leave where it lies, if anywhere, to become a child of `holder`,
/// and keep every component and sheet within the bounds. Moved within what holds it, a feature changes no total. One
/// with an instance or a component below it, such as a view, is refused where it would come to count elsewhere: the
/// measure takes a single instance or component at a time. No feature joins or leaves the own copies of an instance
/// this way.
bool MayMoveInto(const Feature& holder, const Feature& moved);
/// Whether a copy of `copied`, with every feature below it, may become a child of `holder` as `MayMoveInto` measures.
bool MayCopyInto(const Feature& holder, const Feature& copied);
/// Has `remove` take `removed` out of the model, and the measure of the components know what went: an element of a
/// component, or an instance, or what holds instances, then costs no walk of the component.
void RemoveMeasured(Feature& removed, const std::function<void()>& remove);

/// An instance's own copies of the modifiable elements of its detail; each shows in place of the element it stands for.
inline constexpr ChildAttribute kOwnElements{"OwnElements"};
/// From an instance's own copy of a modifiable element to that element.
inline constexpr LinkAttribute kOriginalElement{"OriginalElement"};

/// Both are kinds of "DrwDetail".
inline constexpr std::string_view kDetailType = "DrwDetailDefinition";
inline constexpr std::string_view kDittoType = "DrwDitto";

} // namespace vqt
