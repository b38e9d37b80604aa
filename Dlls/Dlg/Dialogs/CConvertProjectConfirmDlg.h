// The question before a project of an older format is converted (dialog code 110): the message, a
// box "do not ask again" whose state OK writes into the settings file, Help. OK ends with 1, Cancel
// with 2 and writes nothing.
#pragma once
#include "Frame/CBaseDlg.h"

class CConvertProjectConfirmDlg : public CBaseDlg
{
public:
    explicit CConvertProjectConfirmDlg(CString* message, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    afx_msg void OnHelpButton();
    DECLARE_MESSAGE_MAP()

private:
    static void WriteAskAgain(int askAgain);

    CString m_message;
    int32_t m_doNotAsk = 0;
};
