// The workspace of each series' core, in process over scripted components: what the Seva and the Rask
// table make its project start, close, transfer data, file transfer, transfer-project import, address
// change and help, object-file lists and print do. Each test runs once a series; the Seva row shows
// the Seva core as it was. The series' libraries are left out of its table here (their loading has
// tests of its own), so that the start reaches the components the test scripts.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "CIniFile.h"
#include "CMap.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FormatVersion.h"
#include "MessageBoxAnswerer.h"
#include "ProgramFolder.h"
#include "ProjectOperationMessages.h"
#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "SerializerSeries.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/UserSettingsRecord.h"
#include "Records/Screens/ObjectFileComparison.h"
#include "SevaEditorCommandsFixture.h"
#include "SevaSeries.h"

namespace SeriesWorkspaceTests
{
using namespace SevaEditorCommandsFixture;

struct SeriesRow
{
    const char* name;
    const SeriesTable& (*table)();
};
const SeriesRow kSeriesRows[] = {{"Seva", &SevaSeries}, {"Rask", &RaskSeries}};
// Every core, for the rules the older cores change.
const SeriesRow kAllSeriesRows[] = {{"Seva", &SevaSeries}, {"Rask", &RaskSeries}, {"Tavo", &TavoSeries},
                                    {"Lobi", &LobiSeries}, {"Mivo", &MivoSeries}, {"Cimo", &CimoSeries},
                                    {"Brax", &BraxSeries}};

// The row's table without its libraries, named for the fixture's life before its workspace is made.
class SeriesChoice
{
protected:
    explicit SeriesChoice(const SeriesRow& row) : m_table(WithoutLibraries(row.table())), m_scope(m_table) {}

private:
    static SeriesTable WithoutLibraries(SeriesTable table)
    {
        table.libraryCount = 0;
        table.temporaryLoadCount = 0;
        table.temporaryRequiredCount = 0;
        table.temporaryFreeCount = 0;
        table.takenFromHubCount = 0;
        return table;
    }

    SeriesTable m_table;
    CoreSeriesScope m_scope;
};

// The hub's integer check as the main program's hub makes it: digits, a '-' allowed first.
bool IsDecimalInteger(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int index = 0; index < text.GetLength(); ++index)
        if (!(text[index] >= '0' && text[index] <= '9') && !(index == 0 && text[index] == '-' && text.GetLength() > 1))
            return false;
    return true;
}

