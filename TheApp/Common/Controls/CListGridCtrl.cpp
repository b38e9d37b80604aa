#include "Controls/CListGridCtrl.h"
#include "Controls/ListColumnMove.h"
#include "CDC.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Controls/CInPlaceComboBox.h"
#include "Controls/CInPlaceEdit.h"
#include "Controls/CInPlaceSpinBuddy.h"
#include "Controls/GridColumnSort.h"
#include "Controls/ListRowAccess.h"
#include "Controls/GridRowOrder.h"
#include "Controls/GridRowsByOwnerData.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"
#include <cstdio>
#include <cstring>

BEGIN_MESSAGE_MAP(CListGridCtrl, CListCtrl)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_HSCROLL()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGED, OnItemChanged)
ON_WM_MEASUREITEM_REFLECT()
ON_REGISTERED_MESSAGE(WM_IPC_CTRLMSG, OnInPlaceNotice)
ON_REGISTERED_MESSAGE(WM_IPC_KEYCTRLMSG, OnInPlaceControlKey)
ON_REGISTERED_MESSAGE(WM_REPORT_PATTERN_ERROR, OnReportPatternError)
END_MESSAGE_MAP()

const UINT CListGridCtrl::WM_REPORT_PATTERN_ERROR = ::RegisterWindowMessageA("VQ.ListGrid.PatternError");

LRESULT CListGridCtrl::OnReportPatternError(WPARAM, LPARAM)
{
    MessageBox("error Loading pattern bitmap", nullptr, MB_OK);
    return 0;
}

namespace
{
const COLORREF kGridPenColour = 0x00C5C5C5;
const UINT kEditId = 1;
const UINT kSpinId = 2;
const UINT kComboId = 4;
const int kMaxColumnText = 160;
} // namespace

CListGridCtrl::CListGridCtrl()
{
    m_gridPen.CreatePen(PS_SOLID, 1, kGridPenColour);
    m_header.SetMoveHandler(&CListGridCtrl::MoveColumnOf, this);
}

CListGridCtrl::~CListGridCtrl()
{
    delete m_pEdit;
    delete m_pComboBox;
    delete m_pSpin;
    ClearCellTexts();
}

int CListGridCtrl::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    PreSubclassWindow();
    return 0;
}

void CListGridCtrl::PreSubclassWindow()
{
    HWND hWndHeader = ::GetDlgItem(m_hWnd, 0);
    if (hWndHeader == nullptr)
        hWndHeader = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
    if (hWndHeader != nullptr && m_header.m_hWnd == nullptr)
        m_header.SubclassWindow(hWndHeader);
}

void CListGridCtrl::OnDestroy()
{
    if (m_toolTip.GetSafeHwnd() != nullptr)
        m_toolTip.DestroyWindow();
    m_tipTool = -1;
}

int CListGridCtrl::SetDrawMode(int mode)
{
    int previous = m_drawMode;
    if (mode < 0 || mode > 3)
        return previous;
    m_drawMode = mode;
    if (mode > 0 && (GetStyle() & LVS_OWNERDRAWFIXED) == 0)
    {
        ModifyStyle(0, LVS_OWNERDRAWFIXED);
        RemeasureRows();
    }
    Invalidate();
    return previous;
}

BYTE CListGridCtrl::SetOptionByte(BYTE value)
{
    BYTE previous = m_sortOnHeaderClick;
    m_sortOnHeaderClick = value;
    return previous;
}

BOOL CListGridCtrl::SetColumnTypes(const BYTE* pTypes, int count)
{
    m_columnTypes.clear();
    if (pTypes == nullptr || count < 0)
        return FALSE;
    for (int i = 0; i < count; ++i)
        if (pTypes[i] > '8')
            return FALSE;
    m_columnTypes.assign(pTypes, pTypes + count);
    return TRUE;
}

BOOL CListGridCtrl::SetReferenceTime(LPCSTR text)
{
    GridDateTime parsed = GridDateTime::Parse(text);
    if (!parsed.valid)
        return FALSE;
    m_referenceTime = parsed;
    return TRUE;
}

void CListGridCtrl::SetRightAlignMarker(LPCSTR text)
{
    m_rightAlignMarker = CString(text).Left(255);
}

void CListGridCtrl::ResetEditCell()
{
    m_editRow = -1;
    m_editColumn = -1;
}

WORD CListGridCtrl::SetToolTipHitMask(WORD mask)
{
    WORD previous = m_toolTipHitMask;
    m_toolTipHitMask = mask;
    return previous;
}

