// The kit's keyboard dialog, opened from the customize page: the ribbon's categories (the main one
// first), the commands of the chosen one, and for the chosen command its description and the keys
// of the frame's accelerator table that run it. A key typed into the new-key box is given to the
// command with the assign button (a key another command had is taken from it); the remove button
// takes the chosen key away. Each change goes to the frame at once and is kept for the next run
// (CBCGPRibbonBar::ApplyKeyboardShortcuts). Its template is the kit's resource library's
// IDD_UI_RIBBON_KEYBOARD; it closes with its close button.
#pragma once
#include "CDialog.h"

class CBCGPBaseRibbonElement;
class CBCGPRibbonBar;

class CBCGPRibbonKeyboardCustomizeDlg : public CDialog
{
    DECLARE_DYNAMIC(CBCGPRibbonKeyboardCustomizeDlg)
public:
    CBCGPRibbonKeyboardCustomizeDlg(CBCGPRibbonBar* ribbonBar, CWnd* parent);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnCategoryChosen();
    afx_msg void OnCommandChosen();
    afx_msg void OnAssign();
    afx_msg void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    void FillCommands();
    CBCGPBaseRibbonElement* ChosenCommand() const;
    void UpdateButtons();

    CBCGPRibbonBar* m_pRibbonBar;
};
