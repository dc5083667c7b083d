#pragma once

#include "visualisation/Rep.h"

/// A chain of reps from a root down to a leaf, with a cursor.
class VQTRepPath {
public:
    /// Null is ignored.
    void AddRep(VQTRep* rep);
    void Empty() { *this = {}; }
    const vqt::List<VQTRep_var>& GetReps() const { return reps_; }

    /// A walk towards the leaf, which starts above the root and ends with null.
    VQTRep* NextChildRep() { return cursor_ < reps_.Size() ? reps_[++cursor_].Get() : nullptr; }
    /// A walk towards the root, whose first step yields the leaf itself and whose last yields null.
    void InitToLeafRep() { cursor_ = reps_.Size() + 1; }
    VQTRep* NextFatherRep() { return cursor_ > 1 ? reps_[--cursor_].Get() : nullptr; }

    /// The indexes of the primitives of the leaf that are meant; empty for the whole leaf.
    const std::vector<int>& GetSubElements() const { return subElements_; }
    void AddSubElement(int index) { subElements_.push_back(index); }

private:
    vqt::List<VQTRep_var> reps_;
    std::vector<int> subElements_;
    int cursor_ = 0;
};

/// What a pick has hit. While a visu decodes it, the cursor stands on that visu's rep.
class VQTPickPath : public VQTRepPath {
public:
    static constexpr int kWholeRep = -1;

    int GetCurrentSubElement() const { return GetSubElements().empty() ? kWholeRep : GetSubElements().front(); }
};

namespace vqt {

/// The pickable rep nearest to `point`, which is given in the coordinates of the root's parent. An area counts only
/// where no line is within the tolerance.
std::optional<VQTPickPath> PickRep(VQTRep& root, VQTMathPoint2D point, double tolerance = 0.5);

} // namespace vqt
