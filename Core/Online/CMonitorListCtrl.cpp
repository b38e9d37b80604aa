#include "CMonitorListCtrl.h"

#include "Controls/CInPlaceButton.h"
#include "Controls/CInPlaceComboBox.h"
#include "Controls/CInPlaceEdit.h"
#include "Controls/CInPlaceSpinBuddy.h"
#include "Controls/ListColumnMove.h"
#include "Contracts/Controls/ControlNotices.h"
#include "MonitorRowOrder.h"
#include "Records/Monitor/AddressNode.h"

namespace
{
constexpr COLORREF kGridColour = 0x00C5C5C5;

int CALLBACK CompareByAddress(LPARAM a, LPARAM b, LPARAM direction)
{
    return MonitorRowOrder::CompareAddresses(reinterpret_cast<const AddressNode*>(a),
                                             reinterpret_cast<const AddressNode*>(b), static_cast<int>(direction));
}

int CALLBACK CompareByComment(LPARAM a, LPARAM b, LPARAM direction)
{
    return MonitorRowOrder::CompareComments(reinterpret_cast<const AddressNode*>(a),
                                            reinterpret_cast<const AddressNode*>(b), static_cast<int>(direction));
}
} // namespace

BEGIN_MESSAGE_MAP(CMonitorListCtrl, CListCtrl)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_HSCROLL()
    ON_MESSAGE(WM_VSCROLL, OnVScrollRequest)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTestRequest)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
    ON_MESSAGE(WM_SETFONT, OnSetFontRequest)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOA, OnGetDisplayText)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOW, OnGetDisplayText)
    ON_WM_MEASUREITEM_REFLECT()
    ON_REGISTERED_MESSAGE(WM_IPC_CTRLMSG, OnEditorNotice)
END_MESSAGE_MAP()

CMonitorListCtrl::CMonitorListCtrl()
{
    m_gridPen.CreatePen(PS_SOLID, 1, kGridColour);
}

CMonitorListCtrl::~CMonitorListCtrl()
{
    delete m_edit;
    delete m_spin;
    delete m_combo;
    delete m_button;
}

BOOL CMonitorListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CListCtrl::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    PrepareControls();
    return TRUE;
}

BOOL CMonitorListCtrl::SubclassWindow(HWND hWnd)
{
    if (!CListCtrl::SubclassWindow(hWnd))
        return FALSE;
    PrepareControls();
    return TRUE;
}

void CMonitorListCtrl::PrepareControls()
{
    HWND header = ::GetDlgItem(m_hWnd, 0);
    if (header != nullptr && m_header.m_hWnd == nullptr)
        m_header.SubclassWindow(header);
    m_hasFocus = ::GetFocus() == m_hWnd;
    m_heldTexts.clear();
    CreateEditors();
}

int CMonitorListCtrl::SetDrawMode(int mode)
{
    const int previous = m_drawMode;
    if (mode < 0 || mode > 3)
        return previous;
    m_drawMode = mode;
    if (mode > 0)
        ModifyStyle(0, LVS_OWNERDRAWFIXED);
    Invalidate();
    return previous;
}

BYTE CMonitorListCtrl::SetOptionByte(BYTE value)
{
    const BYTE previous = m_sortOnHeaderClick;
    m_sortOnHeaderClick = value;
    return previous;
}

void CMonitorListCtrl::ResetEditCell()
{
    m_currentRow = -1;
    m_currentColumn = -1;
}

BOOL CMonitorListCtrl::CanEditCell(int, int)
{
    return TRUE;
}

BOOL CMonitorListCtrl::AcceptEdit(int, BOOL)
{
    return TRUE;
}

void CMonitorListCtrl::EnsureLastSelectedVisible()
{
    int last = -1;
    for (int item = GetNextItem(-1, LVNI_SELECTED); item != -1; item = GetNextItem(item, LVNI_SELECTED))
        last = item;
    if (last != -1)
        EnsureVisible(last, FALSE);
}

void CMonitorListCtrl::MoveColumn(int sourceColumn, int targetPosition)
{
    MoveListColumn(*this, sourceColumn, targetPosition);
}

void CMonitorListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (m_rowHeight != -1)
        lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_rowHeight);
}

void CMonitorListCtrl::RedrawForFocus()
{
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return;
    const int focused = GetNextItem(-1, LVNI_FOCUSED);
    if (focused != -1)
        RedrawItems(focused, focused);
    for (int item = GetNextItem(-1, LVNI_SELECTED); item != -1; item = GetNextItem(item, LVNI_SELECTED))
        RedrawItems(item, item);
    UpdateWindow();
}

