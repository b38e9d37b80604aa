/*
 * Shows the alarm log's beep switch with its four options and stores them in the CellTableSetting
 * record. OnInitDialog fills the boxes from the record, ShowDetails shows or hides the options,
 * OnApply settles a return to the simple view, and OnOK writes the boxes back. OnApply acts on an
 * answer the sheet keeps, so that question has to be put before this page's turn.
 */
#include "LogSettings/CAlarmLogSettingBeepPPage.h"

#include "LogSettings/CAlarmLogSettingPSheet.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/CellTableSetting.h"

IMPLEMENT_DYNAMIC(CAlarmLogSettingBeepPPage, CAlarmLogSettingPage)

using Steps = GeneralPageSteps;

CAlarmLogSettingBeepPPage::CAlarmLogSettingBeepPPage(CellTableSetting* record)
    : CAlarmLogSettingPage(IDD_SEVA_ALARM_LOG_SETTING_BEEP, record, kHelpContext)
{
}

BOOL CAlarmLogSettingBeepPPage::OnInitDialog()
{
    CAlarmLogSettingPage::OnInitDialog();
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    const CellTableSetting& r = *m_record;
    // Only the value 1 ticks a box; a record holding 2 shows it empty.
    Steps::Check(*this, IDC_ALSB_BEEP, r.m_ChannelOption5 == 1);
    Steps::Check(*this, IDC_ALSB_OPTION_1, r.m_StateFlag3 == 1);
    Steps::Check(*this, IDC_ALSB_OPTION_2, r.m_StateFlags[0] == 1);
    Steps::Check(*this, IDC_ALSB_OPTION_3, r.m_StateFlags[1] == 1);
    Steps::Check(*this, IDC_ALSB_OPTION_4, r.m_StateFlags[2] == 1);
    StartInRecordView();
    return TRUE;
}

void CAlarmLogSettingBeepPPage::ShowDetails()
{
    const bool beep = Steps::IsChecked(*this, IDC_ALSB_BEEP);
    for (int id : {IDC_ALSB_OPTIONS_FRAME, IDC_ALSB_OPTION_1, IDC_ALSB_OPTION_2, IDC_ALSB_OPTION_3, IDC_ALSB_OPTION_4})
    {
        Steps::Show(*this, {id}, m_details);
        // The options follow the beep box only while they are shown, so a click on it runs
        // ShowDetails again from OnCommand.
        if (m_details)
            Steps::Enable(*this, {id}, beep);
    }
}

BOOL CAlarmLogSettingBeepPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_ALSB_BEEP && HIWORD(wParam) == BN_CLICKED && m_record != nullptr)
    {
        ShowDetails();
        return TRUE;
    }
    return CAlarmLogSettingPage::OnCommand(wParam, lParam);
}

BOOL CAlarmLogSettingBeepPPage::OnApply()
{
    CAlarmLogSettingPSheet* sheet = Sheet();
    // Nothing is dropped unless the simple view was chosen and the details are now hidden.
    if (m_record == nullptr || sheet == nullptr || sheet->IsSimpleViewChosen() != 1 || m_details)
        return TRUE;
    switch (sheet->GetDropDetailsAnswer())
    {
    case kDropAgreed:
        m_record->m_ChannelOption5 = 0;
        // OnOK skips the options while the details are hidden, so the values set here are the ones
        // that stay in the record.
        m_record->m_StateFlag3 = 0;
        m_record->m_StateFlags = {1, 1, 1};
        MakeActive();
        return TRUE;
    case kDropRefused:
        // The refusal stops the apply, and the button offers the detail view again.
        sheet->SetExtraButtonText(TRUE, UiText(TXT_UI_SHOW_DETAIL_VIEW));
        return FALSE;
    // With neither answer kept, the apply goes on and the record is left alone.
    default:
        return TRUE;
    }
}

// The options are taken only from the detail view; in the simple view they keep the record's values.
void CAlarmLogSettingBeepPPage::OnOK()
{
    if (m_record == nullptr)
        return;
    CellTableSetting& r = *m_record;
    r.m_ChannelOption5 = Steps::IsChecked(*this, IDC_ALSB_BEEP) ? 1u : 0u;
    if (m_details)
    {
        r.m_StateFlag3 = Steps::IsChecked(*this, IDC_ALSB_OPTION_1) ? 1u : 0u;
        r.m_StateFlags[0] = Steps::IsChecked(*this, IDC_ALSB_OPTION_2) ? 1u : 0u;
        r.m_StateFlags[1] = Steps::IsChecked(*this, IDC_ALSB_OPTION_3) ? 1u : 0u;
        r.m_StateFlags[2] = Steps::IsChecked(*this, IDC_ALSB_OPTION_4) ? 1u : 0u;
    }
    CAlarmLogSettingPage::OnOK();
}

// The caller must pass a CellTableSetting, since the cast from void* takes the pointer at its
// word.
CPropertyPage* __cdecl CreateAlarmLogSettingBeepPPage(void* record)
{
    return new CAlarmLogSettingBeepPPage(static_cast<CellTableSetting*>(record));
}
