/*
 * Draws menus itself and gives popup windows a shadow. PrepareMenu turns items owner-drawn, saves
 * their texts and images in the static maps and packs their sizes into the item data;
 * HandleItemMessage later serves measuring, drawing and mnemonics from these. Separately, a thread
 * hook subclasses popup windows, whose MenuWindowProc enlarges them and paints frame and shadow in
 * the added strip. The two halves meet in s_openBarItemRect, set when an open bar item is drawn
 * and read by the popup frame, and in s_drawCount.
 */
#include "Frame/OwnerDrawnMenus.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "CBitmap.h"
#include "CDC.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CWinApp.h"
#include "Frame/CBoldFontSelector.h"
#include "Frame/CBrushSelector.h"
#include "Frame/CMemoryDC.h"
#include "Frame/CPenSelector.h"
#include "Frame/CTextStyleSelector.h"
#include "Frame/ColourTransforms.h"
#include "Frame/DrawingHelpers.h"

namespace
{
// The list handle is borrowed from a tool bar and is not destroyed here, so the tool bar's list
// must outlive its use in menus.
struct ImageRef
{
    HIMAGELIST list = nullptr;
    int index = -1;
};

// One record per subclassed popup window, created by MenuHook and deleted by ForgetShadow.
struct MenuWindowShadow
{
    HWND window = nullptr;
    // The window rectangle last painted; WM_NCPAINT compares against it to shade the shadow only
    // once.
    RECT paintedRect = {0, 0, 0, 0};
    // The popup's top-left corner on the screen, taken from WM_WINDOWPOSCHANGING.
    POINT origin = {-65535, -65535};
    // The screen behind the popup, captured before it shows; only printing reads it.
    std::unique_ptr<CBitmap> background;
};

// Keyed by command id across all menus, so when two menus share an id, the text prepared last is
// used in both.
std::map<UINT, CString> s_commandTexts;
std::map<HMENU, CString> s_submenuTexts;
std::map<UINT, ImageRef> s_commandImages;
std::map<HMENU, ImageRef> s_submenuImages;
std::map<HWND, MenuWindowShadow*> s_menuWindows;
// Screen coordinates of the bar item last drawn as selected; an empty rectangle means that popups
// get no gap in their top line.
RECT s_openBarItemRect = {0, 0, 0, 0};
// Grows with each owner-drawn menu item handled, so that WM_PRINT can tell whether the popup's
// rows came from here.
int s_drawCount = 0;
HHOOK s_menuHook = nullptr;
int s_hookUsers = 0;

COLORREF Sys(int index)
{
    return ::GetSysColor(index);
}

int TextExtent(CDC& dc, const CString& text)
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc.GetSafeHdc(), text, text.GetLength(), &size);
    return size.cx;
}

// Measures the text as it appears: "&Open" counts as "Open".
CString WithoutFirstAmpersand(CString text)
{
    const int amp = text.Find('&');
    return amp < 0 ? text : text.Left(amp) + text.Mid(amp + 1);
}

int TextWidth(CDC& dc, const MenuItemDescription& item)
{
    if (item.IsSeparator())
        return 0;
    CString text = item.TextPart();
    if (text.IsEmpty())
        return 0;
    // Default items are drawn in bold, so they are measured in bold too; otherwise their text
    // could outgrow the row.
    CBoldFontSelector font(dc, item.IsDefault());
    return TextExtent(dc, WithoutFirstAmpersand(text));
}

int AcceleratorWidth(CDC& dc, const MenuItemDescription& item)
{
    if (item.IsSeparator() || item.m_text.Find('\t') < 0)
        return 0;
    CBoldFontSelector font(dc, item.IsDefault());
    return TextExtent(dc, item.AcceleratorPart());
}

BOOL CALLBACK CollectToolbar(HWND child, LPARAM found)
{
    char name[32] = "";
    ::GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, TOOLBARCLASSNAMEA) == 0)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
    // TRUE keeps the enumeration going, so all tool bars at any depth are gathered.
    return TRUE;
}

// The tool bars whose buttons give the commands their images: those of the frame, else of its
// parent frame (the parent's parent when that is an MDI child).
std::vector<HWND> ToolbarsOf(HWND frame)
{
    std::vector<HWND> toolbars;
    auto collect = [&toolbars](HWND root)
    { ::EnumChildWindows(root, CollectToolbar, reinterpret_cast<LPARAM>(&toolbars)); };
    collect(frame);
    if (toolbars.empty() && frame != nullptr)
    {
        HWND parent = ::GetParent(frame);
        if (parent != nullptr && dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(parent)) != nullptr)
            parent = ::GetParent(parent);
        if (parent != nullptr)
            collect(parent);
    }
    return toolbars;
}

ImageRef ButtonImage(const std::vector<HWND>& toolbars, UINT command)
{
    for (HWND toolbar : toolbars)
    {
        TBBUTTONINFOA button = {};
        button.cbSize = 32;
        button.dwMask = TBIF_COMMAND | TBIF_IMAGE;
        // A negative answer means that this tool bar lacks the command; the search goes on with
        // the next one.
        if (::SendMessageA(toolbar, TB_GETBUTTONINFOA, command, reinterpret_cast<LPARAM>(&button)) < 0)
            continue;
        if (button.idCommand == static_cast<int>(command) && button.iImage != -1)
            return {reinterpret_cast<HIMAGELIST>(::SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0)),
                    button.iImage};
    }
    // The null list tells PrepareMenu that no button supplied an image.
    return {};
}

