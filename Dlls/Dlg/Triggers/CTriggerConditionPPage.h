// The trigger-condition page of the part sheet (template 7972): one or two conditions of the part,
// each a kind and, by kind, a device bit address, an expression (edited in the condition editor, code
// 40) or an interval. The record keeps the kinds, data types, comments and the trigger-condition
// library's handles; the page shows the library's texts by handle, has the library check them at
// Apply and commits them there (or, in a project with controller-native tags, at OK).
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CString.h"
#include "Triggers/TriggerPageKinds.h"

class FigureTextRecord;
class PartsRecord;
class ProjectSettings;
class TriggerConditionSetting;

class CTriggerConditionPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CTriggerConditionPPage)
public:
    static constexpr int kNoteLength = 80;
    static constexpr int kIntervalLength = 4;
    static constexpr int kLowestInterval = 1;
    static constexpr int kHighestInterval = 3600;

    // construction: for run-time class creation only (no record)
    CTriggerConditionPPage();
    explicit CTriggerConditionPPage(PartsRecord* record);
    ~CTriggerConditionPPage() override;

    // attributes: the condition texts the page edits
    const CString& FirstConditionText() const { return m_firstText; }
    const CString& SecondConditionText() const { return m_secondText; }

    // overridables
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnRefusal(WPARAM wParam, LPARAM lParam);
    afx_msg void OnExtraButton();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 204580;
    PartsRecord* Parts() const;
    TriggerConditionSetting& Trigger() const;

    // opening (CTriggerConditionPPage.cpp)
    void FillKinds();
    void ApplyKindLayout();
    void ShowOptions();
    void ApplyCalendarRule();
    void OnFirstKindChange();
    void OnSecondKindChange();
    void StepInterval(int editId, int delta);
    void TestTagName(const CString& text);
    void OnOption(int id);
    void EnableFirstForInput();
    int SelectedData(int comboId) const;
    int EditLimit() const;

    // checks, commits and the editors (CTriggerConditionPPageApply.cpp)
    void ReadFirst();
    void ReadSecond();
    bool FirstLocked() const;
    bool InputSwitchesFirstOff() const;
    FigureTextRecord FirstRequest(int dataType);
    FigureTextRecord SecondRequest(int dataType);
    BOOL CheckFirst(FigureTextRecord& request);
    BOOL CheckSecond(FigureTextRecord& request);
    void ResolveTags(FigureTextRecord& request, int trigger);
    void CommitFirst(FigureTextRecord& request, bool announce);
    void CommitSecond(FigureTextRecord& request, bool announce);
    void OnBrowse(int trigger);
    bool EditExpression(int trigger);
    static ProjectSettings CurrentSettings();

    // Whether the bound series edits a second condition.
    static bool EditsSecond();

    // the table's row, or the page's own copy of it where the series edits one condition
    const TriggerPageKind* m_kind = nullptr;
    TriggerPageKind m_oneConditionKind = {};
    CString m_firstText;
    CString m_secondText;
    int m_previousFirst = -1;
    int m_previousSecond = -1;
    int m_extraFlag = 0;
    int32_t m_firstRequestMarker = 0;
    int32_t m_secondRequestMarker = 66;
    CImeControlEdit m_firstEdit;
    CImeControlEdit m_secondEdit;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateTriggerConditionPage(void* record);
