// The rich-edit control of a CVQRibbonEdit: it keeps the text the field had when it got the
// focus, lets through only texts the hub accepts as integers of at most four characters, and
// turns Return, Escape and the clipboard keys into the field's operations.
#pragma once
#include "CRichEditCtrl.h"
#include "CString.h"

class CVQRibbonEdit;

class CVQRibbonEditCtrl : public CRichEditCtrl
{
    DECLARE_DYNAMIC(CVQRibbonEditCtrl)
public:
    explicit CVQRibbonEditCtrl(CVQRibbonEdit& owner) : m_owner(owner) {}

    CVQRibbonEdit& GetOwner() const { return m_owner; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Whether the text may stand in the field: at most four characters and an integer the hub accepts.
    static BOOL IsAcceptedText(const CString& text);

protected:
    afx_msg void OnSetFocus(CWnd* oldWindow);
    afx_msg void OnKillFocus(CWnd* newWindow);
    afx_msg void OnChar(UINT character, UINT repeats, UINT flags);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnChange();
    DECLARE_MESSAGE_MAP()

private:
    BOOL HandleKey(UINT key);

    CVQRibbonEdit& m_owner;
    CString m_strFocusText;
    BOOL m_bTracking = FALSE;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bContextMenu = FALSE;
};
