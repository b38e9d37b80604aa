// The movie and video settings sheet (code 139) through the library's dispatcher: the video
// page's mode shown, written at once on a click and again at OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaMovieVideoIds.h"
#include "Records/Project/SizeLimitsSetting.h"
#include "ScreenDialogsFixture.h"

namespace MovieVideoSheetTests
{
class MovieVideoSheetTest : public ScreenDialogsFixture
{
protected:
    static HWND Page(CPropertySheet& sheet) { return PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd()); }
    static void Press(HWND page, int id) { ::SendMessageA(::GetDlgItem(page, id), BM_CLICK, 0, 0); }
    static bool Checked(HWND page, int id) { return ::IsDlgButtonChecked(page, id) == BST_CHECKED; }
};

TEST_F(MovieVideoSheetTest, TheVideoPageShowsTheModeWritesAClickAtOnceAndTheChoiceAtOk)
{
    SizeLimitsSetting record;
    record.m_VideoMode = 1;
    bool shownSecond = false, shownFirst = true;
    uint32_t afterClick = 7;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CMovieAndVideoSettingsVideoPPage"));
        HWND page = Page(sheet);
        shownSecond = Checked(page, IDC_MOVIE_VIDEO_MODE_1);
        shownFirst = Checked(page, IDC_MOVIE_VIDEO_MODE_0);
        Press(page, IDC_MOVIE_VIDEO_MODE_0);
        afterClick = record.m_VideoMode;
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(Run(DLG_MOVIE_AND_VIDEO_SETTING_PSHEET, &record), IDOK);
    EXPECT_TRUE(shownSecond);
    EXPECT_FALSE(shownFirst);
    EXPECT_EQ(afterClick, 0u);
    EXPECT_EQ(record.m_VideoMode, 0u);

    // A stored mode other than 1 shows the first; choosing the second is what OK keeps.
    record.m_VideoMode = 5;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CMovieAndVideoSettingsVideoPPage"));
        HWND page = Page(sheet);
        shownFirst = Checked(page, IDC_MOVIE_VIDEO_MODE_0);
        Press(page, IDC_MOVIE_VIDEO_MODE_1);
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(Run(DLG_MOVIE_AND_VIDEO_SETTING_PSHEET, &record), IDOK);
    EXPECT_TRUE(shownFirst);
    EXPECT_EQ(record.m_VideoMode, 1u);
}
} // namespace MovieVideoSheetTests
