/*
 * Makes the image from which a sheet is printed: the sheet's rep, its alias as description, and a
 * frame. The frame comes from the active print area, else from the sheet's format, and can be
 * widened to take in all that is drawn.
 */
#include "drafting/ElementQueries.h"
#include "drafting/ElementStandard.h"
#include "drafting/Sheet.h"
#include "model/Feature.h"
#include "print/PrintImage.h"
#include "visualisation/Visu.h"

namespace vqt {
namespace {

class PrintableSheet final
    : public FeatureExtension<VQTIPrintable, VQTIPrintableDrafting, VQTIPrintDraftingInformations> {
public:
    VQTPrintImage_var CreatePrintableImage() override { return CreateSheetImage(true); }

    VQTPrintImage_var CreateSheetImage(bool clipToSheet) override
    {
        const auto image = Make<VQTPrint2DRepImage>(RepOf(&Self()));
        image->SetSource(&Self());
        image->SetDescription(Self().Get(kAlias));

        VQTMathBox2D frame = PrintedArea();
        // On a sheet 297 wide with ink up to 320, the frame ends at 297 when clipped and at 320
        // otherwise. Without a format, the ink alone makes the frame.
        if (!clipToSheet) frame.Add(image->MeasureInk());
        image->SetFrame(frame);
        return image;
    }

    /// Each image owns the reps that were built for it, so there is nothing to let go of.
    HRESULT EndPrinting() override { return S_OK; }

    std::optional<double> GetStrokeFontPrintRatio() const override
    {
        // `ElementStandard.cpp` gives every feature this interface, so only the standard itself
        // can be missing.
        const VQTIDftStandardValues_var values = VQTIDftElementWithStandard_var(&Self())->GetStandard();
        return values ? values->GetValue("StrokeFontPrintRatio", 1) : std::nullopt;
    }

private:
    /// Empty for a sheet without a format.
    VQTMathBox2D PrintedArea() const
    {
        const VQTIDft2DPrintArea_var printArea = &Self();
        // An active print area that holds no area falls through to the format.
        if (const auto area = printArea && printArea->IsActive() ? printArea->GetArea() : std::nullopt) return *area;

        const VQTIDftSheetFormat_var format = &Self();
        const std::optional<SheetSize> size = format ? format->GetSize() : std::nullopt;
        return size ? VQTMathBox2D{{0, 0}, {size->width, size->height}} : VQTMathBox2D{};
    }
};

const ExtensionOf<PrintableSheet> kPrintableSheet(kSheetTypes);

} // namespace
} // namespace vqt
