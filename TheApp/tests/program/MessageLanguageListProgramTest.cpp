// The status bar's list of message languages as an engineer uses it: three languages named in the
// Message Format window and one message given a text in each in the text browser; each position of the
// list chosen names the language of its place (as the ribbon's twin list shows), ticks it in the list,
// and makes the program show that language's text (a text figure's message); the same after a restart.
// A row for a Seva and an older series.
#include "MessageBrowserDriver.h"

#include <algorithm>

#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/ResourceLibrary/SevaTextFigureIds.h"

namespace MessageLanguageListProgramTests
{
const SeriesProject kSeries[] = {{"Seva 54", ".SVA"}, {"Mivo 19", ".MVO"}};
const char* const kNames[] = {"English", "Deutsch", "Francais"};
const char* const kTexts[] = {"Pump running", "Pumpe laeuft", "Pompe en marche"};
// The Message Format window's name boxes of the first three languages.
constexpr int kNameBoxes[] = {5092, 5094, 5096};
constexpr int kStatusBarId = 59393;
// The ribbon's twin of the status bar's list, on the view tab: its edit shows the chosen name.
constexpr int kRibbonLanguageList = 32910;
constexpr WPARAM kTextTool = 25617;
constexpr POINT kTextAt = {300, 300};
// The list's menu draws an entry's tick within its first columns.
constexpr int kTickColumns = 15;
} // namespace MessageLanguageListProgramTests

class MessageLanguageListProgramTest : public MessageBrowserDriver
{
protected:
    static bool Close(HWND dialog, int button)
    {
        return DialogDriver::PressButton(dialog, button) &&
               ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
    }