class SeriesWorkspaceTest : public SeriesChoice,
                            public SevaEditorCommandsTest,
                            public ::testing::WithParamInterface<SeriesRow>
{
protected:
    SeriesWorkspaceTest() : SeriesChoice(GetParam()) {}

    void SetUp() override
    {
        SevaEditorCommandsTest::SetUp();
        m_host.SetHubExtra([this](UINT m, WPARAM w, LPARAM l) { return AnswerHub(m, w, l); });
        for (const auto& [slot, component] :
             {std::make_pair(SLOT_PROJECT_DB, &m_projectDb), std::make_pair(SLOT_FONT_MANAGER, &m_fonts),
              std::make_pair(SLOT_REPRESENTATION, &m_representation), std::make_pair(SLOT_STRING_RESOURCES, &m_strings),
              std::make_pair(SLOT_TAG_EDITOR, &m_tagEditor)})
            m_host.Register(slot, component->Window());
        m_strings.SetDefaultAnswer(0);
        for (UINT message : {WM_STR_GET_UI_TEXT, WM_STR_GET_MESSAGE_TEXT, WM_STR_GET_TEXT3})
            m_strings.Answer(message,
                             [message](WPARAM number, LPARAM lParam)
                             {
                                 const char* prefix = message == WM_STR_GET_UI_TEXT        ? "UI"
                                                      : message == WM_STR_GET_MESSAGE_TEXT ? "MSG"
                                                                                           : "T3";
                                 TextAt(static_cast<WPARAM>(lParam)) = (prefix + std::to_string(number)).c_str();
                                 return LRESULT(1);
                             });
        m_projectDb.AnswerInt(WM_PDB_GET_MODEL, 52);
        m_projectDb.Answer(WM_PDB_GET_SETTINGS_FILE_NAME, TextAnswer("MODEL52.INI"));
        m_projectDb.Answer(WM_PDB_GET_TRANSFER_TEXT, TextAnswer("RCP"));
        m_projectDb.Answer(WM_PDB_GET_PROJECT_EXTENSIONS,
                           [](WPARAM, LPARAM lParam)
                           {
                               reinterpret_cast<CStringArray*>(lParam)->Add("VQ52");
                               return LRESULT(1);
                           });
        m_projectDb.Answer(WM_PDB_GET_VERSION,
                           [](WPARAM, LPARAM lParam)
                           {
                               *reinterpret_cast<float*>(lParam) = 4.7f;
                               return LRESULT(1);
                           });
        m_fonts.Answer(WM_FONT_LOAD_SETTINGS, RecordedText(m_fontSettings));
        m_fonts.Answer(WM_FONT_LOAD_EDITOR_FONTS, RecordedText(m_panelFontSettings, &m_panelFontAnswer));
        m_projectManager.Answer(WM_PM_IS_MODIFIED,
                                [this](WPARAM, LPARAM lParam)
                                {
                                    *reinterpret_cast<int32_t*>(lParam) = m_modified;
                                    return LRESULT(1);
                                });
        m_projectManager.AnswerInt(WM_PM_GET_PROJECT_SETTING_E, 0);
        m_projectManager.Answer(WM_PM_GET_PROJECT_SETTING_B,
                                [this](WPARAM wParam, LPARAM)
                                {
                                    *reinterpret_cast<int32_t*>(wParam) = m_readOnly;
                                    return LRESULT(1);
                                });
        m_projectManager.Answer(WM_PM_SAVE_AS_TAG_PROJECT, [this](WPARAM, LPARAM) { return m_saveAsAnswer; });
        m_projectManager.Answer(WM_PM_GET_PROJECT_SETTINGS,
                                [this](WPARAM, LPARAM lParam)
                                {
                                    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                                    settings->m_ModelCode = m_openModel;
                                    settings->m_TagProtocolKind = m_tagKind;
                                    return LRESULT(1);
                                });
        m_serializer.Answer(WM_SER_READ_TRANSFER_PROJECT_INFO,
                            [this](WPARAM wParam, LPARAM lParam)
                            {
                                TextAt(wParam) = "4.7";
                                auto* record = reinterpret_cast<ProjectOpenRecord*>(lParam);
                                record->m_Opt19 = m_chosenPair[0];
                                record->m_Opt20 = m_chosenPair[1];
                                return LRESULT(1);
                            });
        m_workspace->ProjectOperations().SetFileChooser(
            [this](const CString&, CStringArray& paths)
            {
                ++m_dialogsShown;
                if (m_choices.empty())
                    return FALSE;
                for (const std::string& path : m_choices.front())
                    paths.Add(path.c_str());
                m_choices.pop_front();
                return TRUE;
            });
        m_workspace->ProjectOperations().SetLibraryLoader(
            [this](const CString& path)
            {
                m_loadedLibraries.push_back(static_cast<LPCSTR>(path));
                return reinterpret_cast<HINSTANCE>(1);
            },
            [](HINSTANCE) {});
        m_core.Answer(WM_CORE_START_DEVICE_COMM_1,
                      [this](WPARAM operation, LPARAM lParam)
                      {
                          m_sentOperation = static_cast<int>(operation);
                          const auto& files = *reinterpret_cast<const CStringArray*>(lParam);
                          for (int index = 0; index < files.GetSize(); ++index)
                              m_sentFiles.push_back(static_cast<LPCSTR>(files[index]));
                          return LRESULT(1);
                      });
    }

    bool IsRask() const { return std::string(GetParam().name) == "Rask"; }

    static FakeComponent::Handler TextAnswer(const char* text)
    {
        return [text](WPARAM, LPARAM lParam)
        {
            TextAt(static_cast<WPARAM>(lParam)) = text;
            return LRESULT(1);
        };
    }
    static FakeComponent::Handler RecordedText(std::vector<std::string>& texts, LRESULT* answer = nullptr)
    {
        return [&texts, answer](WPARAM, LPARAM lParam)
        {
            texts.push_back(static_cast<LPCSTR>(TextAt(static_cast<WPARAM>(lParam))));
            return answer != nullptr ? *answer : LRESULT(1);
        };
    }

    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_hubRequests.push_back(message);
        switch (message)
        {
        case WM_HUB_GET_MAIN_WINDOW:
            *reinterpret_cast<HWND*>(lParam) = m_main.Handle();
            return 1;
        case WM_HUB_IS_LAUNCHED:
            *reinterpret_cast<int32_t*>(lParam) = 0;
            return 2; // not 0, which would fall through to the folder answers
        case WM_HUB_COPY_FOLDER:
        case WM_HUB_ANNOUNCE_TAG_FILES:
            return 1;
        case WM_HUB_VALIDATE_INTEGER:
            *reinterpret_cast<int32_t*>(lParam) = IsDecimalInteger(TextAt(wParam)) ? 1 : 0;
            return 1;
        }
        return 0;
    }
    int HubCount(UINT message) const
    {
        return static_cast<int>(std::count(m_hubRequests.begin(), m_hubRequests.end(), message));
    }

    LRESULT Request(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        LRESULT result = 0;
        EXPECT_TRUE(m_workspace->HandleComponentMessage(message, wParam, lParam, &result)) << message;
        return result;
    }
    // A project record whose folders exist, for a start or a close to lock and release.
    ProjectOpenRecord ProjectRecord(const char* name)
    {
        ProjectOpenRecord record;
        const std::string files = m_host.Folder() + name + "Files\\";
        const std::string work = m_host.TempFolderPath() + name + "\\";
        CreateDirectoryA(files.c_str(), nullptr);
        CreateDirectoryA(work.c_str(), nullptr);
        record.m_ProjectPath = files.c_str();
        record.m_ProjectFolder = work.c_str();
        record.m_ProjectName = name;
        return record;
    }
    static std::vector<std::string> Texts(const MessageBoxAnswerer& boxes)
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }
    void ClearCalls()
    {
        for (FakeComponent* component : {&m_projectManager, &m_serializer, &m_devices, &m_tagEditor})
            component->Clear();
        m_hubRequests.clear();
    }

    FakeComponent m_projectDb, m_fonts, m_representation, m_strings, m_tagEditor;
    std::vector<UINT> m_hubRequests;
    std::vector<std::string> m_fontSettings;
    std::vector<std::string> m_panelFontSettings;
    LRESULT m_panelFontAnswer = 1;
    int32_t m_modified = 0;
    int32_t m_readOnly = 0;
    LRESULT m_saveAsAnswer = 1;
    int32_t m_openModel = 52;
    uint32_t m_tagKind = 1;
    std::array<uint8_t, 2> m_chosenPair = {0, 0};
    std::deque<std::vector<std::string>> m_choices;
    int m_dialogsShown = 0;
    int m_sentOperation = 0;
    std::vector<std::string> m_sentFiles;
    std::vector<std::string> m_loadedLibraries;
    int m_announcedBeforeHelp = -1;
};

