/*
 * Shows ribbon elements as lines of a subclassed owner-drawn list box, with the element pointer
 * kept as each line's item data. The fills turn ids or an array into elements, and each element
 * adds its own line through AddToListBox; GetCommands turns the lines back into ids, with 0 for a
 * separator. Drawing arrives as a notification reflected from the parent and is passed to the
 * line's element. SubclassList must succeed first, since the list methods send messages to the
 * window.
 */
#include "CBCGPRibbonCommandsListBox.h"

#include <algorithm>

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonSeparator.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNAMIC(CBCGPRibbonCommandsListBox, CWnd)

CBCGPRibbonCommandsListBox::CBCGPRibbonCommandsListBox(CBCGPRibbonBar* ribbonBar, BOOL includeSeparator,
                                                       BOOL drawDefaultIcon)
    : m_pRibbonBar(ribbonBar), m_bDrawDefaultIcon(drawDefaultIcon)
{
    // One separator object serves all separator lines. Without it GetSeparator gives nullptr and
    // FillFromIDs leaves out the zeros.
    if (includeSeparator)
        m_pSeparator = new CBCGPRibbonSeparator(TRUE);
}

CBCGPRibbonCommandsListBox::~CBCGPRibbonCommandsListBox()
{
    delete m_pSeparator;
}

BOOL CBCGPRibbonCommandsListBox::SubclassList(HWND list)
{
    // A fixed-height list asks for its line height while it is being created, before it is
    // subclassed here, so the height is set explicitly afterwards.
    if (list == nullptr || !SubclassWindow(list))
        return FALSE;
    ::SendMessageA(m_hWnd, LB_SETITEMHEIGHT, 0, LineHeight());
    return TRUE;
}

int CBCGPRibbonCommandsListBox::LineHeight()
{
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(screen, &metrics);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    // A text height of 13 gives lines of 19 pixels.
    return metrics.tmHeight + 6;
}

int CBCGPRibbonCommandsListBox::GetCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0));
}

int CBCGPRibbonCommandsListBox::GetCurSel() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0));
}

int CBCGPRibbonCommandsListBox::SetCurSel(int index)
{
    return static_cast<int>(::SendMessageA(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0));
}

void CBCGPRibbonCommandsListBox::ResetContent()
{
    ::SendMessageA(m_hWnd, LB_RESETCONTENT, 0, 0);
}

