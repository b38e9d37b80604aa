#include "Transfer/CDownloadDlg.h"

#include "CIniFile.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDownloadDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Module.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/Project/UserSettingsRecord.h"
#include "Screens/ScreenListRows.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
const char kWidthKey[] = "DOWNLOAD";
const char kSection[] = "CommunicationSettings";
const char kRecipeToCardKey[] = "DownloadReceipeDataToCF";
const char kInitializeKey[] = "Initialize LK & LKR Address Data";
constexpr int kColumns = 4;
constexpr int kNameColumn = 3;
constexpr int kMinimumWidth = 10;
constexpr int kScreenSelectionMode = 68;
constexpr int kApplicationIcon = 128;
constexpr uint32_t kWithPanel = 0;
constexpr uint32_t kWithSlave = 2;
constexpr uint32_t kWithCard = 3;
constexpr uint8_t kPortSerial = 1;
constexpr uint8_t kPortUsb = 2;
constexpr uint8_t kPortEthernet = 3;
constexpr uint8_t kPortWebServerUnit = 4;
const char kEthernet[] = "Ethernet";
const char kWebServerUnit[] = "EthernetViaWebServerUnit";
const char kUsb[] = "USB";

CString SettingsFilePath()
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, Ptr(folder));
    return folder.IsEmpty() ? folder : folder + "VQ.INI";
}
} // namespace

CDownloadDlg::CDownloadDlg(CommunicationSettings* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_DOWNLOAD, pParentWnd), m_record(record)
{
}

uint8_t CDownloadDlg::PortKindOf(const CString& portName)
{
    if (portName == kEthernet)
        return kPortEthernet;
    if (portName == kWebServerUnit)
        return kPortWebServerUnit;
    if (portName == kUsb)
        return kPortUsb;
    return kPortSerial;
}

int CDownloadDlg::BaudTextOf(uint32_t baudRate)
{
    switch (baudRate)
    {
    case 19200:
        return TXT_UI_COMM_BAUD_19200;
    case 38400:
        return TXT_UI_COMM_BAUD_38400;
    case 57600:
        return TXT_UI_COMM_BAUD_57600;
    case 115200:
        return TXT_UI_COMM_BAUD_115200;
    default:
        return TXT_UI_COMM_BAUD_9600;
    }
}

void CDownloadDlg::Enable(int control, bool enable)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, control), enable ? TRUE : FALSE);
}

bool CDownloadDlg::IsChecked(int control) const
{
    return ::IsDlgButtonChecked(m_hWnd, control) == BST_CHECKED;
}

void CDownloadDlg::SetCheck(int control, bool checked)
{
    ::CheckDlgButton(m_hWnd, control, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool CDownloadDlg::IsControlEnabled(int control) const
{
    return ::IsWindowEnabled(::GetDlgItem(m_hWnd, control)) != FALSE;
}

int CDownloadDlg::RunDialog(int code, void* record)
{
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(record)));
}

BOOL CDownloadDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    const bool restricted = m_record->m_ArchiveMark == kRestrictedMode;
    if (restricted)
        SetWindowText(UiText(TXT_UI_DL_RESTRICTED_CAPTION));
    if (HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kApplicationIcon)))
    {
        ::SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        ::SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    SetUpScreenList();
    SetCheck(IDC_DL_INIT_LINK_AREAS, m_record->m_InitializeAddressData != 0);
    const int radio = m_record->m_TransferOperation == kKindChosenScreens ? IDC_DL_SELECTED_SCREENS
                      : m_record->m_TransferOperation == kKindAllScreens  ? IDC_DL_ALL_SCREENS
                                                                          : IDC_DL_EVERYTHING;
    ::CheckRadioButton(m_hWnd, IDC_DL_EVERYTHING, IDC_DL_SELECTED_SCREENS, radio);
    OnChoice(radio);
    SendToProjectManager(WM_PM_LIST_ALL_SCREENS, 0, Ptr(m_screens));
    if (restricted)
    {
        m_record->m_CommunicateWith = kWithPanel;
        SendToSlot(SLOT_CORE, WM_CORE_SAVE_COMM_SETTINGS, 0, Ptr(*m_record));
    }
    if (m_record->m_CommunicateWith == kWithCard)
        m_record->m_ComponentMask |= kAlwaysDownloaded;
    ShowConnection();
    SetTransferOptions();
    if (restricted)
    {
        m_record->m_TransferOperation = kKindEverything;
        ::CheckRadioButton(m_hWnd, IDC_DL_EVERYTHING, IDC_DL_SELECTED_SCREENS, IDC_DL_EVERYTHING);
        OnChoice(IDC_DL_EVERYTHING);
        DisableChoices();
    }
    return TRUE;
}