INSTANTIATE_TEST_SUITE_P(Series, SeriesWorkspaceTest, ::testing::ValuesIn(kSeriesRows),
                         [](const ::testing::TestParamInfo<SeriesRow>& info) { return std::string(info.param.name); });

// --- the project start ---------------------------------------------------------------------------------

// The Rask font manager always reads "VQ.INI" and is sent 1059 with it; either refusing fails the
// start with the notice. The Seva one reads model 52's own file and hears no 1059.
TEST_P(SeriesWorkspaceTest, TheFontManagerStartsFromTheSeriesSettingsFile)
{
    const std::string expected = m_host.ConfigFolder() + (IsRask() ? "VQ.INI" : "MODEL52.INI");
    for (LRESULT panelFonts : {LRESULT{1}, LRESULT{0}})
    {
        m_fontSettings.clear();
        m_panelFontSettings.clear();
        m_hubRequests.clear();
        m_panelFontAnswer = panelFonts;
        ProjectOpenRecord record = ProjectRecord(panelFonts ? "Started" : "Refused");
        const bool started = !IsRask() || panelFonts == 1;
        EXPECT_EQ(Request(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, reinterpret_cast<LPARAM>(&record)),
                  started ? 1 : 0)
            << panelFonts;
        EXPECT_EQ(m_fontSettings, std::vector<std::string>{expected});
        EXPECT_EQ(m_panelFontSettings, IsRask() ? std::vector<std::string>{expected} : std::vector<std::string>{});
        EXPECT_EQ(HubCount(WM_HUB_SHOW_NOTICE2), started ? 0 : 1) << panelFonts;
        Request(WM_CORE_RESET_PROJECT_FILES);
    }
}

