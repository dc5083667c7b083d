#pragma once

#include "frame/CommandHeader.h"
#include "visualisation/VisProperties.h"

VQT_HANDLE(VQTIDrwPropTBManager);

/// The property toolbars of a drafting editor, which answers this interface.
class VQTIDrwPropTBManager : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwPropTBManager);

    /// Raised by the editor whenever the context is set, and when the toolbars have been reloaded.
    static constexpr std::string_view ContextEvent() { return "PropertyToolbarContext"; }
    static constexpr std::string_view ReloadEvent() { return "PropertyToolbarReload"; }

    /// The types of element that the running command creates, for which the toolbars offer properties. While there
    /// are none, the toolbars follow the selection.
    virtual const VQTListValVQTString& GetContext() const = 0;
    virtual void SetContext(VQTListValVQTString elementTypes) = 0;

    /// What the user picks in the graphic-properties toolbar.
    virtual void ChooseGraphicProperties(const VQTVisPropertiesValues& values) = 0;
    /// Whether the user has picked anything that new elements are to be given.
    virtual bool HasGraphicProperties() const = 0;
    virtual HRESULT ApplyProperties(VQTIVisProperties& element, VQTVisGeomType geometry, VQTVisPropertyType type) = 0;

    /// Whether the style toolbar has new elements follow the user's defaults rather than the standard's.
    virtual bool UsesUserDefaults() const = 0;
    virtual void SetUsesUserDefaults(bool uses) = 0;

    /// Forgets what the user has picked, as must happen when the drawing gets another standard.
    virtual void ReloadFromStandard() = 0;
};

/// Stands for one control of the property toolbars. It starts no command.
class VQTDrwPropertiesHeader final : public VQTCommandHeader {
    VQT_DECLARE_CLASS(VQTDrwPropertiesHeader);
    using VQTCommandHeader::VQTCommandHeader;
};

struct VQTDrwPropTbServices {
    /// Enters the header of a control of the drafting workshop in the header list.
    static VQTDrwPropertiesHeader* CreateWksPropHeader(const VQTString& name);
};
