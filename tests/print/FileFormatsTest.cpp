/*
 * Prints drawn images to files and reads them back with outside programs, so that sizes, places
 * and colours are checked as another reader sees them. Print writes to one path in the test's
 * temporary folder, Run starts a shell command there and returns its output, and ScanOf joins the
 * two for PDF. A successful Print replaces the earlier file, so a result has to be read before the
 * next one. Other tests look at the file's bytes, the log or the spooled print jobs.
 */
#include "SamplePicture.h"
#include "support/Scan.h"

using testing::HasSubstr;

namespace {

class FileFormats : public SessionTest {
protected:
    bool Print(const IUnknown* object, const VQTString& format, const vqt::PrintProfile& profile = {},
               const VQTPrintParameters& parameters = AtImageSize())
    {
        return VQTPrintFileDevice(TemporaryPath("file"), format, profile).Print(object, parameters);
    }

    /// What a command, which has to succeed, puts out when it is run beside the printed file.
    std::string Run(const std::string& command)
    {
        // The parentheses send the output of the whole command to the file; without them a chain
        // such as "a && b" would lose that of a.
        const std::string line = "cd '" + TemporaryPath().string() + "' && (" + command + ") >output";
        EXPECT_EQ(std::system(line.c_str()), 0) << command;
        return Contents(TemporaryPath("output"));
    }

    Scan ScanOf(const IUnknown* object, const VQTPrintParameters& parameters)
    {
        EXPECT_TRUE(Print(object, "PDF", {}, parameters));
        return Scan(Run(kScanPdf + "file"));
    }
};

TEST_F(FileFormats, ShowThePictureAtTrueSizeInOtherPrograms)
{
    struct Case {
        VQTString format;
        vqt::PrintProfile profile;
        std::string reader;
    };
    for (const auto& [format, profile, reader] : std::vector<Case>{
             {"PDF", {}, "qpdf --check file >/dev/null && " + kScanPdf + "file"},
             {"EPS", {}, kScanPostScript + "file"},
             {"SVG", {}, "rsvg-convert -d 72 -p 72 -f pdf file | " + kScanPdf + "-"},
             {"RASTER", VQTPrintRasterProfile{200, "TIFF"}, "tiff2pdf -o t.pdf file && " + kScanPdf + "t.pdf"},
         }) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(Print(SamplePicture(), format, profile));
        const Scan scan(Run(reader));

        ASSERT_LT((scan.Size() - VQTMathVector2D{200, 150}).Norm(), kScanTolerance);
        // The ends stand out by half the pen's width of 1: a line from 50 to 150 at height 120
        // covers 49.5 to 150.5 and 119.5 to 120.5.
        EXPECT_THAT(scan.BoxOf(kRed), Spans(49.5, 119.5, 150.5, 120.5));
        EXPECT_THAT(scan.BoxOf(kGreen), Spans(20, 20, 60, 60));
        // The frame's inner contour, 30 to 50, has to stay a hole.
        EXPECT_EQ(scan.At({40, 40}), kWhite);
        // Dashes of 12 and gaps of 8 start at 50, so the second dash covers 70 to 82 and the gap
        // after it 82 to 90; 76 and 86 are their middles.
        EXPECT_EQ(scan.At({76, 100}), kBlue);
        EXPECT_EQ(scan.At({86, 100}), kWhite);
        // The dashed line gives the left side and the top, 100 + 1. The arc gives the right side,
        // 150 + 20 + 1, and the bottom, since its ends at height 40 stand out by 1.
        EXPECT_THAT(scan.BoxOf(kBlue), Spans(50, 39, 171, 101));
        const VQTMathBox2D text = scan.BoxOf(kBlack);
        EXPECT_NEAR(text.low.y, 70, 1);
        EXPECT_NEAR(text.high.y, 80, 1);
    }
}

TEST_F(FileFormats, PlotShowsThePictureAtTrueSize)
{
    ASSERT_TRUE(Print(SamplePicture(), "HPGL2"));
    const Scan scan(Run("hp2xx -q -t -m eps -f plot.eps file && " + kScanPostScript + "plot.eps"));

    // The reader moves the picture, so places count from the green frame.
    const VQTMathBox2D frame = scan.BoxOf(kGreen);
    ASSERT_FALSE(frame.IsEmpty());
    // The frame's middle is at 40, 40 in the picture, so the difference is how far the reader has
    // moved it.
    const VQTMathVector2D shift = frame.low.MidpointTo(frame.high) - VQTMathPoint2D{40, 40};
    EXPECT_THAT(scan.BoxOf(kRed).Transformed({.translation = -shift}), Spans(49.5, 119.5, 150.5, 120.5));
    EXPECT_EQ(scan.At(VQTMathPoint2D{76, 100} + shift), kBlue);
    EXPECT_EQ(scan.At(VQTMathPoint2D{86, 100} + shift), kWhite);
    EXPECT_EQ(scan.At(VQTMathPoint2D{150, 60} + shift), kBlue);
    // The label is compared as bytes: D8 is Ø in Latin-1, and 03 ends the text of an LB
    // instruction.
    EXPECT_THAT(Contents(TemporaryPath("file")), HasSubstr("LBH\xD8H\x03"));
}

