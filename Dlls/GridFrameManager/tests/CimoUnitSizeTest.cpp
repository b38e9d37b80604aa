// The Cimo build's unit by column, on a frame of 141 cells: the first 15 (or 16) are touch cells in a
// row, the rest thin frame pieces to the right of them.
#include <gtest/gtest.h>

#include <string>

#include "CGridFrameManager.h"
#include "TempFolder.h"

namespace
{
// Touch cell n lies at x = 10n; cells 14 and 15 are narrower than the others; the pieces start at x = 200.
std::string FrameOfCells(int touchCells)
{
    std::string text;
    for (int n = 0; n < touchCells; ++n)
    {
        int inset = n == 14 ? 3 : n == 15 ? 2 : 1;
        int x = 10 * n;
        text += std::to_string(n + 1) + " = KEY,{0,0},{" + std::to_string(x) + ",0," +
                std::to_string(x + 10) + ",10},{" + std::to_string(x + inset) + "," + std::to_string(inset) +
                "," + std::to_string(x + 10 - inset) + "," + std::to_string(10 - inset) + "}\n";
    }
    for (int n = touchCells; n < 141; ++n)
    {
        int x = 200 + n;
        text += std::to_string(n + 1) + " = FRM,{0,0},{" + std::to_string(x) + ",0," + std::to_string(x + 1) +
                ",10},{" + std::to_string(x) + ",0," + std::to_string(x + 1) + ",10}\n";
    }
    return text;
}
} // namespace

TEST(CimoUnitSizeTest, TheUnitUnderTheColumnAndNothingReadPastTheTouchCells)
{
    struct Case
    {
        int touchCells;
        int32_t column;
        int32_t width; // of the unit's inner rectangle
    };
    // 145 lies in cell 14; 100 between cells 7 and 140, which takes touch entry 15 where there is one.
    for (const Case& c :
         {Case{16, 145, 4}, Case{16, 100, 6}, Case{15, 145, 4}, Case{15, 100, 8}, Case{16, -1, 8}})
    {
        TempFolder folder;
        CPanelFrame frame("F");
        ASSERT_TRUE(frame.ReadFrameFile(folder.Write("f.frm", FrameOfCells(c.touchCells)).c_str()));
        ASSERT_EQ(frame.GetCellCount(), 141);
        CGridFrameManager manager(CimoGridFrameSeries());
        manager.m_GridKind = 0;
        manager.m_CurrentFrame = &frame;
        int32_t unit[2] = {0, 0};
        manager.GetUnitSize(unit, c.column);
        EXPECT_EQ(unit[0], c.width) << c.touchCells << " touch cells, column " << c.column;
    }
}
