// The small shared controls: the colour button (its drawing, its entry, the chooser it runs), the
// colour list, the address edit and the type-ahead combo box with their input-method switch, the tooltip button and the drop list with a display text.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <imm.h>

#include <functional>
#include <string>

#include "CustomControls/CColorButton.h"
#include "CustomControls/CColorListBox.h"
#include "CustomControls/CDisabledItemComboBox.h"
#include "CustomControls/CImeControlComboBox.h"
#include "CustomControls/CImeControlEdit.h"
#include "CustomControls/CToolTipButton.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace SharedControlsTests
{
// A COLORREF keeps red in its low byte, so this is red D4, green D0, blue C8. The scripted
// database answers it for colour 7.
constexpr COLORREF kSpecialGrey = 0xC8D0D4;

// A framework window to hold the controls, so that their notices come back to them.
class ControlHost
{
public:
    ControlHost()
    {
        m_window.CreateEx(0, CWnd::GetDefaultClassName(), "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
    }
    CWnd* Window() { return &m_window; }

private:
    CWnd m_window;
};

// Draws an owner-drawn item into a memory bitmap and answers the pixel at the point.
class ItemCanvas
{
public:
    ItemCanvas(int width, int height)
    {
        // The bitmap is made compatible with the screen and not with m_dc: a new memory device
        // context holds a 1x1 monochrome bitmap, and a bitmap made to match it could not show
        // colours.
        HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        m_bitmap = ::CreateCompatibleBitmap(screen, width, height);
        ::ReleaseDC(nullptr, screen);
        // The bitmap that came with the device context is kept, because the destructor has to
        // select it back before it can delete m_bitmap; GDI does not delete a bitmap that is still
        // selected.
        m_previous = ::SelectObject(m_dc, m_bitmap);
        RECT all = {0, 0, width, height};
        ::FillRect(m_dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    ~ItemCanvas()
    {
        ::SelectObject(m_dc, m_previous);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    HDC Dc() const { return m_dc; }
    // A point outside the bitmap gives CLR_INVALID, so the coordinates a test asks for must lie
    // within the size given to the constructor.
    COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};

// Fills the structure Windows would send with WM_DRAWITEM, so that a test can call DrawItem
// directly. The item data has to be passed in by hand, because no list box fills it in here.
DRAWITEMSTRUCT Item(HWND control, HDC dc, const RECT& area, UINT id, UINT action, UINT state, ULONG_PTR data = 0)
{
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.itemID = id;
    item.itemAction = action;
    item.itemState = state;
    item.hwndItem = control;
    item.hDC = dc;
    item.rcItem = area;
    item.itemData = data;
    return item;
}

// Two recording windows play the project database and the dialog loader. Neither is in the slot
// table after SetUp; a test registers the ones it needs, which lets it see first how a control
// behaves without them.
class SharedControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // The script reads m_paletteAnswer when a message arrives, not when it is installed, so a
        // test can switch between a colour and a monochrome panel from one button to the next.
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PDB_GET_COLOUR_NAME)
            {
                auto* entry = reinterpret_cast<TextItemRecord*>(lParam);
                // Colour 7 gives the special grey and any other index gives blue: a button made
                // with 5 ends up with RGB(0, 0, 255).
                entry->m_ColourValue = static_cast<uint32_t>(wParam) == 7 ? kSpecialGrey : RGB(0, 0, 255);
                entry->m_Text = "Blue";
                entry->m_TextColour = RGB(255, 255, 255);
                return 1;
            }
            if (message == WM_PDB_IS_COLOUR_DISPLAY)
                *reinterpret_cast<int32_t*>(lParam) = m_paletteAnswer;
            return 1;
        });
        m_loader.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            auto* request = reinterpret_cast<StyledTextItemRecord*>(lParam);
            // The request is copied before the answer is written into it. The other way round,
            // m_seen would hold "Chosen" and not what the button had sent.
            m_seen = *request;
            request->m_TextItem.m_ColourValue = RGB(1, 2, 3);
            request->m_TextItem.m_Text = "Chosen";
            // The dialog reports a cancel although it changed the entry, so a test can tell
            // whether the button looks at the result or just at the entry.
            return IDCANCEL;
        });
    }
    void PutDatabase() { ASSERT_TRUE(m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle())); }
    void PutLoader() { ASSERT_TRUE(m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle())); }

    SlotTableProcess m_process;
    RecordingWindow m_database;
    RecordingWindow m_loader;
    // 1 stands for a colour display, 0 for a monochrome one.
    int32_t m_paletteAnswer = 1;
    StyledTextItemRecord m_seen;
    ControlHost m_host;
};

