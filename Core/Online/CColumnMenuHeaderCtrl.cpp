/*
 * Puts small owner-drawn buttons into header columns and opens a popup menu below the one that is
 * clicked. The map m_buttons owns heap copies of the button records, keyed by column title.
 * AddColumnButton creates the button and marks the column owner-drawn; from then on DrawItem
 * paints the title and looks up the button by that same text to place it. A click comes back as a
 * command with the control id, which leads through OpenMenu to the record, its menu and its owner.
 */
#include "CColumnMenuHeaderCtrl.h"

#include "CCmdUI.h"
#include "CDC.h"
#include "CMenu.h"
#include "Module.h"

namespace
{
constexpr int kFirstButtonId = 1;
constexpr int kSecondButtonId = 2;
} // namespace

// Only ids 1 and 2 are routed, so a record's m_ControlId must be one of them for its click to open
// a menu.
BEGIN_MESSAGE_MAP(CColumnMenuHeaderCtrl, CHeaderCtrl)
    ON_COMMAND(kFirstButtonId, OnFirstButton)
    ON_COMMAND(kSecondButtonId, OnSecondButton)
END_MESSAGE_MAP()

CColumnMenuHeaderCtrl::CColumnMenuHeaderCtrl() : m_buttons(10) {}

CColumnMenuHeaderCtrl::~CColumnMenuHeaderCtrl()
{
    // The map holds plain pointers and frees none of them, so each record is deleted before the
    // map is emptied.
    POSITION position = m_buttons.GetStartPosition();
    while (position != nullptr)
    {
        CString title;
        void* button = nullptr;
        m_buttons.GetNextAssoc(position, title, button);
        delete static_cast<ColumnMenuButton*>(button);
    }
    m_buttons.RemoveAll();
}

ColumnMenuButton* CColumnMenuHeaderCtrl::FindButton(LPCSTR title) const
{
    void* button = nullptr;
    if (title == nullptr || !m_buttons.Lookup(title, button))
        return nullptr;
    return static_cast<ColumnMenuButton*>(button);
}

// The map is keyed by title, so a search by id has to walk it; with a shared id the first record
// met wins.
ColumnMenuButton* CColumnMenuHeaderCtrl::FindButton(int controlId) const
{
    POSITION position = m_buttons.GetStartPosition();
    while (position != nullptr)
    {
        CString title;
        void* button = nullptr;
        m_buttons.GetNextAssoc(position, title, button);
        if (static_cast<ColumnMenuButton*>(button)->m_ControlId == controlId)
            return static_cast<ColumnMenuButton*>(button);
    }
    return nullptr;
}

void CColumnMenuHeaderCtrl::AddColumnButton(int column, LPCSTR title, const ColumnMenuButton& button)
{
    // A title that already has a button keeps it, and the new record is ignored; the column format
    // below is still set.
    if (title != nullptr && FindButton(title) == nullptr && m_hWnd != nullptr)
    {
        auto* stored = new ColumnMenuButton(button);
        m_buttons.SetAt(title, stored);
        const CRect initial(0, 0, 12, 13);
        stored->m_Button.Create(nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, initial, this,
                                stored->m_ControlId);
        stored->m_Button.LoadBitmaps(stored->BitmapId(0), stored->BitmapId(1));
        stored->m_Button.SizeToContent();
    }
    HDITEMA item = {};
    // Reads the current format first, so that the owner-draw flag is added to the alignment and
    // other flags instead of replacing them.
    item.mask = HDI_FORMAT;
    if (GetItem(column, &item))
    {
        item.fmt |= HDF_OWNERDRAW;
        SetItem(column, &item);
    }
    Invalidate();
}

void CColumnMenuHeaderCtrl::RemoveColumnButton(LPCSTR title)
{
    ColumnMenuButton* button = FindButton(title);
    if (button != nullptr)
    {
        // The entry leaves the map before the record is deleted, so no lookup can return a
        // dangling pointer.
        m_buttons.RemoveKey(title);
        button->m_Button.DestroyWindow();
        delete button;
    }
    Invalidate();
}

