/*
 * Finds the view behind a selected element and sorts it into a kind, while keeping the tallies
 * that decide which controls the page enables. The page calls ViewOfElement first and hands the
 * view to ClassifyView, whose counts add up until the whole struct is replaced.
 */
#include "SelectedViews.h"

#include "drafting/ModelToolboxes.h"
#include "drafting/ViewProperties.h"
#include "frame/Selection.h"
#include "runtime/Log.h"
#include "sketcher/Detail.h"

namespace {

constexpr std::string_view kLayoutViewOwner = "ViewFromPLQView";

} // namespace

VQTIView_var ViewOfElement(const IUnknown* selected)
{
    VQTBaseUnknown* const leaf = vqt::LeafOf(selected);
    const VQTIDftViewMakeUp_var makeUp = leaf;
    return makeUp ? makeUp->GetView() : VQTIView_var(leaf);
}

// The first test that holds decides, so their order matters: an isolated view from a layout counts
// as non-generative, not as one from a layout. An empty view gives None and is not counted.
ViewKind SelectedViews::ClassifyView(const VQTIView_var& view)
{
    VQT_REQUIRE_HANDLER_OR(view, ViewKind::None);
    // Counted besides the kind, so one view can raise two counters.
    counts.unavailable += VQTDfuDSVToolbox::GetViewUpdateStatus(view) == UpdateStatus::Unknown;

    const auto counted = [](int& count, ViewKind kind) {
        ++count;
        return kind;
    };
    if (vqt::Answers<VQTI2DDetail>(view)) return counted(counts.components, ViewKind::Component);

    const DrwViewType type = view->GetViewType();
    if (type == DrwViewType::Untyped || type == DrwViewType::Sketched || view->IsIsolated()) {
        return counted(counts.nonGenerative, ViewKind::NonGenerative);
    }

    const VQTIOwner_var owner = view;
    const VQTUnicodeString ownerName = owner ? owner->GetOwnerName() : VQTUnicodeString();
    if (ownerName == VQTIOwner::kAnnotationViewOwner) {
        return counted(counts.fromAnnotationViews, ViewKind::FromAnnotationView);
    }
    if (ownerName == kLayoutViewOwner) return counted(counts.fromLayout, ViewKind::Generated);
    if (view->GetImpl()->IsAKindOf(vqt::kAnnotationViewType)) {
        return counted(counts.annotationViews, ViewKind::AnnotationView);
    }
    return counted(counts.ordinary, ViewKind::Generated);
}
