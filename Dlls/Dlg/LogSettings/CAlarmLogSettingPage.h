// What the five pages of the alarm-log settings sheet share: the record, the sheet, the page's copy of
// the view mode (the record's DetailsShown, taken when the page is shown and written back when it is
// left), the mode switch of command 100, and the address check with the page made active first.
//
// CellTableSetting's members by their roles on these pages: m_ChannelOption0 the general mode,
// m_AlarmValueD the count, m_AlarmTag1 / m_AlarmTag3 / m_AlarmTag2 / m_AlarmTag4 the word, first
// internal word, bit and second internal word addresses with their m_...Enabled flags, m_ChannelOption3
// the numbers' flag, m_AlarmValueA to C the three numbers, m_AlarmLogEntryCount the allocated size;
// m_AlarmTag5Enabled, m_RecordOptions, m_AlarmTag5, m_PrintAddressText, m_OrderFlagA and B the printing;
// m_ChannelOption5, m_StateFlag3 and m_StateFlags the beep; m_AlarmFlag the view mode; the card output
// as in CAlarmLogSettingCFOutputPPage.h.
#pragma once
#include <windows.h>

#include "CPropertyPage.h"

class CAlarmLogSettingPSheet;
class CellTableSetting;
struct AddressField;

class CAlarmLogSettingPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CAlarmLogSettingPage)
public:
    CAlarmLogSettingPage(UINT templateId, CellTableSetting* record, DWORD helpContext);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    CAlarmLogSettingPSheet* Sheet() const;
    // The page becomes the sheet's active page (a check that refuses shows its page).
    void MakeActive();
    // Command 100: the view flipped, the sheet told whether it went back to the simple view, the
    // button captioned for the new view, the page's detail controls shown or hidden.
    void ToggleDetails();
    // At initialisation: a record in the detail view switches once from the simple view.
    void StartInRecordView();
    // The check of an address edit in play (the page active, the message, the focus in the edit).
    // With rangeRefusalsAlone the device manager's range refusals (messages 352 and 558) show their
    // message alone: the page and the focus stay where they are.
    BOOL CheckAddressField(const AddressField& field, bool rangeRefusalsAlone = false);
    // The page's detail controls for m_details; none by default.
    virtual void ShowDetails() {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CellTableSetting* m_record = nullptr;
    bool m_details = false;

private:
    DWORD m_helpContext;
};
