// The value monitor's columns, list size and saved settings: the placement and column flags in the
// project database, the column widths in the settings file.
#include "CValueMonitorDlg.h"

#include "CCmdUI.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Records/Monitor/MonitorPlacementRecord.h"

namespace
{
// The header buttons of the address and value columns open the column menu.
constexpr int kAddressButtonId = 1;
constexpr int kValueButtonId = 2;

// Corners count too, since dragging one can change the height and with it the rows in view. The
// plain left and right edges, and 0 for no sizing at all, do not.
bool IsVerticalSide(int side)
{
    return side == WMSZ_TOP || side == WMSZ_TOPLEFT || side == WMSZ_TOPRIGHT || side == WMSZ_BOTTOM ||
           side == WMSZ_BOTTOMLEFT || side == WMSZ_BOTTOMRIGHT;
}
} // namespace

// A header text 40 pixels wide gives a column of 80.
int CValueMonitorDlg::HeaderTextWidth(MonitorColumn column) const
{
    return 2 * m_list.GetStringWidth(m_columnNames[column]);
}

void CValueMonitorDlg::InsertColumnOf(MonitorColumn column, int position, int format, int width)
{
    m_list.InsertColumn(position, m_columnNames[column], format, width);
}

// Removes the column when it is shown, otherwise inserts it at its fixed place. With everything
// shown the order is address, comment, value, hexadecimal, binary, type; positions shift left for
// hidden columns, so they are computed from what is present now.
void CValueMonitorDlg::ToggleColumn(MonitorColumn column)
{
    const int present = ColumnOf(column);
    if (present >= 0)
    {
        // The header button is found by the column's title and is removed while the column still
        // exists.
        m_list.Header().RemoveColumnButton(m_columnNames[column]);
        m_list.DeleteColumn(present);
        return;
    }
    const bool comment = ColumnOf(COLUMN_COMMENT) >= 0;
    const bool hex = ColumnOf(COLUMN_HEX) >= 0;
    if (column == COLUMN_COMMENT)
    {
        InsertColumnOf(column, 1, LVCFMT_LEFT, HeaderTextWidth(column));
        FillCommentColumn();
        return;
    }
    // The place is directly after the value column, which stands at 1, or at 2 when the comment
    // column precedes it.
    if (column == COLUMN_HEX)
        InsertColumnOf(column, comment ? 3 : 2, LVCFMT_RIGHT, HexColumnWidth(HeaderTextWidth(column)));
    else
        InsertColumnOf(column, 4 - (comment ? 0 : 1) - (hex ? 0 : 1), LVCFMT_RIGHT, HeaderTextWidth(column));
    // An inserted column starts with empty cells and is filled from the values at hand rather than
    // at the next refresh.
    FillDerivedColumn(column);
}

// Hands the record over as width, height, left, top, hexadecimal, binary and comment flag;
// LayoutColumns relies on that order. The fields are copied even when the load fails, so the
// caller then gets the record's initial values.
bool CValueMonitorDlg::LoadPlacement(int (&fields)[7])
{
    MonitorPlacementRecord placement(m_names.m_Placement);
    const bool loaded = SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_MONITOR_PLACEMENT, 0, Ptr(placement)) == 1;
    const int values[7] = {placement.m_Width,   placement.m_Height,      placement.m_Left,        placement.m_Top,
                           placement.m_HexColumn, placement.m_BinaryColumn, placement.m_CommentColumn};
    for (int i = 0; i < 7; ++i)
        fields[i] = values[i];
    return loaded;
}

