/*
 * Exports a prepared A3 sheet to several file formats, turns the results back into pictures with
 * command-line tools, and measures where the coloured areas lie and what colour they have. The
 * fixture draws shapes whose place on the sheet is known in millimetres. A test then sets a print
 * area, a colour mode or a publish setting, exports, and checks the scan, or searches a plot or
 * metafile for its instructions. Such settings stay in force until they are changed, so the order
 * of steps within a test counts.
 */
#include "automation/PageSetup.h"
#include "drafting/AreaFill.h"
#include "drafting/ElementQueries.h"
#include "drafting/automation/PageSetup.h"
#include "drafting/automation/Sheet.h"
#include "exchange/Conversion.h"
#include "support/DrawingTest.h"
#include "support/Scan.h"
#include "visualisation/GraphicAttributes.h"

namespace {

using vqt::kBlack, vqt::kRed, vqt::kWhite;
constexpr vqt::Rgb kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// Reads a JPEG at 100 dots per inch as a scan.
const std::string kScanJpeg =
    "gs -q -dNOSAFER -dBATCH -dNOPAUSE -r73.152 -sDEVICE=ppmraw -sOutputFile=- viewjpeg.ps -c "
    "'(D.jpg) << /PageSize 2 index viewJPEGgetsize 2 array astore >> setpagedevice viewJPEG showpage'";

// Wraps the TIFF in a PDF first, so that both formats pass through the same reader and can be
// compared.
const std::string kScanTiff = "tiff2pdf -o t.pdf D.tif && " + kScanPdf + "t.pdf";

/// An A3 sheet: a blue frame 400 mm wide, a red square of 100 mm at (150,100)-(250,200) with a small white patch, and
/// a green square near the sheet's corner. The square and its patch lie in a view that is moved, scaled and turned. The
/// print area that the tests choose holds only the red square.
class PrintedSheet : public DrawingTest {
protected:
    PrintedSheet()
    {
        GiveFormat(sheet);
        const VQTIView_var view = AddDrawnView();
        // The second contour lies 2 mm inside the first and cuts a hole, which leaves a band and
        // not a filled page.
        Fill(view, {Rectangle({10, 10}, {410, 287}), Rectangle({12, 12}, {408, 285})}, kBlue);
        Fill(view, {Rectangle({20, 20}, {60, 60})}, kGreen);

        const VQTIView_var turned = AddDrawnView();
        // With this position, scale and quarter turn, a point (x,y) of the view lands at (250 -
        // 2y, 100 + 2x) on the sheet. The corner (50,50) of the red square goes to (150,200).
        turned->GetMakeUp()->SetPosition({250, 100});
        turned->GetMakeUp()->SetScale(2);
        turned->GetMakeUp()->SetAngle(VQTPI / 2);
        Fill(turned, {Rectangle({0, 0}, {50, 50})}, kRed);
        Fill(turned, {Rectangle({5, 40}, {10, 45})}, kWhite); // (160,110)-(170,120) on the sheet
    }

    static vqt::Contour Rectangle(VQTMathPoint2D low, VQTMathPoint2D high)
    {
        return {low, {high.x, low.y}, high, {low.x, high.y}};
    }

    static void Fill(const VQTIView_var& view, const std::vector<vqt::Contour>& contours, vqt::Rgb colour)
    {
        vqt::AddAreaFill(view, contours)->SetPattern(vqt::ColouringPattern{vqt::ToColourWord(colour)});
    }

    // No helper switches the area off again, so a test that also needs the whole sheet has to look
    // at that first.
    void PrintOnly(VQTMathPoint2D low, VQTMathPoint2D high)
    {
        const VQTIDft2DPrintArea_var area = sheet;
        area->SetArea({low, high});
        area->SetActive(true);
    }

    void SetColourMode(VqtPrintColor mode)
    {
        OVRINDrawingPageSetup_var setup;
        ASSERT_EQ(OVRINDrawingSheet_var(sheet)->get_PageSetup(setup), S_OK);
        ASSERT_EQ(setup->put_Color(mode), S_OK);
    }

    /// Exports the drawing as "D" with the extension, and answers what the command puts out in the file's folder.
    std::string Export(const std::string& extension, const std::string& reader)
    {
        const VQTSaveAsTarget target{TemporaryPath("D." + extension)};
        VQTIDataObject_var(document)->ConvertTo(extension, &target);
        // The parentheses group a chain or pipe such as kScanTiff, so that the output of the whole
        // goes to the file. The folder is entered first because the readers name their files
        // without a path.
        const std::string line = "cd '" + TemporaryPath().string() + "' && (" + reader + ") >output";
        EXPECT_EQ(std::system(line.c_str()), 0) << reader;
        return Contents(TemporaryPath("output"));
    }

