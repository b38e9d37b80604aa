// The register monitor's list-file name dialog (code 81) and address import (code 55) from the
// installed library: list files written by the installed serializer into the project's "RegMonitor"
// folder, renames on disk, every failed step shown with the dialog left open and the record as it
// came; the import's extension rules, its lines and the entries it appends, over a device manager
// double that answers what it read from each file.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "CDialog.h"
#include "CFileDialog.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDownloadDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Monitor/MonitorTextListRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SmallDialogsFixture.h"

namespace
{
// True for a file and for a folder alike, so the tests use it for the "RegMonitor" folder as well
// as for the lists in it.
bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Returns the whole text of the CString whose address the message parameter carries; nothing is
// cut off it. The pointer is followed without a check, so the sender has to pass a real CString.
// The scripts also hand it a WPARAM, which converts to LPARAM.
std::string Stem(LPARAM text)
{
    return static_cast<LPCSTR>(*reinterpret_cast<CString*>(text));
}

// Runs the dialogs against real files in a temporary project folder. The hub, database and project
// manager are doubles whose scripts answer from the disk or from the fields below, so a test
// changes a field and the next request sees it.
class RegisterMonitorDialogsTest : public SmallDialogsFixture
{
protected:
    void SetUp() override
    {
        SmallDialogsFixture::SetUp();
        // The serializers register their window through the process's hub as they load.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_serializer470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        // Only after both loads does the slot name the test's own hub, so that requests sent
        // through it from here on meet the script set below.
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        // Without a registered serializer no list could be written. A fatal failure here leaves
        // SetUp before the scripts are set, and the test body is then skipped, while TearDown
        // still runs.
        ASSERT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
        m_projectFolder = m_project.Path();
        // The fixture's earlier script is copied into the new one, which passes on every message
        // it does not answer itself. Taking the copy after SetScript would make the script call
        // itself without end.
        const auto hub = m_hub.GetScript();
        m_hub.SetScript([this, hub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // The verdict goes out through lParam; the returned 1 only says that the request was
            // answered. Backslash, slash and colon are not in the set, so "..\Outside", "C:Line"
            // and "sub/Line" get a 1 here and the dialog must refuse them itself; "Line*1" gets a
            // 0.
            if (message == WM_HUB_VALIDATE_FILE_PATH)
            {
                *reinterpret_cast<int32_t*>(lParam) = Stem(wParam).find_first_of("*?\"<>|") == std::string::npos ? 1 : 0;
                return 1;
            }
            // Unlike the two requests around it, this one is answered by the return value alone.
            if (message == WM_HUB_PATH_EXISTS)
                return Exists(Stem(wParam)) ? 1 : 0;
            if (message == WM_HUB_IS_FOLDER)
            {
                // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too. Without the
                // first comparison a path that does not exist would count as a folder.
                const DWORD attributes = ::GetFileAttributesA(Stem(wParam).c_str());
                *reinterpret_cast<int32_t*>(lParam) =
                    attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 1 : 0;
                return 1;
            }
            return hub(message, wParam, lParam);
        });
        const auto database = m_database.GetScript();
        // Only the extension is answered here; it has to stay the same "rml" that ListPath
        // appends, or the tests would look for the lists under the wrong name.
        m_database.SetScript([database](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_PDB_GET_REG_MONITOR_EXTENSION)
                return database(message, wParam, lParam);
            *reinterpret_cast<CString*>(lParam) = "rml";
            return 1;
        });
        // No earlier script is kept here: a message other than the two below gets 0. The lambda
        // reads the fields through this at each request, so a value set after SetUp still counts.
        m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            // With m_projectFolder empty the request falls through to the final 0 and the caller's
            // text stays untouched, which is how a test plays a project without a folder.
            if (message == WM_PM_GET_PROJECT_FOLDER && !m_projectFolder.empty())
            {
                *reinterpret_cast<CString*>(lParam) = m_projectFolder.c_str();
                return 1;
            }
            if (message == WM_PM_GET_PROJECT_SETTINGS)
            {
                // Only this one setting is written; the others stay as the sender had them.
                reinterpret_cast<ProjectSettings*>(lParam)->m_Opt45 = m_extendedFiles ? 1 : 0;
                return 1;
            }
            return 0;
        });
    }
    void TearDown() override
    {
        // The process's hub is back in the slot before the serializers are freed, just as it was
        // while they loaded.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        // Frees in the reverse order of loading. A handle is null when its load failed or SetUp
        // never got that far.
        for (HINSTANCE library : {m_serializer470, m_serializer})
            if (library != nullptr)
                AfxFreeLibrary(library);
        SmallDialogsFixture::TearDown();
    }

    // "Line1" becomes the project path followed by "RegMonitor\Line1.rml". The project path must
    // already end in a separator, since none is added here.
    std::string ListPath(const std::string& name) const { return m_project.Path() + "RegMonitor\\" + name + ".rml"; }

    // Runs code 81 on the record with the name typed and OK pressed.
    int SaveOrRename(MonitorTextListRecord& record, const std::string& name)
    {
        // The input is queued before the dialog runs, because Run returns only once the dialog is
        // closed. The tests expect IDCANCEL from this method when the name was refused or the file
        // step failed.
        m_driver.Queue(DialogDriver::FillAndPress({{IDC_UPN_NAME, name}}, IDOK));
        return Run(DLG_REG_MONITOR_FILES, &record);
    }

    // Mode 40 has the texts written as a list under the typed name; mode 140 renames the list
    // called name, and the tests leave the texts empty for it.
    static MonitorTextListRecord List(uint32_t mode, const char* name, std::initializer_list<const char*> addresses)
    {
        MonitorTextListRecord record;
        record.m_Mode = mode;
        record.m_Name = name;
        for (const char* address : addresses)
            record.m_Texts.Add(address);
        return record;
    }

    TempFolder m_project;
    // Kept apart from m_project, so that a test can clear the answer while m_project still names
    // the folder on disk.
    std::string m_projectFolder;
    bool m_extendedFiles = false;
    HINSTANCE m_serializer = nullptr;
    HINSTANCE m_serializer470 = nullptr;
};

