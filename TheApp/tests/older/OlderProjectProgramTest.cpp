// An older project opened in the installed program as its user opens it: made by the build's
// conversion host (the folder of its "open" mode, packed as the older editor packed it where the
// format's projects are files), given on the command line, the conversion question and the choice of
// the converted project's folder answered, each screen opened from the project tree and its objects
// listed, saved, the program ended and started again with the saved file: the same screens and
// objects, with no question and no error box, the older project as it was, and each session's working
// folder gone once the program has ended.
#include "OlderProjectProgramTest.h"

namespace OlderProjectProgramTests
{
// Every series and format the generator makes (docs/FORMATS.md, "Opened in the program", names those
// left out); the Cimo 2.90 project is of the monochrome model 15, the Brax 2.90 one of the monochrome 13.
const OlderCase kOlderProjects[] = {
    {"Rask", "4.50", ".RSK", true, false, false},       {"Lobi", "2.70", ".LBO", false, false, false},
    {"Mivo", "2.70", ".MVO", false, false, false},      {"Cimo", "2.70", ".CMO", false, false, false},
    {"Brax", "2.70", ".BRX", false, false, false},      {"Lobi", "2.60", ".LBO", true, true, true},
    {"Mivo", "2.60", ".MVO", true, true, true},         {"Cimo", "2.60", ".CMO", true, true, true},
    {"Brax", "2.60", ".BRX", true, true, true},         {"Lobi", "2.40", ".LBO", true, false, true},
    {"Mivo", "2.40", ".MVO", true, false, true},        {"Cimo", "2.40", ".CMO", true, false, true},
    {"Brax", "2.40", ".BRX", true, false, true},        {"Lobi", "2.30", ".LBO", true, false, true},
    {"Mivo", "2.30", ".MVO", true, false, true},        {"Cimo", "2.30", ".CMO", true, false, true},
    {"Brax", "2.30", ".BRX", true, false, true},        {"Lobi", "2.20", ".LBO", true, false, true},
    {"Mivo", "2.20", ".MVO", true, false, true},        {"Cimo", "2.20", ".CMO", true, false, true},
    {"Brax", "2.20", ".BRX", true, false, true},        {"Brax", "2.00", ".BRX", true, false, true},
    {"Rask", "4.20", ".RSK", true, false, false},       {"Rask", "4.10", ".RSK", true, false, false},
    {"Seva", "4.20", ".SVA", true, false, false},       {"Tavo", "3.30", ".TVO", false, false, false},
    {"Tavo", "3.10", ".TVO", false, false, false},      {"Lobi", "3.30", ".LBO", false, false, false},
    {"Mivo", "3.30", ".MVO", false, false, false},      {"Cimo", "3.30", ".CMO", false, false, false},
    {"Brax", "3.30", ".BRX", false, false, false},      {"Lobi", "3.10", ".LBO", false, false, false},
    {"Mivo", "3.10", ".MVO", false, false, false},      {"Cimo", "3.10", ".CMO", false, false, false},
    {"Brax", "3.10", ".BRX", false, false, false},      {"Lobi", "2.90", ".LBO", true, false, false},
    {"Mivo", "2.90", ".MVO", true, false, false},       {"Brax", "2.90", ".BRX", true, false, false},
    {"Lobi", "2.80", ".LBO", false, false, false},      {"Mivo", "2.80", ".MVO", false, false, false},
    {"Cimo", "2.80", ".CMO", false, false, false},      {"Brax", "2.80", ".BRX", false, false, false},
    {"Cimo", "2.90", ".CMO", true, false, false},       {"Seva", "4.50", ".SVA", true, false, false},
};

// Format 3.42 of the series that have it, packed as the older editor packed it: the Rask project keeps
// the 4.10 files, the others the 3.30 files.
const OlderCase kOlder342Projects[] = {
    {"Rask", "3.42", ".RSK", true, false, false},       {"Tavo", "3.42", ".TVO", true, false, false},
    {"Lobi", "3.42", ".LBO", true, false, false},       {"Cimo", "3.42", ".CMO", true, false, false},
    {"Brax", "3.42", ".BRX", true, false, false},
};

} // namespace OlderProjectProgramTests

