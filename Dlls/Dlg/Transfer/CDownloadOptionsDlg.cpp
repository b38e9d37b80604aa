#include "Transfer/CDownloadOptionsDlg.h"

#include <algorithm>

#include "Transfer/CDownloadDlg.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaDownloadDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Transfer/DeviceCommLibrary.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "ProgramFolder.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kWithPanel = 0;
constexpr uint32_t kWithSlave = 2;
} // namespace

const std::array<CDownloadOptionsDlg::ItemBox, 9> CDownloadOptionsDlg::kItemBoxes = {{
    {IDC_DLO_ITEM_0, 0, 0},
    {IDC_DLO_ITEM_1, 1, 1},
    {IDC_DLO_ITEM_2, 2, 2},
    {IDC_DLO_ITEM_3, 3, 3},
    {IDC_DLO_ITEM_4, 4, 4},
    {IDC_DLO_ITEMS_5_7, 5, 7},
    {IDC_DLO_ITEMS_8_9, 8, 9},
    {IDC_DLO_ITEMS_10_11, 10, 11},
    {IDC_DLO_ITEMS_12_13, 12, 13},
}};

CDownloadOptionsDlg::CDownloadOptionsDlg(CommunicationSettings* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_DOWNLOAD_OPTIONS, pParentWnd), m_record(record)
{
}

int64_t CDownloadOptionsDlg::UsedMemory(int64_t total, const std::array<uint32_t, kItems>& sizes)
{
    if (total == 0)
        return 0;
    int64_t used = total;
    for (int item = 14; item < kItems; ++item)
        used += sizes[static_cast<size_t>(item)];
    return (used + kMemoryUnit - 1) / kMemoryUnit * kMemoryUnit;
}

// The sign is kept out of the grouping, so that no comma stands right after it.
CString CDownloadOptionsDlg::GroupedNumber(int64_t value)
{
    CString digits;
    digits.Format("%I64d", value < 0 ? -value : value);
    CString grouped;
    const int length = digits.GetLength();
    for (int i = 0; i < length; ++i)
    {
        if (i > 0 && (length - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

bool CDownloadOptionsDlg::IsChecked(int control) const
{
    return ::IsDlgButtonChecked(m_hWnd, control) == BST_CHECKED;
}

void CDownloadOptionsDlg::Enable(int control, bool enable)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, control), enable ? TRUE : FALSE);
}

int CDownloadOptionsDlg::RunDialog(int code, void* record)
{
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(record)));
}

BOOL CDownloadOptionsDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record->m_TransferOperation == CDownloadDlg::kKindEverything)
        ::CheckDlgButton(m_hWnd, IDC_DLO_RECIPE, m_record->m_RecipeOption != 0 ? BST_CHECKED : BST_UNCHECKED);
    else
    {
        Enable(IDC_DLO_RECIPE, false);
        Enable(IDC_DLO_OPTIONAL, false);
    }
    // The series' list may be shorter: its missing items take no memory.
    const int listed = std::min(kItems, DialogLibraryState::Series().downloadFileCount);
    for (int item = 0; item < listed; ++item)
    {
        CString path;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_FONT_FILE, static_cast<WPARAM>(item), Ptr(path));
        uint32_t size = 0;
        if (!path.IsEmpty() && SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, Ptr(path), Ptr(size)) != 0)
            m_sizes[static_cast<size_t>(item)] = size;
    }
    int32_t capacity = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MEMORY_LIMIT, 0, Ptr(capacity));
    m_capacity = capacity;
    m_free = m_capacity;
    OnOptionalComponents();
    if (m_record->m_CommunicateWith == DEVCOMM_PARTNER_FOLDER)
        Enable(IDC_DLO_READ_PANEL, false);
    ShowMemory();
    return TRUE;
}

BOOL CDownloadOptionsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        const int control = LOWORD(wParam);
        if (control == IDC_DLO_OPTIONAL)
        {
            OnOptionalComponents();
            return TRUE;
        }
        if (control == IDC_DLO_READ_PANEL)
        {
            ReadPanelInformation();
            return TRUE;
        }
        for (const ItemBox& box : kItemBoxes)
            if (box.control == control)
            {
                OnItemBox(box);
                return TRUE;
            }
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CDownloadOptionsDlg::ShowMemory()
{
    m_used = UsedMemory(m_total, m_sizes);
    m_free = m_capacity - m_used;
    SetDlgItemText(IDC_DLO_USED, GroupedNumber(m_used));
    SetDlgItemText(IDC_DLO_FREE, GroupedNumber(m_free));
}

