// The entry of one alarm of the alarm-log settings, or of the values several selected alarms share
// (code 47, template 139): its address, in use or not, the three options, the message number with a
// preview of the message in its font, and the screen number. A field of -1 (the alarms differ) shows
// blank or unchecked and goes back as -1 when left so; nothing is written before OK passed.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"

class DeviceAddressRef;

class CAlarmItemSettingDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 0x3008B;
    static constexpr int kHighestMessage = 32000;
    static constexpr int kHighestScreen = 3000;

    explicit CAlarmItemSettingDlg(DeviceAddressRef* item, CWnd* pParentWnd = nullptr);
    ~CAlarmItemSettingDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;

    // The value of a radio pair: the first button's value, the second's, or -1 with neither checked.
    static int32_t PairValue(bool first, bool second, int32_t firstValue);

private:
    bool SeveralAlarms() const;
    void SetPair(int first, int second, int32_t value, int32_t firstValue);
    int32_t PairOf(int first, int second, int32_t firstValue);
    void UpdateControls();
    void OnMessageNoSwitch();
    void OnSelectMessage();
    void OnMessageNoChange();
    void ShowMessagePreview(int number);
    void DeletePreviewFont();
    bool CheckNumber(int editId, int highest);

    DeviceAddressRef* m_item;
    CImeControlEdit m_address;
    uint32_t m_handle = 0;
    HFONT m_previewFont = nullptr;
    bool m_attached = false;
};