// Not launched, the Rask start makes the project's library folders; the Seva one only when launched.
// A copy-open writes the tag information in the Rask core whatever the tag protocol.
TEST_P(SeriesWorkspaceTest, AStartMakesTheLibraryFoldersAndACopyOpenWritesTheTagInformation)
{
    ProjectOpenRecord record = ProjectRecord("Folders");
    ASSERT_EQ(Request(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, reinterpret_cast<LPARAM>(&record)), 1);
    for (const char* folder : {"LIB", "SLIB", "MLIB"})
        EXPECT_EQ(PathExists(std::string(record.m_ProjectFolder) + folder), IsRask()) << folder;
    Request(WM_CORE_RESET_PROJECT_FILES);
    for (uint32_t tagKind : {1u, 2u, 3u})
    {
        ProjectOpenRecord copy = ProjectRecord("Copied");
        copy.m_OperationCode = 22;
        copy.m_TagProtocolKind = tagKind;
        m_serializer.Clear();
        ASSERT_EQ(Request(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, reinterpret_cast<LPARAM>(&copy)), 1);
        EXPECT_EQ(m_serializer.Count(WM_SER_WRITE_TAG_INFO_XML), IsRask() || tagKind == 1 ? 1 : 0) << tagKind;
        Request(WM_CORE_RESET_PROJECT_FILES);
    }
}

// --- close and transfer data of a read-only project -----------------------------------------------------

// Answering the save question of a close with Yes: the Rask core first runs the save-as of a read-only
// project and goes on only when it saved; a cancelled save-as keeps the project open.
TEST_P(SeriesWorkspaceTest, AReadOnlyProjectIsSavedUnderANewNameBeforeItCloses)
{
    struct Case
    {
        int32_t readOnly;
        LRESULT saveAs;
        bool saveAsRuns; // in the Rask core
        bool closes;     // in the Rask core
    };
    const Case cases[] = {{0, 1, false, true}, {1, 1, true, true}, {1, 0, true, false}};
    m_modified = 1;
    for (const Case& c : cases)
    {
        m_readOnly = c.readOnly;
        m_saveAsAnswer = c.saveAs;
        ClearCalls();
        MessageBoxAnswerer boxes;
        boxes.Queue(IDYES);
        const bool closes = IsRask() ? c.closes : true;
        EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), closes ? 1 : 0) << c.readOnly << c.saveAs;
        EXPECT_EQ(Texts(boxes), std::vector<std::string>{"MSG2"});
        EXPECT_EQ(m_projectManager.Count(WM_PM_SAVE_AS_TAG_PROJECT), IsRask() && c.saveAsRuns ? 1 : 0);
        EXPECT_EQ(m_projectManager.Count(WM_PM_SAVE_PROJECT), closes ? 1 : 0);
        EXPECT_EQ(m_projectManager.Count(WM_PM_CLOSE_PROJECT), closes ? 1 : 0);
    }
}

// After a close the Seva core tells the tag editor of a tag project's end; the Rask core fetches no
// settings for it and sends nothing.
TEST_P(SeriesWorkspaceTest, ACloseTellsTheTagEditorOnlyInTheSevaCore)
{
    m_tagKind = 2;
    EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), 1);
    EXPECT_EQ(m_tagEditor.Count(WM_TAG_EDITOR_PROJECT_CLOSED), IsRask() ? 0 : 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_PROJECT_SETTINGS), IsRask() ? 0 : 1);
    EXPECT_GE(m_projectManager.Count(WM_PM_REMOVE_PROJECT_FILES), 1);
}

