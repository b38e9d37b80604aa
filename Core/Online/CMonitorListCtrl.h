// The owner-drawn report list of the online monitors: one row per monitored device address (an
// AddressNode as item data), in-place editing of a value in the display mode's format (decimal,
// hexadecimal, binary) with a character filter, stepping within bounds, a "..." button the owner
// serves and a drop-down of the seven data types; sorting by address or comment on a header click;
// notices to the owner on scrolling, on the mouse over the list and on a changed cell.
#pragma once
#include "CListCtrl.h"
#include "CPen.h"
#include "CRect.h"
#include "CString.h"
#include <map>
#include <utility>
#include <vector>

#include "CColumnMenuHeaderCtrl.h"

class CInPlaceButton;
class CInPlaceComboBox;
class CInPlaceEdit;
class CInPlaceSpinBuddy;

// Editor kinds of BeginEdit.
constexpr int MONLIST_EDIT_STEPPED = 1; // edit with an up-down control
constexpr int MONLIST_EDIT_BUTTON = 2;  // edit with a "..." button the owner serves
constexpr int MONLIST_EDIT_TYPES = 3;   // drop-down of the data types
constexpr int MONLIST_EDIT_PLAIN = 4;   // edit alone

class CMonitorListCtrl : public CListCtrl
{
public:
    // Construction
    CMonitorListCtrl();
    ~CMonitorListCtrl() override;
    CMonitorListCtrl(const CMonitorListCtrl&) = delete;
    CMonitorListCtrl& operator=(const CMonitorListCtrl&) = delete;

    // A report list as a child of the parent, or a list of a dialog taken over; both subclass the
    // header and create the editors.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL SubclassWindow(HWND hWnd);

    // Attributes
    int SetDrawMode(int mode);
    BYTE SetOptionByte(BYTE value);
    int GetEditRow() const { return m_currentRow; }
    int GetEditColumn() const { return m_currentColumn; }
    void ResetEditCell();
    void SetRowHeight(int height) { m_rowHeight = height; }
    int EditorKind() const { return m_editorKind; }
    int DisplayMode() const { return m_displayMode; }
    CColumnMenuHeaderCtrl& Header() { return m_header; }
    CInPlaceEdit* EditControl() const { return m_edit; }
    CInPlaceComboBox* TypeList() const { return m_combo; }
    CInPlaceSpinBuddy* UpDown() const { return m_spin; }
    CInPlaceButton* EditButton() const { return m_button; }
    // Whether the editor accepts a character (the filter of SetNumberFormat or SetTextCharacters).
    bool IsAllowedCharacter(unsigned char ch) const { return m_allowed[ch]; }

    // Operations
    void SetNumberFormat(const double* minimum, const double* maximum, int dataType, int displayMode);
    void SetTextCharacters();
    void BeginEdit(int row, int column, int kind);
    void EndEdit(BOOL cancel);
    void ResortByAddress();
    void EnsureLastSelectedVisible();
    void MoveColumn(int sourceColumn, int targetPosition);
    // A refresh of cell texts. RefreshCellText rewrites a cell only when its text differs; between
    // BeginCellRefresh and EndCellRefresh the list holds the changed texts itself (the list asks its
    // parent for them, which hands the notice back to this control) and only the cells they changed
    // are repainted, where the list would repaint their whole rows.
    void BeginCellRefresh();
    bool RefreshCellText(int row, int column, LPCSTR text);
    void EndCellRefresh();
    // The text a cell shows, held or written.
    CString CellText(int row, int column) const;

    // Overridables
    virtual BOOL CanEditCell(int row, int column);
    virtual BOOL AcceptEdit(int row, BOOL escape);
    virtual void OnEditButton(int row);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    // The grid pen and frame switch, as the owner sets them.
    BYTE m_gridLines = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    afx_msg LRESULT OnVScrollRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTestRequest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnItemChanged(NMHDR* pNotify, LRESULT* pResult);
    afx_msg LRESULT OnSetFontRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEditorNotice(WPARAM wParam, LPARAM lParam);
    afx_msg void OnGetDisplayText(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void PrepareControls();
    void CreateEditors();
    void FillTypeList();
    void RedrawForFocus();
    void SortByHeaderClick(int column);
    void StepEditText(int step);
    void SetAllowedCharacters(LPCSTR characters);
    void HideSideEditors();
    void DrawCells(const DRAWITEMSTRUCT& item, bool highlighted);
    void ReleaseHeldTexts();
    // Twice the width of a blank in the list's font, measured once per font: every row drawn needs it.
    int TextOffset();

    CColumnMenuHeaderCtrl m_header;
    int m_editingAllowed = 1;
    CPen m_gridPen;
    int m_currentColumn = -1;
    int m_currentRow = -1;
    int m_rowHeight = -1;
    int m_drawMode = 0;
    BYTE m_sortOnHeaderClick = 0;
    int m_addressOrder = 1;
    int m_commentOrder = 0;
    int m_editorKind = -1;
    CInPlaceEdit* m_edit = nullptr;
    CRect m_editorRect;
    double m_minimum = -1.0;
    double m_maximum = -1.0;
    int m_editedRow = -1;
    int m_editedColumn = -1;
    CInPlaceButton* m_button = nullptr;
    CInPlaceComboBox* m_combo = nullptr;
    CInPlaceSpinBuddy* m_spin = nullptr;
    CRect m_sideRect;
    int m_buttonCreated = 0;
    int m_displayMode = 1;
    bool m_allowed[256] = {};
    int m_dataType = 0;
    // Whether the list holds the keyboard focus, followed through its focus messages: a row drawn
    // asks it, and asking the system costs a round trip per row.
    bool m_hasFocus = false;
    int m_textOffset = -1;
    // The cells a refresh changed; narrow when nothing else waited to be painted as it began.
    bool m_refreshing = false;
    bool m_narrowRefresh = false;
    std::vector<CRect> m_refreshedCells;
    // The texts the list asks for, by row and column: those a refresh changed since their cells were
    // last written.
    std::map<std::pair<int, int>, CString> m_heldTexts;
};
