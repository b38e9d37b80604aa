// The user protocol settings (code 84), name (code 87) and files (code 83) dialogs from the installed
// library, with the installed protocol manager and serializer writing and reading real ".usr" files
// in a user protocol folder of the test's own: the button states and the name and value checks of
// code 84 with its save by mode, the name dialog's checks, and the catalogue's marks and folder after
// new, rename, delete, copy, import and export, run through the protocol manager's WM_PROTO_EDIT.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "CFileDialog.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolFilesDialogRecord.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UserComm/SubCommandKinds.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "UserCommFixture.h"

namespace UserProtocolDialogsTests
{
void Send(HWND dialog, int button)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
}

void SelectListRow(HWND dialog, int list, int row)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendDlgItemMessageA(dialog, list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    if (row < 0)
        return;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendDlgItemMessageA(dialog, list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

int SelectedListRow(HWND dialog, int list)
{
    return static_cast<int>(::SendDlgItemMessageA(dialog, list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

int ListRows(HWND dialog, int list)
{
    return static_cast<int>(::SendDlgItemMessageA(dialog, list, LVM_GETITEMCOUNT, 0, 0));
}

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// What a file chooser answers: the folder and the names chosen, or a cancel.
struct FileChoice
{
    bool chosen = false;
    std::string folder;
    std::vector<std::string> names;
    int asked = 0;
};

INT_PTR AnswerFileDialog(CFileDialog& dialog, void* context)
{
    auto* choice = static_cast<FileChoice*>(context);
    ++choice->asked;
    if (!choice->chosen)
        return IDCANCEL;
    std::vector<CString> names;
    for (const std::string& name : choice->names)
        names.push_back(name.c_str());
    std::string folder = choice->folder;
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    dialog.SetPathNames(folder.c_str(), names);
    return IDOK;
}

// Over the Seva build and over the older one, which builds the dialogs alike.
class UserProtocolDialogsTest : public UserCommFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        UserCommFixture::SetUp();
        m_series = GetParam();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_serializer470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
        m_protocolFolder = m_folder.Path() + "UserProtocols";
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            switch (message)
            {
            case WM_PDB_GET_USER_PROTOCOL_FOLDER:
                *reinterpret_cast<CString*>(lParam) = m_protocolFolder.c_str();
                return 1;
            case WM_PDB_GET_PROTOCOL_FILE_EXTENSION:
                *reinterpret_cast<CString*>(lParam) = "usr";
                return 1;
            case WM_PDB_GET_VERSION:
                *reinterpret_cast<float*>(lParam) = 4.7f;
                return 1;
            case WM_PDB_SET_TAG_SOURCE:
                if (lParam != 0)
                    *reinterpret_cast<int32_t*>(lParam) = m_tagKind;
                return m_tagKind;
            default:
                return AnswerDatabase(message, wParam, lParam);
            }
        });
        m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM) -> LRESULT {
            return message == WM_PM_CHECK_FILE_FORMAT ? m_formatAnswer : 0;
        });
        m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_HUB_VALIDATE_FILE_PATH)
            {
                const std::string text = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
                *reinterpret_cast<int32_t*>(lParam) = text.find_first_of("*?\"<>|") == std::string::npos ? 1 : 0;
                return 1;
            }
            if (message == WM_HUB_PATH_EXISTS)
                return Exists(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam))) ? 1 : 0;
            if (message == WM_HUB_IS_FOLDER)
            {
                const DWORD attributes = ::GetFileAttributesA(*reinterpret_cast<CString*>(wParam));
                *reinterpret_cast<int32_t*>(lParam) =
                    attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 1 : 0;
                return 1;
            }
            return AnswerHub(message, wParam, lParam);
        });
        m_previousHandler = CFileDialog::SetHandler(AnswerFileDialog, &m_choice, &m_previousContext);
    }
    void TearDown() override
    {
        CFileDialog::SetHandler(m_previousHandler, m_previousContext);
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        // The manager's file map holds records the serializer made: the manager goes first.
        s_process->Table().RegisterSlot(SLOT_PROTOCOL_MANAGER, nullptr);
        if (m_protocols != nullptr)
            AfxFreeLibrary(m_protocols);
        m_protocols = nullptr;
        if (m_serializer470 != nullptr)
            AfxFreeLibrary(m_serializer470);
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        UserCommFixture::TearDown();
    }

    // A protocol of the name with commands of one text element each ("C1", "C2" ...).
    static CommInterfaceSetting Protocol(const std::string& name, int commands)
    {
        CommInterfaceSetting protocol;
        protocol.m_ProtocolName = name.c_str();
        for (int i = 0; i < commands; ++i)
        {
            auto* command = new UserCommSetting;
            command->m_CommandName = ("C" + std::to_string(i + 1)).c_str();
            AddText(*command, "T" + std::to_string(i + 1));
            protocol.m_UserComms.Add(TakeOwnership(command));
        }
        return protocol;
    }
    std::string ProtocolFile(const std::string& name) const { return m_protocolFolder + "\\" + name + ".usr"; }
    // The protocol written by the serializer as a user protocol file at the path.
    void WriteFile(CommInterfaceSetting protocol, const std::string& path)
    {
        ::CreateDirectoryA(m_protocolFolder.c_str(), nullptr);
        protocol.m_FilePath = path.c_str();
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_TEMPLATE_FILE, 0, reinterpret_cast<LPARAM>(&protocol)), 1);
    }
    // The protocol manager's file map read from the folder, then its catalogue run in the mode.
    LRESULT EditFiles(WPARAM mode, LPARAM record = 0)
    {
        SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_LOAD_FILES, 0, 0);
        return SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_EDIT, mode, record);
    }
    CommInterfaceSetting ReadFile(const std::string& path)
    {
        CommInterfaceSetting protocol;
        protocol.m_FilePath = path.c_str();
        EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_TEMPLATE_FILES, 1, reinterpret_cast<LPARAM>(&protocol)), 1) << path;
        return protocol;
    }
    static std::vector<std::string> ProtocolNames(HWND dialog)
    {
        std::vector<std::string> names;
        const int count = static_cast<int>(::SendDlgItemMessageA(dialog, IDC_UPF_PROTOCOLS, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            char text[128] = {};
            ::SendDlgItemMessageA(dialog, IDC_UPF_PROTOCOLS, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            names.push_back(text);
        }
        return names;
    }
    static void SelectProtocol(HWND dialog, const std::string& name)
    {
        const LRESULT item = ::SendDlgItemMessageA(dialog, IDC_UPF_PROTOCOLS, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                   reinterpret_cast<LPARAM>(name.c_str()));
        ::SendDlgItemMessageA(dialog, IDC_UPF_PROTOCOLS, LB_SETSEL, FALSE, -1);
        ::SendDlgItemMessageA(dialog, IDC_UPF_PROTOCOLS, LB_SETSEL, TRUE, item);
        ::SendDlgItemMessageA(dialog, IDC_UPF_PROTOCOLS, LB_SETCARETINDEX, static_cast<WPARAM>(item), FALSE);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_UPF_PROTOCOLS, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_UPF_PROTOCOLS)));
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    TempFolder m_folder;
    TempFolder m_exportFolder;
    std::string m_protocolFolder;
    int32_t m_tagKind = 0;
    LRESULT m_formatAnswer = 1;
    FileChoice m_choice;
    HINSTANCE m_serializer = nullptr;
    HINSTANCE m_serializer470 = nullptr;
    CFileDialog::Handler m_previousHandler = nullptr;
    void* m_previousContext = nullptr;
};

