/*
 * Keeps the links between reps and the groups that hold them, and draws and measures bags by means
 * of them. Each link is stored twice: the child's place names the group and the index there, and
 * the group's slot at that index names the position of the place in the child. Either side can
 * thus be cut without a search, but a change to one must be matched in the other. Removed children
 * leave null gaps, which are closed when the list is next read or when adding finds too many.
 */
#include "visualisation/Rep.h"

#include "visualisation/Render.h"
#include "visualisation/RepPath.h"
#include "visualisation/Unfolding.h"

VQT_DEFINE_PLATFORM_CLASS(VQTRep, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQT2DRep, VQTRep);
VQT_DEFINE_PLATFORM_CLASS(VQT2DBagRep, VQT2DRep);

VQTRep::VQTRep(const VQTRep& other) : VQTBaseUnknown(other)
{
    *this = other;
}

VQTRep& VQTRep::operator=(const VQTRep& other)
{
    // The places are left out on purpose: a copy starts without parents, and a rep that is
    // assigned to stays in the groups it is in.
    inheritance_ = other.inheritance_;
    attributes_ = other.attributes_;
    filtered_ = other.filtered_;
    pickOnly_ = other.pickOnly_;
    showsInstance_ = other.showsInstance_;
    sharedByInstances_ = other.sharedByInstances_;
    identificator_ = other.identificator_;
    return *this;
}

void VQTRep::Destroy()
{
    // Leaving the last parent may release the last reference, so the rep is held until the method
    // ends.
    const VQTRep_var kept = this;
    destroyed_ = true;
    ReplaceInParents(nullptr);
    if (vqt::RepGroup* const group = AsGroup()) group->Empty();
}

int VQTRep::GetNbParents() const
{
    // The first place is stored in the rep itself, so the vector exists only for a rep with two or
    // more parents.
    if (!firstPlace_.parent) return 0;
    return 1 + (furtherPlaces_ ? static_cast<int>(furtherPlaces_->size()) : 0);
}

VQTRep* VQTRep::GetRepParents(int index) const
{
    if (index < 0 || index >= GetNbParents()) return nullptr;
    return &(index == 0 ? firstPlace_ : (*furtherPlaces_)[index - 1]).parent->bag_;
}

vqt::List<VQTRep_var> VQTRep::GetParentListCopy() const
{
    vqt::List<VQTRep_var> parents;
    for (int index = 0; index < GetNbParents(); ++index) parents.Append(GetRepParents(index));
    return parents;
}

void VQTRep::ReplaceInParents(VQTRep* successor)
{
    if (successor == this) return;
    const VQTRep_var kept = this;
    while (firstPlace_.parent) {
        // Taken from the end, where `RemovePlace` has nothing to move, and copied because the call
        // below removes it. Each round removes one place, which ends the loop.
        const Place last = PlaceAt(GetNbParents() - 1);
        last.parent->ReplaceAt(last.index, successor);
    }
}

VQTRep::Place& VQTRep::PlaceAt(int index)
{
    return index == 0 ? firstPlace_ : (*furtherPlaces_)[index - 1];
}

int VQTRep::AddPlace(Place place)
{
    if (!firstPlace_.parent) {
        firstPlace_ = place;
        return 0;
    }
    if (!furtherPlaces_) furtherPlaces_ = std::make_unique<std::vector<Place>>();
    furtherPlaces_->push_back(place);
    return static_cast<int>(furtherPlaces_->size());
}

void VQTRep::RemovePlace(int position)
{
    const int count = GetNbParents();
    if (position != count - 1) {
        const Place moved = PlaceAt(count - 1);
        PlaceAt(position) = moved;
        // The last place fills the hole, so its group must learn the new position. With three
        // places, removing 0 moves place 2 to 0 and writes 0 into the slot of its group.
        moved.parent->slots_[moved.index] = position;
    }
    if (count == 1) {
        firstPlace_ = {};
    } else if (count == 2) {
        furtherPlaces_.reset();
    } else {
        furtherPlaces_->pop_back();
    }
}

void VQTRep::Draw(VQTRender* render) const
{
    if (!render) return;
    if (render->OpenRep(*this)) DrawShading(*render);
    // Called after a refusal too, because `OpenRep` has pushed a level by then.
    render->CloseRep();
}

// Only 2D reps have anything to hand to a painter.
void VQTRep::DrawShading(VQTRender&) const {}

HRESULT VQTRep::BuildHightlightLook(const VQTPathElement&, VQTRepPath& look)
{
    look.AddRep(this);
    return S_OK;
}