// Windows can hand a destroyed menu's handle to a new menu, which would then show the old text and
// image. Entries whose handle is no longer a menu are therefore dropped; erase returns the next
// iterator, so the loops advance in both cases.
void ForgetGoneSubmenus()
{
    for (auto it = s_submenuTexts.begin(); it != s_submenuTexts.end();)
        it = ::IsMenu(it->first) ? std::next(it) : s_submenuTexts.erase(it);
    for (auto it = s_submenuImages.begin(); it != s_submenuImages.end();)
        it = ::IsMenu(it->first) ? std::next(it) : s_submenuImages.erase(it);
}

BOOL IsActiveChildSystemMenu(CWnd* frame, HMENU menu)
{
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame);
    CMDIChildWnd* child = mdi != nullptr ? mdi->MDIGetActive() : nullptr;
    // With FALSE, GetSystemMenu returns the menu in use without resetting it.
    return child != nullptr && ::GetSystemMenu(child->GetSafeHwnd(), FALSE) == menu;
}

void FillRect(CDC& dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc.GetSafeHdc(), &rect, brush);
    ::DeleteObject(brush);
}

void FramedRect(CDC& dc, const RECT& rect, COLORREF pen, COLORREF fill)
{
    CPenSelector penIn(dc, pen);
    CBrushSelector brushIn(dc, fill);
    ::Rectangle(dc.GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom);
}

void DrawBackground(CDC& dc, const RECT& r, const MenuItemDescription& item, BOOL selected, BOOL bar,
                    BOOL hot, BOOL inactive)
{
    const COLORREF face = Sys(COLOR_BTNFACE);
    // Highlights a selected popup row, or a bar item under the mouse while the window is active.
    // The remaining cases follow in order: plain popup row, plain bar item, open bar item.
    if ((!bar && selected) || (bar && hot && !inactive))
    {
        const COLORREF fill =
            item.IsDisabled() ? AdjustColour(face, 73, 0) : AdjustColour(Sys(COLOR_HIGHLIGHT), 70, -57);
        if (!bar)
            FramedRect(dc, r, Sys(COLOR_HIGHLIGHT), fill);
        else
        {
            FramedRect(dc, RECT{r.left, r.top, r.right - OwnerDrawnMenus::kShadow, r.bottom},
                       Sys(COLOR_HIGHLIGHT), fill);
            // The strip at the right belongs to the shadow of an open item; painting it in the
            // face colour also wipes an earlier shadow.
            FillRect(dc, RECT{r.right - OwnerDrawnMenus::kShadow, r.top, r.right, r.bottom}, face);
        }
        return;
    }
    if (!bar)
    {
        // A popup row has two tones: the icon column moves 20 percent towards white, the text area
        // 75 percent.
        FillRect(dc, RECT{r.left, r.top, OwnerDrawnMenus::kIconColumn, r.bottom}, AdjustColour(face, 20, 0));
        FillRect(dc, RECT{OwnerDrawnMenus::kIconColumn, r.top, r.right, r.bottom}, AdjustColour(face, 75, 0));
        return;
    }
    if (!selected)
    {
        FillRect(dc, r, face);
        return;
    }
    const RECT open = {r.left, r.top, r.right - OwnerDrawnMenus::kShadow, r.bottom};
    FramedRect(dc, open, Sys(COLOR_3DDKSHADOW), AdjustColour(face, 20, 0));
    // The strip must have its plain colour first, because the loop below reads these pixels back
    // and darkens them.
    FillRect(dc, RECT{open.right, r.top, r.right, r.bottom}, face);
    const int height = r.bottom - r.top;
    // i counts columns inwards from the right edge and j rows downwards. The outermost column
    // starts at row 2 and the next at row 1, which rounds the top corner.
    for (int i = 0; i < OwnerDrawnMenus::kShadow; ++i)
        for (int j = i > 1 ? 0 : 2 - i; j < height - (i < 1 ? 1 : 0) - i - 1; ++j)
        {
            const int x = r.right - i - 1;
            const int y = r.top + j + 4;
            const COLORREF pixel = ::GetPixel(dc.GetSafeHdc(), x, y);
            const int percent = OwnerDrawnMenus::ShadowPercent(i, j);
            ::SetPixel(dc.GetSafeHdc(), x, y,
                       RGB(GetRValue(pixel) * percent / 100, GetGValue(pixel) * percent / 100,
                           GetBValue(pixel) * percent / 100));
        }
}