TEST_F(SharedControlsTest, AColourButtonTakesItsEntryFromTheProjectDatabase)
{
    CColorButton without(5, 0);
    EXPECT_EQ(without.GetColor(), 0u) << "no project database: the defaults";
    EXPECT_TRUE(without.GetColorEntry()->m_Text.IsEmpty());

    PutDatabase();
    CColorButton button(5, 0);
    EXPECT_EQ(button.GetColor(), RGB(0, 0, 255));
    EXPECT_STREQ(button.GetColorEntry()->m_Text, "Blue");
    // One request is expected although two buttons were made with 5: the first was made before the
    // database was registered and could not reach it.
    EXPECT_EQ(m_database.WParamsOf(WM_PDB_GET_COLOUR_NAME), std::vector<WPARAM>{5});
    button.SetColor(RGB(9, 9, 9), FALSE);
    EXPECT_EQ(button.GetColor(), RGB(9, 9, 9));
    EXPECT_TRUE(button.GetColorEntry()->m_Text.IsEmpty()) << "SetColor clears the name";

    // The database answers white as the text colour, so the 0xC0C0C0 found after Refresh can only
    // come from the grey-name switch. The switch is set first because Refresh fetches the entry
    // anew.
    button.SetGreyName(1);
    button.Refresh(6, FALSE);
    EXPECT_EQ(button.GetColorEntry()->m_TextColour, 0xC0C0C0u);
    // The cast picks the constructor that takes an entry. A button made from a null entry has
    // none, so GetColorEntry may answer null and its callers have to allow for that.
    CColorButton none(static_cast<const TextItemRecord*>(nullptr), 0);
    EXPECT_EQ(none.GetColorEntry(), nullptr);
    TextItemRecord entry;
    entry.m_ColourValue = 42;
    CColorButton copied(&entry, 1);
    // The value is the same but the address differs: the button holds a copy, so later changes to
    // the caller's record do not reach it.
    EXPECT_NE(copied.GetColorEntry(), &entry);
    EXPECT_EQ(copied.GetColor(), 42u);
}

// On a monochrome model a button asks for the colour the panel shows: black stays, a special colour
// stays, any other colour is white.
TEST_F(SharedControlsTest, AMonochromeModelsColourButtonShowsBlackOrWhite)
{
    PutDatabase();
    m_paletteAnswer = 0;
    // Making the button is enough to send the request. 0x000080 and 0xC0C0C0 are both asked for as
    // 0xFFFFFF, while 0xFF000000, whose top byte is set, passes unchanged.
    for (uint32_t colour : {0x000000u, 0x000080u, 0xC0C0C0u, 0xFF000000u})
        CColorButton button(colour, 0);
    EXPECT_EQ(m_database.WParamsOf(WM_PDB_GET_COLOUR_NAME),
              (std::vector<WPARAM>{0x000000, 0xFFFFFF, 0xFFFFFF, 0xFF000000}));
}