void CListGridCtrl::RemoveMarkedCell(int row, int column)
{
    for (auto it = m_markedCells.begin(); it != m_markedCells.end(); ++it)
        if (it->first == row && it->second == column)
        {
            m_markedCells.erase(it);
            return;
        }
}

BOOL CListGridCtrl::SetColumnsResizable(BYTE resizable)
{
    m_columnsResizable = resizable;
    return TRUE;
}

// ---- row records

GridRowRecord* CListGridCtrl::RowRecordOf(int row) const
{
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<GridRowRecord*>(GetItemData(row));
}

GridRowRecord* CListGridCtrl::EnsureRowRecord(int row)
{
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    GridRowRecord* pRecord = RowRecordOf(row);
    if (pRecord == nullptr)
    {
        pRecord = new GridRowRecord;
        pRecord->ownerItemData = GetItemData(row);
        pRecord->referenceTime = m_referenceTime;
        SetItemData(row, reinterpret_cast<DWORD_PTR>(pRecord));
    }
    return pRecord;
}

CString CListGridCtrl::GetRowRecordText(int row) const
{
    GridRowRecord* pRecord = RowRecordOf(row);
    return pRecord != nullptr ? pRecord->text : CString();
}

void CListGridCtrl::SetRowRecordText(int row, LPCSTR text)
{
    if (GridRowRecord* pRecord = EnsureRowRecord(row))
        pRecord->text = text;
}

void CListGridCtrl::DeleteRowRecords()
{
    for (int row = 0; row < GetItemCount(); ++row)
    {
        delete RowRecordOf(row);
        SetItemData(row, 0);
    }
}

// ---- cell texts (tool tips)

// The map's table grows with the tips, twice as large each time it holds two tips a bucket: a table of
// fixed size would make every tip of a long list walk a chain as long as the list.
BOOL CListGridCtrl::SetCellText(int row, int column, LPCSTR text)
{
    CString key;
    key.Format("%d", row * 100 + column);
    if (static_cast<UINT>(m_cellTexts.GetCount()) >= 2 * m_cellTexts.GetHashTableSize())
        GrowCellTexts();
    m_cellTexts.SetAt(key, text);
    return TRUE;
}

void CListGridCtrl::GrowCellTexts()
{
    CMapStringToString grown;
    grown.InitHashTable(2 * m_cellTexts.GetHashTableSize() + 1);
    for (POSITION at = m_cellTexts.GetStartPosition(); at != nullptr;)
    {
        CString key;
        CString value;
        m_cellTexts.GetNextAssoc(at, key, value);
        grown.SetAt(key, value);
    }
    m_cellTexts = grown; // (a copy takes the source's table size)
}

void CListGridCtrl::ClearCellTexts()
{
    m_cellTexts.RemoveAll();
}

CString CListGridCtrl::GetCellText(int row, int column) const
{
    CString key;
    key.Format("%d", row * 100 + column);
    CString text;
    m_cellTexts.Lookup(key, text);
    return text;
}

INT_PTR CListGridCtrl::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const
{
    LVHITTESTINFO hit = {};
    hit.pt = point;
    SubItemHitTest(&hit);
    if ((hit.flags & m_toolTipHitMask) == 0)
        return -1;
    INT_PTR id = hit.iItem * 100 + hit.iSubItem;
    if (pTI != nullptr)
    {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(id);
        GetClientRect(&pTI->rect);
        pTI->lpszText = LPSTR_TEXTCALLBACKA;
    }
    return id;
}

BOOL CListGridCtrl::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pTextA = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    if ((pTextA->uFlags & TTF_IDISHWND) != 0)
        return FALSE;
    *pResult = 0;
    ::SendMessageA(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 100);
    DWORD position = ::GetMessagePos();
    POINT point = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ::ScreenToClient(m_hWnd, &point);
    LVHITTESTINFO hit = {};
    hit.pt = point;
    SubItemHitTest(&hit);
    if ((hit.flags & m_toolTipHitMask) == 0)
        return FALSE;
    CString text;
    int32_t online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&online));
    if (online == 1)
    {
        GridTipRequest request;
        request.row = static_cast<int16_t>(hit.iItem);
        request.column = static_cast<int16_t>(hit.iSubItem);
        request.text = GetCellText(hit.iItem, hit.iSubItem);
        if (GetParent()->SendMessage(WM_LISTGRID_GET_TIP_TEXT, 0, reinterpret_cast<LPARAM>(&request)) == 1)
            text = request.text;
    }
    else
        text = GetCellText(hit.iItem, hit.iSubItem);
    if (text.IsEmpty())
        return FALSE;
    CString cut = text.Left(79);
    if (pNMHDR->code == TTN_NEEDTEXTW)
    {
        auto* pTextW = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        ::MultiByteToWideChar(CP_ACP, 0, cut, -1, pTextW->szText, 80);
        pTextW->szText[79] = L'\0';
    }
    else
        ::lstrcpynA(pTextA->szText, cut, 80);
    return FALSE;
}

