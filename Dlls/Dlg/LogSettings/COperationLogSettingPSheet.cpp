#include "LogSettings/COperationLogSettingPSheet.h"

#include <cstdlib>

#include "CPropertyPage.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Frame/SheetButtonRow.h"

IMPLEMENT_DYNAMIC(COperationLogSettingPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(COperationLogSettingPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
    ON_COMMAND(ID_DETAILS_BUTTON, OnDetailsButton)
END_MESSAGE_MAP()
// clang-format on

void COperationLogSettingPSheet::SetData(LargeOptionsSetting* record)
{
    if (record == nullptr)
        return;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_OPLOG_SHEET_TITLE));
    AddPagesFromList(CountIdOf(kPageListIndexId), record);
    // Starting on the second page makes both pages create their windows before the first is shown
    // (OnInitDialog then shows the first).
    if (GetSafeHwnd() == nullptr)
        SetActivePage(1);
}

void COperationLogSettingPSheet::SetDetailButton(BOOL enable, LPCSTR caption)
{
    SheetButtonRow::SetDetailsButton(m_detailsButton, enable, caption);
}

BOOL COperationLogSettingPSheet::OnInitDialog()
{
    BOOL result = CBasePSheet::OnInitDialog();
    // A plain box: the sheet goes on without the button.
    if (SheetButtonRow::CreateDetailsButton(*this, m_detailsButton, MB_OK))
        SheetButtonRow::LayOutFromHelp(m_hWnd);
    // The second page is made active once, before the sheet shows, wherever the system's sheet started.
    SetActivePage(1);
    SetActivePage(0);
    return result;
}

void COperationLogSettingPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}

void COperationLogSettingPSheet::OnDetailsButton()
{
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && active->GetSafeHwnd() != nullptr)
        active->SendMessage(WM_COMMAND, ID_DETAILS_BUTTON, 0);
}
