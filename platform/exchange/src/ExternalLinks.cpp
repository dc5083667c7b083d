/*
 * Handles details that refer to an original, often in another document: finds the reference, tells
 * whether both still match, and copies the original's elements over again. Two times are kept on
 * the detail, both as seconds in a real. One is the clock at the last synchronisation, the other
 * the write time of the original's file. `VQTSpecSmartSynchro` replaces the elements of the detail
 * itself, while its dittos are updated by a separate call.
 */
#include "exchange/ExternalLinks.h"

#include "drafting/DittoServices.h"
#include "drafting/View.h"
#include "model/Container.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

#include <ctime>

using namespace vqt;

namespace {

// Seconds, which a real holds exactly for millions of years.
constexpr Attribute<double> kSynchronisedAt{"SynchronisedAt"};
// Set from the file of the referenced document, not from the clock, so the two stamps answer
// different questions.
constexpr Attribute<double> kPdmTimeStamp{"PDMTimeStamp"};

VQTTime ReadTime(const Feature& feature, const Attribute<double>& attribute)
{
    // Clamping keeps the cast within the integer's range, and 1e15 is still below 2^53, so whole
    // seconds stay exact. A stored -5 becomes 0, which stands for no time.
    constexpr double latest = 1e15;
    return static_cast<VQTTime>(std::clamp(feature.Get(attribute), 0.0, latest));
}

bool HoldsExternalLink(const Feature& feature)
{
    // A link counts as external if it has an address. Only the feature's own slots are looked at,
    // not those of its children.
    return std::ranges::any_of(feature.GetSlots(), [](const Feature::Slot& slot) {
        const auto* const links = std::get_if<Links>(&slot.value);
        return links && std::ranges::any_of(links->links, &Link::GetAddress);
    });
}

FeatureList ElementsOf(const IUnknown& detail)
{
    const VQTIView_var view = &detail;
    return view ? Select<Feature>(view->GetElements()) : FeatureList();
}

/// Whether `other` has every plain value of `feature`. Links differ between a copy and its original anyway.
bool HasValuesOf(const Feature& feature, const Feature& other)
{
    return std::ranges::all_of(feature.GetSlots(), [&](const Feature::Slot& slot) {
        const auto isInOther = [&]<class T>(const T& value) {
            // Values of a type without == are passed over here. A slot that only `other` has goes
            // unnoticed, which is why `AreAlike` asks in both directions.
            if constexpr (std::equality_comparable<T>) {
                const T* const otherValue = std::get_if<T>(&other.GetValue(slot.key));
                return otherValue && *otherValue == value;
            }
            return true;
        };
        return std::visit(isInOther, slot.value);
    });
}

bool AreAlike(const FeatureList& first, const FeatureList& second)
{
    // Order counts: the same elements in another sequence are not alike, nor are lists of
    // different lengths. Children are compared in the same way, level by level.
    return std::ranges::equal(first, second, [](const Feature* a, const Feature* b) {
        return a->GetMetaObject() == b->GetMetaObject() && HasValuesOf(*a, *b) && HasValuesOf(*b, *a) &&
               AreAlike(a->GetChildren(), b->GetChildren());
    });
}

class LocalReference final : public FeatureExtension<VQTIDrwForLocalRef> {
public:
    HRESULT UseLocalReference(IUnknown* owner, IUnknown* referred) override
    {
        // Within one document the reference is local already, so S_FALSE reports that nothing was
        // changed.
        if (DocumentOf(owner) == DocumentOf(referred)) return S_FALSE;
        return VQTDfsDittoServices::ReplaceDetail(GetImpl(), referred, {true, false, true, true});
    }
};

const ExtensionOf<LocalReference> kLocalReference{kDittoType};

} // namespace

HRESULT VQTEContExternalLinks::GetExternalLinks(VQTListValVQTBaseUnknown_var& links)
{
    const Container* const container = As<Container>(this);
    if (!container) return E_FAIL;
    for (const Feature* feature : container->GetFeatures()) {
        // Collects the features that hold links, not the links: a feature with three external
        // links is appended once. The list is not emptied first.
        if (HoldsExternalLink(*feature)) links.Append(feature);
    }
    return S_OK;
}