TEST_P(OlderProjectProgramTest, IsConvertedShowsItsScreensIsSavedAndOpensAgainAsItWas)
{
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    const OlderProjectProgramTests::OlderCase& c = GetParam();
    const std::string olderFile = MakeOlderProject(c);
    ASSERT_FALSE(olderFile.empty()) << m_generated;
    const Tree olderBefore = TreeOf(m_folder.Path() + "older\\");
    const int baseObjects = OlderProjectProgramTests::PrintedNumber(m_generated, "objects a base screen ");
    ASSERT_GT(baseObjects, 0) << m_generated;
    const int popupObjects = OlderProjectProgramTests::PrintedNumber(m_generated, "objects a popup screen ");
    ASSERT_GE(popupObjects, 0) << m_generated;
    const std::string target = m_folder.Path() + "converted\\";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    const std::string savedFile = target + OlderProjectProgramTests::kOlderName + c.fileEnding;

    Screens converted;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, c, olderFile, target, frame));
        EXPECT_TRUE(Exists(savedFile)) << "the conversion wrote the converted project where it was chosen";
        EXPECT_EQ(nullptr, program.FindDialog()) << "the progress window closed, no error box: "
                                                 << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        // The object list shows a group as a row of its own beside its members, which the generator's
        // count leaves out.
        converted = EveryScreensObjects(frame);
        for (const auto& [screen, rows] : converted)
        {
            const bool base = screen.rfind("base", 0) == 0;
            EXPECT_LE(base ? baseObjects : popupObjects, static_cast<int>(rows.size()))
                << screen << ": the generator's objects";
        }
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        Choose(frame, kSaveProject);
        ExitCleanly(program, frame);
        EXPECT_TRUE(WaitUntilWritten(savedFile)) << savedFile;
        EXPECT_EQ(std::vector<std::string>{}, WorkingFolders()) << "the converted project's working folder goes";
    }
    EXPECT_EQ(olderBefore, TreeOf(m_folder.Path() + "older\\")) << "the older project as it was";
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + savedFile + "\""));
    HWND frame = ProjectFrame(program);
    ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(nullptr, program.FindDialog())
        << "no conversion question, no error box: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const Screens reopened = EveryScreensObjects(frame);
    EXPECT_EQ(converted, reopened) << "converted: " << Described(converted)
                                   << " reopened: " << Described(reopened);
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame);
    EXPECT_EQ(std::vector<std::string>{}, WorkingFolders()) << "the saved project's working folder goes";
}

// Cancel in the progress window ends the conversion at its next question, while the many screens of the
// older project are read: the window closes, the open says that nothing changed, nothing is written
// where the converted project was to go, no project stays open and the older project is as it was.
TEST_F(OlderProjectProgramTest, ACancelledConversionLeavesNothingOpenAndTheOlderProjectAsItWas)
{
    const OlderProjectProgramTests::OlderCase c = {"Brax", "2.00", ".BRX", true, false, true};
    const std::string olderFile = MakeOlderProject(c, "200 0");
    ASSERT_FALSE(olderFile.empty()) << m_generated;
    const Tree olderBefore = TreeOf(m_folder.Path() + "older\\");
    const std::string target = m_folder.Path() + "converted\\";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));

    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + olderFile + "\""));
    ASSERT_NO_FATAL_FAILURE(AnswerConversion(program, c.format, target));
    HWND progress = nullptr;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&]
        {
            progress = program.FindDialog();
            return progress != nullptr && IsWindowVisible(GetDlgItem(progress, IDC_PROGRESS_CANCEL));
        },
        kStartLimit))
        << "the progress window's Cancel";
    ASSERT_TRUE(DialogDriver::PressButton(progress, IDC_PROGRESS_CANCEL));
    const std::vector<std::string> messages = BoxesUntilTheProgressWindowCloses(program, progress, 1);
    // The open reads the older project's many screens long after the first question that shows the
    // button: the read's next question takes the click, and the open says that nothing changed.
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    EXPECT_EQ(std::vector<std::string>{texts.MessageText(TXT_MSG_PROJECT_CONVERSION_FAILED)}, messages);
    HWND frame = program.WaitForSettledMainWindow(kStartLimit);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(std::string::npos, WindowTitle(frame).find(OlderProjectProgramTests::kOlderName))
        << WindowTitle(frame);
    EXPECT_TRUE(TempFolder::FilesIn(target).empty()) << "nothing written where the project was to go";
    ExitCleanly(program, frame);
    EXPECT_EQ(olderBefore, TreeOf(m_folder.Path() + "older\\")) << "the older project as it was";
}

namespace OlderProjectProgramTests
{
std::string CaseName(const testing::TestParamInfo<OlderCase>& info)
{
    std::string name = std::string(info.param.series) + info.param.format;
    name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
    return name;
}
} // namespace OlderProjectProgramTests

// A converted Rask 4.10 project saved in the current format and opened again: a double click on the
// multi button (its key and its script action) or on the word button of the part group opens its sheet,
// and Cancel, with the button or Escape, changes nothing: the exit asks nothing and the project file is
// as it was. OK on the same sheet is a change the exit asks about.
TEST_F(OlderProjectProgramTest, ACancelledSheetOfAConvertedProjectChangesNothingAndOkStillAsks)
{
    // The generator's parts stand at (10 + 8n, 20 + 4n), each above the ones before: the part group is
    // the 26th, the multi button the 27th; a point just inside one's corner is below none after it.
    const SheetAt sheets[] = {{{221, 127}, "Properties - Multi button", SheetAnswer::Cancel},
                              {{221, 127}, "Properties - Multi button", SheetAnswer::Escape},
                              {{213, 123}, "Properties - Word button", SheetAnswer::Cancel}};
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    std::string savedFile;
    ASSERT_NO_FATAL_FAILURE(ConvertAndSave({"Rask", "4.10", ".RSK", true, false, false},
                                           m_folder.Path() + "converted\\", savedFile));
    const std::string saved = TempFolder::Read(savedFile);
    for (bool confirmed : {false, true})
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start("\"" + savedFile + "\""));
        HWND frame = ProjectFrame(program);
        ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        const std::vector<HWND> frames = ChildFrames(frame);
        ASSERT_EQ(1u, frames.size());
        HWND view = GetDlgItem(frames.front(), kScreenViewId);
        ASSERT_FALSE(SettledObjectRows(frame).empty()) << "the screen's objects are listed";
        if (confirmed)
        {
            ASSERT_NO_FATAL_FAILURE(
                AnswerSheetAt(program, view, {sheets[0].point, sheets[0].title, SheetAnswer::Ok}));
        }
        else
        {
            for (const SheetAt& sheet : sheets)
                ASSERT_NO_FATAL_FAILURE(AnswerSheetAt(program, view, sheet));
        }
        ExitCleanly(program, frame, confirmed ? IDNO : 0);
        EXPECT_TRUE(saved == TempFolder::Read(savedFile)) << (confirmed ? "answered No" : "cancelled");
    }
}

