/*
 * Carries out cut and copy for the selected features of the current editor and keeps the session's
 * clipboard. `Initialization` notes the editor, `ReadCSO` collects the features from its
 * selection, `CanCut` and `CanCopy` test them, and `Cut` and `Copy` act on them, so the calls
 * belong in this order. Copies live in a document of their own, independent of the originals.
 */
#include "frame/CutCopyPaste.h"

#include "frame/Editor.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/Knowledge.h"
#include "runtime/SessionLocal.h"

#include <unordered_set>

namespace {

struct Clipboard {
    /// Holds the copies. It is not among the documents of the session.
    VQTDocument_var store;
    vqt::ClipboardContents contents{.origin = VQTCCP_Actor::CCPType::Copy};
    VQTCCP_Actor::DeleteType deleteType = VQTCCP_Actor::DeleteType::Cut;
    VQTCCP_Actor::CCPType type = VQTCCP_Actor::CCPType::Copy;
};

Clipboard& TheClipboard()
{
    return vqt::SessionLocal<Clipboard>();
}

bool IsRemoved(const IUnknown* object)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(object);
    if (!feature) return false;
    const VQTICutAndPastable_var own = feature;
    // A feature with its own way of cutting may still exist while it counts as cut, so both signs
    // are checked.
    return feature->IsNull() || (own && own->IsCut());
}

/// The document cannot do without what stands at its top, such as its standard, nor a feature without its parameters.
bool IsDispensable(const vqt::Feature* feature)
{
    return feature->GetParent() && !vqt::Answers<VQTICkeParm>(feature) && vqt::Answers<LifeCycleObject>(feature);
}

} // namespace

VQTCCP_Actor::DeleteType VQTCCP_Actor::GetDeleteType()
{
    return TheClipboard().deleteType;
}

void VQTCCP_Actor::SetDeleteType(DeleteType type)
{
    TheClipboard().deleteType = type;
}

void VQTCCP_Actor::SetCCPType(CCPType type)
{
    TheClipboard().type = type;
}

bool VQTCCP_Actor::Initialization()
{
    features_.RemoveAll();
    editor_ = VQTFrmEditor::GetCurrentEditor();
    return static_cast<bool>(editor_);
}

bool VQTCCP_Actor::ReadCSO()
{
    if (!editor_) return false;
    const vqt::FeatureList selected = vqt::Select<vqt::Feature>(editor_.Get()->GetCSO()->GetLeaves());
    const std::unordered_set<const vqt::Feature*> all(selected.begin(), selected.end());
    const auto liesInAnother = [&all](const vqt::Feature* feature) {
        while ((feature = feature->GetParent())) {
            if (all.contains(feature)) return true;
        }
        return false;
    };

    // Several paths can lead to one feature.
    std::unordered_set<const vqt::Feature*> taken;
    for (vqt::Feature* feature : selected) {
        // A feature below another selected one is left out, as it goes with its parent. If A, its
        // child B and A again are selected, just one A is kept.
        if (!feature->IsNull() && !liesInAnother(feature) && taken.insert(feature).second) features_.Append(feature);
    }
    return !features_.IsEmpty();
}

bool VQTCCP_Actor::CanCut()
{
    // `MayRemove` is asked only when each feature by itself can be spared.
    return std::ranges::all_of(features_, IsDispensable) && vqt::MayRemove(features_);
}

bool VQTCCP_Actor::CanCopy()
{
    return std::ranges::none_of(features_, IsRemoved);
}

bool VQTCCP_Actor::Copy()
{
    // Each copy gets a new store, so the former clipboard stays whole until the new copies are
    // complete.
    const auto store = vqt::Make<VQTDocument>(fct_FindMetaObject("VQTDocument"), "Clipboard", "Clipboard");
    vqt::FeatureList copies;
    for (const vqt::Feature* feature : features_) copies.Append(&feature->CopyInto(*store->GetCompoundContainer()));

    Clipboard& clipboard = TheClipboard();
    // The contents change before the store, so the old copies are let go while the document they
    // lie in still stands. The type set by then is recorded with them, and a later `SetCCPType`
    // does not alter it.
    clipboard.contents = {std::move(copies), clipboard.type};
    clipboard.store = store;
    return true;
}

bool VQTCCP_Actor::Cut()
{
    // The actor's list is emptied at once, so a second call cuts nothing. The references held by
    // the loop let a feature that went with an earlier one still be asked whether it is null.
    for (const vqt::Ref<vqt::Feature>& feature : std::exchange(features_, {})) {
        // Removing one feature can take others with it.
        if (feature->IsNull()) continue;
        if (const VQTICutAndPastable_var own = feature) {
            own->Cut();
        } else {
            // This relies on `CanCut`, which lets through only features that answer
            // `LifeCycleObject`.
            LifeCycleObject_var(feature)->Remove();
        }
    }
    return true;
}

void VQTCCP_Actor::UpgradeCSO()
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    // This is the editor current now, which need not be the one noted by `Initialization`.
    if (editor) editor->GetCSO()->RemoveIf(vqt::HoldsRemoved);
}

vqt::ClipboardContents vqt::ReadClipboard()
{
    return TheClipboard().contents;
}

bool vqt::HoldsRemoved(const IUnknown* selected)
{
    const auto* const path = As<VQTPathElement>(selected);
    // One removed element makes the whole path stale: A/B/C counts as removed once B is gone.
    return path ? std::ranges::any_of(path->GetElements(), IsRemoved) : IsRemoved(selected);
}