void DrawTexts(CDC& dc, const RECT& r, const MenuItemDescription& item, BOOL bar, BOOL inactive)
{
    const CString text = item.TextPart();
    if (text.IsEmpty())
        return;
    COLORREF colour = Sys(COLOR_MENUTEXT);
    // An inactive window takes precedence over a disabled item.
    if (inactive)
        colour = Sys(COLOR_BTNSHADOW);
    else if (item.IsDisabled())
        colour = AdjustColour(Sys(COLOR_BTNFACE), -18, 0);
    ::SetTextColor(dc.GetSafeHdc(), colour);
    ::SetBkMode(dc.GetSafeHdc(), TRANSPARENT);
    if (bar)
    {
        // Centred over the visible part of the item, without the shadow strip; bar items show no
        // accelerator text.
        RECT place = {r.left, r.top, r.right - OwnerDrawnMenus::kShadow, r.bottom};
        ::DrawTextA(dc.GetSafeHdc(), text, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // Must match the font choice in TextWidth and AcceleratorWidth, which sized the row.
    CBoldFontSelector font(dc, item.IsDefault());
    RECT place = {r.left + OwnerDrawnMenus::kTextLeft, r.top, r.right, r.bottom};
    ::DrawTextA(dc.GetSafeHdc(), text, -1, &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const CString keys = item.AcceleratorPart();
    if (!keys.IsEmpty())
    {
        // Right-aligned, 12 pixels in from the row's edge, so the accelerators of all rows end in
        // one column.
        RECT right = {r.left, r.top, r.right - 12, r.bottom};
        ::DrawTextA(dc.GetSafeHdc(), keys, -1, &right, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
}

// Works from back to front: the check frame, then the image or, failing that, the check mark. A
// checked item with an image is thus recognised by the frame alone.
void DrawCheckAndImage(CDC& dc, const RECT& r, const MenuItemDescription& item, BOOL selected)
{
    const COLORREF face = Sys(COLOR_BTNFACE);
    if (item.IsChecked())
    {
        COLORREF fill = AdjustColour(Sys(COLOR_HIGHLIGHT), selected ? 50 : 70, selected ? -50 : -57);
        if (item.IsDisabled())
            fill = AdjustColour(face, 73, 0);
        FramedRect(dc, RECT{r.left + 1, r.top + 1, r.left + 20, r.bottom - 1}, Sys(COLOR_HIGHLIGHT), fill);
    }
    if (item.m_imageList != nullptr && item.m_imageIndex >= 0)
    {
        const BOOL disabled = item.IsDisabled();
        // A disabled item gets only the tinted mask of its image. A selected, unchecked one gets
        // the mask at offset 4 and the image over it at offset 2, so it looks raised; other images
        // sit at offset 3.
        if (disabled || (selected && !item.IsChecked()))
        {
            const BOOL raised = !disabled && selected;
            const int offset = raised ? 4 : 3;
            const COLORREF shade =
                raised ? AdjustColour(Sys(COLOR_HIGHLIGHT), 50, -66) : AdjustColour(face, -27, 0);
            IMAGELISTDRAWPARAMS params = {};
            params.cbSize = sizeof params;
            params.himl = item.m_imageList;
            params.i = item.m_imageIndex;
            params.hdcDst = dc.GetSafeHdc();
            params.x = r.left + offset;
            params.y = r.top + offset;
            params.rgbFg = shade;
            params.fStyle = ILD_MASK | ILD_BLEND50;
            ImageList_DrawIndirect(&params);
        }
        if (!disabled)
        {
            const int offset = selected && !item.IsChecked() ? 2 : 3;
            ImageList_Draw(item.m_imageList, item.m_imageIndex, dc.GetSafeHdc(), r.left + offset,
                           r.top + offset, ILD_TRANSPARENT);
        }
        // The image takes the place of the check mark.
        return;
    }
    if (item.IsChecked())
    {
        // SRCAND below leaves the background as it is wherever the check bitmap is white, so the
        // frame's fill shows through.
        HBITMAP check = ::LoadBitmapA(nullptr, MAKEINTRESOURCEA(32760) /* OBM_CHECK */);
        if (check != nullptr)
        {
            HDC memory = ::CreateCompatibleDC(dc.GetSafeHdc());
            HGDIOBJ old = ::SelectObject(memory, check);
            BITMAP info = {};
            ::GetObjectA(check, sizeof info, &info);
            ::BitBlt(dc.GetSafeHdc(), r.left + 5, r.top + 3, info.bmWidth, info.bmHeight, memory, 0, 0,
                     SRCAND);
            ::SelectObject(memory, old);
            ::DeleteDC(memory);
            ::DeleteObject(check);
        }
    }
}

// The frame of a popup inside its shadow; openLine draws the top-row gap towards the open bar item.
void DrawShadowFrame(HDC dc, const RECT& window, const MenuWindowShadow& shadow, BOOL openLine = TRUE)
{
    CDC target;
    target.Attach(dc);
    // Window coordinates, less the strip at the right and bottom that WM_WINDOWPOSCHANGING added
    // for the shadow.
    const RECT outer = {0, 0, window.right - window.left - OwnerDrawnMenus::kShadow,
                        window.bottom - window.top - OwnerDrawnMenus::kShadow};
    {
        // The inner block destroys both selectors while target still holds the context.
        CBrushSelector none(target, CBrushSelector::kNoFill);
        CPenSelector pen(target, Sys(COLOR_3DDKSHADOW));
        ::Rectangle(dc, outer.left, outer.top, outer.right, outer.bottom);
        // Two light outlines inside the dark one cover the rest of the popup's border.
        pen.SetColour(AdjustColour(Sys(COLOR_BTNFACE), 75, 0));
        ::Rectangle(dc, outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1);
        ::Rectangle(dc, outer.left + 2, outer.top + 2, outer.right - 2, outer.bottom - 2);
        // Only a popup directly under the open bar item gets the gap. WM_WINDOWPOSCHANGING moves
        // popups up by one: one placed at y 43 has origin 42, and 42 + 1 matches a bar item ending
        // at 43.
        if (openLine && !::IsRectEmpty(&s_openBarItemRect) && s_openBarItemRect.bottom == shadow.origin.y + 1)
        {
            pen.SetColour(AdjustColour(Sys(COLOR_BTNFACE), 20, 0));
            ::MoveToEx(dc, s_openBarItemRect.left - shadow.origin.x - 3, 0, nullptr);
            ::LineTo(dc, s_openBarItemRect.right - shadow.origin.x - 5, 0);
        }
    }
    // The context belongs to the caller, so it is handed back undeleted.
    target.Detach();
}

// A printed popup: the frame, the three shadow corners copied from the screen under the window
// and the shadow shaded from it, all into the print context.
void PrintShadow(HDC dc, HWND window, const MenuWindowShadow& shadow, BOOL openLine)
{
    RECT frame;
    ::GetWindowRect(window, &frame);
    DrawShadowFrame(dc, frame, shadow, openLine);
    // Without a captured background there is nothing to shade, and only the frame is printed.
    if (!shadow.background)
        return;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // The background serves as the source for shading. The corners are copied as they are, because
    // ShadeShadow starts four pixels in from the left and from the top and leaves out pixels at
    // the rounded ends.
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, static_cast<HBITMAP>(*shadow.background));
    ::BitBlt(dc, 0, height - 4, 8, 4, source, 0, height - 4, SRCCOPY);
    ::BitBlt(dc, width - 4, height - 4, 4, 4, source, width - 4, height - 4, SRCCOPY);
    ::BitBlt(dc, width - 4, 0, 4, 8, source, width - 4, 0, SRCCOPY);
    OwnerDrawnMenus::ShadeShadow(source, dc, width, height);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

MenuWindowShadow* ShadowOf(HWND window)
{
    auto found = s_menuWindows.find(window);
    return found != s_menuWindows.end() ? found->second : nullptr;
}

// Undoes what MenuHook did: drops the record, puts the earlier window procedure back and removes
// the property. Calling it for a window without a record does nothing. Pointers from ShadowOf are
// invalid afterwards.
void ForgetShadow(HWND window)
{
    MenuWindowShadow* shadow = ShadowOf(window);
    if (shadow == nullptr)
        return;
    s_menuWindows.erase(window);
    if (auto previous = reinterpret_cast<WNDPROC>(::GetPropA(window, OwnerDrawnMenus::kOldProcProperty)))
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    ::RemovePropA(window, OwnerDrawnMenus::kOldProcProperty);
    delete shadow;
}

LRESULT CALLBACK MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Read before the switch, because ForgetShadow removes the property while the current message
    // must still reach the earlier procedure.
    auto previous = reinterpret_cast<WNDPROC>(::GetPropA(window, OwnerDrawnMenus::kOldProcProperty));
    MenuWindowShadow* shadow = ShadowOf(window);
    if (previous == nullptr)
        return ::DefWindowProcA(window, message, wParam, lParam);
    switch (message)
    {
    case WM_NCCALCSIZE:
    {
        // The earlier procedure computes the client area first; taking the strip off afterwards
        // makes it non-client area, so the items do not reach into the shadow. The cast holds for
        // both forms of the message, as NCCALCSIZE_PARAMS begins with that rectangle.
        LRESULT result = ::CallWindowProcA(previous, window, message, wParam, lParam);
        auto* rect = reinterpret_cast<RECT*>(lParam);
        rect->right -= OwnerDrawnMenus::kShadow;
        rect->bottom -= OwnerDrawnMenus::kShadow;
        return result;
    }
    case WM_WINDOWPOSCHANGING:
    {
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        // Makes room for the shadow on the right and at the bottom, the counterpart of the
        // reduction in WM_NCCALCSIZE.
        position->cx += OwnerDrawnMenus::kShadow;
        position->cy += OwnerDrawnMenus::kShadow;
        // Moves the popup one pixel up, so that its top line overlaps the bottom of the bar item;
        // DrawShadowFrame relies on this offset.
        position->y -= 1;
        if (shadow != nullptr)
            shadow->origin = {position->x, position->y};
        break;
    }
    case WM_ERASEBKGND:
        // Captured only while the popup is hidden; later the picture would contain the popup
        // itself.
        if (shadow != nullptr && !::IsWindowVisible(window))
        {
            RECT client;
            ::GetClientRect(window, &client);
            RECT area = {shadow->origin.x, shadow->origin.y, shadow->origin.x + client.right + 10,
                         shadow->origin.y + client.bottom + 10};
            shadow->background.reset(CaptureScreenBitmap(area));
        }
        break;
    case WM_SHOWWINDOW:
        // Hiding ends the subclassing. The local shadow pointer is dangling from here on and must
        // not be used.
        if (!wParam)
            ForgetShadow(window);
        break;
    case WM_NCDESTROY:
        ForgetShadow(window);
        return ::CallWindowProcA(previous, window, message, wParam, lParam);
    case WM_PRINT:
        if (shadow != nullptr)
        {
            // If the earlier procedure's printing drew no item through DrawMenuItem, the count is
            // unchanged and the frame is printed without the gap.
            const int drawsBefore = s_drawCount;
            LRESULT result = ::CallWindowProcA(previous, window, message, wParam, lParam);
            PrintShadow(reinterpret_cast<HDC>(wParam), window, *shadow, s_drawCount != drawsBefore);
            return result;
        }
        break;
    case WM_NCPAINT:
        if (shadow != nullptr)
        {
            RECT frame;
            ::GetWindowRect(window, &frame);
            // The shadow is made by darkening the window's own pixels, so shading the same place
            // twice would turn 93 percent into about 86. A popup whose rectangle has not changed
            // is therefore left alone.
            if (!::EqualRect(&frame, &shadow->paintedRect))
            {
                shadow->paintedRect = frame;
                HDC dc = ::GetWindowDC(window);
                DrawShadowFrame(dc, frame, *shadow);
                OwnerDrawnMenus::ShadeShadow(dc, dc, frame.right - frame.left, frame.bottom - frame.top);
                ::ReleaseDC(window, dc);
            }
            // The earlier procedure is not called, as it would paint its own border over this
            // frame.
            return 0;
        }
        break;
    default:
        break;
    }
    return ::CallWindowProcA(previous, window, message, wParam, lParam);
}

LRESULT CALLBACK MenuHook(int code, WPARAM wParam, LPARAM lParam)
{
    // Only meaningful when code is HC_ACTION, which the condition tests before it reads any field.
    auto* message = reinterpret_cast<CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message != nullptr &&
        (message->message == WM_CREATE || message->message == 0x1E2) &&
        OwnerDrawnMenus::IsMenuXP(::GetForegroundWindow()))
    {
        char name[11] = "";
        ::GetClassNameA(message->hwnd, name, sizeof name);
        // "#32768" is the system's window class for popup menus. A window that already has a
        // record is skipped, so it never gets two.
        if (lstrcmpA(name, "#32768") == 0 && ShadowOf(message->hwnd) == nullptr)
        {
            auto* shadow = new MenuWindowShadow;
            shadow->window = message->hwnd;
            s_menuWindows[message->hwnd] = shadow;
            // An existing property means that the window is already subclassed. Saving the
            // procedure again would store MenuWindowProc as its own predecessor, and forwarding
            // would never end.
            if (::GetPropA(message->hwnd, OwnerDrawnMenus::kOldProcProperty) == nullptr)
            {
                LONG_PTR previous = ::GetWindowLongPtrA(message->hwnd, GWLP_WNDPROC);
                ::SetPropA(message->hwnd, OwnerDrawnMenus::kOldProcProperty,
                           reinterpret_cast<HANDLE>(previous));
                // Zero means that the procedure was not replaced, so the saved one is taken back.
                if (::SetWindowLongPtrA(message->hwnd, GWLP_WNDPROC,
                                        reinterpret_cast<LONG_PTR>(MenuWindowProc)) == 0)
                    ::RemovePropA(message->hwnd, OwnerDrawnMenus::kOldProcProperty);
            }
        }
    }
    // Passed on in every case, so other hooks of the thread keep working.
    return ::CallNextHookEx(s_menuHook, code, wParam, lParam);
}
} // namespace

// Splits at the first tab: "&Open\tCtrl+O" gives "&Open" here and "Ctrl+O" from AcceleratorPart.
// Without a tab, the whole text is returned here and the other part is empty.
CString MenuItemDescription::TextPart() const
{
    const int tab = m_text.Find('\t');
    return tab < 0 ? m_text : m_text.Left(tab);
}

CString MenuItemDescription::AcceleratorPart() const
{
    const int tab = m_text.Find('\t');
    return tab < 0 ? CString() : m_text.Mid(tab + 1);
}

namespace OwnerDrawnMenus
{
void SetMenuXP(HWND window, BOOL on)
{
    if (on)
        ::SetPropA(window, kFrameProperty, reinterpret_cast<HANDLE>(1));
    else
        ::RemovePropA(window, kFrameProperty);
}

BOOL IsMenuXP(HWND window)
{
    return window != nullptr && ::GetPropA(window, kFrameProperty) != nullptr;
}

// The text plus 2, at least 16, plus a margin of 4: a text height of 13 gives 20, and 20 gives 26.
int ItemHeight(int textHeight)
{
    return std::max(textHeight + 2, 16) + 4;
}

int SeparatorHeight(int textHeight)
{
    return textHeight / 2 + 2;
}

// Puts the text width in the high word, the accelerator width in bits 8 to 15 and the height in
// the low byte: 100, 40 and 20 give 0x642814. The accelerator width must stay at or below 255, and
// the height must not be 0, since a zero low byte marks a bar item.
UINT PackItemData(int textWidth, int acceleratorWidth, int height)
{
    return (static_cast<UINT>(textWidth) << 16) | ((static_cast<UINT>(acceleratorWidth) << 8) & 0xFF00) |
           (static_cast<UINT>(height) & 0xFF);
}

// Fills the description from the menu itself and from the maps of PrepareMenu. FALSE means that
// the item could not be queried; its text and image are then not updated. A separator succeeds
// with an empty text and no image.
BOOL DescribeItem(HMENU menu, UINT item, BOOL byPosition, MenuItemDescription& description)
{
    description.m_info = {};
    description.m_info.cbSize = 44;
    description.m_info.fMask = 0x37;
    if (!::GetMenuItemInfoA(menu, item, byPosition, &description.m_info))
        return FALSE;
    description.m_text.Empty();
    description.m_imageList = nullptr;
    description.m_imageIndex = -1;
    if (description.IsSeparator())
        return TRUE;
    const MENUITEMINFOA& info = description.m_info;
    if (info.hSubMenu != nullptr)
    {
        auto text = s_submenuTexts.find(info.hSubMenu);
        if (text != s_submenuTexts.end())
            description.m_text = text->second;
        auto image = s_submenuImages.find(info.hSubMenu);
        if (image != s_submenuImages.end())
        {
            description.m_imageList = image->second.list;
            description.m_imageIndex = image->second.index;
        }
    }
    // A submenu without a text under its own handle falls back to the text stored under its id.
    if (description.m_text.IsEmpty())
    {
        auto text = s_commandTexts.find(info.wID);
        if (text != s_commandTexts.end())
            description.m_text = text->second;
    }
    // Images have no such fallback: a submenu shows only an image stored under its handle.
    if (info.hSubMenu == nullptr)
    {
        auto image = s_commandImages.find(info.wID);
        if (image != s_commandImages.end())
        {
            description.m_imageList = image->second.list;
            description.m_imageIndex = image->second.index;
        }
    }
    return TRUE;
}

// Works in phases that depend on each other: mark the items and record their texts and images,
// find the widest text and accelerator, then store the common sizes in each item. Bar mode does
// only the first phase and sizes each item singly. The result is FALSE when disabled or without a
// menu.
BOOL PrepareMenu(CWnd* frame, HMENU menu, BOOL enable, BOOL barMode)
{
    if (!enable || menu == nullptr)
        return FALSE;
    ForgetGoneSubmenus();
    CWnd* main = AfxGetMainWnd();
    HWND measureWindow = main != nullptr ? main->GetSafeHwnd() : nullptr;
    HDC screen = ::GetDC(measureWindow);
    CDC dc;
    dc.Attach(screen);
    {
        // The same font as in DrawMenuItem, so that the measured widths fit the drawn text.
        CTextStyleSelector font(dc, DEFAULT_GUI_FONT);
        TEXTMETRICA metrics = {};
        ::GetTextMetricsA(screen, &metrics);
        const int itemHeight = ItemHeight(metrics.tmHeight);
        const int separatorHeight = SeparatorHeight(metrics.tmHeight);
        std::vector<HWND> toolbars;
        if (frame != nullptr && !barMode)
        {
            // The system menu of the active MDI child keeps its standard items. Clearing the
            // rectangle stops its popup from drawing a gap for a bar item opened earlier.
            if (IsActiveChildSystemMenu(frame, menu))
            {
                s_openBarItemRect = {0, 0, 0, 0};
                dc.Detach();
                ::ReleaseDC(measureWindow, screen);
                return enable;
            }
            toolbars = ToolbarsOf(frame->GetSafeHwnd());
        }
        const int count = ::GetMenuItemCount(menu);
        for (int position = 0; position < count; ++position)
        {
            char text[256] = "";
            MENUITEMINFOA item = {};
            item.cbSize = 44;
            item.fMask = 0x16; // id, submenu, type
            item.dwTypeData = text;
            // Leaves room for the ending zero; longer texts are cut.
            item.cch = sizeof text - 1;
            if (!::GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &item))
                continue;
            // Items marked by an earlier call keep their recorded texts, so a menu can be prepared
            // repeatedly. They still take part in the measuring below. Bitmap items of a bar stay
            // with the system.
            if ((item.fType & MFT_OWNERDRAW) != 0 || (barMode && (item.fType & MFT_BITMAP) != 0))
                continue;
            const BOOL separator = (item.fType & MFT_SEPARATOR) != 0;
            MENUITEMINFOA written = item;
            // Limits the write to the item's type; its id, submenu and state stay as they are.
            written.fMask = MIIM_FTYPE;
            written.fType |= MFT_OWNERDRAW;
            if (barMode)
            {
                RECT measure = {0, 0, 1000, 0};
                ::DrawTextA(screen, text, -1, &measure, DT_SINGLELINE | DT_CALCRECT);
                written.fMask |= MIIM_DATA;
                // The width goes into the high word and the low byte stays 0, by which measuring
                // and drawing recognise a bar item.
                written.dwItemData = static_cast<ULONG_PTR>(measure.right - measure.left) << 16;
            }
            ::SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &written);
            if (separator)
                continue;
            // Stored for submenus as well, as the fallback that DescribeItem uses.
            s_commandTexts[item.wID] = text;
            if (item.hSubMenu != nullptr)
                s_submenuTexts[item.hSubMenu] = text;
            if (toolbars.empty())
                continue;
            ImageRef image = ButtonImage(toolbars, item.wID);
            if (image.list == nullptr)
                continue;
            if (item.hSubMenu != nullptr)
                s_submenuImages[item.hSubMenu] = image;
            else
                s_commandImages[item.wID] = image;
        }
        if (!barMode)
        {
            // DescribeItem reads the maps, so this must follow the loop that fills them. Every row
            // gets the widest text and accelerator of the whole menu, which keeps the columns
            // aligned.
            int widestText = 0;
            int widestKeys = 0;
            for (int position = 0; position < count; ++position)
            {
                MenuItemDescription item;
                if (!DescribeItem(menu, static_cast<UINT>(position), TRUE, item))
                    continue;
                widestText = std::max(widestText, TextWidth(dc, item));
                widestKeys = std::max(widestKeys, AcceleratorWidth(dc, item));
            }
            for (int position = 0; position < count; ++position)
            {
                MENUITEMINFOA item = {};
                item.cbSize = 44;
                item.fMask = MIIM_FTYPE;
                if (!::GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &item))
                    continue;
                item.fMask = MIIM_DATA;
                // A separator carries only its height; its widths are zero.
                item.dwItemData = (item.fType & MFT_SEPARATOR) != 0
                                      ? static_cast<ULONG_PTR>(separatorHeight)
                                      : PackItemData(widestText, widestKeys, itemHeight);
                ::SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &item);
            }
        }
    }
    dc.Detach();
    ::ReleaseDC(measureWindow, screen);
    return enable;
}

