/*
 * Gives the General pages their common behaviour, passing view changes to m_view and address work
 * to GeneralPageSteps. BeginInit has to run before the other steps, as it looks up the sheet they
 * work on. In a sheet of another class m_sheet stays null, and the view, button and tab methods
 * leave the sheet alone.
 */
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"

IMPLEMENT_DYNAMIC(CPartGeneralPage, CPartPropertyPage)

CPartGeneralPage::CPartGeneralPage(UINT templateId, void* record, std::vector<int> detailOnlyPlaces, int commentPlace)
    : CPartPropertyPage(templateId, record), m_view(std::move(detailOnlyPlaces), commentPlace)
{
}

BOOL CPartGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the control's id and the high word its notification code. What OnControl
    // declines goes on to the base class, which handles the Apply command.
    if (Record() != nullptr && m_hWnd != nullptr && OnControl(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

void CPartGeneralPage::BeginInit(DWORD helpContext, int titleText)
{
    ::SetWindowContextHelpId(m_hWnd, helpContext);
    m_sheet = PartSheet();
    if (m_sheet == nullptr)
        return;
    m_sheet->CreateExtraButton();
    m_sheet->SetTitleFromText(titleText);
}

void CPartGeneralPage::ShowInitialView(int detailField)
{
    // Just the value 1 opens the detail view; 0 or 2 opens the simple one.
    if (m_sheet != nullptr)
        m_view.ShowView(*m_sheet, detailField == 1 ? 1 : 0);
}

int CPartGeneralPage::ToggleView()
{
    const int detail = m_sheet != nullptr ? m_view.Toggle(*m_sheet) : 0;
    // The toggle may have added or removed pages, so the tab strip is repainted afterwards.
    RedrawTabs();
    return detail;
}

bool CPartGeneralPage::ConfirmSimpleView(const std::function<void()>& reset)
{
    return m_sheet == nullptr || m_view.ConfirmSimpleMode(*m_sheet, reset);
}

void CPartGeneralPage::RefreshExtraButton()
{
    if (m_sheet != nullptr)
        m_sheet->SetExtraButtonText("");
}

BOOL CPartGeneralPage::CheckAddress(const AddressField& field, bool refuseTagAnswer)
{
    return GeneralPageSteps::CheckAddress(*this, field, refuseTagAnswer, m_protocolKind);
}

void CPartGeneralPage::Browse(const AddressField& field)
{
    m_protocolKind = GeneralPageSteps::Browse(*this, m_sheet, field);
}

uint32_t CPartGeneralPage::StoreAddress(const AddressField& field)
{
    return GeneralPageSteps::StoreAddress(*this, m_sheet, field);
}

void CPartGeneralPage::RedrawTabs()
{
    // The tab control belongs to the sheet, not to this page, so the sheet is asked for its
    // handle.
    if (m_sheet != nullptr)
        if (HWND tabs = reinterpret_cast<HWND>(::SendMessageA(m_sheet->GetSafeHwnd(), PSM_GETTABCONTROL, 0, 0)))
            ::InvalidateRect(tabs, nullptr, TRUE);
}
