#include "drafting/UpdateServices.h"

#include "runtime/Log.h"
#include "runtime/SessionLocal.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDbgError, VQTError);

namespace {

struct ValidityCache {
    bool open = false;
};

} // namespace

void VQTPXMCacheServices::StartIsValidCache()
{
    vqt::SessionLocal<ValidityCache>().open = true;
}

void VQTPXMCacheServices::StopIsValidCache()
{
    vqt::SessionLocal<ValidityCache>().open = false;
}

bool VQTPXMCacheServices::IsValidCacheOpen()
{
    return vqt::SessionLocal<ValidityCache>().open;
}

VQTDrwFarElementStack& VQTDrwFarElementStack::GetUniqueInstance()
{
    return vqt::SessionLocal<VQTDrwFarElementStack>();
}

void VQTDrwFarElementStack::ProcessPending()
{
    for (const VQTISpecObject_var& element : std::exchange(pending_, {})) {
        if (element && !element->IsNull()) element->Update();
    }
}

void VQTFatalError(std::string_view text)
{
    VQTSysLogAbend(std::string("Fatal error: ").append(text));
}