TEST_F(RegisterMonitorDialogsTest, SavingCreatesTheListFolderAndHasTheSerializerWriteTheList)
{
    // The name starts empty and the folder is missing, so both the name in the record and the
    // folder on disk can only come from the save.
    MonitorTextListRecord record = List(40, "", {"D100", "M5"});
    ASSERT_FALSE(Exists(m_project.Path() + "RegMonitor"));

    EXPECT_EQ(IDOK, SaveOrRename(record, "Line1"));

    EXPECT_EQ(std::string("Line1"), static_cast<LPCSTR>(record.m_Name));
    // Every address is followed by a comma and a line break, the last one too: two addresses give
    // two complete lines.
    EXPECT_EQ("D100,\r\nM5,\r\n", TempFolder::Read(ListPath("Line1")));
    EXPECT_EQ(0u, m_boxes.Count());
}

TEST_F(RegisterMonitorDialogsTest, RefusedNamesShowTheirMessageAndKeepTheDialogOpen)
{
    struct Case
    {
        const char* typed;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"Line*1", "refused by the hub"},
        {"..\\Outside", "a folder step"},
        {"C:Line", "a drive"},
        {"sub/Line", "a separator"},
    };
    for (const Case& c : cases)
    {
        // A fresh record for each case, so that a name wrongly taken in one case cannot hide in
        // the next.
        MonitorTextListRecord record = List(40, "Before", {"D100"});
        // The boxes add up over the loop; the count from before the run shows that each case
        // brings exactly one more.
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(IDCANCEL, SaveOrRename(record, c.typed)) << c.why;
        ASSERT_EQ(boxes + 1, m_boxes.Count()) << c.why;
        EXPECT_EQ(Msg(TXT_MSG_REGMON_NAME_INVALID), m_boxes.Last().text) << c.why;
        EXPECT_EQ(std::string("Before"), static_cast<LPCSTR>(record.m_Name)) << c.why;
    }
    EXPECT_FALSE(Exists(m_project.Path() + "RegMonitor")) << "nothing is written for a refused name";
    // From "RegMonitor" the step "..\Outside" leads to the project folder itself, so this is where
    // a list written under that name would have landed.
    EXPECT_FALSE(Exists(m_project.Path() + "Outside.rml"));
}

