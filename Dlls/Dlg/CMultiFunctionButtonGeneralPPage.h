// The General page of the multi-function button (template 5038): the name with its name-copy
// buttons, the operation, the lamp of the detail view and the ordered list of up to 32 actions, each
// edited in its own dialog on a copy that is taken back only when the dialog accepts. The simple view
// takes the trigger-condition and option pages out of the sheet; returning to it resets the detail
// settings of the button and of every action.
#pragma once
#include "ButtonLampGroup.h"
#include "CPartGeneralPage.h"
#include "Controls/CListGridCtrl.h"

class MultiButtonRecord;
class PartsRecord;

class CMultiFunctionButtonGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CMultiFunctionButtonGeneralPPage)
public:
    explicit CMultiFunctionButtonGeneralPPage(MultiButtonRecord* record);
    ~CMultiFunctionButtonGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 204663;
    MultiButtonRecord& Button() const;
    int ActionCount() const;
    PartsRecord* ActionAt(int index) const;

    void FillCombos();
    void SetUpColumns();
    void FillList();
    void WriteRow(int row, PartsRecord& action);
    int SelectedRow() const;
    void SelectRow(int row);
    void UpdateListButtons();
    void OnViewSwitch();
    void ShowDetailControls(bool detail);
    void ResetDetailSettings();

    // the list operations
    void AddAction();
    void EditAction();
    void DuplicateAction();
    void DeleteAction();
    void MoveUp();
    void MoveDown();
    void OnDoubleClick();
    void BrowseCell(int row, PartsRecord& action, int requestKind);
    void AppendAndSelect(PartsRecord* action, int previousRow);
    void SwapRows(int first, int second);

    // The name of a new action: the kind text and the next free number of the kind in the active
    // screen. False, with nothing reserved, when no screen window is active.
    bool NameNewAction(PartsRecord& action);
    // The action's dialog on a copy; the copy goes back only on IDOK. Answers the dialog's result.
    int RunActionDialog(PartsRecord& action);
    // After an accepted dialog the page's view follows the action's.
    void FollowActionView(const PartsRecord& action);
    void FillTagTexts();
    void ResolveTagTexts(PartsRecord& action);

    ButtonLampGroup m_lamp;
    CListGridCtrl m_grid;
    bool m_tagNames = false;
};

extern "C" CPropertyPage* __cdecl CreateMultiFunctionButtonPage(void* record);
