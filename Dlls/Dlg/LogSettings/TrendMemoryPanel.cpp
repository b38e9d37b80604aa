/*
 * Runs the memory controls of a dialog it does not own and writes the option and the alarm record
 * count straight into the channel record. Both are held by reference and must outlive the panel.
 * Open loads the numbers, OnCommand leads a click to the option or to the allocation dialog, and
 * TakeAllocation brings that dialog's numbers back. Open, OnOption and TakeAllocation all end by
 * showing a new estimate.
 */
#include "LogSettings/TrendMemoryPanel.h"

#include <algorithm>

#include "CWnd.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Frame/SeriesRequests.h"
#include "LogSettings/LogMemoryRules.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace
{
constexpr int kSevaControls[] = {IDC_TREND_SAMPLES, IDC_TREND_MEMORY, IDC_MEM_SAMPLES_CAPTION};
constexpr int kPanelControls[] = {IDC_TREND_MEMORY_OPTION, IDC_TREND_ESTIMATE_LABEL, IDC_TREND_ESTIMATE};
// Enabled with the option.
constexpr int kAllocationControls[] = {IDC_TREND_ALARM_RECORDS_CAPTION, IDC_TREND_ALARM_RECORDS,
                                       IDC_TREND_ALARM_RECORDS_BUTTON,  IDC_TREND_LK_CAPTION,
                                       IDC_TREND_LK,                    IDC_TREND_LK_BUTTON,
                                       IDC_TREND_LKR_CAPTION,           IDC_TREND_LKR,
                                       IDC_TREND_LKR_BUTTON};
constexpr int kAllocationButtons[] = {IDC_TREND_ALARM_RECORDS_BUTTON, IDC_TREND_LK_BUTTON, IDC_TREND_LKR_BUTTON};

// A negative value leaves the text empty, which is how the estimate's -1 clears its field.
void SetNumber(HWND dialog, int id, int64_t value)
{
    CString text;
    if (value >= 0)
        text.Format("%d", static_cast<int>(value));
    ::SetDlgItemTextA(dialog, id, text);
}
} // namespace

TrendMemoryPanel::TrendMemoryPanel(CWnd& dialog, LogSettingsTable& record) : m_dialog(dialog), m_record(record) {}

int64_t TrendMemoryPanel::Estimate(const LogSettingsTable& channels, bool option, int32_t records, int32_t lk,
                                   int32_t lkr)
{
    const LogMemoryRules::LogsInUse inUse = LogMemoryRules::InUse(channels);
    const int64_t bytes = LogMemoryRules::SampleBytes(inUse);
    // Leaving here also keeps the division below from dividing by zero.
    if (bytes <= 0)
        return -1;
    if (option)
        return LogMemoryRules::SamplesInFree(inUse, records, lk, lkr);
    // Five logs with 200 words together take 2 x (200 + 15) = 430 bytes a sample, so 327680 / 430
    // gives 762 samples. One log of 10 words takes 26 bytes; the 12603 samples that would fit are
    // cut to 1024.
    return std::min(kLogMemoryBytes / bytes, kMostSamples);
}

void TrendMemoryPanel::Open()
{
    const HWND dialog = m_dialog.GetSafeHwnd();
    for (int id : kSevaControls)
        ::ShowWindow(::GetDlgItem(dialog, id), SW_HIDE);
    for (int id : kPanelControls)
        ::ShowWindow(::GetDlgItem(dialog, id), SW_SHOW);
    for (int id : kAllocationControls)
        ::ShowWindow(::GetDlgItem(dialog, id), SW_SHOW);
    // The alarm records come from the channel record, the link areas from the project. When the
    // project request fails, LK and LKR keep the values they had, 0 on a new panel.
    m_records = m_record.m_AlarmLogEntryCount;
    ProjectSettingsBundle bundle;
    if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) == 1)
    {
        m_lk = bundle.m_Settings.m_LinkAreaSizes[0];
        m_lkr = bundle.m_Settings.m_LinkAreaSizes[1];
    }
    ::CheckDlgButton(dialog, IDC_TREND_MEMORY_OPTION, m_record.m_MemoryOption != 0 ? BST_CHECKED : BST_UNCHECKED);
    ShowNumbers();
    // OnOption reads the option back from the box, so the box must be set before this call; the
    // estimate it shows also needs the three numbers loaded above. A stored option other than 0 or
    // 1 becomes 1 here.
    OnOption();
}

