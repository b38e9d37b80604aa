/*
 * Answers the application's menu and ribbon commands. A command first has its ribbon id turned
 * into a menu id, then runs through the message map to a handler. Most project commands only post
 * a request to the application thread through the host; the others ask the core, hub, project
 * database or string resources through their slots, with the answer written into a local variable
 * whose address goes along. Help commands meet in ShowHelpTopic, which sorts them by item number,
 * and file transfers meet in TransferFilesCommand.
 */
#include "AppCommands.h"

#include "ProgramFolder.h"

#include <shellapi.h>
#include <commdlg.h>

#include <vector>

#include <cstdint>

#include "Contracts/AppThread/AppThreadMessages.h"
#include "ActiveChildFocus.h"
#include "CCmdUI.h"
#include "CIniFile.h"
#include "CStringArray.h"
#include "CWinApp.h"
#include "Records/Communication/EthernetSetting.h"
#include "CWnd.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "HtmlHelpViewer.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "MessageBox.h"
#include "Module.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "RibbonCommands.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Values/ThreeTextRecord.h"

namespace
{
constexpr UINT OPEN_CODE_153 = 153;
constexpr UINT COMMUNICATE_WITH_NONE = 3;
constexpr int TOOL_PROGRAM = 6;
// A string of the resource library itself (the platform's string loading): "%s" the missing file.
constexpr UINT RES_TEXT_FILE_NOT_FOUND = 459;
// Items 4 and 5 lie outside the ranges ShowHelpTopic sorts out, so both end in the HTML help
// viewer.
constexpr int HELP_ITEM_DEFAULT = 4;
constexpr int HELP_ITEM_5 = 5;
constexpr char kDeviceCommLibrary[] = "PLUGINS\\Ferrolink.dll";
constexpr int32_t PANEL_ACCEPTS_FILE = 54;
constexpr DWORD TRANSFER_NAME_BUFFER = 16384;

// One help item with its file for each language. The names are relative to the main program's
// folder, which OpenManualFile puts in front.
struct ManualNames
{
    int item;
    LPCSTR japanese;
    LPCSTR chinese;
    LPCSTR english;
};
const ManualNames kManuals[] = {
    {13, "How to install USB driver_J.pdf", "How to install USB driver_C.pdf",
     "How to install USB driver_E.pdf"},
    {14, "Readme_JA.pdf", "Readme_ZH.pdf", "Readme_EN.pdf"},
    {15, "VQ2_Revision_JA.pdf", "VQ2_Revision_ZH.pdf", "VQ2_Revision_EN.pdf"},
    {16, "Tolvar_RevisionTable_JA.pdf", "Tolvar_RevisionTable_ZH.pdf", "Tolvar_RevisionTable_EN.pdf"},
    {17, "URL\\UserRegistration.url", "URL\\UserRegistration.url", "URL\\UserRegistration.url"},
    {18, "URL\\SoftwareUpgrades.url", "URL\\SoftwareUpgrades.url", "URL\\SoftwareUpgrades.url"},
    {19, "URL\\ContactUs.url", "URL\\ContactUs.url", "URL\\ContactUs.url"},
};

void ShowMessageText(UINT number, UINT type)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    AfxMessageBox(text, type);
}

// The shell's open; a missing file shows the resource library's text with its path.
void ShellOpen(const CString& path, LPCSTR parameters, UINT icon)
{
    HINSTANCE answer = ::ShellExecuteA(nullptr, "open", path, parameters, nullptr, SW_SHOWNORMAL);
    // ShellExecute answers a value above 32 on success and an error code otherwise. Only the
    // missing file is reported here; other failures pass silently, as does a missing file when
    // icon is 0.
    if (reinterpret_cast<INT_PTR>(answer) != ERROR_FILE_NOT_FOUND || icon == 0)
        return;
    CString format;
    format.LoadString(RES_TEXT_FILE_NOT_FOUND);
    CString text;
    // If the resource text cannot be loaded, the message is the bare path.
    text.Format(format.IsEmpty() ? "%s" : static_cast<LPCSTR>(format), static_cast<LPCSTR>(path));
    AfxMessageBox(text, MB_OK | icon);
}