// The buttons by command count and selected row: insert and copy need a selection below row 31 and
// room for one more, delete a command row, OK and Save a command; 32 commands show no empty row.
TEST_P(UserProtocolDialogsTest, TheSettingsButtonsFollowTheCountAndTheSelectedRow)
{
    const struct
    {
        int commands;
        int row; // selected; -1 none
        int rows;
        bool insert, edit, remove, ok;
    } cases[] = {
        {0, 0, 1, false, true, false, false},   {0, -1, 1, false, false, false, false},
        {3, 1, 4, true, true, true, true},       {3, 3, 4, true, true, false, true},
        {31, 30, 32, true, true, true, true},    {32, 31, 32, false, true, true, true},
        {32, 5, 32, false, true, true, true},
    };
    for (const auto& c : cases)
    {
        CommInterfaceSetting protocol = Protocol("P", c.commands);
        protocol.m_DialogMode = PROTO_EDIT_CHOOSE_ONE;
        bool insert = false, copy = false, edit = false, remove = false, ok = false, save = false;
        int rows = 0;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            rows = ListRows(window, IDC_UPS_COMMANDS);
            SelectListRow(window, IDC_UPS_COMMANDS, c.row);
            insert = IsEnabled(window, IDC_UPS_INSERT);
            copy = IsEnabled(window, IDC_UPS_COPY);
            edit = IsEnabled(window, IDC_UPS_EDIT);
            remove = IsEnabled(window, IDC_UPS_DELETE);
            ok = IsEnabled(window, IDOK);
            save = IsEnabled(window, IDC_UPS_SAVE);
            Click(window, IDCANCEL);
        });
        Run(DLG_PROTOCOL_SETTINGS, &protocol);
        const std::string label = std::to_string(c.commands) + " commands, row " + std::to_string(c.row);
        EXPECT_EQ(rows, c.rows) << label;
        EXPECT_EQ(insert, c.insert) << label;
        EXPECT_EQ(copy, c.insert) << label;
        EXPECT_EQ(edit, c.edit) << label;
        EXPECT_EQ(remove, c.remove) << label;
        EXPECT_EQ(ok, c.ok) << label;
        EXPECT_EQ(save, c.ok) << label;
    }
}

