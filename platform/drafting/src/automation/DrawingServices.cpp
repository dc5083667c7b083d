/*
 * Answers for the standard of a drawing and keeps objects for it under string keys. The toolbox
 * functions check, import and reimport a standard, and like GetStandardName they find the manager
 * through StandardManagerOf, so a feature and its container give the same answer. The keyed
 * objects live in a field of the extension and are not written to the model.
 */
#include "drafting/DrawingServices.h"

#include "drafting/ModelToolboxes.h"
#include "drafting/Standards.h"
#include "model/Feature.h"

#include <map>

namespace {

/// `target` is a feature or its container.
VQTIDftStandardManager_var StandardManagerOf(const IUnknown* target)
{
    const VQTISpecObject_var feature = target;
    return feature ? VQTIDftStandardManager_var(feature->GetFeatContainer()) : VQTIDftStandardManager_var(target);
}

class DrawingServices final : public vqt::FeatureExtension<VQTIDrawingServices> {
public:
    VQTUnicodeString GetStandardName() const override
    {
        const VQTIDftStandardManager_var manager = StandardManagerOf(this);
        return manager ? manager->GetStandardName() : "";
    }

    void SetObject(std::string_view key, const IUnknown* object) override
    {
        // Storing null keeps the key with an empty entry, which GetObject reports just like a key
        // that was never set.
        objects_[VQTString(key)] = object ? object->GetImpl() : nullptr;
    }

    VQTBaseUnknown_var GetObject(std::string_view key) const override
    {
        const auto found = objects_.find(key);
        return found == objects_.end() ? nullptr : found->second.Get();
    }

private:
    // The transparent comparison lets GetObject search with a string_view without building a
    // VQTString.
    std::map<VQTString, VQTBaseUnknown_WR, std::less<>> objects_;
};

const vqt::ExtensionOf<DrawingServices> kDrawingServices{vqt::kDrawingTypes};

} // namespace

HRESULT VQTDbiStandardSwitchToolbox::CheckStdCanBeImported(const IUnknown* target, const VQTUnicodeString& name,
                                                           ImportType type)
{
    const VQTIDftStandardManager_var manager = StandardManagerOf(target);
    if (!manager || !manager->GetAvailableStandards().Contains(name)) return E_FAIL;
    // A switch may go to any available standard; other import types accept just the name already
    // in use.
    return type == ImportType::Switch || name == manager->GetStandardName() ? S_OK : E_FAIL;
}

HRESULT VQTDbiStandardSwitchToolbox::ImportDftStandard(const IUnknown* target, const VQTUnicodeString& name)
{
    const VQTIDftStandardManager_var manager = StandardManagerOf(target);
    return manager ? manager->ImportStandard(name) : E_FAIL;
}

HRESULT VQTDbiStandardSwitchToolbox::UpgradeDftStandard(const IUnknown* target)
{
    const VQTIDftStandardManager_var manager = StandardManagerOf(target);
    // Upgrading means importing the current standard again under its own name.
    return manager ? manager->ImportStandard(manager->GetStandardName()) : E_FAIL;
}
