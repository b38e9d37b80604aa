// A project of an older format opened as the core sends it and converted to the current format, through
// the installed project manager, serializer and managers, the version serializer of its format beside
// the test program (the fixture library of format 4.44; the installed "Seva\SevaSerialization_420.dll")
// and the installed model-independent dialog library, whose dialogs the test answers
// as a user would. The project database, the hub's folder services, the security, sound and picture
// components and the string resources are the test's windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "CDialog.h"
#include "ComponentLibraries.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SevaProjectSequenceFixture.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/UserSettingsRecord.h"
#include "SlotTable.h"
#include "TempFolder.h"
#include "WorkspaceHost.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace SevaOlderFormatTests
{
using SevaProjectTest::CopyFolderTree;
using SevaProjectTest::Exists;
using SevaProjectTest::TextAt;
using SevaProjectTest::UnprotectedSecurity;
const SeriesLibrary kLibraries[] = {
    {"Seva\\SevaProjectManager.dll", SLOT_PROJECT_MANAGER},
    {"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES},
    {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER},
    {"Seva\\SevaMessageManager.dll", SLOT_MESSAGE_MANAGER},
    {"Seva\\SevaRepresentationManager.dll", SLOT_REPRESENTATION},
    {"Seva\\SevaDeviceManager.dll", SLOT_DEVICE_MANAGER},
    {"Seva\\SevaScriptManager.dll", SLOT_SCRIPT_MANAGER},
    {"Seva\\SevaProtocolManager.dll", SLOT_PROTOCOL_MANAGER},
};
const int32_t kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr float kCurrentFormat = 4.7f;
constexpr LRESULT kDeclined = -101;

// An older format the project is saved in, and the version serializer beside the test program that
// reads it. The fixture library of format 4.44 serves the current files under that version. The
// installed library of format 4.20 reads the binary project file, the communication settings and the
// logging settings in its own layouts and the files its 4.10 readers share with the current format.
struct OlderFormat
{
    const char* label;       // the test's name
    const char* name;        // "4.44"
    float version;           // the project database's version while the project is saved
    const char* versionText; // the version the files carry
    const char* serializer;  // the library's file name in "Seva\"
    bool ownProjectFile;     // the binary project file and the settings files in the format's layouts
};
const OlderFormat kOlderFormats[] = {
    {"Format444", "4.44", 4.44f, "4.4400", "SevaSerialization_444.dll", false},
    {"Format420", "4.20", 4.2f, "4.2000", "SevaSerialization_420.dll", true},
};
void PrintTo(const OlderFormat& format, std::ostream* out)
{
    *out << format.name;
}

// A format-4.20 binary project file of no accounts, as its layout table gives it: the body length 600,
// the version bytes 20 00 04, model 52, the account list's size word 280 at 312 and the trailing
// section's length word 8 at 592 with its count 0; every other field 0.
std::string ProjectFile420()
{
    std::string image(600, '\0');
    auto word = [&image](size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            image[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    word(0, 600);
    image[4] = 0x20;
    image[6] = 0x04;
    image[16] = 52;
    word(312, 280);
    word(592, 8);
    return image;
}

SeriesTable ProjectLibraries()
{
    SeriesTable series = {};
    series.name = "Seva";
    series.folder = "Seva\\";
    series.libraries = kLibraries;
    series.libraryCount = sizeof(kLibraries) / sizeof(kLibraries[0]);
    series.freeOrder = kOrder;
    return series;
}

const std::string& UserProtocolFolder()
{
    static TempFolder folder;
    return folder.Path();
}

// The sequences' project database at the format version it writes; it asks before a conversion, names
// the save-as file "<name>.vqz" and knows no extra file's extension.
LRESULT ProjectDatabase(float version, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PDB_GET_VERSION:
        *reinterpret_cast<float*>(lParam) = version;
        return 1;
    case WM_PDB_MUST_CONFIRM_CONVERSION:
        *reinterpret_cast<int32_t*>(lParam) = 1;
        return 1;
    case WM_PDB_GET_SAVE_AS_EXTENSION_TEXT:
        if (wParam != 52)
            return 0;
        TextAt(lParam) = "vqz";
        return 1;
    case WM_PDB_GET_EXTRA_FILE_EXTENSION:
        return 0;
    }
    return SevaProjectTest::ProjectDatabase(UserProtocolFolder(), message, wParam, lParam);
}

// The string resources know the conversion question; other texts stay empty.
LRESULT ConversionQuestionText(UINT message, WPARAM number, LPARAM lParam)
{
    if (message != WM_STR_GET_MESSAGE_TEXT || number != TXT_MSG_CONVERT_TO_VERSION)
        return 0;
    TextAt(lParam) = "The project is of format %s. Convert it to format %s?";
    return 1;
}

int CountEntries(const std::string& folder)
{
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do
        count += std::string(found.cFileName) != "." && std::string(found.cFileName) != "..";
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return count;
}

class SevaOlderFormat : public ::testing::TestWithParam<OlderFormat>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra([this](UINT message, WPARAM wParam, LPARAM lParam)
                           { return AnswerHub(message, wParam, lParam); });
        m_dialogResources = AfxLoadLibrary(InstalledFile("PLUGINS\\LexiroEn.dll").c_str());
        m_dialogLibrary = AfxLoadLibrary(InstalledFile("PLUGINS\\QenDlg.dll").c_str());
        ASSERT_NE(m_dialogResources, nullptr);
        ASSERT_NE(m_dialogLibrary, nullptr);
        m_createDialog =
            reinterpret_cast<CreateVQDlgFunction>(::GetProcAddress(m_dialogLibrary, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        for (auto& [slot, window] : {std::pair<int, RecordingWindow*>{SLOT_PROJECT_DB, &m_database},
                                     {SLOT_DIALOG_LOADER, &m_loader},
                                     {SLOT_USER_MANAGER, &m_security},
                                     {SLOT_SOUND_MANAGER, &m_sounds},
                                     {SLOT_PICTURE_MANAGER, &m_pictures},
                                     {SLOT_STRING_RESOURCES, &m_strings}})
            m_host.Register(slot, *window);
        m_libraries = std::make_unique<ComponentLibraries>(ProjectLibraries(), InstallationFolder().c_str());
        ASSERT_TRUE(m_libraries->Load());
        WriteOlderProject();
    }
    void TearDown() override
    {
        m_libraries.reset();
        for (int slot : {SLOT_PROJECT_DB, SLOT_DIALOG_LOADER, SLOT_USER_MANAGER, SLOT_SOUND_MANAGER,
                         SLOT_PICTURE_MANAGER, SLOT_STRING_RESOURCES})
            m_host.Process().Table().RegisterSlot(slot, nullptr);
        AfxFreeLibrary(m_dialogLibrary);
        AfxFreeLibrary(m_dialogResources);
    }

    // The hub's answers the conversion needs: not launched by another program, and its folder services.
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_HUB_IS_LAUNCHED:
            *reinterpret_cast<int32_t*>(lParam) = 0;
            return 0;
        case WM_HUB_COPY_FOLDER:
            return CopyFolderTree(std::string(TextAt(wParam)), std::string(TextAt(lParam))) ? 1 : 0;
        case WM_HUB_DELETE_FOLDER:
            TempFolder::RemoveTree(std::string(TextAt(lParam)));
            return 1;
        }
        return ::SendMessageA(m_host.Process().HubWindow(), message, wParam, lParam);
    }
    // The dialog-library loader runs the model-independent dialogs on the current resource library.
    LRESULT RunDialog(UINT message, WPARAM code, LPARAM record)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        m_dialogCodes.push_back(static_cast<int>(code));
        if (code == DLG_PROJECT_CHOOSER)
            m_saveAsPurpose = reinterpret_cast<const UserSettingsRecord*>(record)->m_PurposeCode;
        HINSTANCE previous = AfxGetResourceHandle();
        AfxSetResourceHandle(m_dialogResources);
        const int answer = m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
        AfxSetResourceHandle(previous);
        return answer;
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_PROJECT_MANAGER, message, wParam, lParam);
    }
    ProjectOpenRecord OpenRecord() const
    {
        ProjectOpenRecord record;
        record.m_ProjectFolder = m_project.Path().c_str();
        record.m_ProjectPath = m_project.Path().c_str();
        record.m_ProjectName = "Line";
        record.m_ProtocolName = "Modbus TCP";
        return record;
    }
    // A project saved by an editor of the older format, whose files carry that version; then closed.
    // A format of its own layout gets its binary project file and its settings files in its layouts.
    void WriteOlderProject()
    {
        m_version = GetParam().version;
        ProjectOpenRecord record = OpenRecord();
        record.m_FormatVersionText = GetParam().versionText;
        ASSERT_EQ(Send(WM_PM_APPLY_PROJECT_SETTINGS, 25, reinterpret_cast<LPARAM>(&record)), 1);
        Send(WM_PM_SHOW_PROJECT, 0);
        ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
        ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
        if (GetParam().ownProjectFile)
        {
            m_project.Write("Line.t2f", ProjectFile420());
            RewriteSettingsFilesInFormat();
        }
        ASSERT_EQ(StoredVersion(m_project.Path(), "Line"), GetParam().versionText);
        m_oldFileCount = CountEntries(m_project.Path());
        m_version = kCurrentFormat;
        m_dialogCodes.clear();
        m_host.Hub().Clear();
    }
    // The communication settings ("x1142") and logging settings ("x1145") of the saved project, read
    // through the current serializer and written again in the format's layouts by the installed version
    // serializer, loaded for it and freed again.
    void RewriteSettingsFilesInFormat()
    {
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ProjectFolder = m_project.Path().c_str();
        bundle.m_Settings.m_ProjectName = "Line";
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS, 0,
                             reinterpret_cast<LPARAM>(&bundle.m_Settings)),
                  1);
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0,
                             reinterpret_cast<LPARAM>(&bundle)),
                  1);
        const std::string current[] = {TempFolder::Read(m_project.Path() + "Line.x1142"),
                                       TempFolder::Read(m_project.Path() + "Line.x1145")};
        HINSTANCE older = AfxLoadLibrary(InstalledFile((std::string("Seva\\") + GetParam().serializer).c_str()).c_str());
        ASSERT_NE(older, nullptr);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_WRITE_BINARY_SETTINGS, 0, reinterpret_cast<LPARAM>(&bundle.m_Settings)),
                  1);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&bundle)),
                  1);
        AfxFreeLibrary(older);
        EXPECT_NE(TempFolder::Read(m_project.Path() + "Line.x1142"), current[0]) << "in the format's layout";
        EXPECT_NE(TempFolder::Read(m_project.Path() + "Line.x1145"), current[1]) << "in the format's layout";
    }
    // The format version a project's files carry, as the current serializer reads it when a project opens.
    static std::string StoredVersion(const std::string& folder, const char* name)
    {
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ProjectFolder = folder.c_str();
        bundle.m_Settings.m_ProjectName = name;
        if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT, 0,
                       reinterpret_cast<LPARAM>(&bundle)) != 1)
            return "unreadable";
        return std::string(bundle.m_Settings.m_FormatVersionText);
    }
    static HMODULE OlderSerializer() { return ::GetModuleHandleA(GetParam().serializer); }
    // How many requests of the kind the version serializer served: the fixture library counts them;
    // the installed one, which keeps no count, has served once it is loaded in the open's place (1).
    static int OlderSerializerServed(UINT request)
    {
        HMODULE library = OlderSerializer();
        if (library == nullptr)
            return -1;
        auto served = reinterpret_cast<int (*)(UINT)>(::GetProcAddress(library, "ServedRequests"));
        return served != nullptr ? served(request) : 1;
    }

    WorkspaceHost m_host;
    TempFolder m_project;
    TempFolder m_target;
    float m_version = kCurrentFormat;
    int m_oldFileCount = 0;
    RecordingWindow m_database{[this](UINT message, WPARAM wParam, LPARAM lParam)
                               { return ProjectDatabase(m_version, message, wParam, lParam); }};
    RecordingWindow m_loader{[this](UINT message, WPARAM code, LPARAM record)
                             { return RunDialog(message, code, record); }};
    RecordingWindow m_security{&UnprotectedSecurity};
    RecordingWindow m_sounds{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    RecordingWindow m_pictures{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    RecordingWindow m_strings{&ConversionQuestionText};
    HINSTANCE m_dialogResources = nullptr;
    HINSTANCE m_dialogLibrary = nullptr;
    CreateVQDlgFunction m_createDialog = nullptr;
    std::vector<int> m_dialogCodes;
    uint32_t m_saveAsPurpose = 0;
    std::unique_ptr<ComponentLibraries> m_libraries;
    DialogDriver m_dialogs;
    MessageBoxAnswerer m_boxes;
};

TEST_P(SevaOlderFormat, AnOlderProjectIsConvertedIntoTheChosenFolderAndTheOldFilesStay)
{
    std::string question;
    m_dialogs.Queue(
        [&question](CDialog& dialog)
        {
            question = DialogDriver::TextOf(dialog, IDC_CONVERT_MESSAGE);
            DialogDriver::Press(IDOK)(dialog);
        });
    std::string offeredName;
    const std::string chosen = m_target.Path() + "Converted";
    m_dialogs.Queue(
        [&offeredName, chosen](CDialog& dialog)
        {
            offeredName = DialogDriver::TextOf(dialog, IDC_CHOOSER_NAME);
            DialogDriver::FillAndPress({{IDC_CHOOSER_FOLDER, chosen}, {IDC_CHOOSER_NAME, "Line2.vqz"}},
                                       IDOK)(dialog);
        });

    ProjectOpenRecord record = OpenRecord();
    ASSERT_EQ(Send(WM_PM_APPLY_PROJECT_SETTINGS, 26, reinterpret_cast<LPARAM>(&record)), 1);
    EXPECT_EQ(m_dialogCodes,
              (std::vector<int>{DLG_CONVERT_PROJECT_CONFIRM, DLG_PROJECT_CHOOSER, DLG_COMM_PROGRESS}));
    EXPECT_EQ(question, std::string("The project is of format ") + GetParam().name + ". Convert it to format 4.70?");
    EXPECT_EQ(offeredName, "Line.vqz") << "the old name with the model's save-as text";
    EXPECT_EQ(m_saveAsPurpose, 86u) << "the conversion's save-as";
    EXPECT_EQ(record.m_ConversionPending, 1u);
    EXPECT_GT(OlderSerializerServed(WM_SER_READ_PROJECT_SETTINGS), 0)
        << "read through the version serializer";

    Send(WM_PM_SHOW_PROJECT, 0);
    ASSERT_EQ(Send(WM_PM_CONVERT_PROJECT_FORMAT, 0, reinterpret_cast<LPARAM>(&record)), 1);
    EXPECT_EQ(OlderSerializer(), nullptr) << "the version serializer is freed";
    EXPECT_EQ(record.m_ConversionPending, 0u);
    EXPECT_EQ(record.m_FormatVersionText, "4.7000") << "the current version, as the save wrote it";
    EXPECT_EQ(record.m_ProjectName, "Line2");
    EXPECT_EQ(record.m_ProjectPath, (chosen + "\\").c_str());

    const std::string working(record.m_ProjectFolder);
    EXPECT_EQ(working.rfind(m_host.TempFolderPath(), 0), 0u) << "a working folder of the hub's: " << working;
    EXPECT_EQ(StoredVersion(working, "Line2"), "4.7000") << "the converted project is of the current format";
    if (GetParam().ownProjectFile)
    {
        // The format's communication settings were read on the open: its printer type is always 6.
        ProjectSettings converted;
        converted.m_ProjectFolder = working.c_str();
        converted.m_ProjectName = "Line2";
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS, 0,
                             reinterpret_cast<LPARAM>(&converted)),
                  1);
        EXPECT_EQ(converted.m_PrinterKind, 6);
    }
    EXPECT_TRUE(Exists(chosen + "\\Line2.vqz")) << "the packed project in the chosen folder";
    EXPECT_EQ(StoredVersion(m_project.Path(), "Line"), GetParam().versionText) << "the old project is not changed";
    EXPECT_EQ(CountEntries(m_project.Path()), m_oldFileCount) << "and keeps its files";
}

