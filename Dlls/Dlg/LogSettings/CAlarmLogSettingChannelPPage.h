// The alarm-log settings sheet's channel page (template 7987): word or bit channels, their count, the
// channel choice, and the grid of 16 alarms per channel with each alarm's address, flags, message
// number and second number, edited by double clicks, in place, and through the alarm edit (code 47) and
// batch (code 46) dialogs. The page works on the texts of the alarms' addresses and registers them
// only on OK; the attributes reach the record's cells as soon as they change. DeviceAddressRef's members
// by their roles here: m_ChannelNo and m_BitNo the channel from 1 and bit, m_BitTag the address,
// m_BitCode the channel's flag, m_NotUsed excluded, m_OptionB and m_BitFlagC the two options,
// m_MessageNo the message, m_ScreenNo the second number, m_ScreenMode the channel choice,
// m_AddressText the address text, m_WordMode word channels.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "LogSettings/CAlarmLogSettingPage.h"
#include "Controls/CListGridCtrl.h"
#include "CString.h"

class DeviceAddressRef;

class CAlarmLogSettingChannelPPage : public CAlarmLogSettingPage
{
    DECLARE_DYNAMIC(CAlarmLogSettingChannelPPage)
public:
    static constexpr DWORD kHelpContext = 196743;
    static constexpr int kBits = 16;
    static constexpr int kMostMessageNumber = 32000;
    static constexpr int kMostExtraNumber = 3000;
    static constexpr int kColumns = 9;

    explicit CAlarmLogSettingChannelPPage(CellTableSetting* record);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The series' most channels of the chosen kind.
    int MostChannels() const;
    // The channels the record's cells hold: a damaged record with fewer rows shows and stores fewer.
    int UsableChannels(int count) const;
    // The item of an alarm; null outside the cells.
    DeviceAddressRef* Item(int row) const;
    void FillGrid();
    void ShowRow(int row);
    void UpdateButtons();
    CString ShownAddress(int row) const;
    void ShowMessage(int row, int number);
    void SetCountLimits();
    int ReadCount() const;
    void OnWordChannels();
    void OnBitChannels();
    void OnDoubleClick();
    void OnCellEdited(int row, int column);
    void BrowseAddress(int row);
    void ChooseMessage(int row);
    void RunEditDialog();
    void RunBatchDialog();
    BOOL RefuseInGrid(int row, const CString& message);
    bool IsTagProtocol() const;

    CListGridCtrl m_grid;
    int m_count = 0;
    bool m_word = true;
    CString m_protocol;
    uint32_t m_tagKind = 0;
    // The working address text of every alarm, channel by channel.
    std::vector<CString> m_texts;
    UINT m_valueTexts[8] = {};
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogSettingChannelPPage(void* record);
