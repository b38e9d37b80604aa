// The Options page of the alarm list display (template 194), in the sheet in the detail view: which
// screen the panel opens for an alarm (none, a base or a popup screen), the popup's position, one
// screen number per alarm in a grid of 16 rows a word (read only while the alarms come from the
// alarm-log settings), and the part's two security groups.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CustomControls/CDisabledItemComboBox.h"
#include "CGridControl.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CommonPages/SecurityGroupLists.h"

class AlarmListDisplayRecord;

class CAlarmListDisplayOptionPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CAlarmListDisplayOptionPPage)
public:
    static constexpr DWORD kHelpContext = 196802;
    static constexpr int kAlarmsPerWord = 16;
    static constexpr int kDefaultHighestScreen = 3000;
    static constexpr const char* kWidthsKey = "ALARM_LIST_DISPLAY_OPTIONS";

    explicit CAlarmListDisplayOptionPPage(AlarmListDisplayRecord* record);

    // The label of alarm bit of word (from 1): "word-bit".
    static CString RowLabel(int word, int bit);
    // The screen numbers of a consecutive fill of count rows from first: each grows by one while it
    // is below the highest, so none goes above it.
    static std::vector<int> ConsecutiveNumbers(int first, int count, int highest);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    AlarmListDisplayRecord& Alarms() const;
    SecurityGroupLists Groups() const;
    int WorkingMode();
    void FillModes(int mode);
    void CreateGrid();
    void FillGrid();
    CString ScreenName(int number) const;
    bool ResolveScreen(int number, CString& name);
    void EditCell();
    bool MoveGridCell(UINT key);
    void EditNumberCell(long row);
    void EditNameCell(long row);
    void FillGroups();
    void OnGroupChosen(CDisabledItemComboBox& list, int32_t& number, uint32_t& recordGroup);
    void OnEditGroups(CDisabledItemComboBox& list, int32_t& number);
    bool CheckPosition(int edit, int spin, int message);
    void TakeTable();

    CGridControl m_grid;
    CDisabledItemComboBox m_firstList;
    CDisabledItemComboBox m_secondList;
    std::vector<uint16_t> m_table;
    bool m_libraryScreen = false;
    int m_mode = 0;
    int m_highestScreen = kDefaultHighestScreen;
    int32_t m_firstGroup = 0;
    int32_t m_secondGroup = 0;
    bool m_gridReady = false;
};

extern "C" CPropertyPage* __cdecl CreateAlarmListDisplayOptionsPage(void* record);
