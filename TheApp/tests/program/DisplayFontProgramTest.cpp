// A part's panel font chosen on its text page past the list's eighth entry (where the page's entries
// and the font manager's numbers part ways, and fonts share a type), OK, saved: after a restart the
// page shows the same font, in a Seva and an older-series project. The message display's Display page,
// the multi-state lamp's Text page (a font whose type an earlier font shares) and the alarm log's
// Format page; and the multi-state lamp's texts in the Windows font, its face and spacings, which only
// Seva's font list offers; and an older panel's magnifications of a font Seva sizes in points.
#include "SetAndReopenTest.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "DialogDriver.h"
#include "RemoteControls.h"

namespace DisplayFontProgramTests
{
constexpr POINT kFrom = {20, 20};
constexpr POINT kTo = {120, 60};
struct FontPart
{
    const char* name;
    WPARAM tool;
    int fontList;
    int chosenEntry;
    int addressEdit; // the General page's address, which OK asks for; 0 where none is asked
    const char* address;
    const char* chosenName = nullptr; // the entry of that text instead of the entry's place
};
const FontPart kMessageDisplay = {"message display", 25630, IDC_DISPLAY_FONT, 10, 0, nullptr};
const FontPart kMultiStateLamp = {"multi-state lamp", 32947, IDC_REGTEXT_FONT, 11, IDC_MLAMP_ADDRESS, "D00100"};
const FontPart kAlarmLog = {"alarm log display", 32826, IDC_ALOG_FONT, 9, 0, nullptr};
const FontPart kWindowsFontLamp = {"multi-state lamp", 32947,    IDC_REGTEXT_FONT, -1,
                                   IDC_MLAMP_ADDRESS,  "D00100", "Windows"};
} // namespace DisplayFontProgramTests

class DisplayFontProgramTest : public SetAndReopenTest
{
protected:
    static POINT Inside() { return Between(DisplayFontProgramTests::kFrom, DisplayFontProgramTests::kTo); }

    // The chosen entry's text, as the drop-down list's own text gives it across the processes.
    static std::string ChosenText(HWND list)
    {
        return SendMessageA(list, CB_GETCURSEL, 0, 0) < 0 ? "no entry" : DialogDriver::WindowText(list);
    }

    // The place of the list's entry of that text; -1 when none shows it.
    static int EntryNamed(HWND list, const std::string& name)
    {
        const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
        for (int entry = 0; entry < count; ++entry)
        {
            SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
            if (DialogDriver::WindowText(list) == name)
                return entry;
        }
        return -1;
    }

    // The text's Windows font given another face than the one it shows and two spacings, in the font
    // dialog of the page's font button.
    static void ChooseAnotherFace(ProgramUnderTest& program, HWND page)
    {
        constexpr int kFaceList = 0x470;
        const std::string before = DialogDriver::WindowText(GetDlgItem(page, IDC_REGTEXT_ON_FACE));
        PostMessageA(GetDlgItem(page, IDC_REGTEXT_ON_WINDOWS_FONT), BM_CLICK, 0, 0);
        HWND dialog = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && GetDlgItem(window, kFaceList) != nullptr)
                        dialog = window;
                return dialog != nullptr;
            },
            kDialogLimit);
        ASSERT_NE(nullptr, dialog) << "the font dialog";
        HWND faces = GetDlgItem(dialog, kFaceList);
        const int count = static_cast<int>(SendMessageA(faces, CB_GETCOUNT, 0, 0));
        for (int entry = 0; entry < count; ++entry)
        {
            SendMessageA(faces, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
            const std::string face = DialogDriver::WindowText(faces);
            if (!face.empty() && face != before && face[0] != '@')
                break;
        }
        RemoteControls::Notify(dialog, kFaceList, CBN_SELCHANGE);
        Settle(dialog);
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_FONT_WIDTH_PERCENT, "30"));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_FONT_HEIGHT_PERCENT, "40"));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
        Settle(page);
        EXPECT_NE(before, DialogDriver::WindowText(GetDlgItem(page, IDC_REGTEXT_ON_FACE))) << "another face";
    }

    // The font the part's page shows (the page's entry chosen first, with the address OK asks for, when
    // choosing), the sheet closed.
    static std::string FontOnThePage(ProgramUnderTest& program, HWND view,
                                     const DisplayFontProgramTests::FontPart& part, bool choose, int closeWith)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside());
        EXPECT_NE(nullptr, sheet) << "the part's sheet";
        if (sheet == nullptr)
            return "no sheet";
        if (choose && part.addressEdit != 0)
        {
            HWND general = RemoteControls::ShowPageWith(sheet, part.addressEdit);
            EXPECT_TRUE(DialogDriver::SetControlText(general, part.addressEdit, part.address));
        }
        HWND page = RemoteControls::ShowPageWith(sheet, part.fontList);
        std::string shown = "no page";
        if (page != nullptr)
        {
            HWND fonts = GetDlgItem(page, part.fontList);
            if (choose)
            {
                const int entry =
                    part.chosenName != nullptr ? EntryNamed(fonts, part.chosenName) : part.chosenEntry;
                EXPECT_GT(SendMessageA(fonts, CB_GETCOUNT, 0, 0), entry) << "the fonts offered";
                EXPECT_GE(entry, 0) << "the fonts offered";
                SendMessageA(fonts, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
                RemoteControls::Notify(page, part.fontList, CBN_SELCHANGE);
                if (part.chosenName != nullptr)
                    ChooseAnotherFace(program, page);
            }
            shown = ChosenText(fonts);
            if (part.chosenName != nullptr)
                for (int shownFont :
                     {IDC_REGTEXT_ON_FACE, IDC_REGTEXT_ON_FIRST_PERCENT, IDC_REGTEXT_ON_SECOND_PERCENT})
                    shown += " / " + DialogDriver::WindowText(GetDlgItem(page, shownFont));
        }
        CloseSheet(program, sheet, closeWith);
        return shown;
    }

    // The part's font chosen, OK, saved, the program ended and started again with the project.
    void ExpectTheChosenFontAfterARestart(const DisplayFontProgramTests::FontPart& part,
                                          const std::vector<SeriesProject>& models = {{"Seva 52", ".SVA"},
                                                                                      {"Lobi 21", ".LBO"}})
    {
        using namespace DisplayFontProgramTests;
        std::string chosen;
        SetSaveAndReopen(
            models,
            [&](OpenScreen& screen)
            {
                DrawWithTool(screen.frame, screen.view, part.tool, kFrom, kTo);
                chosen = FontOnThePage(screen.program, screen.view, part, true, IDOK);
                EXPECT_EQ(chosen, FontOnThePage(screen.program, screen.view, part, false, IDCANCEL)) << "after OK";
            },
            [&](OpenScreen& screen)
            {
                EXPECT_EQ(chosen, FontOnThePage(screen.program, screen.view, part, false, IDCANCEL))
                    << "after a restart";
            });
    }
};

