/*
 * Divides a fixed amount of log memory among the alarm log, the operation log, the samples and two
 * link areas. A typed number, a spin step and a dragged bar boundary all end up in the edits and
 * in m_current, which holds the last number taken for each field. CheckFreeSpace adds up the
 * edits, not m_current, so a new number has to be shown before it can be checked. It also sets the
 * free amount that UpdateBar draws, so it runs first. OnOK checks everything once more, writes the
 * bundle and closes only after both managers have accepted.
 */
#include "LogSettings/CMemoryAllocationDlg.h"

#include <commctrl.h>

#include <cstdlib>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/LinkAreaSizes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kMemoryAllocationHelp = 204677;

// The one place for a field's limits: the spin range set at the opening and the checks in Typed
// and Stepped all read them from here.
struct FieldControls
{
    int edit;
    int spin;
    int lowest;
    int highest; // -1: the sample capacity
    int textLimit;
};
// By CMemoryAllocationDlg::Field.
constexpr FieldControls kFields[] = {
    {IDC_MEM_ALARM_LOG, IDC_MEM_ALARM_LOG_SPIN, 0, 11660, 5},
    {IDC_MEM_OPERATION_LOG, IDC_MEM_OPERATION_LOG_SPIN, 0, 8330, 4},
    {IDC_MEM_SAMPLES, IDC_MEM_SAMPLES_SPIN, 0, -1, 5},
    {IDC_MEM_LKR_SIZE, IDC_MEM_LKR_SIZE_SPIN, 1024, 8192, 4},
    {IDC_MEM_LK_SIZE, IDC_MEM_LK_SIZE_SPIN, 1024, 8192, 4},
};
constexpr int32_t kDefaultSize = 1024;
// Posted at the opening: the stored sample count did not fit, the box saying so comes once the window
// shows.
constexpr UINT kSamplesCutNotice = WM_APP + 121;

// The bar's segments, in its order, and the legend beside each.
constexpr COLORREF kSegmentColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xD500D5, 0xB69B6D, 0xC0C0C0};
// Colours, legends and brushes share one index, in the order of the fields with the free memory
// last. A new field needs an entry in each at the same position.
constexpr int kLegends[] = {IDC_MEM_LEGEND_ALARM_LOG, IDC_MEM_LEGEND_OPERATION_LOG,
                            IDC_MEM_LEGEND_SAMPLES,   IDC_MEM_LEGEND_LKR,
                            IDC_MEM_LEGEND_LK,        IDC_MEM_LEGEND_FREE};
} // namespace

BEGIN_MESSAGE_MAP(CMemoryAllocationDlg, CBaseDlg)
ON_COMMAND(IDC_MEM_DEFAULTS, OnDefaults)
ON_MESSAGE(WM_MEMBAR_BOUNDARY_MOVED, OnBoundaryMoved)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnColourStatic)
ON_MESSAGE(kSamplesCutNotice, OnSamplesCut)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CMemoryAllocationDlg::CMemoryAllocationDlg(ProjectSettingsBundle* bundle, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_MEMORY_ALLOCATION, pParentWnd), m_bundle(bundle)
{
}

// Windows does not delete a brush returned from WM_CTLCOLORSTATIC, so the dialog owns these until
// it is destroyed.
CMemoryAllocationDlg::~CMemoryAllocationDlg()
{
    for (HBRUSH brush : m_legendBrushes)
        if (brush != nullptr)
            ::DeleteObject(brush);
}

