// The colours of the graph parts' View pages and a bar graph's address, range and colour, set on their
// sheets in the installed program, OK, saved: after OK and after a restart the sheets show them again,
// in a project of each series' build where a save lost them (a meter's needle, a selector switch's knob
// and a potentiometer's third colour came back black) and in an older one. The meter's General page
// offers no bound from a device, which no series' screen file keeps.
#include "NotchDialogDriver.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaBarGraphPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaMeterPageIds.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ResourceLibrary/SevaSmallChooserIds.h"
#include "Contracts/ResourceLibrary/OlderScalePageIds.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace GraphSheetValuesProgramTests
{
constexpr WPARAM kMeterTool = 25637;
constexpr WPARAM kPotentiometerTool = 32777;
constexpr WPARAM kBarGraphTool = 25634;
constexpr WPARAM kSelectorSwitchTool = 25623;
// the bar's address as typed, which the Bars page's list shows until OK, and as the list names it then
constexpr char kBarAddress[] = "D00210";
constexpr char kBarAddressName[] = "D 00210";

struct Part
{
    const char* name;
    WPARAM tool;
    POINT from, to;
    int colourButton; // the View page's colour button of the value
};

const Part kMeter = {"meter", kMeterTool, {10, 10}, {100, 100}, IDC_VIEW_KNOB};
const Part kPotentiometer = {"potentiometer", kPotentiometerTool, {210, 10}, {300, 100}, IDC_VIEW_THIRD};
const Part kSelectorSwitch = {"selector switch", kSelectorSwitchTool, {10, 120}, {110, 200}, IDC_VIEW_KNOB};
const Part kBarGraph = {"bar graph", kBarGraphTool, {20, 120}, {120, 220}, IDC_BARS_COLOR_1};

inline std::string Hex(uint32_t colour)
{
    char text[16];
    snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    return text;
}

struct BarGraphValues
{
    std::string minimum;
    std::string maximum;
    std::string address;
    uint32_t colour = 0;
    bool operator==(const BarGraphValues& other) const
    {
        return minimum == other.minimum && maximum == other.maximum && address == other.address &&
               colour == other.colour;
    }
};

inline std::ostream& operator<<(std::ostream& out, const BarGraphValues& values)
{
    return out << values.minimum << ".." << values.maximum << " " << values.address << " "
               << Hex(values.colour);
}
} // namespace GraphSheetValuesProgramTests

class GraphSheetValuesProgramTest : public NotchDialogDriver
{
protected:
    using Part = GraphSheetValuesProgramTests::Part;

    static POINT Inside(const Part& part) { return Between(part.from, part.to); }

    static void Place(HWND frame, HWND view, const Part& part)
    {
        DrawWithTool(frame, view, part.tool, part.from, part.to);
    }

    // The sheet's page with a control of that id and class (other pages have controls of the id), in
    // the sheet's detail view where the page is not shown yet; null when none came.
    static HWND DetailPageWith(HWND sheet, int control, const char* className)
    {
        constexpr int kDetailViewButton = 100;
        HWND page = nullptr;
        const auto find = [&]
        { return (page = RemoteControls::ShowPageWith(sheet, control, className)) != nullptr; };
        if (!find())
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, kDetailViewButton)) << "the detail view";
            ProgramUnderTest::WaitUntil(find, kDialogLimit);
        }
        return page;
    }

    static void Close(ProgramUnderTest& program, HWND sheet, int button)
    {
        EXPECT_TRUE(DialogDriver::PressButton(sheet, button));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << button << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The addresses OK asks for on each part's General page: the meter's, the potentiometer's and each
    // notch's of the selector switch, given in its notch dialog.
    static void GiveAddresses(ProgramUnderTest& program, HWND sheet, const Part& part)
    {
        using namespace GraphSheetValuesProgramTests;
        if (part.tool == kMeterTool)
        {
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_METERGEN_ADDRESS);
            ASSERT_NE(nullptr, general);
            EXPECT_FALSE(Offered(general, IDC_METERGEN_MAXIMUM_DEVICE)) << "a maximum from a device";
            EXPECT_FALSE(Offered(general, IDC_METERGEN_MINIMUM_DEVICE)) << "a minimum from a device";
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_METERGEN_ADDRESS, "D00200"));
        }
        else if (part.tool == kPotentiometerTool)
        {
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_POT_ADDRESS);
            ASSERT_NE(nullptr, general);
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_POT_ADDRESS, "D00202"));
        }
        else if (part.tool == kSelectorSwitchTool)
        {
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_SELSW_NOTCHES);
            ASSERT_NE(nullptr, general);
            const int notches = RemoteControls::ListViewRows(GetDlgItem(general, IDC_SELSW_NOTCHES));
            for (int row = 0; row < notches; ++row)
            {
                HWND dialog = OpenNotchDialog(program, general, row);
                ASSERT_NE(nullptr, dialog) << "the notch dialog of row " << row;
                EXPECT_EQ("", OkWithAddress(program, dialog, "Y010" + std::to_string(row)));
                ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
            }
        }
    }

    // The part's sheet opened, its View page's colour button given another colour in its palette and the
    // addresses OK asks for, OK: the colour chosen, which the button showed; 0 when the page was not there.
    static uint32_t SetColour(ProgramUnderTest& program, HWND view, const Part& part)
    {
        using GraphSheetValuesProgramTests::Hex;
        HWND sheet = SheetOpenedAt(program, view, Inside(part));
        if (sheet == nullptr)
        {
            ADD_FAILURE() << part.name << "'s sheet";
            return 0;
        }
        GiveAddresses(program, sheet, part);
        HWND page = RemoteControls::ShowPageWith(sheet, part.colourButton);
        if (page == nullptr)
        {
            ADD_FAILURE() << part.name << "'s View page";
            Close(program, sheet, IDCANCEL);
            return 0;
        }
        HWND button = GetDlgItem(page, part.colourButton);
        EXPECT_TRUE(IsWindowEnabled(button)) << part.name << "'s colour button";
        const uint32_t before = PaintedColour(button);
        uint32_t chosen = before;
        ChooseOtherColour(program, sheet, button, &chosen);
        EXPECT_NE(Hex(before), Hex(chosen)) << part.name << ": a colour other than the button's";
        // the button paints its new colour once the palette has gone, which a busy machine may delay
        uint32_t shown = before;
        ProgramUnderTest::WaitUntil([&] { return (shown = PaintedColour(button)) == chosen; }, kDialogLimit);
        EXPECT_EQ(Hex(chosen), Hex(shown)) << part.name << ": the button shows the chosen colour";
        Close(program, sheet, IDOK);
        return chosen;
    }

    // The colour the part's View page shows, its sheet left with Cancel.
    static uint32_t ShownColourOf(ProgramUnderTest& program, HWND view, const Part& part)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside(part));
        if (sheet == nullptr)
        {
            ADD_FAILURE() << part.name << "'s sheet";
            return 0;
        }
        HWND page = RemoteControls::ShowPageWith(sheet, part.colourButton);
        const uint32_t shown = page != nullptr ? PaintedColour(GetDlgItem(page, part.colourButton)) : 0;
        EXPECT_NE(nullptr, page) << part.name;
        Close(program, sheet, IDCANCEL);
        return shown;
    }

    // What a bar graph's sheet shows of its range, its first bar's address and that bar's first colour.
    static GraphSheetValuesProgramTests::BarGraphValues ShownBarGraph(HWND sheet)
    {
        GraphSheetValuesProgramTests::BarGraphValues shown;
        if (HWND general = RemoteControls::ShowPageWith(sheet, IDC_BARGEN_MAXIMUM))
        {
            shown.minimum = DialogDriver::WindowText(GetDlgItem(general, IDC_BARGEN_MINIMUM));
            shown.maximum = DialogDriver::WindowText(GetDlgItem(general, IDC_BARGEN_MAXIMUM));
        }
        if (HWND bars = RemoteControls::ShowPageWith(sheet, IDC_BARS_LIST))
        {
            HWND list = GetDlgItem(bars, IDC_BARS_LIST);
            RemoteControls::ClickListViewRow(list, 0);
            shown.address = RemoteControls::ListViewText(list, 0, 1);
            shown.colour = PaintedColour(GetDlgItem(bars, IDC_BARS_COLOR_1));
        }
        return shown;
    }

    // The bar graph's range on its General page, its first bar's address and first colour on its Bars
    // page; OK.
    static void SetRangeAndFirstBar(ProgramUnderTest& program, HWND view)
    {
        using namespace GraphSheetValuesProgramTests;
        HWND sheet = SheetOpenedAt(program, view, Inside(kBarGraph));
        ASSERT_NE(nullptr, sheet) << "the bar graph's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_BARGEN_MAXIMUM);
        ASSERT_NE(nullptr, general);
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_BARGEN_MINIMUM, "10"));
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_BARGEN_BASE, "20"));
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_BARGEN_MAXIMUM, "500"));
        HWND bars = RemoteControls::ShowPageWith(sheet, IDC_BARS_LIST);
        ASSERT_NE(nullptr, bars) << "the Bars page";
        RemoteControls::ClickListViewRow(GetDlgItem(bars, IDC_BARS_LIST), 0);
        Settle(bars);
        ASSERT_NO_FATAL_FAILURE(ChooseOtherColour(program, sheet, GetDlgItem(bars, IDC_BARS_COLOR_1)));
        EXPECT_TRUE(DialogDriver::SetControlText(bars, IDC_BARS_ADDRESS, kBarAddress));
        PostMessageA(GetDlgItem(bars, IDC_BARS_SET), BM_CLICK, 0, 0);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            { return RemoteControls::ListViewText(GetDlgItem(bars, IDC_BARS_LIST), 0, 1) == kBarAddress; },
            kDialogLimit))
            << "the first bar takes the address";
        Close(program, sheet, IDOK);
    }
};

// Each part's colour chosen on its View page: its sheet shows the colour chosen after OK and after a save
// and a restart.
TEST_F(GraphSheetValuesProgramTest, TheNeedleKnobAndThirdColoursChosenShowAfterOkAndAfterARestart)
{
    using namespace GraphSheetValuesProgramTests;
    const Part parts[] = {kMeter, kSelectorSwitch, kPotentiometer};
    std::map<std::string, uint32_t> chosen;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Rask 40", ".RSK"}, {"Mivo 19", ".MVO"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            for (const Part& part : parts)
                Place(screen.frame, screen.view, part);
            for (const Part& part : parts)
                chosen[part.name] = SetColour(screen.program, screen.view, part);
            for (const Part& part : parts)
                EXPECT_EQ(Hex(chosen[part.name]), Hex(ShownColourOf(screen.program, screen.view, part)))
                    << part.name << " after OK";
        },
        [&](OpenScreen& screen)
        {
            for (const Part& part : parts)
                EXPECT_EQ(Hex(chosen[part.name]), Hex(ShownColourOf(screen.program, screen.view, part)))
                    << part.name << " after a restart";
        });
}

// A bar graph's range on its General page, its first bar's address and first colour on its Bars page,
// OK: the sheet shows them again after OK and after a save and a restart.
TEST_F(GraphSheetValuesProgramTest, ABarGraphsAddressRangeAndColourSetOnItsSheetShowAgainAfterARestart)
{
    using namespace GraphSheetValuesProgramTests;
    BarGraphValues afterOk;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            Place(screen.frame, screen.view, kBarGraph);
            ASSERT_NO_FATAL_FAILURE(SetRangeAndFirstBar(screen.program, screen.view));
            HWND sheet = SheetOpenedAt(screen.program, screen.view, Inside(kBarGraph));
            ASSERT_NE(nullptr, sheet);
            afterOk = ShownBarGraph(sheet);
            Close(screen.program, sheet, IDCANCEL);
            EXPECT_EQ("10", afterOk.minimum);
            EXPECT_EQ("500", afterOk.maximum);
            EXPECT_EQ(kBarAddressName, afterOk.address);
        },
        [&](OpenScreen& screen)
        {
            HWND sheet = SheetOpenedAt(screen.program, screen.view, Inside(kBarGraph));
            ASSERT_NE(nullptr, sheet);
            const BarGraphValues reopened = ShownBarGraph(sheet);
            Close(screen.program, sheet, IDCANCEL);
            EXPECT_EQ(afterOk, reopened);
        });
}

// A bar graph's scale title typed in "Courier New 16", the list's first font: the title's font list
// shows it again after OK and after a restart, where the list's place had been kept for the font
// manager's number and came back as the next font, "Bold Courier New 16".
TEST_F(GraphSheetValuesProgramTest, ABarGraphsScaleTitleKeepsItsFontThroughARestart)
{
    using namespace GraphSheetValuesProgramTests;
    constexpr char kFont[] = "Courier New 16";
    // each title's box, font list and text
    const int titles[][3] = {{IDC_GLABEL1_USED, IDC_GLABEL1_FONT, IDC_GLABEL1_TEXT},
                             {IDC_GLABEL2_USED, IDC_GLABEL2_FONT, IDC_GLABEL2_TEXT}};
    // the page of the titles (by the first title's font list: the View page has controls of those ids)
    // and the title of the bar graph's direction, the one the page shows
    const auto shownTitle = [&](HWND sheet, HWND& page) -> const int*
    {
        page = DetailPageWith(sheet, IDC_GLABEL1_FONT, "ComboBox");
        if (page != nullptr)
            for (const auto& title : titles)
                if (Offered(page, title[0]))
                    return title;
        return nullptr;
    };
    const auto fontShown = [&](ProgramUnderTest& program, HWND view)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside(kBarGraph));
        HWND page = nullptr;
        const int* title = sheet != nullptr ? shownTitle(sheet, page) : nullptr;
        const std::string font = title != nullptr ? DialogDriver::WindowText(GetDlgItem(page, title[1])) : "";
        if (sheet != nullptr)
            Close(program, sheet, IDCANCEL);
        return font;
    };
    SetSaveAndReopen(
        {{"Rask 40", ".RSK"}, {"Mivo 19", ".MVO"}},
        [&](OpenScreen& screen)
        {
            Place(screen.frame, screen.view, kBarGraph);
            ASSERT_NO_FATAL_FAILURE(SetRangeAndFirstBar(screen.program, screen.view));
            HWND sheet = SheetOpenedAt(screen.program, screen.view, Inside(kBarGraph));
            ASSERT_NE(nullptr, sheet) << "the bar graph's sheet";
            HWND page = nullptr;
            const int* title = shownTitle(sheet, page);
            ASSERT_NE(nullptr, title) << "the scale title of the bar graph's direction";
            ASSERT_TRUE(IsWindowEnabled(GetDlgItem(page, title[0]))) << "the title's box is offered";
            ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, title[0]), kDialogLimit)) << "the title used";
            HWND fonts = GetDlgItem(page, title[1]);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(fonts) != FALSE; }, kDialogLimit));
            ASSERT_TRUE(DialogDriver::ChooseListItem(page, title[1], kFont));
            EXPECT_TRUE(DialogDriver::SetControlText(page, title[2], "Level"));
            Close(screen.program, sheet, IDOK);
            EXPECT_EQ(kFont, fontShown(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen) { EXPECT_EQ(kFont, fontShown(screen.program, screen.view)) << "after a restart"; });
}

// The older series' bar graph scale: its Values group's Position and Format lists offer where the values
// stand and how they are written (they offered the newer scale's line modes and line styles); a choice
// of each is shown again after OK and after a restart.
TEST_F(GraphSheetValuesProgramTest, AnOlderBarGraphsScaleValuesOfferPositionsAndFormatsAndKeepTheChoice)
{
    using namespace GraphSheetValuesProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::vector<std::string> positions = {texts.UiText(TXT_UI_SCALE_VALUE_POSITION_SCALE),
                                                texts.UiText(TXT_UI_SCALE_VALUE_POSITION_INSIDE)};
    std::vector<std::string> formats;
    for (UINT text : {TXT_UI_SCALE_VALUE_FORMAT_0, TXT_UI_SCALE_VALUE_FORMAT_1, TXT_UI_SCALE_VALUE_FORMAT_2,
                      TXT_UI_SCALE_VALUE_FORMAT_3, TXT_UI_SCALE_VALUE_FORMAT_4, TXT_UI_SCALE_VALUE_FORMAT_5})
        formats.push_back(texts.UiText(text));
    const auto entries = [](HWND page, int combo)
    {
        std::vector<std::string> shown;
        HWND box = GetDlgItem(page, combo);
        const int count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
        // read as wide text, which the system carries across processes whole
        for (int i = 0; i < count; ++i)
        {
            wchar_t text[256] = L"";
            if (SendMessageW(box, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(std::size(text)))
                SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            char narrow[512] = "";
            WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
            shown.push_back(narrow);
        }
        return shown;
    };
    // the scale page, by the values' format list
    const auto scalePage = [](HWND sheet) { return DetailPageWith(sheet, IDC_OSCALE1_FORMAT, "ComboBox"); };
    // the position and format the page shows, the sheet cancelled
    const auto shownChoice = [&](ProgramUnderTest& program, HWND view)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside(kBarGraph));
        HWND page = sheet != nullptr ? scalePage(sheet) : nullptr;
        const std::string shown = page != nullptr ? DialogDriver::WindowText(GetDlgItem(page, IDC_OSCALE1_POSITION)) +
                                                        " / " +
                                                        DialogDriver::WindowText(GetDlgItem(page, IDC_OSCALE1_FORMAT))
                                                  : "no scale page";
        if (sheet != nullptr)
            Close(program, sheet, IDCANCEL);
        return shown;
    };
    const std::string chosen = positions[1] + " / " + formats[3];
    SetSaveAndReopen(
        {{"Mivo 19", ".MVO"}, {"Cimo 16", ".CMO"}},
        [&](OpenScreen& screen)
        {
            Place(screen.frame, screen.view, kBarGraph);
            ASSERT_NO_FATAL_FAILURE(SetRangeAndFirstBar(screen.program, screen.view));
            HWND sheet = SheetOpenedAt(screen.program, screen.view, Inside(kBarGraph));
            ASSERT_NE(nullptr, sheet) << "the bar graph's sheet";
            HWND page = scalePage(sheet);
            ASSERT_NE(nullptr, page) << "the scale page";
            Tick(page, IDC_SCALE1_VISIBLE);
            Tick(page, IDC_OSCALE1_VALUES);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return IsWindowEnabled(GetDlgItem(page, IDC_OSCALE1_FORMAT)) != FALSE; }, kDialogLimit))
                << "the values' lists are offered";
            EXPECT_EQ(positions, entries(page, IDC_OSCALE1_POSITION));
            EXPECT_EQ(formats, entries(page, IDC_OSCALE1_FORMAT));
            EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_OSCALE1_POSITION, positions[1]));
            EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_OSCALE1_FORMAT, formats[3]));
            Close(screen.program, sheet, IDOK);
            EXPECT_EQ(chosen, shownChoice(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen) { EXPECT_EQ(chosen, shownChoice(screen.program, screen.view)) << "after a restart"; });
}