// A special colour is drawn as the button face unless the button keeps special colours; the entry's
// colour is the same after drawing. A disabled button shows no swatch.
TEST_F(SharedControlsTest, SpecialColoursAreDrawnAsTheButtonFaceUnlessKept)
{
    PutDatabase();
    // The third case keeps special colours but is disabled, and still expects the button face: the
    // disabled state wins over the keep switch.
    const struct
    {
        int keep;
        UINT state;
        COLORREF centre;
    } cases[] = {{0, 0, ::GetSysColor(COLOR_BTNFACE)}, {1, 0, kSpecialGrey}, {1, ODS_DISABLED, ::GetSysColor(COLOR_BTNFACE)}};
    for (const auto& c : cases)
    {
        CColorButton button(7, c.keep);
        // Without a name there is no text that could cover the centre pixel read below.
        button.GetColorEntry()->m_Text.Empty();
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 20), m_host.Window(), 300));
        ItemCanvas canvas(40, 20);
        DRAWITEMSTRUCT item = Item(button.GetSafeHwnd(), canvas.Dc(), {0, 0, 40, 20}, 0, ODA_DRAWENTIRE, c.state);
        button.DrawItem(&item);
        EXPECT_EQ(canvas.At(20, 10), c.centre) << "keep " << c.keep << ", state " << c.state;
        // The face colour is used for the drawing alone; the entry must still hold the grey, or a
        // repaint would change the user's data.
        EXPECT_EQ(button.GetColor(), kSpecialGrey);
        button.DestroyWindow();
    }
}

// The chooser the project database names runs on a request with the options, the colour and a copy
// of the entry; its entry comes back even when it was cancelled.
TEST_F(SharedControlsTest, ChooseColorRunsTheNamedChooserAndTakesItsEntryBack)
{
    PutDatabase();
    PutLoader();
    // A monochrome panel (0) leads to dialog 63, a colour panel (1) to dialog 14.
    for (int32_t answer : {0, 1})
    {
        m_paletteAnswer = answer;
        // The recorded messages of the previous pass are dropped, so that the comparison below
        // finds exactly one request.
        m_loader.Clear();
        CColorButton button(5, 0);
        button.ChooseColor(1, 0, 1, 1);
        EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG), std::vector<WPARAM>{static_cast<WPARAM>(answer == 0 ? 63 : 14)});
        EXPECT_EQ(m_seen.m_PassThroughByte, 1);
        EXPECT_EQ(m_seen.m_ShowAutomatic, 0);
        EXPECT_EQ(m_seen.m_OptionC, 1);
        EXPECT_EQ(m_seen.m_OptionD, 1);
        // Blue is right in the monochrome pass too: the button then asks for 0xFFFFFF instead of
        // 5, and the script answers blue for whatever is not 7.
        EXPECT_EQ(m_seen.m_Colour, RGB(0, 0, 255));
        EXPECT_STREQ(m_seen.m_TextItem.m_Text, "Blue");
        EXPECT_EQ(button.GetColor(), RGB(1, 2, 3)) << "cancelled, and still taken back";
        EXPECT_STREQ(button.GetColorEntry()->m_Text, "Chosen");
    }
}

TEST_F(SharedControlsTest, AColourListDrawsItsItemsInTheirColours)
{
    // An item colour of 0 means that the system colours apply. Otherwise a selected item gets the
    // inverted colour: 255, 0, 0 becomes 0, 255, 255. A disabled item is grey in either case.
    const struct
    {
        COLORREF item;
        bool selected;
        bool disabled;
        COLORREF text;
    } cases[] = {
        {RGB(255, 0, 0), false, false, RGB(255, 0, 0)},
        {RGB(255, 0, 0), true, false, RGB(0, 255, 255)},
        {RGB(255, 0, 0), false, true, ::GetSysColor(COLOR_GRAYTEXT)},
        {0, false, false, ::GetSysColor(COLOR_WINDOWTEXT)},
        {0, true, false, ::GetSysColor(COLOR_HIGHLIGHTTEXT)},
        {0, false, true, ::GetSysColor(COLOR_GRAYTEXT)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CColorListBox::TextColourOf(c.item, c.selected, c.disabled), c.text) << std::hex << c.item;

    CColorListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 100, 80), m_host.Window(), 301));
    list.AddString("red");
    list.SetItemData(0, RGB(255, 0, 0));
    EXPECT_EQ(list.GetItemData(0), RGB(255, 0, 0));
    ItemCanvas canvas(100, 16);
    DRAWITEMSTRUCT item = Item(list.GetSafeHwnd(), canvas.Dc(), {0, 0, 100, 16}, 0, ODA_DRAWENTIRE, ODS_SELECTED, RGB(255, 0, 0));
    list.DrawItem(&item);
    // The point is near the right edge, away from the short text, so it shows the background of
    // the selected row.
    EXPECT_EQ(canvas.At(95, 2), CColorListBox::kSelectedBackground);
    // Windows sends the item number -1 when an empty list box has to draw its focus, so DrawItem
    // must accept it without looking up an item.
    DRAWITEMSTRUCT none = Item(list.GetSafeHwnd(), canvas.Dc(), {0, 0, 100, 16}, static_cast<UINT>(-1), ODA_DRAWENTIRE, 0);
    list.DrawItem(&none); // nothing for no item
    list.DestroyWindow();
}

