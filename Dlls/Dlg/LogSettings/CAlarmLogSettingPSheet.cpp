/*
 * Sets up the alarm-log sheet around one record and passes its two commands on. SetData runs
 * before the sheet is opened, since the flags, title and pages are read at creation; OnInitDialog
 * then adds the mode button. OK goes to ApplyAllPages, while a click on the mode button is handed
 * to the active page, which does the switching.
 */
#include "LogSettings/CAlarmLogSettingPSheet.h"

#include "CPropertyPage.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/CellTableSetting.h"
#include "Frame/SheetButtonRow.h"

IMPLEMENT_DYNAMIC(CAlarmLogSettingPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CAlarmLogSettingPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
    ON_COMMAND(ID_MODE_BUTTON, OnModeButton)
END_MESSAGE_MAP()
// clang-format on

void CAlarmLogSettingPSheet::SetData(CellTableSetting* record)
{
    if (record == nullptr)
        return;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_ALARM_LOG_SHEET_TITLE));
    AddPagesFromList(CountIdOf(kPageListIndexId), record);
    m_StartPage = kChannelPage;
    if (GetSafeHwnd() == nullptr && GetPageCount() > kChannelPage)
        SetActivePage(kChannelPage);
}

void CAlarmLogSettingPSheet::SetExtraButtonText(BOOL enable, LPCSTR caption)
{
    // A page can be activated before OnInitDialog has created the button; its call is dropped
    // then.
    if (m_modeButton.GetSafeHwnd() != nullptr)
        SheetButtonRow::SetDetailsButton(m_modeButton, enable, caption);
}

BOOL CAlarmLogSettingPSheet::OnInitDialog()
{
    BOOL result = CBasePSheet::OnInitDialog();
    // Without the button (message 79) the sheet opens with its buttons where they were.
    if (SheetButtonRow::CreateDetailsButton(*this, m_modeButton, MB_OK))
        SheetButtonRow::LayOutFromHelp(m_hWnd);
    if (GetPageCount() > kChannelPage)
        SetActivePage(kChannelPage);
    return result;
}

void CAlarmLogSettingPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}

void CAlarmLogSettingPSheet::OnModeButton()
{
    CPropertyPage* active = GetActivePage();
    // The zero high word equals BN_CLICKED, which the page's OnCommand tests for before it
    // switches.
    if (active != nullptr && active->GetSafeHwnd() != nullptr)
        active->SendMessage(WM_COMMAND, ID_MODE_BUTTON, 0);
}