// ---- notices

BOOL CListGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    bool comboEnds =
        LOWORD(wParam) == kComboId && (HIWORD(wParam) == CBN_SELENDOK || HIWORD(wParam) == CBN_SELENDCANCEL);
    bool editLeft = LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_KILLFOCUS && lParam != 0;
    if (comboEnds || editLeft)
    {
        EndEdit();
        return TRUE;
    }
    return CListCtrl::OnCommand(wParam, lParam);
}

BOOL CListGridCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    UINT code = pNMHDR->code;
    bool fromHeader = pNMHDR->hwndFrom == m_header.m_hWnd && m_header.m_hWnd != nullptr;
    bool tracking = code == HDN_BEGINTRACKA || code == HDN_BEGINTRACKW;
    bool dividerDblClick = code == HDN_DIVIDERDBLCLICKA || code == HDN_DIVIDERDBLCLICKW;
    if (fromHeader && (tracking || dividerDblClick))
    {
        int item = reinterpret_cast<NMHEADERA*>(pNMHDR)->iItem;
        if (m_columnsResizable == 0 && (item == 2 || item == 7))
        {
            *pResult = 1;
            return TRUE;
        }
        return tracking ? OnHeaderBeginTrack(pNMHDR, pResult) : OnHeaderDividerDblClick(pNMHDR, pResult);
    }
    if (fromHeader && code == HDN_ENDDRAG)
        return OnHeaderEndDrag(pNMHDR, pResult);
    if (fromHeader && (code == HDN_ITEMCLICKA || code == HDN_ITEMCLICKW))
    {
        OnHeaderItemClick(reinterpret_cast<NMHEADERA*>(pNMHDR));
        *pResult = 0;
        return TRUE;
    }
    if (code == TTN_NEEDTEXTA || code == TTN_NEEDTEXTW)
    {
        if (OnToolTipText(static_cast<UINT>(pNMHDR->idFrom), pNMHDR, pResult))
            return TRUE;
        return TRUE;
    }
    if (pNMHDR->idFrom == kSpinId && code == UDN_DELTAPOS)
    {
        StepValue(reinterpret_cast<NMUPDOWN*>(pNMHDR));
        *pResult = 1;
        return TRUE;
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

BOOL CListGridCtrl::OnHeaderBeginTrack(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (reinterpret_cast<NMHEADERA*>(pNMHDR)->iItem == 4 && m_trackLock == 1)
    {
        *pResult = 1;
        return TRUE;
    }
    return FALSE;
}

BOOL CListGridCtrl::OnHeaderEndDrag(NMHDR*, LRESULT*)
{
    return FALSE;
}

BOOL CListGridCtrl::OnHeaderDividerDblClick(NMHDR* pNMHDR, LRESULT*)
{
    AutoSizeColumn(reinterpret_cast<NMHEADERA*>(pNMHDR)->iItem, FALSE);
    return TRUE;
}

BOOL CListGridCtrl::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pView = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    UINT selected = pView->uNewState & (LVIS_SELECTED | LVIS_FOCUSED);
    if ((pView->uChanged & LVIF_STATE) != 0 &&
        (pView->uNewState == LVIS_SELECTED || pView->uNewState == (LVIS_SELECTED | LVIS_FOCUSED)) && selected != 0)
        m_editRow = pView->iItem;
    *pResult = 0;
    return FALSE;
}

void CListGridCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (m_rowHeight > 0)
        lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_rowHeight);
}

void CListGridCtrl::SetRowHeight(int height)
{
    if (height < 1)
        return;
    m_rowHeight = height;
    RemeasureRows();
}

int CListGridCtrl::WorkspaceRowHeight()
{
    int32_t height = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_LIST_ROW_HEIGHT, 0, reinterpret_cast<LPARAM>(&height)) == 0)
        return 0;
    return height > 0 ? height : 0;
}