// A Rask 4.10 project converted in the program: no box tells of its logging settings, and the device
// browser lists the alarm log's own addresses (its four general addresses and its printing address)
// among the alarm log settings' uses, after the conversion and once the saved project is opened again.
TEST_F(OlderProjectProgramTest, AConvertedProjectListsTheAlarmLogsOwnAddressesAsUsed)
{
    const OlderProjectProgramTests::OlderCase c = {"Rask", "4.10", ".RSK", true, false, false};
    const std::string olderFile = MakeOlderProject(c);
    ASSERT_FALSE(olderFile.empty()) << m_generated;
    const std::string target = m_folder.Path() + "converted\\";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    const std::string savedFile = target + OlderProjectProgramTests::kOlderName + c.fileEnding;
    std::vector<std::string> listed;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, c, olderFile, target, frame));
        EXPECT_EQ(nullptr, program.FindDialog())
            << "no box: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        // The generator's two alarm channels of sixteen addresses each, and the alarm log's own five: a
        // word of the data registers, two of the panel data and two input relays.
        listed = ListedUnder(program, frame, kAlarmLogUseLabel, 32 + 5);
        for (const char* own : {"D 00190", "X 0301", "PD 0302", "PD 0303", "X 0304"})
            EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), own)) << own;
        Choose(frame, kSaveProject);
        ExitCleanly(program, frame);
    }
    ASSERT_TRUE(WaitUntilWritten(savedFile)) << savedFile;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + savedFile + "\""));
    HWND frame = ProjectFrame(program);
    ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(listed, ListedUnder(program, frame, kAlarmLogUseLabel, listed.size())) << "listed again";
    ExitCleanly(program, frame);
}

// A converted Seva 4.20 project saved in the current format: its multi button is saved at its place,
// and once the saved project is opened again a double click just inside its corner opens its sheet.
TEST_F(OlderProjectProgramTest, AConvertedProjectsMultiButtonsAreSavedAtTheirPlaces)
{
    std::string savedFile;
    ASSERT_NO_FATAL_FAILURE(
        ConvertAndSave({"Seva", "4.20", ".SVA", true, false, false}, m_folder.Path() + "converted\\", savedFile));
    const SavedProject read = ReadSavedProject(savedFile);
    ASSERT_EQ(0, read.exitCode) << read.output;
    std::vector<POINT> corners;
    for (const std::string& line : ObjectsRead(read, "base 1"))
    {
        long type = 0;
        RECT r = {};
        if (sscanf(line.c_str(), "%ld (%ld,%ld)-(%ld,%ld)", &type, &r.left, &r.top, &r.right, &r.bottom) != 5 ||
            type != 535)
            continue;
        EXPECT_TRUE(r.right > r.left && r.bottom > r.top && (r.left != 0 || r.top != 0)) << line;
        corners.push_back({r.left + 3, r.top + 3});
    }
    ASSERT_FALSE(corners.empty()) << read.output;

    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + savedFile + "\""));
    HWND frame = ProjectFrame(program);
    ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    const std::vector<HWND> frames = ChildFrames(frame);
    ASSERT_EQ(1u, frames.size());
    HWND view = GetDlgItem(frames.front(), kScreenViewId);
    for (const POINT& corner : corners)
        ASSERT_NO_FATAL_FAILURE(AnswerSheetAt(program, view, {corner, "Properties - Multi button", SheetAnswer::Cancel}));
    ExitCleanly(program, frame);
}

