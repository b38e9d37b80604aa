// A message display's panel font chosen on its Display page past the list's eighth entry (where the
// page's entries and the font manager's numbers part ways), OK, saved: after a restart the page shows
// the same font, in a Seva and an older-series project.
#include "SetAndReopenTest.h"

#include <string>

#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "RemoteControls.h"

namespace DisplayFontProgramTests
{
constexpr WPARAM kMessageDisplayTool = 25630;
constexpr POINT kFrom = {20, 20};
constexpr POINT kTo = {120, 60};
// past the first eight fonts, whose numbers are their places plus one
constexpr int kChosenEntry = 10;
} // namespace DisplayFontProgramTests

class DisplayFontProgramTest : public SetAndReopenTest
{
protected:
    static POINT Inside() { return Between(DisplayFontProgramTests::kFrom, DisplayFontProgramTests::kTo); }

    static std::string EntryText(HWND list, LRESULT entry)
    {
        const LRESULT length = SendMessageA(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(entry), 0);
        if (entry < 0 || length == CB_ERR)
            return "no entry";
        std::string text(static_cast<size_t>(length) + 1, '\0');
        SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<size_t>(length));
        return text;
    }

    // The font the Display page shows (the entry chosen first, when one is given), the sheet closed.
    static std::string FontOnThePage(ProgramUnderTest& program, HWND view, int chosen, int closeWith)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside());
        EXPECT_NE(nullptr, sheet) << "the message display's sheet";
        if (sheet == nullptr)
            return "no sheet";
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_DISPLAY_FONT);
        std::string shown = "no page";
        if (page != nullptr)
        {
            HWND fonts = GetDlgItem(page, IDC_DISPLAY_FONT);
            if (chosen >= 0)
            {
                EXPECT_GT(SendMessageA(fonts, CB_GETCOUNT, 0, 0), chosen) << "the fonts offered";
                SendMessageA(fonts, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
                RemoteControls::Notify(page, IDC_DISPLAY_FONT, CBN_SELCHANGE);
            }
            shown = EntryText(fonts, SendMessageA(fonts, CB_GETCURSEL, 0, 0));
        }
        CloseSheet(program, sheet, closeWith);
        return shown;
    }
};

TEST_F(DisplayFontProgramTest, AMessageDisplaysFontPastTheEighthEntryShowsAgainAfterARestart)
{
    using namespace DisplayFontProgramTests;
    std::string chosen;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kMessageDisplayTool, kFrom, kTo);
            chosen = FontOnThePage(screen.program, screen.view, kChosenEntry, IDOK);
            EXPECT_EQ(chosen, FontOnThePage(screen.program, screen.view, -1, IDCANCEL)) << "after OK";
        },
        [&](OpenScreen& screen) {
            EXPECT_EQ(chosen, FontOnThePage(screen.program, screen.view, -1, IDCANCEL)) << "after a restart";
        });
}
