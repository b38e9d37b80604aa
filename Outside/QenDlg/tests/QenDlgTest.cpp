// The model-independent dialog library as the loader uses it: "CreateVQDlg" of the built
// "PLUGINS\QenDlg.dll" with the built "PLUGINS\LexiroEn.dll" as the current resource library. Each
// code opens its template and answers as the test drives it; input is checked before OK.
#include "CDialog.h"
#include "CIniFile.h"
#include "Contracts/DialogLibrary/SecurityEntriesRecord.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Hub/WorkingFolderMarks.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "ConversionProgress.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/CommunicationSettings.h"
#include "DialogDriver.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Communication/EthernetSetting.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Contracts/Core/CoreMessages.h"
#include "Module.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "QenInput.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "Records/Values/ThreeTextRecord.h"
#include "Records/Project/UserSettingsRecord.h"

#include <commctrl.h>
#include <vector>
#include <gtest/gtest.h>
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace QenDlgTests
{
// The name is taken relative to the installation's PLUGINS folder; an empty name gives the folder
// itself with its trailing backslash, which the settings test builds on.
std::string InstallationFile(const char* name)
{
    return InstalledFile(std::string("PLUGINS\\") + name);
}

std::string WindowText(CDialog& dialog)
{
    CString text;
    dialog.GetWindowText(text);
    return std::string(text);
}

// Loads the built library and the English resources for each test and reaches the dialogs only
// through the export, as the loader would. Run does not return until a modal dialog has ended, so
// whatever a test wants done or read inside the dialog has to be queued on m_driver beforehand,
// and the answer to a question box on m_boxes.
class QenDlgTest : public ::testing::Test
{
protected:
    // The resources are loaded first but made current only at the end, after both libraries and
    // the export have been found. A failed ASSERT leaves SetUp at that point; googletest then
    // skips the test body but still runs TearDown.
    void SetUp() override
    {
        m_resources = AfxLoadLibrary(InstallationFile("LexiroEn.dll").c_str());
        m_library = AfxLoadLibrary(InstallationFile("QenDlg.dll").c_str());
        ASSERT_NE(m_resources, nullptr);
        ASSERT_NE(m_library, nullptr);
        // The library exports the function with C linkage, so its plain name is found; the cast
        // must match the exported signature of an int and a void pointer.
        m_createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_library, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        AfxSetResourceHandle(m_resources);
    }
    // The resource handle is reset before its library is freed, so that no later lookup goes
    // through an unloaded module.
    void TearDown() override
    {
        AfxSetResourceHandle(nullptr);
        AfxFreeLibrary(m_library);
        AfxFreeLibrary(m_resources);
    }

    int Run(int code, void* record) { return m_createDialog(code, record); }

    HINSTANCE m_resources = nullptr;
    HINSTANCE m_library = nullptr;
    CreateVQDlgFunction m_createDialog = nullptr;
    // The fixture's driver lasts for the whole test, so its figures add up over several runs, as
    // do those of m_boxes. A test that wants the figures of one run creates its own driver or
    // notes the count beforehand.
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;
};

// A real record goes with the unknown codes, so that their IDCANCEL comes from the dispatcher's
// default branch and not from its check for a null record. The About code then gets null to reach
// that check.
TEST_F(QenDlgTest, UnknownCodesAndMissingRecordsAnswerCancelWithoutADialog)
{
    ThreeTextRecord record;
    for (int code : {0, 2, 12, 33, 101, 9999})
        EXPECT_EQ(Run(code, &record), IDCANCEL) << "code " << code;
    EXPECT_EQ(Run(DLG_ABOUT, nullptr), IDCANCEL);
    // IDCANCEL alone would not tell a refused code from a dialog that was opened and cancelled;
    // the empty list does.
    EXPECT_TRUE(m_driver.Opened().empty());
}

TEST_F(QenDlgTest, EachCodeOpensItsTemplateAndAnswersTheButtonPressed)
{
    ProjectOpenRecord project;
    CommunicationSettings comm;
    ThreeTextRecord about;
    // One record per type serves all its codes, held as void* as the export takes it. The first
    // three codes share the project summary template and the other two the communication summary.
    struct Case
    {
        int code;
        void* record;
        UINT templateId;
    } cases[] = {
        {DLG_CONVERTED_PROJECT_SETTINGS, &project, IDD_QEN_PROJECT_SUMMARY},
        {DLG_CONVERSION_SETTINGS, &project, IDD_QEN_PROJECT_SUMMARY},
        {DLG_CONVERSION_TARGET, &project, IDD_QEN_PROJECT_SUMMARY},
        {DLG_COMM_CONFIRM_20, &comm, IDD_QEN_COMM_SUMMARY},
        {DLG_COMM_CONFIRM_21, &comm, IDD_QEN_COMM_SUMMARY},
    };
    for (const Case& c : cases)
    {
        for (int button : {IDOK, IDCANCEL})
        {
            // A new driver for each run makes Opened list that run's template alone, so the
            // comparison also proves that a single dialog was opened.
            DialogDriver driver;
            driver.Queue(DialogDriver::Press(button));
            EXPECT_EQ(Run(c.code, c.record), button) << "code " << c.code;
            EXPECT_EQ(driver.Opened(), std::vector<UINT>{c.templateId}) << "code " << c.code;
        }
    }
    // The version box and the transfer result only acknowledge: any way of closing is OK.
    for (int button : {IDOK, IDCANCEL})
    {
        m_driver.Queue(DialogDriver::Press(button));
        EXPECT_EQ(Run(DLG_TRANSFER_RESULT, &comm), IDOK);
    }
    m_driver.Queue(DialogDriver::Press(IDOK));
    EXPECT_EQ(Run(DLG_ABOUT, &about), IDOK);
}

// Each queued step serves the next dialog that opens, so the steps must stand in the order of the
// runs. Everything read goes into one list, caption first, and is compared in one go at the end.
TEST_F(QenDlgTest, ShowsTheRecordsTexts)
{
    ProjectOpenRecord project;
    project.m_DatabaseText = "Seva 52 - 800 x 600 colour";
    project.m_ProjectName = "Line3";
    // m_ProjectFolder and m_ProjectPath hold different texts because the same control shows the
    // first for the converted project's settings and the second for the conversion target.
    project.m_ProjectFolder = "C:\\Work\\~1\\";
    project.m_ProjectPath = "D:\\Projects\\";
    ThreeTextRecord about;
    about.m_UserName = "Ann";
    about.m_VersionText = "1.23";
    about.m_CompanyName = "Works Ltd";
    CommunicationSettings comm;
    comm.m_PortName = "COM4";
    comm.m_BaudRate = 38400;
    comm.m_CommunicateWith = 2;

    std::vector<std::string> seen;
    // Builds a step that records the caption and the given controls and then presses OK. The
    // control list is captured by value, because the step runs after note has returned; seen is
    // captured by reference and outlives the runs.
    auto note = [&seen](std::vector<int> controls)
    {
        return [&seen, controls](CDialog& dialog)
        {
            seen.push_back(WindowText(dialog));
            for (int control : controls)
                seen.push_back(DialogDriver::TextOf(dialog, control));
            DialogDriver::Press(IDOK)(dialog);
        };
    };
    m_driver.Queue(note({IDC_SUMMARY_MODEL, IDC_SUMMARY_NAME, IDC_SUMMARY_FOLDER}));
    m_driver.Queue(note({IDC_SUMMARY_FOLDER}));
    m_driver.Queue(note({IDC_ABOUT_USER, IDC_ABOUT_VERSION, IDC_ABOUT_COMPANY}));
    m_driver.Queue(note({IDC_COMM_PORT, IDC_COMM_BAUD_RATE, IDC_COMM_PARTNER}));
    Run(DLG_CONVERTED_PROJECT_SETTINGS, &project);
    Run(DLG_CONVERSION_TARGET, &project);
    Run(DLG_ABOUT, &about);
    Run(DLG_COMM_CONFIRM_20, &comm);
    // With the Ethernet route the baud rate field is expected to be empty, although the record
    // holds 38400.
    CommunicationSettings ethernet;
    ethernet.m_PortName = "Ethernet";
    ethernet.m_RouteCode = DEVCOMM_PORT_ETHERNET;
    ethernet.m_BaudRate = 38400;
    m_driver.Queue(note({IDC_COMM_PORT, IDC_COMM_BAUD_RATE}));
    Run(DLG_COMM_CONFIRM_21, &ethernet);

    std::vector<std::string> expected = {"Settings of the Converted Project",
                                         "Seva 52 - 800 x 600 colour",
                                         "Line3",
                                         "C:\\Work\\~1\\",
                                         "Conversion Target",
                                         "D:\\Projects\\",
                                         "About",
                                         "Ann",
                                         "1.23",
                                         "Works Ltd",
                                         "Start Communication",
                                         "COM4",
                                         "38400",
                                         "A slave station behind a master",
                                         "Start Communication",
                                         "Ethernet",
                                         ""};
    EXPECT_EQ(seen, expected);
}

TEST_F(QenDlgTest, TheChooserFillsTheFoldersAndNameAndRefusesAnEmptyFolder)
{
    TempFolder temp;
    std::string existing = temp.Path() + "Line3";
    CreateDirectoryA(existing.c_str(), nullptr);
    // A folder typed with or without its last backslash is answered with one. An empty name takes
    // the folder's last part, Line3. The result kind is 89 where the folder exists and 88 for
    // Missing, which is accepted and not refused. With the purpose left at 0, an extension typed
    // with the name is kept.
    struct Case
    {
        std::string folder;
        std::string name;
        std::string chosenFolder;
        std::string chosenName;
        uint32_t resultKind;
        uint32_t purpose = 0;
    } cases[] = {
        {existing, "", existing + "\\", "Line3", 89},
        {existing + "\\", "Other", existing + "\\", "Other", 89},
        {temp.Path() + "Missing", "New", temp.Path() + "Missing\\", "New", 88},
        {existing, "Line3.SVA", existing + "\\", "Line3.SVA", 89},
        // Saving as, the file name offered with the model's extension ("Seva4A.SVA") gives the project's
        // name; a name with other dots keeps them, and one typed on after the extension is the name.
        {existing, "Line3.SVA", existing + "\\", "Line3", 89, 86},
        {existing, "Line4.v2.SVA", existing + "\\", "Line4.v2", 89, 45},
        {existing, "Line4.v2", existing + "\\", "Line4.v2", 89, 45},
        {existing, "Seva4A.SVAcopy", existing + "\\", "Seva4A.SVAcopy", 89, 45},
        {existing, "Line5.sva", existing + "\\", "Line5", 89, 45},
    };
    for (const Case& c : cases)
    {
        UserSettingsRecord record;
        record.m_PurposeCode = c.purpose;
        record.m_InitialFolder = "C:\\";
        // Only the cases with a purpose offer a file name. Its ".SVA" is the extension that comes
        // off the typed name, in capitals or small letters: "Line5.sva" gives "Line5", while
        // "Seva4A.SVAcopy" does not end with it and stays whole.
        if (c.purpose != 0)
            record.m_ProjectName = "Seva4A.SVA";
        std::string shown;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                // Read before the field is overwritten, to prove that the dialog opened on the
                // record's initial folder.
                shown = DialogDriver::TextOf(dialog, IDC_CHOOSER_FOLDER);
                DialogDriver::FillAndPress({{IDC_CHOOSER_FOLDER, c.folder}, {IDC_CHOOSER_NAME, c.name}},
                                           IDOK)(dialog);
            });
        EXPECT_EQ(Run(DLG_PROJECT_CHOOSER, &record), IDOK) << c.folder;
        EXPECT_EQ(shown, "C:\\");
        EXPECT_STREQ(record.m_WorkingFolder, c.chosenFolder.c_str());
        EXPECT_STREQ(record.m_SourceFolder, c.chosenFolder.c_str());
        EXPECT_STREQ(record.m_ProjectName, c.chosenName.c_str()) << c.name << " purpose " << c.purpose;
        EXPECT_EQ(record.m_ResultKind, c.resultKind) << c.folder;
    }

    // Two blanks count as an empty folder. The refusal leaves the fields of the new record as they
    // were, 89 for the result kind among them, so that value does not by itself show an accepted
    // choice.
    UserSettingsRecord record;
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_CHOOSER_FOLDER, "  "}}, IDOK));
    EXPECT_EQ(Run(DLG_PROJECT_CHOOSER, &record), IDCANCEL);
    EXPECT_EQ(m_driver.Refused(), 1);
    EXPECT_EQ(m_boxes.Last().text, "Choose a folder for the project.");
    EXPECT_TRUE(record.m_WorkingFolder.IsEmpty());
    EXPECT_EQ(record.m_ResultKind, 89u);
}

// Saving as over a project file that is there asks first: No keeps the dialog open on the name and
// answers nothing, Yes answers the name; a name of no file there is not asked about.
TEST_F(QenDlgTest, SavingAsOverAnExistingFileAsksFirst)
{
    TempFolder temp;
    const std::string existing = temp.Write("Line6.SVA", "packed");
    const std::string question = existing + " already exists.\nDo you want to replace it?";
    UserSettingsRecord record;
    record.m_PurposeCode = 45;
    record.m_ProjectName = "Seva4A.SVA";
    // The answers are used in the order queued: the first OK meets No, the second meets Yes.
    m_boxes.Queue(IDNO);
    m_boxes.Queue(IDYES);
    int focused = 0;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_CHOOSER_FOLDER, temp.Path());
            DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_CHOOSER_NAME, "Line6");
            // OK is pressed twice within one step. After the first press the dialog must still be
            // open, and the focus has to be read before the second one closes it.
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            focused = GetDlgCtrlID(GetFocus());
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    EXPECT_EQ(Run(DLG_PROJECT_CHOOSER, &record), IDOK);
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, question);
    EXPECT_EQ(focused, IDC_CHOOSER_NAME) << "No goes back to the name";
    EXPECT_STREQ(record.m_ProjectName, "Line6");

    UserSettingsRecord fresh;
    fresh.m_PurposeCode = 45;
    fresh.m_ProjectName = "Seva4A.SVA";
    m_driver.Queue(DialogDriver::FillAndPress(
        {{IDC_CHOOSER_FOLDER, temp.Path()}, {IDC_CHOOSER_NAME, "Line7.SVA"}}, IDOK));
    EXPECT_EQ(Run(DLG_PROJECT_CHOOSER, &fresh), IDOK);
    EXPECT_EQ(m_boxes.Count(), 2u) << "no file of that name: no question";
    EXPECT_STREQ(fresh.m_ProjectName, "Line7");
    // The dialog only answers a name: even after Yes the file there keeps its content.
    EXPECT_EQ(TempFolder::Read(existing), "packed");
}

