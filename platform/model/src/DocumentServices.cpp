#include "model/DocumentServices.h"

#include "model/Document.h"

namespace vqt {
namespace {

class Providers final : public DocumentExtension<VQTIProviders> {
public:
    HRESULT AddProvider(const IID& service, IUnknown* provider) override
    {
        if (!provider) return E_INVALIDARG;
        if (ListProviders(service).Contains(provider)) return S_FALSE;
        entries_.emplace_back(service, provider->GetImpl());
        return S_OK;
    }

    VQTListValVQTBaseUnknown_var ListProviders(const IID& service) const override
    {
        VQTListValVQTBaseUnknown_var providers;
        for (const auto& [offered, provider] : entries_) {
            if (offered == service && provider) providers.Append(provider.Get());
        }
        return providers;
    }

private:
    std::vector<std::pair<IID, VQTBaseUnknown_WR>> entries_;
};

const LateTypes kContainerTypes{"VQTFeatCont", {kLocalReferencesType}};
const ExtensionOf<Providers> kProviders{"VQTDocument"};

} // namespace
} // namespace vqt
