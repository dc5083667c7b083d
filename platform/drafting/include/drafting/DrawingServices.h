#pragma once

#include "runtime/Ref.h"
#include "runtime/Text.h"

VQT_HANDLE(VQTIDrawingServices);

/// Answered by the root of a drawing or of a 2D layout.
class VQTIDrawingServices : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrawingServices);

    virtual VQTUnicodeString GetStandardName() const = 0;

    /// Objects that one command leaves for another. They are neither saved nor kept alive; null clears a key.
    virtual void SetObject(std::string_view key, const IUnknown* object) = 0;
    virtual VQTBaseUnknown_var GetObject(std::string_view key) const = 0;
};

/// Gives a drawing another standard. `target` is the drawing's root, or the container that holds it.
struct VQTDbiStandardSwitchToolbox {
    enum class ImportType { Switch = 0, Upgrade = 1 };

    /// S_OK if the standard is available; for an upgrade it must also be the drawing's own.
    static HRESULT CheckStdCanBeImported(const IUnknown* target, const VQTUnicodeString& name, ImportType type);
    static HRESULT ImportDftStandard(const IUnknown* target, const VQTUnicodeString& name);
    /// Reads the drawing's own standard again.
    static HRESULT UpgradeDftStandard(const IUnknown* target);
};
