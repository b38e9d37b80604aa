// A project of each series' model made through File > New in the installed program, a screen drawn with
// tools of the series' tool box, saved, the program closed and the project opened again from the menu:
// the series' core with its libraries both times, the model kept, the screen and its objects as drawn.
#include "SevaProjectTest.h"

#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"

namespace ModelProjectProgramTests
{
// The ellipse's row on the figures page. The drawing lies inside the smallest panel of the rows
// (300 x 100), so the save warns of nothing.
constexpr int kEllipseRow = 4;

struct ModelCase
{
    const char* model;
    int32_t modelCode;
    const SeriesTable& (*series)();
    int32_t libraryCount;
    const char* core;
    const char* fileEnding;
};

const ModelCase kModels[] = {
    {"Seva 48", 48, SevaSeries, 16, "PLUGINS\\SevaCore.dll", ".SVA"},
    {"Rask 40", 40, RaskSeries, 15, "PLUGINS\\RaskCore.dll", ".RSK"},
    {"Tavo 23", 23, TavoSeries, 15, "PLUGINS\\TavoCore.dll", ".TVO"},
    {"Lobi 21", 21, LobiSeries, 15, "PLUGINS\\LobiCore.dll", ".LBO"},
    {"Mivo 19", 19, MivoSeries, 15, "PLUGINS\\MivoCore.dll", ".MVO"},
    {"Cimo 15", 15, CimoSeries, 15, "PLUGINS\\CimoCore.dll", ".CMO"},
    {"Brax 13", 13, BraxSeries, 15, "PLUGINS\\BraxCore.dll", ".BRX"},
};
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
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        HWND frame = NewProject(program, mainWindow, folder.Path(), c.model);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_NE(std::string::npos, WindowTitle(frame).find(kProjectName)) << WindowTitle(frame);
        ExpectModelsCore(program, c);

        ASSERT_TRUE(NewBaseScreen(program, frame))
            << "the new screen's window; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND view = OnlyScreenView(frame);
        ASSERT_TRUE(ArmTool(frame, kFiguresPage, kRectangleRow)) << "the figures page is laid out";
        Drag(view, {20, 20}, {90, 70});
        ASSERT_TRUE(ArmTool(frame, kFiguresPage, ModelProjectProgramTests::kEllipseRow));
        Drag(view, {120, 20}, {200, 80});
        drawnObjects = ObjectRowsOnceThereAre(frame, 2);
        ASSERT_EQ(2u, drawnObjects.size()) << "the rectangle and the ellipse";

        Choose(frame, kSaveProject);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
            << projectFile << "; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    ASSERT_NO_FATAL_FAILURE(OpenProject(program, mainWindow, projectFile));
    HWND frame = NextMainWindow(program, mainWindow);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExpectModelsCore(program, c);
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    EXPECT_NE(nullptr, OnlyScreenView(frame)) << "base screen 1 in its frame";
    EXPECT_EQ(drawnObjects, ObjectRowsOnceThereAre(frame, drawnObjects.size())) << "the objects as drawn";
    ExitCleanly(program, frame);
}

INSTANTIATE_TEST_SUITE_P(EachSeries, ModelProjectProgramTest, testing::ValuesIn(ModelProjectProgramTests::kModels),
                         [](const testing::TestParamInfo<ModelProjectProgramTests::ModelCase>& info)
                         { return std::string(info.param.model).substr(0, 4); });