// The ribbon's new-project, open-project and help buttons and the menu commands they repeat.
constexpr RibbonCommand kRibbonCommandTable[] = {{35115, 25001}, {59416, 25002}, {57664, 26101}};
constexpr RibbonCommands kRibbonCommands(kRibbonCommandTable);

// The variable starts at 0, so a slot that writes nothing counts as offline; only an answer of
// exactly 1 counts as online.
BOOL IsOnline()
{
    int32_t online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&online));
    return online == 1;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(AppCommands, CCmdTarget)
    ON_COMMAND(25001, OnNewProject)
    ON_COMMAND(25002, OnOpenProject)
    ON_COMMAND(32782, OnOpenProject153)
    ON_COMMAND(25003, OnOpenProject1099)
    ON_COMMAND(25802, OnOpenProjectChosen)
    ON_COMMAND(25803, OnOpenTransferData)
    ON_COMMAND(32787, OnOpenProjectChosen2)
    ON_COMMAND_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnOpenRecent)
    ON_COMMAND(25801, OnOpenTakingOneShot)
    ON_COMMAND(26104, OnAbout)
    ON_COMMAND(26101, OnHelpWithContext)
    ON_COMMAND(26102, OnHelpDefault)
    ON_COMMAND(26103, OnHelpItem5)
    ON_COMMAND_RANGE(26105, 26106, OnDocument)
    ON_COMMAND_ID(35031, OnDocument)
    ON_COMMAND_ID(35033, OnDocument)
    ON_COMMAND_ID(35035, OnDocument)
    ON_COMMAND(35037, OnTool)
    ON_COMMAND(35409, OnToolMaintenance)
    ON_COMMAND_ID(35400, OnManual)
    ON_COMMAND_RANGE(35403, 35408, OnManual)
    ON_COMMAND(35401, OnUsbDriver32)
    ON_COMMAND(35402, OnUsbDriver64)
    ON_COMMAND_RANGE(32784, 32786, OnDeviceComm)
    ON_COMMAND(32961, OnTransferFiles)
    ON_COMMAND(32788, OnTransferFilesChecked)

    ON_UPDATE_COMMAND_UI_RANGE(25001, 25003, OnUpdateProjectCommand)
    ON_UPDATE_COMMAND_UI_RANGE(25802, 25803, OnUpdateProjectCommand)
    ON_UPDATE_COMMAND_UI(32782, OnUpdateProjectCommand)
    ON_UPDATE_COMMAND_UI(32787, OnUpdateProjectCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnUpdateRecent)
    ON_UPDATE_COMMAND_UI(32961, OnUpdateCommCommand)
    ON_UPDATE_COMMAND_UI(32784, OnUpdateCommCommand)
    ON_UPDATE_COMMAND_UI(32788, OnUpdateCommCommand)
    ON_UPDATE_COMMAND_UI(32966, OnUpdateCommCommand)
    ON_UPDATE_COMMAND_UI(25807, OnUpdateCommCommand)
END_MESSAGE_MAP()
// clang-format on

AppCommands::AppCommands(AppCommandsHost& host) : m_host(host) {}

// The message map knows the menu ids only, so a ribbon id is exchanged before the lookup: 59416 is
// looked up as 25002 and reaches OnOpenProject. The enabling of a ribbon button follows its menu
// command in the same way.
BOOL AppCommands::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return kRibbonCommands.RouteAsMenuCommand(
        nID, nCode, pExtra,
        [&](UINT menuId) { return CCmdTarget::OnCmdMsg(menuId, nCode, pExtra, pHandlerInfo); });
}

// --- project commands

void AppCommands::OnNewProject()
{
    m_host.PostToAppThread(WM_APPTHREAD_NEW_PROJECT, 0, 0);
}

