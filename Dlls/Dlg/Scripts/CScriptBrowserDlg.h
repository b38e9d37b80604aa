// The script browser (dialog code 73, template 7999): the project's scripts as the script manager's
// request lists them, one row each in ascending number order, with their state, name and uses and a
// preview of the selected text. New and edited scripts go through the script manager's editor;
// new, edited and deleted entries are only marked, for the script manager to take over when the
// browser ends with Choose (5068) or Close (5069). Modes: 131 choose one, 139 choose several, 176 a
// new number for an incoming script, 132 (and any other) manage.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "Controls/CListGridCtrl.h"

class ScriptItemList;
class ScriptItemRecord;

class CScriptBrowserDlg : public CBaseDlg
{
public:
    explicit CScriptBrowserDlg(ScriptItemList* request, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The highest number of the entries that are not deleted plus 1 (1 for none), at most 32000.
    static uint32_t NextFreeNumber(const ScriptItemList& list);
    // The row a number takes among rows of ascending numbers.
    static int RowFor(const CListGridCtrl& grid, uint32_t number);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnHasNumber(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetUpGrid();
    int InsertRow(const ScriptItemRecord& entry);
    void SelectRow(int row);
    void ShowPreview(const ScriptItemRecord* entry);
    void ShowPreviewOfRow(int row);
    void UpdateButtons();
    int CurrentRow() const;
    uint32_t NumberOfRow(int row) const;
    ScriptItemRecord* FindEntry(uint32_t number) const;
    bool IsHostScript(uint32_t number) const;
    void DropDeleted(uint32_t number);

    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnDeleteUnused();
    void OnChoose();
    void OnClose();
    BOOL CheckNewNumber(int& number);
    void OnNumberSpin(const NMUPDOWN& step, LRESULT* pResult);
    void OnDoubleClick();

    ScriptItemList* m_Request;
    CListGridCtrl m_Grid;
    bool m_SelectionMode = false;
};