TEST_F(RegisterMonitorDialogsTest, AnExistingListIsReplacedOnlyAfterYes)
{
    ::CreateDirectoryA((m_project.Path() + "RegMonitor").c_str(), nullptr);
    m_project.Write("RegMonitor\\Line1.rml", "old");
    MonitorTextListRecord record = List(40, "", {"D7"});

    m_boxes.Queue(IDNO);
    EXPECT_EQ(IDCANCEL, SaveOrRename(record, "Line1"));
    // The question is the full path with the message text directly behind it, not a format with a
    // place for the path.
    EXPECT_EQ(ListPath("Line1") + Msg(TXT_MSG_REGMON_OVERWRITE), m_boxes.Last().text);
    EXPECT_EQ("old", TempFolder::Read(ListPath("Line1")));
    EXPECT_TRUE(record.m_Name.IsEmpty());

    // The same record is used again; its name is still empty after the No, so the second run
    // starts like the first.
    m_boxes.Queue(IDYES);
    EXPECT_EQ(IDOK, SaveOrRename(record, "Line1"));
    EXPECT_EQ("D7,\r\n", TempFolder::Read(ListPath("Line1")));
}

// The serializer cannot write where a folder of the file's name stands: the name is not taken.
TEST_F(RegisterMonitorDialogsTest, AListTheSerializerCouldNotWriteIsNotNamed)
{
    ::CreateDirectoryA((m_project.Path() + "RegMonitor").c_str(), nullptr);
    ::CreateDirectoryA(ListPath("Blocked").c_str(), nullptr);
    MonitorTextListRecord record = List(40, "Before", {"D7"});

    // The folder counts as an existing path, so the overwrite question comes first and needs a Yes
    // before the serializer is tried. That makes two boxes: the question, then the failure.
    m_boxes.Queue(IDYES);
    EXPECT_EQ(IDCANCEL, SaveOrRename(record, "Blocked"));

    ASSERT_EQ(2u, m_boxes.Count());
    CString expected;
    expected.Format(Msg(TXT_MSG_REGMON_NOT_WRITTEN).c_str(), ListPath("Blocked").c_str());
    EXPECT_EQ(std::string(static_cast<LPCSTR>(expected)), m_boxes.Last().text);
    EXPECT_EQ(std::string("Before"), static_cast<LPCSTR>(record.m_Name));
}

TEST_F(RegisterMonitorDialogsTest, WithoutAProjectFolderNothingIsWrittenBesideTheCurrentFolder)
{
    m_projectFolder.clear();
    // The current folder is moved to the project folder for the run. A path built from an empty
    // project folder would be relative, such as "RegMonitor\Line1.rml", and would then land
    // exactly where the check below looks.
    char current[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, current);
    ::SetCurrentDirectoryA(m_project.Path().c_str());
    MonitorTextListRecord record = List(40, "Before", {"D7"});

    EXPECT_EQ(IDCANCEL, SaveOrRename(record, "Line1"));
    ::SetCurrentDirectoryA(current);

    EXPECT_EQ(Msg(TXT_MSG_REGMON_NO_PROJECT_FOLDER), m_boxes.Last().text);
    EXPECT_FALSE(Exists(m_project.Path() + "RegMonitor"));
    EXPECT_EQ(std::string("Before"), static_cast<LPCSTR>(record.m_Name));
}

TEST_F(RegisterMonitorDialogsTest, RenamingMovesTheFileAndAChangeOfCaseOnlyRenamesTheRecord)
{
    ::CreateDirectoryA((m_project.Path() + "RegMonitor").c_str(), nullptr);
    m_project.Write("RegMonitor\\Line1.rml", "one");
    m_project.Write("RegMonitor\\Line2.rml", "two");

    // Windows compares file names without regard to case, so "LINE1" names the file that is
    // already there. The record takes the new spelling and the content must survive; the spelling
    // on disk is not checked.
    MonitorTextListRecord sameName = List(140, "Line1", {});
    EXPECT_EQ(IDOK, SaveOrRename(sameName, "LINE1"));
    EXPECT_EQ(std::string("LINE1"), static_cast<LPCSTR>(sameName.m_Name));
    EXPECT_EQ("one", TempFolder::Read(ListPath("Line1")));

    // One record goes through both answers. After No it must still name "Line1", or the second run
    // would not find the file to move; after Yes the content "one" stands in place of "two" and
    // the old file is gone.
    MonitorTextListRecord onto = List(140, "Line1", {});
    m_boxes.Queue(IDNO);
    EXPECT_EQ(IDCANCEL, SaveOrRename(onto, "Line2"));
    EXPECT_EQ("two", TempFolder::Read(ListPath("Line2")));
    m_boxes.Queue(IDYES);
    EXPECT_EQ(IDOK, SaveOrRename(onto, "Line2"));
    EXPECT_EQ("one", TempFolder::Read(ListPath("Line2")));
    EXPECT_FALSE(Exists(ListPath("Line1")));
    EXPECT_EQ(std::string("Line2"), static_cast<LPCSTR>(onto.m_Name));
}

