#pragma once

#include "drafting/Sheet.h"

VQT_HANDLE(VQTIDftStandardManager);
VQT_HANDLE(VQTIStandardManager);

namespace vqt {

struct SheetStyle {
    VQTUnicodeString name;
    VQTDrwStdSheetFormat format;
    ProjectionMethod projectionMethod = ProjectionMethod::FirstAngle;
};

/// A drafting standard, as `resources/standards/drafting.xml` describes it.
struct Standard {
    VQTUnicodeString name;
    int version = 0;
    /// Never empty; the first is the default.
    std::vector<SheetStyle> sheetStyles;
    /// In millimetres, by line thickness; as far as the standard has widths of its own.
    List<double> lineWidths;

    const SheetStyle* FindSheetStyle(std::string_view styleName) const;
    /// The format of that name among those of the sheet styles.
    const VQTDrwStdSheetFormat* FindSheetFormat(std::string_view formatName) const;
};

const std::vector<Standard>& AvailableStandards();
const Standard* FindStandard(std::string_view name);

/// The standard that the drawing of a feature or a container names; null if it is not available.
const Standard* StandardOf(const IUnknown* element);

/// The one feature that a new drawing container holds.
inline constexpr std::string_view kStandardType = "DrwStandard";
inline constexpr Attribute<int> kStandardVersion{"Version"};

} // namespace vqt

/// The standard of a drawing, answered by its container.
class VQTIDftStandardManager : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftStandardManager);

    virtual VQTUnicodeString GetStandardName() const = 0;
    /// The version at the time of the import.
    virtual int GetStandardVersion() const = 0;
    virtual VQTListValVQTUnicodeString GetAvailableStandards() const = 0;

    /// Fails for a standard that is not available.
    virtual HRESULT ImportStandard(const VQTUnicodeString& name) = 0;
};

/// Answered by every document.
class VQTIStandardManager : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIStandardManager);

    virtual VQTListValVQTUnicodeString GetStandardNames() const = 0;

    /// Gives the document the layers and filters of a file in `resources/standards`. Fails if it takes none.
    virtual HRESULT LoadLayersAndFilters(std::string_view fileName) = 0;
};

struct VQTDftStandardToolbox {
    /// `wanted` if it is available, else `fallback`, else any; nothing if none is.
    static std::optional<VQTUnicodeString> GetBestAvailableStandard(std::string_view wanted, std::string_view fallback);

    /// Applies a style of the drawing's standard. The only type of style is "Sheet".
    static HRESULT ApplyStyle(const IUnknown* element, std::string_view styleType, std::string_view styleName);
    /// The name of the style last applied.
    static VQTUnicodeString GetStyleName(const IUnknown* element);
};

struct VQTDfsFormatManagementToolbox {
    static std::optional<VQTDrwStdSheetFormat> GetDefaultFormatForSheet(const IUnknown* sheet);
};
