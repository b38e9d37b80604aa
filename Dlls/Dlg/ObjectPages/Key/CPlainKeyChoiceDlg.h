// The older and Rask builds' key choice of a key button (dialog code 33): one dialog of the 246
// character and word keys (control ids 1023 to 1268, their key indices) on template 128 of the
// series' resource library, drawn as the Seva build's character page draws them. A click on a key writes its code and
// label into the request record and ends the dialog with OK; OK without a chosen key is refused
// (message 52); Cancel leaves the record as the caller set it.
#pragma once
#include "ObjectPages/Key/CKeyCodeCharacterPage.h"

class CPlainKeyChoiceDlg : public CKeyCodeCharacterPage
{
public:
    static constexpr UINT kTemplate = 128;

    explicit CPlainKeyChoiceDlg(KeyButtonRecord* record);

protected:
    void EndWithChosenKey() override { EndDialog(IDOK); }
    void OnOK() override;
    void OnCancel() override { CDialog::OnCancel(); }
    // The dialog's own paint first (the keys are its children), then the focus on the current key.
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
