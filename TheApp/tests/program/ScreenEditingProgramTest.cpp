// A screen of the sample project edited in the installed program with the real mouse and keyboard:
// what the user undoes and redoes, and what a click of a tool places.
#include "SevaProjectTest.h"

#include "ArchivePacker.h"

class ScreenEditingProgramTest : public SevaProjectTest
{
protected:
    // The sample open with base screen 1 in its frame; the object list shows the screen's objects.
    void OpenFirstScreen(ProgramUnderTest& program, const std::string& projectFile)
    {
        ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
        m_frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, m_frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        const std::vector<HWND> frames = ChildFrames(m_frame);
        ASSERT_EQ(1u, frames.size());
        m_view = GetDlgItem(frames.front(), kScreenViewId);
        ASSERT_NE(nullptr, m_view);
        ProgramUnderTest::WaitUntil(
            [&]
            {
                m_list = ObjectListOf(m_frame);
                return m_list != nullptr && ObjectCount() > 1;
            },
            kStartLimit);
        ASSERT_NE(nullptr, m_list) << "the object list pane's table";
    }

    int ObjectCount() const { return static_cast<int>(SendMessageA(m_list, LVM_GETITEMCOUNT, 0, 0)); }

    // The object count once it is the one expected (the list follows the view a little later).
    int ObjectCountOnceItIs(int expected) const
    {
        ProgramUnderTest::WaitUntil([&] { return ObjectCount() == expected; }, kSettleLimit);
        return ObjectCount();
    }

    // A rubber band around the sample's first figure alone (20, 20 to 140, 80), and an empty place of
    // base screen 1, below its objects.
    static constexpr POINT kAroundFirstFigure[2] = {{5, 5}, {150, 90}};

    POINT EmptyPlace() const
    {
        RECT client;
        GetClientRect(m_view, &client);
        return {client.right - 20, client.bottom - 20};
    }

    HWND m_frame = nullptr;
    HWND m_view = nullptr;
    HWND m_list = nullptr;
};

// Delete and a drawn rectangle are undone with Ctrl+Z and done again with Ctrl+Y, typed on the
// keyboard (with the Ctrl key down, as a posted key message cannot give it); undone to where it began
// and saved, the screen's file is as long as the sample's.
TEST_F(ScreenEditingProgramTest, CtrlZAndCtrlYUndoAndRedoADeleteAndADrawnRectangle)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    TempFolder unpackedBefore;
    ASSERT_TRUE(ArchivePacker::Unpack(projectFile, unpackedBefore.Path()));
    const std::string screenBefore = TempFolder::Read(unpackedBefore.File(kFirstScreenFile));
    ProgramUnderTest program;
    ASSERT_NO_FATAL_FAILURE(OpenFirstScreen(program, projectFile));
    const int objects = ObjectCount();

    RealClick(m_view, EmptyPlace());
    ASSERT_EQ(m_view, ProgramUnderTest::FocusOf(m_view)) << "the click gave the view the focus";
    Drag(m_view, kAroundFirstFigure[0], kAroundFirstFigure[1]); // a rubber band
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return SelectedRowOf(m_list) != -1; }, kSettleLimit))
        << "the rubber band selected the figure";
    RealKey(m_view, VK_DELETE);
    EXPECT_EQ(objects - 1, ObjectCountOnceItIs(objects - 1)) << "Delete removed the selected object";
    RealKey(m_view, 'Z', true);
    EXPECT_EQ(objects, ObjectCountOnceItIs(objects)) << "Ctrl+Z brought it back";

    ASSERT_TRUE(ArmTool(m_frame, kFiguresPage, kRectangleRow));
    RealDrag(m_view, EmptyPlace(), {EmptyPlace().x - 60, EmptyPlace().y - 40});
    EXPECT_EQ(objects + 1, ObjectCountOnceItIs(objects + 1)) << "the rectangle is drawn";
    RealKey(m_view, 'Z', true);
    EXPECT_EQ(objects, ObjectCountOnceItIs(objects)) << "Ctrl+Z took the drawn rectangle away";
    RealKey(m_view, 'Y', true);
    EXPECT_EQ(objects + 1, ObjectCountOnceItIs(objects + 1)) << "Ctrl+Y drew it again";
    RealKey(m_view, 'Z', true);
    EXPECT_EQ(objects, ObjectCountOnceItIs(objects));

    const std::string packedBefore = TempFolder::Read(projectFile);
    Choose(m_frame, kSaveProject);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return TempFolder::Read(projectFile) != packedBefore; },
                                            kStartLimit))
        << "the project file is written; open window: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, m_frame);
    TempFolder unpacked;
    ASSERT_TRUE(ArchivePacker::Unpack(projectFile, unpacked.Path()));
    // The save writes a few words of its own (the objects' flags), so the file's size tells.
    EXPECT_EQ(screenBefore.size(), TempFolder::Read(unpacked.File(kFirstScreenFile)).size())
        << "the saved screen holds neither the delete nor the rectangle";
}