void CListGridCtrl::RemeasureRows()
{
    if (m_hWnd == nullptr || m_rowHeight < 1 || (GetStyle() & LVS_OWNERDRAWFIXED) == 0)
        return;
    // The list asks its owner for the rows' height when told of a new size (and not on a frame
    // change): its own size, told again, has it ask now. Resizing it for real would disturb the
    // dialog's layout; the notice alone changes nothing else.
    RECT rect = {};
    ::GetWindowRect(m_hWnd, &rect);
    WINDOWPOS position = {};
    position.hwnd = m_hWnd;
    position.cx = rect.right - rect.left;
    position.cy = rect.bottom - rect.top;
    position.flags = SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOOWNERZORDER | SWP_NOZORDER;
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

// ---- mouse, focus, paint

namespace
{
void SetCurrentCellFromHit(CListGridCtrl& grid, CPoint point, int& row, int& column)
{
    UINT flags = 0;
    int item = grid.HitTest(point, &flags);
    if (item >= 0 && (flags & LVHT_ONITEMSTATEICON) != 0)
    {
        UINT state = grid.GetItemState(item, LVIS_STATEIMAGEMASK);
        grid.SetItemState(item, state == INDEXTOSTATEIMAGEMASK(2) ? INDEXTOSTATEIMAGEMASK(1) : INDEXTOSTATEIMAGEMASK(2),
                          LVIS_STATEIMAGEMASK);
    }
    LVHITTESTINFO hit = {};
    hit.pt = point;
    grid.SubItemHitTest(&hit);
    // The sub-item test of an owner-drawn list can name the column and no row where the item test
    // finds the row under the point: the cell is that row's.
    if (hit.iItem < 0 && hit.iSubItem >= 0 && item >= 0 && (flags & LVHT_ONITEM) != 0)
        hit.iItem = item;
    row = hit.iItem >= 0 ? hit.iItem : -1;
    column = hit.iItem >= 0 ? hit.iSubItem : -1;
}
} // namespace

void CListGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    RelayToToolTip();
    SetCurrentCellFromHit(*this, point, m_editRow, m_editColumn);
    const int clicked = m_editRow;
    CListCtrl::OnLButtonDown(nFlags, point);
    // The list's own handling can take the selection off every row and give it to none, as its
    // sub-item test does: a plain click on a cell selects the cell's row.
    if (clicked >= 0 && (nFlags & (MK_CONTROL | MK_SHIFT)) == 0 && GetNextItem(-1, LVNI_SELECTED) < 0)
        SelectOnly(clicked);
}

void CListGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    RelayToToolTip();
    SetCurrentCellFromHit(*this, point, m_editRow, m_editColumn);
    CListCtrl::OnLButtonDblClk(nFlags, point);
}

void CListGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    RelayToToolTip();
    SetCurrentCellFromHit(*this, point, m_editRow, m_editColumn);
    CListCtrl::OnRButtonDown(nFlags, point);
}

void CListGridCtrl::RedrawSelection()
{
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return;
    int focused = GetNextItem(-1, LVNI_FOCUSED);
    if (focused >= 0)
        RedrawItems(focused, focused);
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        RedrawItems(row, row);
    UpdateWindow();
}

void CListGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CListCtrl::OnSetFocus(pOldWnd);
    if (!IsChild(pOldWnd))
        RedrawSelection();
}

void CListGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CListCtrl::OnKillFocus(pNewWnd);
    if (!IsChild(pNewWnd))
        RedrawSelection();
}

void CListGridCtrl::OnPaint()
{
    if (m_drawMode == 2 && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT && GetItemCount() > 0)
    {
        CRect bounds;
        CRect client;
        GetItemRect(0, &bounds, LVIR_BOUNDS);
        GetClientRect(&client);
        if (bounds.right < client.right)
        {
            RECT update = {};
            ::GetUpdateRect(m_hWnd, &update, FALSE);
            CRect rest(std::min<LONG>(bounds.right - 1, update.left), update.top, client.right, update.bottom);
            ::InvalidateRect(m_hWnd, &rest, FALSE);
        }
    }
    CListCtrl::OnPaint();
}

void CListGridCtrl::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    bool anyVisible = (m_pEdit != nullptr && m_pEdit->IsWindowVisible()) ||
                      (m_pSpin != nullptr && m_pSpin->IsWindowVisible()) ||
                      (m_pComboBox != nullptr && m_pComboBox->IsWindowVisible());
    if (m_editing == 1 && m_pEdit != nullptr && anyVisible)
    {
        CommitEdit();
        HideEditors();
    }
    GetParent()->SendMessage(WM_LISTCTRL_HSCROLLED, 0, 0);
    CListCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
    RedrawSelection();
}

