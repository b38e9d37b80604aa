// The batch entry of the alarm-log settings' alarms (code 46, template 140): the address of the first
// alarm, the options every alarm gets and the start message and screen numbers, on a fresh item the
// channel page filled with defaults. Nothing is written into the item before OK passed its checks.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"

class DeviceAddressRef;

class CAlarmBatchSettingDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 0x3008C;
    static constexpr int kHighestMessage = 32000;
    static constexpr int kDefaultScreenLimit = 3000;

    explicit CAlarmBatchSettingDlg(DeviceAddressRef* item, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void UpdateControls();
    void OnMessageNoSwitch();
    bool CheckStartNumber(int editId, int highest);
    // The start numbers leave room for the series' word channels after the first.
    static int NumberMargin();

    DeviceAddressRef* m_item;
    CImeControlEdit m_address;
    bool m_numbering = true;
};
