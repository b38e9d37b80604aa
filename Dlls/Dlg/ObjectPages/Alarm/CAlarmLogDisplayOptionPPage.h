// The Options page of the alarm log display (template 204): the popup position for the alarm-log
// settings' popup screen (in steps of 20 within the panel), the numbers 1 to 64 the display shows as a
// list text, and the part's two security groups. The screen mode is the project's: the page shows it
// and copies it into the record.
#pragma once
#include "CustomControls/CDisabledItemComboBox.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

#include <cstdint>

class AlarmLogRecord;

class CAlarmLogDisplayOptionPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CAlarmLogDisplayOptionPPage)
public:
    static constexpr DWORD kHelpContext = 196812;
    static constexpr WPARAM kSingleObjectUpdate = 169;
    static constexpr int kStep = 20;

    explicit CAlarmLogDisplayOptionPPage(AlarmLogRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    WPARAM ApplyUpdateCode() const override;

    // Whether the edit holds a position within the panel less 20 and a multiple of 20.
    BOOL IsPopupXValid() const;
    BOOL IsPopupYValid() const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    AlarmLogRecord& Log() const;
    bool IsPopupValid(int edit, int extent) const;
    void LoadPositionControls();
    bool TakeScreenMode();
    void ShowScreenMode();
    // The alarm log's screen file record keeps one security number, the first group's: the second
    // group is never offered, for one part or several.
    static bool OffersSecondGroup() { return false; }
    void FillGroupCombos();
    void OnEditGroups(bool second);
    void OnGroupSelected(bool second);
    bool CheckPopupPosition();
    void Refuse(int edit, const CString& message, UINT style);

    bool m_libraryScreen = false;
    int32_t m_group1 = 0;
    int32_t m_group2 = 0;
    int m_width = 320;
    int m_height = 240;
    int m_radio = 0;
    int m_appliedRadio = -1; // the radio value at the last OnApply that passed
    uint64_t m_openedNumbers = 0;
    uint64_t m_parsedNumbers = 0;
    CDisabledItemComboBox m_groups1;
    CDisabledItemComboBox m_groups2;
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogDisplayOptionsPage(void* record);
