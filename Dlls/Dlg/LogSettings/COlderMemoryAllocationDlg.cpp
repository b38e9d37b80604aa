#include "LogSettings/COlderMemoryAllocationDlg.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "LogSettings/LogMemoryRules.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/LinkAreaSizes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Frame/SeriesRequests.h"
#include "MessageBox.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kOlderMemoryAllocationHelp = 204662;
constexpr int32_t kDefaultSize = 1024;

struct FieldControls
{
    int edit;
    int spin;
    int lowest;
    int highest;
};
// By COlderMemoryAllocationDlg::Field.
constexpr FieldControls kFields[] = {
    {IDC_MEM_ALARM_LOG, IDC_MEM_ALARM_LOG_SPIN, 0, 1024},
    {IDC_MEM_LK_SIZE, IDC_MEM_LK_SIZE_SPIN, 1024, 8192},
    {IDC_MEM_LKR_SIZE, IDC_MEM_LKR_SIZE_SPIN, 1024, 8192},
};
constexpr int kTextLimit = 4;

// What the older memory has not: the operation log, the log samples and the bar with its legends.
constexpr int kSevaOnlyControls[] = {
    IDC_MEM_OPERATION_LOG,   IDC_MEM_OPERATION_LOG_SPIN, IDC_MEM_OPERATION_LOG_CAPTION, IDC_MEM_SAMPLES,
    IDC_MEM_SAMPLES_SPIN,    IDC_MEM_SAMPLES_CAPTION,    IDC_MEM_BAR,                   IDC_MEM_LEGEND_FREE,
    IDC_MEM_LEGEND_ALARM_LOG, IDC_MEM_LEGEND_OPERATION_LOG, IDC_MEM_LEGEND_SAMPLES,    IDC_MEM_LEGEND_LKR,
    IDC_MEM_LEGEND_LK};

// The record counts the free amount in records of the logs in use where this word is set.
bool CountsRecords(const ProjectSettingsBundle& bundle)
{
    return bundle.m_LoggingSettings.m_MemoryOption != 0;
}

void Show(HWND dialog, int id, bool shown)
{
    ::ShowWindow(::GetDlgItem(dialog, id), shown ? SW_SHOW : SW_HIDE);
}
} // namespace

BEGIN_MESSAGE_MAP(COlderMemoryAllocationDlg, CBaseDlg)
ON_COMMAND(IDC_MEM_DEFAULTS, OnDefaults)
END_MESSAGE_MAP()

COlderMemoryAllocationDlg::COlderMemoryAllocationDlg(ProjectSettingsBundle* bundle, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_MEMORY_ALLOCATION, pParentWnd), m_bundle(bundle)
{
}

bool COlderMemoryAllocationDlg::Fits(int32_t records, int32_t lk, int32_t lkr)
{
    return 2 * ((lk + 15) / 16 + 8 * records + lkr) < kCapacityBytes;
}

CString COlderMemoryAllocationDlg::FreeText(const ProjectSettingsBundle& bundle, int32_t records, int32_t lk,
                                            int32_t lkr)
{
    const LogMemoryRules::LogsInUse inUse = LogMemoryRules::InUse(bundle.m_LoggingSettings);
    CString text;
    if (LogMemoryRules::SampleBytes(inUse) <= 0)
        return text;
    const int64_t free = CountsRecords(bundle) ? LogMemoryRules::SamplesInFree(inUse, records, lk, lkr)
                                               : LogMemoryRules::FreeBytes(records, lk, lkr);
    text.Format("%d", static_cast<int>(free));
    return text;
}

BOOL COlderMemoryAllocationDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    if (m_bundle == nullptr)
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    ::SetWindowContextHelpId(m_hWnd, kOlderMemoryAllocationHelp);
    for (int id : kSevaOnlyControls)
        Show(m_hWnd, id, false);
    UDACCEL oneStep = {1, 1};
    for (const FieldControls& field : kFields)
    {
        ::SendDlgItemMessageA(m_hWnd, field.spin, UDM_SETRANGE32, field.lowest, field.highest);
        ::SendDlgItemMessageA(m_hWnd, field.spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&oneStep));
        ::SendDlgItemMessageA(m_hWnd, field.edit, EM_LIMITTEXT, kTextLimit, 0);
    }
    ShowNumber(ALARM_RECORDS, m_bundle->m_CellTable.m_AlarmLogEntryCount);
    ShowNumber(LK_AREA, m_bundle->m_Settings.m_LinkAreaSizes[0]);
    ShowNumber(LKR_AREA, m_bundle->m_Settings.m_LinkAreaSizes[1]);
    const bool records = CountsRecords(*m_bundle);
    Show(m_hWnd, IDC_MEM_FREE_BYTES_CAPTION, !records);
    Show(m_hWnd, IDC_MEM_FREE_BYTES_UNIT, !records);
    Show(m_hWnd, IDC_MEM_FREE_RECORDS_CAPTION, records);
    ShowFree();
    return TRUE;
}

// An unreadable text counts as 0.
int32_t COlderMemoryAllocationDlg::Number(int field) const
{
    char text[32] = {};
    ::GetDlgItemTextA(m_hWnd, kFields[field].edit, text, sizeof text);
    return std::atoi(text);
}

void COlderMemoryAllocationDlg::ShowNumber(int field, int32_t value)
{
    ::SetDlgItemInt(m_hWnd, kFields[field].edit, static_cast<UINT>(value), TRUE);
}