void CDownloadDlg::SetUpScreenList()
{
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_DL_SCREEN_LIST));
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    const int headings[kColumns] = {TXT_UI_DL_COLUMN_NUMBER, TXT_UI_DL_COLUMN_TITLE, TXT_UI_DL_COLUMN_KIND,
                                    TXT_UI_DL_COLUMN_NAME};
    const std::vector<int> widths = ColumnWidths::Load(kWidthKey, kColumns, kMinimumWidth);
    for (int column = 0; column < kColumns; ++column)
        m_list.InsertColumn(column, UiText(headings[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
}

void CDownloadDlg::DisableChoices()
{
    for (int control : {IDC_DL_EVERYTHING, IDC_DL_ALL_SCREENS, IDC_DL_SELECTED_SCREENS, IDC_DL_CHOICE_LABEL})
        Enable(control, false);
}

void CDownloadDlg::OnChoice(int radio)
{
    switch (radio)
    {
    case IDC_DL_EVERYTHING:
        m_choice = 0;
        m_record->m_TransferOperation = kKindEverything;
        Enable(IDC_DL_SCREEN_LIST, false);
        Enable(IDC_DL_SELECT, false);
        Enable(IDC_DL_DOWNLOAD, true);
        UpdateRecipeBox();
        if (m_record->m_CommunicateWith != kWithCard)
            Enable(IDC_DL_INIT_LINK_AREAS, true);
        break;
    case IDC_DL_ALL_SCREENS:
        m_choice = 1;
        m_record->m_TransferOperation = kKindAllScreens;
        m_record->m_RecipeOption = 0;
        Enable(IDC_DL_SCREEN_LIST, false);
        Enable(IDC_DL_SELECT, false);
        Enable(IDC_DL_DOWNLOAD, true);
        UpdateRecipeBox();
        SetCheck(IDC_DL_INIT_LINK_AREAS, false);
        Enable(IDC_DL_INIT_LINK_AREAS, false);
        break;
    default:
        m_choice = 2;
        m_record->m_TransferOperation = kKindChosenScreens;
        m_record->m_RecipeOption = 0;
        Enable(IDC_DL_SCREEN_LIST, true);
        Enable(IDC_DL_SELECT, true);
        Enable(IDC_DL_DOWNLOAD, m_list.GetItemCount() > 0);
        Enable(IDC_DL_RECIPE_TO_CARD, false);
        SetCheck(IDC_DL_INIT_LINK_AREAS, false);
        Enable(IDC_DL_INIT_LINK_AREAS, false);
        break;
    }
}

// The box is offered only while the project has recipes and one of them is not bound to a device.
void CDownloadDlg::UpdateRecipeBox()
{
    CRecipeSettings recipes;
    SendToProjectManager(WM_PM_GET_RECIPE_SETTINGS, 0, Ptr(recipes));
    const size_t count = std::min<size_t>(recipes.m_BlocksInUse, recipes.m_Blocks.size());
    bool offered = false;
    for (size_t i = 0; i < count && !offered; ++i)
        offered = recipes.m_Blocks[i].m_DeviceUseMode == 0;
    Enable(IDC_DL_RECIPE_TO_CARD, offered);
}

void CDownloadDlg::ShowConnection()
{
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, Ptr(*m_record));
    const uint32_t with = m_record->m_CommunicateWith;
    SetDlgItemText(IDC_DL_COMMUNICATE_WITH, with == kWithPanel   ? UiText(TXT_UI_DL_WITH_PANEL)
                                            : with == kWithSlave ? UiText(TXT_UI_DL_WITH_SLAVE)
                                            : with == kWithCard  ? UiText(TXT_UI_DL_WITH_CARD)
                                                                 : CString());
    const CString& port = m_record->m_PortName;
    if (with == kWithCard)
    {
        for (int control : {IDC_DL_PORT_LABEL, IDC_DL_PORT, IDC_DL_ALL_SCREENS, IDC_DL_SELECTED_SCREENS, IDC_DL_INIT_LINK_AREAS})
            Enable(control, false);
    }
    else
    {
        for (int control : {IDC_DL_PORT_LABEL, IDC_DL_PORT, IDC_DL_ALL_SCREENS, IDC_DL_SELECTED_SCREENS})
            Enable(control, true);
        if (m_record->m_TransferOperation == kKindEverything)
            Enable(IDC_DL_INIT_LINK_AREAS, true);
        SetDlgItemText(IDC_DL_PORT, port == kEthernet         ? UiText(TXT_UI_COMM_PORT_ETHERNET)
                                    : port == kWebServerUnit ? UiText(TXT_UI_DL_PORT_WEB_SERVER_UNIT)
                                                             : port);
    }
    // The port kind follows the port; the baud rate counts only for a serial port.
    bool serial = false;
    if (port == kEthernet || with == kWithCard)
    {
        if (port == kEthernet)
            m_record->m_RouteCode = kPortEthernet;
    }
    else if (port == kWebServerUnit)
        m_record->m_RouteCode = kPortWebServerUnit;
    else if (port != kUsb)
    {
        m_record->m_RouteCode = kPortSerial;
        serial = true;
        // The rate texts are shared with the interface page, which shows them with their unit.
        CString rate = UiText(BaudTextOf(m_record->m_BaudRate));
        if (rate.Right(4) != " bps")
            rate += " bps";
        SetDlgItemText(IDC_DL_BAUD, rate);
    }
    else
        m_record->m_RouteCode = kPortUsb;
    Enable(IDC_DL_BAUD_LABEL, serial);
    Enable(IDC_DL_BAUD, serial);
}

void CDownloadDlg::SetTransferOptions()
{
    const CString& port = m_record->m_PortName;
    const bool offered = port == kUsb || port == kEthernet;
    for (int control : {IDC_DL_TRANSFER_OPTION_1, IDC_DL_TRANSFER_OPTION_2})
    {
        Enable(control, offered);
        SetCheck(control, offered);
    }
}

BOOL CDownloadDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        switch (LOWORD(wParam))
        {
        case IDC_DL_SELECT:
            OnSelectScreens();
            return TRUE;
        case IDC_DL_OPTIONS:
            OnOptions();
            return TRUE;
        case IDC_DL_DOWNLOAD:
            OnDownload();
            return TRUE;
        case IDC_DL_EVERYTHING:
        case IDC_DL_ALL_SCREENS:
        case IDC_DL_SELECTED_SCREENS:
            OnChoice(LOWORD(wParam));
            return TRUE;
        case IDC_DL_CONNECTION:
            OnConnectionSettings();
            return TRUE;
        default:
            break;
        }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CDownloadDlg::OnConnectionSettings()
{
    uint32_t mode = m_record->m_ArchiveMark;
    RunDialog(DLG_CONNECTION_SETTINGS, &mode);
    ShowConnection();
    SetTransferOptions();
    if (m_record->m_ArchiveMark == kRestrictedMode)
    {
        m_record->m_TransferOperation = kKindEverything;
        DisableChoices();
    }
}

void CDownloadDlg::OnOptions()
{
    CommunicationSettings copy(*m_record);
    if (RunDialog(DLG_DOWNLOAD_OPTIONS, &copy) != IDOK)
        return;
    m_record->m_RecipeOption = copy.m_RecipeOption;
    m_record->m_OptionalComponents = copy.m_OptionalComponents;
    m_record->m_ComponentMask = copy.m_ComponentMask;
}

void CDownloadDlg::OnSelectScreens()
{
    m_screens.m_TypeCode = kScreenSelectionMode;
    if (RunDialog(DLG_OPEN_SCREENS, &m_screens) != IDOK)
        return;
    bool added = false;
    for (int i = 0; i < m_screens.m_ChosenScreens.GetSize(); ++i)
    {
        const ScreenViewInfo* screen = ScreenListRows::EntryAt(m_screens.m_ChosenScreens, i);
        if (screen == nullptr)
            continue;
        added = true;
        bool listed = false;
        for (int row = 0; row < m_list.GetItemCount() && !listed; ++row)
            listed = m_list.GetItemText(row, kNameColumn).CompareNoCase(screen->m_FileName) == 0;
        if (listed)
            continue;
        CString number;
        number.Format("%d", screen->m_ScreenNumber);
        CString kind;
        SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, screen->m_ScreenKind, Ptr(kind));
        const int row = m_list.InsertItem(m_list.GetItemCount(), number);
        m_list.SetItemText(row, 1, screen->m_Title);
        m_list.SetItemText(row, 2, kind);
        m_list.SetItemText(row, kNameColumn, screen->m_FileName);
    }
    if (added)
        Enable(IDC_DL_DOWNLOAD, true);
}

