#include "CRegisterMonitorDlg.h"

#include "MessageBox.h"
#include "MessageParam.h"
#include "RegisterAddressList.h"
#include "SlotTable.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/DeviceAddress.h"

namespace
{
constexpr int kRegisterMonitorKind = 17;
constexpr DWORD kRegisterMonitorHelpId = 204612;
const MonitorSettingsNames kRegisterMonitorNames = {"DEBUGGER_REGISTRATION_MONITOR", "REGISTRATION_MONITOR"};
// The device manager's answer for a bit number out of range.
constexpr int kParseBitOutOfRange = 5;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CRegisterMonitorDlg, CValueMonitorDlg)
    ON_COMMAND(IDC_REGISTER_MONITOR_CLEAR, OnClear)
    ON_COMMAND(IDC_REGISTER_MONITOR_EXPORT, OnExport)
    ON_COMMAND(IDC_REGISTER_MONITOR_SAVE_LIST, OnSaveList)
    ON_COMMAND(IDC_REGISTER_MONITOR_ADD_BROWSER, OnAddFromBrowser)
    ON_COMMAND(IDC_REGISTER_MONITOR_ADD_SCRIPTS, OnAddFromScripts)
    ON_COMMAND(IDC_REGISTER_MONITOR_ADD_DEVICE_LIST, OnAddFromDeviceList)
    ON_NOTIFY(NM_DBLCLK, IDC_REGISTER_MONITOR_LIST, OnListDoubleClick)
    ON_NOTIFY(NM_CLICK, IDC_REGISTER_MONITOR_SAVED_LISTS, OnSavedListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_REGISTER_MONITOR_SAVED_LISTS, OnSavedListDoubleClick)
    ON_MESSAGE(WM_MONLIST_EDIT_BUTTON, OnBrowseAddress)
END_MESSAGE_MAP()
// clang-format on

CRegisterMonitorDlg::CRegisterMonitorDlg(int wordOrder, CWnd* parent)
    : CValueMonitorDlg(kRegisterMonitorKind, IDD_SEVA_REGISTER_MONITOR, wordOrder, parent, kRegisterMonitorNames)
{
    m_listId = IDC_REGISTER_MONITOR_LIST;
    RegisterAddressList::ReadAutomaticList(m_addressList.m_Texts);
}

CRegisterMonitorDlg::~CRegisterMonitorDlg() = default;

BOOL CRegisterMonitorDlg::CreateMonitor()
{
    return CreateDialogWindow(IDD_SEVA_REGISTER_MONITOR, m_parent);
}

void CRegisterMonitorDlg::DoDataExchange(CDataExchange* pDX)
{
    CValueMonitorDlg::DoDataExchange(pDX);
    if (m_list.GetSafeHwnd() == nullptr)
        m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_REGISTER_MONITOR_LIST));
    if (m_savedLists.GetSafeHwnd() == nullptr)
        m_savedLists.SubclassWindow(::GetDlgItem(m_hWnd, IDC_REGISTER_MONITOR_SAVED_LISTS));
}

BOOL CRegisterMonitorDlg::OnInitDialog()
{
    CValueMonitorDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kRegisterMonitorHelpId);
    SetWindowText(UiText(TXT_UI_REGISTER_MONITOR_TITLE));
    m_list.SetDrawMode(1);
    m_list.SetOptionByte(1);
    m_list.m_gridLines = 1;
    LayoutColumns();
    const CString header = UiText(TXT_UI_MONITOR_COLUMN_ADDRESS);
    m_savedLists.InsertColumn(0, header, LVCFMT_LEFT, 2 * m_savedLists.GetStringWidth(header));
    FillSavedLists();
    EnsureTrailingRow();
    EnableListButtons();
    return TRUE;
}

BOOL CRegisterMonitorDlg::Start()
{
    BuildRows();
    m_list.ResortByAddress();
    LayoutList();
    RegisterVisibleRows();
    EnsureTrailingRow();
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RUN_KIND, m_kind, 0);
    return TRUE;
}

