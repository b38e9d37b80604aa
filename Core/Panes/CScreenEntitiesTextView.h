// The object list pane: the active screen's figures, parts and groups as a table, one row each in
// drawing order, attached as an extra view to the screen's document. The selection is the
// document's, shared with the screen editing view; rows move up and down in the drawing order by the
// buttons or by dragging; cells are edited in place or through the object's dialogs and written back
// to the object through the screen-object library; device allocations of another program drop on
// address and condition cells; while a panel is monitored online the rows name what the data
// acquisition watches, and the cells' tips show the current values.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CButton.h"
#include "CDWordArray.h"
#include "CFormView.h"
#include "CImageList.h"
#include "COleDropTarget.h"
#include "CTextViewGridCtrl.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Controls/CFixedRectEdit.h"
#include "Panes/ObjectListLayout.h"
#include "Panes/ObjectListRow.h"
#include "Panes/TriggerRowLink.h"
#include "Records/Monitor/ValueMapRecord.h"

class CObjectGroupList;
class CScreenDocBase;
class DataRecord;
class MultiLampRecord;
class ObjectTextRecord;
class OrderedIndexSetting;
struct GridTipRequest;
struct TriggerWatchEntry;

// What the view answers besides the pane messages of the screen documents and the core's contract.
// The trigger-condition library's refusal of a condition typed into a cell (WM_TRIG_NOTIFY_REFUSAL, lParam
// its ConditionRefusal*, the record every window a condition request names receives): a message box; 1.
constexpr UINT WM_TEXTVIEW_EDIT_CELL = 2030; // command: the address or condition editor of the cell

// The controls of the pane's form.
constexpr UINT IDC_OBJLIST_LIST = 1000;
constexpr UINT CMD_OBJLIST_MOVE_UP = 1001;
constexpr UINT CMD_OBJLIST_MOVE_DOWN = 1002;
constexpr UINT IDC_OBJLIST_GROUP = 2000;
constexpr UINT CMD_OBJLIST_SHOW_FIGURES = 2001;
constexpr UINT CMD_OBJLIST_SHOW_PARTS = 2002;
constexpr UINT IDC_OBJLIST_HELP = 57671;

// The class record of the view: the frame asks for the view by name only; naming the record keeps
// the view's class in every program that has the pane.
CRuntimeClass* ObjectTextViewClass();

class CScreenEntitiesTextView : public CFormView
{
    DECLARE_DYNCREATE(CScreenEntitiesTextView)
public:
    static constexpr int kTemplateId = 130; // the resource library's form

    // construction
    CScreenEntitiesTextView();
    ~CScreenEntitiesTextView() override;

    // attributes
    CTextViewGridCtrl& List() { return m_list; }
    const ObjectListLayout& Layout() const { return m_layout; }
    BOOL ShowsFigures() const { return m_showFigures.GetSafeHwnd() != nullptr && m_showFigures.GetCheck() == 1; }
    BOOL ShowsParts() const { return m_showParts.GetSafeHwnd() != nullptr && m_showParts.GetCheck() == 1; }
    BOOL IsOnline() const { return m_onlineValues; }
    // The last WM_SHOWWINDOW; a view made visible gets none and counts as shown.
    BOOL IsShown() const { return m_shown; }
    BOOL IsRegisteredForConditions() const { return m_registeredConditions; }
    const ValueMapRecord& WatchedAddresses() const { return m_watched; }
    const std::vector<TriggerRowLink>& TriggerLinks() const { return m_triggerLinks; }
    ObjectListRow* RowRecord(int row) const;
    // The number of entries in a section of the document's object list (0 figures, 1 parts); 0
    // without a document or list.
    int SectionSize(int section) const;
    BOOL IsDragging() const { return m_dragging; }
    int DropRow() const { return m_dropRow; }
    int DropColumn() const { return m_dropColumn; }

    // operations used across the pane
    // Makes the document's selection the objects of the selected rows; 1.
    LRESULT TakeOverSelection();
    void NotifyMainFrame();
    // The entry index in the document's list of each selected row, in row order.
    void SelectedEntries(CDWordArray& entries) const;
    int EntryOfRow(int row) const;
    void RestoreSelection();
    void Rebuild();
    // Applies a typed or dropped text to the object of a row through a list column (1 and up): 1
    // when the object was changed (the list is then rebuilt and the document marked modified).
    int ApplyCellText(CString text, int row, int column);
    void StopOnlineValues();
    // Replaces the settings' column kinds with the visible kinds in column order; 1. The user and
    // workspace settings sheets start from what the list shows.
    LRESULT CopyColumnKindsTo(OrderedIndexSetting& settings) const;