bool CDownloadDlg::ConfirmTarget()
{
    switch (m_record->m_CommunicateWith)
    {
    case kWithCard:
    {
        DriveFolderRecord target;
        if (RunDialog(DLG_DRIVE_FOLDER, &target) != IDOK)
            return false;
        m_record->m_ResultText1 = target.m_DriveText;
        m_record->m_ResultText2 = target.m_FolderText;
        // The folder builder writes into the drive's folder that this choice names.
        m_record->m_TargetFolder = target.m_DriveText;
        m_record->m_TargetSubFolder = target.m_FolderText;
        return true;
    }
    case kWithPanel:
    {
        if (m_record->m_RouteCode != kPortEthernet && m_record->m_RouteCode != kPortWebServerUnit)
            return true;
        CommunicationPortList targets(m_record->m_AddressList);
        if (RunDialog(DLG_WEB_SERVER_UNIT, &targets) != IDOK)
            return false;
        m_record->m_AddressList = targets;
        return true;
    }
    case kWithSlave:
    {
        EthernetSetting slave(m_record->m_Ethernet);
        slave.m_RouteCode = m_record->m_RouteCode;
        if (RunDialog(DLG_WEB_SERVER_UNIT_PORT, &slave) != IDOK)
            return false;
        m_record->m_Ethernet = slave;
        return true;
    }
    default:
        return false;
    }
}

