// The General page of the alarm list display (template 167): where the alarms come from (the
// project's alarm-log settings or the display's own word list), what the list holds, the part's name
// and an optional device address. It steers the sheet: the List page is in it only while the display
// keeps its own word list, the Options page only in the detail view, both before the Comment page.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class AlarmListDisplayRecord;
class CellTableSetting;

class CAlarmListDisplayGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CAlarmListDisplayGeneralPPage)
public:
    static constexpr DWORD kHelpContext = 196775;
    static constexpr WPARAM kSingleObjectUpdate = 169;
    // the places of page list 3041 (from 0)
    static constexpr int kListPlace = 1;
    static constexpr int kCommentPlace = 4;
    static constexpr int kOptionsPlace = 5;

    explicit CAlarmListDisplayGeneralPPage(AlarmListDisplayRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

    // The record's content kind as the combo's item (1..4 give 0..3, anything else 0) and back.
    static int ItemOfContentKind(uint32_t kind);
    static uint32_t ContentKindOfItem(int item);
    // The alarm words of the alarm-log settings: one entry per channel in use, its bits in use and
    // its second option from the channel's 16 items, its address from the channel's last item.
    static void TakeAlarmWords(const CellTableSetting& settings, AlarmListDisplayRecord& record);

protected:
    bool OnControl(int id, int code) override;

private:
    AlarmListDisplayRecord& Alarms() const;
    void RefillContentKinds();
    void OnSource(int source);
    void OnContent(int content);
    void OnLinkCheck();
    void OnBrowse();
    void OnTakeSettings();
    void OnToggleDetail();
    void ShowListPage(bool show);
    void ResetDetailSettings();
    void SetDetailFlag(int detail);

    CImeControlEdit m_addressEdit;
    int m_source = -1;
    int m_content = -1;
    int m_link = 0;
};

extern "C" CPropertyPage* __cdecl CreateAlarmListDisplayGeneralPage(void* record);