    // overridables
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    DWORD OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DWORD OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave() override;
    DWORD OnDropEx(COleDataObject* pDataObject, DWORD dropDefault, DWORD dropList, CPoint point) override;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnHelpButton();
    afx_msg void OnShowFigures();
    afx_msg void OnShowParts();
    afx_msg void OnEditCellCommand();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaneRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDetach(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShowError(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScreenData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopupData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMonitorValues(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMonitorValues2(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFormatValue(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOnlineStopped(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOnlineResume(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetColumns(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCellEdited(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCellChoices(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetOnlineValues(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionSync(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFontColumn(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class ObjectListRebuild;

    CScreenDocBase* Document() const;
    void EnsureInitialised();
    // layout and controls
    void LayoutControls();
    void InitialiseList();
    void UpdateMoveButtons(CDWordArray& entries);
    void MoveSelection(bool forward);
    LRESULT ShowHelp();
    // list notifications
    void OnListClick();
    void OnListKeyDown(const NMLVKEYDOWN& key);
    // columns
    void BuildColumns();
    CString ColumnHeaderText(int32_t kind) const;
    int32_t KindOfColumn(int column) const { return m_layout.KindOfListColumn(column); }
    // rows
    void DeleteRow(int row);
    void DeleteRowsFrom(int first);
    void DeleteAllRows();
    CString CellText(int row, int column) const;
    // editing (in place and by dialog)
    int OnBeginLabelEdit(NMLVDISPINFOA& info);
    void OnEndLabelEdit(NMLVDISPINFOA& info);
    BOOL AllowsLabelEdit(int row, int column);
    void OpenPendingCellEditor();
    int ApplyMessageNumberCell(const CString& text, int row, int column);
    BOOL CanEditMessageNumber(int row) const;
    BOOL HasNoMessageNumber(int row) const { return !CanEditMessageNumber(row); }
    BOOL CanEditSecurity(int row, int column) const;
    void SelectOnlyRow(int row);
    void SelectGroupRows(int row);
    int ApplyGroupName(const CString& text, int row);
    int ApplyObjectName(const CString& text, DataRecord& record, const ObjectListRow& rowRecord);
    int ApplyAddress(const CString& text, int row, DataRecord& record, const ObjectListRow& rowRecord);
    int ApplyValueMode(const CString& text, DataRecord& record, const ObjectListRow& rowRecord);
    int ApplyTrigger(const CString& text, DataRecord& record, const ObjectListRow& rowRecord, bool visible);
    int ApplyDisplayText(const CString& text, DataRecord& record, const ObjectListRow& rowRecord);
    int ApplySecurity(const CString& text, DataRecord& record, bool second);
    void ShowMessage(unsigned number, UINT icon) const;
    BOOL FindGroupMarkers(int row, int& begin, int& end) const;
    void OnDoubleClick();
    void EditMessageNumberCell(int row);
    // The text cell of a selector switch or a multi-state lamp, in the part's state dialog: 1 (the
    // change, when confirmed, is applied), 0 when the lamp has no state to edit.
    int EditStateText(int row);
    BOOL EditSelectorPosition(uint32_t reference);
    BOOL EditLampState(uint32_t reference, MultiLampRecord& lamp);
    void ShowAppliedStateText();
    void SetStateCode(const ObjectListRow& rowRecord, uint32_t code);
    LRESULT OpenProperties();
    // row drag
    void OnBeginDrag(const NMLISTVIEW& info);
    void MoveDraggedRows();
    int LevelPosition(uint32_t reference, int start, int& inside) const;
    // One entry moved by steps at its level; no steps is no move.
    bool StepEntry(int entry, int steps, bool forward);
    bool GatherAtDropRow(const std::vector<int>& rows, int base, int drop);
    int TopLevelCount(int entry) const;
    // online values
    void StartAcquisition(bool lookAtAnswer, LRESULT* answer);
    void RegisterRowForOnline(ObjectTextRecord& texts, int row, uint32_t reference,
                              std::vector<TriggerWatchEntry>& watchList);
    void RegisterWatchLists(std::vector<TriggerWatchEntry>& watchList);
    void EnterAddress(const CString& address, uint32_t dataFormat, bool bitAdjustment);
    void DeleteWatchedItems();
    void TakeOverValues(bool secondStep);
    int TriggerStateOf(uint32_t triggerNumber, int32_t triggerKind);
    LRESULT ComposeValueTip(GridTipRequest& request);
    // drops
    BOOL CanDropOnCell() const;
    void ClearDropRowSelection();

    CButton m_moveDown;
    CButton m_moveUp;
    CButton m_helpButton;
    CButton m_group;
    CButton m_showFigures;
    CButton m_showParts;
    CTextViewGridCtrl m_list;
    int32_t m_dropRow = -1;
    int32_t m_dropColumn = -1;
    BOOL m_initialised = FALSE;
    BOOL m_shown = FALSE;
    // row drag
    CImageList m_dragImage;
    BOOL m_dragging = FALSE;
    int32_t m_draggedRow = -1;
    int32_t m_dropIndex = -1;
    HWND m_dropWindow = nullptr;
    // in-place label editing
    int16_t m_editedColumn = -1;
    CFixedRectEdit m_labelEdit;
    COleDropTarget m_dropTarget;
    int32_t m_screenNumber = 0;
    ValueMapRecord m_watched;
    int32_t m_screenKind = -1;
    uint8_t m_modelByte = 0;
    BOOL m_onlineValues = FALSE;
    BOOL m_registeredConditions = FALSE;
    std::vector<TriggerRowLink> m_triggerLinks;
    ObjectListLayout m_layout;
    int32_t m_pendingRow = -1;
    int32_t m_pendingColumn = -1;
    BOOL m_onlineValuesEnabled = TRUE;
    DWORD m_helpContext = 0;
    // The entry index in the document's list of every row of the last rebuild (the objects without a
    // row, type code 16, counted): the one mapping between rows and entries.
    std::vector<int> m_rowEntries;
};
