// The attribute tool bar: its button size, the tips of its attribute buttons from the project
// database and the core, its swatches drawn in their colours, and a press and release as real
// mouse messages telling the owner the prompt and the command.
#include "ClassicFrameFixture.h"

#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Frame/CSevaInteractiveToolbar.h"

namespace InteractiveToolbarTests
{
using Toolbar = CSevaInteractiveToolbar;

// Nineteen command buttons, so that images 13 to 18 fall on the attribute commands.
std::vector<UINT> AttributeButtons()
{
    std::vector<UINT> ids;
    for (UINT id = 0; id < 13; ++id)
        ids.push_back(40001 + id);
    // The order fixes the image numbers: after the thirteen commands 40001 to 40013 at images 0 to
    // 12, the pattern is at 13, the first swatch at 14 and the first line colour at 16. The
    // drawing test uses these numbers directly.
    for (int attribute : {Toolbar::Pattern, Toolbar::SwatchColour1, Toolbar::SwatchColour2,
                          Toolbar::LineColour1, Toolbar::LineColour2, Toolbar::LineColour3})
        ids.push_back(Toolbar::kAttributeCommands[attribute]);
    return ids;
}

class InteractiveToolbarTest : public ClassicFrameFixture
{
protected:
    void SetUp() override
    {
        ClassicFrameFixture::SetUp();
        // This replaces the script of the base fixture, so from here on the database no longer
        // names the settings file. Colour 4 is the only one with a name; any other is answered
        // with 0.
        m_database.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_COLOUR_TEXT && wParam == 4)
                {
                    TextAt(lParam) = "Red";
                    return 1;
                }
                return 0;
            });
        m_core.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Here wParam is itself a pointer to the code, and lParam points to where the
                // index goes. Only the code 7 is known, as index 12.
                if (message != WM_CORE_CODE_TO_INDEX || *reinterpret_cast<int32_t*>(wParam) != 7)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 12;
                return 1;
            });
        m_host.Register(SLOT_CORE, m_core);
    }
    RecordingWindow m_core;
};

TEST_F(InteractiveToolbarTest, TheButtonSizeIsTwentyTwoHighUntilTheSizesChange)
{
    Toolbar toolbar;
    EXPECT_EQ(22, toolbar.GetButtonHeight());
    EXPECT_EQ(23, toolbar.GetButtonWidth());
    // The first size is the button's and the second the image's; the getters follow the first.
    toolbar.SetSizes(CSize(30, 26), CSize(24, 22));
    EXPECT_EQ(26, toolbar.GetButtonHeight());
    EXPECT_EQ(30, toolbar.GetButtonWidth());
}

TEST_F(InteractiveToolbarTest, AttributeTipsNameTheColourOrThePatternsIndexElseNone)
{
    Toolbar toolbar;
    const int red = 4;
    const int unnamed = 9;
    const int pattern = 7;
    toolbar.SetAttribute(Toolbar::SwatchColour1, &red);
    toolbar.SetAttribute(Toolbar::LineColour2, &unnamed);
    toolbar.SetAttribute(Toolbar::Pattern, &pattern);
    // The commands belong, in order, to the first swatch, the second line colour, the pattern, and
    // an attribute that is never set here. Colour 9 has no name and so gives the same text as the
    // unset one. The pattern's code 7 becomes index 12, shown with three digits as "012".
    const struct
    {
        UINT command;
        const char* tip;
    } cases[] = {{32774, "Red"}, {32833, "None"}, {32772, "012"}, {32834, "None"}};
    for (const auto& c : cases)
    {
        CString tip;
        EXPECT_TRUE(toolbar.GetToolTipText(c.command, tip)) << c.command;
        EXPECT_STREQ(c.tip, tip) << c.command;
    }
    CString other;
    // The result tells the two cases apart: an attribute without a value still has the tip "None",
    // while a plain command is not answered at all.
    EXPECT_FALSE(toolbar.GetToolTipText(40001, other)) << "no attribute button";
}

TEST_F(InteractiveToolbarTest, SwatchesAndLinesAreDrawnInTheirColours)
{
    Toolbar toolbar;
    std::vector<UINT> ids = AttributeButtons();
    toolbar.SetButtons(ids.data(), static_cast<int>(ids.size()));
    const int green = RGB(0, 200, 0);
    const int blue = RGB(0, 0, 220);
    toolbar.SetAttribute(Toolbar::SwatchColour1, &green);
    toolbar.SetAttribute(Toolbar::LineColour1, &blue);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made from the screen's context because a new memory context holds a monochrome
    // bitmap, and one compatible with that would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 100, 30);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const CRect rect(0, 0, 23, 22);
    toolbar.DrawButton(dc, 14, rect); // image 14: swatch colour 1
    EXPECT_EQ(static_cast<COLORREF>(green), GetPixel(dc, 11, 11));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, 1, 1)) << "the face around it";
    toolbar.DrawButton(dc, 16, CRect(30, 0, 53, 22)); // image 16: line colour 1, 14 pixels down the image
    // The 15-pixel image is centred in the 22-pixel button: (22 - 15) / 2 is 3, so the line is
    // looked for in row 3 + 14 = 17, at column 30 + 3 + 8 = 41.
    const int imageTop = (22 - 15) / 2;
    EXPECT_EQ(static_cast<COLORREF>(blue), GetPixel(dc, 30 + 3 + 8, imageTop + 14));
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(InteractiveToolbarTest, APressTellsThePromptAndAReleaseOverTheButtonSendsItsCommand)
{
    RecordingWindow owner;
    // The owner has to be told to record these two messages as well, since the checks below read
    // them back.
    owner.RecordAlso({Toolbar::kSetMessageString, WM_COMMAND});
    Toolbar toolbar;
    ASSERT_TRUE(toolbar.Create(CWnd::FromHandle(owner.Handle()), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7100));
    std::vector<UINT> ids = AttributeButtons();
    toolbar.SetButtons(ids.data(), static_cast<int>(ids.size()));
    toolbar.MoveWindow(0, 0, 600, 30);
    // Position 2 holds the command 40001 + 2 = 40003, which is both the prompt's number and the
    // command expected below.
    const CRect button = toolbar.GetItemRect(2);
    const LPARAM on = MAKELPARAM(button.left + 5, button.top + 5);
    SendMessageA(toolbar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, on);
    SendMessageA(toolbar.GetSafeHwnd(), WM_LBUTTONUP, 0, on);
    EXPECT_EQ((std::vector<WPARAM>{40003, Toolbar::kIdleMessage}),
              owner.WParamsOf(Toolbar::kSetMessageString));
    EXPECT_EQ(std::vector<WPARAM>{40003}, owner.WParamsOf(WM_COMMAND));

    // Released elsewhere: the idle prompt, no command.
    owner.Clear();
    // Three button widths further right is the button at position 5, so the release falls on
    // another button of the same bar and not outside it.
    const LPARAM away = MAKELPARAM(button.left + 5 + 3 * toolbar.GetButtonWidth(), button.top + 5);
    SendMessageA(toolbar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, on);
    SendMessageA(toolbar.GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, away);
    SendMessageA(toolbar.GetSafeHwnd(), WM_LBUTTONUP, 0, away);
    EXPECT_TRUE(owner.WParamsOf(WM_COMMAND).empty());
    // Only the last prompt is checked; what the bar says while the mouse moves is left open.
    EXPECT_EQ(Toolbar::kIdleMessage, owner.WParamsOf(Toolbar::kSetMessageString).back());
}
} // namespace InteractiveToolbarTests