// Chosen for a comparison (purpose 196), the folder and name must name a project file that can be
// unpacked: a name of no file, and a file that is no archive, are refused on the name's field and
// nothing is answered.
TEST_F(QenDlgTest, TheComparedProjectMustBeAProjectFileThatUnpacks)
{
    TempFolder temp;
    // The name is typed with its extension, so the file is found as it stands; the text in it is
    // no archive, which leads to the second refusal instead of the first.
    temp.Write("Broken.SVA", "not an archive");
    const struct
    {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"Nothing", "There is no project file of that name in the folder."},
        {"Broken.SVA", "The project file cannot be read."},
    };
    for (const auto& c : cases)
    {
        UserSettingsRecord record;
        record.m_PurposeCode = 196;
        int focused = 0;
        // OK is sent as a command rather than through the driver, so that the step can look at the
        // focus after the refusal; Cancel then ends the dialog, which gives the expected IDCANCEL.
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_CHOOSER_FOLDER, temp.Path());
                DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_CHOOSER_NAME, c.name);
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                focused = GetDlgCtrlID(GetFocus());
                DialogDriver::Press(IDCANCEL)(dialog);
            });
        // The answerer keeps counting through the loop, so each case compares with the count
        // before its run.
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_PROJECT_CHOOSER, &record), IDCANCEL) << c.name;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.name;
        EXPECT_EQ(m_boxes.Last().text, c.refusal);
        EXPECT_EQ(focused, IDC_CHOOSER_NAME);
        EXPECT_TRUE(record.m_WorkingFolder.IsEmpty());
    }
}

// The folder form (purpose 60) asks no name: OK answers the typed folder when it exists, a drive's
// root with its backslash and any other without; an empty or missing folder is refused with its text
// and nothing is answered.
TEST_F(QenDlgTest, TheFolderFormAnswersOnlyAnExistingFolder)
{
    TempFolder temp;
    const std::string existing = temp.Path() + "Saves";
    CreateDirectoryA(existing.c_str(), nullptr);
    // In the first two cases chosen points into existing, so that string must stay alive and
    // unchanged while the cases are in use. A null marks a refusal, and message is compared only
    // then.
    const struct
    {
        std::string typed;
        const char* chosen; // null: refused
        const char* message;
    } cases[] = {
        {existing, existing.c_str(), ""},
        {existing + "\\", existing.c_str(), ""},
        {"C:\\", "C:\\", ""},
        {temp.Path() + "Missing", nullptr, "The folder does not exist. Choose an existing folder."},
        {temp.File("Saves\\..\\nothing.txt"), nullptr, "The folder does not exist. Choose an existing folder."},
        {"   ", nullptr, "Choose a folder."},
    };
    for (const auto& c : cases)
    {
        UserSettingsRecord record;
        record.m_PurposeCode = 60;
        record.m_InitialFolder = "C:\\Start";
        record.m_ProjectName = "Kept";
        std::string shown, caption;
        // Starts as true, so the check after the run fails if the step never ran.
        bool nameShown = true;
        m_driver.Queue([&](CDialog& dialog) {
            shown = DialogDriver::TextOf(dialog, IDC_CHOOSER_FOLDER);
            caption = WindowText(dialog);
            nameShown = ::IsWindowVisible(::GetDlgItem(dialog.GetSafeHwnd(), IDC_CHOOSER_NAME)) != FALSE ||
                        ::IsWindowVisible(::GetDlgItem(dialog.GetSafeHwnd(), IDC_CHOOSER_NAME_LABEL)) != FALSE;
            DialogDriver::FillAndPress({{IDC_CHOOSER_FOLDER, c.typed}}, IDOK)(dialog);
        });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_PROJECT_CHOOSER, &record), c.chosen != nullptr ? IDOK : IDCANCEL) << c.typed;
        EXPECT_EQ(shown, "C:\\Start");
        EXPECT_EQ(caption, "Select Folder");
        EXPECT_FALSE(nameShown);
        EXPECT_STREQ(record.m_WorkingFolder, c.chosen != nullptr ? c.chosen : "") << c.typed;
        EXPECT_STREQ(record.m_ProjectName, "Kept");
        EXPECT_TRUE(record.m_SourceFolder.IsEmpty());
        if (c.chosen == nullptr)
        {
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, c.message) << c.typed;
        }
        else
            EXPECT_EQ(m_boxes.Count(), boxes) << c.typed;
    }
}

TEST_F(QenDlgTest, TheTargetDialogsCheckAddressesAndNumbersBeforeTheyWrite)
{
    CommunicationPortList addresses; // empty: OK adds the entry
    // 300 is above the 255 allowed for a part, so OK is refused before the list is touched: it
    // still has no entry afterwards.
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_TARGET_IP_ADDRESS, "300.1.1.1"}}, IDOK));
    EXPECT_EQ(Run(DLG_TARGET_ADDRESS, &addresses), IDCANCEL);
    EXPECT_EQ(addresses.m_Entries.GetSize(), 0);
    m_driver.Queue(DialogDriver::FillAndPress(
        {{IDC_TARGET_IP_ADDRESS, "192.168.0.7"}, {IDC_TARGET_PORT, "8000"}}, IDOK));
    // This fixture registers no core. The dialog does not look at the answer to its save request,
    // so OK goes through all the same.
    EXPECT_EQ(Run(DLG_TARGET_ADDRESS, &addresses), IDOK);
    ASSERT_EQ(addresses.m_Entries.GetSize(), 1);
    const NetworkAddressSetting* entry = static_cast<const NetworkAddressSetting*>(addresses.m_Entries[0]);
    EXPECT_STREQ(entry->m_IpAddress, "192.168.0.7");
    EXPECT_EQ(entry->m_PortNumber, 8000);

    EthernetSetting slave;
    slave.m_MasterIpAddress = "10.0.0.1";
    std::string shownPort;
    m_driver.Queue(
        [&shownPort](CDialog& dialog)
        {
            // The port shown is the record's own default, 2101, since the test sets only the
            // address. Replacing it with 0 falls below the minimum of 1, and the record must keep
            // 2101.
            shownPort = DialogDriver::TextOf(dialog, IDC_TARGET_PORT);
            DialogDriver::FillAndPress({{IDC_TARGET_PORT, "0"}}, IDOK)(dialog);
        });
    EXPECT_EQ(Run(DLG_TARGET_SLAVE, &slave), IDCANCEL);
    EXPECT_EQ(shownPort, "2101");
    EXPECT_EQ(slave.m_PortNumber, 2101u);
    m_driver.Queue(DialogDriver::FillAndPress(
        {{IDC_TARGET_IP_ADDRESS, "10.0.0.9"}, {IDC_TARGET_PORT, "2102"}, {IDC_TARGET_SLAVE_NUMBER, "12"}},
        IDOK));
    EXPECT_EQ(Run(DLG_TARGET_SLAVE, &slave), IDOK);
    EXPECT_STREQ(slave.m_MasterIpAddress, "10.0.0.9");
    EXPECT_EQ(slave.m_PortNumber, 2102u);
    EXPECT_EQ(slave.m_SlaveNumbers[0], 12);

    EXPECT_EQ(m_driver.Refused(), 2);
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text,
              "Enter an IP address of four numbers from 0 to 255, such as 192.168.0.10.");
    EXPECT_EQ(m_boxes.Boxes()[1].text, "Enter a port number from 1 to 65535.");
}

