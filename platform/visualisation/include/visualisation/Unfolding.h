#pragma once

#include <cstdint>

class VQTBaseUnknown;
class VQTRep;

namespace vqt {

/// The most elements that a sheet draws within the instances of components that it shows. A rep that shows an
/// instance is drawn again wherever it is reached, so that a few kilobytes of nested instances can unfold to hundreds
/// of millions of elements; a real drawing stays far below this.
inline constexpr std::int64_t kMaxPaintedElements = 4'000'000;

/// What one walk over a tree of reps has unfolded within instances. Each element reached within an instance counts,
/// drawn or not; once `kMaxPaintedElements` have been reached, the walk is admitted to no further element or instance,
/// and the sheet that it walks says so once. What lies outside every instance is bounded by the file, and is always
/// walked. Walks that are one walk, such as the bounds of the elements of a view, share one budget.
class UnfoldingBudget {
public:
    /// Whether a walk may go into `rep`, reached from a rep that shows an instance where `withinInstance`.
    bool Admits(const VQTRep& rep, bool withinInstance);
    /// Counts what a walk that went into `rep` and drew all below it would unfold there, without drawing it.
    void PassOver(const VQTRep& rep);

private:
    void Stop();

    std::int64_t unfolded_ = 0;
    bool stopped_ = false;
    /// The outermost element that the walk has reached, which leads to the sheet that it walks.
    const VQTBaseUnknown* outermost_ = nullptr;
};

} // namespace vqt
