// The options page that the selector switch, potentiometer, inputs, displays, lamps, graphs and the
// calendar share: the display group (every kind) and the operation group (the operable kinds) from
// the user manager, the option check box of the operable kinds, and the input and display conditions
// of the numerical input and display, which the script manager checks and whose tag references become
// tag handles.
#pragma once
#include <cstdint>

#include "CustomControls/CDisabledItemComboBox.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CommonPages/SecurityGroupLists.h"

class CDWordArray;
class DataBlockRecord;
class PartsRecord;

class COptionsPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(COptionsPPage)
public:
    static constexpr int kMaxConditionLength = 120;

    // construction: for run-time class creation only (no record)
    COptionsPPage();
    explicit COptionsPPage(PartsRecord* record);
    ~COptionsPPage() override;

    // Which controls a kind has, by its type code.
    static bool HasOperationGroup(int32_t typeCode);
    static bool HasInputCondition(int32_t typeCode) { return typeCode == kNumInput; }
    static bool HasDisplayCondition(int32_t typeCode) { return typeCode == kNumInput || typeCode == kNumDisplay; }
    static bool HasOptionCheck(int32_t typeCode);
    // The checked text back as the user's expression: without the "RETURN =" and ";" the check wraps it
    // in, trimmed, and with the blanks inside a bracketed device address (not a tag) removed.
    static CString NormalisedExpression(const CString& checkedText, bool tagNameProject);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnEditDisplayGroups();
    afx_msg void OnEditOperationGroups();
    afx_msg void OnInputCondition();
    afx_msg void OnDisplayCondition();
    afx_msg void OnOptionCheck();
    afx_msg LRESULT OnScriptError(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int32_t kNumInput = 507;
    static constexpr int32_t kChrInput = 508;
    static constexpr int32_t kNumDisplay = 515;
    static constexpr DWORD kHelpContext = 204648;

    // One condition: its check box, edit and the record's flag, text and tag handles.
    struct Condition
    {
        int checkId;
        int editId;
        uint32_t& enabled;
        CString& text;
        CDWordArray& handles;
        uint8_t errorTarget;
    };

    PartsRecord* Parts() const { return static_cast<PartsRecord*>(Record()); }
    int32_t TypeCode() const;
    uint32_t InputMode() const;
    bool Locked() const;
    SecurityGroupLists Groups() const;
    Condition InputCondition() const;
    Condition DisplayCondition() const;

    void FillGroupLists();
    void ShowLibraryGroupNames();
    void EditGroups(CDisabledItemComboBox& list, int32_t& number);
    void GroupChosen(CDisabledItemComboBox& list, int32_t& number, uint32_t& recordGroup);
    void ApplyLockedState();
    void ConditionClicked(const Condition& condition);
    bool IsChecked(int id) const;
    void FocusEdit(int editId);
    void ApplyGroups();
    // The check of one condition at Apply; false when the page must stay.
    bool CheckCondition(const Condition& condition, bool tagNameProject, uint32_t tagProtocolKind);
    LRESULT RunScriptCheck(const CString& text, DataBlockRecord& request, bool tagNameMode);
    void RebuildTagHandles(const DataBlockRecord& checked, CDWordArray& handles);
    void Store(bool final);
    void StoreCondition(const Condition& condition, bool final, uint32_t tagProtocolKind);

    CDisabledItemComboBox m_displayList;
    CDisabledItemComboBox m_operationList;
    int32_t m_displayGroup = 0;
    int32_t m_operationGroup = 0;
    bool m_libraryScreen = false;
    uint8_t m_errorTarget = 1; // 1 the input condition had the last script error, 0 the display condition
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateOptionPage(void* record);