// A converted Mivo 2.70 project saved in the current format and opened again: the recipe settings, opened
// from the project tree's recipe node, show the block's first address and the channel in use with the
// addresses its older recipe file names (the generated controller's input relays 10 and 14).
TEST_F(OlderProjectProgramTest, AConvertedProjectsRecipeChannelShowsTheAddressItsOlderFileNames)
{
    constexpr int kBlockAddressColumn = 3, kAddressColumn = 7;
    std::string savedFile;
    ASSERT_NO_FATAL_FAILURE(
        ConvertAndSave({"Mivo", "2.70", ".MVO", false, false, false}, m_folder.Path() + "converted\\", savedFile));
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + savedFile + "\""));
    HWND frame = ProjectFrame(program);
    ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:Recipe settings\"")) << "the recipe node";
    HWND dialog = NextDialog(program, IDC_RECIPE_DATA_BLOCK_COUNT);
    ASSERT_NE(nullptr, dialog) << "the recipe settings; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND grid = GetDlgItem(dialog, IDC_RECIPE_DATA_GRID);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(grid) > 0; }, kDialogLimit));
    EXPECT_EQ("X 0010", RemoteControls::ListViewText(grid, 0, kBlockAddressColumn));
    EXPECT_EQ("X 0014", RemoteControls::ListViewText(grid, 0, kAddressColumn));
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    ExitCleanly(program, frame);
}

INSTANTIATE_TEST_SUITE_P(EachFormat, OlderProjectProgramTest,
                         testing::ValuesIn(OlderProjectProgramTests::kOlderProjects),
                         OlderProjectProgramTests::CaseName);
INSTANTIATE_TEST_SUITE_P(Format342, OlderProjectProgramTest,
                         testing::ValuesIn(OlderProjectProgramTests::kOlder342Projects),
                         OlderProjectProgramTests::CaseName);

// Cancel pressed while the conversion converts the older project's screens, once the project has been
// read: the conversion stops before its next screen and writes nothing, the progress window closes, the
// one box says that the project could not be converted and is unchanged (no "could not be opened"
// after the user's own Cancel), no working folder stays in the temporary folder, the frame holds no
// project (the series' core is gone) and the older project is as it was.
TEST_F(OlderProjectProgramTest, ACancelBetweenTheConvertedScreensLeavesNothingOpenOrWrittenAndTheOlderProjectAsItWas)
{
    const OlderProjectProgramTests::OlderCase c = {"Rask", "4.50", ".RSK", true, false, false};
    const std::string olderFile = MakeOlderProject(c, "200 0");
    ASSERT_FALSE(olderFile.empty()) << m_generated;
    const Tree olderBefore = TreeOf(m_folder.Path() + "older\\");
    const std::string target = m_folder.Path() + "converted\\";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string started = texts.UiText(TXT_UI_CONVERSION_STEP_STARTED);
    const std::string done = texts.UiText(TXT_UI_CONVERSION_STEP_DONE);

    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + olderFile + "\""));
    ASSERT_NO_FATAL_FAILURE(AnswerConversion(program, c.format, target));
    // The screen step names each screen file of the conversion's working folder as it converts it.
    HWND progress = nullptr;
    std::string first, second;
    const bool screenStep = ProgramUnderTest::WaitUntil(
        [&]
        {
            progress = program.FindDialog();
            if (progress == nullptr || GetDlgItem(progress, IDC_PROGRESS_CANCEL) == nullptr)
                return false;
            first = ProgramUnderTest::ControlText(progress, IDC_PROGRESS_FIRST);
            second = ProgramUnderTest::ControlText(progress, IDC_PROGRESS_SECOND);
            const size_t name = first.rfind('\\');
            return (second == started || second == done) && first.find("\\Temp\\~") != std::string::npos &&
                   name != std::string::npos && first.compare(name + 1, 2, "B0") == 0;
        },
        kStartLimit);
    ASSERT_TRUE(screenStep) << "the screen step; the progress window's lines: \"" << first << "\", \"" << second
                            << "\"; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(DialogDriver::PressButton(progress, IDC_PROGRESS_CANCEL));
    const std::vector<std::string> messages = BoxesUntilTheProgressWindowCloses(program, progress, 1);

    EXPECT_EQ(std::vector<std::string>{texts.MessageText(TXT_MSG_CONVERSION_CANCELLED)}, messages)
        << "cancelled at " << first;
    HWND frame = program.WaitForSettledMainWindow(kStartLimit);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(std::string::npos, WindowTitle(frame).find(OlderProjectProgramTests::kOlderName))
        << WindowTitle(frame);
    EXPECT_FALSE(HoldsModule(LoadedModules(program.ProcessId()), Installation() + "PLUGINS\\RaskCore.dll"))
        << "no project half open";
    EXPECT_TRUE(TempFolder::FilesIn(target).empty()) << "nothing written where the project was to go";
    std::vector<std::string> working;
    for (const std::string& entry : m_installation.NewEntries())
        if (entry.rfind("Temp\\~", 0) == 0)
            working.push_back(entry);
    EXPECT_EQ(std::vector<std::string>{}, working) << "no working folder stays";
    ExitCleanly(program, frame);
    EXPECT_EQ(olderBefore, TreeOf(m_folder.Path() + "older\\")) << "the older project as it was";
}