void CRegisterMonitorDlg::OnCancel()
{
    RefillAddressList();
    RegisterAddressList::WriteAutomaticList(m_addressList.m_Texts);
    SaveSettings();
    DeleteAllRows();
    CValueMonitorDlg::OnCancel();
}

BOOL CRegisterMonitorDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE && pMsg->hwnd == m_list.GetSafeHwnd())
    {
        DeleteSelectedRows();
        return TRUE;
    }
    return CValueMonitorDlg::PreTranslateMessage(pMsg);
}

// --- rows

int CRegisterMonitorDlg::ParseAddress(const CString& text, AddressNode& node)
{
    CString typed(text);
    const int result = static_cast<int>(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_ADDRESS_RECORD, Ptr(typed), Ptr(node)));
    if (result == 1)
    {
        m_addressKind = DeviceAddressKind(node.m_DeviceNumber);
        node = KeyForLibrary(node);
    }
    return result;
}

void CRegisterMonitorDlg::ShowParseError(int result)
{
    CString text;
    if (result == 0)
        text = MessageText(TXT_MSG_MONITOR_ADDRESS_INVALID);
    else if (result < 0)
        text = MessageText(static_cast<UINT>(-result));
    else if (result == kParseBitOutOfRange)
        text.Format(MessageText(TXT_MSG_MONITOR_ADDRESS_OUT_OF_RANGE), 0, 255);
    else
        text = MessageText(TXT_MSG_MONITOR_ADDRESS_NOT_ADDED);
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

int CRegisterMonitorDlg::FindHolder(const CString& text, const AddressNode& node, int except) const
{
    for (int row = 0; row < RowCount(); ++row)
    {
        const AddressNode* held = RowNode(row);
        if (row != except && (m_list.GetItemText(row, 0) == text || (held != nullptr && *held == node)))
            return row;
    }
    return -1;
}

void CRegisterMonitorDlg::StoreValueRecord(const AddressNode& node, const CString& text)
{
    auto* record = new MonitorValueRecord;
    record->m_DeviceNumber = node.m_DeviceNumber;
    record->m_AddressNumber = node.m_AddressNumber;
    record->m_BitNumber = node.m_BitNumber;
    record->m_StationNumber = node.m_StationNumber;
    record->m_AddressText = text;
    record->m_Comment = node.m_Comment;
    m_values.SetAt(node, record);
}

void CRegisterMonitorDlg::RemoveTrailingRow()
{
    const int count = m_list.GetItemCount();
    if (count > 0 && m_list.GetItemText(count - 1, 0).IsEmpty())
        DeleteRow(count - 1);
}

void CRegisterMonitorDlg::BuildRows()
{
    RemoveTrailingRow();
    for (int i = 0; i < m_addressList.m_Texts.GetSize(); ++i)
    {
        const CString text = m_addressList.m_Texts[i];
        AddressNode node;
        // Addresses the device manager refuses are left out without a word.
        if (ParseAddress(text, node) != 1 || m_values.Find(node) != nullptr)
            continue;
        StoreValueRecord(node, text);
        AppendRow(node, text, node.m_Comment);
    }
    EnableListButtons();
    EnsureTrailingRow();
}

void CRegisterMonitorDlg::EnableListButtons()
{
    const BOOL any = RowCount() > 0;
    for (int id : {IDC_REGISTER_MONITOR_EXPORT, IDC_REGISTER_MONITOR_SAVE_LIST})
        if (HWND button = ::GetDlgItem(m_hWnd, id))
            ::EnableWindow(button, any);
}

void CRegisterMonitorDlg::RefillAddressList()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    m_addressList.m_Texts.RemoveAll();
    for (int row = 0; row < RowCount(); ++row)
        m_addressList.m_Texts.Add(m_list.GetItemText(row, 0));
}

