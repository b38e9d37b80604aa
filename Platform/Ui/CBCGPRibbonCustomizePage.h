// The kit's ribbon customize page: its template (IDD_UI_RIBBON_CUSTOMIZE_PAGE of the kit's resource
// library, with the category box, the command list, the add, remove, move and reset buttons, the
// quick-access list, the position check box and the keyboard button), the quick-access list, and
// what OK and reset do. OK gives the ribbon the list's commands and the position, lays the frame out
// again and keeps both for the next run (CBCGPRibbonBar::SaveQuickAccessState); reset fills the list
// with the toolbar's defaults. A derived page brings the command list and the other buttons.
#pragma once
#include "CBCGPPropertyPage.h"
#include "CBCGPRibbonCommandsListBox.h"

class CBCGPRibbonBar;

class CBCGPRibbonCustomizePage : public CBCGPPropertyPage
{
    DECLARE_DYNAMIC(CBCGPRibbonCustomizePage)
public:
    explicit CBCGPRibbonCustomizePage(CBCGPRibbonBar* ribbonBar);

    CBCGPRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
    CBCGPRibbonCommandsListBox& GetQuickAccessList() { return m_wndQATList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnToolbarReset();
    // The quick-access list was filled anew (reset); a derived page updates its buttons.
    virtual void OnQuickAccessListRefilled() {}
    // Binds a control of the template to its member once; FALSE when the template lacks it.
    BOOL BindControl(int id, CWnd& control);
    BOOL BindList(int id, CBCGPRibbonCommandsListBox& list);
    DECLARE_MESSAGE_MAP()

    CBCGPRibbonBar* m_pRibbonBar;
    CBCGPRibbonCommandsListBox m_wndQATList;
};