TEST_F(RegisterMonitorDialogsTest, AFailedRenameIsShownAndKeepsTheOldName)
{
    ::CreateDirectoryA((m_project.Path() + "RegMonitor").c_str(), nullptr);
    // No file "Gone" exists, so the move itself must fail, and as "Line3" does not exist either,
    // no overwrite question comes before it.
    MonitorTextListRecord record = List(140, "Gone", {});

    EXPECT_EQ(IDCANCEL, SaveOrRename(record, "Line3"));

    CString expected;
    // The message names the old path, the one that could not be moved, and not the typed name.
    expected.Format(Msg(TXT_MSG_REGMON_NOT_RENAMED).c_str(), ListPath("Gone").c_str());
    EXPECT_EQ(std::string(static_cast<LPCSTR>(expected)), m_boxes.Last().text);
    EXPECT_EQ(std::string("Gone"), static_cast<LPCSTR>(record.m_Name));
    EXPECT_FALSE(Exists(ListPath("Line3")));
}

// Typing stops at 40 characters; a longer name set from outside is refused all the same.
TEST_F(RegisterMonitorDialogsTest, TheNameFieldTakesAtMostFortyCharacters)
{
    MonitorTextListRecord record = List(40, "", {"D1"});
    LRESULT limit = 0;
    m_driver.Queue([&limit](CDialog& dialog) {
        limit = ::SendDlgItemMessageA(dialog.m_hWnd, IDC_UPN_NAME, EM_GETLIMITTEXT, 0, 0);
        // The edit's limit holds back typing only; text set by the program passes it. So 41
        // characters reach the dialog's own length check.
        dialog.SetDlgItemText(IDC_UPN_NAME, std::string(41, 'N').c_str());
        ::PostMessageA(dialog.m_hWnd, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDCANCEL, Run(DLG_REG_MONITOR_FILES, &record));
    EXPECT_EQ(40, limit);
    EXPECT_EQ(Msg(TXT_MSG_REGMON_NAME_INVALID), m_boxes.Last().text);

    // Exactly 40 characters is the longest name accepted, which pins the limit from both sides.
    EXPECT_EQ(IDOK, SaveOrRename(record, std::string(40, 'N')));
    EXPECT_TRUE(Exists(ListPath(std::string(40, 'N'))));
}
// The address import: a file chooser that answers the queued paths, and a device manager that reads
// each file into the entries given for its path (a path without entries cannot be read).
class AddressImportDialogTest : public RegisterMonitorDialogsTest
{
protected:
    void SetUp() override
    {
        RegisterMonitorDialogsTest::SetUp();
        // The handler is a static function, so the test object travels as its context. The
        // previous handler and context are kept for TearDown.
        m_previousHandler = CFileDialog::SetHandler(&AddressImportDialogTest::Choose, this, &m_previousContext);
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_DM_IMPORT_ADDRESS_LIST && message != WM_DM_IMPORT_TAG_LIST)
                return 0;
            // The request is noted before the path is looked up, so a file that cannot be read
            // still counts as asked for.
            m_reads.push_back({message, Stem(wParam)});
            const auto found = m_files.find(Stem(wParam));
            if (found == m_files.end())
                return 0;
            for (const auto& line : found->second)
            {
                // Each line gets its own heap entry, handed over through the sender's array. The
                // script keeps no pointer and deletes nothing, so the entries belong to the
                // receiving side from here on.
                auto* entry = new BrowserAddressEntry;
                entry->m_AddressText = line.first.c_str();
                entry->m_Comment = line.second.c_str();
                // The same device values for every entry: they are not part of the list's text, so
                // finding "D" and 9 in the record later shows that more than the shown line was
                // carried over.
                entry->m_DeviceText = "D";
                entry->m_Unit = 1;
                entry->m_Address.m_DeviceNumber = 9;
                reinterpret_cast<CPtrArray*>(lParam)->Add(entry);
            }
            return 1;
        });
    }
    void TearDown() override
    {
        // The context points at this test object, so the handler has to be put back before the
        // object goes away.
        CFileDialog::SetHandler(m_previousHandler, m_previousContext);
        RegisterMonitorDialogsTest::TearDown();
    }

    // Each call takes the first queued path and removes it, so two Browse clicks get two paths in
    // order; with the queue empty the chooser answers Cancel.
    static INT_PTR Choose(CFileDialog& dialog, void* context)
    {
        auto* test = static_cast<AddressImportDialogTest*>(context);
        if (test->m_chosen.empty())
            return IDCANCEL;
        dialog.SetPathName(test->m_chosen.front().c_str());
        test->m_chosen.erase(test->m_chosen.begin());
        return IDOK;
    }

    static void Browse(CDialog& dialog)
    {
        // Sent, not posted: the click is fully handled on return, so a test can read the list
        // straight afterwards.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AIMP_BROWSE, BN_CLICKED), 0);
    }
    static std::vector<std::string> Lines(CDialog& dialog)
    {
        std::vector<std::string> lines;
        const int count = static_cast<int>(::SendDlgItemMessageA(dialog.m_hWnd, IDC_AIMP_LIST, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            // LB_GETTEXT is given no buffer size, so the test lines have to stay below 256
            // characters with room for the terminator.
            char text[256] = {};
            ::SendDlgItemMessageA(dialog.m_hWnd, IDC_AIMP_LIST, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        return lines;
    }
    static void Select(CDialog& dialog, std::initializer_list<int> lines)
    {
        for (int line : lines)
            ::SendDlgItemMessageA(dialog.m_hWnd, IDC_AIMP_LIST, LB_SETSEL, TRUE, line);
        // LB_SETSEL changes the selection without notifying the parent. The notification is sent
        // by hand, or the dialog would not learn of the selection and could not update its OK
        // button.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AIMP_LIST, LBN_SELCHANGE), 0);
    }
    static bool OkEnabled(CDialog& dialog) { return ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, IDOK)) != FALSE; }

    // Keyed by the full path, exactly as the chooser returns it; each pair is an address and its
    // comment.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> m_files;
    std::vector<std::string> m_chosen;
    std::vector<std::pair<UINT, std::string>> m_reads;
    CFileDialog::Handler m_previousHandler = nullptr;
    void* m_previousContext = nullptr;
};