// Command 32968 on a changed read-only project: the Rask core saves it as a new project first; when
// that save-as does not happen it ends as after a failed save, building nothing.
TEST_P(SeriesWorkspaceTest, TheTransferDataOfAReadOnlyProjectFollowsItsSaveAs)
{
    m_modified = 1;
    m_readOnly = 1;
    for (LRESULT saveAs : {LRESULT{1}, LRESULT{0}})
    {
        m_saveAsAnswer = saveAs;
        ClearCalls();
        MessageBoxAnswerer boxes;
        boxes.Queue(IDOK);
        Run(32968);
        const bool built = !IsRask() || saveAs == 1;
        EXPECT_EQ(m_projectManager.Count(WM_PM_SAVE_AS_TAG_PROJECT), IsRask() ? 1 : 0);
        EXPECT_EQ(m_projectManager.Count(WM_PM_BUILD_TRANSFER_DATA), built ? 1 : 0) << saveAs;
        EXPECT_EQ(Texts(boxes), std::vector<std::string>{"MSG2"}) << "no message after the save-as";
    }
}

// --- the file transfer -------------------------------------------------------------------------------

// The Rask file transfer takes recipe files only: ".CSV" in any case, named after the prefix with seven
// characters once "RCP" is "000", and an integer then. A refused choice shows text 108 and the dialog
// comes again. The Seva core sends what was chosen, once a panel file's connection check passed (here
// no device-communication library answers: the check fails and ends the command).
TEST_P(SeriesWorkspaceTest, TheFileTransferTakesOnlyRecipeFilesInTheRaskCore)
{
    struct Case
    {
        const char* path;
        bool recipeFile;
        bool panelFile;
    };
    const Case cases[] = {
        {"C:\\Data\\rcp0001.CSV", true, false},   {"C:\\Data\\RCP0012.csv", true, false},
        {"C:\\Data\\RCP001.csv", false, false},   {"C:\\Data\\RCPX001.csv", false, false},
        {"C:\\Data\\RCP12345.csv", false, false}, {"C:\\Data\\RCP0012.lst", false, true},
        {"C:\\Data\\clip.MP4", false, true},      {"C:\\Data\\0000012.csv", false, false},
        {"C:\\RCP\\-RCP012.csv", true, false},    {"C:\\Data\\RCP-012.csv", false, false},
    };
    for (const Case& c : cases)
    {
        m_choices = {{"C:\\Data\\RCP0001.csv", c.path}};
        m_dialogsShown = 0;
        m_sentFiles.clear();
        MessageBoxAnswerer boxes;
        Run(32961);
        const bool refused = IsRask() && !c.recipeFile;
        const bool sent = IsRask() ? c.recipeFile : !c.panelFile;
        const std::vector<std::string> expected =
            sent ? std::vector<std::string>{"C:\\Data\\RCP0001.csv", c.path} : std::vector<std::string>{};
        EXPECT_EQ(m_sentFiles, expected) << c.path;
        EXPECT_EQ(Texts(boxes), refused ? std::vector<std::string>{"T3108"} : std::vector<std::string>{}) << c.path;
        EXPECT_EQ(m_dialogsShown, refused ? 2 : 1) << c.path << ": a refused choice brings the dialog again";
    }
    EXPECT_EQ(m_sentOperation, DEVCOMM_OP_SEND_FILES);
    EXPECT_EQ(m_projectDb.Count(WM_PDB_GET_TRANSFER_TEXT), IsRask() ? 10 : 0);
}

// --- the transfer-project import ---------------------------------------------------------------------