int CRegisterMonitorDlg::AddAddressRow(LPCSTR addressText)
{
    const CString text(addressText);
    m_busy = TRUE;
    AddressNode node;
    const int parsed = ParseAddress(text, node);
    RemoveTrailingRow();
    int result = 0;
    if (parsed == 1)
    {
        const int holder = FindHolder(text, node, -1);
        CString question;
        question.Format(MessageText(TXT_MSG_MONITOR_ADDRESS_LISTED), addressText);
        if (holder < 0 || AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONWARNING) == IDYES)
        {
            if (holder >= 0)
                DeleteRow(holder);
            StoreValueRecord(node, text);
            AppendRow(node, text, node.m_Comment);
            m_busy = FALSE;
            RegisterVisibleRows();
            result = 1;
        }
    }
    else
        ShowParseError(parsed);
    EnableListButtons();
    EnsureTrailingRow();
    m_busy = FALSE;
    return result;
}

int CRegisterMonitorDlg::ReplaceAddress(int row, const CString& newText)
{
    CString text(newText);
    AddressNode node;
    int result = ParseAddress(text, node);
    if (result == 1 && m_addressKind != 3)
    {
        DeviceAddress address;
        address.m_DeviceNumber = node.m_DeviceNumber;
        address.m_StationNumber = node.m_StationNumber;
        address.m_AddressNumber = node.m_AddressNumber;
        address.m_BitNumber = node.m_BitNumber == 255 ? DeviceAddress::kWholeWord : node.m_BitNumber;
        result = static_cast<int>(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS, Ptr(address), Ptr(text)));
    }
    if (result != 1)
    {
        ShowParseError(result);
        return 0;
    }
    const int holder = FindHolder(text, node, row);
    if (holder >= 0)
    {
        CString question;
        question.Format(MessageText(TXT_MSG_MONITOR_ADDRESS_LISTED), static_cast<LPCSTR>(text));
        if (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONWARNING) != IDYES)
            return 0;
        DeleteRow(holder);
        if (holder < row)
            --row;
    }
    AddressNode* old = RowNode(row);
    const int oldType = old != nullptr ? static_cast<int>(old->m_DataType) : 0;
    DeleteRow(row);
    StoreValueRecord(node, text);
    InsertRowAt(row, node, text, node.m_Comment);
    if (node.m_BitNumber == 255)
    {
        const int shownType = oldType >= 0 && oldType <= 5 ? oldType : 0;
        RowNode(row)->m_DataType = static_cast<uint32_t>(shownType);
        m_list.SetItemText(row, ColumnOf(COLUMN_TYPE), DataTypeNames()[shownType]);
    }
    RegisterVisibleRows();
    FillCommentColumn();
    return 1;
}

LRESULT CRegisterMonitorDlg::CommitAddressEdit(int row, const CString& oldText, const CString& newText)
{
    if (newText == oldText)
        return 0;
    if (oldText.IsEmpty())
    {
        // Typed into the empty last row: a new row takes the address there, the empty row follows it.
        return AddAddressRow(newText);
    }
    m_busy = TRUE;
    const int result = ReplaceAddress(row, newText);
    m_busy = FALSE;
    return result;
}

void CRegisterMonitorDlg::DeleteSelectedRows()
{
    for (int row = RowCount() - 1; row >= 0; --row)
        if ((m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0)
            DeleteRow(row);
    EnsureTrailingRow();
    RegisterVisibleRows();
    EnableListButtons();
}

void CRegisterMonitorDlg::ClearRows(bool registerAfter)
{
    DeleteAllRows();
    m_addressList.m_Texts.RemoveAll();
    if (registerAfter)
        RegisterVisibleRows();
    EnsureTrailingRow();
    EnableListButtons();
}

void CRegisterMonitorDlg::OnClear()
{
    ClearRows();
}

void CRegisterMonitorDlg::OnListLaidOut(int height)
{
    if (m_savedLists.GetSafeHwnd() == nullptr)
        return;
    CRect lists;
    m_savedLists.GetWindowRect(&lists);
    ToClient(lists);
    m_savedLists.SetWindowPos(nullptr, 0, 0, lists.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
