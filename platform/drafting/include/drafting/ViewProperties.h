#pragma once

#include "math/Geometry2D.h"
#include "model/SpecObject.h"

class VQTPathElement;
VQT_HANDLE(VQTICkeParm);
VQT_HANDLE(VQTIDftFramingDefinition);
VQT_HANDLE(VQTIDftViewName);
VQT_HANDLE(VQTIProperty);

/// The feature that builds a view's name from a prefix, an identifier and a suffix. Renaming the view through its
/// alias makes the new name the prefix.
class VQTIDftViewName : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftViewName);

    static constexpr std::array<vqt::AttributeKey, 3> kPartKeys{"Prefix", "Ident", "Suffix"};
    /// The attribute that holds the relation between the parts and the name.
    static constexpr vqt::AttributeKey kFormulaKey = "Formula";

    /// The parameter of one of `kPartKeys`.
    virtual VQTICkeParm_var GetPart(vqt::AttributeKey key) const = 0;
    /// The parameter that stands for the view's alias.
    virtual VQTICkeParm_var GetNameParameter() const = 0;
};

/// The outline that the user has given to a view, and whether it is in force. The display does not clip to it.
class VQTIDftFramingDefinition : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftFramingDefinition);

    virtual bool IsFramingActive() const = 0;
    virtual void SetFramingActive(bool active) = 0;

    /// In the view's coordinates.
    virtual std::vector<VQTMathPoint2D> GetProfile() const = 0;
    /// Fails for fewer than three corners.
    virtual HRESULT SetProfile(const std::vector<VQTMathPoint2D>& corners) = 0;
};

/// Small named values that other applications keep on a view.
class VQTIProperty : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIProperty);

    virtual std::optional<short> GetProperty(std::string_view name) const = 0;
    virtual void SetProperty(std::string_view name, short value) = 0;
};

struct VQTDbuNamingToolbox {
    /// Gives the view that the path ends in a name, if it is left without one.
    static void CorrectViewName(const VQTPathElement& path);
};

struct VQTDfsBoundsToolbox {
    /// The box around what a view draws of its elements, in its own coordinates; empty if it draws nothing. Nothing
    /// for what is no view.
    static std::optional<VQTMathBox2D> ComputeViewVisuBounds(const IUnknown* view);
};

namespace vqt {

/// The late type of the annotation views of a 3D model, which are a kind of view.
inline constexpr std::string_view kAnnotationViewType = "VQTTPSView";

inline constexpr ChildAttribute kNameFeature{"ViewName"};

/// Empty for a 2D component, and for a view that another application names.
VQTIDftViewName_var NameFeatureOf(const IUnknown* view);

/// Gives a view its name feature, with its present alias as the prefix.
void CreateNameFeature(Feature& view);

} // namespace vqt