// The target confirmed by OK is kept through the core's request, for the next transfer and a new
// start; a refused or cancelled one is not.
class QenDlgWithCore : public QenDlgTest
{
protected:
    // The base class loads the libraries first; then the slot table must be ready before the
    // recording window can take the core's slot.
    void SetUp() override
    {
        QenDlgTest::SetUp();
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
    }
    // The slot is cleared before the window behind it is destroyed with the fixture, so it never
    // keeps a dead handle.
    void TearDown() override
    {
        m_process.Table().RegisterSlot(SLOT_CORE, nullptr);
        QenDlgTest::TearDown();
    }

    SlotTableProcess m_process;
    // Declared before m_core, whose callback writes to it: members are destroyed in reverse order,
    // so the list outlives the window.
    std::vector<std::string> m_saved;
    // Plays the core: a save request is noted as "address:port" text and answered with 1, any
    // other message with 0.
    RecordingWindow m_core{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                           {
                               if (message != WM_CORE_SAVE_TARGET_IP_ADDRESS)
                                   return 0;
                               // The list belongs to the sender and is read only while the message
                               // is being handled, so its texts are copied out.
                               const auto* list = reinterpret_cast<const CommunicationPortList*>(lParam);
                               const auto* first = static_cast<const NetworkAddressSetting*>(list->m_Entries[0]);
                               m_saved.push_back(std::string(first->m_IpAddress) + ":" +
                                                 std::to_string(first->m_PortNumber));
                               return 1;
                           }};
};

TEST_F(QenDlgWithCore, TheTargetAddressConfirmedByOkIsSavedAsTheTargetAddress)
{
    CommunicationPortList addresses;
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_TARGET_IP_ADDRESS, "300.1.1.1"}}, IDOK));
    EXPECT_EQ(Run(DLG_TARGET_ADDRESS, &addresses), IDCANCEL);
    // The address is valid this time, so it is Cancel alone that keeps it from being saved: OnOK,
    // which sends the request, does not run.
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_TARGET_IP_ADDRESS, "192.168.0.9"}}, IDCANCEL));
    EXPECT_EQ(Run(DLG_TARGET_ADDRESS, &addresses), IDCANCEL);
    EXPECT_TRUE(m_saved.empty()) << "refused or cancelled";
    m_driver.Queue(DialogDriver::FillAndPress(
        {{IDC_TARGET_IP_ADDRESS, "192.168.0.7"}, {IDC_TARGET_PORT, "8000"}}, IDOK));
    EXPECT_EQ(Run(DLG_TARGET_ADDRESS, &addresses), IDOK);
    // Comparing the whole list also proves that one OK sends one request.
    EXPECT_EQ(m_saved, std::vector<std::string>{"192.168.0.7:8000"});
}

