#pragma once

#include "drafting/Sheet.h"
#include "drafting/View.h"
#include "model/Feature.h"

VQT_HANDLE(VQTIDbiViewPositioningLink);
VQT_HANDLE(VQTIDrwRelation);

/// Ties the place of a view on its sheet to that of its reference view. Every view answers it.
class VQTIDbiViewPositioningLink : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDbiViewPositioningLink);

    virtual VQTIView_var GetReference() const = 0;
    /// Moves the view onto its line of alignment, by the shortest way. Both fail for a view without reference.
    virtual HRESULT Link() = 0;
    virtual HRESULT Unlink() = 0;
};

/// What a view's make-up keeps of its positioning link: whether it holds, and the direction of the line of alignment.
class VQTIDrwRelation : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwRelation);

    virtual bool IsAligned() const = 0;
    /// Takes the line through the two views, as they lie now, for the line of alignment; for a left, right, rear, top
    /// or bottom view that no callout defines, the line that its projection fixes.
    virtual void FollowPositions() = 0;
};

namespace vqt {

/// The view's reference where it lies on the view's own sheet, as places on two sheets do not compare; nothing
/// otherwise. (A file written before references were kept to one sheet may hold one on another.)
VQTIView_var ReferenceOnSheetOf(const VQTIView* view);

/// Empty unless the make-up's view has a reference view, and has been linked to it or unlinked from it.
VQTIDrwRelation_var PositioningRelationOf(const VQTIDftViewMakeUp* makeUp);

/// The make-ups of the views aligned with `view`, and of those aligned with them, down every chain; each once.
std::vector<Ref<Feature>> AlignedFollowersOf(const VQTIView* view);

/// Whether the references of `reference`, followed one after another, lead to `view`, so that taking `reference` as
/// its own would lead round.
bool LeadsRoundTo(const VQTIView* view, const VQTIView* reference);

/// A view that has been moved off its line of alignment is no longer aligned.
void LeaveAlignmentIfAstray(const VQTIDftViewMakeUp* makeUp);

/// An aligned view given another reference goes onto the line through it, as linking puts it; where it cannot, it is
/// no longer aligned.
void AlignWithNewReference(const VQTIView* view);

/// A place in the view wizard's grid, in columns to the right of the front view and rows above it.
struct ViewGridCell {
    int column = 0;
    int row = 0;
};

/// Where the view wizard puts a view of the type, under the method.
ViewGridCell GridCellOf(DrwViewType type, ProjectionMethod method);

/// Once a sheet's method has changed from `previous`: each aligned left, right, top, bottom or rear view that the view
/// wizard puts on the other side of its reference under the new method goes there, as far from it as it was. Views
/// that are not aligned stay where their user put them.
void FollowProjectionMethod(const VQTISheet* sheet, ProjectionMethod previous);

} // namespace vqt
