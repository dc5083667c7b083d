/*
 * Pins the numbers of the automation members that scripts have recorded, and the bounds within
 * which arrays are converted. The first test reduces each listed interface to three index values
 * and compares them with constants. The second offers conversions more values than fit, or one of
 * the wrong kind.
 */
#include "drafting/automation/Component.h"
#include "drafting/automation/Dimension.h"
#include "drafting/automation/Drawing.h"
#include "drafting/automation/Generative.h"
#include "drafting/automation/PageSetup.h"
#include "drafting/automation/Sheet.h"
#include "drafting/automation/View.h"
#include "support/SessionTest.h"

namespace {

using testing::ElementsAre;

template <class Index>
std::vector<int> Numbers(Index first, Index lastOwn, Index last)
{
    return {static_cast<int>(first), static_cast<int>(lastOwn), static_cast<int>(last)};
}

// A macro, because the members are named by bare tokens placed after Interface::Index::, which a
// function argument cannot be.
#define INDEXES(Interface, first, lastOwn, last)                                                                       \
    Numbers(Interface::Index::first, Interface::Index::lastOwn, Interface::Index::last)

TEST(AutomationInterfaces, KeepTheIndexesThatRecordedScriptsRelyOn)
{
    // GetItem is the last index of all, 37 here, while 8 is the last that the interface adds
    // itself. A member inserted before get_DrawingRoot would turn the 8 into 9 and fail.
    EXPECT_THAT(INDEXES(OVRINDrawingDocument, get_Sheets, get_DrawingRoot, GetItem), ElementsAre(1, 8, 37));
    EXPECT_THAT(INDEXES(OVRINDrawingDrawing, get_ActiveSheet, ApplyList, GetItem), ElementsAre(1, 10, 15));
    EXPECT_THAT(INDEXES(OVRINDrawingSheets, Add, Item, get__NewEnum), ElementsAre(1, 5, 11));
    EXPECT_THAT(INDEXES(OVRINDrawingSheet, get_Views, ApplyList, GetItem), ElementsAre(1, 31, 36));
    EXPECT_THAT(INDEXES(OVRINDrawingPageSetup, get_ChooseBestOrientation, put_FitToSheetFormat, GetItem),
                ElementsAre(1, 6, 77));
    EXPECT_THAT(INDEXES(OVRINDrawingViews, Add, Item, get__NewEnum), ElementsAre(1, 4, 10));
    EXPECT_THAT(INDEXES(OVRINDrawingView, get_Texts, InsertViewAngle, GetItem), ElementsAre(1, 46, 51));
    EXPECT_THAT(INDEXES(OVRINDrawingComponents, Add, Item, get__NewEnum), ElementsAre(1, 3, 9));
    EXPECT_THAT(INDEXES(OVRINDrawingComponent, get_DetailView, ExplodeAndSelect, GetItem), ElementsAre(1, 19, 24));
    EXPECT_THAT(INDEXES(OVRINDrawingDimensions, Add, Item, get__NewEnum), ElementsAre(1, 4, 10));
    EXPECT_THAT(INDEXES(OVRINDrawingDimension, get_DimType, RemovePoint, GetItem), ElementsAre(1, 41, 46));
    EXPECT_THAT(INDEXES(OVRINDrawingDimValue, get_Value, SetTextFlag, GetItem), ElementsAre(1, 28, 33));
    EXPECT_THAT(INDEXES(OVRINDrawingDimLine, get_BlockState, GetOrientationVector, GetItem), ElementsAre(1, 20, 25));
    EXPECT_THAT(INDEXES(OVRINDrawingDimExtLine, get_BlockState, GetLineCode, GetItem), ElementsAre(1, 19, 24));
}

TEST(AutomationArrays, AreNeverReadOrWrittenBeyondEitherEnd)
{
    std::array<double, 3> numbers{};
    EXPECT_EQ(ConvertSafeArrayVariant({1, 2.5, 3, 4}, numbers), 3U);
    EXPECT_THAT(numbers, ElementsAre(1, 2.5, 3));
    // Conversion ends at the text "8". Only the 7 is written, so the count is 1, and 2.5 and 3
    // remain from the call before.
    EXPECT_EQ(ConvertSafeArrayVariant({7, "8", 9}, numbers), 1U);
    EXPECT_THAT(numbers, ElementsAre(7, 2.5, 3));

    SAFEARRAY array(2);
    // The array keeps its size of 2, and the third value is dropped.
    FillSafeArrayVariant(array, {1, 2, 3});
    ASSERT_EQ(array.size(), 2U);
    EXPECT_EQ(array[1].AsNumber(), 2);
}

} // namespace