// Command 59406: the Rask core refuses only the settings pair (27, 0) and takes the Rask models into any
// project, refusing another series' model with text 505; the Seva core refuses (17, 6) too and takes
// only its own models, never a larger into a smaller one.
TEST_P(SeriesWorkspaceTest, TheImportTakesTheSeriesModelsAndRefusesItsSettingsPairs)
{
    const std::string working = m_host.TempFolderPath() + "Import\\";
    CreateDirectoryA(working.c_str(), nullptr);
    m_dialogs.Answer(WM_DLGLOADER_RUN_DIALOG,
                     [working](WPARAM code, LPARAM lParam)
                     {
                         if (code != DLG_PROJECT_CHOOSER)
                             return LRESULT(1);
                         auto* choice = reinterpret_cast<UserSettingsRecord*>(lParam);
                         choice->m_WorkingFolder = working.c_str();
                         choice->m_ProjectName = "Panel";
                         choice->m_SourceFolder = "C:\\Transfers\\";
                         choice->m_ResultKind = 89;
                         return LRESULT(1);
                     });
    struct Case
    {
        std::array<uint8_t, 2> pair;
        int32_t chosen;
        int32_t open;
        const char* sevaBox; // null: imported
        const char* raskBox;
    };
    const Case cases[] = {
        {{27, 0}, 40, 40, "MSG574", "MSG574"}, {{17, 6}, 40, 40, "MSG574", nullptr},
        {{17, 6}, 48, 52, "MSG574", "MSG505"}, {{0, 0}, 48, 54, nullptr, "MSG505"},
        {{0, 0}, 54, 52, "MSG505", "MSG505"},  {{0, 0}, 36, 52, "MSG505", nullptr},
        {{0, 0}, 38, 40, "MSG505", nullptr},   {{0, 0}, 42, 36, "MSG505", nullptr},
        {{0, 0}, 40, 54, "MSG505", nullptr},
    };
    for (const Case& c : cases)
    {
        CIniFile file((working + "Project.dat").c_str(), "PRJ", 1);
        file.WriteInt("OI", c.chosen);
        file.WriteInt("MOD", 1);
        m_chosenPair = c.pair;
        m_openModel = c.open;
        ClearCalls();
        MessageBoxAnswerer boxes;
        Run(59406);
        const char* box = IsRask() ? c.raskBox : c.sevaBox;
        EXPECT_EQ(Texts(boxes), box ? std::vector<std::string>{box} : std::vector<std::string>{})
            << int(c.pair[0]) << "," << int(c.pair[1]) << " model " << c.chosen << " into " << c.open;
        EXPECT_EQ(m_projectManager.Count(WM_PM_OPEN_LIBRARY_SCREEN), box ? 0 : 1) << c.chosen;
    }
}

// --- editor commands ---------------------------------------------------------------------------------

// The address change lists no device of address kind 3; the Seva core leaves out kind 2 as well.
TEST_P(SeriesWorkspaceTest, TheAddressChangeLeavesOutTheSeriesAddressKinds)
{
    m_devices.Answer(WM_DM_FILL_BROWSER_REQUEST,
                     [](WPARAM, LPARAM lParam)
                     {
                         auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
                         for (int kind : {1, 2, 3, 4})
                         {
                             auto* entry = new DeviceListEntry;
                             entry->m_DeviceNumber = kind;
                             request->m_Devices.Add(TakeOwnership(entry));
                         }
                         return LRESULT(1);
                     });
    m_devices.Answer(WM_DM_GET_DEVICE_ADDRESS_KIND,
                     [](WPARAM device, LPARAM lParam)
                     {
                         *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(device);
                         return LRESULT(1);
                     });
    std::vector<int> listed;
    m_dialogs.Answer(WM_DLGLOADER_RUN_DIALOG,
                     [&listed](WPARAM, LPARAM lParam)
                     {
                         auto* change = reinterpret_cast<AddressChangeRequest*>(lParam);
                         for (int index = 0; index < change->m_Devices.GetSize(); ++index)
                             listed.push_back(static_cast<DeviceListEntry*>(change->m_Devices[index])->m_DeviceNumber);
                         return LRESULT(IDOK);
                     });
    Run(CMD_DEVICE_LIST);
    EXPECT_EQ(listed, IsRask() ? (std::vector<int>{1, 2, 4}) : (std::vector<int>{1, 4}));
}

// Both address-help commands: the Rask core has the hub reload the project settings (3071) before the
// device browser opens.
TEST_P(SeriesWorkspaceTest, TheAddressHelpFirstReloadsTheSettingsInTheRaskCore)
{
    for (UINT command : {CMD_ADDRESS_HELP, CMD_TAG_EDITOR_ADDRESS_HELP})
    {
        m_devices.Clear();
        m_hubRequests.clear();
        m_devices.Answer(WM_DM_SHOW_ADDRESS_HELP,
                         [this](WPARAM, LPARAM)
                         {
                             m_announcedBeforeHelp = HubCount(WM_HUB_ANNOUNCE_TAG_FILES);
                             return LRESULT(0);
                         });
        m_announcedBeforeHelp = -1;
        Run(command);
        EXPECT_EQ(m_devices.Count(WM_DM_SHOW_ADDRESS_HELP), 1) << command;
        EXPECT_EQ(m_announcedBeforeHelp, IsRask() ? 1 : 0) << command;
    }
}

