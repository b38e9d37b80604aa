#include "ProjectSettings/CProjectSettingsPage.h"

#include <cstdlib>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"

IMPLEMENT_DYNAMIC(CProjectSettingsPage, CPropertyPage)

CProjectSettingsPage::CProjectSettingsPage(UINT templateId, ProjectSettings* record, DWORD helpContext)
    : CPropertyPage(templateId), m_record(record), m_helpContext(helpContext)
{
    m_psp.dwFlags |= PSP_HASHELP;
    TakeDetailsFlag();
}

CProjectSettingsPage::~CProjectSettingsPage() = default;

CProjectSettingPSheet* CProjectSettingsPage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CProjectSettingPSheet))
               ? static_cast<CProjectSettingPSheet*>(parent)
               : nullptr;
}

BOOL CProjectSettingsPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, m_helpContext);
    return result;
}

void CProjectSettingsPage::TakeDetailsFlag()
{
    if (m_record != nullptr)
        m_details = m_record->m_ShowDetails == 1;
}

void CProjectSettingsPage::StoreDetailsFlag()
{
    if (m_record != nullptr)
        m_record->m_ShowDetails = m_details ? 1 : 0;
}

BOOL CProjectSettingsPage::OnSetActive()
{
    TakeDetailsFlag();
    return CPropertyPage::OnSetActive();
}

BOOL CProjectSettingsPage::OnKillActive()
{
    StoreDetailsFlag();
    return CPropertyPage::OnKillActive();
}

void CProjectSettingsPage::ToggleDetails()
{
    m_details = !m_details;
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->SetDetailButton(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

void CProjectSettingsPage::ShowDetailsFromRecord()
{
    if (m_record == nullptr || m_record->m_ShowDetails != 1)
        return;
    m_details = false;
    ToggleDetails();
}

BOOL CProjectSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == CProjectSettingPSheet::ID_DETAILS_BUTTON && HIWORD(wParam) == BN_CLICKED)
    {
        ToggleDetails();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CProjectSettingsPage::Refuse(int edit, int message)
{
    return RefuseText(edit, MessageText(message));
}

BOOL CProjectSettingsPage::Refuse(int edit, int message, int first, int second)
{
    CString text;
    text.Format(MessageText(message), first, second);
    return RefuseText(edit, text);
}

BOOL CProjectSettingsPage::RefuseText(int edit, const CString& text)
{
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, edit);
    return FALSE;
}

LinkSetting* CProjectSettingsPage::PortOfKind(int kind) const
{
    if (m_record == nullptr)
        return nullptr;
    const auto& links = m_record->PortList().m_Links;
    for (INT_PTR i = 0; i < links.GetSize(); ++i)
    {
        auto* link = static_cast<LinkSetting*>(links.GetAt(i));
        if (link != nullptr && link->m_Kind == kind)
            return link;
    }
    return nullptr;
}

bool CProjectSettingsPage::ReadDecimal(const CString& text, int& value)
{
    if (text.IsEmpty() || text.GetLength() > 9)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    value = std::atoi(text);
    return true;
}

bool CProjectSettingsPage::NumberInSpinRange(int edit, int spin, int& value, int& lowest, int& highest)
{
    GeneralPageSteps::SpinRange(*this, spin, lowest, highest);
    return ReadDecimal(GeneralPageSteps::TextOf(*this, edit), value) && value >= lowest && value <= highest;
}
