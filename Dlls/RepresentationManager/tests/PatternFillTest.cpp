/*
 * Fills a small area with the brush that CDesignShape::FillBrush gives for a pattern code and
 * reads the canvas's pixels back. The fixture puts its own window in the core's slot to turn the
 * pattern code into a bitmap resource number, so each test decides which bitmap is loaded.
 * PatternBitmapCache is shared state, so SetUp empties it and the tests count its entries to tell
 * a reused brush from a new one.
 */
#include <gtest/gtest.h>

#include "CBrush.h"
#include "CDesignShape.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "PatternBitmapCache.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "WhiteCanvas.h"

namespace PatternFillTests
{
constexpr int32_t kHalfPatternCode = 5;
constexpr int32_t kHalfPatternBitmap = 7001; // the test program's own resource
constexpr int32_t kNoFillBitmap = 165;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class PatternFillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
        // Entries left by an earlier test would spoil the counts of 1, 2 and 0 checked below.
        PatternBitmapCache::Shared().Clear();
    }

    // Fills the canvas's top left 64 x 8 dots with the brush given for the pattern code; answers it.
    HGDIOBJ FillWith(WhiteCanvas& canvas, int32_t patternCode, COLORREF foreground, COLORREF background)
    {
        CBrush made;
        const HGDIOBJ brush = CDesignShape::FillBrush(foreground, background, patternCode, made, canvas.Dc());
        RECT area = {0, 0, 64, 8};
        FillRect(canvas.Dc()->GetSafeHdc(), &area, static_cast<HBRUSH>(brush));
        return brush;
    }

    SlotTableProcess m_process;
    // Both parameters are addresses: wParam of the code asked for, lParam of the place for the
    // answer. Code 5 gives 7001; another code, such as 1, gives 165.
    RecordingWindow m_core{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                           {
                               if (message != WM_CORE_GET_PATTERN_BITMAP_ID)
                                   return 0;
                               const int32_t code = *reinterpret_cast<int32_t*>(wParam);
                               *reinterpret_cast<int32_t*>(lParam) =
                                   code == kHalfPatternCode ? kHalfPatternBitmap : kNoFillBitmap;
                               return 1;
                           }};
};

TEST_F(PatternFillTest, APatternFillsInItsColoursAndIsRecolouredOnceForEachPairOfColours)
{
    WhiteCanvas canvas(100, 20);
    const HGDIOBJ brush = FillWith(canvas, kHalfPatternCode, kRed, kBlue);
    // The pattern's black half takes the foreground, its white half the background, whatever the
    // canvas's text colours.
    EXPECT_EQ(canvas.Pixel(3, 3), kRed);
    EXPECT_EQ(canvas.Pixel(20, 3), kBlue);
    EXPECT_EQ(canvas.Pixel(35, 3), kRed);  // and it repeats every 32 dots
    EXPECT_EQ(PatternBitmapCache::Shared().Size(), 1u);

    WhiteCanvas again(100, 20);
    EXPECT_EQ(FillWith(again, kHalfPatternCode, kRed, kBlue), brush) << "the brush is kept with its pattern";
    EXPECT_EQ(again.Pixel(3, 3), kRed);
    EXPECT_EQ(again.Pixel(20, 3), kBlue);
    EXPECT_EQ(PatternBitmapCache::Shared().Size(), 1u) << "the same pattern and colours are made once";

    // Exchanged colours are a pair of their own. The first brush is still held by the cache, so
    // its handle cannot have been given out again and a different handle really means a different
    // brush.
    EXPECT_NE(FillWith(again, kHalfPatternCode, kBlue, kRed), brush);
    EXPECT_EQ(again.Pixel(3, 3), kBlue);
    EXPECT_EQ(again.Pixel(20, 3), kRed);
    EXPECT_EQ(PatternBitmapCache::Shared().Size(), 2u);
}

TEST_F(PatternFillTest, APatternThatFillsNothingOrCannotBeLoadedLeavesTheAreaAsItWas)
{
    WhiteCanvas canvas(100, 20);
    FillWith(canvas, 1, kRed, kBlue); // the core's no-fill bitmap
    EXPECT_EQ(canvas.DrawnIn(RECT{0, 0, 64, 8}), 0);

    // From here on each code is answered with 7999, so even the code that fills in the test above
    // has no bitmap to load.
    m_core.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                     {
                         if (message == WM_CORE_GET_PATTERN_BITMAP_ID)
                             *reinterpret_cast<int32_t*>(lParam) = 7999; // no such resource
                         return 1;
                     });
    FillWith(canvas, kHalfPatternCode, kRed, kBlue);
    EXPECT_EQ(canvas.DrawnIn(RECT{0, 0, 64, 8}), 0);
    // Neither case may leave an entry behind, so a failed load is not remembered as a pattern.
    EXPECT_EQ(PatternBitmapCache::Shared().Size(), 0u);
}
} // namespace PatternFillTests
