#pragma once

#include "math/Geometry2D.h"
#include "runtime/Ref.h"
#include "runtime/Text.h"

#include <optional>

VQT_HANDLE(VQTPrintParameters);

/// A sheet of paper, in millimetres. Without other orders it is an upright A4.
struct VQTPrintForm {
    float width = 210;
    float height = 297;

    bool operator==(const VQTPrintForm&) const = default;
};

/// Which sheets of a drawing are printed, and how much of them.
class VQTPrintVisuParameters {
public:
    /// As the only image number, these stand for every sheet and for the current one.
    static constexpr int kAllImages = -1;
    static constexpr int kCurrentImage = -2;

    /// The positions of the sheets, from 1.
    const VQTRawCollint& GetImageNumList() const { return imageNumbers_; }
    void SetImageNumList(VQTRawCollint numbers) { imageNumbers_ = std::move(numbers); }

    bool GetClipToSheet() const { return clipToSheet_; }
    void SetClipToSheet(bool clip) { clipToSheet_ = clip; }

    bool GetPrintDetailSheets() const { return printDetailSheets_; }
    void SetPrintDetailSheets(bool print) { printDetailSheets_ = print; }

    /// A layer filter's name, its contents and a layer number, separated by "|".
    const VQTUnicodeString& GetPrintFilterName() const { return filter_; }
    void SetPrintFilterName(VQTUnicodeString filter) { filter_ = std::move(filter); }

private:
    VQTRawCollint imageNumbers_{kAllImages};
    VQTUnicodeString filter_;
    bool clipToSheet_ = true;
    bool printDetailSheets_ = true;
};

/// How an image is put on paper. Lengths are millimetres.
class VQTPrintParameters final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTPrintParameters);

    enum class MapToPaper {
        ByScale = 0,
        FitToPage = 1, ///< As large as the margins allow, and centred.
        TrueSize = 2,
    };

    /// Counter-clockwise.
    enum class Rotation { None = 0, Quarter = 1, Half = 2, ThreeQuarters = 3 };

    enum class ColourMode {
        Colour = 0,
        GreyScale = 1,  ///< Each colour as the grey of its luminance.
        Monochrome = 2, ///< Whatever is not the paper's colour in black.
    };

    struct Margins {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;

        bool operator==(const Margins&) const = default;
    };

    const VQTPrintForm& GetCurrentForm() const { return form_; }
    void SetCurrentForm(VQTPrintForm form) { form_ = form; }

    const Margins& GetMargins() const { return margins_; }
    void SetMargins(Margins margins) { margins_ = margins; }

    MapToPaper GetMapToPaper() const { return mapToPaper_; }
    void SetMapToPaper(MapToPaper mode) { mapToPaper_ = mode; }

    float GetScale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }

    /// Of the image's lower left corner, from that of the margins.
    VQTMathPoint2D GetPosition() const { return position_; }
    void SetPosition(VQTMathPoint2D position) { position_ = position; }

    Rotation GetRotation() const { return rotation_; }
    void SetRotation(Rotation rotation) { rotation_ = rotation; }

    /// Makes the paper as large as the image, in place of all the above.
    bool GetUseImageFormat() const { return useImageFormat_; }
    void SetUseImageFormat(bool use) { useImageFormat_ = use; }

    /// Names each page after its image's description.
    bool GetUseImageTitle() const { return useImageTitle_; }
    void SetUseImageTitle(bool use) { useImageTitle_ = use; }

    /// Clears the paper behind every text.
    bool GetTextBlanking() const { return textBlanking_; }
    void SetTextBlanking(bool blank) { textBlanking_ = blank; }

    /// Prints white lines and texts in black, so that they show on paper.
    bool GetWhitePixel() const { return whiteInBlack_; }
    void SetWhitePixel(bool inBlack) { whiteInBlack_ = inBlack; }

    ColourMode GetColourMode() const { return colourMode_; }
    void SetColourMode(ColourMode mode) { colourMode_ = mode; }

    /// With the image's format: leaves the coordinates as they are instead of counting them from its corner.
    bool GetSaveWithImageReferentialKept() const { return referentialKept_; }
    void SetSaveWithImageReferentialKept(bool keep) { referentialKept_ = keep; }

    /// Null once they have been taken away.
    VQTPrintVisuParameters* GetVisuParameters() { return visu_ ? &*visu_ : nullptr; }
    const VQTPrintVisuParameters* GetVisuParameters() const { return visu_ ? &*visu_ : nullptr; }
    void SetVisuParameters(std::optional<VQTPrintVisuParameters> visu) { visu_ = std::move(visu); }

private:
    VQTPrintForm form_;
    Margins margins_{10, 10, 10, 10};
    MapToPaper mapToPaper_ = MapToPaper::ByScale;
    float scale_ = 1;
    VQTMathPoint2D position_;
    Rotation rotation_ = Rotation::None;
    ColourMode colourMode_ = ColourMode::Colour;
    bool useImageFormat_ = false;
    bool useImageTitle_ = false;
    bool textBlanking_ = false;
    bool whiteInBlack_ = true;
    bool referentialKept_ = false;
    std::optional<VQTPrintVisuParameters> visu_{std::in_place};
};

/// What holds for every print of the session.
class VQTPrintPropertiesManager {
public:
    /// The width of a plotted letter's strokes as a share of its height; 0 leaves it to the plotter.
    static double GetStrokeFontPrintRatio();
    static void SetStrokeFontPrintRatio(double ratio);
};
