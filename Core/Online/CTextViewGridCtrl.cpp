#include "CTextViewGridCtrl.h"

#include "Contracts/Controls/ControlNotices.h"
#include "Controls/CInPlaceComboBox.h"
#include "Controls/CInPlaceEdit.h"
#include "Controls/CInPlaceSpinBuddy.h"
#include "MessageParam.h"

#include <algorithm>

namespace
{
constexpr int kObjectListMode = 5;
constexpr WPARAM kFormattedColumnQuery = 8;

bool IsArrowKey(WPARAM key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}
} // namespace

BEGIN_MESSAGE_MAP(CTextViewGridCtrl, CListGridCtrl)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
    ON_MESSAGE(WM_KEYUP, OnKeyUpMessage)
END_MESSAGE_MAP()

void CTextViewGridCtrl::OnPaint()
{
    if (m_drawMode == 3 && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT && GetItemCount() > 0)
    {
        CRect bounds, client;
        GetItemRect(0, &bounds, LVIR_BOUNDS);
        GetClientRect(&client);
        if (bounds.right < client.right)
        {
            CRect strip(bounds.right, client.top, client.right, client.bottom);
            ::InvalidateRect(m_hWnd, &strip, FALSE);
        }
    }
    CListGridCtrl::OnPaint(); // mode 2's strip, then the default painting
}

void CTextViewGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    int selectedCount = 0;
    int lastSelected = -1;
    for (int item = GetNextItem(-1, LVNI_SELECTED); item != -1; item = GetNextItem(item, LVNI_SELECTED))
    {
        ++selectedCount;
        lastSelected = item;
    }
    const int clicked = HitTest(point);
    const bool outsideSelection = clicked != -1 && (GetItemState(clicked, LVIS_SELECTED) & LVIS_SELECTED) == 0;
    CListGridCtrl::OnLButtonDown(nFlags, point); // the clicked cell becomes the cursor cell
    if (selectedCount > 1 && outsideSelection)
        SetItemState(lastSelected, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
}

void CTextViewGridCtrl::OnItemChanged(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNotify);
    if ((change->uChanged & LVIF_STATE) != 0 && (change->uNewState & LVIS_FOCUSED) != 0 &&
        (change->uOldState & LVIS_FOCUSED) == 0)
        m_editRow = change->iItem;
    *pResult = 0;
}

LRESULT CTextViewGridCtrl::OnKeyUpMessage(WPARAM wParam, LPARAM lParam)
{
    const LRESULT answer = Default();
    const bool repeat = LOWORD(lParam) > 1;
    const bool alt = (lParam & 0x20000000) != 0; // the context bit: Alt held
    CWnd* owner = GetParent();
    if (IsArrowKey(wParam) && !repeat && !alt && owner != nullptr)
        owner->SendMessage(WM_TEXTVIEW_CURSOR_KEY, 0, 0);
    return answer;
}

bool CTextViewGridCtrl::EditorVisible() const
{
    return (m_pEdit != nullptr && m_pEdit->IsWindowVisible()) || (m_pSpin != nullptr && m_pSpin->IsWindowVisible()) ||
           (m_pComboBox != nullptr && m_pComboBox->IsWindowVisible());
}

BOOL CTextViewGridCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (m_listMode != kObjectListMode || pMsg->message != WM_KEYDOWN || pMsg->hwnd != m_hWnd || EditorVisible() ||
        m_labelEditing)
        return CListGridCtrl::PreTranslateMessage(pMsg);
    const UINT key = static_cast<UINT>(pMsg->wParam);
    if (IsArrowKey(key))
        return MoveCursor(key) ? TRUE : FALSE;
    if (key == VK_F2 || key == VK_F3)
        return StartLabelEdit() ? TRUE : FALSE;
    return CListGridCtrl::PreTranslateMessage(pMsg);
}

// The cursor moves within the table; Up and Down are left to the list as well, which moves the
// focused row with them.
bool CTextViewGridCtrl::MoveCursor(UINT key)
{
    const int columns = m_header.GetItemCount();
    switch (key)
    {
    case VK_LEFT:
        if (m_editColumn > 0)
            --m_editColumn;
        ScrollColumnIntoView(m_editColumn);
        Invalidate(FALSE);
        return true;
    case VK_RIGHT:
        if (m_editColumn + 1 < columns)
        {
            ++m_editColumn;
            ScrollColumnIntoView(m_editColumn);
        }
        Invalidate(FALSE);
        return true;
    case VK_UP:
        if (m_editRow > 0)
            --m_editRow;
        return false;
    default: // VK_DOWN
        if (m_editRow < GetItemCount() - 1)
            ++m_editRow;
        return false;
    }
}

bool CTextViewGridCtrl::StartLabelEdit()
{
    int selectedCount = 0;
    const int first = GetNextItem(-1, LVNI_SELECTED);
    for (int item = first; item != -1; item = GetNextItem(item, LVNI_SELECTED))
        ++selectedCount;
    if (selectedCount >= 2)
        return true; // swallowed
    if (first == -1 || GetParent() == nullptr)
        return false;
    char text[260] = "";
    LVITEMA row = {};
    row.mask = LVIF_TEXT;
    row.iItem = first;
    row.pszText = text;
    row.cchTextMax = sizeof text;
    if (!GetItem(&row))
        return false;
    SetFocus();
    ::SendMessageA(m_hWnd, LVM_EDITLABELA, static_cast<WPARAM>(first), 0);
    return true;
}

void CTextViewGridCtrl::ScrollColumnIntoView(int column)
{
    CRect item, client;
    if (column < 0 || !m_header.GetItemRect(column, &item))
        return;
    GetClientRect(&client);
    const int scrolled = ::GetScrollPos(m_hWnd, SB_HORZ);
    // The header's rectangles are in list coordinates from the first column; the view starts at the
    // scroll position.
    const int left = item.left - scrolled;
    const int right = item.right - scrolled;
    int distance = 0;
    if (left < client.left)
        distance = left - client.left;
    else if (right > client.right)
        distance = std::min(right - client.right, left - client.left);
    if (distance != 0)
        Scroll(CSize(distance, 0));
}

int CTextViewGridCtrl::FormattedColumn()
{
    int32_t column = -1;
    CWnd* owner = GetParent();
    if (owner != nullptr)
        owner->SendMessage(WM_TEXTVIEW_GET_FORMATTED_COLUMN, kFormattedColumnQuery, Ptr(column));
    return column;
}

bool CTextViewGridCtrl::IsGreyCell(int row, int column) const
{
    for (const auto& cell : m_greyCells)
        if (cell.first == row && cell.second == column)
            return true;
    return false;
}

bool CTextViewGridCtrl::IsContextFontCell(int row, int column) const
{
    for (const auto& cell : m_contextFontCells)
        if (cell.first == row && cell.second == column)
            return true;
    return false;
}
