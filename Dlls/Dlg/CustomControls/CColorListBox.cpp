#include "CustomControls/CColorListBox.h"

COLORREF CColorListBox::TextColourOf(COLORREF itemColour, bool selected, bool disabled)
{
    if (itemColour == 0)
        return ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    if (selected)
        return itemColour ^ 0x00FFFFFF;
    return disabled ? ::GetSysColor(COLOR_GRAYTEXT) : itemColour;
}

void CColorListBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (item == nullptr || static_cast<int>(item->itemID) < 0)
        return;
    HDC dc = item->hDC;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    if (selected && (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0)
    {
        HBRUSH brush = ::CreateSolidBrush(kSelectedBackground);
        ::FillRect(dc, &item->rcItem, brush);
        ::DeleteObject(brush);
    }
    else if (!selected && (item->itemAction & ODA_SELECT) != 0)
        ::FillRect(dc, &item->rcItem, ::GetSysColorBrush(COLOR_WINDOW));
    if ((item->itemAction & ODA_FOCUS) != 0)
        ::DrawFocusRect(dc, &item->rcItem);

    CString text;
    GetText(static_cast<int>(item->itemID), text);
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if ((GetStyle() & LBS_USETABSTOPS) != 0)
        format |= DT_EXPANDTABS;
    ::SetBkMode(dc, TRANSPARENT);
    const COLORREF before =
        ::SetTextColor(dc, TextColourOf(static_cast<COLORREF>(item->itemData), selected, disabled));
    RECT measured = item->rcItem;
    ::DrawTextA(dc, text, text.GetLength(), &measured, format | DT_CALCRECT);
    RECT area = item->rcItem;
    ::DrawTextA(dc, text, text.GetLength(), &area, format);
    ::SetTextColor(dc, before);
}

void CColorListBox::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    item->itemHeight = static_cast<UINT>(::GetSystemMetrics(SM_CYMENUCHECK));
}

int CColorListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    const int result = CListBox::SetItemData(nIndex, dwItemData);
    if (GetSafeHwnd() != nullptr)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return result;
}