void CColumnMenuHeaderCtrl::OnFirstButton()
{
    OpenMenu(kFirstButtonId);
}

void CColumnMenuHeaderCtrl::OnSecondButton()
{
    OpenMenu(kSecondButtonId);
}

void CColumnMenuHeaderCtrl::OpenMenu(int controlId)
{
    ColumnMenuButton* button = FindButton(controlId);
    if (button == nullptr || button->m_Owner == nullptr)
        return;
    LPCSTR name = MAKEINTRESOURCEA(button->m_MenuId);
    HMENU loaded = ::LoadMenuA(AfxFindResourceHandle(name, MAKEINTRESOURCEA(4)), name); // RT_MENU
    CMenu menu;
    // Attach refuses a null handle, which covers a menu that failed to load. Once attached, the
    // menu is destroyed with the local object on every return, and the popup with it.
    if (!menu.Attach(loaded))
        return;
    HMENU popup = ::GetSubMenu(loaded, 0);
    if (popup == nullptr)
        return;
    const int count = ::GetMenuItemCount(popup);
    for (int index = 0; index < count; ++index)
    {
        CCmdUI state;
        state.m_nID = ::GetMenuItemID(popup, index);
        state.m_nIndex = static_cast<UINT>(index);
        state.m_hMenu = popup;
        state.m_hSubMenu = ::GetSubMenu(popup, index);
        // 0 marks a separator and -1 an item that opens a submenu; neither has a command that the
        // owner could update.
        if (state.m_nID != 0 && state.m_nID != static_cast<UINT>(-1))
            state.DoUpdate(button->m_Owner, FALSE);
    }
    CRect place;
    button->m_Button.GetWindowRect(&place);
    ::TrackPopupMenu(popup, TPM_RIGHTALIGN, place.left, place.bottom, 0, button->m_Owner->m_hWnd, nullptr);
}

void CColumnMenuHeaderCtrl::PlaceButton(const CString& title, const RECT& item)
{
    ColumnMenuButton* button = FindButton(title);
    if (button == nullptr || button->m_Button.m_hWnd == nullptr)
        return;
    CRect own;
    button->m_Button.GetWindowRect(&own);
    // Keeps 2 pixels free at the edges: in an item from 0 to 100 that is 20 high, a button 12 wide
    // gets left 98 - 12 = 86, top 2 and height 16.
    const int right = item.right - 2;
    button->m_Button.SetWindowPos(nullptr, right - own.Width(), item.top + 2, own.Width(),
                                  item.bottom - item.top - 4, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CColumnMenuHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    // The clip region and font set below are undone by RestoreDC, as the device context belongs to
    // the header control.
    const int saved = dc->SaveDC();
    const CRect item(lpDrawItemStruct->rcItem);
    ::IntersectClipRect(dc->GetSafeHdc(), item.left, item.top, item.right, item.bottom);
    ::FillRect(dc->GetSafeHdc(), &item, ::GetSysColorBrush(COLOR_BTNFACE));
    if (GetFont() != nullptr)
        ::SelectObject(dc->GetSafeHdc(), GetFont());
    const int margin = 2 * dc->GetTextExtent(" ", 1).cx;

    char text[256] = "";
    HDITEMA header = {};
    header.mask = HDI_TEXT | HDI_FORMAT;
    header.pszText = text;
    header.cchTextMax = sizeof text - 1;
    GetItem(static_cast<int>(lpDrawItemStruct->itemID), &header);

    CRect textArea = item;
    // Shifts the title of a pressed item; the button keeps its place, since it is positioned from
    // item.
    if ((lpDrawItemStruct->itemState & ODS_SELECTED) != 0)
        textArea.OffsetRect(1, 2);
    textArea.left += margin;
    // Leaves room for the button on the right: with a space 3 pixels wide, margin is 6 and the
    // text ends 24 pixels before the edge.
    textArea.right -= 4 * margin;
    if (!textArea.IsRectEmpty())
        dc->DrawText(text, -1, &textArea, DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER);
    // Placing the button while painting makes it follow when the column is moved or resized.
    PlaceButton(text, item);
    dc->RestoreDC(saved);
}