VQTISpecObject_var VQTSpecLinkServices::GetReference(const VQTISpecObject& feature)
{
    if (const VQTI2DDitto_var ditto = &feature) return ditto->GetDetail();
    return Ref<Feature>(&feature)->GetLink(kDetailReference);
}

VQTIDocId_var VQTSpecLinkServices::GetReferenceDocId(const VQTISpecObject& detail)
{
    // Raw links are read because the document they lead to need not be in the session. Only the
    // first link is used.
    const std::vector<Link> links = Ref<Feature>(&detail)->GetRawLinks(kDetailReference);
    return links.empty() ? nullptr : DocIdOf(links.front());
}

bool VQTSpecLinkServices::IsInStep(const VQTISpecObject& detail, const VQTISpecObject& original)
{
    return AreAlike(ElementsOf(detail), ElementsOf(original));
}

void VQTSpecResetLocalReference(VQTISpecObject& detail)
{
    if (const VQTIStandard_var tie = &detail) tie->LoadReference();
}

HRESULT VQTSpecSmartSynchro(VQTISpecObject& detail)
{
    const Ref<Feature> target = &detail;
    const Ref<Feature> original = target->GetLink(kDetailReference);
    if (!original || target->IsNull()) return E_FAIL;

    // Copied as a whole, so that the links among the elements lead to the copies.
    const Ref<Feature> fresh = &original->CopyInto(*target->GetContainer());
    // Asked before anything of the target is removed, so that a refusal leaves the detail as it
    // was; only the copy has to go.
    if (!MayTakeElementsOf(target, fresh)) {
        fresh->Remove();
        return E_FAIL;
    }
    for (Feature* element : ElementsOf(detail)) element->Remove();
    const FeatureList elements = ElementsOf(*fresh);
    // Runs over a copy of the slots, since handing children over to the target changes `fresh`
    // during the loop.
    for (const Feature::Slot& slot : std::vector(fresh->GetSlots())) {
        if (!std::holds_alternative<Children>(slot.value)) continue;
        const FeatureList children = fresh->GetFeatures(slot.key);
        // Lists count from 1. The first child decides for its whole slot: if it is not among the
        // view's elements, the slot holds something else and stays behind. The others go to the
        // target under the same key.
        if (children.IsEmpty() || !elements.Contains(children[1])) continue;
        for (Feature* child : children) target->AppendChild({slot.key}, *child);
    }
    // Must follow the loop, as whatever still belongs to the copy goes with it. The time is set
    // last, so a failed run leaves the old one.
    fresh->Remove();
    target->Set(kSynchronisedAt, static_cast<double>(std::time(nullptr)));
    return S_OK;
}

void VQTSpecSmartSynchroAllInstances(VQTISpecObject& detail)
{
    const VQTI2DDetail_var definition = &detail;
    if (!definition) return;
    for (VQTISpecObject* instance : Select<VQTISpecObject>(definition->GetDittos())) instance->Update();
}

VQTTime VQTSpecGetSynchroTimeStamp(const VQTISpecObject& detail)
{
    return ReadTime(*Ref<Feature>(&detail), kSynchronisedAt);
}

std::optional<VQTTime> VQTDfsDetailServices::GetPDMTimeStamp(const IUnknown* detail)
{
    const Feature* const feature = As<Feature>(detail);
    return feature ? std::optional(ReadTime(*feature, kPdmTimeStamp)) : std::nullopt;
}

HRESULT VQTDfsDetailServices::SetPDMTimeStamp(VQTISpecObject& detail)
{
    const auto stamp = VQTDfsTimeServices::GetTimeStampFromDocID(VQTSpecLinkServices::GetReferenceDocId(detail));
    // Without a document or its file there is no time to take, and the earlier stamp stays.
    if (!stamp) return E_FAIL;
    Ref<Feature>(&detail)->Set(kPdmTimeStamp, static_cast<double>(*stamp));
    return S_OK;
}