namespace OlderProjectProgramTests
{
// The project memory of the models of a series, as the installation's project database gives it.
struct SeriesMemory
{
    const char* series;
    uint32_t bytes;
};
const SeriesMemory kSeriesMemory[] = {{"Rask", 4096u << 10}, {"Brax", 2048u << 10}, {"Tavo", 512u << 10}};

uint32_t MemoryOf(const char* series)
{
    for (const SeriesMemory& row : kSeriesMemory)
        if (std::string(row.series) == series)
            return row.bytes;
    return 0;
}

const OlderCase kSizeBarProjects[] = {
    {"Rask", "4.10", ".RSK", true, false, false},
    {"Brax", "2.00", ".BRX", true, false, true},
    {"Tavo", "3.10", ".TVO", false, false, false},
};

// What the status bar's project-size bar shows: its text, as the tip that the pointer over it shows, its
// columns in the status bar and how many of them are filled.
struct SizeBarReading
{
    std::string text;
    int left = -1;
    int right = -1; // exclusive
    int span = 0;   // the columns inside its frame
    int filled = 0;
    bool textDrawn = false;
};
} // namespace OlderProjectProgramTests

class ProjectSizeBarProgramTest : public OlderProjectProgramTest
{
protected:
    using SizeBarReading = OlderProjectProgramTests::SizeBarReading;
    static constexpr int kStatusBarId = 59393;
    // The look fills the done part of a bar in this colour, inside the bar's frame.
    static constexpr COLORREF kBarFill = RGB(110, 180, 90);
    // Columns beside the bar's tip that are the status bar's own.
    static constexpr int kMargin = 3;

    // The size text of a tip "[<digits> bytes]"; empty for any other tip.
    static std::string SizeOfTip(const std::string& tips)
    {
        const std::string end = " bytes]";
        if (tips.size() <= end.size() + 1 || tips[0] != '[' ||
            tips.compare(tips.size() - end.size(), end.size(), end) != 0)
            return std::string();
        const std::string digits = tips.substr(1, tips.size() - 1 - end.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos)
            return std::string();
        return tips.substr(1, tips.size() - 2);
    }

    static std::string SizeTipAt(const ProgramUnderTest& program, HWND bar, int x, int y)
    {
        INPUT move = RealMouse(bar, {x, y}, 0);
        SendInput(1, &move, sizeof move);
        Sleep(30);
        SendMessageA(bar, WM_NULL, 0, 0);
        return SizeOfTip(ShownTips(program));
    }

    // The real mouse along the status bar until the tip names a size, then to the bar's first and last
    // column; then off the bar, and its columns read as they show.
    static SizeBarReading ReadSizeBar(const ProgramUnderTest& program, HWND frame)
    {
        SizeBarReading reading;
        HWND bar = GetDlgItem(frame, kStatusBarId);
        RECT client = {};
        GetClientRect(bar, &client);
        const int y = client.bottom / 2;
        SetForegroundWindow(frame);
        for (int x = 0; x < client.right && reading.left < 0; x += 6)
            if (!(reading.text = SizeTipAt(program, bar, x, y)).empty())
                reading.left = x;
        if (reading.left < 0)
            return reading;
        while (reading.left > 0 && !SizeTipAt(program, bar, reading.left - 1, y).empty())
            --reading.left;
        reading.right = reading.left + 1;
        while (reading.right < client.right && !SizeTipAt(program, bar, reading.right, y).empty())
            ++reading.right;

        RECT frameRect = {};
        GetClientRect(frame, &frameRect);
        INPUT away = RealMouse(frame, {frameRect.right / 2, frameRect.bottom / 2}, 0);
        SendInput(1, &away, sizeof away);
        ProgramUnderTest::WaitUntil([&] { return ShownTips(program).empty(); }, kDialogLimit);
        RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // The screen as it shows: another process's window answers no pixels of its own.
        HDC screen = GetDC(nullptr);
        POINT origin = {0, 0};
        ClientToScreen(bar, &origin);
        const auto shownAt = [&](int x, int row) { return GetPixel(screen, origin.x + x, origin.y + row); };
        // The bar's frame: the columns beside the status bar's own colour; the fill starts inside it.
        const COLORREF background = shownAt(reading.left - kMargin, y);
        int frameLeft = -1, frameRight = -1;
        for (int x = reading.left - kMargin; x < reading.right + kMargin; ++x)
            if (shownAt(x, y) != background)
            {
                frameLeft = frameLeft < 0 ? x : frameLeft;
                frameRight = x;
            }
        if (frameLeft < 0)
            return reading;
        reading.span = frameRight - frameLeft - 1;
        int lastFilled = -1;
        for (int x = frameLeft + 1; x < frameRight; ++x)
            for (int row = 0; row < client.bottom; ++row)
                if (shownAt(x, row) == kBarFill)
                    lastFilled = std::max(lastFilled, x);
        reading.filled = lastFilled < 0 ? 0 : lastFilled - frameLeft;
        // Over the bar's middle rows, beside its fill and its empty face, the text's colour.
        const COLORREF face = shownAt(frameRight - 1, y);
        for (int x = frameLeft + 1; x < frameRight; ++x)
            for (int row = y - 2; row <= y + 2; ++row)
            {
                const COLORREF shown = shownAt(x, row);
                reading.textDrawn = reading.textDrawn || (shown != face && shown != kBarFill);
            }
        ReleaseDC(nullptr, screen);
        return reading;
    }