// The size of one sample over all channels that log, which are those with logging code 0. Each
// costs 6 bytes plus 2 per word, and a source option of 1 doubles the words of an item. Two such
// channels with 3 items and with 4 doubled items make 3 + 8 = 11 words, so 6 * 2 + 2 * 11 = 34
// bytes. The result is 0 when no channel logs.
int32_t CMemoryAllocationDlg::BytesPerSample(const LogSettingsTable& channels)
{
    // The smaller of the stored count and the real array size is used, so the loop cannot run past
    // the array.
    int64_t count = channels.m_EntryCount;
    if (count > channels.m_Entries.GetSize())
        count = channels.m_Entries.GetSize();
    int64_t on = 0;
    int64_t words = 0;
    for (int i = 0; i < count; ++i)
    {
        const LogSettings& channel = channels.m_Entries[i];
        if (channel.m_LoggingCode != 0)
            continue;
        ++on;
        words += static_cast<int64_t>(channel.m_ItemCount) * (channel.m_SourceOption == 1 ? 2 : 1);
    }
    if (on == 0)
        return 0;
    const int64_t bytes = 6 * on + 2 * words;
    // The sum is built in 64 bits and cut to one above the log memory, so it cannot wrap when
    // narrowed.
    return bytes > kLogMemory ? kLogMemory + 1 : static_cast<int32_t>(bytes);
}

// How many whole samples fit the sample memory, with an upper limit for very small samples. No
// logging channel gives 0, which also avoids the division by zero and disables the sample field.
int32_t CMemoryAllocationDlg::SampleCapacity(int32_t bytesPerSample)
{
    if (bytesPerSample <= 0)
        return 0;
    const int32_t capacity = kSampleMemory / bytesPerSample;
    return capacity > kSamplesAtMost ? kSamplesAtMost : capacity;
}

// Converts a field's number to bytes; OnBoundaryMoved does the reverse, so the two must change
// together. 1024 takes 20480 bytes as alarm log, 28672 as operation log, 2048 as LKR area and 128
// as LK area. The LK area counts in whole groups of 16, so 1030 also takes 128 bytes.
int64_t CMemoryAllocationDlg::BytesOf(int field, int32_t value, int32_t bytesPerSample)
{
    switch (field)
    {
    case ALARM_LOG:
        return 20LL * value;
    case OPERATION_LOG:
        return 28LL * value;
    case SAMPLES:
        return static_cast<int64_t>(value) * bytesPerSample;
    case LKR_AREA:
        return 2LL * value;
    case LK_AREA:
        return static_cast<int64_t>(value / 16) * 2;
    default:
        return 0;
    }
}

BOOL CMemoryAllocationDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // Without a bundle there is nothing to show, so the dialog ends as cancelled before any member
    // is filled from it.
    if (m_bundle == nullptr)
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The capacity comes first because the sample spin's range and the enabling in ShowNumber
    // depend on it.
    m_bytesPerSample = BytesPerSample(m_bundle->m_LoggingSettings);
    m_capacity = SampleCapacity(m_bytesPerSample);
    ::SetWindowContextHelpId(m_hWnd, kMemoryAllocationHelp);
    UDACCEL oneStep = {1, 1};
    for (const FieldControls& field : kFields)
    {
        const int highest = field.highest < 0 ? m_capacity : field.highest;
        ::SendDlgItemMessageA(m_hWnd, field.spin, UDM_SETRANGE32, field.lowest, highest);
        ::SendDlgItemMessageA(m_hWnd, field.spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&oneStep));
        ::SendDlgItemMessageA(m_hWnd, field.edit, EM_LIMITTEXT, field.textLimit, 0);
    }
    const ProjectSettings& settings = m_bundle->m_Settings;
    // These four have to be in their edits before the sample count is tried, since the check adds
    // up what the edits show.
    ShowNumber(ALARM_LOG, m_bundle->m_CellTable.m_AlarmLogEntryCount);
    ShowNumber(LK_AREA, settings.m_LinkAreaSizes[0]);
    ShowNumber(LKR_AREA, settings.m_LinkAreaSizes[1]);
    ShowNumber(OPERATION_LOG, settings.m_OperationLogEntryCount);
    int32_t samples = 0;
    if (m_capacity >= 1)
    {
        // A stored count past the capacity (a record of other channels) is cut to it.
        samples = settings.m_LogSampleCount > m_capacity ? m_capacity : settings.m_LogSampleCount;
        ShowNumber(SAMPLES, samples);
        // The sample count is the one that gives way: if it does not fit beside the other four, it
        // starts at 0.
        if (samples == 0 || !CheckFreeSpace(true))
            samples = 0;
    }
    ShowNumber(SAMPLES, samples);
    // Now the final numbers are added up, which sets the free amount for the bar. The user gets
    // the box here if the four other fields alone exceed the memory.
    CheckFreeSpace(false);
    for (int field = 0; field < FIELD_COUNT; ++field)
        m_current[field] = ReadNumber(field);
    // OK would store the cut count: the user is told, so that Cancel may keep the stored one.
    if (m_capacity >= 1 && samples != settings.m_LogSampleCount)
        ::PostMessageA(m_hWnd, kSamplesCutNotice, static_cast<WPARAM>(settings.m_LogSampleCount),
                       static_cast<LPARAM>(samples));

    // The bar is filled only after the check, because its last segment is the free amount.
    m_bar.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MEM_BAR));
    std::vector<DWORD> bytes;
    for (int field = 0; field < FIELD_COUNT; ++field)
        bytes.push_back(static_cast<DWORD>(
            field == SAMPLES ? SampleBytesShown() : BytesOf(field, m_current[field], m_bytesPerSample)));
    bytes.push_back(static_cast<DWORD>(m_free < 0 ? 0 : m_free));
    m_bar.SetData(FIELD_COUNT + 1,
                  std::vector<COLORREF>(std::begin(kSegmentColours), std::end(kSegmentColours)), bytes);
    m_bar.SetCapacity(m_capacity, m_bytesPerSample);
    m_bar.Invalidate();
    for (int i = 0; i < 6; ++i)
        m_legendBrushes[i] = ::CreateSolidBrush(kSegmentColours[i]);
    return TRUE;
}