void AppCommands::OnOpenProject()
{
    // The WPARAM tells the variants of this message apart: 0 here, 153 in OnOpenProject153.
    m_host.PostToAppThread(WM_APPTHREAD_OPEN_PROJECT_PATH, 0, 0);
}

void AppCommands::OnOpenProject153()
{
    m_host.PostToAppThread(WM_APPTHREAD_OPEN_PROJECT_PATH, OPEN_CODE_153, 0);
}

void AppCommands::OnOpenProject1099()
{
    m_host.PostToAppThread(WM_APPTHREAD_OPEN_PROJECT_1099, 0, 0);
}

void AppCommands::OnOpenProjectChosen()
{
    m_host.PostToAppThread(WM_APPTHREAD_OPEN_PROJECT_CHOSEN, 0, 0);
}

void AppCommands::OnOpenTransferData()
{
    m_host.PostToAppThread(WM_APPTHREAD_OPEN_PROJECT_CHOSEN, APPTHREAD_CHOSEN_FOR_TRANSFER_DATA, 0);
}

void AppCommands::OnOpenProjectChosen2()
{
    m_host.PostToAppThread(WM_APPTHREAD_OPEN_PROJECT_CHOSEN2, 0, 0);
}

void AppCommands::OnOpenRecent(UINT id)
{
    // The command id itself is passed on, not an index counted from ID_FILE_MRU_FIRST, so the
    // receiver has to subtract.
    m_host.PostToAppThread(WM_APPTHREAD_OPEN_RECENT, id, 0);
}

// The project manager takes the hub's one-shot 0 once, during this open.
void AppCommands::OnOpenTakingOneShot()
{
    // The order matters: the hub's flag has to be in place before the open, which is called
    // directly instead of being posted like the other opens. The core's command 2 is posted only
    // once that call has returned.
    int32_t zero = 0;
    SendToSlot(SLOT_HUB, WM_HUB_SET_ONE_SHOT_FLAG, 0, reinterpret_cast<LPARAM>(&zero));
    m_host.OpenProjectPathNow(0);
    PostToSlot(SLOT_CORE, WM_CORE_RUN_COMMAND, 2, 0);
}

void AppCommands::OnUpdateProjectCommand(CCmdUI* item)
{
    item->Enable(!m_host.IsLaunched());
}

void AppCommands::OnUpdateRecent(CCmdUI* item)
{
    // The host fills in the recent files only for a plain menu item. A toolbar or ribbon button
    // has no menu to fill, and an item that opens a submenu is left as it is.
    BOOL enabled = !m_host.IsLaunched() && m_host.HasRecentFileList();
    item->Enable(enabled);
    if (enabled && item->m_hMenu != nullptr && item->m_hSubMenu == nullptr)
        m_host.UpdateRecentFileMenu(item);
}

void AppCommands::OnUpdateCommCommand(CCmdUI* item)
{
    // While online the command is off whatever the settings say, so the core is not asked to load
    // them.
    if (IsOnline())
    {
        item->Enable(FALSE);
        return;
    }
    CommunicationSettings settings;
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    item->Enable(settings.m_CommunicateWith != COMMUNICATE_WITH_NONE);
}

void AppCommands::OnDeviceComm(UINT id)
{
    // The table is indexed by the distance from 32784, so 32785 gives entry 1. The message map's
    // range 32784 to 32786 keeps the index within the three entries; a wider range needs more
    // entries here.
    static const UINT kMessages[] = {WM_CORE_START_DEVICE_COMM_2, WM_CORE_START_DEVICE_COMM_3,
                                     WM_CORE_START_DEVICE_COMM_4};
    SendToSlot(SLOT_CORE, kMessages[id - 32784], 0, 0);
}

// --- file transfer

void AppCommands::OnTransferFiles()
{
    TransferFilesCommand(DEVCOMM_OP_SEND_FILES);
}