    // The bar names a size in bytes, draws it over itself and is filled by the size's share of the
    // model's memory, which a converted project fits in.
    static void ExpectTheShareOfItsMemory(const SizeBarReading& reading, uint32_t memory)
    {
        ASSERT_GE(reading.left, 0) << "no tip of the status bar names the project's size";
        ASSERT_GT(reading.span, 0) << "the bar shows";
        const unsigned long size = std::stoul(reading.text);
        EXPECT_GT(size, 0u) << reading.text;
        const uint64_t share = std::min<uint64_t>(uint64_t{size} * 100u / memory, 100u);
        EXPECT_LT(share, 100u) << reading.text << " fits the model's " << memory << " bytes";
        EXPECT_EQ(static_cast<int>(reading.span * share / 100), reading.filled) << reading.text << ", " << share << " %";
        EXPECT_TRUE(reading.textDrawn) << "the size is written over the bar";
    }
};

// The converted project shows its size in the status bar against its model's memory, and so it does when
// its saved file is opened again: the same share of the bar.
TEST_P(ProjectSizeBarProgramTest, ShowsTheConvertedProjectsShareOfItsModelsMemoryAndTheSameShareOnceReopened)
{
    const OlderProjectProgramTests::OlderCase& c = GetParam();
    const uint32_t memory = OlderProjectProgramTests::MemoryOf(c.series);
    ASSERT_NE(0u, memory) << c.series;
    const std::string olderFile = MakeOlderProject(c);
    ASSERT_FALSE(olderFile.empty()) << m_generated;
    const std::string target = m_folder.Path() + "converted\\";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    const std::string savedFile = target + OlderProjectProgramTests::kOlderName + c.fileEnding;

    SizeBarReading converted;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, c, olderFile, target, frame));
        converted = ReadSizeBar(program, frame);
        Choose(frame, kSaveProject);
        ExitCleanly(program, frame);
        EXPECT_TRUE(WaitUntilWritten(savedFile)) << savedFile;
    }
    {
        SCOPED_TRACE("converted");
        ExpectTheShareOfItsMemory(converted, memory);
    }
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + savedFile + "\""));
    HWND frame = ProjectFrame(program);
    ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const SizeBarReading reopened = ReadSizeBar(program, frame);
    ExitCleanly(program, frame);
    {
        SCOPED_TRACE("reopened");
        ExpectTheShareOfItsMemory(reopened, memory);
    }
    EXPECT_EQ(converted.filled, reopened.filled) << converted.text << " then " << reopened.text;
}

INSTANTIATE_TEST_SUITE_P(ConvertedSizes, ProjectSizeBarProgramTest,
                         testing::ValuesIn(OlderProjectProgramTests::kSizeBarProjects),
                         OlderProjectProgramTests::CaseName);

// The older projects converted with the conversion question switched off ("Do not show this message
// again" ticked once), each opened through File > Open: "Select Project" still names where the
// converted project goes, the converted project is written there and the older project, a packed file
// or a folder, is as it was.
class SwitchedOffQuestionProgramTest : public OlderProjectProgramTest
{
protected:
    void ConvertFromTheMenuWithoutTheQuestion(const OlderProjectProgramTests::OlderCase& c)
    {
        ASSERT_TRUE(WritePrivateProfileStringA("CONFIRMATION_MESSAGE_STATUS", "CONVERT_PROJECT", "0",
                                               m_settingsFile.c_str()));
        const std::string olderFile = MakeOlderProject(c);
        ASSERT_FALSE(olderFile.empty()) << m_generated;
        const Tree olderBefore = TreeOf(m_folder.Path() + "older\\");
        const std::string target = m_folder.Path() + "converted\\";
        ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));

        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        ASSERT_NO_FATAL_FAILURE(OpenProject(program, mainWindow, olderFile));
        ASSERT_NO_FATAL_FAILURE(AnswerTheConversion(program, c, target, false));
        HWND frame = ProjectFrame(program);
        ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_TRUE(Exists(target + OlderProjectProgramTests::kOlderName + c.fileEnding))
            << "converted where the user chose";
        ExitCleanly(program, frame);
        EXPECT_EQ(olderBefore, TreeOf(m_folder.Path() + "older\\")) << "the older project as it was";
        EXPECT_EQ(std::vector<std::string>{}, WorkingFolders());
    }
};

TEST_F(SwitchedOffQuestionProgramTest, APackedProjectStillGoesWhereTheUserChooses)
{
    ConvertFromTheMenuWithoutTheQuestion({"Rask", "4.10", ".RSK", true, false, false});
}

TEST_F(SwitchedOffQuestionProgramTest, AFolderProjectConvertsAsWithTheQuestion)
{
    ConvertFromTheMenuWithoutTheQuestion({"Tavo", "3.10", ".TVO", false, false, false});
}

