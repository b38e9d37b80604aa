// A project of the controller that names its data by tag, made in the installed program as an engineer
// makes one (File > New with that host protocol, or a project of another protocol converted into a copy
// of this one): the controller's exported tag list brought in on the
// host interface network page of the project settings (the tag editor writes the station's host tag
// document from it), a numeric display's address set to a tag on its General page, the project saved,
// a global script's trigger set to another tag on the project script sheet of the global scripts'
// table, the project saved, the program ended and started again with the project: the display's address
// and the trigger's condition are still the tags.
#include "ScriptBrowserTest.h"

#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaHostNetworkIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace TagProjectProgramTests
{
constexpr char kTagProtocol[] = "Ethernet/IP(Logix Native Tag)";
constexpr char kDefaultProtocol[] = "MODBUS TCP";
constexpr char kModel[] = "Seva 54";
// Convert Project, into a copy with other settings (the status bar's protocol pane), and the copy's name.
constexpr WPARAM kConvertProjectCopy = 35121;
constexpr char kConvertedName[] = "Tagged";
constexpr WPARAM kProjectSettings = 25307;
constexpr WPARAM kNumericDisplayTool = 25633;
constexpr POINT kFrom = {120, 20};
constexpr POINT kTo = {200, 60};
// The first station's tag, as an address names it.
constexpr char kTag[] = "0:Speed";
constexpr char kTriggerTag[] = "0:Running";
constexpr WPARAM kGlobalScripts = 32882;
// The controller's tag list in its table form, as its programming software exports it.
constexpr char kTagList[] = "remark,\"export\"\r\nTYPE,SCOPE,NAME,DESCRIPTION,DATATYPE,SPECIFIER,ATTRIBUTES\r\n"
                            "TAG,,Speed,\"rpm\",\"INT\",\"\",\"\"\r\nTAG,,Running,\"\",\"BOOL\",\"\",\"\"\r\n";
} // namespace TagProjectProgramTests

class TagProjectProgramTest : public ScriptBrowserTest
{
protected:
    // The page that holds the station list and both tag buttons (the list's number is a common one).
    static HWND HostNetworkPage(HWND sheet)
    {
        const int pages = static_cast<int>(SendMessageA(PropSheet_GetTabControl(sheet), TCM_GETITEMCOUNT, 0, 0));
        for (int index = 0; index < pages; ++index)
        {
            SendMessageA(sheet, PSM_SETCURSEL, index, 0);
            HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            if (page != nullptr && GetDlgItem(page, IDC_HNP_STATION_LIST) != nullptr &&
                GetDlgItem(page, IDC_HNP_IMPORT_TAG_FILE) != nullptr && GetDlgItem(page, IDC_HNP_TAG_BROWSER) != nullptr)
                return page;
        }
        return nullptr;
    }