void CDownloadDlg::FillScreenNames()
{
    CStringArray& names = m_record->m_ProjectFiles;
    names.RemoveAll();
    const CDWordArray& from = m_choice == 2 ? m_screens.m_ChosenScreens : m_screens.m_Screens;
    for (int i = 0; i < from.GetSize(); ++i)
        if (const ScreenViewInfo* screen = ScreenListRows::EntryAt(from, i))
            if (m_choice != 0 || screen->m_Listed != 0)
                names.Add(screen->m_FileName);
    if (m_choice != 0)
        m_record->m_RecipeOption = 0;
    m_screens.m_Screens.RemoveAll();
    m_screens.m_ChosenScreens.RemoveAll();
    ColumnWidths::SaveFrom(kWidthKey, m_list, kColumns);
}

void CDownloadDlg::OnDownload()
{
    m_record->m_RecipeDataToCard = IsChecked(IDC_DL_RECIPE_TO_CARD) && IsControlEnabled(IDC_DL_RECIPE_TO_CARD) ? 1 : 0;
    const int options[2] = {IDC_DL_TRANSFER_OPTION_1, IDC_DL_TRANSFER_OPTION_2};
    for (size_t i = 0; i < 2; ++i)
        m_record->m_TransferOptions[i] = IsChecked(options[i]) || !IsControlEnabled(options[i]) ? 1 : 0;
    const bool initialize = IsChecked(IDC_DL_INIT_LINK_AREAS);
    const CString settingsFile = SettingsFilePath();
    if (!settingsFile.IsEmpty())
    {
        CIniFile settings(settingsFile, 0);
        settings.WriteInt(kRecipeToCardKey, static_cast<int>(m_record->m_RecipeDataToCard), kSection);
        settings.WriteInt(kInitializeKey, initialize ? 1 : 0, kSection);
    }
    m_record->m_InitializeAddressData = initialize ? 1 : 0;
    m_record->m_ComponentMask |= kAlwaysDownloaded;
    if (m_record->m_ProjectFlags[0] == 1 && m_record->m_RouteCode == kPortEthernet)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DL_ETHERNET_REFUSED), nullptr, MB_OK | MB_ICONWARNING, 0);
        return;
    }
    if (m_record->m_ProjectFlags[1] == 0 && m_record->m_CommunicateWith == kWithSlave)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DL_SLAVE_REFUSED), nullptr, MB_OK | MB_ICONWARNING, 0);
        return;
    }
    if (!ConfirmTarget())
        return;
    if (m_record->m_ArchiveMark == kRestrictedMode)
    {
        UserSettingsRecord start;
        start.m_PurposeCode = kRestrictedMode;
        start.m_InitialFolder = m_record->m_StartText;
        if (RunDialog(DLG_PROJECT_CHOOSER, &start) != IDOK)
            return;
        m_record->m_ResultText1 = start.m_WorkingFolder;
        m_record->m_TargetSubFolder = start.m_WorkingFolder; // the archive's output folder
    }
    FillScreenNames();
    EndDialog(IDOK);
}
