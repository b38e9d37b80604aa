/*
 * Draws a status bar pane by measuring its text, setting the pane's width to it and centring the
 * text.
 */
#include "CTextFitStatusBar.h"

#include "CDC.h"
#include "Frame/DrawTextInRect.h"

void CTextFitStatusBar::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == nullptr)
        return;
    int index = static_cast<int>(lpDrawItemStruct->itemID);
    CString text = GetPaneText(index);
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CSize extent = dc->GetTextExtent(text, text.GetLength());
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    GetPaneInfo(index, id, style, width);
    // Id and style were read just before so that only the width changes; an empty text gives width
    // 0.
    SetPaneInfo(index, id, style, text.IsEmpty() ? 0 : extent.cx);
    CRect area(lpDrawItemStruct->rcItem);
    area.top += (m_cyBottomBorder - m_cyTopBorder) / 2;
    int previousMode = dc->SetBkMode(TRANSPARENT);
    DrawTextInRect(dc, text, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SetBkMode(previousMode);
}