void AppCommands::OnTransferFilesChecked()
{
    CommunicationSettings settings;
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    // The partner is checked before the file dialog opens, so the user does not choose files in
    // vain. OnTransferFiles goes without this check.
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
        return ShowMessageText(TXT_MSG_COMMUNICATE_WITH_REFUSES_TRANSFER, MB_OK | MB_ICONERROR);
    TransferFilesCommand(DEVCOMM_OP_SEND_FILES_19);
}

void AppCommands::TransferFilesCommand(BYTE operation)
{
    CString unused;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_TEXT, 0, reinterpret_cast<LPARAM>(&unused));
    CString filter;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, TXT_UI_FILTER_TRANSFER_FILES,
               reinterpret_cast<LPARAM>(&filter));
    // A refused file brings a message and then the dialog again, with fresh lists. The loop ends
    // when the user cancels, when the panel check fails, or when the transfer has been started.
    for (;;)
    {
        CStringArray chosen;
        if (!m_host.ChooseTransferFiles(filter, chosen))
            return;
        CStringArray accepted;
        BOOL refused = FALSE;
        for (int i = 0; i < chosen.GetSize() && !refused; ++i)
        {
            // Without a dot ReverseFind answers -1 and Mid(0) yields the whole name, which is why
            // the condition below asks for the dot as well.
            CString extension = chosen[i].Mid(chosen[i].ReverseFind('.') + 1);
            if (chosen[i].ReverseFind('.') >= 0 &&
                (extension.CompareNoCase("MP4") == 0 || extension.CompareNoCase("LST") == 0))
            {
                int check = CheckFileWithPanel();
                // A negative answer means the check itself did not succeed. The whole command then
                // ends without a message from here, and files accepted so far are dropped.
                if (check < 0)
                    return;
                refused = check == 0;
            }
            if (!refused)
                accepted.Add(chosen[i]);
        }
        if (!refused)
        {
            // The list is a local of this round, so it has to be sent and not posted: a posted
            // message would arrive after the list is gone.
            SendToSlot(SLOT_CORE, WM_CORE_START_DEVICE_COMM_1, operation,
                       reinterpret_cast<LPARAM>(&accepted));
            return;
        }
        CString text;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_TEXT3, TXT3_PANEL_REFUSES_FILE,
                   reinterpret_cast<LPARAM>(&text));
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
    }
}

// Answers 1 when the panel takes such files, 0 when it does not, and -1 when the communication run
// did not answer 1. The file's name plays no part; the question is about the connected panel.
int AppCommands::CheckFileWithPanel()
{
    CommunicationSettings settings;
    PrepareTarget(settings);
    // Set after PrepareTarget, because the core fills the same record there and could overwrite an
    // earlier value.
    settings.m_TransferOperation = DEVCOMM_OP_PROJECT_TRANSFER;
    // The library is needed only for this one run: it must be loaded before the message goes to
    // its slot and may be freed only after the answer is back.
    HINSTANCE library = AfxLoadLibrary(MainProgramFolder() + kDeviceCommLibrary);
    if (library != nullptr)
    {
        LRESULT answer = SendToSlot(SLOT_DEVICE_COMM, WM_DEVCOMM_RUN, 0, reinterpret_cast<LPARAM>(&settings));
        AfxFreeLibrary(library);
        if (answer != 1)
            return -1;
    }
    // The run reports the panel through the model code in the same record. If the library could
    // not be loaded, the code already in the settings decides.
    return settings.m_ModelCode == PANEL_ACCEPTS_FILE ? 1 : 0;
}