TEST_F(FileFormats, JpegStatesItsResolution)
{
    using namespace std::string_literals;
    ASSERT_TRUE(Print(SamplePicture(), "RASTER", VQTPrintRasterProfile{127, "JPEG"}));

    const std::string jpeg = Contents(TemporaryPath("file"));
    // Behind 13 bytes of markers, length, name and version, a JFIF header holds the unit, 1 for
    // dots per inch, and two densities of two bytes, 7F being 127. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    EXPECT_EQ(jpeg.substr(13, 5), "\x01\x00\x7F\x00\x7F"s);
    EXPECT_THAT(jpeg, HasSubstr("\xFF\xC0\x00\x11\x08\x02\xEE\x03\xE8"s)); // 750 rows of 1000 pixels.
    EXPECT_THAT(jpeg, testing::EndsWith("\xFF\xD9"));
}

TEST_F(FileFormats, HoldSeveralPagesOfDifferentSizes)
{
    const auto sizeOf = [this](const std::string& format, const std::string& reader) {
        EXPECT_TRUE(Print(TwoPages(), format));
        const auto [width, height] = Scan(Run(reader)).Size();
        return std::pair(std::lround(width), std::lround(height));
    };
    EXPECT_EQ(sizeOf("PDF", kScanPdf + "-f 2 file"), std::pair(100L, 50L));
    EXPECT_EQ(sizeOf("EPS", "ps2pdf file - | " + kScanPdf + "-f 2 -"), std::pair(100L, 50L));
    // Both pages share one canvas, one above the other: the wider one gives 200, and the heights
    // add up to 150 + 50.
    EXPECT_EQ(sizeOf("SVG", "rsvg-convert -d 72 -p 72 -f pdf file | " + kScanPdf + "-"), std::pair(200L, 200L));

    ASSERT_TRUE(Print(TwoPages(), "HPGL2"));
    // A plotter unit is 1/40 mm, so 100 by 50 mm become 4000 by 2000.
    EXPECT_THAT(Contents(TemporaryPath("file")), HasSubstr("PG;\nIN;\nPS4000,2000;"));
}

TEST_F(FileFormats, PostScriptOfSeveralPagesNamesABoxThatHoldsEveryPage)
{
    // The document's box stands in its header, or is put off to its end.
    const auto documentBox = [this] {
        const std::string file = Contents(TemporaryPath("file"));
        const std::string_view keyword = "\n%%BoundingBox: ";
        std::size_t at = file.find(keyword);
        if (file.compare(at + keyword.size(), 7, "(atend)") == 0) at = file.rfind(keyword);
        at += keyword.size();
        return file.substr(at, file.find('\n', at) - at);
    };
    const VQTPrintImage_var small = vqt::Make<DrawnImage>(20, 10, [](vqt::Painter&) {});
    const VQTPrintImage_var tall = vqt::Make<DrawnImage>(10, 100, [](vqt::Painter&) {});
    // The box is in points, 1/72 inch, rounded up: 200 mm are 566.9 and give 567, 150 mm are 425.2
    // and give 426. In the last case it is the box of neither page, with the width of one and the
    // height of the other.
    for (const auto& [order, box] : std::vector<std::pair<std::vector<VQTPrintImage_var>, std::string>>{
             {{small, SamplePicture()}, "0 0 567 426"},
             {{SamplePicture(), small}, "0 0 567 426"},
             {{small, tall}, "0 0 57 284"},
         }) {
        const auto pages = vqt::Make<VQTPrintMultiPageImage>();
        for (const VQTPrintImage_var& image : order) pages->AddImage(image, AtImageSize());
        ASSERT_TRUE(Print(pages, "EPS"));
        EXPECT_EQ(documentBox(), box);
        Run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage file");
    }
}

TEST_F(FileFormats, ParametersPlaceTheImage)
{
    using Parameters = VQTPrintParameters;
    Parameters parameters;
    parameters.SetCurrentForm({100, 200});
    parameters.SetMargins({.left = 10, .right = 15, .top = 0, .bottom = 20});

    parameters.SetScale(0.5);
    parameters.SetPosition({5, 0});
    Scan scan = ScanOf(SamplePicture(), parameters);
    // Margin, position and the halved place add up: 10 + 5 + 20 / 2 = 25 across and 20 + 0 + 20 /
    // 2 = 30 up.
    EXPECT_THAT(scan.BoxOf(kGreen), Spans(25, 30, 45, 50));
    // The pen keeps its width at half scale, hence 40 - 0.5. The line would reach 90, but the
    // right margin begins at 100 - 15 = 85.
    EXPECT_THAT(scan.BoxOf(kRed), Spans(39.5, 79.5, 85, 80.5)) << "cut off at the margin";

    parameters.SetMapToPaper(Parameters::MapToPaper::TrueSize);
    // The scale of 0.5 no longer counts, while margin and position do: 10 + 5 + 20 = 35.
    EXPECT_THAT(ScanOf(SamplePicture(), parameters).BoxOf(kGreen), Spans(35, 40, 75, 80));

    parameters.SetMapToPaper(Parameters::MapToPaper::FitToPage);
    parameters.SetRotation(Parameters::Rotation::Quarter);
    // The margins leave 75 by 180, where the turned picture of 150 by 200 fits at 0.5. It is
    // centred with (180 - 100) / 2 = 40 below it, so the frame begins at 20 + 40 + 10 = 70 in
    // height; the position has no effect.
    EXPECT_THAT(ScanOf(SamplePicture(), parameters).BoxOf(kGreen), Spans(55, 70, 75, 90));
}

