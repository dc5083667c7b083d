/*
 * Reorders the sheets of a drawing or the views of a sheet. CanReorder and Reorder share Arrange,
 * which builds the full list of children without touching the model, so a refused order changes
 * nothing.
 */
#include "drafting/Ordering.h"

#include "model/ModelEvents.h"
#include "model/Structure.h"

#include <unordered_set>

namespace vqt {
namespace {

bool IsStandingView(const VQTIView_var& view)
{
    // Sheets are no views, so the null test lets them all move.
    return view && (view->GetViewType() == DrwViewType::Main || view->GetViewType() == DrwViewType::Background);
}

class Ordering final : public FeatureExtension<VQTIDftOrdering> {
public:
    bool CanReorder(const VQTListValVQTISpecObject_var& order) const override { return Arrange(order).has_value(); }

    HRESULT Reorder(const VQTListValVQTISpecObject_var& order) override
    {
        std::optional<Children> arranged = Arrange(order);
        if (!arranged) return E_INVALIDARG;
        Self().SetValue(Elements().key, *std::move(arranged));
        AnnounceModified(this);
        return S_OK;
    }

private:
    ChildAttribute Elements() const { return Answers<VQTIDrawing>(this) ? structure::kSheets : structure::kViews; }

    std::optional<Children> Arrange(const VQTListValVQTISpecObject_var& order) const
    {
        std::unordered_set<const IUnknown*> listed;
        for (const VQTISpecObject_var& element : order) listed.insert(element.Identity());

        Children arranged;
        auto next = order.begin();
        for (const Ref<Feature>& present : Self().GetChildren(Elements())) {
            // Listed children share out the places they already hold, in the order of the list:
            // with A B C D and the list D B, the result is A D C B. Since the set holds distinct
            // elements, next cannot run past the end.
            const Ref<Feature> element = listed.contains(present.Identity()) ? Ref<Feature>(*next++) : present;
            // A main or background view may be listed, but just where it keeps its own place.
            if (element != present && IsStandingView(present)) return std::nullopt;
            arranged.links.emplace_back(element);
        }
        // A stranger or a repetition leaves some of the list without a place.
        return next == order.end() ? std::optional(std::move(arranged)) : std::nullopt;
    }
};

const ExtensionOf<Ordering> kSheetOrdering(kDrawingTypes);
const ExtensionOf<Ordering> kViewOrdering(kSheetTypes);

} // namespace
} // namespace vqt
