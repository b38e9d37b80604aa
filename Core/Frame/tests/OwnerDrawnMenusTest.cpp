// The owner-drawn menus by their numbers: item data, measured sizes, drawn colours, tool bar images,
// mnemonics, the hook's counting and the shadow's shading percentages.
#include "ClassicFrameFixture.h"

#include <commctrl.h>

#include "Frame/ColourTransforms.h"
#include "Frame/OwnerDrawnMenus.h"

namespace
{
using OwnerDrawnMenusTest = ClassicFrameFixture;
namespace Menus = OwnerDrawnMenus;

// Measures with the same stock font the menus are expected to use, so that the expected sizes
// follow the machine's font instead of being fixed numbers.
struct GuiFontMetrics
{
    int height = 0;
    int Width(const char* text) const
    {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SIZE size = {0, 0};
        GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return size.cx;
    }
    GuiFontMetrics()
    {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc, &metrics);
        height = metrics.tmHeight;
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
    }
};

// Looks the item up by position, not by command, because the separator has no command of its own.
// If the lookup fails the result is 0, as the structure starts zeroed.
ULONG_PTR DataOf(HMENU menu, int position)
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_DATA;
    GetMenuItemInfoA(menu, position, TRUE, &item);
    return item.dwItemData;
}

// The tests rely on these positions: 0 and 1 have text and keys, 2 is the separator, and 3 has
// both a doubled ampersand and a single one before the "w". "S" is short on purpose of the widths,
// as it must take over those of the wider items. The caller destroys the menu.
HMENU FilePopup()
{
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 301, "Save\tCtrl+S");
    AppendMenuA(popup, MF_STRING, 302, "S\tF2");
    AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(popup, MF_STRING | MF_CHECKED, 303, "&&Print Vie&w");
    return popup;
}
} // namespace

TEST_F(OwnerDrawnMenusTest, ItemsAreMeasuredByTheirWidestTextAndKeys)
{
    const GuiFontMetrics font;
    HMENU popup = FilePopup();
    ASSERT_TRUE(Menus::PrepareMenu(m_frame, popup, TRUE, FALSE));
    EXPECT_TRUE(Menus::IsOwnerDrawnMenu(popup));
    // With a font 13 pixels high, max(15, 16) + 4 gives 20: the 16 keeps room for an image when
    // the font is small.
    const int height = std::max(font.height + 2, 16) + 4;
    // Only the first "&" goes: the doubled one of "&&Print" leaves one standing in the measured text.
    const int widestText = std::max(font.Width("Save"), font.Width("&Print Vie&w"));
    const int widestKeys = std::max(font.Width("Ctrl+S"), font.Width("F2"));
    EXPECT_EQ(Menus::PackItemData(widestText, widestKeys, height), DataOf(popup, 0));
    EXPECT_EQ(DataOf(popup, 0), DataOf(popup, 1)) << "every item takes the widest parts";
    // For the same 13-pixel font this is 13 / 2 + 2 = 8, with no width parts packed in.
    EXPECT_EQ(static_cast<ULONG_PTR>(font.height / 2 + 2), DataOf(popup, 2)) << "a separator's height alone";

    MEASUREITEMSTRUCT measure = {ODT_MENU, 0, 301, 0, 0, DataOf(popup, 0)};
    Menus::MeasureMenuItem(&measure);
    EXPECT_EQ(static_cast<UINT>(height), measure.itemHeight);
    // Only the low byte of the keys' width counts. A text of 70 and keys of 40 pixels give 70 + 40
    // + 42 = 152.
    EXPECT_EQ(static_cast<UINT>(widestText + (widestKeys & 0xFF) + 42), measure.itemWidth);
    MenuItemDescription save;
    ASSERT_TRUE(Menus::DescribeItem(popup, 301, FALSE, save));
    EXPECT_STREQ("Save", save.TextPart());
    EXPECT_STREQ("Ctrl+S", save.AcceleratorPart());
    EXPECT_EQ(nullptr, save.m_imageList) << "no tool bar gives it an image";
    DestroyMenu(popup);
}

TEST_F(OwnerDrawnMenusTest, ABarItemIsMeasuredByItsTextAlone)
{
    // The data holds a text width of 37 above the low 16 bits and no height below them. The
    // measured width is then 37 + 4 = 41, and the height stays 0.
    MEASUREITEMSTRUCT measure = {ODT_MENU, 0, 0, 0, 0, static_cast<ULONG_PTR>(37) << 16};
    Menus::MeasureMenuItem(&measure);
    EXPECT_EQ(0u, measure.itemHeight);
    EXPECT_EQ(41u, measure.itemWidth);
}