void CDownloadOptionsDlg::OnOptionalComponents()
{
    const bool optional = IsChecked(IDC_DLO_OPTIONAL);
    if (optional)
        ShowMemory();
    for (const ItemBox& box : kItemBoxes)
        Enable(box.control, optional);
}

void CDownloadOptionsDlg::OnItemBox(const ItemBox& box)
{
    int64_t sizes = 0;
    for (int item = box.first; item <= box.last; ++item)
        sizes += m_sizes[static_cast<size_t>(item)];
    m_total += IsChecked(box.control) ? sizes : -sizes;
    ShowMemory();
}

void CDownloadOptionsDlg::OnOK()
{
    const bool everything = m_record->m_TransferOperation == CDownloadDlg::kKindEverything;
    const bool optional = IsChecked(IDC_DLO_OPTIONAL);
    uint32_t boxes = 0;
    if (optional)
    {
        ShowMemory();
        if (m_free < 0 || static_cast<int64_t>(m_record->m_MinimumFreeMemory) > m_free)
        {
            CString refused;
            refused.Format(MessageText(TXT_MSG_DLO_MEMORY_SHORT), static_cast<unsigned>(m_record->m_MinimumFreeMemory),
                           static_cast<long>(m_free));
            AfxShowMessageBox(m_hWnd, refused, nullptr, MB_OK | MB_ICONSTOP, 0);
            ::SetFocus(::GetDlgItem(m_hWnd, IDC_DLO_OPTIONAL));
            return;
        }
        for (const ItemBox& box : kItemBoxes)
            if (IsChecked(box.control))
                for (int item = box.first; item <= box.last; ++item)
                    boxes |= 1u << item;
    }
    if (IsChecked(IDC_DLO_RECIPE) &&
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DLO_RECIPE_QUESTION), nullptr,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, 0) != IDYES)
        return;
    if (everything)
        m_record->m_RecipeOption = IsChecked(IDC_DLO_RECIPE) ? 1 : 0;
    m_record->m_OptionalComponents = optional ? 1 : 0;
    // A box cleared in a later run takes its item out of the download again.
    m_record->m_ComponentMask = (m_record->m_ComponentMask & ~(kBoxBits | kAlwaysDownloaded)) | boxes | kAlwaysDownloaded;
    EndDialog(IDOK);
}

void CDownloadOptionsDlg::ReadPanelInformation()
{
    CommunicationSettings copy(*m_record);
    copy.m_RouteCode = CDownloadDlg::PortKindOf(copy.m_PortName);
    if (copy.m_CommunicateWith == kWithPanel)
    {
        if (copy.m_RouteCode == DEVCOMM_PORT_ETHERNET || copy.m_RouteCode == DEVCOMM_PORT_ETHERNET_WEB_UNIT)
        {
            CommunicationPortList target;
            SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_IP_ADDRESS, 0, Ptr(target));
            if (RunDialog(DLG_TARGET_ADDRESS, &target) != IDOK)
                return;
            copy.m_AddressList = target;
        }
    }
    else if (copy.m_CommunicateWith == kWithSlave)
    {
        EthernetSetting slave;
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_SLAVE, 0, Ptr(slave));
        slave.m_RouteCode = copy.m_RouteCode;
        if (RunDialog(DLG_TARGET_SLAVE, &slave) != IDOK)
            return;
        copy.m_Ethernet = slave;
    }
    else
        return;
    CommProgressRecord progress;
    progress.m_TitleText = UiText(TXT_UI_DLO_PROGRESS_TITLE);
    RunDialog(DLG_COMM_PROGRESS, &progress);
    copy.m_ProgressWindow = progress.m_Window;
    copy.m_TransferOperation = DEVCOMM_OP_PROJECT_TRANSFER;
    LRESULT answer = 0;
    {
        DeviceCommLibrary library(MainProgramFolder());
        answer = library.Run(copy);
    }
    HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(progress.m_Window));
    if (window != nullptr && ::IsWindow(window))
    {
        ::SendMessageA(window, WM_USER, PROGRESS_SET_POSITION, 100);
        ::SendMessageA(window, WM_USER, PROGRESS_SET_STATUS, 0);
        ::SendMessageA(window, WM_USER, PROGRESS_CLOSE, 0);
    }
    if (answer == 1)
    {
        copy.m_Title = progress.m_TitleText; // the check's name, not the download's
        RunDialog(DLG_PANEL_INFORMATION, &copy);
    }
}