// ---- fonts

int CListGridCtrl::FindOrAddFont(std::unique_ptr<GridFontRecord> pRecord, const LOGFONTA& logFont, bool pointFont)
{
    for (size_t i = 0; i < m_fontRecords.size(); ++i)
        if (m_fontRecords[i]->SameAs(*pRecord))
            return static_cast<int>(i);
    if (pointFont)
        pRecord->font.CreatePointFont(80, logFont.lfFaceName);
    else
        pRecord->font.CreateFontIndirect(&logFont);
    m_fontRecords.push_back(std::move(pRecord));
    return static_cast<int>(m_fontRecords.size() - 1);
}

void CListGridCtrl::StoreCellFont(int column, int row, int index)
{
    uint32_t key = (static_cast<uint32_t>(column) << 16) | (static_cast<uint32_t>(row) & 0xFFFF);
    m_cellFonts[key] = index;
    if (!IsRecordColumn(static_cast<UINT>(column)))
        return;
    bool hadRecord = RowRecordOf(row) != nullptr;
    if (GridRowRecord* pRecord = EnsureRowRecord(row))
    {
        if (!hadRecord)
            pRecord->text = GetItemText(row, column);
        pRecord->fontIndex = index;
    }
}

void CListGridCtrl::SetCellFont(const LOGFONTA& logFont, int column, int row)
{
    int32_t pointSize = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, reinterpret_cast<LPARAM>(&pointSize));
    LOGFONTA sized = logFont;
    HDC hDC = ::GetDC(m_hWnd);
    sized.lfHeight = -::MulDiv(pointSize, ::GetDeviceCaps(hDC, LOGPIXELSY), 72);
    ::ReleaseDC(m_hWnd, hDC);
    StoreCellFont(column, row, FindOrAddFont(std::unique_ptr<GridFontRecord>(GridFontRecord::FromLogFont(sized)), sized, false));
}

void CListGridCtrl::SetCellFontName(LPCSTR faceName, int column, int row)
{
    LOGFONTA logFont = {};
    ::lstrcpynA(logFont.lfFaceName, faceName != nullptr ? faceName : "", LF_FACESIZE);
    logFont.lfHeight = 8;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    StoreCellFont(column, row, FindOrAddFont(std::unique_ptr<GridFontRecord>(GridFontRecord::FromLogFont(logFont)), logFont, true));
}

GridFontRecord* CListGridCtrl::CellFont(int column, int row) const
{
    auto keyOf = [](int c, int r) { return (static_cast<uint32_t>(c) << 16) | (static_cast<uint32_t>(r) & 0xFFFF); };
    auto found = m_cellFonts.find(keyOf(column, row));
    if (found == m_cellFonts.end() && row != 0)
        found = m_cellFonts.find(keyOf(column, 0));
    if (found == m_cellFonts.end() || found->second < 0 || found->second >= static_cast<int>(m_fontRecords.size()))
        return nullptr;
    int index = found->second;
    if (IsRecordColumn(static_cast<UINT>(column)))
        if (GridRowRecord* pRecord = RowRecordOf(row))
            if (pRecord->fontIndex >= 0 && pRecord->fontIndex < static_cast<int>(m_fontRecords.size()))
                index = pRecord->fontIndex;
    return m_fontRecords[static_cast<size_t>(index)].get();
}

// ---- sorting

CString CListGridCtrl::ColourName(COLORREF colour, COLORREF* pTextColour)
{
    TextItemRecord record;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, colour, reinterpret_cast<LPARAM>(&record));
    if (pTextColour != nullptr)
        *pTextColour = record.m_TextColour;
    return record.m_Text;
}

char CListGridCtrl::ColumnType(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columnTypes.size()))
        return '4'; // no entry: every row compares equal
    return static_cast<char>(m_columnTypes[static_cast<size_t>(column)]);
}

namespace
{
// Past this many rows given a key of their own, the list's drawing is held through the sort: under
// Wine each change of an item's data is otherwise a request to the server to repaint its row, shown
// or not (20 to 100 us on a loaded machine), and each row changes twice.
constexpr size_t kRekeyedRowsBeforeHoldingDrawing = 32;
} // namespace

