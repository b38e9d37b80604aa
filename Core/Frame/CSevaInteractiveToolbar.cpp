/*
 * Implements a button bar that lays out, paints and hit-tests its own buttons. SetButtons fills
 * the list, and GetItemRect turns it into positions that painting, hit testing and the layout size
 * share, so a placement change belongs there. DrawButton copies a picture from the strip and
 * DrawAttribute lays the current value over it where the picture stands for an attribute. A click
 * runs from OnLButtonDown through OnMouseMove to OnLButtonUp, with m_pressed as the state between
 * them. Tip texts come from other modules by slot messages.
 */
#include "Frame/CSevaInteractiveToolbar.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Module.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CSevaInteractiveToolbar, CControlBar)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaInteractiveToolbar, CControlBar)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr char kNoneText[] = "None";

// Searches the picture table, so image 13 gives Pattern (2) and image 16 gives LineColour1 (3).
// The result -1 marks an ordinary button that has only its strip picture.
int AttributeOfImage(int image)
{
    for (int attribute = 0; attribute < CSevaInteractiveToolbar::AttributeCount; ++attribute)
        if (CSevaInteractiveToolbar::kAttributeImages[attribute] == image)
            return attribute;
    return -1;
}

// The same search by command id: 32772 gives Pattern (2), and a command outside the table gives
// -1.
int AttributeOfCommand(UINT command)
{
    for (int attribute = 0; attribute < CSevaInteractiveToolbar::AttributeCount; ++attribute)
        if (CSevaInteractiveToolbar::kAttributeCommands[attribute] == command)
            return attribute;
    return -1;
}
} // namespace

CSevaInteractiveToolbar::~CSevaInteractiveToolbar()
{
    // The bar owns the strip that LoadBitmap created, so the handle must not be shared with
    // another owner.
    if (m_strip != nullptr)
        ::DeleteObject(m_strip);
}

BOOL CSevaInteractiveToolbar::Create(CWnd* parent, DWORD style, UINT id)
{
    // The low 16 bits hold the control bar's own style flags and are kept in m_dwStyle. Only the
    // high bits, with WS_CHILD always added, reach the window.
    m_dwStyle = style & 0xFFFF;
    if (id == kStandardToolbarId)
        m_dwStyle |= 0x100;
    CRect empty;
    return CWnd::Create(nullptr, nullptr, (style & ~0xFFFFu) | WS_CHILD, empty, parent, id);
}

void CSevaInteractiveToolbar::SetSizes(CSize button, CSize image)
{
    m_buttonSize = button;
    m_imageSize = image;
}