BOOL PrepareMenuBar(CWnd* frame)
{
    const BOOL marked = frame != nullptr && IsMenuXP(frame->GetSafeHwnd());
    HMENU menu = marked ? ::GetMenu(frame->GetSafeHwnd()) : nullptr;
    // A marked frame without a menu still answers TRUE, as the result then only tells whether it
    // is marked.
    if (menu == nullptr)
        return marked;
    return PrepareMenu(frame, menu, TRUE, TRUE);
}

void MeasureMenuItem(MEASUREITEMSTRUCT* measure)
{
    if (measure == nullptr || measure->CtlType != ODT_MENU)
        return;
    // Undoes PackItemData: 0x642814 gives height 20 and width 100 + 40 + 42 = 182. A bar item 30
    // wide has a zero low byte and becomes 34 wide, with height 0.
    const UINT data = static_cast<UINT>(measure->itemData);
    measure->itemHeight = data & 0xFF;
    measure->itemWidth =
        measure->itemHeight != 0 ? (data >> 16) + ((data >> 8) & 0xFF) + 42 : (data >> 16) + 4;
}

void DrawMenuItem(DRAWITEMSTRUCT* draw, HWND frame)
{
    if (draw == nullptr || draw->CtlType != ODT_MENU)
        return;
    MenuItemDescription item;
    // For menus, hwndItem holds the menu handle, and itemID is looked up as a command id, not a
    // position.
    if (!DescribeItem(reinterpret_cast<HMENU>(draw->hwndItem), draw->itemID, FALSE, item))
    {
        // Counted even when nothing could be drawn, so the item still counts as handled here.
        ++s_drawCount;
        return;
    }
    const RECT r = draw->rcItem;
    const BOOL selected = (draw->itemState & ODS_SELECTED) != 0;
    const BOOL bar = (static_cast<UINT>(draw->itemData) & 0xFF) == 0;
    const BOOL hot = (draw->itemState & ODS_HOTLIGHT) != 0;
    const BOOL inactive = (draw->itemState & ODS_INACTIVE) != 0;
    CDC target;
    target.Attach(draw->hDC);
    {
        // The inner block destroys the memory context and the font selector before target lets go
        // of the context they work on.
        CMemoryDC dc(target, CRect(r));
        CTextStyleSelector font(dc, DEFAULT_GUI_FONT);
        DrawBackground(dc, r, item, selected, bar, hot, inactive);
        if (item.IsSeparator())
        {
            CPenSelector pen(dc, AdjustColour(Sys(COLOR_BTNFACE), -18, 0));
            const int middle = (r.top + r.bottom) / 2;
            ::MoveToEx(dc.GetSafeHdc(), r.left + kTextLeft, middle, nullptr);
            ::LineTo(dc.GetSafeHdc(), r.right - 1, middle);
        }
        else
        {
            DrawTexts(dc, r, item, bar, inactive);
            if (!bar)
                DrawCheckAndImage(dc, r, item, selected);
        }
    }
    target.Detach();
    if (bar && selected && frame != nullptr)
    {
        // GetMenuItemRect answers in screen coordinates while the drawn item is in client ones.
        // The first item supplies top and bottom, and the converted corner the left edge.
        RECT first = {0, 0, 0, 0};
        ::GetMenuItemRect(frame, ::GetMenu(frame), 0, &first);
        POINT corner = {r.left, r.top};
        ::ClientToScreen(frame, &corner);
        // Kept for DrawShadowFrame, which opens the popup's top line along this width; the shadow
        // strip is left out.
        s_openBarItemRect = {corner.x, first.top, corner.x + (r.right - r.left) - kShadow, first.bottom};
    }
    ++s_drawCount;
}