TEST(QenInput, DottedAddresses)
{
    // The bad texts fail in different ways: 256 is above the range, "1..2.3" and "1.2.3." have an
    // empty part, "1.2.3.0004" has a part of four digits though its value is 4, and three or five
    // parts miss the required four. The leading blank is refused because trimming is left to the
    // caller.
    struct Case
    {
        const char* text;
        BOOL valid;
    } cases[] = {{"192.168.0.1", TRUE}, {"0.0.0.0", TRUE},    {"255.255.255.255", TRUE}, {"256.1.1.1", FALSE},
                 {"1.2.3", FALSE},      {"1.2.3.4.5", FALSE}, {"1..2.3", FALSE},         {"1.2.3.", FALSE},
                 {"a.b.c.d", FALSE},    {"", FALSE},          {"1.2.3.0004", FALSE},     {" 1.2.3.4", FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(IsDottedAddress(c.text), c.valid) << c.text;
}

// Offered are only the folders the start's clean-up keeps as recoverable: an abandoned working folder
// (its lock file opens for writing) holding a packed project and no conversion mark. Its copies folder,
// a conversion's copies, a folder a running editor holds and one without a lock file are not.
TEST_F(QenDlgTest, RecoveryOffersOnlyWorkingFoldersWithAPackedProject)
{
    TempFolder temp;
    // The other six folders differ from the first: the second has the suffix of a copies folder,
    // the third no packed project, the fourth a conversion mark, the fifth a lock file that is
    // held open below, the sixth no lock file, and the last a name without the tilde. Only the
    // first may be offered.
    const struct
    {
        const char* folder;
        std::vector<const char*> files;
    } left[] = {
        {"~20240102030405", {"~Line3SVA.tmp", "Line3.t2f"}},
        {"~20240102030405_ORG", {"~Line3SVA.tmp", "Line3.t2f"}},
        {"~20240102030406", {"work.tmp"}},
        {"~20240102030407", {CONVERSION_MARK_FILE, "Line.t2f"}},
        {"~20240102030408", {"~Line4SVA.tmp", "Line4.t2f"}},
        {"~20240102030409", {"Line5.t2f"}},
        {"Saved", {"~Line6SVA.tmp", "Other.t2f"}},
    };
    for (const auto& l : left)
    {
        ASSERT_TRUE(CreateDirectoryA((temp.Path() + l.folder).c_str(), nullptr)) << l.folder;
        for (const char* file : l.files)
            temp.Write(std::string(l.folder) + "\\" + file, "left");
    }
    // A running editor holds its lock file as the editor does: for writing, sharing only reading.
    HANDLE held = CreateFileA((temp.Path() + "~20240102030408\\~Line4SVA.tmp").c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // If the lock file could not be opened here, nothing would hold its folder, and the test would
    // fail further down for the wrong reason.
    ASSERT_NE(INVALID_HANDLE_VALUE, held);

    UserSettingsRecord record;
    record.m_InitialFolder = temp.Path().c_str();
    LRESULT entries = 0;
    std::string entry;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND list = dialog.GetDlgItem(IDC_RECOVERY_LIST)->GetSafeHwnd();
            entries = SendMessageA(list, LB_GETCOUNT, 0, 0);
            // LB_GETTEXT is given no buffer size, so the array has to be large enough; the
            // expected entry has 29 characters.
            char text[128] = {};
            SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
            entry = text;
            DialogDriver::Press(IDOK)(dialog);
        });
    EXPECT_EQ(Run(DLG_RECOVERY, &record), IDOK);
    // Held until the dialog has made its scan, and closed before the temp folder goes, since
    // Windows does not delete a file that is open without shared deletion.
    CloseHandle(held);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(entry, "Line3.t2f   (~20240102030405)");
    // The record receives the full path with a trailing backslash, while the list shows just the
    // folder's name.
    EXPECT_STREQ(record.m_WorkingFolder, (temp.Path() + "~20240102030405\\").c_str());

    // Nothing to offer: OK is disabled, only Cancel ends the dialog.
    TempFolder empty;
    UserSettingsRecord none;
    none.m_InitialFolder = empty.Path().c_str();
    m_driver.Queue(DialogDriver::Press(IDOK));
    EXPECT_EQ(Run(DLG_RECOVERY, &none), IDCANCEL);
    EXPECT_TRUE(none.m_WorkingFolder.IsEmpty());
}

TEST_F(QenDlgTest, TheProgressWindowStaysOpenAndFollowsItsCommands)
{
    CommProgressRecord record;
    record.m_TitleText = "Panel transfer";
    record.m_FirstText = "Connecting";
    // The run returns with the window still open, and the handle in the record is how the rest of
    // the test reaches it. It travels as an integer, hence the two casts below.
    EXPECT_EQ(Run(DLG_COMM_PROGRESS, &record), IDOK);
    HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(record.m_Window));
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    char text[64] = {};
    GetWindowTextA(window, text, sizeof(text));
    EXPECT_STREQ(text, "Panel transfer");
    GetDlgItemTextA(window, IDC_PROGRESS_FIRST, text, sizeof(text));
    EXPECT_STREQ(text, "Connecting");

    HWND bar = GetDlgItem(window, IDC_PROGRESS_BAR);
    struct Case
    {
        LPARAM position;
        LRESULT shown;
    } positions[] = {{40, 40}, {150, 100}, {-5, 0}};
    for (const Case& c : positions)
    {
        // Commands are WM_USER messages with the command in wParam and its value in lParam. 150
        // and -5 show that the position is held between 0 and 100.
        SendMessageA(window, WM_USER, PROGRESS_SET_POSITION, c.position);
        EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), c.shown) << c.position;
    }
    SendMessageA(window, WM_USER, PROGRESS_SET_STATUS, reinterpret_cast<LPARAM>("Screen 3"));
    GetDlgItemTextA(window, IDC_PROGRESS_SECOND, text, sizeof(text));
    EXPECT_STREQ(text, "Screen 3");
    // A null text must clear the line rather than be read as a string.
    SendMessageA(window, WM_USER, PROGRESS_SET_STATUS, 0);
    GetDlgItemTextA(window, IDC_PROGRESS_SECOND, text, sizeof(text));
    EXPECT_STREQ(text, "");

    // A transfer build's lines, and steps that add up before the bar moves.
    SendMessageA(window, WM_USER, PROGRESS_SET_FIRST_LINE, reinterpret_cast<LPARAM>("Copying Main.o2f..."));
    GetDlgItemTextA(window, IDC_PROGRESS_FIRST, text, sizeof(text));
    EXPECT_STREQ(text, "Copying Main.o2f...");
    SendMessageA(window, WM_USER, PROGRESS_SET_RESULT_LINE, reinterpret_cast<LPARAM>("Done"));
    GetDlgItemTextA(window, IDC_PROGRESS_SECOND, text, sizeof(text));
    EXPECT_STREQ(text, "Done");
    SendMessageA(window, WM_USER, PROGRESS_SET_POSITION, 10);
    // The step is passed by its address in lParam; SendMessage returns only after the window has
    // handled it, so a local variable will do. From 10, five steps of 0.5 make 12.5, which the bar
    // shows as 12; steps rounded down one by one would leave it at 10.
    float step = 0.5f;
    for (int i = 0; i < 5; ++i)
        SendMessageA(window, WM_USER, PROGRESS_ADVANCE, reinterpret_cast<LPARAM>(&step));
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 12);
    step = 200.0f;
    SendMessageA(window, WM_USER, PROGRESS_ADVANCE, reinterpret_cast<LPARAM>(&step));
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 100);

    // Escape does not end it; the operation's close does.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindow(window));
    SendMessageA(window, WM_USER, PROGRESS_CLOSE, 0);
    EXPECT_FALSE(IsWindow(window));
}

// A conversion's progress: the bar started, steps of a set size, and the user's cancel request, which
// the window keeps until the conversion asks.
TEST_F(QenDlgTest, TheProgressWindowStepsBySizeAndReportsTheCancelButton)
{
    CommProgressRecord record;
    ASSERT_EQ(Run(DLG_COMM_PROGRESS, &record), IDOK);
    HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(record.m_Window));
    HWND bar = GetDlgItem(window, IDC_PROGRESS_BAR);
    auto position = [bar] { return SendMessageA(bar, PBM_GETPOS, 0, 0); };

    // Moved to 60 first, so that the return to 0 can be seen.
    SendMessageA(window, WM_USER, PROGRESS_SET_POSITION, 60);
    SendMessageA(window, WM_USER, PROGRESS_START, 0);
    EXPECT_EQ(position(), 0) << "the bar starts from 0";
    SendMessageA(window, WM_USER, PROGRESS_STEP, 0);
    EXPECT_EQ(position(), 0) << "no step size yet";
    // Fifteen steps fill the bar, about 6.67 each. Three make 20, where steps cut to whole numbers
    // would make 18. Twenty more would reach about 153, so the bar has to stop at 100.
    float step = 100.0f / 15.0f;
    SendMessageA(window, WM_USER, PROGRESS_SET_STEP_SIZE, reinterpret_cast<LPARAM>(&step));
    for (int i = 0; i < 3; ++i)
        SendMessageA(window, WM_USER, PROGRESS_STEP, 0);
    EXPECT_EQ(position(), 20) << "three steps of a fifteenth";
    for (int i = 0; i < 20; ++i)
        SendMessageA(window, WM_USER, PROGRESS_STEP, 0);
    EXPECT_EQ(position(), 100) << "the bar stops at its end";

    HWND cancel = GetDlgItem(window, IDC_PROGRESS_CANCEL);
    EXPECT_FALSE(IsWindowVisible(cancel)) << "an operation that never asks cannot be cancelled";
    // The window writes its answer through the pointer in lParam. The first question also makes
    // the button visible, which is why the test looks at the button before and after it.
    int cancelled = 0;
    SendMessageA(window, WM_USER, PROGRESS_ASK_CANCELLED, reinterpret_cast<LPARAM>(&cancelled));
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(IsWindowVisible(cancel));
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); // Escape is no cancel request
    SendMessageA(window, WM_USER, PROGRESS_ASK_CANCELLED, reinterpret_cast<LPARAM>(&cancelled));
    EXPECT_EQ(cancelled, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_PROGRESS_CANCEL, BN_CLICKED), 0);
    // Asked twice, because the request must not be used up by the first answer. The variable is
    // cleared each time, so a 1 left from before cannot pass.
    for (int asked = 0; asked < 2; ++asked)
    {
        cancelled = 0;
        SendMessageA(window, WM_USER, PROGRESS_ASK_CANCELLED, reinterpret_cast<LPARAM>(&cancelled));
        EXPECT_EQ(cancelled, 1) << "asked " << asked;
    }
    EXPECT_FALSE(IsWindowEnabled(cancel));
    EXPECT_TRUE(IsWindow(window)) << "only the operation closes it";
    // The window outlives Run, so the test has to close it before TearDown frees the library that
    // holds the dialog's code.
    SendMessageA(window, WM_USER, PROGRESS_CLOSE, 0);
}

