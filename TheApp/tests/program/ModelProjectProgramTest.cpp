// A project of each series' model made through File > New in the installed program, a screen drawn with
// tools of the series' tool box (the figures every series shares and a part of a page laid out for that
// series alone), saved, the program closed and the project opened again from the menu: the series' core
// with its libraries both times, the model kept, the screen and its objects as drawn, the part of its
// kind where it was placed.
#include "SevaProjectTest.h"

#include "InstalledTexts.h"
#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace ModelProjectProgramTests
{
// The ellipse's row on the figures page. The drawing lies inside the smallest panel of the rows
// (300 x 100), so the save warns of nothing.
constexpr int kEllipseRow = 4;

constexpr int kSwitchesPage = 2;
constexpr int kDataDisplaysPage = 4;

// A tool whose place on its tool-box page differs by series (page and row from 0), and the kind text
// its part's property sheet is titled by.
struct SeriesTool
{
    int page;
    int row;
    UINT kindTitle;
};
// Seva's print button, where Rask's switches have the key button; Tavo's calendar, which the other
// older series do not offer; their message display, after the video display of their data displays
// (where Seva's have the message switch).
constexpr SeriesTool kPrintButton = {kSwitchesPage, 3, TXT_UI_KIND_TEXT_PRINT_BUTTON};
constexpr SeriesTool kKeyButton = {kSwitchesPage, 3, TXT_UI_KIND_TEXT_KEY_BUTTON};
constexpr SeriesTool kCalendar = {kDataDisplaysPage, 8, TXT_UI_KIND_TEXT_CALENDAR};
constexpr SeriesTool kOlderMessageDisplay = {kDataDisplaysPage, 4, TXT_UI_KIND_TEXT_MESSAGE_DISPLAY};

struct ModelCase
{
    const char* model;
    int32_t modelCode;
    const SeriesTable& (*series)();
    int32_t libraryCount;
    const char* core;
    const char* fileEnding;
    SeriesTool tool;
};

const ModelCase kModels[] = {
    {"Seva 48", 48, SevaSeries, 16, "PLUGINS\\SevaCore.dll", ".SVA", kPrintButton},
    {"Rask 40", 40, RaskSeries, 15, "PLUGINS\\RaskCore.dll", ".RSK", kKeyButton},
    {"Tavo 23", 23, TavoSeries, 15, "PLUGINS\\TavoCore.dll", ".TVO", kCalendar},
    {"Lobi 21", 21, LobiSeries, 15, "PLUGINS\\LobiCore.dll", ".LBO", kOlderMessageDisplay},
    {"Mivo 19", 19, MivoSeries, 15, "PLUGINS\\MivoCore.dll", ".MVO", kOlderMessageDisplay},
    {"Cimo 15", 15, CimoSeries, 15, "PLUGINS\\CimoCore.dll", ".CMO", kOlderMessageDisplay},
    {"Brax 13", 13, BraxSeries, 15, "PLUGINS\\BraxCore.dll", ".BRX", kOlderMessageDisplay},
};
// Where the series' part is placed, right of the figures, at a point of the grid.
constexpr POINT kPartPlace = {140, 20};
} // namespace ModelProjectProgramTests

class ModelProjectProgramTest : public SevaProjectTest,
                                public testing::WithParamInterface<ModelProjectProgramTests::ModelCase>
{
protected:
    using ModelCase = ModelProjectProgramTests::ModelCase;

    // The model the program's project database holds, asked through a block in the program's memory.
    static int32_t CurrentModel(ProgramUnderTest& program)
    {
        HWND database = program.SlotWindow(SLOT_PROJECT_DB);
        RemoteBlock block(database);
        if (!block.IsReady())
            return -1;
        block.Write(int32_t{-1});
        SendMessageA(database, WM_PDB_GET_MODEL, 0, block.Record());
        return block.Read<int32_t>();
    }

    // The series' core and libraries held, and the model, as the user's project needs them.
    static void ExpectModelsCore(ProgramUnderTest& program, const ModelCase& c)
    {
        ExpectSeriesLibrariesLoaded(program, c.series(), c.libraryCount);
        EXPECT_TRUE(HoldsModule(LoadedModules(program.ProcessId()), Installation() + c.core)) << c.core;
        EXPECT_EQ(c.modelCode, CurrentModel(program));
    }

    // The title of the sheet a double click at the point of the view opens, closed with Cancel; empty
    // when none opens.
    static std::string SheetTitleOnDoubleClick(const ProgramUnderTest& program, HWND view, POINT point)
    {
        Click(view, point.x, point.y);
        PostMessageA(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        HWND sheet = program.WaitForDialog(kDialogLimit);
        if (sheet == nullptr)
            return "";
        const std::string title = WindowTitle(sheet);
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
        return title;
    }
};

TEST_P(ModelProjectProgramTest, ANewProjectIsDrawnSavedAndOpensAgainWithItsScreenAndModel)
{
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    const ModelCase& c = GetParam();
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + c.fileEnding);
    std::vector<std::string> drawnObjects;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), c.model, frame));
        EXPECT_NE(std::string::npos, WindowTitle(frame).find(kProjectName)) << WindowTitle(frame);
        ExpectModelsCore(program, c);

        ASSERT_TRUE(NewBaseScreen(program, frame))
            << "the new screen's window; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND view = OnlyScreenView(frame);
        ASSERT_TRUE(ArmTool(frame, kFiguresPage, kRectangleRow)) << "the figures page is laid out";
        Drag(view, {20, 20}, {60, 60});
        ASSERT_TRUE(ArmTool(frame, kFiguresPage, ModelProjectProgramTests::kEllipseRow));
        Drag(view, {70, 20}, {110, 60});
        ASSERT_TRUE(ArmTool(frame, c.tool.page, c.tool.row)) << "the series' own page is laid out";
        RealClick(view, ModelProjectProgramTests::kPartPlace);
        drawnObjects = ObjectRowsOnceThereAre(frame, 3);
        ASSERT_EQ(3u, drawnObjects.size()) << "the rectangle, the ellipse and the series' part";
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        Choose(frame, kSaveProject);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
            << projectFile << "; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExpectModelsCore(program, c);
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    EXPECT_NE(nullptr, OnlyScreenView(frame)) << "base screen 1 in its frame";
    EXPECT_EQ(drawnObjects, ObjectRowsOnceThereAre(frame, drawnObjects.size())) << "the objects as drawn";
    // The series' part where it was placed: a double click just inside its top left corner opens the
    // sheet of its kind and leaves it selected alone, one left of it (clear of the figures) does not.
    const POINT place = ModelProjectProgramTests::kPartPlace;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string partSheet = texts.UiText(TXT_UI_SHEET_TITLE_PREFIX) + texts.UiText(c.tool.kindTitle);
    HWND view = OnlyScreenView(frame);
    ASSERT_NE(nullptr, view);
    EXPECT_NE(partSheet, SheetTitleOnDoubleClick(program, view, {place.x - 15, place.y + 8}));
    EXPECT_EQ(partSheet, SheetTitleOnDoubleClick(program, view, {place.x + 2, place.y + 2}));
    const std::vector<std::string> part = {drawnObjects[2]};
    EXPECT_EQ(part, SelectedOnceTheyAre(frame, part));
    ExitCleanly(program, frame);
}

INSTANTIATE_TEST_SUITE_P(EachSeries, ModelProjectProgramTest, testing::ValuesIn(ModelProjectProgramTests::kModels),
                         [](const testing::TestParamInfo<ModelProjectProgramTests::ModelCase>& info)
                         { return std::string(info.param.model).substr(0, 4); });