namespace vqt {

void RepGroup::AddChild(VQTRep* child)
{
    if (!Accepts(child)) return;
    // Waiting until more than half of the entries are gaps keeps repeated removing and adding from
    // moving the whole list each time.
    if (gaps_ > children_.size() / 2) CloseGaps();
    slots_.push_back(child->AddPlace({this, children_.size()}));
    children_.emplace_back(child);
}

void RepGroup::RemoveChild(VQTRep* child)
{
    // Removes one occurrence only, even if the child is held several times. A null child skips the
    // loop.
    for (int index = child ? child->GetNbParents() - 1 : -1; index >= 0; --index) {
        const VQTRep::Place place = child->PlaceAt(index);
        if (place.parent == this) return ReplaceAt(place.index, nullptr);
    }
}

void RepGroup::Empty()
{
    const std::vector<VQTRep_var> former = std::exchange(children_, {});
    gaps_ = 0;
    // The slots are kept until every former child has left, since a child that is held twice moves its other place.
    for (std::size_t index = 0; index < former.size(); ++index) {
        // If a child sits at 0 and 1 with places 0 and 1, removing place 0 moves the other place
        // and sets `slots_[1]` to 0, which the next round reads.
        if (former[index]) former[index]->RemovePlace(slots_[index]);
    }
    slots_.clear();
}

const std::vector<VQTRep_var>& RepGroup::GetChildren() const
{
    if (gaps_ > 0) CloseGaps();
    return children_;
}

bool RepGroup::Accepts(VQTRep* child) const
{
    // A group may not be put into itself or into one of its descendants, or walks such as `Draw`
    // would never end. Other reps hold no children, so the climb is spared for them.
    return child && !(child->AsGroup() && LiesIn(*child));
}

bool RepGroup::LiesIn(const VQTRep& rep) const
{
    if (&bag_ == &rep) return true;
    for (int index = 0; index < bag_.GetNbParents(); ++index) {
        if (bag_.PlaceAt(index).parent->LiesIn(rep)) return true;
    }
    return false;
}

void RepGroup::ReplaceAt(std::size_t index, VQTRep* successor)
{
    // The index must be that of a held child, not of a gap. `former` keeps the child alive until
    // its place is gone; a successor that is refused leaves a gap.
    const VQTRep_var former = std::exchange(children_[index], Accepts(successor) ? successor : nullptr);
    former->RemovePlace(slots_[index]);
    if (children_[index]) {
        slots_[index] = successor->AddPlace({this, index});
    } else {
        ++gaps_;
    }
}

void RepGroup::CloseGaps() const
{
    std::size_t next = 0;
    for (std::size_t index = 0; index < children_.size(); ++index) {
        if (!children_[index]) continue;
        if (index != next) {
            // The child's place has to follow the move: in [A, null, B] the index stored in B goes
            // from 2 to 1. The slot moves along unchanged, since B's own list of places stays as
            // it is.
            children_[index]->PlaceAt(slots_[index]).index = next;
            children_[next] = std::move(children_[index]);
            slots_[next] = slots_[index];
        }
        ++next;
    }
    children_.resize(next);
    slots_.resize(next);
    gaps_ = 0;
}

} // namespace vqt

VQT2DRep::VQT2DRep(const VQT2DRep& other) : VQTRep(other)
{
    if (other.box_) SetBoundingElement(*other.box_);
}

VQT2DRep& VQT2DRep::operator=(const VQT2DRep& other)
{
    VQTRep::operator=(other);
    box_ = other.box_ ? std::make_unique<VQT2DBoundingBox>(*other.box_) : nullptr;
    return *this;
}

void VQT2DRep::AddBoundingElement(VQT2DBoundingBox box)
{
    box.Add(GetBoundingElement());
    SetBoundingElement(box);
}

bool VQT2DRep::OkToDraw(const VQTRender& render) const
{
    return render.IsInPass();
}

void VQT2DBagRep::DrawShading(VQTRender& render) const
{
    if (matrix_) render.MultiplyMatrix(*matrix_);
    // No undoing of the matrix is needed, since closing this rep pops its level.
    for (const VQTRep_var& child : GetChildren()) child->Draw(&render);
}

VQT2DBoundingBox VQT2DBagRep::ComputeBox() const
{
    vqt::UnfoldingBudget budget;
    // The bag is admitted before its children, just as a render opens it first.
    budget.Admits(*this, false);
    return ComputeBoxWithin(budget);
}

// Children are admitted as a render admits them, so that the box is the one around what a painter is given.
VQT2DBoundingBox VQT2DBagRep::ComputeBoxWithin(vqt::UnfoldingBudget& budget) const
{
    VQT2DBoundingBox box;
    for (const VQTRep_var& child : GetChildren()) {
        const auto* const flat = dynamic_cast<const VQT2DRep*>(child.Get());
        // `Admits` comes before the test for hidden children, so these use up budget as they do in
        // `OpenRep`. Children that are not 2D are passed over.
        if (flat && budget.Admits(*flat, ShowsInstance() || IsSharedByInstances()) && !flat->IsHidden())
            box.Add(flat->GetBoundingElement(budget));
    }
    return matrix_ && !box.IsEmpty() ? box.Transformed(*matrix_) : box;
}