// A conversion holds the thread between its questions: a click on Cancel that waits in the queue is
// taken at the next question, and the window's other commands still follow.
TEST_F(QenDlgTest, AQueuedCancelClickCountsAtTheConversionsNextQuestion)
{
    CommProgressRecord record;
    ASSERT_EQ(Run(DLG_COMM_PROGRESS, &record), IDOK);
    HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(record.m_Window));
    ConversionProgress progress(window);
    EXPECT_FALSE(progress.IsCancelled()) << "the first question shows the button";
    HWND cancel = GetDlgItem(window, IDC_PROGRESS_CANCEL);
    ASSERT_TRUE(IsWindowVisible(cancel));
    // Posted, not sent: the click stays in the queue, and the test runs no message loop.
    // IsCancelled can answer TRUE only if waiting messages are fetched while it asks.
    ASSERT_TRUE(PostMessageA(cancel, BM_CLICK, 0, 0));
    EXPECT_TRUE(progress.IsCancelled()) << "no message loop ran in between";
    EXPECT_FALSE(IsWindowEnabled(cancel));
    progress.Close();
    EXPECT_FALSE(IsWindow(window));
}

// A hub that names a configuration folder, for the dialogs that write the installation's settings.
class QenDlgWithHub : public QenDlgTest
{
protected:
    void SetUp() override
    {
        QenDlgTest::SetUp();
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    }
    void TearDown() override
    {
        // The slot goes back to the process's own hub window, not to null as the core's slot does
        // in the fixture above.
        m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
        QenDlgTest::TearDown();
    }
    // Reads the setting from the file itself. The default "none" can be told from both values the
    // dialog writes, so it proves that the key is missing.
    std::string AskAgainSetting()
    {
        char value[16] = {};
        GetPrivateProfileStringA("CONFIRMATION_MESSAGE_STATUS", "CONVERT_PROJECT", "none", value, sizeof value,
                                 (m_config.Path() + "VQ.INI").c_str());
        return value;
    }

    SlotTableProcess m_process;
    TempFolder m_config;
    // The CString behind lParam belongs to the asking dialog and is filled while the message is
    // handled; the answer 1 reports that a folder was given.
    RecordingWindow m_hub{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                          {
                              if (message != WM_HUB_GET_CONFIG_FOLDER)
                                  return 0;
                              *reinterpret_cast<CString*>(lParam) = m_config.Path().c_str();
                              return 1;
                          }};
};

TEST_F(QenDlgWithHub, TheConversionQuestionNotesWhetherToAskAgainOnlyOnOkAndOpensItsHelp)
{
    CString question = "Convert the project of format 4.4 to format 4.70?";
    std::string shown;
    m_driver.Queue(
        [&shown](CDialog& dialog)
        {
            shown = DialogDriver::TextOf(dialog, IDC_CONVERT_MESSAGE);
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    EXPECT_EQ(Run(DLG_CONVERT_PROJECT_CONFIRM, &question), IDCANCEL);
    EXPECT_EQ(shown, "Convert the project of format 4.4 to format 4.70?");
    EXPECT_EQ(AskAgainSetting(), "none") << "Cancel writes nothing";
    EXPECT_EQ(m_hub.Count(WM_HUB_GET_CONFIG_FOLDER), 0);

    // The stored value is the opposite of the box: ticked writes 0, clear writes 1. The clear case
    // runs last and leaves the 1 that the end of the test reads.
    struct Case
    {
        bool ticked;
        const char* written;
    } cases[] = {{true, "0"}, {false, "1"}};
    for (const Case& c : cases)
    {
        m_driver.Queue(
            [&c](CDialog& dialog)
            {
                CheckDlgButton(dialog.GetSafeHwnd(), IDC_CONVERT_DONT_ASK, c.ticked ? BST_CHECKED : BST_UNCHECKED);
                DialogDriver::Press(IDOK)(dialog);
            });
        EXPECT_EQ(Run(DLG_CONVERT_PROJECT_CONFIRM, &question), IDOK);
        EXPECT_EQ(AskAgainSetting(), c.written) << (c.ticked ? "ticked" : "clear");
    }
    // Help asks the hub for the conversion's topic and leaves the question open.
    HELPINFO help = {};
    HWND dialogWindow = nullptr;
    // Replaces the recording hub's answers for the rest of the test. The HELPINFO is copied,
    // because the sender's structure can be relied on only during the message.
    m_hub.SetScript(
        [this, &help](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_SHOW_HELP)
                help = *reinterpret_cast<const HELPINFO*>(lParam);
            if (message != WM_HUB_GET_CONFIG_FOLDER)
                return 1;
            *reinterpret_cast<CString*>(lParam) = m_config.Path().c_str();
            return 1;
        });
    m_driver.Queue(
        [&dialogWindow](CDialog& dialog)
        {
            dialogWindow = dialog.GetSafeHwnd();
            // Pressing Cancel after Help works only while the question is still open, and the
            // run's IDCANCEL confirms it.
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONVERT_HELP, BN_CLICKED), 0);
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    EXPECT_EQ(Run(DLG_CONVERT_PROJECT_CONFIRM, &question), IDCANCEL);
    EXPECT_EQ(m_hub.WParamsOf(WM_HUB_SHOW_HELP), std::vector<WPARAM>{1});
    // 28 bytes is the size of HELPINFO in a 32-bit build: five members of 4 bytes and a POINT of
    // 8.
    EXPECT_EQ(help.cbSize, 28u);
    EXPECT_EQ(help.iContextType, HELPINFO_WINDOW);
    EXPECT_EQ(help.hItemHandle, dialogWindow);
    EXPECT_EQ(help.dwContextId, 204649u);
    EXPECT_EQ(help.MousePos.x, 0);
    EXPECT_EQ(help.MousePos.y, 0);

    // The file is written as plain text: the project database reads the same key back.
    CIniFile settings((m_config.Path() + "VQ.INI").c_str(), "CONFIRMATION_MESSAGE_STATUS", 0);
    // -1 would mean that the key was not found; 1 is what the last OK, with the box clear, has
    // written.
    EXPECT_EQ(settings.GetInt("CONVERT_PROJECT", -1), 1);
}

// This fixture registers no hub that could name the configuration folder, so there is nowhere to
// note the setting; the user's OK must count even so.
TEST_F(QenDlgTest, TheConversionQuestionWithoutAHubStillAnswersOk)
{
    CString question = "Convert?";
    m_driver.Queue(DialogDriver::Press(IDOK));
    EXPECT_EQ(Run(DLG_CONVERT_PROJECT_CONFIRM, &question), IDOK);
    EXPECT_EQ(m_driver.Opened(), std::vector<UINT>{IDD_QEN_CONVERT_CONFIRM});
}

TEST_F(QenDlgTest, TheLibraryProjectDialogShowsTheVersionAndNamesAndAnswersTheChoice)
{
    SecurityEntriesRecord record;
    record.m_Value = 87;
    record.m_FormatVersion = "4.7000";
    for (const char* name : {"Operator", "Service"})
    {
        IndexedNameSetting entry;
        entry.m_Name = name;
        record.m_Entries.Add(entry);
    }
    std::string version;
    std::vector<std::string> names;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            version = DialogDriver::TextOf(dialog, IDC_LIBRARY_VERSION);
            HWND list = dialog.GetDlgItem(IDC_LIBRARY_NAMES)->GetSafeHwnd();
            for (LRESULT i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i)
            {
                char text[64] = {};
                SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                names.push_back(text);
            }
            DialogDriver::Press(IDOK)(dialog);
        });
    // The answers 1 and 2 are IDOK and IDCANCEL as numbers, so this dialog's result passes through
    // the dispatcher unchanged.
    EXPECT_EQ(Run(DLG_SECURITY_ENTRIES, &record), 1) << "1 uses the project";
    EXPECT_EQ(version, "4.7000");
    EXPECT_EQ(names, (std::vector<std::string>{"Operator", "Service"}));
    m_driver.Queue(DialogDriver::Press(IDCANCEL));
    EXPECT_EQ(Run(DLG_SECURITY_ENTRIES, &record), 2) << "2 refuses it";
    EXPECT_EQ(record.m_Entries.GetSize(), 2) << "the record is only read";
}