// A packed Brax 2.00 project, its picture library folder "LIB" among its files, opened through File >
// Open as a new user opens it, converted, saved and closed: neither its unpacked copy nor the converted
// project's working folder stays in the temporary folder, and the next start offers nothing.
TEST_F(OlderProjectProgramTest, APackedProjectWithALibraryFolderOpenedFromTheMenuLeavesNothingInTemp)
{
    const OlderProjectProgramTests::OlderCase c = {"Brax", "2.00", ".BRX", true, false, true};
    const std::string olderFile = MakeOlderProject(c);
    ASSERT_FALSE(olderFile.empty()) << m_generated;
    bool library = false;
    for (const auto& file : TreeOf(m_folder.Path() + "older\\Line\\"))
        library = library || file.first.rfind("LIB\\", 0) == 0;
    ASSERT_TRUE(library) << "the generated project has a picture library folder";
    const std::string target = m_folder.Path() + "converted\\";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    const std::string savedFile = target + OlderProjectProgramTests::kOlderName + c.fileEnding;
    {
        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        ASSERT_NO_FATAL_FAILURE(OpenProject(program, mainWindow, olderFile));
        ASSERT_NO_FATAL_FAILURE(AnswerTheConversion(program, c, target));
        HWND frame = ProjectFrame(program);
        ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        Choose(frame, kSaveProject);
        ExitCleanly(program, frame);
        EXPECT_TRUE(WaitUntilWritten(savedFile)) << savedFile;
    }
    EXPECT_EQ(std::vector<std::string>{}, WorkingFolders()) << "nothing of the conversion stays";
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    EXPECT_EQ(nullptr, program.FindDialog()) << "no recovery offer: " << WindowTitle(program.FindDialog());
    ExitCleanly(program, mainWindow);
}

// A conversion whose project file cannot be written where the user chose (as in a read-only folder; here
// a file of its name that another program holds, since the test's user may write anywhere): the save of
// the converted project fails, the box says that the conversion is not kept, no project stays open,
// nothing is left in the temporary folder or the chosen folder, and the older project is as it was.
TEST_F(OlderProjectProgramTest, AConversionIntoAFolderThatCannotTakeItsFileKeepsNothingAndSaysSo)
{
    const OlderProjectProgramTests::OlderCase c = {"Rask", "4.50", ".RSK", true, false, false};
    const std::string olderFile = MakeOlderProject(c);
    ASSERT_FALSE(olderFile.empty()) << m_generated;
    const Tree olderBefore = TreeOf(m_folder.Path() + "older\\");
    const std::string target = m_folder.Path() + "converted\\";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    const std::string projectFile = target + OlderProjectProgramTests::kOlderName + c.fileEnding;
    HANDLE held = CreateFileA(projectFile.c_str(), GENERIC_READ, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());

    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + olderFile + "\""));
    ASSERT_NO_FATAL_FAILURE(AnswerConversion(program, c.format, target));
    HWND replace = NextDialog(program, IDYES);
    ASSERT_NE(nullptr, replace) << "the chooser's question whether to replace the file";
    ASSERT_TRUE(MessageBoxAnswerer::AnswerWindow(replace, IDYES));
    // The box once it shows (the progress window shows before it), and no other after it.
    const std::string expected = texts.MessageText(TXT_MSG_CONVERTED_PROJECT_NOT_WRITTEN);
    const bool told = AnswerBoxOfText(program, expected.substr(0, expected.find("%s")), true);
    HWND frame = program.WaitForSettledMainWindow(kStartLimit);
    const std::string after = frame != nullptr ? AnswerBox(program, IDOK, kSettleLimit) : std::string();
    CloseHandle(held);
    EXPECT_TRUE(told) << "the conversion is not kept; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ("", after) << "no further box";
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(std::string::npos, WindowTitle(frame).find(OlderProjectProgramTests::kOlderName))
        << WindowTitle(frame);
    EXPECT_EQ((Tree{{OlderProjectProgramTests::kOlderName + std::string(c.fileEnding), ""}}), TreeOf(target))
        << "nothing written where the project was to go";
    EXPECT_EQ(std::vector<std::string>{}, WorkingFolders()) << "the conversion keeps nothing";
    ExitCleanly(program, frame);
    EXPECT_EQ(olderBefore, TreeOf(m_folder.Path() + "older\\")) << "the older project as it was";
}

// The program ended by force (by its process id) while it converts a packed Brax 2.00 project of many
// screens, whose older files hold a transfer file of their own: the next start offers nothing for
// recovery (the conversion's copies hold no unsaved work) and removes what the conversion left.
TEST_F(OlderProjectProgramTest, AKilledConversionLeavesNothingTheNextStartOffers)
{
    const OlderProjectProgramTests::OlderCase c = {"Brax", "2.00", ".BRX", true, false, true};
    const std::string olderFile = MakeOlderProject(c, "200 0");
    ASSERT_FALSE(olderFile.empty()) << m_generated;
    const std::string target = m_folder.Path() + "converted\\";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    std::vector<std::string> left;
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start("\"" + olderFile + "\""));
        ASSERT_NO_FATAL_FAILURE(AnswerConversion(program, c.format, target));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND progress = program.FindDialog();
                return progress != nullptr && IsWindowVisible(GetDlgItem(progress, IDC_PROGRESS_CANCEL));
            },
            kStartLimit))
            << "the conversion runs";
        ASSERT_NO_FATAL_FAILURE(EndByProcessId(program));
        left = WorkingFolders();
    }
    EXPECT_FALSE(left.empty()) << "the killed conversion left its copies";
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    EXPECT_EQ(nullptr, program.FindDialog()) << "no recovery offer: " << WindowTitle(program.FindDialog());
    EXPECT_EQ(std::vector<std::string>{}, WorkingFolders()) << "left by the killed conversion: "
                                                           << testing::PrintToString(left);
    ExitCleanly(program, mainWindow);
    EXPECT_EQ(Tree{}, TreeOf(target)) << "nothing converted was written";
}