// Deleting keeps the row, or moves to the new last row after the last one; the only command leaves row
// 0, the empty row, selected.
TEST_P(UserProtocolDialogsTest, DeletingACommandSelectsTheSameRowOrTheNewLastOne)
{
    const struct
    {
        int commands;
        int row;
        int selected;
        const char* remaining; // the comments left
    } cases[] = {{3, 1, 1, "C1 C3 "}, {3, 2, 1, "C1 C2 "}, {1, 0, 0, ""}};
    for (const auto& c : cases)
    {
        CommInterfaceSetting protocol = Protocol("P", c.commands);
        protocol.m_DialogMode = PROTO_EDIT_CHOOSE_ONE;
        int selected = -2;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            SelectListRow(window, IDC_UPS_COMMANDS, c.row);
            Send(window, IDC_UPS_DELETE);
            selected = SelectedListRow(window, IDC_UPS_COMMANDS);
            Click(window, IDCANCEL);
        });
        Run(DLG_PROTOCOL_SETTINGS, &protocol);
        std::string remaining;
        for (INT_PTR i = 0; i < protocol.m_UserComms.GetSize(); ++i)
            remaining += std::string(static_cast<UserCommSetting*>(protocol.m_UserComms[i])->m_CommandName) + " ";
        EXPECT_EQ(selected, c.selected) << c.commands << " " << c.row;
        EXPECT_EQ(remaining, c.remaining) << c.commands << " " << c.row;
    }
}

// OK's checks in order, each with its message and the focus on its field; nothing is taken before all
// pass. In mode 147 OK writes no file.
TEST_P(UserProtocolDialogsTest, OkChecksTheNameThenTheValueAndInPageModeWritesNoFile)
{
    const std::string range = RangeMessage(TXT_MSG_UCOMM_PROTOCOL_VALUE_RANGE, 0, 255);
    const struct
    {
        const char* name;
        const char* value;
        std::string message; // empty: accepted
        int focused;
    } cases[] = {
        {"", "20", Ui(TXT_UI_UCOMM_NAME_EMPTY), IDC_UPS_NAME},
        {"a|b", "20", Msg(TXT_MSG_UCOMM_NAME_NOT_A_PATH), IDC_UPS_NAME},
        {"Pump", "256", range, IDC_UPS_VALUE},
        {"Pump", "", range, IDC_UPS_VALUE},
        {"Pump", "255", "", 0},
        {"Pump", "0", "", 0},
    };
    for (const auto& c : cases)
    {
        CommInterfaceSetting protocol = Protocol("Old", 1);
        protocol.m_DialogMode = PROTO_EDIT_CHOOSE_ONE;
        const size_t boxes = m_boxes.Count();
        int focused = 0;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_UPS_NAME, c.name);
            DialogDriver::SetControlText(window, IDC_UPS_VALUE, c.value);
            Send(window, IDOK);
            focused = ::GetDlgCtrlID(::GetFocus());
        });
        const int result = Run(DLG_PROTOCOL_SETTINGS, &protocol);
        const std::string label = std::string(c.name) + "/" + c.value;
        if (c.message.empty())
        {
            EXPECT_EQ(result, IDOK) << label;
            EXPECT_STREQ(protocol.m_ProtocolName, c.name) << label;
            EXPECT_EQ(protocol.m_ProtocolValue, std::stoi(c.value)) << label;
            EXPECT_FALSE(Exists(ProtocolFile(c.name))) << "page mode writes no file";
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << label;
        EXPECT_EQ(m_boxes.Last().text, c.message) << label;
        EXPECT_EQ(focused, c.focused) << label;
        EXPECT_STREQ(protocol.m_ProtocolName, "Old") << label;
        EXPECT_EQ(protocol.m_ProtocolValue, 20) << label;
    }
}

