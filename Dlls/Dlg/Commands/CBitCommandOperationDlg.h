// The bit operation of a multi-function part (dialog code 122, template 170): the bit-write command
// page's settings in a dialog of their own, on the page's action list and count steps. The extended
// settings show the bit count of the set and reset actions; the word-copy action reads its bits from a
// second address, checked and registered under one usage.
#pragma once
#include "ObjectPages/Button/BitActionSteps.h"
#include "CustomControls/CImeControlEdit.h"
#include "Commands/COperationDlg.h"

class BitCommandRecord;

class CBitCommandOperationDlg : public COperationDlg
{
    DECLARE_DYNAMIC(CBitCommandOperationDlg)
public:
    explicit CBitCommandOperationDlg(BitCommandRecord* record);
    ~CBitCommandOperationDlg() override;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    bool OnControl(int id, int code) override;
    void OnExtendedToggled() override;

private:
    static constexpr DWORD kHelpContext = 204665;
    void OnActionChange();

    BitCommandRecord& m_record;
    BitActionSteps m_actions;
    bool m_tagProject = false;
    CImeControlEdit m_addressEdit;
    CImeControlEdit m_secondAddressEdit;
};
