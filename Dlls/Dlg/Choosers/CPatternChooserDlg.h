// The fill-pattern chooser (dialog code 15): eleven icon buttons, the current pattern drawn pushed.
// A click puts the pattern's number, code and icon into the choice, sets its chosen flag and closes
// the dialog through WM_CLOSE, so DoModal answers IDCANCEL and callers test the flag. With the
// choice's show flag 1 the dialog opens as one row of ten buttons, pattern 1 disabled.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CustomControls/CToolTipButton.h"
#include "Records/Values/PatternChoice.h"

class CPatternChooserDlg : public CBaseDlg
{
public:
    CPatternChooserDlg(PatternChoice* choice, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // A button's messages reach its own pre-translation, so that its tooltip sees them.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnPattern(UINT control);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDrawItem(int control, LPDRAWITEMSTRUCT item);

    DECLARE_MESSAGE_MAP()

private:
    static constexpr uint32_t kCompactCode = 155;
    static constexpr UINT kHelpContext = 196829;
    void MarkSelected();
    void ShowCompact();
    HICON IconOf(int iconId) const;

    CToolTipButton m_buttons[11];
    PatternChoice* m_choice;
    int m_selectedId = 0;
};