BOOL IsOwnerDrawnMenu(HMENU menu)
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    // Judges the menu by its first item alone; an empty menu makes the query fail and gives FALSE.
    return ::GetMenuItemInfoA(menu, 0, TRUE, &item) && (item.fType & MFT_OWNERDRAW) != 0;
}

LRESULT FindMenuMnemonic(HMENU menu, char ch, UINT flags)
{
    // Answers only when the flags are 0 or name a popup that is not a system menu; anything else
    // gets 0.
    if (flags != 0 && !((flags & MF_POPUP) != 0 && (flags & MF_SYSMENU) == 0))
        return 0;
    // With a zero high word, CharUpperA takes its argument as one character instead of a string
    // pointer and returns it in upper case.
    const char wanted = static_cast<char>(reinterpret_cast<UINT_PTR>(
        ::CharUpperA(reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(static_cast<unsigned char>(ch))))));
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position)
    {
        MenuItemDescription item;
        if (!DescribeItem(menu, static_cast<UINT>(position), TRUE, item) || item.IsSeparator())
            continue;
        CString text = item.TextPart();
        text.MakeUpper();
        // Starts at the last character but one, so index + 1 stays within the text; texts shorter
        // than two characters are skipped. The second ampersand of "&&" does not count as a
        // mnemonic mark: "E&xit" matches X, "A&&B" matches nothing.
        for (int index = text.GetLength() - 2; index >= 0; --index)
            if (text[index] == '&' && text[index + 1] == wanted && (index == 0 || text[index - 1] != '&'))
                return static_cast<LRESULT>(position) | 0x20000;
    }
    return 0;
}