// Typing the first letters of an entry selects it and highlights the rest; text that matches nothing
// stays as typed with the caret after it.
TEST_F(SharedControlsTest, TypeAheadCompletesAnEntryAndKeepsUnknownText)
{
    CImeControlComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL, CRect(0, 0, 150, 120), m_host.Window(), 302));
    for (const char* entry : {"Alpha", "Beta", "Bravo"})
        combo.AddString(entry);
    // A CBS_DROPDOWN combo box has an edit control as its child, and typed letters go there and
    // not to the combo box itself.
    HWND edit = ::GetWindow(combo.GetSafeHwnd(), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    // SendMessage returns after the letter has been handled, so the completion for one letter is
    // in place before the next one arrives.
    const auto type = [edit](const char* text) {
        for (const char* letter = text; *letter != '\0'; ++letter)
            ::SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(*letter), 0);
    };
    const auto selection = [&combo] {
        DWORD start = 0, end = 0;
        ::SendMessageA(combo.GetSafeHwnd(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return std::make_pair(start, end);
    };
    // After "b" the completed rest is highlighted, so "r" replaces it and the text to match is
    // "br". That fits Bravo alone: two typed letters, then the highlight from 2 to 5.
    type("br");
    CString text;
    combo.GetWindowText(text);
    EXPECT_STREQ(text, "Bravo");
    EXPECT_EQ(selection(), std::make_pair(DWORD(2), DWORD(5)));

    combo.SetWindowText("");
    type("xq");
    combo.GetWindowText(text);
    EXPECT_STREQ(text, "xq");
    EXPECT_EQ(selection(), std::make_pair(DWORD(2), DWORD(2)));

    combo.SetWindowText("");
    // With type-ahead on, "be" would have become "Beta".
    combo.SetTypeAhead(0);
    type("be");
    combo.GetWindowText(text);
    EXPECT_STREQ(text, "be") << "type-ahead off";
    combo.DestroyWindow();
}

TEST_F(SharedControlsTest, ATooltipButtonMakesItsTooltipWithTheFirstText)
{
    CToolTipButton button;
    ASSERT_TRUE(button.Create("b", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), m_host.Window(), 303));
    button.ActivateToolTip(TRUE);
    EXPECT_EQ(button.ToolTip().GetSafeHwnd(), nullptr) << "no text yet: no tooltip";
    // The cast chooses the overload for a string over the one for a resource number. Neither a
    // null text nor a number without a string creates the tooltip window.
    button.SetToolTipText(static_cast<LPCSTR>(nullptr));
    EXPECT_EQ(button.ToolTip().GetSafeHwnd(), nullptr);
    button.SetToolTipText(65000u); // a string no module holds
    EXPECT_EQ(button.ToolTip().GetSafeHwnd(), nullptr);

    button.SetToolTipText("first tip", TRUE); // the button is not shown yet
    ASSERT_NE(button.ToolTip().GetSafeHwnd(), nullptr);
    EXPECT_EQ(button.ToolTip().GetToolCount(), 1);
    button.SetToolTipText("second tip", FALSE);
    EXPECT_EQ(button.ToolTip().GetToolCount(), 1) << "one tool, its text replaced";
    RECT rect;
    CString tip;
    // The tool is registered under the id 1 with the button as its window, and its rectangle is as
    // wide as the button, 40.
    ASSERT_TRUE(button.ToolTip().GetToolInfo(&button, 1, rect, tip));
    EXPECT_STREQ(tip, "second tip");
    EXPECT_EQ(rect.right, 40);
    button.DestroyWindow();
}

