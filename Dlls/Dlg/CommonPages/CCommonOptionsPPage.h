// The options page of the part sheet: the two user groups the part is bound to (from the user
// manager's list; on a library screen by their names in the user manager's table of that screen), a
// timed option with its value of 0 to 600, and the input option of buttons and inputs.
#pragma once
#include <cstdint>

#include "CustomControls/CDisabledItemComboBox.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CommonPages/SecurityGroupLists.h"

class PartsRecord;

class CCommonOptionsPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonOptionsPPage)
public:
    static constexpr int kMaxTimedValue = 600;
    // A checked timed option of the page needs a value of 0 to 600 (letters count as 0); false after
    // the message, with the value selected.
    static bool CheckTimedValue(HWND page);

    // construction: for run-time class creation only (no record)
    CCommonOptionsPPage();
    explicit CCommonOptionsPPage(PartsRecord* record);
    ~CCommonOptionsPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnTimedOption();
    afx_msg void OnEditFirstGroups();
    afx_msg void OnEditSecondGroups();
    afx_msg void OnExtraButton() {}
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 0x30049;
    PartsRecord* Parts() const { return static_cast<PartsRecord*>(Record()); }
    uint32_t OwnerScreen() const;
    SecurityGroupLists Groups() const;
    bool HasInputOption() const;

    void FillGroupList(CDisabledItemComboBox& list, int32_t number);
    void FillFirstGroupList();
    void FillSecondGroupList();
    void ShowLibraryGroupNames();
    void EditGroups(CDisabledItemComboBox& list, int32_t& number);
    void GroupChosen(CDisabledItemComboBox& list, int32_t& number, bool first);
    // The group a list names for the record at Apply; false when nothing is selected.
    bool AppliedGroup(CDisabledItemComboBox& list, uint32_t& group) const;
    void SaveOptions();

    CDisabledItemComboBox m_firstGroup;
    CDisabledItemComboBox m_secondGroup;
    int32_t m_firstNumber = 0;
    int32_t m_secondNumber = 0;
    int16_t m_timedValue = 0;
    bool m_libraryScreen = false;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonOptionPage(void* record);