// In the catalogue's mode OK ends only once the protocol manager has written the file; a name that is
// no file name is refused with message 353 before anything is written.
TEST_P(UserProtocolDialogsTest, InFilesModeOkEndsOnlyAfterTheFileIsWritten)
{
    CommInterfaceSetting refused = Protocol("", 2);
    refused.m_DialogMode = PROTO_EDIT_FILES_ONLY;
    m_driver.Queue([&](CDialog& dialog) {
        DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_UPS_NAME, "a\\b");
        Send(dialog.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(Run(DLG_PROTOCOL_SETTINGS, &refused), IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_UCOMM_NAME_INVALID));

    CommInterfaceSetting protocol = Protocol("", 2);
    protocol.m_DialogMode = PROTO_EDIT_FILES_ONLY;
    protocol.m_StateWord = 8;
    m_driver.Queue([&](CDialog& dialog) {
        DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_UPS_NAME, "Pump");
        DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_UPS_VALUE, "33");
        Click(dialog.GetSafeHwnd(), IDOK);
    });
    ASSERT_EQ(Run(DLG_PROTOCOL_SETTINGS, &protocol), IDOK);
    EXPECT_EQ(protocol.m_StateWord, 0u);
    EXPECT_STREQ(protocol.m_VersionText, "4.7");
    ASSERT_TRUE(Exists(ProtocolFile("Pump")));
    const CommInterfaceSetting read = ReadFile(ProtocolFile("Pump"));
    EXPECT_STREQ(read.m_ProtocolName, "Pump");
    EXPECT_EQ(read.m_ProtocolValue, 33);
    EXPECT_EQ(read.m_UserComms.GetSize(), 2);
}

// The spin steps the typed value and never leaves 0 to 255.
TEST_P(UserProtocolDialogsTest, TheSpinStepsTheValueWithinItsRange)
{
    const struct
    {
        const char* typed;
        int delta;
        const char* shown;
    } cases[] = {{"20", 1, "21"}, {"255", 1, "255"}, {"0", -1, "0"}, {"300", -1, "255"}};
    for (const auto& c : cases)
    {
        CommInterfaceSetting protocol = Protocol("P", 1);
        protocol.m_DialogMode = PROTO_EDIT_CHOOSE_ONE;
        std::string shown;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_UPS_VALUE, c.typed);
            NMUPDOWN step = {};
            step.hdr.hwndFrom = ::GetDlgItem(window, IDC_UPS_SPIN);
            step.hdr.idFrom = IDC_UPS_SPIN;
            step.hdr.code = UDN_DELTAPOS;
            step.iDelta = c.delta;
            ::SendMessageA(window, WM_NOTIFY, IDC_UPS_SPIN, reinterpret_cast<LPARAM>(&step));
            shown = Text(window, IDC_UPS_VALUE);
            Click(window, IDCANCEL);
        });
        Run(DLG_PROTOCOL_SETTINGS, &protocol);
        EXPECT_EQ(shown, c.shown) << c.typed << " " << c.delta;
    }
}