    // Three languages named in the Message Format window, their count stepped by its spin's arrow.
    static void NameThreeLanguages(ProgramUnderTest& program)
    {
        using namespace MessageLanguageListProgramTests;
        InstalledTexts texts;
        ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe",
                                     "\"node:" + texts.UiText(TXT_UI_TREE_MESSAGE_FORMAT) + "\""));
        HWND dialog = NextDialog(program, IDC_LANGUAGE_COUNT);
        ASSERT_NE(nullptr, dialog) << "the Message Format window";
        HWND spin = GetDlgItem(dialog, IDC_LANGUAGE_COUNT_SPIN);
        RECT area = {};
        GetClientRect(spin, &area);
        for (const char* count : {"2", "3"})
        {
            RealClick(spin, {area.right / 2, area.bottom / 4});
            ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return ProgramUnderTest::ControlText(dialog, IDC_LANGUAGE_COUNT) == count; }, kDialogLimit))
                << ProgramUnderTest::ControlText(dialog, IDC_LANGUAGE_COUNT);
        }
        for (int language = 0; language < 3; ++language)
            EXPECT_TRUE(DialogDriver::SetControlText(dialog, kNameBoxes[language], kNames[language]));
        ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, dialog));
    }

    // Message 1 given its text in each language in the text browser, which then saves.
    static void WriteTheTexts(ProgramUnderTest& program)
    {
        using namespace MessageLanguageListProgramTests;
        HWND browser = OpenBrowser(program);
        ASSERT_NE(nullptr, browser) << "the text browser";
        for (int language = 0; language < 3; ++language)
        {
            SCOPED_TRACE(kNames[language]);
            // The browser lists each language by its number and name.
            ASSERT_TRUE(DialogDriver::ChooseListItem(browser, IDC_TB_LANGUAGE,
                                                     std::to_string(language + 1) + "-" + kNames[language]));
            Settle(browser);
            EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_NUMBER, "1"));
            EXPECT_TRUE(DialogDriver::SetControlText(browser, IDC_TB_TEXT, kTexts[language]));
            RemoteControls::Notify(browser, IDC_TB_TEXT, EN_CHANGE);
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(browser, IDC_TB_REGISTER));
            Settle(browser);
            EXPECT_EQ(nullptr, program.FindDialog() == browser ? nullptr : program.FindDialog())
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
        SaveAndClose(program, browser);
    }

    // The status bar's list: the first point after the X and Y panes whose click drops a menu (the
    // list has no tip of its own); the menu is left with Escape.
    static POINT LanguageListPoint(const ProgramUnderTest& program, HWND statusBar)
    {
        RECT client;
        GetClientRect(statusBar, &client);
        int afterY = -1;
        SetForegroundWindow(GetAncestor(statusBar, GA_ROOT));
        for (int x = 2; x < client.right && afterY < 0; x += 6)
        {
            INPUT move = RealMouse(statusBar, {x, client.bottom / 2}, 0);
            SendInput(1, &move, sizeof move);
            Sleep(30);
            SendMessageA(statusBar, WM_NULL, 0, 0);
            if (ShownTips(program).find("[Y:") == 0)
                while (x < client.right && ShownTips(program).find("[Y:") == 0)
                {
                    x += 2;
                    move = RealMouse(statusBar, {x, client.bottom / 2}, 0);
                    SendInput(1, &move, sizeof move);
                    Sleep(30);
                    SendMessageA(statusBar, WM_NULL, 0, 0);
                    afterY = x;
                }
        }
        for (int x = afterY + 6; afterY >= 0 && x < client.right; x += 10)
        {
            RealClick(statusBar, {x, client.bottom / 2});
            if (ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); }, 500))
            {
                RealKey(ShownWindowsOfClass(program, kMenuClass).front(), VK_ESCAPE);
                return {x, client.bottom / 2};
            }
        }
        return {-1, -1};
    }

    // The list's menu dropped by a click: the window of the menu, null when none came.
    static HWND DropTheList(const ProgramUnderTest& program, HWND statusBar, POINT onList)
    {
        RealClick(statusBar, onList);
        if (!ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                         kDialogLimit))
            return nullptr;
        HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
        // The pointer is taken off the menu, where it would light an entry over its tick.
        HWND top = GetAncestor(statusBar, GA_ROOT);
        RECT frame;
        GetClientRect(top, &frame);
        INPUT away = RealMouse(top, {frame.right / 2, frame.bottom / 3}, 0);
        SendInput(1, &away, sizeof away);
        Settle(menu);
        return menu;
    }

    // The entry of the dropped menu whose tick shows: of the menu's entries (equal shares of its height,
    // its frame left out), the one with by far the most tick pixels in the tick's columns; -1 when none
    // stands out.
    static int Brightness(uint32_t rgb) { return static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) / 3; }

    static int TickedEntry(HWND menu, int entries)
    {
        using MessageLanguageListProgramTests::kTickColumns;
        constexpr int kFrame = 4;
        const Pixels shown = ShownPixels(menu);
        std::vector<int> ticks(static_cast<size_t>(entries), 0);
        const int inside = shown.height - 2 * kFrame;
        for (int y = kFrame; y < shown.height - kFrame; ++y)
        {
            // An entry lit by the pointer draws its tick light on dark: a tick is what differs from the
            // entry's own background at the menu's right edge.
            const uint32_t background = shown.At(shown.width - kFrame - 1, y);
            for (int x = kFrame; x < kTickColumns && x < shown.width; ++x)
                if (Brightness(shown.At(x, y)) - Brightness(background) > 96 ||
                    Brightness(background) - Brightness(shown.At(x, y)) > 96)
                    ++ticks[static_cast<size_t>((y - kFrame) * entries / inside)];
        }
        const auto most = std::max_element(ticks.begin(), ticks.end());
        for (int count : ticks)
            if (*most == 0 || (count != *most && count * 4 > *most))
                return -1;
        return static_cast<int>(most - ticks.begin());
    }

    // The text a new text figure's dialog shows for message 1, the dialog left with Cancel.
    static std::string MessageTextShown(ProgramUnderTest& program, HWND frame, HWND view)
    {
        using namespace MessageLanguageListProgramTests;
        Choose(frame, kTextTool);
        Settle(view);
        RealClick(view, kTextAt);
        HWND dialog = NextDialog(program, IDC_TXFIG_TEXT);
        if (dialog == nullptr)
        {
            ADD_FAILURE() << "the text dialog";
            return std::string();
        }
        ClickEnabled(dialog, IDC_TXFIG_MESSAGE_MODE);
        std::string shown;
        ProgramUnderTest::WaitUntil([&] { return !(shown = ProgramUnderTest::ControlText(dialog, IDC_TXFIG_TEXT)).empty(); },
                                    kDialogLimit);
        EXPECT_TRUE(Close(dialog, IDCANCEL));
        return shown;
    }

    // Each position of the status bar's list chosen with the keys in its menu: the ribbon's twin names
    // the language of that place, the list ticks it when dropped again, and message 1 shows its text.
    static void ExpectEachPositionChoosesItsLanguage(ProgramUnderTest& program, HWND frame, HWND view)
    {
        using namespace MessageLanguageListProgramTests;
        HWND statusBar = GetDlgItem(frame, kStatusBarId);
        ASSERT_NE(nullptr, statusBar);
        const POINT onList = LanguageListPoint(program, statusBar);
        ASSERT_NE(-1, onList.x) << "the status bar's list of languages";
        // The twin is on the ribbon's view tab, the fourth.
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        const std::vector<POINT> tabs = TabTitles(ribbon);
        ASSERT_GE(tabs.size(), 4u) << "the ribbon's tabs";
        RealClick(ribbon, tabs[3]);
        HWND twin = nullptr;
        ProgramUnderTest::WaitUntil(
            [&] { return (twin = RemoteControls::FindDescendant(ribbon, kRibbonLanguageList)) != nullptr; },
            kDialogLimit);
        ASSERT_NE(nullptr, twin) << "the ribbon's list of languages";
        for (int position = 0; position < 3; ++position)
        {
            SCOPED_TRACE("position " + std::to_string(position));
            HWND menu = DropTheList(program, statusBar, onList);
            ASSERT_NE(nullptr, menu) << "the list's menu";
            for (int step = 0; step <= position; ++step)
                RealKey(menu, VK_DOWN);
            RealKey(menu, VK_RETURN);
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return DialogDriver::WindowText(twin) == kNames[position]; },
                                                    kDialogLimit))
                << "the name at that place: " << DialogDriver::WindowText(twin);
            menu = DropTheList(program, statusBar, onList);
            ASSERT_NE(nullptr, menu);
            // The menu shows its entries a little after its window.
            int ticked = -1;
            ProgramUnderTest::WaitUntil([&] { return (ticked = TickedEntry(menu, 3)) == position; }, kSettleLimit);
            EXPECT_EQ(position, ticked) << "the tick";
            RealKey(menu, VK_ESCAPE);
            EXPECT_EQ(kTexts[position], MessageTextShown(program, frame, view)) << "the language's text";
        }
    }
};

TEST_F(MessageLanguageListProgramTest, EachLanguageOfTheListIsTheOneItNamesAndIsTickedAlsoAfterARestart)
{
    using namespace MessageLanguageListProgramTests;
    for (const SeriesProject& series : kSeries)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), series.model, frame, view));
            ASSERT_NO_FATAL_FAILURE(NameThreeLanguages(program));
            ASSERT_NO_FATAL_FAILURE(WriteTheTexts(program));
            ASSERT_NO_FATAL_FAILURE(ExpectEachPositionChoosesItsLanguage(program, frame, view));
            ExitCleanly(program, frame, IDYES);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
        ASSERT_NO_FATAL_FAILURE(ExpectEachPositionChoosesItsLanguage(program, frame, view));
        ExitCleanly(program, frame, IDNO);
    }
}