TEST_F(OwnerDrawnMenusTest, ACommandOfAToolBarButtonTakesItsImage)
{
    // The tool bar is a child of the frame given to PrepareMenu, and it stands complete with
    // images and button before the menu is prepared.
    HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 30,
                                   m_frame->GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, toolbar);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24, 2, 1);
    // A strip of 32 by 16 pixels is cut into two images of 16, so that the button can use index 1
    // and the check cannot pass by a default of 0.
    HBITMAP strip = CreateBitmap(32, 16, 1, 32, nullptr);
    ImageList_Add(images, strip, nullptr);
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    // The button's command is 301, the same as "Save" in the popup; this shared number is what
    // links the item to the image. Command 303 has no button and so gets the index -1.
    TBBUTTON button = {1, 301, TBSTATE_ENABLED, BTNS_BUTTON, {0}, 0, 0};
    SendMessageA(toolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
    HMENU popup = FilePopup();
    Menus::PrepareMenu(m_frame, popup, TRUE, FALSE);
    MenuItemDescription save;
    ASSERT_TRUE(Menus::DescribeItem(popup, 301, FALSE, save));
    EXPECT_EQ(images, save.m_imageList);
    EXPECT_EQ(1, save.m_imageIndex);
    MenuItemDescription print;
    ASSERT_TRUE(Menus::DescribeItem(popup, 303, FALSE, print));
    EXPECT_EQ(-1, print.m_imageIndex);
    DestroyMenu(popup);
    // The tool bar goes before the image list it draws from; the control does not destroy that
    // list itself. ImageList_Add copied the strip's pixels, so the bitmap is free to go at any
    // point after it.
    DestroyWindow(toolbar);
    ImageList_Destroy(images);
    DeleteObject(strip);
}

TEST_F(OwnerDrawnMenusTest, ItemsAreDrawnInTheColoursOfTheirState)
{
    HMENU popup = FilePopup();
    Menus::PrepareMenu(m_frame, popup, TRUE, FALSE);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 40);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto draw = [&](UINT state, int top)
    {
        // For a menu the window field carries the menu handle, and the item's data must be the
        // packed value that PrepareMenu stored. Command 302 is at position 1.
        DRAWITEMSTRUCT item = {ODT_MENU,
                               0,
                               302,
                               ODA_DRAWENTIRE,
                               state,
                               reinterpret_cast<HWND>(popup),
                               dc,
                               {0, top, 200, top + 20},
                               DataOf(popup, 1)};
        Menus::DrawMenuItem(&item, m_frame->GetSafeHwnd());
    };
    // The counter is compared with its value before the two calls, so drawing done earlier does
    // not matter.
    const int drawn = Menus::DrawCount();
    draw(0, 0);
    draw(ODS_SELECTED, 20);
    EXPECT_EQ(drawn + 2, Menus::DrawCount());
    // The plain item fills rows 0 to 19 and the selected one rows 20 to 39. Column 5 lies in the
    // icon column and column 190 lies right of the text, so no letter covers the sampled pixels.
    EXPECT_EQ(AdjustColour(face, 20, 0), GetPixel(dc, 5, 2)) << "the icon column";
    EXPECT_EQ(AdjustColour(face, 75, 0), GetPixel(dc, 190, 2)) << "the text area";
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), GetPixel(dc, 0, 20)) << "the selected item's frame";
    EXPECT_EQ(AdjustColour(GetSysColor(COLOR_HIGHLIGHT), 70, -57), GetPixel(dc, 190, 22)) << "its fill";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DestroyMenu(popup);
}

TEST_F(OwnerDrawnMenusTest, AMnemonicNeedsASingleAmpersandAndAPopupThatIsNoSystemMenu)
{
    HMENU popup = FilePopup();
    Menus::PrepareMenu(m_frame, popup, TRUE, FALSE);
    // A match has the item's position in the low word and 2, the execute code of WM_MENUCHAR, in
    // the high word: "w" finds position 3 in either case. The "p" follows a doubled ampersand,
    // which is only a printed one, and "z" stands nowhere; both give 0, as does any key in a
    // system menu.
    const struct
    {
        char key;
        UINT flags;
        LRESULT expected;
    } cases[] = {
        {'w', MF_POPUP, 3 | 0x20000},    {'W', 0, 3 | 0x20000}, {'p', MF_POPUP, 0},
        {'w', MF_POPUP | MF_SYSMENU, 0}, {'z', MF_POPUP, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Menus::FindMenuMnemonic(popup, c.key, c.flags))
            << c.key << " flags " << c.flags;
    DestroyMenu(popup);
}

TEST_F(OwnerDrawnMenusTest, TheHookGoesWithItsLastUserAndComesBackWithTheNext)
{
    // The count is shared by the whole program, so this holds only if every test that installs the
    // hook also removes it.
    ASSERT_FALSE(Menus::IsMenuHookInstalled());
    Menus::InstallMenuHook();
    Menus::InstallMenuHook();
    EXPECT_EQ(2, Menus::HookUsers());
    Menus::RemoveMenuHook();
    EXPECT_TRUE(Menus::IsMenuHookInstalled());
    Menus::RemoveMenuHook();
    EXPECT_FALSE(Menus::IsMenuHookInstalled());
    // One removal too many must leave the count at 0. If it went to -1, the next installation
    // would only bring it back to 0 and the hook would stay away.
    Menus::RemoveMenuHook();
    EXPECT_EQ(0, Menus::HookUsers());
    Menus::InstallMenuHook();
    EXPECT_TRUE(Menus::IsMenuHookInstalled());
    Menus::RemoveMenuHook();
}

TEST_F(OwnerDrawnMenusTest, TheShadowDarkensByDistanceAndPosition)
{
    // The rows fit 93 less 5 for each step of the smaller of the two numbers: distance 2 at
    // position 1 gives 88, and distance 3 at position 5 gives 78. At position 0 the distance makes
    // no difference.
    const struct
    {
        int distance;
        int position;
        int percent;
    } cases[] = {{0, 0, 93}, {3, 0, 93}, {0, 1, 93}, {2, 1, 88},
                 {1, 2, 88}, {2, 2, 83}, {3, 5, 78}, {1, 9, 88}};
    for (const auto& c : cases)
        EXPECT_EQ(c.percent, Menus::ShadowPercent(c.distance, c.position)) << c.distance << "," << c.position;
}

TEST_F(OwnerDrawnMenusTest, TheFramesMenuIsOwnerDrawnAndItsPopupIdsNumbered)
{
    EXPECT_TRUE(Menus::IsMenuXP(m_frame->GetSafeHwnd())) << "the frame base marks itself";
    HMENU popup = FilePopup();
    SendMessageA(m_frame->GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    EXPECT_TRUE(Menus::IsOwnerDrawnMenu(popup)) << "prepared as it opens";
    HMENU system = CreatePopupMenu();
    AppendMenuA(system, MF_STRING, 0xF060, "Close");
    // TRUE in the high word of lParam says that the window menu is opening; the call above passes
    // 0 there and gets its popup prepared.
    SendMessageA(m_frame->GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(system),
                 MAKELPARAM(0, TRUE));
    EXPECT_FALSE(Menus::IsOwnerDrawnMenu(system)) << "a system menu stays as it is";
    // The key is in the low word and the menu's flags in the high word, so the frame's answer must
    // be the same as that of FindMenuMnemonic for this popup.
    EXPECT_EQ(3 | 0x20000, SendMessageA(m_frame->GetSafeHwnd(), WM_MENUCHAR, MAKEWPARAM('w', MF_POPUP),
                                        reinterpret_cast<LPARAM>(popup)));
    DestroyMenu(popup);
    DestroyMenu(system);
}

// A popup window printed while the hook holds it: the print context gets the popup's frame, in the
// dark shadow colour at its outer line, inside the 4-pixel shadow.
TEST_F(OwnerDrawnMenusTest, APrintedPopupGetsItsFrame)
{
    HWND frame = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(nullptr, frame);
    Menus::SetMenuXP(frame, TRUE);
    // The hook takes a popup only while a marked frame is in front, so the marking and the
    // foreground change come before the popup is made.
    SetForegroundWindow(frame);
    Menus::InstallMenuHook();
    // "#32768" is the system's window class for menus; creating it directly gives a menu window
    // without running a menu loop.
    HWND popup = CreateWindowExA(0, "#32768", "", WS_POPUP, 10, 10, 80, 60, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, popup);
    // Kept in a variable and asserted only at the end: an assertion that failed here would leave
    // at once, with the hook still installed for the tests that follow.
    const bool held = GetPropA(popup, Menus::kOldProcProperty) != nullptr;
    RECT window;
    GetWindowRect(popup, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    HDC screen = GetDC(nullptr);
    HDC print = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(print, bitmap);
    RECT all = {0, 0, width, height};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    // The white ground makes sure that a frame colour found later was drawn by the print and was
    // not there before.
    FillRect(print, &all, white);
    SendMessageA(popup, WM_PRINT, reinterpret_cast<WPARAM>(print), PRF_NONCLIENT | PRF_CLIENT);
    const COLORREF corner = GetPixel(print, 0, 0);
    // The frame's right line is the last column before the shadow: a window 80 pixels wide with a
    // shadow of 4 has it at 80 - 4 - 1 = 75.
    const COLORREF outerRight = GetPixel(print, width - Menus::kShadow - 1, 5);
    SelectObject(print, old);
    DeleteObject(bitmap);
    DeleteObject(white);
    DeleteDC(print);
    ReleaseDC(nullptr, screen);
    DestroyWindow(popup);
    Menus::RemoveMenuHook();
    Menus::SetMenuXP(frame, FALSE);
    DestroyWindow(frame);
    ASSERT_TRUE(held) << "the hook holds a popup menu window made while a menu frame is in front";
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), corner);
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), outerRight);
}