// An element edited in the data settings dialog and cancelled is put back exactly as it was.
TEST_P(UserProtocolDialogsTest, ACancelledElementEditRestoresTheElement)
{
    CommInterfaceSetting protocol = Protocol("P", 1);
    protocol.m_DialogMode = PROTO_EDIT_CHOOSE_ONE;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        SelectListRow(window, IDC_UPS_COMMANDS, 0);
        ::SendDlgItemMessageA(window, IDC_UPS_ELEMENTS, LB_SETCURSEL, 0, 0);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_UPS_ELEMENTS, LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_UPS_ELEMENTS)));
        Click(window, IDOK);
    });
    // the data settings dialog: the text changed, then cancelled
    m_driver.Queue([&](CDialog& dialog) {
        HWND page = ShownPage(dialog.GetSafeHwnd());
        DialogDriver::SetControlText(page, IDC_SUBTXT_TEXT, "CHANGED");
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    ASSERT_EQ(Run(DLG_PROTOCOL_SETTINGS, &protocol), IDOK);
    EXPECT_EQ(m_dataSettingsRuns, 1);
    auto* command = static_cast<UserCommSetting*>(protocol.m_UserComms[0]);
    ASSERT_EQ(command->m_SubCommands.GetSize(), 1);
    const auto* element = static_cast<const TextSubCommand*>(Entry(*command, 0));
    EXPECT_EQ(element->m_Kind, SUBCMD_TEXT);
    EXPECT_STREQ(element->m_Text, "T1");
    EXPECT_STREQ(element->m_DescriptionText, "\"T1\"");
}

// The name dialog: a name must be a file name; a file of that name asks whether to overwrite it (the
// other choice keeps the dialog open); an accepted name gets its file's path.
TEST_P(UserProtocolDialogsTest, TheNameDialogChecksTheNameAndAsksBeforeOverwriting)
{
    WriteFile(Protocol("Taken", 1), ProtocolFile("Taken"));
    const struct
    {
        const char* typed;
        int question; // the file-exists answer button, 0 when none is asked
        int result;
        std::string message;
    } cases[] = {
        {"", 0, IDCANCEL, Msg(TXT_MSG_UCOMM_NAME_INVALID)},
        {"a:b", 0, IDCANCEL, Msg(TXT_MSG_UCOMM_NAME_INVALID)},
        {"Taken", IDC_PROTOCOL_EXISTS_RENAME, IDCANCEL, ""},
        {"Taken", IDC_PROTOCOL_EXISTS_OVERWRITE, IDOK, ""},
        {"Fresh", 0, IDOK, ""},
    };
    for (const auto& c : cases)
    {
        CommInterfaceSetting protocol = Protocol("Start", 0);
        const size_t boxes = m_boxes.Count();
        const size_t opened = m_driver.Opened().size();
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_UPN_NAME, c.typed);
            Send(window, IDOK);
        });
        if (c.question != 0)
            m_driver.Queue(DialogDriver::Press(c.question));
        EXPECT_EQ(Run(DLG_PROTOCOL_FILE_RENAME, &protocol), c.result) << c.typed;
        EXPECT_EQ(m_driver.Opened().size() - opened, c.question != 0 ? 2u : 1u) << c.typed;
        if (!c.message.empty())
        {
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, c.message) << c.typed;
        }
        if (c.result == IDOK)
        {
            EXPECT_STREQ(protocol.m_ProtocolName, c.typed);
            EXPECT_EQ(std::string(protocol.m_FilePath), ProtocolFile(c.typed));
        }
        else
            EXPECT_STREQ(protocol.m_ProtocolName, "Start") << c.typed;
    }
}