// Each row's text is read once and its key with it. Rows whose item data all differ are sorted by the
// list itself, each comparison finding the two rows' records by their data. Otherwise the order is
// worked out on the records and the list moves its rows to their places in one sort by item data,
// which compares places alone: a row whose data another row already carries takes a key of its own
// for that sort and its data back afterwards, the others are sorted as they are, and an order that
// moves no row leaves the list as it is.
void CListGridCtrl::SortRows(int column, bool ownerKeys)
{
    const char type = ColumnType(column);
    const GridColumnSort::ColourNamer colourName = [](COLORREF colour) { return ColourName(colour); };
    const std::vector<GridRowRecord> records = SortRecords(column, type, ownerKeys, colourName);
    GridRowsByOwnerData rowsByData(records.size());
    if (EveryRowsDataItsOwn(records, rowsByData))
        SortByOwnData(type, records, rowsByData, colourName);
    else
    {
        const std::vector<uint32_t> places = SortedPlaces(type, records, colourName);
        if (!places.empty())
            MoveRowsTo(places, records);
    }
    Invalidate();
}

namespace
{
// The list's comparison of two rows by their records, found by the rows' item data.
struct OwnDataComparison
{
    const GridRowsByOwnerData& rowsByData;
    const std::vector<GridRowRecord>& records;
    char type;
    int direction;
    const GridColumnSort::ColourNamer& colourName;

    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM self)
    {
        const auto& comparison = *reinterpret_cast<const OwnDataComparison*>(self);
        const uint32_t a = comparison.rowsByData.PlaceOf(static_cast<DWORD_PTR>(first));
        const uint32_t b = comparison.rowsByData.PlaceOf(static_cast<DWORD_PTR>(second));
        if (a == GridRowsByOwnerData::kNone || b == GridRowsByOwnerData::kNone)
            return 0; // a row the sort did not see keeps no order
        return comparison.direction * GridColumnSort::Compare(comparison.type, comparison.records[a],
                                                              comparison.records[b], comparison.colourName);
    }
};
} // namespace

// Whether no two rows carry the same item data; each row's data is entered with its row.
bool CListGridCtrl::EveryRowsDataItsOwn(const std::vector<GridRowRecord>& records, GridRowsByOwnerData& rowsByData)
{
    for (size_t row = 0; row < records.size(); ++row)
        if (!rowsByData.Add(records[row].ownerItemData, static_cast<uint32_t>(row)))
            return false;
    return true;
}

void CListGridCtrl::SortByOwnData(char type, const std::vector<GridRowRecord>& records,
                                  const GridRowsByOwnerData& rowsByData, const GridColumnSort::ColourNamer& colourName)
{
    OwnDataComparison comparison{rowsByData, records, type, m_ascending != 0 ? 1 : -1, colourName};
    SortItems(&OwnDataComparison::Compare, reinterpret_cast<DWORD_PTR>(&comparison));
}

// Each row's place in the sorted order, empty when every row keeps its own.
std::vector<uint32_t> CListGridCtrl::SortedPlaces(char type, const std::vector<GridRowRecord>& records,
                                                  const GridColumnSort::ColourNamer& colourName) const
{
    const int direction = m_ascending != 0 ? 1 : -1;
    const std::vector<size_t> order = GridRowOrder::Sorted(records.size(), [&](size_t a, size_t b) {
        return direction * GridColumnSort::Compare(type, records[a], records[b], colourName);
    });
    std::vector<uint32_t> places(order.size());
    bool moved = false;
    for (size_t place = 0; place < order.size(); ++place)
    {
        places[order[place]] = static_cast<uint32_t>(place);
        moved = moved || order[place] != place;
    }
    return moved ? places : std::vector<uint32_t>();
}

void CListGridCtrl::MoveRowsTo(const std::vector<uint32_t>& places, const std::vector<GridRowRecord>& records)
{
    const ListRowAccess rows(m_hWnd, SuperWndProc());
    GridRowsByOwnerData keys(records.size());
    std::vector<size_t> rekeyed;
    for (size_t row = 0; row < records.size(); ++row)
        if (!keys.Add(records[row].ownerItemData, places[row]))
            rekeyed.push_back(row);
    const DrawingHold hold = HoldDrawing(rekeyed.size());
    for (size_t row : rekeyed)
        rows.PutData(static_cast<int>(row), keys.AddStandIn(places[row], static_cast<uint32_t>(row)));
    const BOOL sorted = SortItems(&GridRowsByOwnerData::Compare, reinterpret_cast<DWORD_PTR>(&keys));
    // Every row has a key of its own, so each now stands at its place, unless the list refused the
    // sort or the owner changed the rows while it heard of the keys: then each row's key is read back.
    if (sorted && static_cast<size_t>(GetItemCount()) == records.size())
        for (size_t row : rekeyed)
            rows.PutData(static_cast<int>(places[row]), records[row].ownerItemData);
    else
        GiveBackOwnerData(rows, keys, records);
    ReleaseDrawing(hold);
}

