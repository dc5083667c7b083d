#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIView);

/// The view that a selected path ends in, directly or through its make-up; else empty.
VQTIView_var ViewOfElement(const IUnknown* selected);

enum class ViewKind {
    None = 0,
    Generated = 1, ///< An ordinary view, or one from a 2D layout.
    NonGenerative = 2,
    Component = 3,
    FromAnnotationView = 4,
    AnnotationView = 5, ///< A view of the 3D model itself.
};

constexpr bool HasGeneration(ViewKind kind)
{
    return kind == ViewKind::Generated || kind == ViewKind::FromAnnotationView;
}

/// Whether such a view has an angle, a lock and a name in three parts.
constexpr bool IsDrawingView(ViewKind kind)
{
    return HasGeneration(kind) || kind == ViewKind::NonGenerative;
}

/// What the parts of the view page know of the selection as a whole.
struct SelectedViews {
    struct Counts {
        int ordinary = 0;
        int nonGenerative = 0;
        int components = 0;
        int fromLayout = 0;
        int fromAnnotationViews = 0;
        int annotationViews = 0;
        /// Views that cannot be updated at present.
        int unavailable = 0;
    };

    /// Tells the view's kind, and counts it.
    ViewKind ClassifyView(const VQTIView_var& view);

    bool IsSingle() const { return elementCount == 1; }
    bool AreAllDrawingViews() const { return counts.components == 0 && counts.annotationViews == 0; }

    Counts counts;
    int elementCount = 0;
    /// The views of the kind `Generated`, as of the last fill.
    vqt::List<VQTIView_var> generated;
    /// Set by any locked view, and from then on by the lock button: the page refuses most changes.
    bool locked = false;
};

/// What one apply has done so far, over all views.
struct ApplyTally {
    /// Whether a change may be written. One that may not is counted as refused.
    bool Admit()
    {
        refused += locked;
        return !locked;
    }

    /// Runs and counts `write` for a changed value, unless that is refused.
    template <class Write>
    bool WriteOrRefuse(bool changed, Write write)
    {
        if (!changed || !Admit()) return false;
        write();
        ++changes;
        return true;
    }

    const bool locked;
    int changes = 0;
    int refused = 0;
};