// Import takes each chosen file into the folder under its file name (a file naming another protocol is
// imported as its file's name), copy writes a second file under the name the name dialog accepts, and
// export copies the selected protocols' files; the protocol manager keeps what the catalogue marked.
TEST_P(UserProtocolDialogsTest, ImportCopyAndExportLeaveTheirFilesInTheFolders)
{
    WriteFile(Protocol("Alpha", 2), ProtocolFile("Alpha"));
    WriteFile(Protocol("Other", 3), m_exportFolder.File("Beta.usr"));
    TempFolder target;
    std::vector<std::string> afterImport;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        m_choice = {true, m_exportFolder.Path(), {"Beta.usr"}};
        Send(window, IDC_UPF_IMPORT);
        afterImport = ProtocolNames(window);
        SelectProtocol(window, "Alpha");
        Send(window, IDC_UPF_COPY); // the name dialog follows
        SelectProtocol(window, "Alpha");
        ::SendDlgItemMessageA(window, IDC_UPF_PROTOCOLS, LB_SETSEL, TRUE,
                              ::SendDlgItemMessageA(window, IDC_UPF_PROTOCOLS, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                    reinterpret_cast<LPARAM>("Gamma")));
        m_choice = {true, target.Path(), {"protocols.usr"}};
        Send(window, IDC_UPF_EXPORT);
        Click(window, IDCANCEL);
    });
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_UPN_NAME, "Gamma"}}, IDOK));
    EditFiles(PROTO_EDIT_FILES_ONLY);

    EXPECT_EQ(afterImport.size(), 2u);
    EXPECT_NE(std::find(afterImport.begin(), afterImport.end(), "Beta"), afterImport.end());
    ASSERT_TRUE(Exists(ProtocolFile("Beta")));
    EXPECT_EQ(ReadFile(ProtocolFile("Beta")).m_UserComms.GetSize(), 3) << "the imported file's commands";
    ASSERT_TRUE(Exists(ProtocolFile("Gamma")));
    const CommInterfaceSetting gamma = ReadFile(ProtocolFile("Gamma"));
    EXPECT_STREQ(gamma.m_ProtocolName, "Gamma");
    EXPECT_EQ(gamma.m_UserComms.GetSize(), 2);
    EXPECT_TRUE(Exists(target.File("Alpha.usr")));
    EXPECT_TRUE(Exists(target.File("Gamma.usr")));
    for (const char* name : {"Alpha", "Beta", "Gamma"})
    {
        CString asked = name;
        CommInterfaceSetting found;
        EXPECT_EQ(SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_LOOKUP, reinterpret_cast<WPARAM>(&asked),
                             reinterpret_cast<LPARAM>(&found)),
                  1)
            << name << " is in the manager's map";
    }
}

