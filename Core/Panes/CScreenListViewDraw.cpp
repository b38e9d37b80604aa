// The screen list's popup labels, drawn after the control in the popup's title font, and its tool tip
// naming a screen's size and kind.
#include "Panes/CScreenListView.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
// DT_NOPREFIX shows an ampersand in a screen name as it is, instead of underlining the next
// letter.
constexpr UINT kLabelFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

// The English words are defaults; LoadTipWords passes each to FetchUiText, and what is not
// replaced stays as given here.
struct TipWords
{
    CString baseScreen = "Base Screen";
    CString popupScreen = "Popup Screen";
    CString type = "Type";
    CString size = "Size";
    CString dots = "dots";
};

TipWords LoadTipWords()
{
    TipWords words;
    FetchUiText(TXT_UI_KIND_BASE_SCREEN, words.baseScreen);
    FetchUiText(TXT_UI_KIND_POPUP_SCREEN, words.popupScreen);
    FetchUiText(TXT_UI_SCREEN_LIST_TIP_TYPE, words.type);
    FetchUiText(TXT_UI_SCREEN_LIST_TIP_SIZE, words.size);
    FetchUiText(TXT_UI_SCREEN_LIST_TIP_DOTS, words.dots);
    return words;
}

// A fill with a system colour, which needs no brush of its own.
void FillWithSystemColour(HDC hDC, const RECT& rect, int colour)
{
    ::FillRect(hDC, &rect, ::GetSysColorBrush(colour));
}
} // namespace

// Each stage's answer asks for the next one: the list's prepaint asks for item notices, and the
// item's prepaint asks for a notice after painting, where the popup labels are drawn. Without
// either answer the last stage never arrives.
void CScreenListView::OnCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pHeader);
    *pResult = CDRF_DODEFAULT;
    switch (draw->nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW;
        break;
    case CDDS_ITEMPREPAINT:
        // Asked from the paint of the item itself, so thumbnails are fetched for items that are
        // being drawn.
        FetchDueThumbnail(static_cast<int>(draw->nmcd.dwItemSpec));
        *pResult = CDRF_NOTIFYPOSTPAINT;
        break;
    case CDDS_ITEMPOSTPAINT:
    {
        const PaneItemRecord* record = RecordOf(static_cast<int>(draw->nmcd.dwItemSpec));
        LOGFONTA font;
        // Screens without an entry in m_popupFonts keep the label the control drew.
        if (record != nullptr && m_popupFonts.Lookup(record->m_ScreenKey, font))
            DrawPopupLabel(draw, font);
        break;
    }
    default:
        break;
    }
}