TEST_F(QenDlgTest, WithoutItsTemplatesNoDialogOpens)
{
    // With no resource library set, the templates are looked up in the test program. A modal
    // dialog then fails to start with -1, which the dispatcher turns into IDCANCEL, and the
    // progress window leaves its handle in the record at 0.
    AfxSetResourceHandle(nullptr); // the test program holds none of them
    CommProgressRecord progress;
    EXPECT_EQ(Run(DLG_COMM_PROGRESS, &progress), IDCANCEL);
    EXPECT_EQ(progress.m_Window, 0u);
    ThreeTextRecord about;
    EXPECT_EQ(Run(DLG_ABOUT, &about), IDCANCEL);
    EXPECT_TRUE(m_driver.Opened().empty());
}

// The installation's settings files name the resource libraries that the installation ships, and
// the named dialog resources hold every template this library opens.
TEST(QenDlgInstallation, TheSettingsFilesNameTheShippedResourceLibraries)
{
    const std::string plugins = InstallationFile("");
    // The settings folder lies beside PLUGINS, so the path steps back out of it.
    const std::string config = plugins + "..\\CONFIGURATIONDATA\\";
    char value[MAX_PATH] = {};
    GetPrivateProfileStringA("RESOURCE", "DLG_RES_DLL", "", value, MAX_PATH, (config + "VQ.INI").c_str());
    // Mapped as data, so no code of the library runs; only its resources are looked at.
    HINSTANCE dialogs = LoadLibraryExA((plugins + value).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(dialogs, nullptr) << value;
    for (UINT templateId :
         {IDD_QEN_PROJECT_SUMMARY, IDD_QEN_COMM_PROGRESS, IDD_QEN_COMM_SUMMARY, IDD_QEN_PROJECT_CHOOSER,
          IDD_QEN_ABOUT, IDD_QEN_TARGET_ADDRESS, IDD_QEN_TARGET_SLAVE, IDD_QEN_RECOVERY, IDD_QEN_LIBRARY_PROJECT,
          IDD_QEN_CONVERT_CONFIRM})
        EXPECT_NE(FindResourceA(dialogs, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(5)), nullptr)
            << templateId;
    FreeLibrary(dialogs);
    GetPrivateProfileStringA("RESOURCE", "BCG_RES_DLL", "", value, MAX_PATH, (config + "VQ.INI").c_str());
    EXPECT_NE(GetFileAttributesA((plugins + value).c_str()), INVALID_FILE_ATTRIBUTES) << value;

    // Every model's settings file names its resource libraries (found in the series folder).
    for (const char* model : {"Brax13", "Brax14", "Cimo15", "Cimo16", "Mivo19", "Lobi21", "Tavo23", "Rask36",
                              "Rask38", "Rask40", "Rask42", "Seva48", "Seva52", "Seva54"})
    {
        std::string file = config + model + ".INI";
        for (const char* key : {"DLG_RES_DLL", "BCG_RES_DLL"})
        {
            // The empty default is written into value when the key is missing, so a name left from
            // the model before cannot pass for an answer.
            GetPrivateProfileStringA("RESOURCE", key, "", value, MAX_PATH, file.c_str());
            EXPECT_STRNE(value, "") << model << " " << key;
        }
    }
}

// The unit picker adds the one unit typed in, only when all its addresses and its port are sound.
TEST_F(QenDlgTest, TheUnitPickerAddsTheTypedUnitOnceItsFieldsAreSound)
{
    CommunicationPortList units;
    // The mask 255.255.0 has three parts. The port keeps the dialog's starting 2101, so address
    // and port pass and the mask is what stops OK.
    m_driver.Queue(DialogDriver::FillAndPress(
        {{IDC_TARGET_IP_ADDRESS, "192.168.0.7"}, {IDC_UNIT_SUBNET_MASK, "255.255.0"}}, IDOK));
    EXPECT_EQ(Run(DLG_UNIT_PICKER, &units), IDCANCEL);
    EXPECT_EQ(m_driver.Refused(), 1);
    EXPECT_EQ(units.m_Entries.GetSize(), 0);

    m_driver.Queue(DialogDriver::FillAndPress({{IDC_TARGET_IP_ADDRESS, "192.168.0.7"},
                                               {IDC_TARGET_PORT, "8000"},
                                               {IDC_UNIT_SUBNET_MASK, "255.255.255.0"},
                                               {IDC_UNIT_GATEWAY, "192.168.0.1"}},
                                              IDOK));
    EXPECT_EQ(Run(DLG_UNIT_PICKER, &units), IDOK);
    ASSERT_EQ(units.m_Entries.GetSize(), 1);
    const auto* unit = static_cast<const NetworkAddressSetting*>(units.m_Entries[0]);
    EXPECT_STREQ(unit->m_IpAddress, "192.168.0.7");
    EXPECT_STREQ(unit->m_SubnetMask, "255.255.255.0");
    EXPECT_STREQ(unit->m_DefaultGateway, "192.168.0.1");
    EXPECT_EQ(unit->m_PortNumber, 8000);
}
} // namespace QenDlgTests