// A file that cannot be read stops the import with message 387: the files chosen after it are not
// taken, those before it stay; a file the project manager refuses is skipped without a word.
TEST_P(UserProtocolDialogsTest, AnUnreadableFileStopsTheImportAndKeepsTheFilesBefore)
{
    WriteFile(Protocol("First", 1), m_exportFolder.File("First.usr"));
    m_exportFolder.Write("Bad.usr", "this is no protocol file");
    WriteFile(Protocol("Last", 1), m_exportFolder.File("Last.usr"));
    std::vector<std::string> names;
    m_driver.Queue([&](CDialog& dialog) {
        m_choice = {true, m_exportFolder.Path(), {"First.usr", "Bad.usr", "Last.usr"}};
        Send(dialog.GetSafeHwnd(), IDC_UPF_IMPORT);
        names = ProtocolNames(dialog.GetSafeHwnd());
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EditFiles(PROTO_EDIT_FILES_ONLY);
    EXPECT_EQ(names, std::vector<std::string>({"First"}));
    EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_UCOMM_FILE_UNREADABLE));
    EXPECT_TRUE(Exists(ProtocolFile("First")));
    EXPECT_FALSE(Exists(ProtocolFile("Bad")));
    EXPECT_FALSE(Exists(ProtocolFile("Last")));

    m_formatAnswer = 0;
    const size_t boxes = m_boxes.Count();
    m_driver.Queue([&](CDialog& dialog) {
        m_choice = {true, m_exportFolder.Path(), {"Last.usr"}};
        Send(dialog.GetSafeHwnd(), IDC_UPF_IMPORT);
        names = ProtocolNames(dialog.GetSafeHwnd());
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EditFiles(PROTO_EDIT_FILES_ONLY);
    EXPECT_EQ(names, std::vector<std::string>({"First"}));
    EXPECT_EQ(m_boxes.Count(), boxes);
    EXPECT_FALSE(Exists(ProtocolFile("Last")));
}

// Renaming in the settings dialog hides the old protocol (deleted: the manager removes its file) and
// adds the new; deleting the first protocol (here the one just added) selects the new first one, and
// the manager removes its file too; in mode 85 only picking is offered and every selected protocol is
// chosen.
TEST_P(UserProtocolDialogsTest, RenameDeleteAndPickMarkTheTableForTheManager)
{
    WriteFile(Protocol("Aa", 1), ProtocolFile("Aa"));
    WriteFile(Protocol("Bb", 1), ProtocolFile("Bb"));
    WriteFile(Protocol("Cc", 1), ProtocolFile("Cc"));
    std::vector<std::string> afterRename, afterDelete;
    int caretAfterDelete = -1;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        SelectProtocol(window, "Bb");
        Send(window, IDC_UPF_EDIT); // the settings dialog renames it
        afterRename = ProtocolNames(window);
        SelectProtocol(window, afterRename.front());
        Send(window, IDC_UPF_DELETE);
        afterDelete = ProtocolNames(window);
        caretAfterDelete = static_cast<int>(::SendDlgItemMessageA(window, IDC_UPF_PROTOCOLS, LB_GETCARETINDEX, 0, 0));
        Click(window, IDCANCEL);
    });
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_UPS_NAME, "Dd"}}, IDOK));
    EditFiles(PROTO_EDIT_FILES_ONLY);
    std::string shown;
    for (const std::string& name : afterRename)
        shown += name + " ";
    SCOPED_TRACE("after the rename: " + shown);
    EXPECT_EQ(afterRename.size(), 3u);
    EXPECT_EQ(std::find(afterRename.begin(), afterRename.end(), "Bb"), afterRename.end());
    EXPECT_NE(std::find(afterRename.begin(), afterRename.end(), "Dd"), afterRename.end());
    EXPECT_EQ(afterDelete.size(), 2u);
    EXPECT_EQ(caretAfterDelete, 0);
    EXPECT_FALSE(Exists(ProtocolFile("Bb"))) << "the renamed protocol's old file goes";
    EXPECT_FALSE(Exists(ProtocolFile(afterRename.front()))) << "the deleted protocol's file goes";
    for (const std::string& name : afterDelete)
        EXPECT_TRUE(Exists(ProtocolFile(name))) << name;

    ProtocolChoiceRecord choice;
    bool newEnabled = true, pickEnabled = false;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        ::SendDlgItemMessageA(window, IDC_UPF_PROTOCOLS, LB_SETSEL, TRUE, -1);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_UPF_PROTOCOLS, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_UPF_PROTOCOLS)));
        newEnabled = IsEnabled(window, IDC_UPF_NEW);
        pickEnabled = IsEnabled(window, IDC_UPF_PICK);
        Click(window, IDC_UPF_PICK);
    });
    EXPECT_EQ(EditFiles(PROTO_EDIT_CHOOSE_SEVERAL, reinterpret_cast<LPARAM>(&choice)), IDOK);
    EXPECT_FALSE(newEnabled);
    EXPECT_TRUE(pickEnabled);
    EXPECT_EQ(choice.m_Protocols.GetSize(), 2);
}

