#include "Pictures/CPictureListCtrl.h"

#include <cstdlib>
#include <mbstring.h>

namespace
{
constexpr int kPictureListColumnsPerRow = 100;
constexpr int kPictureListTipWidth = 200;
constexpr int kPictureListTipBuffer = 80;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CPictureListCtrl, CListCtrl)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()
// clang-format on

CPictureListCtrl::~CPictureListCtrl()
{
    RemoveAllCellTips();
}

CString CPictureListCtrl::CellKey(int row, int column)
{
    CString key;
    key.Format("%d", row * kPictureListColumnsPerRow + column);
    return key;
}

BOOL CPictureListCtrl::SetCellTip(int row, int column, LPCSTR text)
{
    m_CellTips.SetAt(CellKey(row, column), text);
    return TRUE;
}

CString CPictureListCtrl::GetCellTip(int row, int column) const
{
    CString text;
    m_CellTips.Lookup(CellKey(row, column), text);
    return text;
}

void CPictureListCtrl::RemoveAllCellTips()
{
    m_CellTips.RemoveAll();
}

BOOL CPictureListCtrl::DeleteAllRows()
{
    BOOL deleted = DeleteAllItems();
    if (deleted)
        RemoveAllCellTips();
    return deleted;
}

int CPictureListCtrl::ColumnCount() const
{
    CHeaderCtrl* header = GetHeaderCtrl();
    return header != nullptr ? header->GetItemCount() : 0;
}

BOOL CPictureListCtrl::DeleteRow(int row)
{
    m_Sorting = 0;
    BOOL deleted = DeleteItem(row);
    if (deleted)
    {
        for (int column = 0, count = ColumnCount(); column < count; ++column)
            m_CellTips.RemoveKey(CellKey(row, column));
    }
    return deleted;
}

WORD CPictureListCtrl::SetHitMask(WORD mask)
{
    WORD old = m_HitMask;
    m_HitMask = mask;
    return old;
}

void CPictureListCtrl::GetRowValues(CDWordArray& values) const
{
    values.SetSize(m_RowValues.GetSize());
    for (INT_PTR i = 0; i < m_RowValues.GetSize(); ++i)
        values[i] = m_RowValues[i];
}

void CPictureListCtrl::GetRowTexts(CStringArray& texts) const
{
    texts.SetSize(m_RowTexts.GetSize());
    for (INT_PTR i = 0; i < m_RowTexts.GetSize(); ++i)
        texts[i] = m_RowTexts[i];
}

int CPictureListCtrl::CellToolHitTest(POINT point, TOOLINFOA* info) const
{
    LVHITTESTINFO hit = {};
    hit.pt = point;
    SubItemHitTest(&hit);
    if ((hit.flags & m_HitMask) == 0 || hit.iItem < 0)
        return -1;
    int id = hit.iItem * kPictureListColumnsPerRow + hit.iSubItem;
    if (info != nullptr)
    {
        info->hwnd = m_hWnd;
        info->uId = static_cast<UINT_PTR>(id);
        info->lpszText = LPSTR_TEXTCALLBACKA;
        ::GetClientRect(m_hWnd, &info->rect);
    }
    return id;
}

void CPictureListCtrl::EnableCellTips()
{
    if (m_tips.GetSafeHwnd() != nullptr || !m_tips.Create(this))
        return;
    RECT client;
    GetClientRect(&client);
    m_tips.AddTool(this, LPSTR_TEXTCALLBACKA, &client, 1);
    m_tips.SetMaxTipWidth(kPictureListTipWidth);
}

void CPictureListCtrl::OnMouseMove(UINT, CPoint point)
{
    if (m_tips.GetSafeHwnd() != nullptr)
    {
        int cell = CellToolHitTest(POINT{point.x, point.y}, nullptr);
        if (cell != m_tipCell)
            ::SendMessageA(m_tips.GetSafeHwnd(), TTM_POP, 0, 0);
        m_tipCell = cell;
        RECT client;
        GetClientRect(&client);
        m_tips.SetToolRect(this, 1, &client);
        MSG message = *GetCurrentMessage();
        m_tips.RelayEvent(&message);
    }
    Default();
}

BOOL CPictureListCtrl::OnTipText(NMHDR* header, LRESULT* pResult)
{
    bool wide = header->code == TTN_NEEDTEXTW;
    UINT flags = wide ? reinterpret_cast<NMTTDISPINFOW*>(header)->uFlags : reinterpret_cast<NMTTDISPINFOA*>(header)->uFlags;
    ::SendMessageA(header->hwndFrom, TTM_SETMAXTIPWIDTH, 0, kPictureListTipWidth);
    if ((flags & TTF_IDISHWND) && reinterpret_cast<HWND>(header->idFrom) == m_hWnd)
        return FALSE;
    *pResult = 0;
    POINT point;
    ::GetCursorPos(&point);
    ::ScreenToClient(m_hWnd, &point);
    int cell = CellToolHitTest(point, nullptr);
    if (cell < 0)
        return FALSE;
    CString text = GetCellTip(cell / kPictureListColumnsPerRow, cell % kPictureListColumnsPerRow);
    if (wide)
    {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, info->szText, kPictureListTipBuffer);
        info->szText[kPictureListTipBuffer - 1] = 0;
    }
    else
    {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        ::lstrcpynA(info->szText, text, kPictureListTipBuffer);
    }
    return FALSE;
}

