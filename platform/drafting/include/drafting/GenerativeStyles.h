#pragma once

#include "drafting/GenerationOptions.h"

VQT_HANDLE(VQTIDftGenParamAccess);
VQT_HANDLE(VQTIDftGenViewStyle);

// A generative view style is a file `resources/styles/<name>.xml`, and goes by its file name. The names of the nested
// elements that lead to a value, joined by points, are the name of that parameter.

/// Reads the parameters of a style: at first the view's own. The HLR result of a view answers it.
class VQTIDftGenParamAccess : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenParamAccess);

    /// Reads from another style until the view's style name is next set. Fails if there is no such style.
    virtual HRESULT SelectStyle(const VQTUnicodeString& styleName) = 0;
    virtual std::optional<VQTUnicodeString> GetParameter(std::string_view name) const = 0;
};

/// The style of a generated view. Its HLR result answers it.
class VQTIDftGenViewStyle : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenViewStyle);

    /// Empty for a view without style.
    virtual VQTUnicodeString GetStyleName() const = 0;
    virtual void SetStyleName(const VQTUnicodeString& styleName) = 0;
    virtual void RemoveStyle() = 0;
};

struct VQTDftGVSToolbox {
    /// Whether styles apply to a view: it has one already, or nothing blocks their use.
    static bool GetUseGVSSetting(const IUnknown* view);

    /// Nothing when the style does not give the parameter, or not as a `T`: a text, an `int`, or an
    /// `std::array<int, 3>` for a colour.
    template <class T>
    static std::optional<T> GetGVSAttribute(std::string_view name, const VQTIDftGenParamAccess& access);
};

struct VQTDftGVSPrivateServices {
    /// The names of the styles that a document may use, without extension, in alphabetical order. Nothing without a
    /// document, or when the styles cannot be listed.
    static std::optional<VQTListValVQTUnicodeString> GetUsableStyles(const VQTDocument* document);
};

namespace vqt {

inline constexpr std::string_view kStyleExtension = ".xml";
inline constexpr const char* kDefaultStyleName = "DefaultGenerativeStyle.xml";

/// The style parameters that give the symbol of 3D points: a number, unless the second is "Yes".
inline constexpr std::string_view kPointSymbolParameter = "ViewDressup.GeneratedGeometry.3DPoints.Symbol";
inline constexpr std::string_view kInheritPointSymbolParameter = "ViewDressup.3DInheritance.3DPoints.Symbol";

/// Whether the setting "DrwPreventGVSUsage" of "DraftingOptions" keeps styles from being given to views, as it does
/// until an administrator sets it to 0.
bool AreViewStylesBlocked();

/// The representation that a style's "Generate.Fillets" names.
std::optional<FilletRepresentation> FilletRepresentationNamed(std::string_view text);

/// The symbol that a style gives to 3D points, if it has both parameters.
std::optional<int> PointSymbolOfStyle(const VQTIDftGenParamAccess& access);

} // namespace vqt
