#include "Controls/CInPlaceComboBox.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Controls/InPlaceEditorSupport.h"

BEGIN_MESSAGE_MAP(CInPlaceComboBox, CComboBox)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT_EX(CBN_SELENDOK, OnSelEndOk)
ON_REGISTERED_MESSAGE(WM_COMBO_SEL_END_OK, OnComboSelEndOk)
ON_MESSAGE(WM_CTLCOLORLISTBOX, OnCtlColorListBox)
ON_MESSAGE(WM_CHARTOITEM, OnCharToItem)
END_MESSAGE_MAP()

namespace
{
const COLORREF kDisabledText = RGB(128, 128, 128);
const COLORREF kTextOnEqualBackground = RGB(192, 192, 192);
} // namespace

BOOL CInPlaceComboBox::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.style |= WS_CHILD | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    return CComboBox::PreCreateWindow(cs);
}

int CInPlaceComboBox::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_hWndNotify = InPlaceEditor::NotifyWindowOf(lpCreateStruct);
    return 0;
}

void CInPlaceComboBox::PostNcDestroy()
{
    m_list.UnsubclassWindow();
    CComboBox::PostNcDestroy();
}

BOOL CInPlaceComboBox::IsItemEnabled(int)
{
    return TRUE;
}

void CInPlaceComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CInPlaceComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_ESCAPE && pMsg->wParam != VK_RETURN))
        return CComboBox::PreTranslateMessage(pMsg);
    InPlaceEditor::Notify(m_hWndNotify, m_hWnd, IPN_KEY, static_cast<int>(pMsg->wParam), pMsg->pt);
    return TRUE;
}

void CInPlaceComboBox::OnKillFocus(CWnd* pNewWnd)
{
    if (InPlaceEditor::NotifyFocusLost(*this, m_hWndNotify, pNewWnd))
        Hide();
    CComboBox::OnKillFocus(pNewWnd);
}

BOOL CInPlaceComboBox::OnSelEndOk()
{
    GetWindowText(m_savedText);
    PostMessage(WM_COMBO_SEL_END_OK);
    return FALSE; // the host ends its edit on the same notice
}

LRESULT CInPlaceComboBox::OnComboSelEndOk(WPARAM, LPARAM)
{
    CString text;
    GetWindowText(text);
    int nIndex = FindStringExact(-1, text);
    if (nIndex >= 0 && !IsItemEnabled(nIndex))
    {
        SetWindowText(m_savedText);
        ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(m_hWnd));
    }
    return 0;
}

LRESULT CInPlaceComboBox::OnCtlColorListBox(WPARAM, LPARAM lParam)
{
    HWND hWndList = reinterpret_cast<HWND>(lParam);
    if (hWndList != nullptr && hWndList != m_hWnd && m_list.m_hWnd == nullptr)
        m_list.SubclassWindow(hWndList);
    return Default();
}

LRESULT CInPlaceComboBox::OnCharToItem(WPARAM, LPARAM)
{
    LRESULT answer = Default();
    if (answer >= 0 && !IsItemEnabled(static_cast<int>(answer)))
        return -2; // the key is taken and nothing is selected
    return answer;
}

void CInPlaceComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    int nIndex = static_cast<int>(item.itemID);
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    if (nIndex >= 0 && (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0)
    {
        bool disabled = !IsWindowEnabled() || !IsItemEnabled(nIndex);
        COLORREF textColour = disabled ? kDisabledText : ::GetSysColor(COLOR_WINDOWTEXT);
        COLORREF backColour = ::GetSysColor(COLOR_WINDOW);
        if (textColour == backColour)
            textColour = kTextOnEqualBackground;
        if (selected && !disabled)
        {
            textColour = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            backColour = ::GetSysColor(COLOR_HIGHLIGHT);
        }
        CString text;
        GetLBText(nIndex, text);
        DrawItemText(item.hDC, item, text, textColour, backColour);
    }
    else if (nIndex < 0)
    {
        CString text = m_displayText;
        if (text.IsEmpty())
            GetWindowText(text);
        DrawItemText(item.hDC, item, text, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT),
                     ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    }
    if ((item.itemAction & ODA_FOCUS) != 0)
        ::DrawFocusRect(item.hDC, &item.rcItem);
}

void CInPlaceComboBox::DrawItemText(HDC hDC, const DRAWITEMSTRUCT& item, const CString& text, COLORREF textColour,
                                    COLORREF backColour)
{
    COLORREF oldText = ::SetTextColor(hDC, textColour);
    COLORREF oldBack = ::SetBkColor(hDC, backColour);
    ::ExtTextOutA(hDC, item.rcItem.left + 2, item.rcItem.top + 2, ETO_OPAQUE, &item.rcItem, text, text.GetLength(),
                  nullptr);
    ::SetTextColor(hDC, oldText);
    ::SetBkColor(hDC, oldBack);
}

void CInPlaceComboBox::Show(const RECT& rect)
{
    InPlaceEditor::ShowOver(*this, rect);
}

void CInPlaceComboBox::Hide()
{
    InPlaceEditor::HideAndReturnFocus(*this, m_hWndNotify);
}
