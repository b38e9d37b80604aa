// The confirmation before a project of an older format is converted (dialog 110), on the question
// text. OK answers 1 and notes in the installation's settings file whether to ask again (the box
// "do not show this again" clear: keep asking); Cancel answers 2 and writes nothing; Help asks the hub
// for the conversion's help topic.
#pragma once
#include <cstdint>

#include "CDialog.h"

class CConvertProjectConfirmDlg : public CDialog
{
public:
    explicit CConvertProjectConfirmDlg(const CString& message);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnHelpButton();
    // The settings file "VQ.INI" of the hub's configuration folder; nothing without a hub.
    void WriteAskAgain(int askAgain) const;

    DECLARE_MESSAGE_MAP()

private:
    CString m_message;
    int32_t m_dontAsk = 0;
};