void CListGridCtrl::GiveBackOwnerData(const ListRowAccess& rows, const GridRowsByOwnerData& keys,
                                      const std::vector<GridRowRecord>& records)
{
    for (int row = 0; row < GetItemCount(); ++row)
    {
        const uint32_t standInRow = keys.StandInRow(GetItemData(row));
        if (standInRow != GridRowsByOwnerData::kNone)
            rows.PutData(row, records[standInRow].ownerItemData);
    }
}

// Letting a held drawing go makes the list draw its scroll bar at once, a full update of the window
// under Wine (about 20 ms whatever its size); hidden meanwhile, the list leaves that to its next
// paint. A list that holds the focus, itself or in an editor, stays shown: hiding it would move the
// focus. A list not shown is left as it is: letting its drawing go would show it.
CListGridCtrl::DrawingHold CListGridCtrl::HoldDrawing(size_t changedRows)
{
    if (changedRows <= kRekeyedRowsBeforeHoldingDrawing || (GetStyle() & WS_VISIBLE) == 0)
        return DrawingHold::None;
    const HWND focus = ::GetFocus();
    const bool hide = focus != m_hWnd && !::IsChild(m_hWnd, focus);
    if (hide)
        ShowWindow(SW_HIDE);
    SetRedraw(FALSE);
    return hide ? DrawingHold::HeldHidden : DrawingHold::Held;
}

void CListGridCtrl::ReleaseDrawing(DrawingHold hold)
{
    if (hold == DrawingHold::None)
        return;
    SetRedraw(TRUE);
    if (hold == DrawingHold::HeldHidden)
        ShowWindow(SW_SHOWNA);
}

// Each row's record for a sort: its item data, its text of the column with the key read once, and
// with the owner's keys, the category and sub-key of the owner's record that is its item data.
std::vector<GridRowRecord> CListGridCtrl::SortRecords(int column, char type, bool ownerKeys,
                                                      const GridColumnSort::ColourNamer& colourName) const
{
    const int count = GetItemCount();
    std::vector<GridRowRecord> records(static_cast<size_t>(count));
    GridDateReader dates;
    const ListRowAccess rows(m_hWnd, SuperWndProc());
    for (int row = 0; row < count; ++row)
    {
        GridRowRecord& record = records[static_cast<size_t>(row)];
        record.ownerItemData = rows.Read(row, column, record.text);
        record.referenceTime = m_referenceTime;
        GridColumnSort::PrepareKey(type, record, dates, colourName);
        const auto* pOwner =
            ownerKeys ? reinterpret_cast<const GridRowRecord*>(record.ownerItemData) : nullptr;
        if (pOwner != nullptr)
        {
            record.category = pOwner->category;
            record.subKey = pOwner->subKey;
        }
    }
    return records;
}

void CListGridCtrl::OnHeaderItemClick(NMHEADERA* pHeader)
{
    if (pHeader->iButton != 0 || m_sortOnHeaderClick == 0)
        return;
    m_ascending = pHeader->iItem != m_sortColumn ? 1 : (m_ascending != 0 ? 0 : 1);
    m_sortColumn = pHeader->iItem;
    SortRows(m_sortColumn, false);
}

void CListGridCtrl::SortByColumn(int column)
{
    // Each row's item data is the owner's row record, which carries the category and sub-key.
    m_sortColumn = column;
    m_ascending = m_ascending != 0 ? 0 : 1;
    SortRows(column, true);
}

// ---- view

void CListGridCtrl::SelectOnly(int row)
{
    for (int other = 0; other < GetItemCount(); ++other)
        if (other != row)
            SetItemState(other, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row < 0 || row >= GetItemCount())
        return;
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, FALSE);
}

BOOL CListGridCtrl::ScrollRowToTop(int row)
{
    if (row < 0 || row >= GetItemCount())
        return FALSE;
    EnsureVisible(row, FALSE);
    int top = GetTopIndex();
    CRect topRect;
    GetItemRect(top, &topRect, LVIR_BOUNDS);
    return Scroll(CSize(0, (row - top) * topRect.Height()));
}

