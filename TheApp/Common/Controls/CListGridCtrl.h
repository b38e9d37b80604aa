// The owner-drawn report-view list on which property pages and the screen-object text view show
// tables of cells: highlight modes, cell frames, greyed, light, magenta and red marks, colour and
// fill-pattern cells, record columns, fonts and tool-tip texts per cell, typed sorting by a header
// click, column reordering, hiding and showing, and in-place editing over the current cell. The
// owner takes part through the notices of Contracts/Controls/ControlNotices.h.
#pragma once
#include "CListCtrl.h"
#include "CMapStringToString.h"
#include "CPen.h"
#include "CRect.h"
#include "CToolTipCtrl.h"
#include "Controls/CListGridHeaderCtrl.h"
#include "Controls/GridDateTime.h"
#include "Controls/GridFontRecord.h"
#include "Controls/GridColumnSort.h"
#include "Controls/GridRowRecord.h"
#include "Controls/GridRowsByOwnerData.h"
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CInPlaceEdit;
class CInPlaceComboBox;
class ListRowAccess;
class CInPlaceSpinBuddy;

class CListGridCtrl : public CListCtrl
{
public:
    struct ColumnRecord
    {
        BYTE shown = 1;
        int32_t savedWidth = 0;
        int32_t savedPosition = -1;
    };

    CListGridCtrl();
    ~CListGridCtrl() override;

    int SetDrawMode(int mode);
    BYTE SetOptionByte(BYTE value);
    BOOL SetColumnTypes(const BYTE* pTypes, int count);
    BYTE EnableHeaderDrag(BYTE enable) { return m_header.EnableHeaderDrag(enable); }
    BOOL SetReferenceTime(LPCSTR text);
    void SetRightAlignMarker(LPCSTR text);
    void SetColourColumns(const std::vector<UINT>& columns) { m_colourColumns = columns; }
    void AddColourColumn(UINT column) { m_colourColumns.push_back(column); }
    BOOL IsColourColumn(UINT column) const { return Contains(m_colourColumns, column); }
    void AddPatternColumn(UINT column) { m_patternColumns.push_back(column); }
    BOOL IsPatternColumn(UINT column) const { return Contains(m_patternColumns, column); }
    void SetRecordColumns(const std::vector<UINT>& columns) { m_recordColumns = columns; }
    void AddRecordColumn(UINT column) { m_recordColumns.push_back(column); }
    BOOL IsRecordColumn(UINT column) const { return Contains(m_recordColumns, column); }
    int GetEditRow() const { return m_editRow; }
    int GetEditColumn() const { return m_editColumn; }
    void ResetEditCell();
    void SetCellFont(const LOGFONTA& logFont, int column, int row);
    void SetCellFontName(LPCSTR faceName, int column, int row);
    // The font a cell is drawn in: its own, else its column's (row 0); null for the list's font.
    GridFontRecord* CellFont(int column, int row) const;
    WORD SetToolTipHitMask(WORD mask);
    // Switches the cells' tips on (the grid's own tip control, made at the first call) or off: a cell
    // under the pointer that is a tool (the hit mask) shows its tip text once the pointer rests there.
    void EnableToolTips(BOOL enable = TRUE);
    const CToolTipCtrl& ToolTip() const { return m_toolTip; }
    CString GetRowRecordText(int row) const;
    void SetRowRecordText(int row, LPCSTR text);
    void DeleteRowRecords();
    void SetListMode(int mode) { m_listMode = mode; }
    void AddMagentaRow(int row) { m_magentaRows.push_back(row); }
    void ClearMagentaRows() { m_magentaRows.clear(); }
    bool IsMagentaRow(int row) const { return Contains(m_magentaRows, row); }
    void AddGreyRow(int row) { AddUnique(m_greyRows, row); }
    void RemoveGreyRow(int row) { RemoveFirst(m_greyRows, row); }
    void ClearGreyRows() { m_greyRows.clear(); }
    void AddGreyColumn(int column) { AddUnique(m_greyColumns, column); }
    void RemoveGreyColumn(int column) { RemoveFirst(m_greyColumns, column); }
    void ClearGreyColumns() { m_greyColumns.clear(); }
    void AddLightColumn(int column) { AddUnique(m_lightColumns, column); }
    void AddMarkedCell(int row, int column) { m_markedCells.emplace_back(row, column); }
    void RemoveMarkedCell(int row, int column);
    void ClearMarkedCells() { m_markedCells.clear(); }
    // The height of every row in pixels, applied at once also to a list that exists: an owner-drawn
    // report list asks its rows' height only when it is sized, so it is told its size again. A height
    // below 1 changes nothing.
    void SetRowHeight(int height);
    // The row height of dialog lists the workspace keeps, 0 when it answers none.
    static int WorkspaceRowHeight();
    // The bounds and base (8, 10 or 16) of the numeric editor; wide enough for a signed or an
    // unsigned 32-bit value (1 to 4294967295 for an unsigned word).
    void SetNumberRange(int64_t minimum, int64_t maximum, int base);
    void SetEditTextLimit(int limit);
    void CreateEditors(BOOL listOnly);
    void BeginEdit(int row, int column, int kind);
    void CommitEdit();
    void SortByColumn(int column);
    BOOL SetColumnsResizable(BYTE resizable);
    void SetTrackLock(int lock) { m_trackLock = lock; }
    BOOL ScrollRowToTop(int row);
    // The row alone selected and focused, and scrolled into view; a row outside the list leaves none.
    void SelectOnly(int row);
    BOOL AutoSizeColumn(int column, BOOL useHeader);
    BOOL ShowColumn(int column, BOOL show);
    BOOL IsColumnShown(int column) const;
    void EnsureLastSelectedVisible();
    void MoveColumn(int sourceColumn, int targetPosition);

