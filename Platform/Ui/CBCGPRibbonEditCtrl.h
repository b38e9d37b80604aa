// The edit window of a kit edit field on a ribbon host: Return applies the text (the element's
// command is notified), Escape puts back the text the field had when it got the focus.
#pragma once
#include "CEdit.h"

class CBCGPRibbonEdit;

class CBCGPRibbonEditCtrl : public CEdit
{
    DECLARE_DYNAMIC(CBCGPRibbonEditCtrl)
public:
    explicit CBCGPRibbonEditCtrl(CBCGPRibbonEdit& owner) : m_owner(owner) {}

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnSetFocus(CWnd* oldWindow);
    afx_msg void OnKillFocus(CWnd* newWindow);
    DECLARE_MESSAGE_MAP()

private:
    CBCGPRibbonEdit& m_owner;
    CString m_focusText;
};