// As a new user would: a protocol made in the catalogue with one command (through the installed
// command and data settings dialogs), saved, exported, deleted and imported again from the export; the
// protocol manager then holds it with its command, and its file is back in the folder.
TEST_P(UserProtocolDialogsTest, AProtocolMadeSavedExportedDeletedAndImportedAgainIsKept)
{
    std::vector<std::string> afterNew, afterDelete, afterImport;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        Send(window, IDC_UPF_NEW);
        afterNew = ProtocolNames(window);
        SelectProtocol(window, "Pump");
        m_choice = {true, m_exportFolder.Path(), {"export.usr"}};
        Send(window, IDC_UPF_EXPORT);
        Send(window, IDC_UPF_DELETE);
        afterDelete = ProtocolNames(window);
        m_choice = {true, m_exportFolder.Path(), {"Pump.usr"}};
        Send(window, IDC_UPF_IMPORT);
        afterImport = ProtocolNames(window);
        Click(window, IDCANCEL);
    });
    // the protocol settings dialog: a command added on the empty row, then the name
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        SelectListRow(window, IDC_UPS_COMMANDS, 0);
        Send(window, IDC_UPS_EDIT);
        DialogDriver::SetControlText(window, IDC_UPS_NAME, "Pump");
        Click(window, IDOK);
    });
    // the command dialog: mode 1 without trigger, two addresses and one text
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        Send(window, IDC_UCMD_MODE_1);
        ::SendDlgItemMessageA(window, IDC_UCMD_TRIGGER_TYPE, CB_SETCURSEL, 0, 0); // no trigger
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_UCMD_TRIGGER_TYPE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_UCMD_TRIGGER_TYPE)));
        DialogDriver::SetControlText(window, IDC_UCMD_NAME, "Start");
        DialogDriver::SetControlText(window, IDC_UCMD_ADDRESS_1, "D100");
        DialogDriver::SetControlText(window, IDC_UCMD_ADDRESS_2, "D200");
        Send(window, IDC_UCMD_INSERT);
        Click(window, IDOK);
    });
    m_driver.Queue([&](CDialog& dialog) {
        DialogDriver::SetControlText(ShownPage(dialog.GetSafeHwnd()), IDC_SUBTXT_TEXT, "GO");
        Click(dialog.GetSafeHwnd(), IDOK);
    });
    EditFiles(PROTO_EDIT_FILES_ONLY);

    EXPECT_EQ(afterNew, std::vector<std::string>({"Pump"}));
    EXPECT_TRUE(afterDelete.empty());
    EXPECT_EQ(afterImport, std::vector<std::string>({"Pump"}));
    EXPECT_TRUE(Exists(m_exportFolder.File("Pump.usr")));
    ASSERT_TRUE(Exists(ProtocolFile("Pump")));
    CString name = "Pump";
    CommInterfaceSetting kept;
    ASSERT_EQ(SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_LOOKUP, reinterpret_cast<WPARAM>(&name), reinterpret_cast<LPARAM>(&kept)), 1);
    ASSERT_EQ(kept.m_UserComms.GetSize(), 1);
    const auto* command = static_cast<UserCommSetting*>(kept.m_UserComms[0]);
    EXPECT_STREQ(command->m_CommandName, "Start");
    ASSERT_EQ(command->m_SubCommands.GetSize(), 1);
    EXPECT_STREQ(static_cast<const TextSubCommand*>(Entry(*command, 0))->m_Text, "GO");
}

// An element edited in the catalogue marks its protocol changed, except one added in this session,
// which keeps its added mark: the manager has no file entry of it to change yet.
TEST_P(UserProtocolDialogsTest, AnElementEditMarksTheProtocolChangedUnlessItIsNew)
{
    const struct
    {
        uint32_t before;
        uint32_t after;
    } cases[] = {{0, 8}, {2, 2}, {8, 8}};
    for (const auto& c : cases)
    {
        ProtocolFilesDialogRecord table;
        table.m_Mode = PROTO_EDIT_FILES_ONLY;
        auto* protocol = new CommInterfaceSetting(Protocol("P", 1));
        protocol->m_StateWord = c.before;
        table.m_Entries.SetAt("P", protocol);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            SelectProtocol(window, "P");
            ::SendDlgItemMessageA(window, IDC_UPF_ELEMENTS, LB_SETCURSEL, 0, 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_UPF_ELEMENTS, LBN_DBLCLK),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_UPF_ELEMENTS)));
            Click(window, IDCANCEL);
        });
        m_driver.Queue([&](CDialog& dialog) {
            DialogDriver::SetControlText(ShownPage(dialog.GetSafeHwnd()), IDC_SUBTXT_TEXT, "EDITED");
            Click(dialog.GetSafeHwnd(), IDOK);
        });
        Run(DLG_USER_PROTOCOL_FILES, &table);
        EXPECT_EQ(protocol->m_StateWord, c.after) << "state before " << c.before;
        const auto* command = static_cast<UserCommSetting*>(protocol->m_UserComms[0]);
        EXPECT_STREQ(static_cast<const TextSubCommand*>(Entry(*command, 0))->m_Text, "EDITED") << c.before;
    }
}
INSTANTIATE_TEST_SUITE_P(EachBuild, UserProtocolDialogsTest,
                         ::testing::Values("Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"));
} // namespace UserProtocolDialogsTests
