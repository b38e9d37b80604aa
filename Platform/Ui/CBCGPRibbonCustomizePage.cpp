/*
 * Edits the quick-access commands in a list and hands them to the ribbon only on OK. OnInitDialog
 * binds the list to the template's control, reset refills it with the ribbon's defaults, and OnOK
 * reads its ids back. The ribbon bar is not owned and may be null, in which case OK and reset do
 * nothing.
 */
#include "CBCGPRibbonCustomizePage.h"

#include "CBCGPMDIFrameWnd.h"
#include "CBCGPRibbonBar.h"
#include "UiResourceIds.h"

IMPLEMENT_DYNAMIC(CBCGPRibbonCustomizePage, CBCGPPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPRibbonCustomizePage, CBCGPPropertyPage)
    ON_COMMAND(IDC_UI_TOOLBAR_RESET, OnToolbarReset)
END_MESSAGE_MAP()
// clang-format on

CBCGPRibbonCustomizePage::CBCGPRibbonCustomizePage(CBCGPRibbonBar* ribbonBar)
    : CBCGPPropertyPage(IDD_UI_RIBBON_CUSTOMIZE_PAGE), m_pRibbonBar(ribbonBar), m_wndQATList(ribbonBar)
{
}

BOOL CBCGPRibbonCustomizePage::BindControl(int id, CWnd& control)
{
    // A control that is already bound counts as success, so a second call does not subclass it
    // twice.
    if (control.GetSafeHwnd() != nullptr)
        return TRUE;
    HWND item = ::GetDlgItem(m_hWnd, id);
    return item != nullptr && control.SubclassWindow(item);
}

BOOL CBCGPRibbonCustomizePage::BindList(int id, CBCGPRibbonCommandsListBox& list)
{
    if (list.GetSafeHwnd() != nullptr)
        return TRUE;
    return list.SubclassList(::GetDlgItem(m_hWnd, id));
}

BOOL CBCGPRibbonCustomizePage::OnInitDialog()
{
    BOOL result = CBCGPPropertyPage::OnInitDialog();
    BindList(IDC_UI_QUICK_ACCESS_LIST, m_wndQATList);
    return result;
}

void CBCGPRibbonCustomizePage::OnOK()
{
    // A list that was never bound would read as empty, so the ribbon keeps its commands in that
    // case.
    if (m_pRibbonBar == nullptr || m_wndQATList.GetSafeHwnd() == nullptr)
        return;
    CList<UINT, UINT> commands;
    m_wndQATList.GetCommands(commands);
    const BOOL below = ::IsDlgButtonChecked(m_hWnd, IDC_UI_TOOLBAR_BELOW) == BST_CHECKED;
    m_pRibbonBar->SetQuickAccessCommands(commands, FALSE);
    m_pRibbonBar->SetQuickAccessToolbarOnTop(!below);
    // Saving follows both setters, so that the stored state holds the new commands and the new
    // position.
    m_pRibbonBar->SaveQuickAccessState();
    // The position can change how much room the ribbon takes, so the frame is laid out again; a
    // parent of another class is left alone.
    if (HWND frame = ::GetParent(m_pRibbonBar->GetSafeHwnd()))
        if (auto* kitFrame = dynamic_cast<CBCGPMDIFrameWnd*>(CWnd::FromHandlePermanent(frame)))
            kitFrame->RecalcLayout();
    if (m_pRibbonBar->GetSafeHwnd() != nullptr)
        m_pRibbonBar->Invalidate();
}

void CBCGPRibbonCustomizePage::OnToolbarReset()
{
    if (m_pRibbonBar == nullptr || m_wndQATList.GetSafeHwnd() == nullptr)
        return;
    CList<UINT, UINT> defaults;
    m_pRibbonBar->GetQuickAccessDefaultCommands(defaults);
    // Only the list changes here; the ribbon keeps its commands until OK.
    m_wndQATList.FillFromIDs(defaults, FALSE);
    OnQuickAccessListRefilled();
}
