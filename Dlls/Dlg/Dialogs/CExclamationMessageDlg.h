// A message with the exclamation icon and four buttons (dialog code 8): OK ends with 1, No with 7,
// the third button with its id 1047, Cancel with 2.
#pragma once
#include "Frame/CBaseDlg.h"

class CExclamationMessageDlg : public CBaseDlg
{
public:
    explicit CExclamationMessageDlg(CString* message, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg void OnAnswer(UINT button);
    DECLARE_MESSAGE_MAP()

private:
    HICON m_icon;
    CString m_message;
};
