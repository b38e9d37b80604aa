// A bit button and a lamp grouped in the installed program as a user groups them (a drag framing both,
// the right-click menu's Group; the object list shown as its own pane): a click on either
// selects the group, its row in the object list, and so it does after a save and a restart (where each
// part was met selected alone).
#include "SevaProjectTest.h"

namespace GroupedPartsProgramTests
{
constexpr WPARAM kBitButtonTool = 25618;
constexpr WPARAM kLampTool = 25628;
constexpr POINT kFirstFrom = {40, 40};
constexpr POINT kFirstTo = {120, 80};
constexpr POINT kSecondFrom = {200, 40};
constexpr POINT kSecondTo = {280, 80};
// a place of the screen no object covers: a click there clears the selection
constexpr POINT kEmptyPlace = {400, 300};
} // namespace GroupedPartsProgramTests

class GroupedPartsProgramTest : public SevaProjectTest
{
protected:
    // The object list's selected rows after a click on the part between the corners, once they settled.
    static std::vector<std::string> SelectedByAClickOn(HWND frame, HWND view, POINT from, POINT to)
    {
        using namespace GroupedPartsProgramTests;
        RealClick(view, kEmptyPlace);
        SelectedOnceTheyAre(frame, {});
        const POINT on = Between(from, to);
        RealClick(view, on);
        ProgramUnderTest::WaitUntil([&] { return !SelectedRows(frame).empty(); }, kSettleLimit);
        Settle(view);
        return SelectedRows(frame);
    }

    // What a click on each part selects: the same rows for both when they are grouped.
    static std::pair<std::vector<std::string>, std::vector<std::string>> SelectedByClicks(HWND frame,
                                                                                          HWND view)
    {
        using namespace GroupedPartsProgramTests;
        return {SelectedByAClickOn(frame, view, kFirstFrom, kFirstTo),
                SelectedByAClickOn(frame, view, kSecondFrom, kSecondTo)};
    }
};

TEST_F(GroupedPartsProgramTest, AClickOnAGroupedPartSelectsTheGroupAfterARestart)
{
    using namespace GroupedPartsProgramTests;
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    for (const SeriesProject& row : {SeriesProject{"Seva 54", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}})
    {
        SCOPED_TRACE(row.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + row.fileEnding);
        std::vector<std::string> rows;
        std::vector<std::string> group;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), row.model, frame, view));
            DrawWithTool(frame, view, kBitButtonTool, kFirstFrom, kFirstTo);
            DrawWithTool(frame, view, kLampTool, kSecondFrom, kSecondTo);
            ASSERT_EQ(2u, ObjectRowsOnceThereAre(frame, 2).size()) << "the two parts";
            const auto alone = SelectedByClicks(frame, view);
            ASSERT_FALSE(alone.first.empty());
            ASSERT_NE(alone.first, alone.second) << "before the grouping each is selected alone";
            // both framed by a drag of the mouse, then the right-click menu's Group
            RealDrag(view, {20, 20}, {300, 100});
            ASSERT_TRUE(GroupFromTheContextMenu(program, view, Between(kFirstFrom, kFirstTo))) << "the menu";
            // the parts and the group's first and last rows
            rows = ObjectRowsOnceThereAre(frame, 4);
            ASSERT_EQ(4u, rows.size()) << "the group's rows";
            const auto grouped = SelectedByClicks(frame, view);
            group = grouped.first;
            EXPECT_FALSE(group.empty());
            EXPECT_EQ(group, grouped.second) << "a click on either part selects the group";
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
        EXPECT_EQ(rows, ObjectRowsOnceThereAre(frame, rows.size()));
        const auto reopened = SelectedByClicks(frame, view);
        EXPECT_EQ(group, reopened.first) << "after a restart";
        EXPECT_EQ(group, reopened.second) << "after a restart";
        ExitCleanly(program, frame);
    }
}