int CBCGPRibbonCommandsListBox::AddString(LPCSTR text)
{
    return static_cast<int>(::SendMessageA(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CBCGPRibbonCommandsListBox::InsertString(int index, LPCSTR text)
{
    return static_cast<int>(
        ::SendMessageA(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CBCGPRibbonCommandsListBox::DeleteString(int index)
{
    return static_cast<int>(::SendMessageA(m_hWnd, LB_DELETESTRING, static_cast<WPARAM>(index), 0));
}

void CBCGPRibbonCommandsListBox::GetText(int index, CString& text) const
{
    const int length = static_cast<int>(::SendMessageA(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
    // LB_GETTEXTLEN answers LB_ERR, which is -1, for an index outside the list; the caller then
    // gets an empty text. Otherwise the buffer needs one character more than the length for the
    // terminating zero.
    if (length < 0)
    {
        text.Empty();
        return;
    }
    ::SendMessageA(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
    text.ReleaseBuffer();
}

DWORD_PTR CBCGPRibbonCommandsListBox::GetItemData(int index) const
{
    LRESULT data = ::SendMessageA(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    // LB_ERR becomes 0, so that GetCommand yields nullptr for a bad index instead of a pointer
    // made from -1.
    return data == LB_ERR ? 0 : static_cast<DWORD_PTR>(data);
}

int CBCGPRibbonCommandsListBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(
        ::SendMessageA(m_hWnd, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

void CBCGPRibbonCommandsListBox::FillFromIDs(const CList<UINT, UINT>& ids, BOOL deep)
{
    // The ids are resolved first and the lines filled in one go, because the text offset depends
    // on the whole set. An id the ribbon does not know is dropped without a line.
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> elements;
    for (POSITION position = ids.GetHeadPosition(); position != nullptr;)
    {
        UINT id = ids.GetNext(position);
        CBCGPBaseRibbonElement* element = nullptr;
        if (id == 0)
            element = m_pSeparator;
        else if (m_pRibbonBar != nullptr)
            element = m_pRibbonBar->FindByID(id, FALSE, TRUE);
        if (element != nullptr)
            elements.Add(element);
    }
    FillFromArray(elements, deep, FALSE);
}

int CBCGPRibbonCommandsListBox::TextOffsetOf(
    const CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements)
{
    // Small images 16 and 20 wide give an offset of 22, which lines up the texts of both; an empty
    // array gives 2.
    int widest = 0;
    for (int index = 0; index < elements.GetSize(); ++index)
        widest = std::max(widest, elements[index]->GetSmallImageWidth());
    return widest + 2;
}

void CBCGPRibbonCommandsListBox::FillFromArray(
    const CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements, BOOL deep,
    BOOL ignoreSeparators)
{
    ResetContent();
    // The offset is set before any element adds its line, and from the whole array, so skipped
    // separators count towards the width too.
    m_nTextOffset = TextOffsetOf(elements);
    for (int index = 0; index < elements.GetSize(); ++index)
    {
        if (ignoreSeparators && elements[index]->IsSeparator())
            continue;
        elements[index]->AddToListBox(this, deep);
    }
    if (GetCount() > 0)
        SetCurSel(0);
}

BOOL CBCGPRibbonCommandsListBox::AddCommand(CBCGPBaseRibbonElement* element, BOOL select, BOOL deep)
{
    if (element == nullptr)
        return FALSE;
    // Separators may repeat, but any other command is refused when a line already has its id.
    if (!element->IsSeparator() && GetCommandIndex(element->GetID()) >= 0)
        return FALSE;
    // Zero means that no fill has happened yet, as a fill sets at least 2 for widths that are not
    // negative. The first command added then fixes the offset, and wider images added later do not
    // move it.
    if (m_nTextOffset == 0)
        m_nTextOffset = element->GetSmallImageWidth() + 2;
    int index = element->AddToListBox(this, deep);
    if (select && index >= 0)
        SetCurSel(index);
    return index >= 0;
}

int CBCGPRibbonCommandsListBox::GetCommandIndex(UINT id) const
{
    for (int index = 0; index < GetCount(); ++index)
    {
        CBCGPBaseRibbonElement* element = GetCommand(index);
        // Lines without an element are passed over, so they never match an id.
        if (element != nullptr && element->GetID() == id)
            return index;
    }
    return -1;
}

CBCGPBaseRibbonElement* CBCGPRibbonCommandsListBox::GetSelected() const
{
    const int index = GetCurSel();
    // LB_GETCURSEL gives a negative value when no line is selected.
    return index < 0 ? nullptr : GetCommand(index);
}

CBCGPBaseRibbonElement* CBCGPRibbonCommandsListBox::GetCommand(int index) const
{
    return reinterpret_cast<CBCGPBaseRibbonElement*>(GetItemData(index));
}

void CBCGPRibbonCommandsListBox::GetCommands(CList<UINT, UINT>& ids) const
{
    for (int index = 0; index < GetCount(); ++index)
        if (CBCGPBaseRibbonElement* element = GetCommand(index))
            ids.AddTail(element->IsSeparator() ? 0u : element->GetID());
}

BOOL CBCGPRibbonCommandsListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Windows sends the owner-draw messages to the list's parent, and the framework reflects them
    // here. Returning TRUE marks them as handled, so the parent does not process them as well.
    if (message == WM_DRAWITEM)
    {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    }
    if (message == WM_MEASUREITEM)
    {
        reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->itemHeight = static_cast<UINT>(LineHeight());
        *pResult = TRUE;
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

void CBCGPRibbonCommandsListBox::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    // An item id of -1 is sent for an empty list, where there is no line to draw.
    if (drawItem == nullptr || static_cast<int>(drawItem->itemID) < 0)
        return;
    const int index = static_cast<int>(drawItem->itemID);
    CBCGPBaseRibbonElement* element = GetCommand(index);
    CRect rect(drawItem->rcItem);
    const BOOL selected = (drawItem->itemState & ODS_SELECTED) != 0;
    const BOOL focused = ::GetFocus() == m_hWnd;
    COLORREF back = ::GetSysColor(COLOR_WINDOW);
    COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
    // A selected line has the highlight colours only while the list has the focus; otherwise it
    // turns button-face grey with normal text, so the selection stays visible.
    if (selected && focused)
    {
        back = ::GetSysColor(COLOR_HIGHLIGHT);
        text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    else if (selected)
        back = ::GetSysColor(COLOR_BTNFACE);
    HBRUSH brush = ::CreateSolidBrush(back);
    ::FillRect(drawItem->hDC, &rect, brush);
    ::DeleteObject(brush);
    // The background is painted before this check, so a line without an element still erases what
    // was there.
    if (element == nullptr)
        return;
    CDC dc;
    // The device context belongs to the draw message and is only borrowed. Detach at the end keeps
    // the CDC destructor from deleting it.
    dc.Attach(drawItem->hDC);
    ::SetBkMode(drawItem->hDC, TRANSPARENT);
    ::SetTextColor(drawItem->hDC, text);
    // The list's own font is put back after the element has drawn, as the context goes back to the
    // system.
    HGDIOBJ oldFont = ::SelectObject(drawItem->hDC, CBCGPVisualManager::Font());
    CString line;
    GetText(index, line);
    element->OnDrawOnList(&dc, line, m_nTextOffset, rect, selected, selected && focused);
    ::SelectObject(drawItem->hDC, oldFont);
    dc.Detach();
}