TEST_F(AddressImportDialogTest, ExtensionsDecideTheRequestOrTheRefusal)
{
    struct Case
    {
        const char* file;
        bool extended;
        UINT request; // 0: refused
        int message;
    } cases[] = {
        {"a.csv", false, WM_DM_IMPORT_ADDRESS_LIST, 0},
        {"b.CSV", false, WM_DM_IMPORT_ADDRESS_LIST, 0},
        {"c.dev", false, WM_DM_IMPORT_ADDRESS_LIST, 0},
        {"d.TAG", false, WM_DM_IMPORT_TAG_LIST, 0},
        {"e.txt", false, 0, TXT_MSG_AIMP_EXTENSION},
        {"f.txt", true, WM_DM_IMPORT_TAG_LIST, 0},
        {"g.xls", true, 0, TXT_MSG_AIMP_EXTENSION_EXTENDED},
        {"h", false, 0, TXT_MSG_AIMP_EXTENSION},
    };
    for (const Case& c : cases)
    {
        const std::string path = m_project.Path() + c.file;
        // Refused files get entries too. A read would therefore succeed, and an empty m_reads
        // proves that the extension alone stopped the import.
        m_files[path] = {{"D100", "first"}};
        m_extendedFiles = c.extended;
        m_chosen = {path};
        m_reads.clear();
        const size_t boxes = m_boxes.Count();
        std::vector<std::string> lines;
        m_driver.Queue([&](CDialog& dialog) {
            Browse(dialog);
            lines = Lines(dialog);
            dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
        });
        MonitorListRecord record;
        EXPECT_EQ(IDCANCEL, Run(DLG_MONITOR_DEVICE_LIST, &record)) << c.file;
        if (c.request != 0)
        {
            // A fatal check, because the lines after it index m_reads[0].
            ASSERT_EQ(1u, m_reads.size()) << c.file;
            EXPECT_EQ(c.request, m_reads[0].first) << c.file;
            EXPECT_EQ(path, m_reads[0].second) << c.file;
            EXPECT_EQ(std::vector<std::string>{"D100,first"}, lines) << c.file;
            EXPECT_EQ(boxes, m_boxes.Count()) << c.file;
        }
        else
        {
            EXPECT_TRUE(m_reads.empty()) << c.file;
            ASSERT_EQ(boxes + 1, m_boxes.Count()) << c.file;
            EXPECT_EQ(Msg(c.message), m_boxes.Last().text) << c.file;
        }
        EXPECT_EQ(0, record.m_Items.GetSize()) << c.file << ": cancel adds nothing";
    }
}

