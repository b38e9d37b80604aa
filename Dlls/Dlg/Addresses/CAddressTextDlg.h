// One device address as text (dialog code 117), checked by the device manager and handed back in the
// caller's record; button 2058 ends the dialog with its own result without checking. The result code
// becomes 25 only with a text that passed.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"
#include "Contracts/DialogLibrary/AddressTextDialogRecord.h"

class CAddressTextDlg : public CBaseDlg
{
public:
    static constexpr int kEndWithoutCheck = 2058;

    explicit CAddressTextDlg(AddressTextDialogRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Browse();
    void UpperCaseUnlessTag(const CString& text);

    AddressTextDialogRecord* m_record;
    CImeControlEdit m_address;
    int32_t m_tagProtocolKind = 1;
};