    // The first station chosen on the host interface network page (or no row, which stands for the first
    // station) and the tag list with its import button, the sheet then closed with OK (leaving the page
    // has the device manager read the host tag files).
    static void BringInTheTagList(ProgramUnderTest& program, HWND frame, const std::string& list,
                                  bool chooseFirstRow = true)
    {
        // The page offers the import while the tag editor runs, which the program starts with the project.
        ASSERT_NE(nullptr, program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit)) << "the tag editor";
        Choose(frame, TagProjectProgramTests::kProjectSettings);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        ASSERT_NE(nullptr, sheet) << "the project settings";
        HWND page = HostNetworkPage(sheet);
        ASSERT_NE(nullptr, page) << "the host interface network page";
        HWND import = GetDlgItem(page, IDC_HNP_IMPORT_TAG_FILE);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return IsWindowVisible(import) && IsWindowEnabled(import); }, kStartLimit))
            << "the import button of a tag project: shown " << IsWindowVisible(import) << ", enabled "
            << IsWindowEnabled(import);
        // the first station's row chosen, its tag list then asked for
        if (chooseFirstRow)
        {
            ASSERT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(page, IDC_HNP_STATION_LIST), 0));
        }
        ASSERT_TRUE(DialogDriver::PressButton(page, IDC_HNP_IMPORT_TAG_FILE));
        ASSERT_TRUE(AnswerFileDialog(program, sheet, list)) << "the file dialog of the import";
        Settle(page);
        CloseSheet(program, sheet, IDOK);
    }

    // Convert Project into a copy of the project with the host protocol chosen in the converted
    // project's settings, named kConvertedName in the folder, every question confirmed; the frame of
    // the converted project, null when a step's window did not come.
    static HWND ConvertToProtocol(ProgramUnderTest& program, HWND frame, const std::string& folder,
                                  const InstalledTexts& texts, const char* protocol)
    {
        Choose(frame, TagProjectProgramTests::kConvertProjectCopy);
        HWND settings = NextDialog(program, IDC_SUMMARY_PROTOCOL);
        EXPECT_NE(nullptr, settings) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (settings == nullptr || !DialogDriver::ChooseListItem(settings, IDC_SUMMARY_PROTOCOL, protocol))
            return nullptr;
        RemoteControls::Notify(settings, IDC_SUMMARY_PROTOCOL, CBN_SELCHANGE);
        if (!DialogDriver::PressButton(settings, IDOK))
            return nullptr;
        EXPECT_EQ(texts.MessageText(TXT_MSG_CONVERSION_CONFIRM), AnswerBoxOver(program, {settings}, IDOK));
        HWND chooser = NextDialog(program, IDC_CHOOSER_NAME);
        EXPECT_NE(nullptr, chooser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (chooser == nullptr || !DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, folder) ||
            !DialogDriver::SetControlText(chooser, IDC_CHOOSER_NAME, TagProjectProgramTests::kConvertedName) ||
            !DialogDriver::PressButton(chooser, IDOK))
            return nullptr;
        HWND converted = NextMainWindow(program, frame);
        // The conversion ends with its notice over the converted project's frame.
        EXPECT_EQ(texts.MessageText(TXT_MSG_MODEL_CHANGED), AnswerBox(program, IDOK));
        return converted;
    }

    // The project tree's "Tag Browser" node double-clicked: the tag editor's window in front, and the rows
    // of its tag list, each "[station|scope|tag|data type|comment]".
    static std::string TagEditorRows(ProgramUnderTest& program, const InstalledTexts& texts)
    {
        const std::string node = texts.UiText(TXT_UI_TREE_TAG_BROWSER);
        EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + node + "\"")) << node;
        HWND editor = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return editor != nullptr && IsWindowVisible(editor); }, kDialogLimit))
            << "the tag editor's window";
        HWND list = editor != nullptr ? GetDlgItem(editor, 100) : nullptr;
        std::string rows;
        ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(list) > 0; }, kDialogLimit);
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
        {
            rows += "[";
            for (int column = 0; column < 5; ++column)
                rows += (column > 0 ? "|" : "") + RemoteControls::ListViewText(list, row, column);
            rows += "]";
        }
        return rows;
    }

    // The controller's tag list written into the folder: its path.
    static std::string TagListIn(const TempFolder& folder)
    {
        const std::string list = folder.File("Line.csv");
        std::ofstream(list, std::ios::binary) << TagProjectProgramTests::kTagList;
        return list;
    }

    // A numeric display drawn on the view and given the first station's tag on its General page, then
    // OK: what the page shows when opened again, which holds the tag.
    static std::string DisplayOnTheTag(ProgramUnderTest& program, HWND frame, HWND view)
    {
        using namespace TagProjectProgramTests;
        DrawWithTool(frame, view, kNumericDisplayTool, kFrom, kTo);
        DisplayAddress(program, view, kTag);
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        const std::string afterOk = DisplayAddress(program, view);
        EXPECT_NE(std::string::npos, afterOk.find(kTag)) << "after OK: " << afterOk;
        return afterOk;
    }

    // The host type the host interface driver page names, the project settings closed with Cancel.
    static std::string HostTypeShown(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, TagProjectProgramTests::kProjectSettings);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        EXPECT_NE(nullptr, sheet) << "the project settings";
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_HIF_LINK_ENABLED) : nullptr;
        EXPECT_NE(nullptr, page) << "the host interface driver page";
        const std::string shown = page != nullptr ? ProgramUnderTest::ControlText(page, IDC_HIF_HOST_TYPE) : "";
        if (sheet != nullptr)
            CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }

    // The display's General page: its address set when one is given, then OK; else read and Cancel.
    static std::string DisplayAddress(ProgramUnderTest& program, HWND view, const char* address = nullptr)
    {
        using namespace TagProjectProgramTests;
        HWND sheet = SheetOpenedAt(program, view, Between(kFrom, kTo));
        EXPECT_NE(nullptr, sheet) << "the display's sheet";
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_NUMDISP_ADDRESS) : nullptr;
        EXPECT_NE(nullptr, page) << "the General page";
        if (page == nullptr)
            return std::string();
        if (address != nullptr)
        {
            EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, address));
        }
        const std::string shown = ProgramUnderTest::ControlText(page, IDC_NUMDISP_ADDRESS);
        CloseSheet(program, sheet, address != nullptr ? IDOK : IDCANCEL);
        return shown;
    }

    // The global scripts' table, its first entry's project script sheet opened with Edit: on the
    // trigger page the entry switched on with script 1 and the trigger while the tag is on, then OK on
    // the sheet and the table, when a tag is given; else the condition shown, both closed with Cancel.
    static std::string TriggerCondition(ProgramUnderTest& program, HWND frame, const InstalledTexts& texts,
                                        const char* tag = nullptr)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        Choose(frame, TagProjectProgramTests::kGlobalScripts);
        HWND table = NewWindowWith(program, before, IDC_GLOBAL_SCRIPTS_GRID);
        EXPECT_NE(nullptr, table) << "the global scripts' table";
        if (table == nullptr)
            return std::string();
        EXPECT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(table, IDC_GLOBAL_SCRIPTS_GRID), 0));
        Click(table, IDC_GLOBAL_SCRIPTS_EDIT);
        HWND sheet = NewWindowWith(program, {table}, IDC_PSCRIPT_ENABLE);
        EXPECT_NE(nullptr, sheet) << "the project script sheet";
        HWND general = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_PSCRIPT_ENABLE) : nullptr;
        if (general != nullptr && tag != nullptr)
        {
            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_PSCRIPT_ENABLE), kDialogLimit));
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_PSCRIPT_NUMBER, "1"));
        }
        HWND trigger = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_PTRIG_CONDITION) : nullptr;
        EXPECT_NE(nullptr, trigger) << "the trigger page";
        std::string shown;
        if (trigger != nullptr && tag != nullptr)
        {
            EXPECT_TRUE(
                DialogDriver::ChooseListItem(trigger, IDC_PTRIG_KIND, texts.UiText(TXT_UI_TRIGGER_WHILE_ON)));
            // the page takes the kind, and only then the condition it asks for
            RemoteControls::NotifyHandled(trigger, IDC_PTRIG_KIND, CBN_SELCHANGE);
            EXPECT_TRUE(DialogDriver::SetControlText(trigger, IDC_PTRIG_CONDITION, tag));
        }
        if (trigger != nullptr)
            shown = DialogDriver::WindowText(GetDlgItem(trigger, IDC_PTRIG_CONDITION));
        if (sheet != nullptr)
            CloseSheet(program, sheet, tag != nullptr ? IDOK : IDCANCEL);
        Click(table, tag != nullptr ? IDC_GLOBAL_SCRIPTS_OK : IDC_GLOBAL_SCRIPTS_CANCEL);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(table); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        return shown;
    }
};

