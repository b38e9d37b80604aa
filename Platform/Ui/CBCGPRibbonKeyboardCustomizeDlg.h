// The kit's keyboard dialog, opened from the customize page: the ribbon's categories (the main one
// first), the commands of the chosen one, and for the chosen command its description and the keys
// of the frame's accelerator table that run it. Its template is the kit's resource library's
// IDD_UI_RIBBON_KEYBOARD; it closes with its close button. It shows the keys; it assigns none.
#pragma once
#include <vector>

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
    // The frame's accelerator table the keys come from (null: no keys shown).
    void SetAcceleratorTable(HACCEL table) { m_accelerators = table; }
    // The texts of the keys of one command in the table, e.g. "Ctrl+S".
    static std::vector<CString> KeysOf(HACCEL table, UINT command);

protected:
    afx_msg void OnCategoryChosen();
    afx_msg void OnCommandChosen();
    DECLARE_MESSAGE_MAP()

private:
    void FillCommands();

    CBCGPRibbonBar* m_pRibbonBar;
    HACCEL m_accelerators = nullptr;
};