namespace QenDlgTests
{
// A project database that knows a network of stations for one host type alone and accepts every host
// protocol it is asked about.
class QenDlgWithDatabase : public QenDlgTest
{
protected:
    void SetUp() override
    {
        QenDlgTest::SetUp();
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    }
    void TearDown() override
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
        QenDlgTest::TearDown();
    }

    SlotTableProcess m_process;
    // The host type arrives as a CString pointer in wParam. Answering 1 for "MODBUS TCP" alone
    // makes the station network depend on the host type. The protocol check always passes, so a
    // protocol missing from the list was left out by the dialog and not by the database.
    RecordingWindow m_database{[](UINT message, WPARAM wParam, LPARAM) -> LRESULT
                               {
                                   if (message == WM_PDB_CHECK_HOST_PROTOCOL)
                                       return 1;
                                   return message == WM_PDB_GET_HOST_TEXT &&
                                                  *reinterpret_cast<const CString*>(wParam) == "MODBUS TCP"
                                              ? 1
                                              : 0;
                               }};
};

// The settings of the converted project offer the host link as a network of stations where the host
// type has one: OK takes the box, Cancel takes nothing; a host type without a network and the other
// two confirmations leave the link flag as it was.
TEST_F(QenDlgWithDatabase, TheConvertedProjectsSettingsSetTheStationNetworkWhereTheHostTypeHasOne)
{
    // The box is clicked in every case, so OK on a host type with a network turns 0 into 1 and 1
    // into 0. Where the box is disabled or hidden, the flag must come out as it went in, even the
    // 1 of the conversion target.
    struct Case
    {
        int code;
        const char* hostType;
        uint32_t before;
        int button;
        bool shown;
        bool enabled;
        uint32_t after;
    } cases[] = {
        {DLG_CONVERTED_PROJECT_SETTINGS, "MODBUS TCP", 0, IDOK, true, true, 1},
        {DLG_CONVERTED_PROJECT_SETTINGS, "MODBUS TCP", 1, IDOK, true, true, 0},
        {DLG_CONVERTED_PROJECT_SETTINGS, "MODBUS TCP", 0, IDCANCEL, true, true, 0},
        {DLG_CONVERTED_PROJECT_SETTINGS, "MODBUS RTU", 0, IDOK, true, false, 0},
        {DLG_CONVERSION_SETTINGS, "MODBUS TCP", 0, IDOK, false, false, 0},
        {DLG_CONVERSION_TARGET, "MODBUS TCP", 1, IDOK, false, false, 1},
    };
    for (const Case& c : cases)
    {
        ProjectOpenRecord project;
        project.m_ProtocolName = c.hostType;
        project.m_LinkFlag = c.before;
        bool shown = false;
        bool enabled = false;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND box = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_SUMMARY_STATION_NETWORK);
                shown = (::GetWindowLongA(box, GWL_STYLE) & WS_VISIBLE) != 0; // the dialog itself shows later
                enabled = ::IsWindowEnabled(box) != FALSE;
                ::SendMessageA(box, BM_CLICK, 0, 0);
                DialogDriver::Press(c.button)(dialog);
            });
        EXPECT_EQ(Run(c.code, &project), c.button) << c.code << " " << c.hostType;
        EXPECT_EQ(shown, c.shown) << c.code << " " << c.hostType;
        EXPECT_EQ(enabled, c.enabled) << c.code << " " << c.hostType;
        EXPECT_EQ(project.m_LinkFlag, c.after) << c.code << " " << c.hostType << " from " << c.before;
    }
}

// The settings of the converted project offer its host protocol, its own first, then the others a
// project of its model may be of (the native-tag protocol only on a Seva model); OK takes the choice
// and offers the station network only where the chosen host type has one, Cancel takes nothing.
TEST_F(QenDlgWithDatabase, TheConvertedProjectsSettingsOfferTheHostProtocolsItsModelTakes)
{
    const std::string modbus = "MODBUS TCP";
    const std::string tags = "Ethernet/IP(Logix Native Tag)";
    // The offered list starts with the project's own protocol, which must not appear again though
    // the database accepts it: model 21 on MODBUS TCP gets a single entry. Model 40 starts on a
    // protocol outside the pair and is offered only MODBUS TCP besides it, while 52 and 54 get
    // both of the pair.
    struct Case
    {
        int32_t model;
        std::string before;
        std::string chosen; // the list entry chosen; empty: none chosen
        int button;
        std::vector<std::string> offered;
        bool networkAfterChoice;
        std::string after;
    } cases[] = {
        {52, modbus, tags, IDOK, {modbus, tags}, false, tags},
        {54, tags, modbus, IDOK, {tags, modbus}, true, modbus},
        {52, modbus, tags, IDCANCEL, {modbus, tags}, false, modbus},
        {52, modbus, "", IDOK, {modbus, tags}, true, modbus},
        {21, modbus, "", IDOK, {modbus}, true, modbus},
        {40, "ROC Protocol", modbus, IDOK, {"ROC Protocol", modbus}, true, modbus},
    };
    for (const Case& c : cases)
    {
        ProjectOpenRecord project;
        project.m_ModelCode = c.model;
        project.m_ProtocolName = c.before.c_str();
        std::vector<std::string> offered;
        bool network = false;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND page = dialog.GetSafeHwnd();
                HWND list = ::GetDlgItem(page, IDC_SUMMARY_PROTOCOL);
                const int count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < count; ++i)
                {
                    char text[256] = {};
                    ::SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                    offered.push_back(text);
                    // CB_SETCURSEL sends the parent no notification, so the test sends
                    // CBN_SELCHANGE itself; without it the dialog would not learn of the choice.
                    // The loop goes on to the end, so the offered list is complete.
                    if (!c.chosen.empty() && c.chosen == text)
                    {
                        ::SendMessageA(list, CB_SETCURSEL, i, 0);
                        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_SUMMARY_PROTOCOL, CBN_SELCHANGE),
                                       reinterpret_cast<LPARAM>(list));
                    }
                }
                // Read after the choice and before the button: choosing the tag protocol must
                // disable the box, and choosing MODBUS TCP must enable it.
                network = ::IsWindowEnabled(::GetDlgItem(page, IDC_SUMMARY_STATION_NETWORK)) != FALSE;
                DialogDriver::Press(c.button)(dialog);
            });
        EXPECT_EQ(Run(DLG_CONVERTED_PROJECT_SETTINGS, &project), c.button) << c.model << " " << c.chosen;
        EXPECT_EQ(offered, c.offered) << c.model << " " << c.before;
        EXPECT_EQ(network, c.networkAfterChoice) << c.model << " " << c.chosen;
        EXPECT_EQ(std::string(project.m_ProtocolName), c.after) << c.model << " " << c.chosen;
    }
}
} // namespace QenDlgTests
