// The drag source's number block and the drag numbers a drop accepts, the status bar whose panes
// fit their texts, and the tool bar with its six buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CDC.h"
#include "Frame/CButtonToolBar.h"
#include "Frame/CNumberDragSource.h"
#include "Frame/CTextFitStatusBar.h"
#include "Frame/DragNumbers.h"
#include "OfferedData.h"
#include "OleInit.h"
#include "Records/Screens/DragObjectRecord.h"

namespace
{
// What a drop finds in a data object that offers the bytes under the format.
DragObjectRecord* PayloadOfBytes(CLIPFORMAT format, const std::string& bytes)
{
    // The offered data lives until this function returns, which covers the lookup. The result
    // points to the record that the test issued, not into these bytes.
    OfferedData offered(format, bytes);
    return DragNumbers::PayloadOf(offered.Data());
}
} // namespace

TEST(DragSourceTest, TheNumberBlockHoldsTheTextAndZerosInTenBytesAndRefusesWhatDoesNotFit)
{
    // Ten bytes leave room for nine characters and a closing zero. 123456789 and -12345678 both
    // have nine and fit; 1234567890 and -123456789 have ten and are refused. The last value is the
    // smallest 32-bit long, written as a subtraction because its positive counterpart does not fit
    // the type.
    struct Case
    {
        long value;
        const char* text; // null: refused
    } cases[] = {
        {0, "0"},
        {123456789, "123456789"},
        {-12345678, "-12345678"},
        {1234567890, nullptr},
        {-123456789, nullptr},
        {-2147483647L - 1, nullptr},
    };
    for (const Case& c : cases)
    {
        HGLOBAL block = CNumberDragSource::MakeNumberBlock(c.value);
        if (c.text == nullptr)
        {
            EXPECT_EQ(nullptr, block) << c.value;
            continue;
        }
        ASSERT_NE(nullptr, block) << c.value;
        std::string expected(c.text);
        // Pads the expectation with zeros, so "0" stands for one digit and nine zero bytes and the
        // unused rest of the block is checked too.
        expected.resize(10, '\0');
        EXPECT_EQ(expected, BytesOfGlobalBlock(block)) << c.value;
        // The block belongs to the caller, so each accepted case frees its own.
        GlobalFree(block);
    }
    ASSERT_TRUE(AfxOleInit());
    CNumberDragSource source;
    EXPECT_EQ(DROPEFFECT_NONE, source.StartDrag(-2147483647L - 1, nullptr, 0))
        << "no drag for a value that does not fit";
}

TEST(DragSourceTest, ADropFindsOnlyThePayloadOfADragInFlight)
{
    ASSERT_TRUE(AfxOleInit());
    ASSERT_NE(0, DragNumbers::Format());
    DragObjectRecord record;
    // Two numbers for one record: withdrawing the second must leave the first valid, so the
    // numbers are tracked separately from the record they lead to.
    uint32_t number = DragNumbers::Issue(&record);
    uint32_t other = DragNumbers::Issue(&record);
    EXPECT_NE(number, other);
    DragNumbers::Withdraw(other);
    HGLOBAL block = CNumberDragSource::MakeNumberBlock(static_cast<long>(number));
    // The bytes are copied out before the block is freed. They are the full ten, with the digits
    // followed by zeros.
    std::string text = BytesOfGlobalBlock(block);
    GlobalFree(block);

    EXPECT_EQ(&record, PayloadOfBytes(DragNumbers::Format(), text));
    // Each row departs from the accepted bytes in one respect. The closing zero is appended as a
    // separate character because to_string gives none, and the row about the missing end leaves it
    // out on purpose.
    struct Case
    {
        const char* what;
        CLIPFORMAT format;
        std::string bytes;
    } refused[] = {
        {"the number as plain text", CF_TEXT, text},
        {"the old numbered format", 128, text},
        {"a withdrawn number", DragNumbers::Format(), std::to_string(other) + std::string(1, '\0')},
        {"an address", DragNumbers::Format(), std::to_string(reinterpret_cast<uintptr_t>(&record)) + '\0'},
        {"letters after the digits", DragNumbers::Format(), std::to_string(number) + "x" + '\0'},
        {"no end in the block", DragNumbers::Format(), std::to_string(number)},
        {"no digits", DragNumbers::Format(), std::string(10, '\0')},
        {"a sign", DragNumbers::Format(), "-" + std::to_string(number) + '\0'},
    };
    for (const Case& c : refused)
        EXPECT_EQ(nullptr, PayloadOfBytes(c.format, c.bytes)) << c.what;

    // The same bytes that were accepted above must now find nothing, so the outcome depends on the
    // number still being issued and not on its form.
    DragNumbers::Withdraw(number);
    EXPECT_EQ(nullptr, PayloadOfBytes(DragNumbers::Format(), text)) << "the drag has ended";
}

