// The trigger-condition page of the part sheet (template 7972): one or two conditions of the part,
// each a kind and, by kind, a device bit address, an expression (edited in the condition editor, code
// 40) or an interval. The record keeps the kinds, data types, comments and the trigger-condition
// library's handles; the page shows the library's texts by handle, has the library check them at
// Apply and keeps them there (or, in a project with controller-native tags, at OK) under numbers of
// their own, which the record takes only at OK: a cancelled sheet leaves the library's conditions of
// the record as they were and releases the ones it kept. A series with one condition leaves the
// record's second condition as it came.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CString.h"

class FigureTextRecord;
class PartsRecord;
class ProjectSettings;
class TriggerConditionSetting;
struct TriggerPageKind;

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
    void OnFirstKindChange();
    void OnSecondKindChange();
    void StepInterval(int editId, int delta);
    void TestTagName(const CString& text);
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
    bool ResolveTags(FigureTextRecord& request, int trigger);
    bool CommitFirst(FigureTextRecord& request, bool announce);
    bool CommitSecond(FigureTextRecord& request, bool announce);
    bool KeepCondition(FigureTextRecord& request, int trigger);
    void Hold(int trigger, uint32_t number);
    void ReleaseHeld(int trigger);
    void TakeHeld();
    static bool SameText(uint32_t first, uint32_t second, int trigger);
    bool RefuseCommit(int messageText, int editId);
    static bool TwoConditions();
    void OnBrowse(int trigger);
    bool EditExpression(int trigger);
    static ProjectSettings CurrentSettings();

    const TriggerPageKind* m_kind = nullptr;
    CString m_firstText;
    CString m_secondText;
    int m_previousFirst = -1;
    int m_previousSecond = -1;
    int m_extraFlag = 0;
    int32_t m_firstRequestMarker = 0;
    int32_t m_secondRequestMarker = 66;
    CImeControlEdit m_firstEdit;
    CImeControlEdit m_secondEdit;
    // The numbers the last Apply kept each condition under (0 for none), until OK hands them to the
    // record.
    struct HeldCondition
    {
        bool held = false;
        uint32_t number = 0;
    };
    HeldCondition m_held[2];
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateTriggerConditionPage(void* record);
