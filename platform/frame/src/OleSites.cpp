#include "frame/OleSites.h"

#include "model/Container.h"
#include "model/ContainerServices.h"
#include "model/Document.h"
#include "model/ModelEvents.h"

namespace {

const vqt::LateTypes kSiteTypes{vqt::kFeatureType, {"VQTOleSite", "VQTDrwOleSite", "DesignTable"}};
const vqt::LateTypes kDraftingSiteTypes{"VQTDrwOleSite", {"DrwOleSite"}};

} // namespace

VQTISpecObject_var VQTOleInsertionManager::Insert(VQTDocument* document, const VQTUnicodeString& name)
{
    const VQTIOleInsertion_var insertion = document;
    VQTBaseUnknown_var place;
    VQTUnicodeString startUp;
    if (!insertion || FAILED(insertion->GetSiteStartUp(place, startUp))) return nullptr;

    const VQTIContainer_var container = place;
    const VQTISpecObject_var site = InstantiateStartUp(FindStartUp(startUp, container), name, container);
    if (!site) return nullptr;
    insertion->ProcessAfterInsertion(site);
    return site->IsNull() ? nullptr : site;
}

void VQTOleInsertionManager::Update(const VQTListValVQTISpecObject_var& sites)
{
    for (const VQTISpecObject* site : sites) vqt::AnnounceModified(site);
}