TEST(TextFitStatusBarTest, DrawingAPaneFitsItsWidthToTheTextKeepingIdAndStyle)
{
    // The frame is visible because the last part of the test needs real painting, which a hidden
    // window would not get.
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 200, nullptr, nullptr));
    CTextFitStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const UINT ids[] = {101, 102};
    ASSERT_TRUE(bar.SetIndicators(ids, 2));
    // Both panes start at 50, so a width that comes out as the text's extent or as 0 must have
    // been set by DrawItem.
    bar.SetPaneInfo(0, 101, SBPS_OWNERDRAW, 50);
    bar.SetPaneInfo(1, 102, SBPS_OWNERDRAW, 50);
    bar.SetPaneText(0, "Position 120, 45");
    bar.SetPaneText(1, "");

    // The platform paints the panes at once with the bar's font; measured here with the same one.
    auto* font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    bar.SetFont(font);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HGDIOBJ previousFont = SelectObject(dc.GetSafeHdc(), font);
    // 16 is the length of the text in characters. The extent depends on the font selected above,
    // which has to be the one the bar uses.
    const CSize extent = dc.GetTextExtent("Position 120, 45", 16);
    for (int pane = 0; pane < 2; ++pane)
    {
        // Built by hand to call DrawItem directly, with the pane's index as the item id.
        DRAWITEMSTRUCT draw = {};
        draw.itemID = static_cast<UINT>(pane);
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = RECT{0, 0, 50, 20};
        draw.hwndItem = bar.GetSafeHwnd();
        bar.DrawItem(&draw);
    }
    UINT id = 0;
    UINT style = 0;
    int width = -1;
    bar.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(101u, id);
    EXPECT_EQ(UINT(SBPS_OWNERDRAW), style);
    EXPECT_EQ(extent.cx, width);
    bar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(102u, id);
    EXPECT_EQ(0, width) << "an empty text gives width 0";
    // SetBkMode returns the mode it replaces. A new device context starts as OPAQUE, so any other
    // value would mean that DrawItem left its own mode behind.
    EXPECT_EQ(OPAQUE, dc.SetBkMode(OPAQUE)) << "the previous background mode is back";
    SelectObject(dc.GetSafeHdc(), previousFont);

    // Painted by the platform, the panes reach DrawItem through their frame's WM_DRAWITEM.
    bar.SetPaneInfo(0, 101, SBPS_OWNERDRAW, 3);
    // The width was just set to 3, so the extent can come back only through a new paint.
    // UpdateWindow sends WM_PAINT at once, so the test needs no message loop.
    bar.Invalidate();
    bar.UpdateWindow();
    bar.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(extent.cx, width);
    // Destroys the bar's window along with the frame while both C++ objects still exist.
    frame.DestroyWindow();
}

TEST(ButtonToolBarTest, TheBarCarriesSixButtonsThatItsFramePlaces)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW, 0, 0, 500, 200, nullptr, nullptr));
    CButtonToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    // The buttons are 28 wide at a pitch of 30, so the sixth spans 150 to 178. Their ids run from
    // 200 upwards.
    for (int i = 0; i < CButtonToolBar::kButtonCount; ++i)
        EXPECT_TRUE(bar.m_Buttons[i].Create("B", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                            CRect(i * 30, 0, i * 30 + 28, 20), &bar, 200 + i));
    // The parent of the last button must be the bar itself, not the frame around it.
    EXPECT_EQ(bar.GetSafeHwnd(), ::GetParent(bar.m_Buttons[5].GetSafeHwnd()));
    frame.DestroyWindow();
}