// A packed older project (a Rask 4.10 one of many screens, a Brax 2.00 and a Cimo 2.90 one), given on
// the command line, converted, saved with Ctrl+S as soon as the frame names the project and closed with
// Alt+F4, both from the keyboard; then the saved project started again and closed the same way: nothing
// of either session stays in the temporary folder.
class ManyScreensConversionProgramTest : public OlderProjectProgramTest
{
protected:
    // Keys of the real keyboard, pressed in order and released in the reverse order.
    static void RealKeys(HWND window, std::vector<WORD> keys)
    {
        SetForegroundWindow(window);
        std::vector<INPUT> input;
        for (size_t i = 0; i < keys.size() * 2; ++i)
        {
            INPUT one = {};
            one.type = INPUT_KEYBOARD;
            one.ki.wVk = i < keys.size() ? keys[i] : keys[keys.size() * 2 - 1 - i];
            one.ki.dwFlags = i < keys.size() ? 0 : KEYEVENTF_KEYUP;
            input.push_back(one);
        }
        SendInput(static_cast<UINT>(input.size()), input.data(), sizeof input[0]);
    }

    static uint64_t WriteTime(const std::string& path)
    {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
            return 0;
        return (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    }

    // Alt+F4 on the frame, and the program's clean end.
    void CloseWithAltF4(ProgramUnderTest& program, HWND frame)
    {
        HWND tagEditorWindow = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
        ProgramUnderTest tagEditor;
        ASSERT_TRUE(tagEditor.Attach(ProgramUnderTest::OwnerProcess(tagEditorWindow)));
        std::vector<HWND> windows = program.TopLevelWindows();
        windows.push_back(program.SlotWindow(SLOT_HUB));
        RealKeys(frame, {VK_MENU, VK_F4});
        ExpectCleanExit(program, windows, tagEditor);
    }

    // What the sessions left in the temporary folder: each working folder with its files.
    static std::string LeftInTemp()
    {
        std::string left;
        for (const std::string& folder : WorkingFolders())
        {
            left += folder + ":";
            for (const auto& file : TreeOf(Installation() + "Temp\\" + folder + "\\"))
                left += " " + file.first;
            left += "\n";
        }
        return left;
    }

    void ConvertSaveCloseAndReopen(const char* screens,
                                   const OlderProjectProgramTests::OlderCase& c = {"Rask", "4.10", ".RSK", true,
                                                                                    false, false})
    {
        const std::string olderFile = MakeOlderProject(c, screens);
        ASSERT_FALSE(olderFile.empty()) << m_generated;
        const std::string target = m_folder.Path() + "converted\\";
        ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
        const std::string savedFile = target + OlderProjectProgramTests::kOlderName + c.fileEnding;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, c, olderFile, target, frame));
            const uint64_t converted = WriteTime(savedFile);
            RealKeys(frame, {VK_CONTROL, 'S'});
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return WriteTime(savedFile) != converted; }, kStartLimit))
                << "Ctrl+S saved; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_NO_FATAL_FAILURE(CloseWithAltF4(program, frame));
        }
        EXPECT_EQ(std::vector<std::string>{}, WorkingFolders()) << "after the conversion's session: " << LeftInTemp();
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start("\"" + savedFile + "\""));
        HWND frame = ProjectFrame(program);
        ASSERT_NE(nullptr, frame) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_NO_FATAL_FAILURE(CloseWithAltF4(program, frame));
        EXPECT_EQ(std::vector<std::string>{}, WorkingFolders()) << "after the saved project's session: " << LeftInTemp();
    }
};

TEST_F(ManyScreensConversionProgramTest, TwentyFourBaseAndSixPopupScreensLeaveNothingInTemp)
{
    ConvertSaveCloseAndReopen("24 6");
}

TEST_F(ManyScreensConversionProgramTest, AHundredScreensLeaveNothingInTemp)
{
    ConvertSaveCloseAndReopen("100 0");
}

TEST_F(ManyScreensConversionProgramTest, ABrax200ProjectLeavesNothingInTemp)
{
    ConvertSaveCloseAndReopen("", {"Brax", "2.00", ".BRX", true, false, true});
}

TEST_F(ManyScreensConversionProgramTest, ACimo290ProjectLeavesNothingInTemp)
{
    ConvertSaveCloseAndReopen("", {"Cimo", "2.90", ".CMO", true, false, false});
}