void CMonitorListCtrl::OnSetFocus(CWnd* pOldWnd)
{
    m_hasFocus = true;
    CListCtrl::OnSetFocus(pOldWnd);
    if (pOldWnd == nullptr || !IsChild(pOldWnd))
        RedrawForFocus();
}

void CMonitorListCtrl::OnKillFocus(CWnd* pNewWnd)
{
    m_hasFocus = false;
    CListCtrl::OnKillFocus(pNewWnd);
    if (pNewWnd == nullptr || !IsChild(pNewWnd))
        RedrawForFocus();
}

void CMonitorListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    UINT flags = 0;
    const int item = HitTest(point, &flags);
    if (item != -1 && (flags & LVHT_ONITEMSTATEICON) != 0)
    {
        const UINT state = GetItemState(item, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(1)
                               ? INDEXTOSTATEIMAGEMASK(2)
                               : INDEXTOSTATEIMAGEMASK(1);
        SetItemState(item, state, LVIS_STATEIMAGEMASK);
    }
    LVHITTESTINFO hit = {};
    hit.pt = point;
    SubItemHitTest(&hit);
    m_currentRow = hit.iItem;
    m_currentColumn = hit.iItem == -1 ? -1 : hit.iSubItem;
    CListCtrl::OnLButtonDown(nFlags, point);
}

void CMonitorListCtrl::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    CWnd* parent = GetParent();
    if (parent != nullptr)
        parent->SendMessage(WM_LISTCTRL_HSCROLLED, 0, 0);
    CListCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
    RedrawForFocus();
}

LRESULT CMonitorListCtrl::OnSetFontRequest(WPARAM, LPARAM)
{
    m_textOffset = -1;
    return Default();
}

LRESULT CMonitorListCtrl::OnVScrollRequest(WPARAM wParam, LPARAM)
{
    const int before = ::GetScrollPos(m_hWnd, SB_VERT);
    const LRESULT answer = Default();
    const int request = LOWORD(wParam);
    CWnd* parent = GetParent();
    if (request >= SB_LINEUP && request <= SB_BOTTOM && ::GetScrollPos(m_hWnd, SB_VERT) != before && parent != nullptr)
        parent->SendMessage(WM_MONLIST_VSCROLLED, 0, 0);
    return answer;
}

LRESULT CMonitorListCtrl::OnNcHitTestRequest(WPARAM, LPARAM)
{
    const LRESULT hit = Default();
    CWnd* parent = GetParent();
    if (hit == HTCLIENT && parent != nullptr)
        parent->SendMessage(WM_MONLIST_MOUSE_OVER, 0, 0);
    return hit;
}

void CMonitorListCtrl::OnItemChanged(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNotify);
    if ((change->uChanged & LVIF_STATE) != 0 && change->uNewState == LVIS_SELECTED)
    {
        m_currentRow = change->iItem;
        m_currentColumn = change->iSubItem;
    }
    *pResult = 0;
}

BOOL CMonitorListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == 4 && HIWORD(wParam) == CBN_SELENDCANCEL)
    {
        EndEdit(TRUE);
        return TRUE;
    }
    return CListCtrl::OnCommand(wParam, lParam);
}

BOOL CMonitorListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
    switch (notice->code)
    {
    case HDN_BEGINTRACKA:
    case HDN_BEGINTRACKW:
    case HDN_DIVIDERDBLCLICKA:
    case HDN_DIVIDERDBLCLICKW:
        m_header.Invalidate(TRUE);
        break;
    case HDN_ITEMCLICKA:
    case HDN_ITEMCLICKW:
    {
        const auto* click = reinterpret_cast<const NMHEADERA*>(lParam);
        if (click->iButton == 0 && m_sortOnHeaderClick != 0)
            SortByHeaderClick(click->iItem);
        *pResult = 0;
        return TRUE;
    }
    case UDN_DELTAPOS:
        if (notice->idFrom == 2)
        {
            StepEditText(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
            *pResult = 1;
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

void CMonitorListCtrl::SortByHeaderClick(int column)
{
    if (column == 0)
    {
        m_addressOrder = m_addressOrder == 1 ? 0 : 1;
        ResortByAddress();
        return;
    }
    if (column != 1)
        return;
    char title[260] = "";
    HDITEMA item = {};
    item.mask = HDI_TEXT;
    item.pszText = title;
    item.cchTextMax = sizeof title - 1;
    m_header.GetItem(1, &item);
    if (strcmp(title, "Comment") != 0)
        return;
    m_commentOrder = m_commentOrder == 1 ? 0 : 1;
    SortItems(&CompareByComment, static_cast<DWORD_PTR>(m_commentOrder));
}

void CMonitorListCtrl::ResortByAddress()
{
    SortItems(&CompareByAddress, static_cast<DWORD_PTR>(m_addressOrder));
}