// Builds the view in a needed order: window placement, the three fixed columns, their buttons, the
// optional columns, the saved widths and last the list's size.
void CValueMonitorDlg::LayoutColumns()
{
    int placement[7] = {};
    // A stored width or height of zero or less is ignored, and the window keeps the size it was
    // created with.
    if (LoadPlacement(placement) && placement[0] > 0 && placement[1] > 0)
        SetWindowPos(nullptr, placement[2], placement[3], placement[0], placement[1], SWP_NOZORDER | SWP_NOACTIVATE);
    InsertColumnOf(COLUMN_ADDRESS, 0, LVCFMT_RIGHT, HeaderTextWidth(COLUMN_ADDRESS));
    InsertColumnOf(COLUMN_VALUE, 1, LVCFMT_RIGHT, HeaderTextWidth(COLUMN_VALUE));
    InsertColumnOf(COLUMN_TYPE, 2, LVCFMT_LEFT, HeaderTextWidth(COLUMN_TYPE));
    const struct
    {
        int m_ButtonId;
        MonitorColumn m_Column;
    } buttons[] = {{kAddressButtonId, COLUMN_ADDRESS}, {kValueButtonId, COLUMN_VALUE}};
    for (const auto& button : buttons)
    {
        ColumnMenuButton description(button.m_ButtonId, IDR_SEVA_MONITOR_COLUMN_MENU, this);
        description.m_BitmapIds.Add(IDB_SEVA_MONITOR_COLUMN_BUTTON);
        description.m_BitmapIds.Add(IDB_SEVA_MONITOR_COLUMN_BUTTON_PRESSED);
        m_list.Header().AddColumnButton(ColumnOf(button.m_Column), m_columnNames[button.m_Column], description);
    }
    // The order of these three calls does not affect the result, because ToggleColumn computes
    // each place from the columns already present.
    if (placement[4] == 1)
        ToggleColumn(COLUMN_HEX);
    if (placement[6] == 1)
        ToggleColumn(COLUMN_COMMENT);
    if (placement[5] == 1)
        ToggleColumn(COLUMN_BINARY);
    // Widths are stored by position, not by column kind, so they can be applied only once the
    // optional columns are in. When the counts differ, surplus columns keep their header-based
    // width.
    DWordListRecord widths;
    widths.m_Key = m_names.m_ColumnWidths;
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COLUMN_WIDTHS, 0, Ptr(widths));
    const int columns = m_list.GetHeaderCtrl() != nullptr ? m_list.GetHeaderCtrl()->GetItemCount() : 0;
    for (int i = 0; i < columns && i < widths.m_Values.GetSize(); ++i)
        m_list.SetColumnWidth(i, static_cast<int>(widths.m_Values[i]));
    LayoutList();
}

// Stretches the list from its present top-left corner to the right and bottom of the client area,
// capped at 32 rows.
void CValueMonitorDlg::LayoutList()
{
    // Size messages can arrive while the dialog is being created, before the list has a window.
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CRect list;
    m_list.GetWindowRect(&list);
    ToClient(list);
    int height = client.bottom - list.top;
    // The row height is measured on row 0, so an empty list has no cap and fills the client area.
    if (m_list.GetItemCount() > 0)
    {
        CRect row;
        m_list.GetItemRect(0, &row, LVIR_BOUNDS);
        CRect header;
        if (m_list.GetHeaderCtrl() != nullptr)
            m_list.GetHeaderCtrl()->GetWindowRect(&header);
        // With rows of 17 pixels, a border of 1 and a header of 20, the cap is 32 * 17 + 2 + 20 =
        // 566.
        const int tallest = kMonitorRowLimit * row.Height() + 2 * ::GetSystemMetrics(SM_CYBORDER) + header.Height();
        if (height > tallest)
            height = tallest;
    }
    m_list.SetWindowPos(nullptr, list.left, list.top, client.right - list.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
    OnListLaidOut(height);
}

// Stores what LayoutColumns reads back. It needs the window and its columns still in place, since
// flags and widths are taken from the live list.
void CValueMonitorDlg::SaveSettings()
{
    if (m_minimized)
    {
        // A minimised monitor keeps the placement it had; its kind is acquired again first.
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RESUME_KIND, m_kind, 0);
        return;
    }
    if (!StoresPlacement() || GetSafeHwnd() == nullptr)
        return;
    CRect window;
    GetWindowRect(&window);
    MonitorPlacementRecord placement(m_names.m_Placement);
    placement.m_Width = window.Width();
    placement.m_Height = window.Height();
    placement.m_Left = window.left;
    placement.m_Top = window.top;
    placement.m_HexColumn = ColumnOf(COLUMN_HEX) >= 0 ? 1 : 0;
    placement.m_BinaryColumn = ColumnOf(COLUMN_BINARY) >= 0 ? 1 : 0;
    placement.m_CommentColumn = ColumnOf(COLUMN_COMMENT) >= 0 ? 1 : 0;
    DWordListRecord widths;
    widths.m_Key = m_names.m_ColumnWidths;
    const int columns = m_list.GetHeaderCtrl() != nullptr ? m_list.GetHeaderCtrl()->GetItemCount() : 0;
    // Hidden columns are absent from this list, so the widths fit just the column flags stored
    // along with them.
    for (int i = 0; i < columns; ++i)
        widths.m_Values.Add(static_cast<DWORD>(m_list.GetColumnWidth(i)));
    SendToSlot(SLOT_CORE, WM_CORE_SAVE_COLUMN_WIDTHS, 0, Ptr(widths));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_STORE_MONITOR_PLACEMENT, 0, Ptr(placement));
}

