/*
 * Gives the alarm-log pages one common view mode and address check. The mode is kept in the
 * record's m_AlarmFlag: OnSetActive copies it into m_details, ToggleDetails flips only that copy,
 * and OnKillActive writes it back, so the next page opened shows the same view. ShowDetails is the
 * hook through which a derived page reacts.
 */
#include "LogSettings/CAlarmLogSettingPage.h"

#include "Frame/AddressCheck.h"
#include "LogSettings/CAlarmLogSettingPSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/CellTableSetting.h"

IMPLEMENT_DYNAMIC(CAlarmLogSettingPage, CPropertyPage)

CAlarmLogSettingPage::CAlarmLogSettingPage(UINT templateId, CellTableSetting* record, DWORD helpContext)
    : CPropertyPage(templateId), m_record(record), m_helpContext(helpContext)
{
}

CAlarmLogSettingPSheet* CAlarmLogSettingPage::Sheet() const
{
    // Null when the page has no parent or sits in another kind of sheet.
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CAlarmLogSettingPSheet))
               ? static_cast<CAlarmLogSettingPSheet*>(parent)
               : nullptr;
}

BOOL CAlarmLogSettingPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, m_helpContext);
    return TRUE;
}

void CAlarmLogSettingPage::MakeActive()
{
    CAlarmLogSettingPSheet* sheet = Sheet();
    // Activating a page first runs OnKillActive on the one being left, which stores its view mode
    // for this page to read.
    if (sheet != nullptr && sheet->GetActivePage() != this)
        sheet->SetActivePage(this);
}

void CAlarmLogSettingPage::ToggleDetails()
{
    m_details = !m_details;
    if (CAlarmLogSettingPSheet* sheet = Sheet())
    {
        sheet->SetSimpleViewChosen(m_details ? 0 : 1);
        sheet->SetExtraButtonText(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
    }
    ShowDetails();
}

void CAlarmLogSettingPage::StartInRecordView()
{
    // The copy starts at false so that the toggle lands on true for a stored 1, and sets the
    // caption and the sheet's flag on the way.
    m_details = false;
    if (m_record != nullptr && m_record->m_AlarmFlag == 1)
        ToggleDetails();
    else
        ShowDetails();
}

// Every page shows the view the record keeps, so the button's caption follows it too.
BOOL CAlarmLogSettingPage::OnSetActive()
{
    if (m_record != nullptr)
    {
        m_details = m_record->m_AlarmFlag == 1;
        if (CAlarmLogSettingPSheet* sheet = Sheet())
            sheet->SetExtraButtonText(TRUE,
                                      UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
        ShowDetails();
    }
    return CPropertyPage::OnSetActive();
}

BOOL CAlarmLogSettingPage::OnKillActive()
{
    if (m_record != nullptr)
        m_record->m_AlarmFlag = m_details ? 1u : 0u;
    return CPropertyPage::OnKillActive();
}

BOOL CAlarmLogSettingPage::CheckAddressField(const AddressField& field, bool rangeRefusalsAlone)
{
    // An empty edit takes the full check even when range refusals are to stand alone. Only a text
    // reaches the path below, where a range refusal returns before MakeActive.
    if (!rangeRefusalsAlone || GeneralPageSteps::TextOf(*this, field.edit).IsEmpty())
    {
        int32_t protocolKind = 0;
        MakeActive();
        return GeneralPageSteps::CheckAddress(*this, field, false, protocolKind);
    }
    AddressTextRequest request = GeneralPageSteps::AddressRequest(*this, field);
    const LRESULT answer = AddressCheck::Validate(request);
    if (AddressCheck::IsRangeRefusal(answer))
        return AddressCheck::ShowRefusal(*this, answer);
    MakeActive();
    return AddressCheck::CheckAnswer(*this, field.edit, answer);
}

BOOL CAlarmLogSettingPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == CAlarmLogSettingPSheet::ID_MODE_BUTTON && HIWORD(wParam) == BN_CLICKED &&
        m_record != nullptr)
    {
        ToggleDetails();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}
