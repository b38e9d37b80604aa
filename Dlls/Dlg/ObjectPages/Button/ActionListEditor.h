// The ordered list of up to 32 actions that a multi-function part carries, as its General page edits
// it: the kind chosen for adding, the three-column list with the address column browsed in place,
// add, edit, copy, delete and the two moves, each action edited in the dialog of its kind on a copy
// that goes back only on IDOK, and the tag texts kept beside the handles in a tag-name project. The
// multi-function button's and the multi-function command's pages both run their list through it;
// where the two differ the page says so in the rules.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Controls/CListGridCtrl.h"

class CPartsObjectPSheet;
class CWnd;
class PartsRecord;
class SubOperationList;

// The page's controls of the list. partName is the page's name edit where the part's file keeps one
// name for the part and its first action (0 where the first action keeps a name of its own).
struct ActionListControls
{
    int list, add, edit, remove, duplicate, up, down, kind;
    int partName = 0;
};

struct ActionListRules
{
    // After Add and Copy the last row alone is selected, whether or not the dialog accepted (else the
    // new row joins the earlier selection).
    bool selectLastAfterAdd;
    // After Delete the row that now holds the deleted place is selected alone.
    bool selectAfterDelete;
};

class ActionListEditor
{
public:
    ActionListEditor(const ActionListControls& controls, const ActionListRules& rules);

    // The page, its sheet and the list it edits; isDetail answers the page's view, switchView flips it.
    void Attach(CWnd& page, CPartsObjectPSheet* sheet, SubOperationList& actions,
                std::function<bool()> isDetail, std::function<void()> switchView);
    // The kind combo with the kinds the series offers (the print action only where it prints), the
    // record's default kind chosen (the first when it offers none such).
    void FillKinds(uint32_t defaultKind);
    // The type code of the chosen kind; the bit command's when none is chosen.
    uint32_t ChosenKind() const;
    // The combo's first kind. The kind chosen is what Add makes next, a choice of the page's visit and
    // not a part's setting (no file keeps it): a page shown again starts from the first kind.
    void ChooseFirstKind();
    // The tag texts (tag-name project), the columns by the stored widths, the rows, the buttons.
    void SetUp();
    // A click on one of the six buttons; false for any other control.
    bool OnCommand(int id, int code);
    // A notice of the list; false when it is not the list's.
    bool OnNotify(const NMHDR& header);
    // At OK: the first trigger kind of every action, its tag texts resolved into handles and emptied.
    void CommitActions();
    // The column widths stored under the list's empty key.
    void SaveWidths();
    // The settings only the detail view edits, back to their initial values in every action.
    void ResetDetailSettings();
    // Where the part and its first action share one name: the first action and its row take the part's
    // name as the page's name edit shows it (after every change of the edit and of the list).
    void FollowPartName();

    int Count() const;
    PartsRecord* ActionAt(int index) const;
    bool TagNames() const { return m_tagNames; }

private:
    HWND Page() const;
    void FillTagTexts();
    void ResolveTagTexts(PartsRecord& action);
    void FillList();
    void WriteRow(int row, PartsRecord& action);
    int SelectedRow() const;
    void SelectRow(int row);
    void SelectOnly(int row);
    void MarkRow(int row);
    void UpdateButtons();

    void Add();
    void Edit();
    void Duplicate();
    void Delete();
    void MoveUp();
    void MoveDown();
    void OnDoubleClick();
    void BrowseCell(int row, PartsRecord& action, int usage);
    void Append(PartsRecord* action, int previousRow);
    void SwapRows(int first, int second);
    // The name of a new action: the kind text and the next number of the kind in the active screen.
    // False, with nothing reserved, when no screen window is active.
    bool NameNewAction(PartsRecord& action);
    // The action's dialog on a copy; the copy goes back only on IDOK. Answers the dialog's result.
    int RunDialog(PartsRecord& action);
    // After an accepted dialog the page's view follows the action's.
    void FollowView(const PartsRecord& action);
    bool SharesPartName() const { return m_controls.partName != 0; }
    CString PartName() const;
    // An accepted dialog of the first action, where it shares the part's name: the name it leaves is
    // the part's, in the page's name edit.
    void NamePartAfter(int row, const PartsRecord& action);

    ActionListControls m_controls;
    ActionListRules m_rules;
    CWnd* m_page = nullptr;
    CPartsObjectPSheet* m_sheet = nullptr;
    SubOperationList* m_actions = nullptr;
    std::function<bool()> m_isDetail;
    std::function<void()> m_switchView;
    CListGridCtrl m_grid;
    bool m_tagNames = false;
};
