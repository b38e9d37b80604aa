// The project's sixteen global scripts (dialog code 72), on the project manager's copy of its table:
// per slot whether it is on, the script and its trigger condition. A double click on the on/off
// column switches a slot, Edit runs the project script sheet on a copy of the slot, Up and Down
// exchange slots, Clear empties one. The table's count of enabled slots follows every change. OK
// refuses an enabled slot without a script and, in a project addressed by tag name, a condition the
// trigger-condition library refuses, and registers the conditions it accepted.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Project/TriggerConditionSetting.h"

class FigureTextRecord;

class CGlobalScriptSettingsDlg : public CBaseDlg
{
public:
    explicit CGlobalScriptSettingsDlg(SixteenEntryTable* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;
    void OnCancel() override;

    // A condition text as the list shows it: one in square brackets loses its first and last character.
    static CString ShownConditionText(const CString& text);

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetUpGrid();
    void ShowEntry(int row, bool tagNames);
    void Toggle(int row);
    void Edit();
    void Move(int step);
    void Clear();
    void Recount();
    int SelectedRow() const;
    void SelectOnly(int row);
    bool HasEnabledSlotWithoutScript();
    bool CommitConditions();
    bool CommitCondition(ProjectTriggerSetting& entry);
    static void ResolveTags(FigureTextRecord& request);
    void SaveWidths();

    SixteenEntryTable* m_record;
    CListGridCtrl m_grid;
};