LRESULT CMemoryAllocationDlg::OnSamplesCut(WPARAM stored, LPARAM shown)
{
    CString text;
    text.Format(static_cast<LPCSTR>(MessageText(TXT_MSG_LOG_SAMPLES_CUT)), static_cast<int>(stored),
                static_cast<int>(shown));
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONWARNING, 0);
    return 0;
}

LRESULT CMemoryAllocationDlg::OnColourStatic(WPARAM wParam, LPARAM lParam)
{
    // The control is matched to its segment by id. The text background and the returned brush get
    // the same colour, so the legend is one even patch; other statics keep the default handling.
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
    for (int i = 0; i < 6; ++i)
        if (kLegends[i] == id && m_legendBrushes[i] != nullptr)
        {
            ::SetBkColor(reinterpret_cast<HDC>(wParam), kSegmentColours[i]);
            return reinterpret_cast<LRESULT>(m_legendBrushes[i]);
        }
    return Default();
}

// An empty edit reads as -1, any other text as its leading decimal number.
int32_t CMemoryAllocationDlg::ReadNumber(int field) const
{
    char text[32] = {};
    ::GetDlgItemTextA(m_hWnd, kFields[field].edit, text, sizeof text);
    // Since -1 lies below every field's lowest value, Typed refuses an empty edit as out of range.
    return text[0] == '\0' ? -1 : std::atoi(text);
}

// Also sets the sample edit and spin usable or not on each call, whichever field is shown, so they
// stay disabled while no channel logs.
void CMemoryAllocationDlg::ShowNumber(int field, int32_t value)
{
    char text[16];
    wsprintfA(text, "%d", value);
    ::SetDlgItemTextA(m_hWnd, kFields[field].edit, text);
    const BOOL channelsOn = m_capacity > 0;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MEM_SAMPLES), channelsOn);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_MEM_SAMPLES_SPIN), channelsOn);
}

// A drag can leave fewer bytes than one sample needs: with 34 bytes per sample, a segment of 20
// bytes shows 0 samples. The dragged 20 bytes are then still counted, so the bar and the free
// amount agree with what was dragged.
int64_t CMemoryAllocationDlg::SampleBytesShown() const
{
    const int32_t samples = ReadNumber(SAMPLES);
    return samples == 0 ? m_rememberedSampleBytes : BytesOf(SAMPLES, samples, m_bytesPerSample);
}

