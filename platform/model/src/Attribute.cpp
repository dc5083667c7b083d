/*
 * Interns attribute names and leads links to their features: Resolve looks only in a document
 * already standing for the address, while Load may first open the file that holds it.
 */
#include "model/Attribute.h"

#include "model/Feature.h"
#include "model/LinkedFiles.h"
#include "model/Session.h"

#include <unordered_map>

namespace vqt {

AttributeKey AttributeKey::Named(std::string_view name)
{
    // Never deleted, and growth does not move the map's nodes, so the text pointer in a key stays
    // valid.
    static auto* const names = new std::unordered_map<std::uint64_t, std::string>;
    const std::uint64_t hash = HashText(name);
    return {names->try_emplace(hash, name).first->second.c_str(), hash};
}

Link::Link(Feature* target) : target_(target) {}

Link::Link(ExternalAddress address, Feature* target)
    : target_(target), address_(std::make_shared<const ExternalAddress>(std::move(address)))
{}

Feature* Link::Resolve() const
{
    if (Feature* const target = target_.Get(); target && !target->IsNull()) return target;
    if (!address_) return nullptr;

    const VQTDocument* const document = DocumentStandingFor(*address_);
    // Kept for later calls; a miss stores null, so the next call searches again.
    target_ = document ? document->FindFeature(address_->featureId) : nullptr;
    return target_.Get();
}

Feature* Link::Load() const
{
    VQTSession& session = *VQTSession::GetPtrSession();
    if (address_ && !DocumentStandingFor(*address_)) {
        const std::filesystem::path file = FileHolding(*address_);
        VQTDocument_var document;
        if (!file.empty()) session.Open(file, document);
    }
    return Resolve();
}

} // namespace vqt
