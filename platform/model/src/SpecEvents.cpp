#include "model/SpecEvents.h"

#include "model/Feature.h"
#include "runtime/Events.h"
#include "runtime/ScopeExit.h"

namespace vqt {
namespace {

class SpecEvents final : public FeatureExtension<VQTISpecEvents> {
public:
    void ConnectTo(const VQTISpecEvents* source) override
    {
        VQTBaseUnknown* const component = source ? source->GetImpl() : nullptr;
        if (component == source_.Get()) return;
        if (source_) RemoveCallbacksOn(this, source_.Get(), Updated());
        source_ = component;
        if (component) AddCallback(this, component, Updated(), &SpecEvents::OnSourceUpdated);
    }

private:
    void OnSourceUpdated(const Event&)
    {
        if (updating_ || Self().IsNull()) return;
        const auto updating = ScopedValue(updating_, true);
        Self().Update();
    }

    VQTBaseUnknown_WR source_;
    bool updating_ = false;
};

const ExtensionOf<SpecEvents> kSpecEvents{kFeatureType};

} // namespace
} // namespace vqt