void COlderMemoryAllocationDlg::ShowFree()
{
    const CString text = FreeText(*m_bundle, Number(ALARM_RECORDS), Number(LK_AREA), Number(LKR_AREA));
    ::SetDlgItemTextA(m_hWnd, IDC_MEM_FREE, text);
}

BOOL COlderMemoryAllocationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == EN_KILLFOCUS)
        for (const FieldControls& field : kFields)
            if (field.edit == LOWORD(wParam))
            {
                ShowFree();
                return TRUE;
            }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL COlderMemoryAllocationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS)
        for (int field = 0; field < FIELD_COUNT; ++field)
            if (static_cast<UINT_PTR>(kFields[field].spin) == header->idFrom)
            {
                Stepped(field, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
                if (pResult != nullptr)
                    *pResult = 1; // the spin's own position stays
                return TRUE;
            }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

void COlderMemoryAllocationDlg::Stepped(int field, int delta)
{
    int32_t value = Number(field) + (delta > 0 ? 1 : -1);
    value = value < kFields[field].lowest ? kFields[field].lowest : value;
    value = value > kFields[field].highest ? kFields[field].highest : value;
    ShowNumber(field, value);
    ShowFree();
}

void COlderMemoryAllocationDlg::OnDefaults()
{
    for (int field = 0; field < FIELD_COUNT; ++field)
        ShowNumber(field, kDefaultSize);
    ShowFree();
}

bool COlderMemoryAllocationDlg::Refuse(int field, const CString& message)
{
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    HWND edit = ::GetDlgItem(m_hWnd, kFields[field].edit);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    return false;
}

// An empty text, one of more than digits or a number outside the field's range: message 48 with the
// range.
bool COlderMemoryAllocationDlg::InRange(int field)
{
    char text[32] = {};
    ::GetDlgItemTextA(m_hWnd, kFields[field].edit, text, sizeof text);
    const bool digits = text[0] != '\0' && std::strspn(text, "0123456789") == std::strlen(text);
    const int32_t value = std::atoi(text);
    if (digits && value >= kFields[field].lowest && value <= kFields[field].highest)
        return true;
    CString message;
    message.Format(static_cast<LPCSTR>(MessageText(TXT_MSG_VALUE_RANGE_FORMAT)), kFields[field].lowest,
                   kFields[field].highest);
    return Refuse(field, message);
}

void COlderMemoryAllocationDlg::Store(int32_t records, int32_t lk, int32_t lkr)
{
    m_bundle->m_CellTable.m_AlarmLogEntryCount = static_cast<uint16_t>(records);
    m_bundle->m_LoggingSettings.m_AlarmLogEntryCount = static_cast<uint16_t>(records);
    m_bundle->m_Settings.m_LinkAreaSizes[0] = static_cast<uint16_t>(lk);
    m_bundle->m_Settings.m_LinkAreaSizes[1] = static_cast<uint16_t>(lkr);
}

void COlderMemoryAllocationDlg::OnOK()
{
    for (int field = 0; field < FIELD_COUNT; ++field)
        if (!InRange(field))
            return;
    const int32_t records = Number(ALARM_RECORDS);
    const int32_t lk = Number(LK_AREA);
    const int32_t lkr = Number(LKR_AREA);
    if (!Fits(records, lk, lkr))
    {
        Refuse(LK_AREA, MessageText(TXT_MSG_DATA_MEMORY_FULL));
        return;
    }
    if (SendToDeviceManager(WM_DM_CHECK_LINK_AREA_LIMIT, 0, lk) == 0)
    {
        Refuse(LK_AREA, MessageText(TXT_MSG_LK_AREA_IN_USE));
        return;
    }
    if (SendToDeviceManager(WM_DM_CHECK_LINK_AREA_LIMIT, 1, lkr) == 0)
    {
        Refuse(LKR_AREA, MessageText(TXT_MSG_LKR_AREA_IN_USE));
        return;
    }
    const uint16_t before[] = {m_bundle->m_CellTable.m_AlarmLogEntryCount,
                               m_bundle->m_LoggingSettings.m_AlarmLogEntryCount, m_bundle->m_Settings.m_LinkAreaSizes[0],
                               m_bundle->m_Settings.m_LinkAreaSizes[1]};
    Store(records, lk, lkr);
    // The dialog ends only when the project and the device manager took the allocation; a refusal
    // gives the record its numbers back.
    LinkAreaSizes sizes;
    sizes.m_LinkSize = static_cast<uint16_t>(lk);
    sizes.m_LinkRelaySize = static_cast<uint16_t>(lkr);
    if (SendToProjectManager(WM_PM_UPDATE_PANEL_SETTINGS, 0, reinterpret_cast<LPARAM>(m_bundle)) != 1 ||
        SendToDeviceManager(WM_DM_SET_LINK_AREA_SIZES, 0, reinterpret_cast<LPARAM>(&sizes)) != 1)
    {
        m_bundle->m_CellTable.m_AlarmLogEntryCount = before[0];
        m_bundle->m_LoggingSettings.m_AlarmLogEntryCount = before[1];
        m_bundle->m_Settings.m_LinkAreaSizes[0] = before[2];
        m_bundle->m_Settings.m_LinkAreaSizes[1] = before[3];
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALLOCATION_NOT_TAKEN), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_NOTIFY_WINDOWS, 0, reinterpret_cast<LPARAM>(m_bundle));
    EndDialog(IDOK);
}