// Returns whether the numbers in the edits fit the log memory; using it up exactly is allowed. On
// failure m_free and the displayed amount keep their last fitting value, and silent suppresses
// only the box.
bool CMemoryAllocationDlg::CheckFreeSpace(bool silent)
{
    int64_t used = SampleBytesShown();
    for (int field : {ALARM_LOG, OPERATION_LOG, LKR_AREA, LK_AREA})
        used += BytesOf(field, ReadNumber(field), m_bytesPerSample);
    const int64_t free = kLogMemory - used;
    if (free < 0)
    {
        if (!silent)
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LOG_MEMORY_FULL), nullptr, MB_OK | MB_ICONSTOP, 0);
        return false;
    }
    m_free = free;
    char text[24];
    wsprintfA(text, "%d", static_cast<int>(free));
    ::SetDlgItemTextA(m_hWnd, IDC_MEM_FREE, text);
    return true;
}

// Reads the edits again but takes the free segment from m_free, so a successful CheckFreeSpace
// should come just before.
void CMemoryAllocationDlg::UpdateBar()
{
    DWORD bytes[FIELD_COUNT + 1];
    for (int field = 0; field < FIELD_COUNT; ++field)
        bytes[field] = static_cast<DWORD>(
            field == SAMPLES ? SampleBytesShown() : BytesOf(field, ReadNumber(field), m_bytesPerSample));
    bytes[FIELD_COUNT] = static_cast<DWORD>(m_free < 0 ? 0 : m_free);
    m_bar.SetValues(bytes);
}

// The -1 for an id that is no field's edit lets OnCommand pass the message on to the base class.
int CMemoryAllocationDlg::FieldOfEdit(int id) const
{
    for (int field = 0; field < FIELD_COUNT; ++field)
        if (kFields[field].edit == id)
            return field;
    return -1;
}

int CMemoryAllocationDlg::FieldOfSpin(int id) const
{
    for (int field = 0; field < FIELD_COUNT; ++field)
        if (kFields[field].spin == id)
            return field;
    return -1;
}