BOOL CListGridCtrl::AutoSizeColumn(int column, BOOL useHeader)
{
    int width = useHeader ? LVSCW_AUTOSIZE_USEHEADER : LVSCW_AUTOSIZE;
    if (column != -1)
        return SetColumnWidth(column, width);
    for (int i = 0; i < m_header.GetItemCount(); ++i)
        SetColumnWidth(i, width);
    return TRUE;
}

void CListGridCtrl::EnsureLastSelectedVisible()
{
    int last = -1;
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        last = row;
    if (last >= 0)
        EnsureVisible(last, FALSE);
}

BOOL CListGridCtrl::IsColumnShown(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columnRecords.size()))
        return TRUE;
    return m_columnRecords[static_cast<size_t>(column)].shown;
}

BOOL CListGridCtrl::ShowColumn(int column, BOOL show)
{
    int count = m_header.GetItemCount();
    if (column < 0 || column >= count)
        return FALSE;
    if (static_cast<int>(m_columnRecords.size()) <= column)
        m_columnRecords.resize(static_cast<size_t>(column) + 1);
    ColumnRecord& record = m_columnRecords[static_cast<size_t>(column)];
    SetRedraw(FALSE);
    std::vector<int> order(static_cast<size_t>(count));
    GetColumnOrderArray(order.data(), count);
    auto positionOf = [&](int c) {
        for (int i = 0; i < count; ++i)
            if (order[static_cast<size_t>(i)] == c)
                return i;
        return -1;
    };
    int at = positionOf(column);
    if (show)
    {
        // Moves right past every column up to its saved position, beyond it only past hidden ones.
        while (at + 1 < count)
        {
            int next = order[static_cast<size_t>(at) + 1];
            if (at + 1 > record.savedPosition && IsColumnShown(next))
                break;
            std::swap(order[static_cast<size_t>(at)], order[static_cast<size_t>(at) + 1]);
            ++at;
        }
    }
    else
    {
        record.savedPosition = at;
        for (; at > 0; --at)
            std::swap(order[static_cast<size_t>(at)], order[static_cast<size_t>(at) - 1]);
    }
    SetColumnOrderArray(count, order.data());
    if (show)
    {
        record.shown = 1;
        SetColumnWidth(column, record.savedWidth);
    }
    else
    {
        record.savedWidth = GetColumnWidth(column);
        SetColumnWidth(column, 0);
        record.shown = 0;
    }
    SetRedraw(TRUE);
    Invalidate(FALSE);
    return TRUE;
}

void CListGridCtrl::MoveColumnOf(CListCtrl* pList, int sourceColumn, int targetPosition)
{
    static_cast<CListGridCtrl*>(pList)->MoveColumn(sourceColumn, targetPosition);
}

namespace
{
struct ColumnCopy
{
    LVCOLUMNA column = {};
    char text[kMaxColumnText] = "";
};

ColumnCopy ReadColumn(const CListCtrl& list, int index)
{
    ColumnCopy copy;
    copy.column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    copy.column.pszText = copy.text;
    copy.column.cchTextMax = kMaxColumnText;
    list.GetColumn(index, &copy.column);
    copy.column.pszText = copy.text;
    return copy;
}

void CopyColumnTexts(CListCtrl& list, int from, int to)
{
    for (int row = list.GetItemCount() - 1; row >= 0; --row)
        list.SetItemText(row, to, list.GetItemText(row, from));
}
} // namespace

void MoveListColumn(CListCtrl& list, int a, int b)
{
    CHeaderCtrl* header = list.GetHeaderCtrl();
    int count = header != nullptr ? header->GetItemCount() : 0;
    if (a < 0 || a >= count || b < 0 || b > count)
        return;
    ColumnCopy source = ReadColumn(list, a);
    source.column.mask |= LVCF_SUBITEM;
    source.column.iSubItem = b;
    if (b == 0)
        CopyColumnTexts(list, 0, 1);
    list.InsertColumn(b, &source.column);
    if (b < a)
        ++a;
    CopyColumnTexts(list, a, b);
    if (a == 0)
    {
        // Column 0 cannot be deleted: column 1 takes its place and goes instead.
        ColumnCopy second = ReadColumn(list, 1);
        second.column.mask |= LVCF_SUBITEM;
        second.column.iSubItem = 0;
        list.SetColumn(0, &second.column);
        CopyColumnTexts(list, 1, 0);
        a = 1;
    }
    list.DeleteColumn(a);
    list.Invalidate();
}

void CListGridCtrl::MoveColumn(int a, int b)
{
    MoveListColumn(*this, a, b);
}