TEST_F(TagProjectProgramTest, ADisplayAndAGlobalScriptTriggerOnImportedTagsKeepTheirTagsThroughARestart)
{
    using namespace TagProjectProgramTests;
    const InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    const std::string list = TagListIn(folder);
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    std::string afterOk;
    std::string triggerAfterOk;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), kModel, frame, view, kTagProtocol));
        ASSERT_NO_FATAL_FAILURE(BringInTheTagList(program, frame, list));
        afterOk = DisplayOnTheTag(program, frame, view);
        ASSERT_NO_FATAL_FAILURE(WriteScript(program, texts, "RETURN = 0;"));
        TriggerCondition(program, frame, texts, kTriggerTag);
        triggerAfterOk = TriggerCondition(program, frame, texts);
        EXPECT_NE(std::string::npos, triggerAfterOk.find(kTriggerTag)) << "after OK: " << triggerAfterOk;
        ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
    EXPECT_EQ(afterOk, DisplayAddress(program, view)) << "after a restart";
    EXPECT_EQ(triggerAfterOk, TriggerCondition(program, frame, texts)) << "after a restart";
    ExitCleanly(program, frame);
}

// The tag editor closed by its user, as its window's close does it, then the import pressed on the
// network page: the program starts the editor again, the tags come in and a display takes one, and the
// editor's box names the rows of the list it did not take (an alias and a tag without its type).
TEST_F(TagProjectProgramTest, AnImportWithTheTagEditorClosedStartsItAgainAndNamesTheRowsNotTaken)
{
    using namespace TagProjectProgramTests;
    TempFolder folder;
    const std::string list = folder.File("Rows.csv");
    std::ofstream(list, std::ios::binary) << std::string(kTagList) +
                                                 "TAG,,Level,\"\",\"DINT\"\r\nTAG,,Count,\"\",\"INT\"\r\n"
                                                 "ALIAS,,Fast,\"\",\"\"\r\nTAG,,Short\r\n";
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), kModel, frame, view, kTagProtocol));
    HWND editor = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
    ASSERT_NE(nullptr, editor) << "the tag editor started with the project";
    PostMessageA(editor, WM_CLOSE, 0, 0);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(editor); }, kDialogLimit)) << "the editor closed";
    ASSERT_NO_FATAL_FAILURE(BringInTheTagList(program, frame, list));
    HWND again = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
    ASSERT_TRUE(again != nullptr && again != editor && IsWindow(again)) << "the tag editor started again";
    DWORD editorProcess = 0;
    GetWindowThreadProcessId(again, &editorProcess);
    HWND box = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window = GetTopWindow(nullptr); window != nullptr && box == nullptr;
                 window = GetWindow(window, GW_HWNDNEXT))
            {
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                char name[16] = {};
                GetClassNameA(window, name, sizeof name);
                if (process == editorProcess && IsWindowVisible(window) && std::string(name) == "#32770")
                    box = window;
            }
            return box != nullptr;
        },
        kDialogLimit);
    ASSERT_NE(nullptr, box) << "the tag editor's box";
    EXPECT_EQ("2 of 6 rows were not taken from the tag list " + list + ".", MessageBoxAnswerer::TextOfWindow(box));
    MessageBoxAnswerer::AnswerWindow(box, IDOK);
    DisplayOnTheTag(program, frame, view);
    ExitCleanly(program, frame, IDNO);
}