void AppCommands::PrepareTarget(CommunicationSettings& settings)
{
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    // A port name that matches none of the three, such as "COM3" or an empty one, counts as
    // serial. The comparison is case-sensitive.
    BYTE kind = settings.m_PortName == "Ethernet"                   ? DEVCOMM_PORT_ETHERNET
                : settings.m_PortName == "EthernetViaWebServerUnit" ? DEVCOMM_PORT_ETHERNET_WEB_UNIT
                : settings.m_PortName == "USB"                      ? DEVCOMM_PORT_USB
                                                                    : DEVCOMM_PORT_SERIAL;
    settings.m_RouteCode = kind;
    BOOL ethernet = kind == DEVCOMM_PORT_ETHERNET || kind == DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    // Only a panel reached over Ethernet, directly or through the web server unit, gets an address
    // list loaded here; a slave brings its own Ethernet setting below.
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_PANEL && ethernet)
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_IP_ADDRESS, 0,
                   reinterpret_cast<LPARAM>(&settings.m_AddressList));
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
    {
        EthernetSetting slave;
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_SLAVE, 0, reinterpret_cast<LPARAM>(&slave));
        // The route code goes in after the load and before the copy, so that the slave's setting
        // and the outer record name the same route.
        slave.m_RouteCode = kind;
        settings.m_Ethernet = slave;
    }
}

BOOL AppCommands::ShowTransferFileDialog(const CString& filter, CStringArray& files)
{
    // The dialog wants its filter as zero-separated strings closed by an additional zero. With the
    // two bars added, "A|*.x" becomes "A", "*.x" and an empty string once the bars are zeros.
    CString filterText = filter + "||";
    LPCSTR filterChars = filterText;
    // The + 1 takes the terminating zero along.
    std::vector<char> filterBuffer(filterChars, filterChars + filterText.GetLength() + 1);
    for (char& c : filterBuffer)
        if (c == '|')
            c = '\0';
    std::vector<char> names(TRANSFER_NAME_BUFFER, '\0');
    // The buffer serves both ways: what it holds at the start is shown as the file name, and the
    // chosen names replace it.
    lstrcpynA(names.data(), "csv", static_cast<int>(names.size()));
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    CWnd* mainWindow = AfxGetMainWnd();
    dialog.hwndOwner = mainWindow != nullptr ? mainWindow->GetSafeHwnd() : nullptr;
    dialog.lpstrFilter = filter.IsEmpty() ? nullptr : filterBuffer.data();
    dialog.lpstrFile = names.data();
    dialog.nMaxFile = TRANSFER_NAME_BUFFER;
    dialog.lpstrDefExt = "*.csv";
    // OFN_EXPLORER makes a multiple choice come back with zeros between the names. The parsing
    // below depends on it, as the old dialog style separates them with spaces.
    dialog.Flags = OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetOpenFileNameA(&dialog))
        return FALSE;
    // One file: its full path; several: the folder, then each name, each ending with a zero.
    CString first = names.data();
    const char* next = names.data() + first.GetLength() + 1;
    if (*next == '\0')
    {
        files.Add(first);
        return TRUE;
    }
    // A drive root such as "C:\" already ends with a backslash, while a folder such as "C:\data"
    // needs one before the name.
    if (first.Right(1) != "\\")
        first += "\\";
    // Each step skips a name and its zero; the empty string after the last name ends the loop.
    for (; *next != '\0'; next += lstrlenA(next) + 1)
        files.Add(first + next);
    return TRUE;
}

// --- help menu

void AppCommands::OnAbout()
{
    ShowAboutDialog();
}

void AppCommands::OnHelpWithContext()
{
    ShowHelpTopic(HELP_ITEM_DEFAULT, HubHelpInfo());
    RestoreFocusToActiveChild(m_host.GetMainWindow());
}

void AppCommands::OnHelpDefault()
{
    ShowHelpTopic(HELP_ITEM_DEFAULT, HubHelpInfo());
}

void AppCommands::OnHelpItem5()
{
    ShowHelpTopic(HELP_ITEM_5, HubHelpInfo());
    RestoreFocusToActiveChild(m_host.GetMainWindow());
}

void AppCommands::OnDocument(UINT id)
{
    // The position in this list sets the document: 35031 stands at index 2, becomes topic 9, and
    // ShowHelpTopic turns that into document 3. Reordering the ids would open other documents.
    static const UINT kIds[] = {26105, 26106, 35031, 35033, 35035};
    for (int i = 0; i < 5; ++i)
        if (kIds[i] == id)
            ShowHelpTopic(7 + i, HubHelpInfo());
    RestoreFocusToActiveChild(m_host.GetMainWindow());
}

