// A message display's panel font chosen on its Display page past the list's eighth entry (where the
// page's entries and the font manager's numbers part ways), OK, saved: after a restart the page shows
// the same font, in a Seva and an older-series project.
#include "SevaProjectTest.h"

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

class DisplayFontProgramTest : public SevaProjectTest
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
    for (const SeriesProject& series : {SeriesProject{"Seva 52", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}})
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        std::string chosen;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), series.model, frame, view));
            DrawWithTool(frame, view, kMessageDisplayTool, kFrom, kTo);
            chosen = FontOnThePage(program, view, kChosenEntry, IDOK);
            EXPECT_EQ(chosen, FontOnThePage(program, view, -1, IDCANCEL)) << "after OK";
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
        EXPECT_EQ(chosen, FontOnThePage(program, view, -1, IDCANCEL)) << "after a restart";
        ExitCleanly(program, frame);
    }
}
