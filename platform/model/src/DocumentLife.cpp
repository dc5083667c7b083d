#include "model/DocumentLife.h"

#include "model/Session.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDocLifeNotification, VQTNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTBeforeDocInitNotification, VQTDocLifeNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTInitializeDocumentNotification, VQTDocLifeNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTAfterDocInitNotification, VQTDocLifeNotification);

namespace {

class DocumentLifeEvents final : public vqt::Implements<VQTIDocLifeEvents> {
public:
    VQTBaseUnknown* GetCallbackManager() override { return GetImpl(); }
};

class DocumentRemoval final : public vqt::DocumentExtension<LifeCycleObject> {
public:
    void Remove() override { VQTSession::GetPtrSession()->Remove(Self()); }
};

const vqt::ExtensionOf<DocumentRemoval> kDocumentRemoval{"VQTDocument"};
const vqt::ExtensionOf<DocumentLifeEvents> kDocumentLifeEvents{"VQTSession"};

} // namespace