void AppCommands::OnTool()
{
    ShowHelpTopic(12, HubHelpInfo());
    RestoreFocusToActiveChild(m_host.GetMainWindow());
}

void AppCommands::OnToolMaintenance()
{
    ShowHelpTopic(20, HubHelpInfo());
    RestoreFocusToActiveChild(m_host.GetMainWindow());
}

void AppCommands::OnManual(UINT id)
{
    // 35400 the USB driver manual (13); 35403 to 35408 the items 14 to 19.
    ShowHelpTopic(id == 35400 ? 13 : static_cast<int>(id - 35403 + 14), HubHelpInfo());
    RestoreFocusToActiveChild(m_host.GetMainWindow());
}

void AppCommands::OnUsbDriver32()
{
    StartUsbDriverInstaller("%s%sCP210x_VCP_Windows\\CP210xVCPInstaller_x86.exe");
}

void AppCommands::OnUsbDriver64()
{
    StartUsbDriverInstaller("%s%sCP210x_VCP_Windows\\CP210xVCPInstaller_x64.exe");
}

// The item number chooses the way: 7 to 11 are the project's documents 1 to 5, 12 and 20 start the
// tool program, 20 with its maintenance switch, and 13 to 19 are manuals. What remains opens the
// project's help file; info is used only there.
void AppCommands::ShowHelpTopic(int item, const HELPINFO& info)
{
    if (item >= 7 && item <= 11)
        return OpenProjectDocument(item - 6);
    if (item == 12 || item == 20)
        return RunToolProgram(TOOL_PROGRAM, item == 20);
    if (item >= 13 && item <= 19)
        return OpenManualFile(item);

    CString helpFile;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HELP_FILE, 0, reinterpret_cast<LPARAM>(&helpFile));
    CString folder = ConfigFolder();
    if (folder.IsEmpty())
        return;
    // Goes up one folder. The configuration folder must end with a backslash: "C:\VQ\CONFIG\"
    // first loses it, then is cut after the last one left, giving "C:\VQ\".
    folder = folder.Left(folder.GetLength() - 1);
    folder = folder.Left(folder.ReverseFind('\\') + 1);
    CWnd* mainWindow = m_host.GetMainWindow();
    // Static, so one viewer is created at the first help request and kept for later ones.
    static HtmlHelpViewer viewer;
    viewer.ShowRequest(mainWindow != nullptr ? mainWindow->GetSafeHwnd() : nullptr, folder + helpFile, 0,
                       &info);
}

void AppCommands::OpenProjectDocument(int number)
{
    CString folder = MainProgramFolder();
    if (folder.IsEmpty())
        return ShowMessageText(TXT_MSG_PROGRAM_PATH_UNREADABLE, MB_OK);
    CString path;
    // An answer of 0 means there is no document to open, and the command ends without a message.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DOCUMENT_PATH, static_cast<WPARAM>(number),
                   reinterpret_cast<LPARAM>(&path)) == 0)
        return;
    ShellOpen(folder + path, nullptr, MB_ICONWARNING);
}

void AppCommands::RunToolProgram(int number, BOOL maintenance)
{
    CString folder = MainProgramFolder();
    if (folder.IsEmpty())
        return ShowMessageText(TXT_MSG_PROGRAM_PATH_UNREADABLE, MB_OK);
    CStringArray command;
    // Element 0 is for the program and element 1 for its parameters; both exist before the project
    // database is asked to fill them.
    command.SetSize(2);
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TOOL_COMMAND, static_cast<WPARAM>(number),
                   reinterpret_cast<LPARAM>(&command)) == 0)
        return;
    // The maintenance switch replaces the project's own parameters instead of joining them. The
    // size is tested again because the receiver may have shortened the array.
    CString parameters = maintenance             ? CString("/MAINTENANCE")
                         : command.GetSize() > 1 ? command[1]
                                                 : CString();
    ShellOpen(folder + command[0], parameters.IsEmpty() ? nullptr : static_cast<LPCSTR>(parameters),
              MB_ICONSTOP);
}