// The object-file list of the comparison goes to the current serializer under the series' number:
// 1101 for the Rask serializers, 1105 for the Seva ones.
TEST_P(SeriesWorkspaceTest, TheObjectFileListIsAskedUnderTheSerializersNumber)
{
    Run(25605);
    EXPECT_EQ(m_serializer.Count(IsRask() ? WM_SER_SAVE_SCREEN_LIBRARY : WM_SER_LIST_OBJECT_FILES), 1);
    EXPECT_EQ(m_serializer.Count(IsRask() ? WM_SER_LIST_OBJECT_FILES : WM_SER_SAVE_SCREEN_LIBRARY), 0);
}

// The media and movie commands reach no handler of the Rask workspace, neither as commands nor as
// updates; the print and the serializer's name are the series' libraries.
TEST_P(SeriesWorkspaceTest, TheSeriesLibrariesAndCommandsAreItsOwn)
{
    for (UINT command : {CMD_MEDIA, CMD_MOVIE_SETTINGS})
    {
        EXPECT_EQ(Run(command), IsRask() ? FALSE : TRUE) << command;
        RecordingCmdUI ui;
        ui.m_nID = command;
        if (IsRask())
        {
            EXPECT_FALSE(m_workspace->OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << command;
        }
    }
    EXPECT_EQ(m_media.Count(WM_SND_CHOOSE_SOUND), IsRask() ? 0 : 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_MOVIE_SETTINGS_DIALOG), IsRask() ? 0 : 1);

    Run(25315);
    ASSERT_EQ(m_loadedLibraries.size(), 1u);
    const std::string printManager = IsRask() ? "Rask\\RaskPrintManager.dll" : "Seva\\SevaPrintManager.dll";
    EXPECT_EQ(m_loadedLibraries[0], static_cast<LPCSTR>(MainProgramFolder()) + printManager);
}

// The hub's conversion asks which library serves the series' current format: the series' own.
class SeriesLibraryNames : public ::testing::TestWithParam<SeriesRow>
{
};
INSTANTIATE_TEST_SUITE_P(Series, SeriesLibraryNames, ::testing::ValuesIn(kSeriesRows),
                         [](const ::testing::TestParamInfo<SeriesRow>& info) { return std::string(info.param.name); });

TEST_P(SeriesLibraryNames, TheConversionLearnsTheSeriesCurrentSerializer)
{
    WorkspaceHost host;
    ASSERT_TRUE(host.IsReady());
    CoreSeriesScope series(GetParam().table());
    CSevaWorkspace workspace;
    CMap<int, int, CString, LPCSTR> names;
    LRESULT result = 0;
    ASSERT_TRUE(workspace.HandleComponentMessage(WM_CORE_LOAD_SERIALIZER, 0, reinterpret_cast<LPARAM>(&names), &result));
    EXPECT_EQ(result, 1);
    CString serializer;
    ASSERT_TRUE(names.Lookup(SLOT_CURRENT_SERIALIZER, serializer));
    EXPECT_EQ(std::string(serializer), std::string(GetParam().name) + "\\" + GetParam().name + "Serialization.dll");
}
// --- what the older cores change ---------------------------------------------------------------------------

class OlderSeriesWorkspaceTest : public SeriesWorkspaceTest
{
protected:
    bool IsOlder() const { return std::string(GetParam().name) != "Seva" && !IsRask(); }
    bool IsTavo() const { return std::string(GetParam().name) == "Tavo"; }
};
INSTANTIATE_TEST_SUITE_P(Series, OlderSeriesWorkspaceTest, ::testing::ValuesIn(kAllSeriesRows),
                         [](const ::testing::TestParamInfo<SeriesRow>& info) { return std::string(info.param.name); });