TEST_F(AddressImportDialogTest, TheChosenLinesAreAppendedInListOrderAfterTheEntriesThereBefore)
{
    const std::string first = m_project.Path() + "first.csv";
    const std::string second = m_project.Path() + "second.csv";
    m_files[first] = {{"X1", "gone"}};
    m_files[second] = {{"D100", "pump"}, {"D101", ""}, {"M5", "valve"}, {"M6", "fan"}};
    // The second file replaces the first one's lines: "X1" must be missing from the four lines
    // read afterwards.
    m_chosen = {first, second};
    std::vector<std::string> lines;
    bool okBeforeSelection = true;
    bool okAfterSelection = false;
    m_driver.Queue([&](CDialog& dialog) {
        Browse(dialog);
        Browse(dialog);
        lines = Lines(dialog);
        okBeforeSelection = OkEnabled(dialog);
        Select(dialog, {3, 0, 2});
        okAfterSelection = OkEnabled(dialog);
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
    });
    MonitorListRecord record;
    record.m_Text = "Choose";
    auto* earlier = new BrowserAddressEntry;
    earlier->m_AddressText = "D1";
    record.m_Items.Add(TakeOwnership(earlier));

    EXPECT_EQ(IDOK, Run(DLG_MONITOR_DEVICE_LIST, &record));

    EXPECT_EQ((std::vector<std::string>{"D100,pump", "D101,", "M5,valve", "M6,fan"}), lines);
    EXPECT_FALSE(okBeforeSelection);
    EXPECT_TRUE(okAfterSelection);
    ASSERT_EQ(4, record.m_Items.GetSize());
    // Compares pointers: the entry there before must be the same object in first place, not a
    // copy. With the three chosen lines that makes four items.
    EXPECT_EQ(earlier, record.m_Items[0]);
    const char* expected[] = {"D100", "M5", "M6"};
    for (int i = 0; i < 3; ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(record.m_Items[i + 1]);
        EXPECT_EQ(std::string(expected[i]), static_cast<LPCSTR>(entry->m_AddressText));
        EXPECT_EQ(std::string("D"), static_cast<LPCSTR>(entry->m_DeviceText));
        EXPECT_EQ(9, entry->m_Address.m_DeviceNumber);
    }
}

TEST_F(AddressImportDialogTest, AnUnreadableFileShowsItsMessageAndLeavesNothingToChoose)
{
    // The path has no entry in m_files, so the device manager double answers 0 for it.
    m_chosen = {m_project.Path() + "broken.csv"};
    std::vector<std::string> lines;
    std::string shownPath;
    bool ok = true;
    m_driver.Queue([&](CDialog& dialog) {
        Browse(dialog);
        lines = Lines(dialog);
        ok = OkEnabled(dialog);
        shownPath = DialogDriver::TextOf(dialog, IDC_AIMP_PATH);
        // A posted command reaches the dialog even while the OK button is disabled, so this also
        // checks that OK with nothing chosen does not end the dialog with IDOK.
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
    });
    MonitorListRecord record;
    EXPECT_EQ(IDCANCEL, Run(DLG_MONITOR_DEVICE_LIST, &record));
    EXPECT_EQ(Msg(TXT_MSG_AIMP_NOT_READ), m_boxes.Last().text);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(m_project.Path() + "broken.csv", shownPath);
    EXPECT_EQ(0, record.m_Items.GetSize());
}
} // namespace