// --- messages

void CValueMonitorDlg::OnSize(UINT nType, int cx, int cy)
{
    CMonitorDlg::OnSize(nType, cx, cy);
    LayoutList();
}

// Remembers the dragged side until the drag ends; a plain move sends no sizing message and leaves
// it 0.
LRESULT CValueMonitorDlg::OnSizing(WPARAM wParam, LPARAM lParam)
{
    m_sizingSide = static_cast<int>(wParam);
    return Default();
}

LRESULT CValueMonitorDlg::OnEnterSizeMove(WPARAM, LPARAM)
{
    // The rows in view before the drag, for comparison in OnExitSizeMove.
    VisibleRange(m_moveFirst, m_moveLast);
    return Default();
}

// Registers anew once at the end of a drag rather than at each size step, and just when the rows
// in view changed: rows 0 to 9 growing to 0 to 14 register again, a plain move does not.
LRESULT CValueMonitorDlg::OnExitSizeMove(WPARAM, LPARAM)
{
    int first = 0;
    int last = -1;
    VisibleRange(first, last);
    if (IsVerticalSide(m_sizingSide) && (first != m_moveFirst || last != m_moveLast))
        RegisterVisibleRows();
    // Reset so that the next plain move does not inherit this drag's side.
    m_moveFirst = -1;
    m_moveLast = -1;
    m_sizingSide = 0;
    return Default();
}

LRESULT CValueMonitorDlg::OnListScrolled(WPARAM, LPARAM)
{
    // Values are acquired for the registered rows alone, so rows scrolled into view would stay
    // without fresh values.
    RegisterVisibleRows();
    return 0;
}

LRESULT CValueMonitorDlg::OnListHit(WPARAM, LPARAM)
{
    // Catches a change of the top row that came without a scroll notice; comparing with the
    // registered top avoids a new registration at each hit.
    if (m_list.GetSafeHwnd() != nullptr && m_list.GetTopIndex() != m_registeredTop)
        RegisterVisibleRows();
    return 0;
}

void CValueMonitorDlg::OnToggleComment()
{
    ToggleColumn(COLUMN_COMMENT);
}

void CValueMonitorDlg::OnToggleHex()
{
    ToggleColumn(COLUMN_HEX);
}

void CValueMonitorDlg::OnToggleBinary()
{
    ToggleColumn(COLUMN_BINARY);
}

void CValueMonitorDlg::OnUpdateToggleComment(CCmdUI* pCmdUI)
{
    // The check mark is derived from the column's presence, so there is no separate flag to keep
    // in step.
    pCmdUI->SetCheck(ColumnOf(COLUMN_COMMENT) >= 0);
}

void CValueMonitorDlg::OnUpdateToggleHex(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(ColumnOf(COLUMN_HEX) >= 0);
}

void CValueMonitorDlg::OnUpdateToggleBinary(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(ColumnOf(COLUMN_BINARY) >= 0);
}
