// The data-display page's video-display tool used on a new project's first screen as a user uses it:
// the tool picked from the tool box and dragged on the screen. A Seva 54 project takes the part and
// keeps it through a save and a reopen; the older series, which have no video display although their
// tool box offers the tool, say why in a message box and leave the screen as it was; the other Seva
// models offer no such tool.
#include "SevaProjectTest.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

namespace VideoDisplayToolProgramTests
{
// The data-display page and its video-display tool, the fourth in each tool box that has one.
constexpr int kDataDisplaysPage = 4;
constexpr int kVideoDisplayRow = 3;
constexpr POINT kDragFrom = {20, 20};
constexpr POINT kDragTo = {200, 90};
// How the reader of saved projects starts a video display's line, and a message display's.
constexpr char kVideoDisplayType[] = "543 ";
constexpr char kMessageDisplayType[] = "511 ";
// The video-display command, as a menu or the ribbon sends it.
constexpr WPARAM kVideoDisplayTool = 32829;

struct ToolCase
{
    const char* model;
    const char* fileEnding;
    bool placed;
};

const ToolCase kCases[] = {
    {"Seva 54", ".SVA", true},  {"Lobi 21", ".LBO", false}, {"Mivo 19", ".MVO", false},
    {"Cimo 15", ".CMO", false}, {"Brax 13", ".BRX", false},
};
} // namespace VideoDisplayToolProgramTests

class VideoDisplayToolProgramTest : public SevaProjectTest,
                                    public testing::WithParamInterface<VideoDisplayToolProgramTests::ToolCase>
{
protected:
    // A drag whose press may open a message box: posted, so that this test is free to answer it.
    static void PostedDrag(HWND window, POINT from, POINT to)
    {
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }

    // The object list's rows once it has some and their count stays put a while (a composite part
    // comes in as its display and its keys).
    static std::vector<std::string> SettledObjectRows(HWND frame)
    {
        size_t last = 0;
        int steady = 0;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND list = ObjectListOf(frame);
                const size_t count =
                    list != nullptr ? static_cast<size_t>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
                steady = count != 0 && count == last ? steady + 1 : 0;
                last = count;
                return steady >= 5;
            },
            kStartLimit);
        HWND list = ObjectListOf(frame);
        return list != nullptr ? ObjectRows(list) : std::vector<std::string>();
    }

    // The saved project's base screen 1 read back through the installed libraries: its objects of the
    // type code.
    std::vector<std::string> SavedObjectsOfType(const std::string& projectFile, const char* type)
    {
        const SavedProject read = ReadSavedProject(projectFile);
        EXPECT_EQ(0, read.exitCode) << read.output;
        std::vector<std::string> objects;
        for (const std::string& object : ObjectsRead(read, "base 1"))
            if (object.rfind(type, 0) == 0)
                objects.push_back(object);
        return objects;
    }
    std::vector<std::string> SavedVideoDisplays(const std::string& projectFile)
    {
        return SavedObjectsOfType(projectFile, VideoDisplayToolProgramTests::kVideoDisplayType);
    }
};

TEST_P(VideoDisplayToolProgramTest, TheToolPlacesAVideoDisplayOnlyWhereTheSeriesHasOneAndSaysWhyElsewhere)
{
    using namespace VideoDisplayToolProgramTests;
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    const ToolCase& c = GetParam();
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + c.fileEnding);
    std::vector<std::string> placedRows;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), c.model, frame, view));
        ASSERT_TRUE(ArmTool(frame, kDataDisplaysPage, kVideoDisplayRow))
            << "the data-display page is laid out";
        PostedDrag(view, kDragFrom, kDragTo);
        if (c.placed)
        {
            placedRows = SettledObjectRows(frame);
            EXPECT_FALSE(placedRows.empty());
            EXPECT_EQ(nullptr, program.FindDialog())
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
        else
        {
            EXPECT_EQ(texts.MessageText(TXT_MSG_VIDEO_DISPLAY_REFUSED),
                      AnswerBox(program, IDOK, kDialogLimit));
            // The refused press has been handled once the view answers; nothing joined the screen.
            SendMessageA(view, WM_NULL, 0, 0);
            EXPECT_EQ(std::vector<std::string>(), ObjectRowsOnceThereAre(frame, 0));
            // The tool went back with the refusal: a second drag neither places nor asks again.
            PostedDrag(view, kDragFrom, kDragTo);
            SendMessageA(view, WM_NULL, 0, 0);
            EXPECT_EQ(nullptr, program.FindDialog())
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            EXPECT_EQ(std::vector<std::string>(), ObjectRowsOnceThereAre(frame, 0));
        }
        Choose(frame, kSaveProject);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
            << projectFile << "; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
    }
    if (!c.placed)
        return;
    EXPECT_EQ(1u, SavedVideoDisplays(projectFile).size()) << "the project file holds the display";
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    EXPECT_EQ(placedRows, ObjectRowsOnceThereAre(frame, placedRows.size())) << "the video display as placed";
    ExitCleanly(program, frame);
}

INSTANTIATE_TEST_SUITE_P(EachSeries, VideoDisplayToolProgramTest,
                         testing::ValuesIn(VideoDisplayToolProgramTests::kCases),
                         [](const testing::TestParamInfo<VideoDisplayToolProgramTests::ToolCase>& info)
                         { return std::string(info.param.model).substr(0, 4); });

// A Seva model whose panels have no video display (the Seva 52) offers no video-display tool: its
// command, whatever sends it, arms nothing, the data-display page's fourth tool is the message display,
// and the saved screen holds what was placed.
TEST_F(VideoDisplayToolProgramTest, ASevaModelWithoutAVideoDisplayOffersNoVideoDisplayTool)
{
    using namespace VideoDisplayToolProgramTests;
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + ".SVA");
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 52", frame, view));
        DrawWithTool(frame, view, kVideoDisplayTool, kDragFrom, kDragTo);
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(std::vector<std::string>(), ObjectRowsOnceThereAre(frame, 0)) << "the command placed nothing";
        ASSERT_TRUE(ArmTool(frame, kDataDisplaysPage, kVideoDisplayRow)) << "the data-display page is laid out";
        PostedDrag(view, kDragFrom, kDragTo);
        EXPECT_FALSE(SettledObjectRows(frame).empty());
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        Choose(frame, kSaveProject);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
            << projectFile << "; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
    }
    EXPECT_EQ(std::vector<std::string>(), SavedVideoDisplays(projectFile));
    EXPECT_EQ(1u, SavedObjectsOfType(projectFile, kMessageDisplayType).size()) << "the page's fourth tool";
}