// The open's format check: the version is read under the current serializer's own number (1057 in
// Lobi and Mivo, where 1051 loads the recipe list); the Seva and Rask cores give the project manager
// the text from 4.5 on with the flag set and rebuild only when it comes back cleared, an older core
// gives the rounded number with the flag cleared and rebuilds from 4.0 on whatever the flag.
TEST_P(OlderSeriesWorkspaceTest, TheFormatCheckFollowsTheSeriesVersionRule)
{
    struct Case
    {
        const char* version;
        int managerFlag; // -1: left as it was sent
        bool rebuiltBySeva;
        bool rebuiltByOlder;
    };
    const Case cases[] = {{"4.2", 1, false, true}, {"3.3", 1, false, false}, {"3.3", 0, true, true},
                          {"4.7", 0, true, true},  {"4.7", -1, false, true}, {"3.96", 1, false, true}};
    const UINT infoRequest = CoreSeries().workspace.serializer->NumberOf(WM_SER_READ_TRANSFER_PROJECT_INFO);
    EXPECT_EQ(infoRequest, std::string(GetParam().name) == "Lobi" || std::string(GetParam().name) == "Mivo"
                               ? 1057u
                               : UINT{WM_SER_READ_TRANSFER_PROJECT_INFO});
    for (const Case& c : cases)
    {
        int flagSent = -1;
        m_serializer.Answer(infoRequest,
                            [&c](WPARAM wParam, LPARAM)
                            {
                                TextAt(wParam) = c.version;
                                return LRESULT(1);
                            });
        m_projectManager.Answer(WM_PM_IS_OLDER_FORMAT,
                                [&](WPARAM, LPARAM lParam)
                                {
                                    auto* flag = reinterpret_cast<int32_t*>(lParam);
                                    flagSent = *flag;
                                    if (c.managerFlag >= 0)
                                        *flag = c.managerFlag;
                                    return LRESULT(1);
                                });
        ClearCalls();
        ProjectOpenRecord record = ProjectRecord("Checked");
        Request(WM_CORE_LOAD_PROJECT_COMPONENTS, 0, reinterpret_cast<LPARAM>(&record));
        const bool asText = !IsOlder() && RoundFormatVersion(c.version) >= 4.5;
        EXPECT_EQ(flagSent, asText ? 1 : 0) << c.version;
        EXPECT_EQ(m_serializer.Count(infoRequest), 1) << c.version;
        EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_TAG_FILES), (IsOlder() ? c.rebuiltByOlder : c.rebuiltBySeva) ? 1 : 0)
            << c.version << " flag " << c.managerFlag;
    }
}

// An older core, which has no compare pane, leaves the comparison folder alone when a project closes,
// whether it was saved, closed without a save or unchanged; the Seva and Rask cores have it emptied.
TEST_P(OlderSeriesWorkspaceTest, OnlyACoreWithTheComparePaneEmptiesTheComparisonFolderAtAClose)
{
    const struct
    {
        int32_t modified;
        int answer; // to the save question; 0: none is asked
    } cases[] = {{1, IDYES}, {1, IDNO}, {0, 0}};
    for (const auto& c : cases)
    {
        m_modified = c.modified;
        ClearCalls();
        MessageBoxAnswerer boxes;
        if (c.answer != 0)
            boxes.Queue(c.answer);
        EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), 1) << c.answer;
        EXPECT_EQ(m_projectManager.Count(WM_PM_CLEAR_COMPARE_FOLDER), IsOlder() ? 0 : 1) << c.answer;
        EXPECT_EQ(m_projectManager.Count(WM_PM_CLOSE_PROJECT), c.answer == IDNO ? 0 : 1) << c.answer;
    }
}

// A Tavo core packs a changed project's tag files before its save question too; the others only after
// an answer that saves.
TEST_P(OlderSeriesWorkspaceTest, OnlyTheTavoCorePacksTheTagFilesBeforeTheSaveQuestion)
{
    m_modified = 1;
    for (int answer : {IDYES, IDNO})
    {
        ClearCalls();
        MessageBoxAnswerer boxes;
        boxes.Queue(answer);
        Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL);
        EXPECT_EQ(m_serializer.Count(WM_SER_PACK_TAG_FILES), (answer == IDYES ? 1 : 0) + (IsTavo() ? 1 : 0))
            << answer;
    }
}
} // namespace SeriesWorkspaceTests