TEST_F(SharedControlsTest, ADropListShowsItsDisplayTextWithoutASelection)
{
    CDisabledItemComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, CRect(0, 0, 150, 120),
                             m_host.Window(), 304));
    combo.SetWindowText("window text");
    combo.AddString("one");
    combo.AddString("two");
    EXPECT_TRUE(combo.IsItemEnabled(0));
    EXPECT_TRUE(combo.IsItemEnabled(1));
    combo.SetDisplayText("");
    CString windowText;
    combo.GetWindowText(windowText);
    // The expected text is read back from the window and not written out, so the check holds
    // whatever a drop list makes of SetWindowText.
    EXPECT_STREQ(combo.EmptySelectionText(), windowText);
    combo.SetDisplayText("(choose)");
    EXPECT_STREQ(combo.EmptySelectionText(), "(choose)");
    combo.DestroyWindow();
}

// The input context a window has now (0 when it has none), released as asked.
bool HasInputContext(HWND window)
{
    // A window whose context was taken away with ImmAssociateContext gives null here, which is how
    // the test sees the switch at work.
    HIMC context = ::ImmGetContext(window);
    if (context == nullptr)
        return false;
    ::ImmReleaseContext(window, context);
    return true;
}

// With the switch off the field has no input context while it has the focus and gets its own back
// when the focus moves on; with it on (the default) focus changes leave the context alone. Turning
// the switch on while the field has the focus gives the context back at once.
TEST_F(SharedControlsTest, AnAddressFieldKeepsTheInputMethodOffWhileFocusedWhenAsked)
{
    CImeControlEdit edit;
    CImeControlComboBox combo;
    // This field is there to take the focus away from the other two.
    CEdit other;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 100, 20), m_host.Window(), 305));
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 30, 100, 120), m_host.Window(), 306));
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 130, 100, 150), m_host.Window(), 307));
    EXPECT_TRUE(edit.GetImeAllowed()) << "allowed after construction";
    // If the system gave windows no input context at all, the checks below would say nothing about
    // the switch, so the test stops here.
    ASSERT_TRUE(HasInputContext(edit.GetSafeHwnd())) << "the display gives windows an input context";

    // The two classes take their switch through different calls, so each row wraps its own in a
    // function. The handles are read here, which is why the table comes after the Create calls.
    const struct
    {
        const char* name;
        HWND window;
        std::function<void(bool)> allow;
    } fields[] = {
        {"edit", edit.GetSafeHwnd(), [&edit](bool on) { edit.SetImeAllowed(on ? TRUE : FALSE); }},
        {"combo", combo.GetSafeHwnd(), [&combo](bool on) { combo.SetImeAllowed(on ? 1 : 0); }},
    };
    for (const auto& field : fields)
        for (bool allowed : {true, false})
        {
            // The switch is set while the focus is elsewhere, so SetFocus below is a real focus
            // change that the field has to react to.
            field.allow(allowed);
            ::SetFocus(field.window);
            ASSERT_EQ(::GetFocus(), field.window) << field.name;
            EXPECT_EQ(HasInputContext(field.window), allowed) << field.name << " focused, allowed " << allowed;
            ::SetFocus(other.GetSafeHwnd());
            EXPECT_TRUE(HasInputContext(field.window)) << field.name << " after the focus left, allowed " << allowed;
        }

    edit.SetImeAllowed(FALSE);
    ::SetFocus(edit.GetSafeHwnd());
    EXPECT_FALSE(HasInputContext(edit.GetSafeHwnd()));
    edit.SetImeAllowed(TRUE);
    EXPECT_TRUE(HasInputContext(edit.GetSafeHwnd())) << "switched on while focused";
    ::SetFocus(other.GetSafeHwnd());
    // The context was already given back while the field was focused; losing the focus afterwards
    // must not take it away again.
    EXPECT_TRUE(HasInputContext(edit.GetSafeHwnd()));
    // The casts give the list one element type. The windows are destroyed while their objects
    // still exist.
    for (CWnd* window : {static_cast<CWnd*>(&edit), static_cast<CWnd*>(&combo), static_cast<CWnd*>(&other)})
        window->DestroyWindow();
}
} // namespace SharedControlsTests