TEST_F(FileFormats, TextBlankingAndWhiteLines)
{
    const auto image = vqt::Make<DrawnImage>(60, 30, [](vqt::Painter& painter) {
        DrawLine(painter, {0, 15}, {60, 15}, {kWhite, 1});
        painter.Write({"I   I", {10, 10}, 10, 0, kRed});
    });
    VQTPrintParameters parameters = AtImageSize();
    // This point lies between the two letters, where the line shows through. By default a white
    // line is printed black.
    EXPECT_EQ(ScanOf(image, parameters).At({20, 15}), kBlack);

    parameters.SetTextBlanking(true);
    const Scan blanked = ScanOf(image, parameters);
    EXPECT_EQ(blanked.At({20, 15}), kWhite);
    EXPECT_EQ(blanked.At({50, 15}), kBlack);

    parameters.SetWhitePixel(false);
    EXPECT_EQ(ScanOf(image, parameters).At({50, 15}), kWhite);
}

TEST_F(FileFormats, DamagedShapesAndTextsBreakNoFile)
{
    const auto image = vqt::Make<DrawnImage>(50, 50, [](vqt::Painter& painter) {
        for (const double bad : {std::nan(""), HUGE_VAL, -1e300}) {
            DrawLine(painter, {0, 0}, {bad, 1}, {});
            DrawLine(painter, {0, 0}, {1, 1}, {.width = bad});
            painter.StrokeArc({{1, 1}, bad}, {});
            painter.StrokeArc({{1, 1}, 1, bad, 1}, {});
            painter.Fill(std::vector<vqt::Contour>{{}, {{0, 0}, {1, 0}, {0, bad}}}, kRed);
            painter.Write({"A", {1, 1}, bad});
            painter.Write({"A", {1, 1}, 1, bad});
        }
        painter.Stroke({}, {});
        // Taken as it is, 03 would end a plotter label early, and the IN behind it would be read
        // as an instruction.
        painter.Write({"a\x03;IN\xFF\xEF\xBF\xBF", {1, 1}});
    });
    for (const char* format : {"PDF", "EPS", "SVG", "CGM"}) EXPECT_TRUE(Print(image, format)) << format;
    EXPECT_TRUE(Print(image, "RASTER", VQTPrintRasterProfile{100, "TIFF"}));
    ASSERT_TRUE(Print(image, "HPGL2"));
    EXPECT_THAT(Contents(TemporaryPath("file")), HasSubstr("LBa ;IN????\x03"));
}

TEST_F(FileFormats, AFailureIsOneLineAndSparesTheEarlierFile)
{
    const auto blank = [](double size) { return vqt::Make<DrawnImage>(size, size, [](vqt::Painter&) {}); };
    WriteFile(TemporaryPath("file"), "earlier");

    // At 100 dots per inch 5000 mm would be about 19685 pixels each way.
    EXPECT_FALSE(Print(blank(5000), "RASTER", VQTPrintRasterProfile{100, "JPEG"}));
    EXPECT_FALSE(Print(blank(0), "PDF"));
    EXPECT_FALSE(Print(blank(10), "DXF"));
    EXPECT_FALSE(Print(nullptr, "SVG"));
    EXPECT_FALSE(VQTPrintFileDevice(TemporaryPath("missing/file"), "SVG").Print(blank(10), {}));

    ExpectLog({"too large to rasterise", "no paper of 0 by 0", "\"DXF\" is not known", "nothing to print",
               "missing/file: No such file"});
    EXPECT_EQ(Contents(TemporaryPath("file")), "earlier");
    EXPECT_TRUE(vqt::TakePrintJobs().empty());
}

TEST_F(FileFormats, APrinterGetsItsJob)
{
    EXPECT_FALSE(VQTPrinterDevice().Print(SamplePicture(), {}));
    ExpectLog({"Cannot print to a printer: none is defined"});

    VQTPrinterManager::AddPrinter(VQTPrinter("Office"));
    VQTPrinterDevice device;
    device.SetDocumentName("Bracket");
    ASSERT_TRUE(device.Print(TwoPages(), {}));

    const std::vector<vqt::PrintJob> jobs = vqt::TakePrintJobs();
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].printer, "Office");
    WriteFile(TemporaryPath("file"), jobs[0].spooled);
    EXPECT_THAT(Run("pdfinfo file"), testing::ContainsRegex("Title: +Bracket.*Pages: +2"));
}

} // namespace
