// The sixteen bits of one alarm-list channel (dialog code 50): the channel's device address and, per
// bit, whether it is used, its state and the message that belongs to it (base message number +
// (channel - 1) x 16 + bit), shown in the message's own font. A double click switches the used and
// state columns; OK checks the address and writes the address and the flags back.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"
#include "Controls/CListGridCtrl.h"
#include "Contracts/DialogLibrary/ChannelIndividualRecord.h"

class CChannelIndividualSettingDlg : public CBaseDlg
{
public:
    explicit CChannelIndividualSettingDlg(ChannelIndividualRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;

    // The message of a row label "channel-bit" for the base number and channel.
    static int32_t MessageNumberOf(const CString& rowLabel, int32_t baseNumber, int32_t channel);

private:
    void SetUpGrid();
    void FillRows();
    void ShowMessage(int row, int32_t number);
    void ShowFlags(int row);
    void OnDoubleClick();
    void SelectRow(int row);
    void OnKey(WORD key);
    void ShowAddressHelp();
    bool CheckAddress();

    ChannelIndividualRecord* m_record;
    CListGridCtrl m_grid;
    CImeControlEdit m_address;
    int32_t m_baseNumber = 0;
    int32_t m_channel = 1;
    int32_t m_tagProtocolKind = 1;
    CString m_usedOn;
    CString m_usedOff;
    CString m_stateOff;
    CString m_stateOn;
};