BOOL CSevaInteractiveToolbar::LoadBitmap(UINT resourceId)
{
    // The module that holds the resource is looked up first, since the bitmap may lie in a library
    // and not in the program.
    HINSTANCE module =
        AfxFindResourceHandle(MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    HBITMAP strip = ::CreateMappedBitmap(module, resourceId, 0, nullptr, 0);
    if (strip == nullptr)
        return FALSE;
    // The old strip goes only after the new one has loaded, so a failed load leaves the bar with
    // its present pictures.
    if (m_strip != nullptr)
        ::DeleteObject(m_strip);
    m_strip = strip;
    return TRUE;
}

BOOL CSevaInteractiveToolbar::SetButtons(const UINT* ids, int count)
{
    m_buttons.clear();
    int image = 0;
    for (int index = 0; index < count; ++index)
    {
        // A null id array makes every entry a separator.
        const UINT id = ids != nullptr ? ids[index] : 0;
        // Only command buttons advance the picture number; a separator keeps its width in that
        // field instead. The ids {100, 0, 200} get the image values 0, 8 and 1.
        m_buttons.push_back(
            {id, id == 0 ? static_cast<UINT>(TBSTYLE_SEP) : 0u, id == 0 ? kSeparatorWidth : image++});
    }
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

// Adds up the widths of the items before the index. With 23-pixel buttons and the ids {100, 0,
// 200}, the third item starts at the left border + 23 + 8. An index equal to GetCount() is allowed
// and gives the place just after the last item.
CRect CSevaInteractiveToolbar::GetItemRect(int index) const
{
    int left = m_cxLeftBorder;
    for (int position = 0; position < index && position < GetCount(); ++position)
        left += m_buttons[static_cast<size_t>(position)].id == 0 ? kSeparatorWidth : GetButtonWidth();
    const int width = index < GetCount() && m_buttons[static_cast<size_t>(index)].id == 0 ? kSeparatorWidth
                                                                                          : GetButtonWidth();
    return CRect(left, m_cyTopBorder, left + width, m_cyTopBorder + GetButtonHeight());
}

int CSevaInteractiveToolbar::HitTest(CPoint point) const
{
    // Separators never count as hit. PtInRect leaves out the right and bottom edges, so a point on
    // the border of two neighbours belongs to the right one alone.
    for (int index = 0; index < GetCount(); ++index)
        if (m_buttons[static_cast<size_t>(index)].id != 0 && GetItemRect(index).PtInRect(point))
            return index;
    return -1;
}

CSize CSevaInteractiveToolbar::CalcFixedLayout(BOOL, BOOL)
{
    // The left edge of the place after the last item is the left border plus the width of all
    // items.
    const CRect last = GetItemRect(GetCount());
    // The set height is a minimum: a bar with m_height 0 is as high as its buttons and borders.
    const int height = std::max(m_height, GetButtonHeight() + m_cyTopBorder + m_cyBottomBorder);
    return CSize(last.left + m_cxRightBorder, height);
}

void CSevaInteractiveToolbar::SetAttribute(Attribute attribute, const int* value)
{
    if (value == nullptr || attribute < 0 || attribute >= AttributeCount)
        return;
    m_attributes[attribute] = *value;
    // No erase is asked for, because OnPaint fills the whole client area itself.
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

BOOL CSevaInteractiveToolbar::GetToolTipText(UINT command, CString& text) const
{
    // A command that shows no attribute is answered with FALSE and leaves the caller's text
    // untouched.
    const int attribute = AttributeOfCommand(command);
    if (attribute < 0)
        return FALSE;
    text.Empty();
    if (attribute == Pattern)
    {
        int32_t pattern = m_attributes[Pattern];
        int32_t index = 0;
        // The stored value is a pattern code, while the tip shows its list index: index 7 reads
        // "007". When the code cannot be converted the text stays empty and becomes "None" below.
        if (SendToSlot(SLOT_CORE, WM_CORE_CODE_TO_INDEX, reinterpret_cast<WPARAM>(&pattern),
                       reinterpret_cast<LPARAM>(&index)) != 0)
            text.Format("%03d", index);
    }
    else
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_TEXT, static_cast<WPARAM>(m_attributes[attribute]),
                   reinterpret_cast<LPARAM>(&text));
    if (text.IsEmpty())
        text = kNoneText;
    return TRUE;
}

// The image must be one of kAttributeImages, as DrawButton checks before the call; the result of
// the lookup is used as an array index without a further test.
void CSevaInteractiveToolbar::DrawAttribute(HDC dc, int image, const CRect& imageRect) const
{
    const int attribute = AttributeOfImage(image);
    if (attribute == Pattern)
    {
        RECT white = imageRect;
        ::FillRect(dc, &white, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        int32_t pattern = m_attributes[Pattern];
        int32_t iconId = 0;
        SendToSlot(SLOT_CORE, WM_CORE_GET_PATTERN_ICON_ID, reinterpret_cast<WPARAM>(&pattern),
                   reinterpret_cast<LPARAM>(&iconId));
        HINSTANCE module =
            AfxFindResourceHandle(MAKEINTRESOURCEA(iconId), MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */);
        // An icon from LoadIcon is shared by the system, so it is not destroyed here.
        if (HICON icon = iconId != 0 ? ::LoadIconA(module, MAKEINTRESOURCEA(iconId)) : nullptr)
        {
            // The icon is drawn on white in a memory bitmap and then combined by AND. Over the
            // white ground filled above, this leaves the icon's own colours.
            HDC memory = ::CreateCompatibleDC(dc);
            HBITMAP bitmap = ::CreateCompatibleBitmap(dc, imageRect.Width(), imageRect.Height());
            HGDIOBJ old = ::SelectObject(memory, bitmap);
            RECT all = {0, 0, imageRect.Width(), imageRect.Height()};
            ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
            ::DrawIconEx(memory, 0, 0, icon, imageRect.Width(), imageRect.Height(), 0, nullptr, DI_NORMAL);
            ::BitBlt(dc, imageRect.left, imageRect.top, imageRect.Width(), imageRect.Height(), memory, 0, 0,
                     SRCAND);
            ::SelectObject(memory, old);
            ::DeleteObject(bitmap);
            ::DeleteDC(memory);
        }
        return;
    }
    // The high byte is cut off because GDI reads it as a palette flag in a COLORREF; 0x020000FF
    // becomes plain red, 0x0000FF.
    const COLORREF colour = static_cast<COLORREF>(m_attributes[attribute]) & 0xFFFFFF;
    if (attribute == SwatchColour1 || attribute == SwatchColour2)
    {
        // The inset of 3 pixels leaves the strip picture visible as a frame: a 16 by 15 image gets
        // a swatch of 10 by 9.
        RECT swatch = {imageRect.left + 3, imageRect.top + 3, imageRect.right - 3, imageRect.bottom - 3};
        HBRUSH brush = ::CreateSolidBrush(colour);
        ::FillRect(dc, &swatch, brush);
        ::DeleteObject(brush);
        return;
    }
    HPEN pen = ::CreatePen(PS_SOLID, 4, colour);
    // The old pen is selected back before the delete, since a pen still selected into a context
    // must not be deleted.
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, imageRect.left + 2, imageRect.top + 14, nullptr);
    ::LineTo(dc, imageRect.left + 14, imageRect.top + 14);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

void CSevaInteractiveToolbar::DrawButton(HDC dc, int index, const CRect& rect) const
{
    const Button& button = m_buttons[static_cast<size_t>(index)];
    if (button.id == 0)
        return;
    RECT face = rect;
    ::FillRect(dc, &face, ::GetSysColorBrush(COLOR_BTNFACE));
    if (index == m_pressed)
        ::DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT);
    // Centres the picture in the button: a 16 by 15 image in a 23 by 22 button starts 3 pixels in
    // from the left and the top.
    const CRect image(rect.left + (rect.Width() - m_imageSize.cx) / 2,
                      rect.top + (rect.Height() - m_imageSize.cy) / 2,
                      rect.left + (rect.Width() - m_imageSize.cx) / 2 + m_imageSize.cx,
                      rect.top + (rect.Height() - m_imageSize.cy) / 2 + m_imageSize.cy);
    // Image 13 is the pattern, whose whole rectangle DrawAttribute paints white, so copying the
    // strip there would be wasted. For the others the source column is the image number times the
    // width: image 2 starts at x = 32.
    if (m_strip != nullptr && button.image != 13)
    {
        HDC memory = ::CreateCompatibleDC(dc);
        HGDIOBJ old = ::SelectObject(memory, m_strip);
        ::BitBlt(dc, image.left, image.top, m_imageSize.cx, m_imageSize.cy, memory,
                 button.image * m_imageSize.cx, 0, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
    }
    if (AttributeOfImage(button.image) >= 0)
        DrawAttribute(dc, button.image, image);
}

void CSevaInteractiveToolbar::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    CRect client;
    GetClientRect(&client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    for (int index = 0; index < GetCount(); ++index)
        DrawButton(dc, index, GetItemRect(index));
    ::EndPaint(m_hWnd, &paint);
}

void CSevaInteractiveToolbar::SendToOwner(UINT message, WPARAM wParam) const
{
    // A child window has no owner, so the parent is then the receiver.
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (owner == nullptr)
        owner = ::GetParent(m_hWnd);
    if (owner != nullptr)
        ::SendMessageA(owner, message, wParam, 0);
}

void CSevaInteractiveToolbar::OnLButtonDown(UINT, CPoint point)
{
    // HitTest's -1 doubles as the state for no button pressed. The capture below keeps mouse
    // messages coming when the pointer leaves the bar, so the release is not missed.
    m_pressed = HitTest(point);
    if (m_pressed < 0)
        return;
    ::SetCapture(m_hWnd);
    SendToOwner(kSetMessageString, m_buttons[static_cast<size_t>(m_pressed)].id);
    Invalidate(FALSE);
}

void CSevaInteractiveToolbar::OnMouseMove(UINT, CPoint point)
{
    if (m_pressed >= 0 && HitTest(point) != m_pressed)
    {
        SendToOwner(kSetMessageString, kIdleMessage);
        Invalidate(FALSE);
    }
}

void CSevaInteractiveToolbar::OnLButtonUp(UINT, CPoint point)
{
    if (m_pressed < 0)
        return;
    // The state is cleared before the messages go out, so a command handler that runs its own
    // message loop finds no button pressed. The command is sent last, after the idle prompt.
    const int pressed = m_pressed;
    m_pressed = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    Invalidate(FALSE);
    SendToOwner(kSetMessageString, kIdleMessage);
    if (HitTest(point) == pressed)
        SendToOwner(WM_COMMAND, m_buttons[static_cast<size_t>(pressed)].id);
}