BOOL CPictureListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW)
        return OnTipText(header, pResult);
    if (header->code == HDN_ITEMCLICKA || header->code == HDN_ITEMCLICKW)
    {
        OnHeaderClick(reinterpret_cast<const NMHEADERA*>(lParam), pResult);
        return TRUE;
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

void CPictureListCtrl::OnHeaderClick(const NMHEADERA* header, LRESULT* pResult)
{
    *pResult = 0;
    if (header->iButton != 0)
        return;
    m_Sorting = 1;
    if (m_owner != nullptr)
    {
        m_owner->CopyRowValues(m_RowValues);
        m_owner->CopyRowTexts(m_RowTexts);
    }
    m_SortColumn = header->iItem;
    SortRows(m_SortColumn, 0, -1);
    m_Sorting = 0;
    if (m_owner != nullptr)
        m_owner->OnRowsSorted();
}

// The size reads up to its first blank ("12 KB"); the dimensions multiply the two numbers before the
// unit, written "w * h" or as this list writes them, "w x h".
double CPictureListCtrl::NumericKey(int column, const CString& text)
{
    if (column == 1)
    {
        int blank = text.Find(' ');
        return blank < 0 ? 0 : std::atof(text.Left(blank));
    }
    int unit = text.Find("pixel");
    CString product = unit < 0 ? text : text.Left(unit);
    int times = product.Find('*');
    if (times < 0)
        times = product.Find('x');
    if (times < 0)
        return 0;
    return std::atof(product.Left(times)) * std::atof(product.Mid(times + 1));
}

bool CPictureListCtrl::Less(int column, int row, const CString& text) const
{
    CString cell = GetItemText(row, column);
    if (column == 1 || column == 3)
        return NumericKey(column, cell) < NumericKey(column, text);
    return _mbscmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(cell)),
                   reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(text))) < 0;
}

bool CPictureListCtrl::Greater(int column, int row, const CString& text) const
{
    CString cell = GetItemText(row, column);
    if (column == 1 || column == 3)
        return NumericKey(column, cell) > NumericKey(column, text);
    return _mbscmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(cell)),
                   reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(text))) > 0;
}

BOOL CPictureListCtrl::SortRows(int column, int lo, int hi)
{
    if (hi == -1)
        hi = GetItemCount() - 1;
    if (column >= ColumnCount() || lo >= hi)
        return FALSE;
    CString pivot = GetItemText((lo + hi) / 2, column);
    int i = lo;
    int j = hi;
    while (j >= i)
    {
        if (m_Ascending)
        {
            while (i < hi && Less(column, i, pivot))
                ++i;
            while (j > lo && Greater(column, j, pivot))
                --j;
        }
        else
        {
            while (i < hi && Greater(column, i, pivot))
                ++i;
            while (j > lo && Less(column, j, pivot))
                --j;
        }
        if (j >= i)
        {
            if (GetItemText(i, column) != GetItemText(j, column))
                SwapRows(i, j);
            ++i;
            --j;
        }
    }
    if (lo < j)
        SortRows(column, lo, j);
    if (i < hi)
        SortRows(column, i, hi);
    return TRUE;
}

// The row values and texts follow their rows: each stays with the picture it names.
void CPictureListCtrl::SwapRows(int i, int j)
{
    int columns = ColumnCount();
    CStringArray savedTexts;
    for (int column = 0; column < columns; ++column)
        savedTexts.Add(GetItemText(i, column));
    if (i < m_RowValues.GetSize() && j < m_RowValues.GetSize())
    {
        DWORD value = m_RowValues[i];
        m_RowValues[i] = m_RowValues[j];
        m_RowValues[j] = value;
    }
    if (i < m_RowTexts.GetSize() && j < m_RowTexts.GetSize())
    {
        CString text = m_RowTexts[i];
        m_RowTexts[i] = m_RowTexts[j];
        m_RowTexts[j] = text;
    }
    LVITEMA rowI = {};
    rowI.mask = LVIF_IMAGE | LVIF_STATE | LVIF_PARAM;
    rowI.iItem = i;
    rowI.stateMask = 0xFF0F;
    GetItem(&rowI);
    LVITEMA rowJ = rowI;
    rowJ.iItem = j;
    GetItem(&rowJ);
    for (int column = 0; column < columns; ++column)
        SetItemText(i, column, GetItemText(j, column));
    rowJ.iItem = i;
    SetItem(&rowJ);
    for (int column = 0; column < columns; ++column)
        SetItemText(j, column, savedTexts[column]);
    rowI.iItem = j;
    SetItem(&rowI);
}