// The import pressed with no station row chosen brings the first station's tags in: a display takes one,
// and the tag editor's window lists them under their station (it listed the messages it was sent).
TEST_F(TagProjectProgramTest, AnImportWithNoStationChosenBringsTheFirstStationsTagsIn)
{
    using namespace TagProjectProgramTests;
    const InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    const std::string list = TagListIn(folder);
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), kModel, frame, view, kTagProtocol));
    ASSERT_NO_FATAL_FAILURE(BringInTheTagList(program, frame, list, false));
    DisplayOnTheTag(program, frame, view);
    EXPECT_EQ("[0|Controller|Speed|INT|rpm][0|Controller|Running|BOOL|]", TagEditorRows(program, texts));
    ASSERT_TRUE(SaveUntilWritten(program, frame, folder.File(std::string(kProjectName) + kProjectFileEnding)));
    ExitCleanly(program, frame);
}

// A project of the default protocol converted into a copy of the tag protocol is a project of tags at
// once, before any save and reopen: the tag list brought in on its network page, a numeric display on
// its screen takes a tag and shows it again after OK, and after a save, an exit and a new start.
TEST_F(TagProjectProgramTest, AProjectConvertedToTheTagProtocolTakesATagAtOnceAndKeepsIt)
{
    using namespace TagProjectProgramTests;
    const InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    const std::string list = TagListIn(folder);
    const std::string convertedFile = folder.File(std::string(kConvertedName) + kProjectFileEnding);
    std::string afterOk;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 52", frame, view));
        ASSERT_TRUE(SaveUntilWritten(program, frame, folder.File(std::string(kProjectName) + kProjectFileEnding)));
        HWND converted = ConvertToProtocol(program, frame, folder.Path(), texts, kTagProtocol);
        ASSERT_NE(nullptr, converted) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_NO_FATAL_FAILURE(BringInTheTagList(program, converted, list));
        EXPECT_EQ("[0|Controller|Speed|INT|rpm][0|Controller|Running|BOOL|]", TagEditorRows(program, texts));
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        view = OnlyScreenView(converted);
        ASSERT_NE(nullptr, view);
        afterOk = DisplayOnTheTag(program, converted, view);
        ASSERT_TRUE(SaveUntilWritten(program, converted, convertedFile)) << "the converted project file";
        ExitCleanly(program, converted);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, convertedFile, frame, view));
    EXPECT_EQ(afterOk, DisplayAddress(program, view)) << "after a restart";
    ExitCleanly(program, frame);
}

// A project of the tag protocol converted into a copy of the default protocol names its data plainly
// again: saved, ended and started again, the copy is still of the default protocol.
TEST_F(TagProjectProgramTest, AProjectConvertedFromTheTagProtocolStaysOfTheProtocolChosen)
{
    using namespace TagProjectProgramTests;
    const InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    const std::string convertedFile = folder.File(std::string(kConvertedName) + kProjectFileEnding);
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), kModel, frame, view, kTagProtocol));
        ASSERT_TRUE(SaveUntilWritten(program, frame, folder.File(std::string(kProjectName) + kProjectFileEnding)));
        HWND converted = ConvertToProtocol(program, frame, folder.Path(), texts, kDefaultProtocol);
        ASSERT_NE(nullptr, converted) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(0u, HostTypeShown(program, converted).rfind(kDefaultProtocol, 0));
        ASSERT_TRUE(SaveUntilWritten(program, converted, convertedFile)) << "the converted project file";
        ExitCleanly(program, converted);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, convertedFile, frame));
    const std::string afterRestart = HostTypeShown(program, frame);
    EXPECT_EQ(0u, afterRestart.rfind(kDefaultProtocol, 0)) << "after a restart: " << afterRestart;
    ExitCleanly(program, frame);
}