void AppCommands::OpenManualFile(int item)
{
    CString folder = MainProgramFolder();
    if (folder.IsEmpty())
        return ShowMessageText(TXT_MSG_PROGRAM_PATH_UNREADABLE, MB_OK);
    CIniFile settings(ConfigFolder() + "VQ.INI", 0);
    // The manual's language follows the resource library named in VQ.INI; without that entry the
    // name is empty and ManualFile picks English.
    CString file = ManualFile(item, settings.GetString("DLG_RES_DLL", "", "RESOURCE"));
    if (!file.IsEmpty())
        ::ShellExecuteA(nullptr, "open", folder + file, nullptr, nullptr, SW_SHOWNORMAL);
}

// Compares the library name exactly, including case; a name it does not know leads to the English
// file. Item 14 with an empty name gives "Readme_EN.pdf", and an item outside the table gives an
// empty string, which the caller skips.
CString AppCommands::ManualFile(int item, const CString& resourceLibrary)
{
    for (const ManualNames& names : kManuals)
    {
        if (names.item != item)
            continue;
        if (resourceLibrary == "LexiroCh.dll")
            return names.chinese;
        if (resourceLibrary == "LexiroJp.dll")
            return names.japanese;
        return names.english;
    }
    return CString();
}

void AppCommands::ShowAboutDialog()
{
    // Stays 0 if the project database writes nothing, and the dialog then shows "0.00".
    float version = 0.0f;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    ThreeTextRecord texts;
    texts.m_VersionText = FormatVersion(version);
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_USER_INFO, reinterpret_cast<WPARAM>("Name"),
               reinterpret_cast<LPARAM>(&texts.m_UserName));
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMPANY_INFO, reinterpret_cast<WPARAM>("Name"),
               reinterpret_cast<LPARAM>(&texts.m_CompanyName));
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_ABOUT, reinterpret_cast<LPARAM>(&texts));
    RestoreFocusToActiveChild(m_host.GetMainWindow());
}

// Four decimals, of which a closing "00" is dropped once: 2.5 becomes "2.5000" and then "2.50",
// while 2.125 stays "2.1250". So the text ends with two or four decimals.
CString AppCommands::FormatVersion(float version)
{
    CString text;
    text.Format("%0.4f", static_cast<double>(version));
    if (text.Right(2) == "00")
        text = text.Left(text.GetLength() - 2);
    return text;
}

// --- helpers

HELPINFO AppCommands::HubHelpInfo() const
{
    // Describes the hub's window as the source of the help request. Without a hub the control id,
    // handle and context id stay zero, and the help is still asked for.
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    HWND hub = GetSlotWindow(SLOT_HUB);
    if (hub != nullptr)
    {
        info.iCtrlId = ::GetDlgCtrlID(hub);
        info.hItemHandle = hub;
        info.dwContextId = ::GetWindowContextHelpId(hub);
    }
    return info;
}

void AppCommands::StartUsbDriverInstaller(LPCSTR format)
{
    // One character more than the call may fill, so the zeroed last one terminates the path even
    // if it was cut off.
    char path[MAX_PATH + 1] = {};
    if (::GetModuleFileNameA(nullptr, path, MAX_PATH) == 0)
        return;
    char drive[_MAX_DRIVE] = {};
    char folder[_MAX_DIR] = {};
    // The folder part keeps its backslashes: "C:\VQ\Main.exe" splits into "C:" and "\VQ\". That is
    // why the callers' formats put no separator after "%s%s".
    _splitpath(path, drive, folder, nullptr, nullptr);
    CString installer;
    installer.Format(format, drive, folder);
    ::ShellExecuteA(nullptr, "open", installer, nullptr, nullptr, SW_SHOWNORMAL);
}

// Empty when the hub supplies no folder; ShowHelpTopic tests for that before it cuts the path.
CString AppCommands::ConfigFolder()
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder;
}
