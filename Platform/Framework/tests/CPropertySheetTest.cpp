// The property sheet's place: a modal sheet opens over the middle of its owner, and within the
// owner's monitor when the owner stands at its edge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include <windows.h>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "CWnd.h"
#include "DialogDriver.h"
#include "fixtures/DialogFixture.h"

namespace
{
// The division drops half a pixel when a sum is odd, which is why centres are compared with a
// tolerance of one.
POINT CentreOf(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The primary monitor's area without the taskbar, in screen coordinates.
RECT WorkArea()
{
    RECT work = {};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}
} // namespace

TEST(CPropertySheetTest, AModalSheetOpensOverTheMiddleOfItsOwnerAndStaysOnItsMonitor)
{
    const RECT work = WorkArea();
    // The first owner stands well inside the work area. The second begins 120 pixels from its
    // right edge and 90 from its bottom; being 640 by 480, it has its middle 200 pixels beyond the
    // right edge and 150 below the bottom, so a centred sheet would be off the screen.
    struct Case
    {
        int left;
        int top;
        bool centred; // else pushed back inside the work area
    } cases[] = {{work.left + 150, work.top + 120, true}, {work.right - 120, work.bottom - 90, false}};
    for (const Case& c : cases)
    {
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, "STATIC", "Owner", WS_POPUP | WS_VISIBLE | WS_CAPTION, c.left, c.top, 640, 480,
                                   nullptr, 0));
        RECT ownerRect = {};
        ::GetWindowRect(owner.GetSafeHwnd(), &ownerRect);
        CPropertyPage page(IDD_FIXTURE_FORM);
        CPropertySheet sheet("Sheet", &owner);
        sheet.AddPage(&page);
        RECT shown = {};
        DialogDriver driver;
        // Queued before DoModal, which returns only once the sheet has closed. The rectangle is
        // read first and Cancel pressed after it, while the window still exists.
        driver.QueueSheet([&shown](CPropertySheet& opened) {
            ::GetWindowRect(opened.GetSafeHwnd(), &shown);
            DialogDriver::PressSheetButton(opened, IDCANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        if (c.centred)
        {
            const POINT expected = CentreOf(ownerRect);
            const POINT actual = CentreOf(shown);
            EXPECT_LE(std::abs(actual.x - expected.x), 1) << c.left;
            EXPECT_LE(std::abs(actual.y - expected.y), 1) << c.top;
        }
        else
        {
            // All four edges are checked, so pushing the sheet in from the right or bottom must
            // not move it out on the other side.
            EXPECT_LE(shown.right, work.right);
            EXPECT_LE(shown.bottom, work.bottom);
            EXPECT_GE(shown.left, work.left);
            EXPECT_GE(shown.top, work.top);
        }
        owner.DestroyWindow();
    }
}

// The sheet's own OK and Cancel presses end it with the answer of their buttons.
TEST(CPropertySheetTest, PressingOkOrCancelEndsTheSheetWithThatButtonsAnswer)
{
    for (const auto& [button, answer] : {std::pair<int, INT_PTR>{PSBTN_OK, IDOK}, {PSBTN_CANCEL, IDCANCEL}})
    {
        // Declared before the sheet, which holds a pointer to it, so the page is destroyed after
        // the sheet.
        CPropertyPage page(IDD_FIXTURE_FORM);
        CPropertySheet sheet("Sheet");
        sheet.AddPage(&page);
        DialogDriver driver;
        // The capture makes a copy under the same name, because a structured binding cannot be
        // captured directly before C++20.
        driver.QueueSheet([button = button](CPropertySheet& opened) { opened.PressButton(button); });
        EXPECT_EQ(sheet.DoModal(), answer) << button;
    }
}
