#include "CustomControls/CDisabledItemComboBox.h"

void CDisabledItemComboBox::SetDisplayText(LPCSTR text)
{
    m_displayText = text != nullptr ? text : "";
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

BOOL CDisabledItemComboBox::IsItemEnabled(UINT) const
{
    return TRUE;
}

CString CDisabledItemComboBox::EmptySelectionText() const
{
    if (!m_displayText.IsEmpty())
        return m_displayText;
    CString text;
    GetWindowText(text);
    return text;
}

void CDisabledItemComboBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (item == nullptr)
        return;
    HDC dc = item->hDC;
    const bool editArea = (item->itemState & ODS_COMBOBOXEDIT) != 0;
    CString text;
    if (static_cast<int>(item->itemID) < 0)
    {
        if (!editArea)
            return;
        text = EmptySelectionText();
    }
    else
        GetLBText(static_cast<int>(item->itemID), text);
    const bool enabled = static_cast<int>(item->itemID) < 0 || IsItemEnabled(item->itemID);
    const bool selected = (item->itemState & ODS_SELECTED) != 0 && enabled;
    ::FillRect(dc, &item->rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT area = item->rcItem;
    area.left += 2;
    ::DrawTextA(dc, text, text.GetLength(), &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if ((item->itemState & ODS_FOCUS) != 0)
        ::DrawFocusRect(dc, &item->rcItem);
}

void CDisabledItemComboBox::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    item->itemHeight = static_cast<UINT>(::GetSystemMetrics(SM_CYMENUCHECK) + 2);
}
