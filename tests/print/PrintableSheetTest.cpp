/*
 * Checks which box a sheet's image takes: the paper's, that of all the sheet holds, or the active
 * print area's, which goes before the paper.
 */
#include "drafting/ElementQueries.h"
#include "print/PrintDevice.h"
#include "support/DrawingTest.h"

namespace {

using PrintableSheet = DrawingTest;

TEST_F(PrintableSheet, ShowsItsPaperItsPrintAreaOrAllThatItHolds)
{
    GiveFormat(sheet);
    VQTISketch_var(AddDrawnView())->AddGeometry(vqt::Segment2D{{10, 10}, {500, 10}});
    const VQTIPrintableDrafting_var printable = sheet;

    const VQTPrintImage_var paper = printable->CreateSheetImage(true);
    EXPECT_EQ(paper->GetBox(), (VQTMathBox2D{{0, 0}, {420, 297}}));
    EXPECT_EQ(sheet, paper->GetSource());
    EXPECT_THAT(paper->RenderFormat(vqt::ClipboardFormat::Svg).value_or(""), testing::HasSubstr("width=\"420mm\""));
    // The line drawn to 500 reaches past the paper's width of 420, so the two boxes have to
    // differ.
    EXPECT_NEAR(printable->CreateSheetImage(false)->GetBox().high.x, 500, 1);

    const VQTIDft2DPrintArea_var area = sheet;
    area->SetArea({{5, 5}, {50, 60}});
    area->SetActive(true);
    EXPECT_EQ(printable->CreateSheetImage(true)->GetBox(), area->GetArea());
}

} // namespace