    Scan ExportAsPdf() { return Scan(Export("pdf", kScanPdf + "D.pdf")); }
    Scan ExportAsTiff() { return Scan(Export("tif", kScanTiff)); }
};

/// What the readers of each format show.
const std::vector<std::pair<std::string, std::string>> kScannedFormats{
    {"pdf", kScanPdf + "D.pdf"},
    {"ps", kScanPostScript + "D.ps"},
    {"svg", "rsvg-convert -d 72 -p 72 -f pdf D.svg | " + kScanPdf + "-"},
    {"jpg", kScanJpeg},
};

TEST_F(PrintedSheet, ExportsItsPrintAreaOnPaperOfTheAreasSize)
{
    // The area's low corner becomes the corner of the paper, so the red square moves from
    // (150,100)-(250,200) to (50,50)-(150,150). The frame and the green square lie wholly outside.
    PrintOnly({100, 50}, {300, 250});
    for (const bool allSheets : {false, true}) {
        SCOPED_TRACE(allSheets ? "all sheets in one file" : "the current sheet");
        VQTIPublishSettingAtt_var(GetVQTPublishSettingCtrl())->SetAllSheetsInOneFile(allSheets);
        for (const auto& [extension, reader] : kScannedFormats) {
            SCOPED_TRACE(extension);
            const Scan scan(Export(extension, reader));
            EXPECT_LT((scan.Size() - VQTMathVector2D{200, 200}).Norm(), kScanTolerance);
            EXPECT_THAT(scan.BoxOf(kRed), Spans(50, 50, 150, 150));
            EXPECT_TRUE(scan.BoxOf(kBlue).IsEmpty());
            EXPECT_TRUE(scan.BoxOf(kGreen).IsEmpty());
        }

        // A plot and a metafile name their paper and their window in their own units.
        const std::string plot = Export("gl2", "cat D.gl2");
        // The plot counts 40 units to the millimetre, so 200 mm give 8000. The first corner of the
        // red square is (250,100) on the sheet, (150,50) within the area, and therefore 6000,2000.
        EXPECT_THAT(plot, testing::HasSubstr("PS8000,8000;"));
        EXPECT_THAT(plot, testing::HasSubstr("IW0,0,8000,8000;"));
        EXPECT_THAT(plot, testing::HasSubstr("PU6000,2000;\nPM0;\nPD6000,6000,2000,6000,2000,2000;"));
        // The length is passed because the bytes include zeros, at which a constructor given just
        // a pointer would end the string.
        const std::string extent("\x20\xD0\0\0\0\0\0\0\0\0\0\0\x4E\x20\0\0\x4E\x20", 18);
        EXPECT_THAT(Export("cgm", "cat D.cgm"), testing::HasSubstr(extent));
    }
}

TEST_F(PrintedSheet, TheTiffShowsWhatThePdfShows)
{
    for (const bool withArea : {false, true}) {
        SCOPED_TRACE(withArea ? "print area" : "whole sheet");
        if (withArea) PrintOnly({100, 50}, {300, 250});
        const Scan pdf = ExportAsPdf();
        const Scan tiff = ExportAsTiff();
        EXPECT_LT((tiff.Size() - pdf.Size()).Norm(), kScanTolerance);
        for (const vqt::Rgb colour : {kRed, kGreen, kBlue}) {
            const VQTMathBox2D expected = pdf.BoxOf(colour);
            EXPECT_THAT(tiff.BoxOf(colour), Spans(expected.low.x, expected.low.y, expected.high.x, expected.high.y));
        }
    }
}

TEST_F(PrintedSheet, ExportsInTheColourModeOfItsPageSetup)
{
    std::vector<std::pair<std::string, std::string>> formats = kScannedFormats;
    formats.emplace_back("tif", kScanTiff);
    for (const auto& [extension, reader] : formats) {
        SCOPED_TRACE(extension);
        // JPEG compression loses detail, so its grey levels may stray further.
        const double tolerance = extension == "jpg" ? 4 : 1;
        SetColourMode(VqtPrintColor::Color);
        EXPECT_EQ(Scan(Export(extension, reader)).At({200, 150}), kRed);

        SetColourMode(VqtPrintColor::Monochrome);
        const Scan monochrome(Export(extension, reader));
        EXPECT_TRUE(monochrome.BoxOf(kRed).IsEmpty());
        // The squares turn black too but lie inside the frame, so the box of all black is the
        // frame's outer edge. The point checked next, between the frame and the squares, must stay
        // paper.
        EXPECT_THAT(monochrome.BoxOf(kBlack), Spans(10, 10, 410, 287));
        EXPECT_EQ(monochrome.At({100, 100}), kWhite);
        EXPECT_EQ(monochrome.At({165, 115}), kWhite) << "a white patch clears the paper still";

        SetColourMode(VqtPrintColor::GreyScale);
        const Scan grey(Export(extension, reader));
        // The points lie in the middle of the red square, of the frame's left band from 10 to 12
        // mm, and of the green square.
        for (const auto& [at, level] : {std::pair{VQTMathPoint2D{200, 150}, 127}, {{11, 150}, 76}, {{40, 40}, 220}}) {
            const vqt::Rgb pixel = grey.ExactlyAt(at);
            EXPECT_NEAR(pixel.red, level, tolerance) << at.x;
            EXPECT_NEAR(pixel.green, level, tolerance) << at.x;
            EXPECT_NEAR(pixel.blue, level, tolerance) << at.x;
        }
    }

    // A plot and a metafile name their colours: the red square and the blue frame in grey.
    EXPECT_THAT(Export("gl2", "cat D.gl2"), testing::HasSubstr("PC3,127,127,127;"));
    EXPECT_THAT(Export("cgm", "cat D.cgm"), testing::HasSubstr("\x52\xE3\x4C\x4C\x4C"));
    SetColourMode(VqtPrintColor::Monochrome);
    // With -o, grep prints every match on a line of its own, so the comparison also shows that
    // there are just two pens: the black areas share the first.
    EXPECT_EQ(Export("gl2", "grep -o 'PC[0-9,]*' D.gl2"), "PC1,0,0,0\nPC2,255,255,255\n") << "black, and the patch";

    SetColourMode(VqtPrintColor::GreyScale);
    VQTIPublishSettingAtt_var(GetVQTPublishSettingCtrl())->SetAllSheetsInOneFile(true);
    EXPECT_EQ(ExportAsPdf().ExactlyAt({200, 150}), (vqt::Rgb{127, 127, 127})) << "as a page of several";
}

} // namespace
