#include "model/DocumentLife.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDocLifeNotification, VQTNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTBeforeDocInitNotification, VQTDocLifeNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTInitializeDocumentNotification, VQTDocLifeNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTAfterDocInitNotification, VQTDocLifeNotification);

namespace {

class DocumentLifeEvents final : public vqt::Implements<VQTIDocLifeEvents> {
public:
    VQTBaseUnknown* GetCallbackManager() override { return GetImpl(); }
};

const vqt::ExtensionOf<DocumentLifeEvents> kDocumentLifeEvents{"VQTSession"};

} // namespace