// TRUE means that the message was handled and result holds the answer. FALSE leaves result
// untouched, and the owner should go on with its usual handling.
BOOL HandleItemMessage(HWND owner, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_MEASUREITEM)
    {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (measure == nullptr || measure->CtlType != ODT_MENU)
            return FALSE;
        MeasureMenuItem(measure);
        result = TRUE;
        return TRUE;
    }
    if (message == WM_DRAWITEM)
    {
        auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // For WM_DRAWITEM, a wParam of 0 means that a menu sent it; controls pass their id.
        if (draw == nullptr || draw->CtlType != ODT_MENU || wParam != 0)
            return FALSE;
        DrawMenuItem(draw, owner);
        result = TRUE;
        return TRUE;
    }
    if (message == WM_MENUCHAR)
    {
        auto menu = reinterpret_cast<HMENU>(lParam);
        if (!IsOwnerDrawnMenu(menu))
            return FALSE;
        result = FindMenuMnemonic(menu, static_cast<char>(LOWORD(wParam)), HIWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// Counts its users and sets the hook only once, for the calling thread. Each call needs a matching
// RemoveMenuHook.
void InstallMenuHook()
{
    ++s_hookUsers;
    if (s_menuHook == nullptr)
        s_menuHook = ::SetWindowsHookExA(WH_CALLWNDPROC, MenuHook, nullptr, ::GetCurrentThreadId());
}

void RemoveMenuHook()
{
    if (s_hookUsers > 0)
        --s_hookUsers;
    if (s_hookUsers != 0)
        return;
    // Popups still subclassed get their earlier procedure back before the hook goes. ForgetShadow
    // erases the entry, so the loop takes the first one anew each time.
    while (!s_menuWindows.empty())
        ForgetShadow(s_menuWindows.begin()->first);
    if (s_menuHook != nullptr)
        ::UnhookWindowsHookEx(s_menuHook);
    s_menuHook = nullptr;
}

BOOL IsMenuHookInstalled()
{
    return s_menuHook != nullptr;
}

int HookUsers()
{
    return s_hookUsers;
}

// The share of brightness a shadow pixel keeps, lower further in: at distance 3, positions 0 to 3
// give 93, 88, 83 and 78. Distance 0 gives 93 everywhere, and the first three positions soften the
// strip's end.
int ShadowPercent(int distance, int position)
{
    int k = distance;
    if (position == 0)
        k = 0;
    else if (position == 1)
        k = distance > 1 ? 1 : 0;
    else if (position == 2)
        k = distance > 1 ? 2 : distance;
    return 93 - 5 * k;
}

// Darkens the bottom strip and then the right one. Source and target may be the same context, as
// in WM_NCPAINT, so the strips must not overlap, or shared pixels would darken twice.
void ShadeShadow(HDC source, HDC target, int width, int height)
{
    auto shade = [source, target](int x, int y, int percent)
    {
        const COLORREF pixel = ::GetPixel(source, x, y);
        ::SetPixel(target, x, y,
                   RGB(GetRValue(pixel) * percent / 100, GetGValue(pixel) * percent / 100,
                       GetBValue(pixel) * percent / 100));
    };
    for (int i = 0; i <= width - 2; ++i)
    {
        // Rounds both ends of the bottom strip. At width 100, i = 0 starts at row 2, i = 93 (x 97)
        // covers three rows and i = 94 (x 98) a single one; beyond that, first reaches last and
        // nothing is drawn.
        const int first = i <= 1 ? 2 - i : (i > width - 7 ? i - width + 7 : 0);
        const int last = i > width - 8 ? width - i - 4 : 4;
        for (int j = first; j < last; ++j)
            shade(i + 4, height - j - 1, ShadowPercent(j, i));
    }
    // The right strip begins four pixels below the top, and each column stops just above the rows
    // that the bottom strip has already shaded.
    for (int i = 0; i < 4; ++i)
        for (int j = i > 1 ? 0 : 2 - i; j < height - (i <= 0 ? 1 : 0) - i - 5; ++j)
            shade(width - i - 1, j + 4, ShadowPercent(i, j));
}

int DrawCount()
{
    return s_drawCount;
}
} // namespace OwnerDrawnMenus