BOOL CMemoryAllocationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int field = FieldOfEdit(LOWORD(wParam));
    // A typed number is judged when its edit loses the focus, not at each keystroke, so unfinished
    // numbers raise no box.
    if (HIWORD(wParam) == EN_KILLFOCUS && field >= 0)
    {
        Typed(field);
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL CMemoryAllocationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const int field = header != nullptr ? FieldOfSpin(static_cast<int>(header->idFrom)) : -1;
    if (header != nullptr && header->code == UDN_DELTAPOS && field >= 0)
    {
        Stepped(field, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        if (pResult != nullptr)
            *pResult = 1; // the spin's own position stays
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

// Restores the last number taken and selects it in its edit for another try. Message 0 means the
// caller has already shown a box.
void CMemoryAllocationDlg::Refuse(int field, int message)
{
    if (message != 0)
        AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    ShowNumber(field, m_current[field]);
    HWND edit = ::GetDlgItem(m_hWnd, kFields[field].edit);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
}

// Checks a typed number and takes it into m_current, or puts the old one back. leavingChecked is
// set by OnOK to have the edit checked wherever the focus is. The result is true as well when the
// check is put off.
bool CMemoryAllocationDlg::Typed(int field, bool leavingChecked)
{
    // The boxes and Refuse move the focus, which sends EN_KILLFOCUS again; without this guard the
    // check would start inside itself.
    if (m_checking)
        return true;
    // The focus leaving the dialog (another window, the dialog ending) is no answer to give a box to;
    // OK checks such an edit again.
    HWND now = ::GetFocus();
    if (!leavingChecked && (now == nullptr || !::IsChild(m_hWnd, now)))
        return true;
    m_checking = true;
    bool taken = false;
    const int32_t value = ReadNumber(field);
    const int lowest = kFields[field].lowest;
    const int highest = kFields[field].highest < 0 ? m_capacity : kFields[field].highest;
    if (value < lowest || value > highest)
    {
        CString text;
        text.Format(static_cast<LPCSTR>(MessageText(TXT_MSG_VALUE_OUT_OF_RANGE)), lowest, highest);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
        Refuse(field, 0);
    }
    else if (!CheckFreeSpace(false))
    {
        // CheckFreeSpace has shown its own box, so Refuse gets no message. The silent check after
        // it adds up the restored number again.
        Refuse(field, 0);
        CheckFreeSpace(true);
    }
    else
    {
        m_current[field] = value;
        UpdateBar();
        taken = true;
    }
    // One refusal is enough to hold OnOK back, so a later successful check does not clear the
    // flag; only OnOK resets it.
    m_refusedWhileChecking = m_refusedWhileChecking || !taken;
    m_checking = false;
    return taken;
}

void CMemoryAllocationDlg::Stepped(int field, int delta)
{
    if (m_checking)
        return;
    m_checking = true;
    const int lowest = kFields[field].lowest;
    const int highest = kFields[field].highest < 0 ? m_capacity : kFields[field].highest;
    // A delta of 1 steps up and anything else steps down. The result is then held in the field's
    // range: an LKR size of 1024 stepped down becomes 1023 and is put back to 1024.
    int32_t value = ReadNumber(field) + (delta == 1 ? 1 : -1);
    value = value < lowest ? lowest : value > highest ? highest : value;
    ShowNumber(field, value);
    // A step that no longer fits the memory is undone without a box, so holding the arrow simply
    // stops at the limit.
    if (CheckFreeSpace(true))
    {
        m_current[field] = value;
        UpdateBar();
    }
    else
        ShowNumber(field, m_current[field]);
    m_checking = false;
}

// At 1024 each, the four fields take 20480 + 28672 + 2048 + 128 = 51328 bytes. The samples go to
// 0, but bytes remembered from a drag still count.
void CMemoryAllocationDlg::OnDefaults()
{
    for (int field : {ALARM_LOG, OPERATION_LOG, LKR_AREA, LK_AREA})
    {
        ShowNumber(field, kDefaultSize);
        m_current[field] = kDefaultSize;
    }
    ShowNumber(SAMPLES, 0);
    m_current[SAMPLES] = 0;
    CheckFreeSpace(false);
    UpdateBar();
}

// Turns the dragged segment's bytes back into the field's number, rounding down to whole units.
// For the LK area 130 bytes give 65 * 16 = 1040, which BytesOf turns into 130 again.
LRESULT CMemoryAllocationDlg::OnBoundaryMoved(WPARAM wParam, LPARAM lParam)
{
    const auto* bytes = reinterpret_cast<const DWORD*>(wParam);
    const int field = static_cast<int>(lParam);
    if (bytes == nullptr || field < 0 || field >= FIELD_COUNT)
        return 0;
    const DWORD moved = bytes[field];
    int32_t value = 0;
    switch (field)
    {
    case ALARM_LOG:
        value = static_cast<int32_t>(moved / 20);
        break;
    case OPERATION_LOG:
        value = static_cast<int32_t>(moved / 28);
        break;
    case SAMPLES:
        value = m_bytesPerSample > 0 ? static_cast<int32_t>(moved / static_cast<DWORD>(m_bytesPerSample)) : 0;
        // the spin's range: a narrow sample may buy more samples than the count may hold
        value = value > m_capacity ? m_capacity : value;
        // The bytes are kept exactly as dragged, for SampleBytesShown to use when the count comes
        // out as 0.
        m_rememberedSampleBytes = moved;
        break;
    case LKR_AREA:
        value = static_cast<int32_t>(moved / 2);
        break;
    default:
        value = static_cast<int32_t>(moved / 2) * 16;
        break;
    }
    // The number is taken before the memory is checked, so OnOK has to check the total again.
    m_current[field] = value;
    if (field != SAMPLES || m_capacity > 0)
        ShowNumber(field, value);
    CheckFreeSpace(false);
    return 0;
}

void CMemoryAllocationDlg::OnLButtonDown(UINT, CPoint point)
{
    // The mouse messages arrive at the dialog with points in its client coordinates, so its window
    // is passed along with them.
    m_bar.ForwardButtonDown(m_hWnd, POINT{point.x, point.y});
}

void CMemoryAllocationDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bar.ForwardMouseMove(m_hWnd, POINT{point.x, point.y}, (nFlags & MK_LBUTTON) != 0);
}

void CMemoryAllocationDlg::OnLButtonUp(UINT, CPoint)
{
    m_bar.ForwardButtonUp(m_hWnd);
}

void CMemoryAllocationDlg::OnOK()
{
    // Moving the focus runs the check of the edit that had it; a refusal takes the focus back.
    // (A focus set while the focus moves may not hold, so a refusal on the way counts as well.)
    HWND okButton = ::GetDlgItem(m_hWnd, IDOK);
    // Refusals from before this click must not count.
    m_refusedWhileChecking = false;
    ::SetFocus(okButton);
    if (::GetFocus() != okButton || m_refusedWhileChecking)
        return;
    // An edit left for another window was not checked then.
    for (int field = 0; field < FIELD_COUNT; ++field)
        if (ReadNumber(field) != m_current[field] && !Typed(field, true))
            return;
    // A drag may have left the memory overfull: such an allocation is not stored.
    if (!CheckFreeSpace(false))
        return;
    // The first number selects the area as in m_LinkAreaSizes: 0 is the LK area, 1 the LKR area.
    // An answer of 0 refuses the size, and the old number returns to the edit.
    if (SendToDeviceManager(WM_DM_CHECK_LINK_AREA_LIMIT, 0, m_current[LK_AREA]) == 0)
    {
        Refuse(LK_AREA, TXT_MSG_LK_AREA_IN_USE);
        return;
    }
    if (SendToDeviceManager(WM_DM_CHECK_LINK_AREA_LIMIT, 1, m_current[LKR_AREA]) == 0)
    {
        Refuse(LKR_AREA, TXT_MSG_LKR_AREA_IN_USE);
        return;
    }
    // While channels log, the sample count being stored replaces the bytes remembered from a drag.
    if (m_capacity > 0)
        m_rememberedSampleBytes = 0;
    // The alarm log count is kept in two tables of the bundle, and both have to get the same
    // number.
    const auto alarmLog = static_cast<uint16_t>(m_current[ALARM_LOG]);
    m_bundle->m_CellTable.m_AlarmLogEntryCount = alarmLog;
    m_bundle->m_LoggingSettings.m_AlarmLogEntryCount = alarmLog;
    // The settings are written before anything is sent, because the project manager is handed the
    // bundle itself.
    ProjectSettings& settings = m_bundle->m_Settings;
    settings.m_LinkAreaSizes[0] = static_cast<uint16_t>(m_current[LK_AREA]);
    settings.m_LinkAreaSizes[1] = static_cast<uint16_t>(m_current[LKR_AREA]);
    settings.m_OperationLogEntryCount = static_cast<uint16_t>(m_current[OPERATION_LOG]);
    settings.m_LogSampleCount = static_cast<uint16_t>(m_current[SAMPLES]);

    // The dialog ends only when the project and the device manager took the allocation.
    if (SendToProjectManager(WM_PM_UPDATE_PANEL_SETTINGS, 0,
                   reinterpret_cast<LPARAM>(m_bundle)) != 1)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALLOCATION_NOT_TAKEN), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    // The device manager gets the sizes only after the project manager has answered 1. If either
    // refuses, the dialog stays open and a new OK runs all checks and both messages again.
    LinkAreaSizes sizes;
    sizes.m_LinkSize = settings.m_LinkAreaSizes[0];
    sizes.m_LinkRelaySize = settings.m_LinkAreaSizes[1];
    if (SendToDeviceManager(WM_DM_SET_LINK_AREA_SIZES, 0, reinterpret_cast<LPARAM>(&sizes)) != 1)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALLOCATION_NOT_TAKEN), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    // The other windows are told only once both managers have accepted, and the answer does not
    // hold up the closing.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_NOTIFY_WINDOWS, 0, reinterpret_cast<LPARAM>(m_bundle));
    EndDialog(IDOK);
}
