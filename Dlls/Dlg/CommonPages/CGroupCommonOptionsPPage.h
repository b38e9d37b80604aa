// The options page of the group sheets of buttons, lamps and keypads: the two user groups, the timed
// option and the input option of the merged record. A field the selected parts do not share (-1)
// shows no choice and keeps -1 unless the engineer sets it. The user groups reach the record at
// every Apply; the options at OK and Apply Now; switching pages writes nothing.
#pragma once
#include <cstdint>

#include "CustomControls/CDisabledItemComboBox.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

class PartsRecord;

class CGroupCommonOptionsPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CGroupCommonOptionsPPage)
public:
    // construction: for run-time class creation only (no record)
    CGroupCommonOptionsPPage();
    explicit CGroupCommonOptionsPPage(PartsRecord* record);
    ~CGroupCommonOptionsPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnTimedOption();
    afx_msg void OnEditFirstGroups();
    afx_msg void OnEditSecondGroups();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 0x30049;
    PartsRecord* Parts() const { return static_cast<PartsRecord*>(Record()); }
    bool HasInputOption() const;
    bool IsChecked(int id) const;

    void FillGroupList(CDisabledItemComboBox& list, int32_t number);
    void FillBothLists();
    void EditGroups(CDisabledItemComboBox& list, int32_t& number);
    void SaveOptions();

    CDisabledItemComboBox m_firstGroup;
    CDisabledItemComboBox m_secondGroup;
    int32_t m_firstNumber = 0;
    int32_t m_secondNumber = 0;
    int16_t m_timedValue = 0;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateGroupCommonOptionsPage(void* record);
