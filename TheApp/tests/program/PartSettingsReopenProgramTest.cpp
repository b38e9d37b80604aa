// A screen button, a message display, a numeric and a character input placed from the ribbon, each given a
// value on its sheet (the screen button's timed operation with its time, the message display's fixed
// placement, the inputs' face, or the Rask numeric input's font, whose page offers no face), OK, saved: after
// a restart their sheets show the same values, in a project of each series' build. An alarm list display
// given its own word list shows it again too.
#include "SetAndReopenTest.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "RemoteControls.h"

namespace PartSettingsReopenProgramTests
{
constexpr WPARAM kScreenButtonTool = 25620;
constexpr WPARAM kMessageDisplayTool = 25630;
constexpr WPARAM kNumericInputTool = 32852;
constexpr WPARAM kCharacterInputTool = 32853;
constexpr char kTime[] = "15";
// neither the face list's first face nor the standard font's, to which a lost face comes back
constexpr char kFace[] = "Arial";
constexpr int kExtraButton = 100;
constexpr WPARAM kAlarmListTool = 32825;
constexpr POINT kAlarmListPlace = {20, 20};
constexpr char kAlarmListAddress[] = "D00106";
constexpr char kAlarmWordAddress[] = "D00107";
// the first word's row of the List page's grid, below its heading row
constexpr POINT kFirstWordRow = {5, 27};

struct Part
{
    WPARAM tool;
    POINT from, to;
    int pageControl; // a control that only the page of the value has
    int addressEdit; // the General page's address, which OK asks for; 0 for none
};

// One row of parts inside the smallest panel of the series rows, Tavo 23's of 300 x 100 dots.
const Part kScreenButton = {kScreenButtonTool, {10, 20}, {70, 60}, IDC_OPTIONS_FIRST_GROUP, 0};
const Part kMessageDisplay = {kMessageDisplayTool, {80, 20}, {140, 60}, IDC_DISPLAY_HORIZONTAL, 0};
const Part kNumericInput = {
    kNumericInputTool, {150, 20}, {210, 60}, IDC_INFMT_SECOND_COLOUR, IDC_NUMIN_ADDRESS};
const Part kCharacterInput = {
    kCharacterInputTool, {220, 20}, {280, 60}, IDC_INFMT_SECOND_COLOUR, IDC_CHRIN_ADDRESS};
const Part kInputs[] = {kNumericInput, kCharacterInput};

} // namespace PartSettingsReopenProgramTests

class PartSettingsReopenProgramTest : public SetAndReopenTest
{
protected:
    using Part = PartSettingsReopenProgramTests::Part;

    static POINT Inside(const Part& part) { return Between(part.from, part.to); }

    // The part drawn from its tool as a user drags it.
    static void Place(HWND frame, HWND view, const Part& part)
    {
        DrawWithTool(frame, view, part.tool, part.from, part.to);
    }

    // On the input's Format page the face chosen, and on its General page the address OK asks for.
    static void ChooseFace(HWND page, const Part& input, const char* name)
    {
        HWND faces = GetDlgItem(page, IDC_INFMT_FACE);
        const LRESULT face =
            SendMessageA(faces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
        ASSERT_GE(face, 0) << "the face list offers " << name;
        EXPECT_TRUE(IsWindowEnabled(faces)) << "the face is offered with the standard font";
        SendMessageA(faces, CB_SETCURSEL, static_cast<WPARAM>(face), 0);
        RemoteControls::Notify(page, IDC_INFMT_FACE, CBN_SELCHANGE);
        GiveAddress(page, input);
    }

    static void GiveAddress(HWND page, const Part& input)
    {
        HWND general = RemoteControls::ShowPageWith(GetParent(page), input.addressEdit);
        ASSERT_NE(nullptr, general) << "the input's address";
        EXPECT_TRUE(DialogDriver::SetControlText(general, input.addressEdit, "D00100"));
    }

    // The Rask numerical input lists five fonts, each kept with its own face alone: its Format page
    // offers no face list.
    static bool OffersFaces(const char* model, const Part& input)
    {
        return input.tool != PartSettingsReopenProgramTests::kNumericInputTool || std::string(model) != "Rask 40";
    }

    // What a row chose on an input's Format page: the face, or where the page offers none, the font.
    struct FormatChoice
    {
        int control;
        std::string text;
    };

    // The face chosen where the page offers faces; else the face list is checked to be not offered and
    // the font list's last font, neither its first nor the standard font, is chosen.
    static FormatChoice ChooseFaceOrFont(HWND page, const Part& input, const char* model, const char* face)
    {
        if (OffersFaces(model, input))
        {
            ChooseFace(page, input, face);
            return {IDC_INFMT_FACE, face};
        }
        EXPECT_FALSE(Offered(page, IDC_INFMT_FACE)) << "the face list";
        HWND fonts = GetDlgItem(page, IDC_INFMT_FONT);
        const LRESULT count = SendMessageA(fonts, CB_GETCOUNT, 0, 0);
        EXPECT_GT(count, 2) << "the font list";
        SendMessageA(fonts, CB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
        RemoteControls::Notify(page, IDC_INFMT_FONT, CBN_SELCHANGE);
        const FormatChoice choice = {IDC_INFMT_FONT, DialogDriver::WindowText(fonts)};
        GiveAddress(page, input);
        return choice;
    }

    static void ExpectShown(HWND page, const FormatChoice& choice)
    {
        EXPECT_EQ(choice.text, DialogDriver::WindowText(GetDlgItem(page, choice.control))) << choice.control;
        if (choice.control != IDC_INFMT_FACE)
        {
            EXPECT_FALSE(Offered(page, IDC_INFMT_FACE)) << "the face list";
        }
    }


    static bool IsChecked(HWND page, int control)
    {
        return SendMessageA(GetDlgItem(page, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // A check box ticked as a click ticks it, and its page told.
    static void Tick(HWND page, int control)
    {
        SendMessageA(GetDlgItem(page, control), BM_SETCHECK, BST_CHECKED, 0);
        RemoteControls::Notify(page, control, BN_CLICKED);
    }

    // The sheet of the part on the page of the value, the step done there, the sheet closed; a missing
    // sheet or page stops only that part.
    template <typename Step>
    static void OnPage(ProgramUnderTest& program, HWND view, const Part& part, int closeWith, Step step)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside(part));
        ASSERT_NE(nullptr, sheet) << part.tool;
        HWND page = RemoteControls::ShowPageWith(sheet, part.pageControl);
        if (page == nullptr)
        {
            // the options come with the sheet's extra button
            EXPECT_TRUE(DialogDriver::PressButton(sheet, PartSettingsReopenProgramTests::kExtraButton));
            ProgramUnderTest::WaitUntil(
                [&] { return (page = RemoteControls::ShowPageWith(sheet, part.pageControl)) != nullptr; },
                kDialogLimit);
        }
        ASSERT_NE(nullptr, page) << part.tool;
        step(page);
        CloseSheet(program, sheet, closeWith);
    }

    // The word dialog that a double click on the first word's row of the List page opens; null when
    // none shows.
    static HWND FirstWordDialog(ProgramUnderTest& program, HWND listPage)
    {
        using PartSettingsReopenProgramTests::kFirstWordRow;
        HWND grid = GetDlgItem(listPage, IDC_ALLIST_GRID);
        if (grid == nullptr)
            return nullptr;
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(kFirstWordRow.x, kFirstWordRow.y));
        PostMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(kFirstWordRow.x, kFirstWordRow.y));
        HWND shown = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && std::find(open.begin(), open.end(), window) == open.end() &&
                        GetDlgItem(window, IDC_CHANNEL_ADDRESS) != nullptr)
                        shown = window;
                return shown != nullptr;
            },
            kDialogLimit);
        return shown;
    }

    static void CloseDialog(ProgramUnderTest& program, HWND dialog, int button)
    {
        EXPECT_TRUE(DialogDriver::PressButton(dialog, button));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit))
            << button << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // What the alarm list display's sheet shows of its own word list: the source, the device address,
    // whether the List page is there and the first word's address in its word dialog.
    struct OwnWordList
    {
        bool ownList = false;
        std::string address;
        bool listPage = false;
        std::string wordAddress;
    };
    // An address as typed: the older series name it with a blank between the device and its number.
    static std::string WithoutBlanks(std::string text)
    {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    }

    static OwnWordList ShownWordList(ProgramUnderTest& program, HWND view)
    {
        using namespace PartSettingsReopenProgramTests;
        OwnWordList shown;
        HWND sheet = SheetOpenedAt(program, view, {kAlarmListPlace.x + 5, kAlarmListPlace.y + 5});
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "the alarm list display's sheet";
            return shown;
        }
        if (HWND general = RemoteControls::ShowPageWith(sheet, IDC_ALARM_SOURCE_OWN_LIST))
        {
            shown.ownList = IsChecked(general, IDC_ALARM_SOURCE_OWN_LIST);
            shown.address = DialogDriver::WindowText(GetDlgItem(general, IDC_ALARM_LINK_ADDRESS));
        }
        HWND list = RemoteControls::ShowPageWith(sheet, IDC_ALLIST_COUNT);
        shown.listPage = list != nullptr;
        if (HWND word = list != nullptr ? FirstWordDialog(program, list) : nullptr)
        {
            shown.wordAddress = DialogDriver::WindowText(GetDlgItem(word, IDC_CHANNEL_ADDRESS));
            CloseDialog(program, word, IDCANCEL);
        }
        CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }

    // The screen button's timed operation ticked on its Options page with its time.
    static void SetTimedOperation(HWND page)
    {
        using namespace PartSettingsReopenProgramTests;
        Tick(page, IDC_OPTIONS_TIMED);
        HWND time = GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(time) != FALSE; }, kDialogLimit))
            << "the time is enabled with the timed operation";
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_OPTIONS_TIMED_VALUE, kTime));
    }

    // An alarm list display placed with a click, switched to its own word list with a device address,
    // the List page's first word given its address in the word dialog; OK.
    static void PlaceAlarmListWithItsOwnWordList(ProgramUnderTest& program, HWND frame, HWND view)
    {
        using namespace PartSettingsReopenProgramTests;
        Choose(frame, kAlarmListTool);
        Settle(view);
        Click(view, kAlarmListPlace.x, kAlarmListPlace.y);
        Settle(view);
        HWND sheet = SheetOpenedAt(program, view, {kAlarmListPlace.x + 5, kAlarmListPlace.y + 5});
        ASSERT_NE(nullptr, sheet) << "the alarm list display's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_ALARM_SOURCE_OWN_LIST);
        ASSERT_NE(nullptr, general);
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_ALARM_SOURCE_OWN_LIST), kDialogLimit));
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_ALARM_LINK_ON), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_ALARM_LINK_ADDRESS, kAlarmListAddress));
        HWND list = RemoteControls::ShowPageWith(sheet, IDC_ALLIST_COUNT);
        ASSERT_NE(nullptr, list) << "the own word list's page";
        HWND word = FirstWordDialog(program, list);
        ASSERT_NE(nullptr, word) << "the first word's dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(word, IDC_CHANNEL_ADDRESS, kAlarmWordAddress));
        CloseDialog(program, word, IDOK);
        CloseSheet(program, sheet, IDOK);
    }
};

TEST_F(PartSettingsReopenProgramTest,
       TheTimedOperationFixedPlacementAndFaceSetOnTheSheetsShowAgainAfterARestart)
{
    using namespace PartSettingsReopenProgramTests;
    const SeriesProject models[] = {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"},
                                    {"Brax 13", ".BRX"}, {"Cimo 16", ".CMO"}, {"Tavo 23", ".TVO"},
                                    {"Mivo 19", ".MVO"}};
    FormatChoice chosen[std::size(kInputs)];
    SetSaveAndReopenRows(
        models,
        [&](OpenScreen& screen, const SeriesProject& series)
        {
            for (const Part& part : {kScreenButton, kMessageDisplay, kNumericInput, kCharacterInput})
                Place(screen.frame, screen.view, part);
            OnPage(screen.program, screen.view, kScreenButton, IDOK, SetTimedOperation);
            OnPage(screen.program, screen.view, kMessageDisplay, IDOK,
                   [](HWND page)
                   {
                       ASSERT_FALSE(IsChecked(page, IDC_DISPLAY_PLACEMENT))
                           << "a new message display's placement";
                       Tick(page, IDC_DISPLAY_PLACEMENT);
                   });
            for (size_t i = 0; i < std::size(kInputs); ++i)
                OnPage(screen.program, screen.view, kInputs[i], IDOK,
                       [&](HWND page)
                       { chosen[i] = ChooseFaceOrFont(page, kInputs[i], series.model, kFace); });
        },
        [&](OpenScreen& screen, const SeriesProject&)
        {
            OnPage(screen.program, screen.view, kScreenButton, IDCANCEL,
                   [](HWND page)
                   {
                       EXPECT_TRUE(IsChecked(page, IDC_OPTIONS_TIMED)) << "the timed operation";
                       EXPECT_EQ(kTime, DialogDriver::WindowText(GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE)));
                   });
            OnPage(screen.program, screen.view, kMessageDisplay, IDCANCEL,
                   [](HWND page)
                   { EXPECT_TRUE(IsChecked(page, IDC_DISPLAY_PLACEMENT)) << "the fixed placement"; });
            for (size_t i = 0; i < std::size(kInputs); ++i)
                OnPage(screen.program, screen.view, kInputs[i], IDCANCEL,
                       [&](HWND page) { ExpectShown(page, chosen[i]); });
        });
}

// The alarm list display's own word list: the source switched to it, a device address, and the List
// page's first word given its address in the word dialog, OK; the sheet shows them again after a save
// and a restart, in a project of each older series' build.
TEST_F(PartSettingsReopenProgramTest, TheAlarmListDisplaysOwnWordListSetOnItsSheetShowsAgainAfterARestart)
{
    using namespace PartSettingsReopenProgramTests;
    SetSaveAndReopen(
        {{"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"}, {"Cimo 16", ".CMO"}, {"Brax 13", ".BRX"}},
        [&](OpenScreen& screen)
        {
            ASSERT_NO_FATAL_FAILURE(
                PlaceAlarmListWithItsOwnWordList(screen.program, screen.frame, screen.view));
            const OwnWordList afterOk = ShownWordList(screen.program, screen.view);
            EXPECT_TRUE(afterOk.ownList) << "the own word list after OK";
            EXPECT_EQ(kAlarmListAddress, WithoutBlanks(afterOk.address)) << "the device address after OK";
            EXPECT_TRUE(afterOk.listPage) << "the List page after OK";
            EXPECT_EQ(kAlarmWordAddress, WithoutBlanks(afterOk.wordAddress)) << "the first word's address after OK";
        },
        [&](OpenScreen& screen)
        {
            const OwnWordList reopened = ShownWordList(screen.program, screen.view);
            EXPECT_TRUE(reopened.ownList) << "the own word list";
            EXPECT_EQ(kAlarmListAddress, WithoutBlanks(reopened.address)) << "the device address";
            EXPECT_TRUE(reopened.listPage) << "the List page";
            EXPECT_EQ(kAlarmWordAddress, WithoutBlanks(reopened.wordAddress)) << "the first word's address";
        });
}

// A face whose first font is sized in points, chosen on the inputs' Format page with their standard
// font, OK, saved: after a restart the page shows that face again, in a project of each series' build.
TEST_F(PartSettingsReopenProgramTest, AFaceOfFontsSizedInPointsSetOnTheInputsShowsAgainAfterARestart)
{
    using namespace PartSettingsReopenProgramTests;
    constexpr char kPointFace[] = "Times New Roman";
    const SeriesProject models[] = {
        {"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"}, {"Brax 13", ".BRX"}};
    SetSaveAndReopenRows(
        models,
        [&](OpenScreen& screen, const SeriesProject& series)
        {
            for (const Part& input : kInputs)
                Place(screen.frame, screen.view, input);
            for (const Part& input : kInputs)
                OnPage(screen.program, screen.view, input, IDOK,
                       [&](HWND page)
                       {
                           if (OffersFaces(series.model, input))
                               ChooseFace(page, input, kPointFace);
                           else
                           {
                               EXPECT_FALSE(Offered(page, IDC_INFMT_FACE)) << "the face list";
                               GiveAddress(page, input);
                           }
                       });
        },
        [&](OpenScreen& screen, const SeriesProject& series)
        {
            for (const Part& input : kInputs)
                OnPage(
                    screen.program, screen.view, input, IDCANCEL,
                    [&](HWND page)
                    {
                        if (OffersFaces(series.model, input))
                        {
                            EXPECT_EQ(kPointFace, DialogDriver::WindowText(GetDlgItem(page, IDC_INFMT_FACE)))
                                << input.tool;
                        }
                        else
                        {
                            EXPECT_FALSE(Offered(page, IDC_INFMT_FACE)) << "the face list";
                        }
                    });
        });
}

// The sheets offer no field that no series' screen file keeps: the numeric and the character input's
// General pages have no keypad standard-position box, the message switch's Display page no fixed
// placement, in a project of each series' build.
TEST_F(PartSettingsReopenProgramTest, TheSheetsOfferNoFieldThatNoScreenFileKeeps)
{
    using namespace PartSettingsReopenProgramTests;
    constexpr WPARAM kMessageSwitchTool = 25631;
    const Part numericInput = {kNumericInputTool, {40, 170}, {140, 215}, IDC_NUMIN_KEYPAD_X, 0};
    const Part messageSwitch = {kMessageSwitchTool, {240, 70}, {340, 115}, IDC_DISPLAY_HORIZONTAL, 0};
    const Part characterInput = {kCharacterInputTool, {240, 170}, {340, 215}, IDC_CHRIN_KEYPAD_X, 0};
    const auto offered = [](HWND page, int control)
    { return (GetWindowLongA(GetDlgItem(page, control), GWL_STYLE) & WS_VISIBLE) != 0; };
    OnNewScreen({"Seva 54", "Rask 40", "Lobi 21", "Brax 13"},
                [&](OpenScreen& screen)
                {
                    for (const Part& part : {numericInput, messageSwitch, characterInput})
                        Place(screen.frame, screen.view, part);
                    OnPage(screen.program, screen.view, numericInput, IDCANCEL,
                           [&offered](HWND page)
                           {
                               EXPECT_TRUE(offered(page, IDC_NUMIN_KEYPAD_X)) << "the keypad's corner";
                               EXPECT_FALSE(offered(page, IDC_NUMIN_STANDARD_POSITION))
                                   << "the standard-position box";
                           });
                    OnPage(screen.program, screen.view, messageSwitch, IDCANCEL,
                           [&offered](HWND page)
                           {
                               EXPECT_TRUE(offered(page, IDC_DISPLAY_HORIZONTAL)) << "the alignment";
                               EXPECT_FALSE(offered(page, IDC_DISPLAY_PLACEMENT)) << "the fixed placement";
                           });
                    OnPage(screen.program, screen.view, characterInput, IDCANCEL,
                           [&offered](HWND page)
                           {
                               EXPECT_TRUE(offered(page, IDC_CHRIN_KEYPAD_X)) << "the keypad's corner";
                               EXPECT_FALSE(offered(page, IDC_CHRIN_AUTO_POSITION))
                                   << "the standard-position box";
                           });
                });
}