bool TrendMemoryPanel::OptionChecked() const
{
    return ::IsDlgButtonChecked(m_dialog.GetSafeHwnd(), IDC_TREND_MEMORY_OPTION) == BST_CHECKED;
}

void TrendMemoryPanel::OnOption()
{
    const HWND dialog = m_dialog.GetSafeHwnd();
    const bool on = OptionChecked();
    // The record changes with the click itself, not first at the dialog's OK.
    m_record.m_MemoryOption = on ? 1 : 0;
    ::SetDlgItemTextA(dialog, IDC_TREND_ESTIMATE_LABEL,
                      UiText(on ? TXT_UI_TREND_ESTIMATE_ALLOCATED : TXT_UI_TREND_ESTIMATE_WHOLE));
    for (int id : kAllocationControls)
        ::EnableWindow(::GetDlgItem(dialog, id), on);
    ShowEstimate();
}

void TrendMemoryPanel::ShowNumbers()
{
    const HWND dialog = m_dialog.GetSafeHwnd();
    SetNumber(dialog, IDC_TREND_ALARM_RECORDS, m_records);
    SetNumber(dialog, IDC_TREND_LK, m_lk);
    SetNumber(dialog, IDC_TREND_LKR, m_lkr);
}

void TrendMemoryPanel::ShowEstimate()
{
    // The option is taken from the box and the numbers from the members; the texts of the number
    // controls are not read back.
    SetNumber(m_dialog.GetSafeHwnd(), IDC_TREND_ESTIMATE, Estimate(m_record, OptionChecked(), m_records, m_lk, m_lkr));
}

BOOL TrendMemoryPanel::OnCommand(int id)
{
    if (id == IDC_TREND_MEMORY_OPTION)
    {
        OnOption();
        return TRUE;
    }
    // A control that is not the panel's answers FALSE, so the dialog can tell that the command is
    // still open.
    if (std::find(std::begin(kAllocationButtons), std::end(kAllocationButtons), id) == std::end(kAllocationButtons))
        return FALSE;
    RunAllocation();
    return TRUE;
}

// The allocation works on the project's record with these channels, so that its free amount counts
// them; the channels themselves stay as the dialog holds them.
void TrendMemoryPanel::RunAllocation()
{
    ProjectSettingsBundle bundle;
    if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) != 1)
        return;
    bundle.m_LoggingSettings = m_record;
    // The dialog works on the local bundle. Its numbers are taken over only when the loader
    // answers 1; otherwise the panel and the record stay as they were.
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MEMORY_ALLOCATION,
                   reinterpret_cast<LPARAM>(&bundle)) == 1)
        TakeAllocation(bundle);
}

// The alarm records go into the channel record too, which keeps the project's copy of them: an OK of
// this dialog then keeps the allocation the project took.
void TrendMemoryPanel::TakeAllocation(const ProjectSettingsBundle& bundle)
{
    // Only the alarm record count and the two link areas are read from the bundle; its channels
    // are not copied back over the record.
    m_records = bundle.m_CellTable.m_AlarmLogEntryCount;
    m_record.m_AlarmLogEntryCount = static_cast<uint16_t>(m_records);
    m_lk = bundle.m_Settings.m_LinkAreaSizes[0];
    m_lkr = bundle.m_Settings.m_LinkAreaSizes[1];
    ShowNumbers();
    ShowEstimate();
}