TEST_F(DisplayFontProgramTest, AMessageDisplaysFontPastTheEighthEntryShowsAgainAfterARestart)
{
    ExpectTheChosenFontAfterARestart(DisplayFontProgramTests::kMessageDisplay);
}

TEST_F(DisplayFontProgramTest, AMultiStateLampsFontWhoseTypeAnEarlierFontSharesShowsAgainAfterARestart)
{
    ExpectTheChosenFontAfterARestart(DisplayFontProgramTests::kMultiStateLamp);
}

TEST_F(DisplayFontProgramTest, AnAlarmLogsFontPastTheEighthEntryShowsAgainAfterARestart)
{
    ExpectTheChosenFontAfterARestart(DisplayFontProgramTests::kAlarmLog);
}

TEST_F(DisplayFontProgramTest, AMultiStateLampsTextsInTheWindowsFontShowItAgainAfterARestart)
{
    ExpectTheChosenFontAfterARestart(DisplayFontProgramTests::kWindowsFontLamp,
                                     {{"Seva 52", ".SVA"}, {"Seva 54", ".SVA"}});
}

// A font the Seva panels size in points is magnified on an older panel: the message display's Display
// page offers its magnifications there, and half size across and three times up come back after OK and
// after a restart.
TEST_F(DisplayFontProgramTest, AnOlderPanelsMessageDisplayKeepsTheMagnificationsOfAFontSevaSizesInPoints)
{
    using namespace DisplayFontProgramTests;
    constexpr char kFont[] = "Arial 16"; // the panel font 21
    constexpr LRESULT kHalf = 0, kThreeTimes = 3;
    const auto onDisplayPage = [&](OpenScreen& screen, int closeWith, const std::function<void(HWND)>& step)
    {
        HWND sheet = SheetOpenedAt(screen.program, screen.view, Inside());
        ASSERT_NE(nullptr, sheet) << "the part's sheet";
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_DISPLAY_FONT);
        ASSERT_NE(nullptr, page) << "the Display page";
        step(page);
        CloseSheet(screen.program, sheet, closeWith);
    };
    const auto expectShown = [&](HWND page, const char* when)
    {
        EXPECT_EQ(kFont, DialogDriver::WindowText(GetDlgItem(page, IDC_DISPLAY_FONT))) << when;
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, IDC_DISPLAY_MAGNIFY_X))) << when;
        EXPECT_EQ(kHalf, SendMessageA(GetDlgItem(page, IDC_DISPLAY_MAGNIFY_X), CB_GETCURSEL, 0, 0)) << when;
        EXPECT_EQ(kThreeTimes, SendMessageA(GetDlgItem(page, IDC_DISPLAY_MAGNIFY_Y), CB_GETCURSEL, 0, 0))
            << when;
    };
    SetSaveAndReopen(
        {{"Lobi 21", ".LBO"}, {"Tavo 23", ".TVO"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kMessageDisplay.tool, kFrom, kTo);
            onDisplayPage(screen, IDOK,
                          [&](HWND page)
                          {
                              HWND fonts = GetDlgItem(page, IDC_DISPLAY_FONT);
                              const int entry = EntryNamed(fonts, kFont);
                              ASSERT_GE(entry, 0) << "the fonts offered";
                              SendMessageA(fonts, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
                              RemoteControls::Notify(page, IDC_DISPLAY_FONT, CBN_SELCHANGE);
                              for (const auto& [list, position] :
                                   {std::pair<int, LRESULT>{IDC_DISPLAY_MAGNIFY_X, kHalf},
                                    std::pair<int, LRESULT>{IDC_DISPLAY_MAGNIFY_Y, kThreeTimes}})
                              {
                                  SendMessageA(GetDlgItem(page, list), CB_SETCURSEL,
                                               static_cast<WPARAM>(position), 0);
                                  RemoteControls::Notify(page, list, CBN_SELCHANGE);
                              }
                          });
            onDisplayPage(screen, IDCANCEL, [&](HWND page) { expectShown(page, "after OK"); });
        },
        [&](OpenScreen& screen)
        { onDisplayPage(screen, IDCANCEL, [&](HWND page) { expectShown(page, "after a restart"); }); });
}