TEST_P(SevaOlderFormat, ADeclinedConversionAnswersMinus101AndCopiesNothing)
{
    m_dialogs.Queue(DialogDriver::Press(IDCANCEL));
    ProjectOpenRecord record = OpenRecord();
    EXPECT_EQ(Send(WM_PM_APPLY_PROJECT_SETTINGS, 26, reinterpret_cast<LPARAM>(&record)), kDeclined);
    EXPECT_EQ(m_dialogCodes, std::vector<int>{DLG_CONVERT_PROJECT_CONFIRM}) << "no save-as, no progress";
    EXPECT_EQ(m_host.Hub().Count(WM_HUB_COPY_FOLDER), 0);
    EXPECT_EQ(CountEntries(m_host.TempFolderPath()), 0) << "no working folder";
    EXPECT_EQ(record.m_ConversionPending, 0u);
    EXPECT_EQ(StoredVersion(m_project.Path(), "Line"), GetParam().versionText);
    EXPECT_EQ(CountEntries(m_project.Path()), m_oldFileCount);
}

// The user presses Cancel in the progress window as soon as it shows: the open stops at the next
// question, and only the working copy goes.
TEST_P(SevaOlderFormat, ACancelInTheProgressWindowStopsTheOpenAndRemovesTheWorkingCopy)
{
    m_dialogs.Queue(DialogDriver::Press(IDOK));
    m_dialogs.Queue(DialogDriver::FillAndPress({{IDC_CHOOSER_FOLDER, m_target.Path() + "Converted"}}, IDOK));
    m_dialogs.Queue([](CDialog& progress)
                    { progress.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PROGRESS_CANCEL, BN_CLICKED), 0); });
    ProjectOpenRecord record = OpenRecord();
    EXPECT_EQ(Send(WM_PM_APPLY_PROJECT_SETTINGS, 26, reinterpret_cast<LPARAM>(&record)), kDeclined);
    EXPECT_EQ(m_dialogCodes,
              (std::vector<int>{DLG_CONVERT_PROJECT_CONFIRM, DLG_PROJECT_CHOOSER, DLG_COMM_PROGRESS}));
    EXPECT_EQ(m_host.Hub().Count(WM_HUB_COPY_FOLDER), 1) << "the copy was made";
    EXPECT_EQ(CountEntries(m_host.TempFolderPath()), 0) << "and removed again";
    EXPECT_EQ(record.m_ConversionPending, 0u) << "no conversion follows";
    EXPECT_EQ(OlderSerializer(), nullptr) << "the version serializer is freed";
    EXPECT_EQ(StoredVersion(m_project.Path(), "Line"), GetParam().versionText);
    EXPECT_EQ(CountEntries(m_project.Path()), m_oldFileCount);
}
INSTANTIATE_TEST_SUITE_P(Formats, SevaOlderFormat, ::testing::ValuesIn(kOlderFormats),
                         [](const ::testing::TestParamInfo<OlderFormat>& info) { return std::string(info.param.label); });
} // namespace SevaOlderFormatTests