    // Overridable slots of derived grids.
    virtual BOOL OnHeaderBeginTrack(NMHDR* pNMHDR, LRESULT* pResult);
    virtual BOOL OnHeaderEndDrag(NMHDR* pNMHDR, LRESULT* pResult);
    virtual BOOL OnHeaderDividerDblClick(NMHDR* pNMHDR, LRESULT* pResult);
    virtual BOOL SetCellText(int row, int column, LPCSTR text);
    virtual void ClearCellTexts();
    void GrowCellTexts();
    virtual CString GetCellText(int row, int column) const;
    virtual BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

    // The tool of a point: its id (row x 100 + column) and the tool record, -1 for none.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Subclasses the list's header child into the header member (done on creation).
    void PreSubclassWindow();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Public members the owner sets directly.
    BYTE m_gridLines = 0;
    int m_markedRow = -1;
    int m_rowHeight = -1;
    CFont* m_pRecordFont = nullptr;

    // State the owner and tests read.
    int m_drawMode = 0;
    int m_sortColumn = -1;
    int m_ascending = 1;
    int m_editedRow = -1;
    int m_editedColumn = -1;
    int m_editing = 0;
    int m_editorKind = -1;
    CInPlaceEdit* m_pEdit = nullptr;
    CInPlaceComboBox* m_pComboBox = nullptr;
    CInPlaceSpinBuddy* m_pSpin = nullptr;
    CListGridHeaderCtrl m_header;
    std::vector<std::unique_ptr<GridFontRecord>> m_fontRecords;
    std::vector<BYTE> m_columnTypes;

protected:
    // Drawing steps shared with the grids built on this one: a solid fill, and a column format's
    // LVCFMT_ alignment as the DT_ alignment of its text.
    static void FillWith(CDC& dc, const CRect& rect, COLORREF colour);
    static UINT AlignmentOf(int format);

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    afx_msg void OnDestroy();
    // Keeps the current row and answers FALSE, so that the parent has the notice as well.
    afx_msg BOOL OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg LRESULT OnInPlaceNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInPlaceControlKey(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReportPatternError(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Posted by the first paint that misses a pattern bitmap.
    static const UINT WM_REPORT_PATTERN_ERROR;

    // What derived grids draw and read with: the helpers and settings below.
    template <typename T> static BOOL Contains(const std::vector<T>& values, T value)
    {
        for (const T& each : values)
            if (each == value)
                return TRUE;
        return FALSE;
    }
    template <typename T> static void AddUnique(std::vector<T>& values, T value)
    {
        if (!Contains(values, value))
            values.push_back(value);
    }
    template <typename T> static void RemoveFirst(std::vector<T>& values, T value)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            if (*it == value)
            {
                values.erase(it);
                return;
            }
    }
    static void MoveColumnOf(CListCtrl* pList, int sourceColumn, int targetPosition);
    static CString ColourName(COLORREF colour, COLORREF* pTextColour = nullptr);

    // sorting
    char ColumnType(int column) const;
    void SortRows(int column, bool ownerKeys);
    std::vector<GridRowRecord> SortRecords(int column, char type, bool ownerKeys,
                                           const GridColumnSort::ColourNamer& colourName) const;
    static bool EveryRowsDataItsOwn(const std::vector<GridRowRecord>& records, GridRowsByOwnerData& rowsByData);
    void SortByOwnData(char type, const std::vector<GridRowRecord>& records, const GridRowsByOwnerData& rowsByData,
                       const GridColumnSort::ColourNamer& colourName);
    std::vector<uint32_t> SortedPlaces(char type, const std::vector<GridRowRecord>& records,
                                       const GridColumnSort::ColourNamer& colourName) const;
    // Each row moved to its place (by the row index of the records), its item data kept.
    void MoveRowsTo(const std::vector<uint32_t>& places, const std::vector<GridRowRecord>& records);
    void GiveBackOwnerData(const ListRowAccess& rows, const GridRowsByOwnerData& keys,
                           const std::vector<GridRowRecord>& records);
    // The list's drawing through many changes of item data.
    enum class DrawingHold
    {
        None,
        Held,
        HeldHidden
    };
    DrawingHold HoldDrawing(size_t changedRows);
    void ReleaseDrawing(DrawingHold hold);
    void OnHeaderItemClick(NMHEADERA* pHeader);
    // fonts
    int FindOrAddFont(std::unique_ptr<GridFontRecord> pRecord, const LOGFONTA& logFont, bool pointFont);
    void StoreCellFont(int column, int row, int index);
    GridRowRecord* RowRecordOf(int row) const;
    GridRowRecord* EnsureRowRecord(int row);
    // editing
    void EndEdit();
    CString EditedText() const;
    void ApplyEditedText(const CString& text);
    void StepValue(NMUPDOWN* pUpDown);
    void BeginNumericEdit(const CString& text, RECT rect);
    void BeginListEdit(const CString& text, const RECT& rect);
    void HideEditors();
    void RedrawSelection();
    void RemeasureRows();
    // tips: the mouse message being handled goes to the tip control, the cell under it its tool
    void RelayToToolTip();
    // drawing
    void DrawSubItems(CDC& dc, const DRAWITEMSTRUCT& item, CRect highlightRect, COLORREF textColour);
    void DrawItemImages(CDC& dc, int row, UINT state, const CRect& columnRect, bool highlighted);
    void DrawCellFrame(CDC& dc, const CRect& rect, int row) const;
    void DrawColourCell(CDC& dc, const CRect& rect, int row, int column);
    void DrawPatternCell(CDC& dc, const CRect& rect, int row, int column);
    bool RowInactive(int row) const;

    std::vector<ColumnRecord> m_columnRecords;
    int m_trackLock = 0;
    CPen m_gridPen;
    int m_editColumn = -1;
    int m_editRow = -1;
    BYTE m_sortOnHeaderClick = 0;
    GridDateTime m_referenceTime;
    std::vector<UINT> m_colourColumns;
    std::vector<UINT> m_patternColumns;
    std::vector<UINT> m_recordColumns;
    BYTE m_columnsResizable = 1;
    GridFontRecord* m_pCurrentFont = nullptr;
    std::map<uint32_t, int> m_cellFonts;
    CString m_rightAlignMarker;
    CMapStringToString m_cellTexts;
    WORD m_toolTipHitMask = LVHT_ONITEMLABEL;
    CToolTipCtrl m_toolTip;
    INT_PTR m_tipTool = -1; // the cell that is the tip control's tool, -1 for none
    int m_listMode = 0;
    std::vector<int32_t> m_magentaRows;
    std::vector<int32_t> m_greyRows;
    std::vector<int32_t> m_greyColumns;
    std::vector<std::pair<int, int>> m_markedCells;
    std::vector<int32_t> m_lightColumns;
    int64_t m_maximum = 32000;
    int64_t m_minimum = 1;
    int m_numberBase = 10;
    CFont m_editorFont;
    int m_savedTextLimit = 0;
    bool m_patternErrorReported = false; // a missing pattern bitmap is reported once
};
