// Kind 2: items read from or written to a device address: the format (whose stored code depends on
// CommandMode), width and count, an optional second address and, in mode 0 with the text format, a
// variable length whose length may come from a third address.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "UserComm/CSubCommandPage.h"

class CDeviceDataSubCommandPage : public CSubCommandPage
{
public:
    explicit CDeviceDataSubCommandPage(CSubPageHostDlg* host);

    void LoadRecord(SubCommand* record) override;
    int Validate() override;
    void StoreRecord() override;
    void BuildDescription() override;

    // The stored code of a format index in a mode; the index of a code (-1 for a code of no index).
    static uint32_t CodeOfIndex(int index, uint32_t mode);
    static int IndexOfCode(uint32_t code, uint32_t mode);
    static int HighestWidth(int index);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int FirstControl() const override;
    int LastControl() const override;

private:
    uint32_t Mode() const;
    int FormatIndex() const;
    void ChooseFormat(int index);
    void SetLengthGroup(bool on);
    void ApplyVariableRule();
    void ApplyLengthSource(bool fromAddress);
    void ApplySecondAddress();
    void ShowAddressText(int editId, uint32_t handle);
    void Browse(int editId);

    CImeControlEdit m_address;
    CImeControlEdit m_second;
    CImeControlEdit m_lengthAddress;
    int m_tagFileKind = 1;
};