// Covers the control's own label, measures the text in the title font, then fills and draws. The
// measuring has to come before the highlight, which takes its height from it.
void CScreenListView::DrawPopupLabel(NMLVCUSTOMDRAW* pDraw, const LOGFONTA& font)
{
    const int item = static_cast<int>(pDraw->nmcd.dwItemSpec);
    HDC hDC = pDraw->nmcd.hdc;
    HFONT titleFont = ::CreateFontIndirectA(&font);
    // Kept to be put back at the end, since a font must not be deleted while it is selected into a
    // device context.
    HGDIOBJ oldFont = ::SelectObject(hDC, titleFont);
    const UINT oldAlign = ::GetTextAlign(hDC);
    const COLORREF oldColour = ::GetTextColor(hDC);
    CString text = GetListCtrl().GetItemText(item, 0);
    CRect label;
    GetListCtrl().GetItemRect(item, &label, LVIR_LABEL);
    FillWithSystemColour(hDC, label, COLOR_WINDOW);
    const bool selected = (GetListCtrl().GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    // A label holding a line break is split at its first space. "12 Pump\r\nRoom" gives "12" for
    // the first line and "Pump\r\nRoom" for the lines below, the added newline moving the second
    // part down. A label with no break, or with no space, is drawn in one piece.
    const int split = text.Find("\r\n") >= 0 ? text.Find(' ') : -1;
    CRect first = label;
    if (split < 0)
    {
        // DT_CALCRECT measures without drawing, so the copy takes the result and just the height
        // is carried over to the label.
        CRect measured = label;
        ::DrawTextA(hDC, text, -1, &measured, kLabelFormat | DT_CALCRECT);
        label.bottom = label.top + measured.Height();
    }
    else
    {
        first = CRect(label.left, label.top, label.right, label.top);
        ::DrawTextA(hDC, text.Left(split), -1, &first, DT_CENTER | DT_NOPREFIX | DT_CALCRECT);
        CRect rest(label.left, label.top, label.right, label.top);
        ::DrawTextA(hDC, "\n" + text.Mid(split + 1), -1, &rest, DT_NOPREFIX | DT_CALCRECT);
        label.bottom = label.top + first.Height() + rest.Height();
    }
    if (selected)
    {
        FillWithSystemColour(hDC, label, COLOR_HIGHLIGHT);
        ::SetTextColor(hDC, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    ::SetBkMode(hDC, TRANSPARENT);
    // OnBeginLabelEdit clears m_notEditing and OnEndLabelEdit sets it. In between the background
    // is still filled but the text is left out, so it does not show around the edit box.
    const CString shown = m_notEditing ? text : CString();
    if (split < 0)
    {
        ::DrawTextA(hDC, shown, -1, &label, kLabelFormat | DT_END_ELLIPSIS);
    }
    else
    {
        ::DrawTextA(hDC, shown.IsEmpty() ? CString() : text.Left(split), -1, &first, DT_CENTER | DT_NOPREFIX);
        ::DrawTextA(hDC, shown.IsEmpty() ? CString() : "\n" + text.Mid(split + 1), -1, &label,
                    DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ::SetTextAlign(hDC, oldAlign);
    ::SelectObject(hDC, oldFont);
    ::SetTextColor(hDC, oldColour);
    ::DeleteObject(titleFont);
}

void CScreenListView::OnMouseMove(UINT nFlags, CPoint point)
{
    RelayToolTip(WM_MOUSEMOVE, nFlags, point);
    CListView::OnMouseMove(nFlags, point);
}

void CScreenListView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Relayed first, because the list control's own handling of a press can wait for the release
    // or a drag before it returns.
    RelayToolTip(WM_LBUTTONDOWN, nFlags, point);
    CListView::OnLButtonDown(nFlags, point);
}

void CScreenListView::OnLButtonUp(UINT nFlags, CPoint point)
{
    RelayToolTip(WM_LBUTTONUP, nFlags, point);
    CListView::OnLButtonUp(nFlags, point);
}

void CScreenListView::RelayToolTip(UINT message, UINT flags, CPoint point)
{
    const TipWords words = LoadTipWords();
    if (m_toolTip.GetSafeHwnd() == nullptr)
        return;
    UINT hitFlags = 0;
    const int item = GetListCtrl().HitTest(point, &hitFlags);
    // Off the items the tip is hidden and the event is not relayed, so the last item's text does
    // not stay up.
    if (item < 0 || (hitFlags & LVHT_ONITEM) == 0)
    {
        ::SendMessageA(m_toolTip.m_hWnd, TTM_POP, 0, 0);
        return;
    }
    CRect bounds;
    GetListCtrl().GetItemRect(item, &bounds, LVIR_BOUNDS);
    const PaneItemRecord* record = RecordOf(item);
    if (!bounds.PtInRect(point) || record == nullptr)
        return;
    CString tip;
    // With the default words, a base screen of 640 by 480 gives "Size: 640*480 dots Type: Base
    // Screen".
    tip.Format("%s: %d*%d %s %s: %s", static_cast<LPCSTR>(words.size), record->m_Width, record->m_Height,
               static_cast<LPCSTR>(words.dots), static_cast<LPCSTR>(words.type),
               static_cast<LPCSTR>(record->m_Kind == kBaseScreenItem ? words.baseScreen : words.popupScreen));
    RECT unused = {};
    CString current;
    m_toolTip.GetToolInfo(this, 0, unused, current);
    // The tip is replaced only when its text differs, so moving within one item does not set it
    // again.
    if (tip != current)
    {
        // The width is in pixels, three per character: the 36 characters of "Size: 640*480 dots
        // Type: Base Screen" give 108, and a longer line is wrapped.
        m_toolTip.SetMaxTipWidth(3 * tip.GetLength());
        m_toolTip.UpdateTipText(tip, this, 0);
    }
    // RelayEvent wants a whole message, which the mouse handlers receive in parts, so it is put
    // together again here.
    MSG relayed = {m_hWnd, message, flags, MAKELPARAM(point.x, point.y), 0, {point.x, point.y}};
    m_toolTip.RelayEvent(&relayed);
}
