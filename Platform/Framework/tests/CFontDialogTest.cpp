// The font dialog over the system's: it opens on the given font, the dialog observer sees it, OK gives
// the chosen font and Cancel leaves it.
#include <gtest/gtest.h>

#include <cstring>

#include "CFontDialog.h"
#include "DialogDriver.h"

TEST(CFontDialogTest, OkGivesTheFontAndCancelKeepsIt)
{
    LOGFONTA initial = {};
    initial.lfHeight = -13;
    initial.lfWeight = FW_BOLD;
    std::strcpy(initial.lfFaceName, "Arial");
    DialogDriver driver;
    driver.Queue(DialogDriver::Press(IDOK));
    CFontDialog chosen(&initial, CF_SCREENFONTS);
    EXPECT_EQ(chosen.DoModal(), IDOK);
    LOGFONTA font = {};
    chosen.GetCurrentFont(&font);
    EXPECT_NE(font.lfFaceName[0], '\0'); // the face offered first where the given one is not installed
    EXPECT_EQ(chosen.GetSafeHwnd(), nullptr); // the system's window is gone with the dialog

    driver.Queue(DialogDriver::Press(IDCANCEL));
    CFontDialog cancelled(&initial, CF_SCREENFONTS);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    cancelled.GetCurrentFont(&font);
    EXPECT_EQ(font.lfHeight, -13);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(driver.Opened().size(), 2u);
}
