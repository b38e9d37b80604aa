// Every part of a converted older project opened from the object list, as a user opens it, and its sheet
// left with OK and nothing changed: each sheet of the kinds a row checks takes it, but for the values the
// older file itself lacks (its editor kept a part without them, as a new part of the kind), whose sheet
// says in a box what to set and then shows that field with the focus in it.
#include "OlderProjectProgramTest.h"

#include <commctrl.h>

#include <algorithm>

#include "RemoteBlock.h"

namespace ConvertedPartSheetsProgramTests
{
// A refusal the older file gives cause for: the sheet's kind as its title names it and the box's text,
// by its number (0: the trigger-condition library's own text of an empty condition; -1: a row that opens
// no sheet, of no kind).
struct ExpectedRefusal
{
    const char* kind;
    int text;
    std::vector<std::string> values = {}; // what the text's %d places name
    size_t times = 0;                      // how often it comes over the project; 0: once or more
};
constexpr int kEmptyCondition = 0;
constexpr char kEmptyConditionText[] = "Enter a condition.";
constexpr int kNoSheet = -1;
constexpr char kNoSheetText[] = "no sheet opened";

// A pair's project, the kinds whose sheets it checks (kEveryKind: every kind the project holds) and the
// refusals among them.
const std::vector<const char*> kEveryKind = {};
struct ConvertedPair
{
    const char* series;
    const char* format;
    std::vector<const char*> checkedKinds;
    std::vector<ExpectedRefusal> refusals;
    // Of the base screens the first alone, for the row's time: the generator's base screens hold the
    // same parts (the popups are checked all the same).
    bool firstBaseScreenOnly = false;
    // Each screen a row of its own, the refusals counted over that screen: the generator's screens of
    // the project hold the same parts, and its rows, which wait out each group row that opens no
    // sheet, then run side by side.
    bool aRowAScreen = false;
};

// The generator's Seva 4.50 parts are the older editor's new parts of each kind: none names its main
// address, a key, a condition, a channel, a script of the project or its notches' addresses. The
// commands and lamps of the other formats' goldens hold no condition (the stored kind of none; a 4.20
// lamp lit by its bit tag still needs one here), the 3.10 timer none, the alarm list displays no
// address, the picture display no picture, the multi-state lamp's states no look and the 2.60 and 2.30
// selector switches no notch address, as their older files lay them out; the 2.60 and 2.30 parts hold no
// main address (nor do the buttons' and commands' operations), their pie charts no channel and their bar
// graphs no bar address (the 2.60 script command runs the project's script, without a condition); the
// 2.00 layout's second pie chart holds no segment and its third bar graph no bar. The begin and end rows
// of the part group on each 4.20 and 3.10 base screen open no sheet, as a group has none; so do those of
// the figure group and the part group on each 2.60 and 2.00 screen and of the part group on each 2.30
// screen, popups included.
constexpr size_t kGroupMarkerRows = 2 * 2;
// the two base screens and the popup of the 2.60, 2.30 and 2.00 projects, the begin and end row a group
constexpr size_t kScreens = 3, kRowsAGroup = 2;
const ConvertedPair kPairs[] = {
    {"Seva", "4.50", kEveryKind,
     {{"Bar graph", TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER}, {"Trend chart", TXT_MSG_TREND_SAMPLE_COUNT_WANTED, {"2", "800"}},
      {"Key button", TXT_MSG_NO_KEY_CHOSEN}, {"Numeric input", TXT_MSG_ADDRESS_EMPTY},
      {"Word button", TXT_MSG_ADDRESS_EMPTY}, {"Word command", TXT_MSG_ADDRESS_EMPTY},
      {"Numeric display", TXT_MSG_ADDRESS_EMPTY}, {"Message switch", TXT_MSG_ADDRESS_EMPTY},
      {"Lamp", kEmptyCondition}, {"Pie chart", TXT_MSG_PIE_FIRST_CHANNEL_MISSING},
      {"Script Command", TXT_MSG_PROJECT_SCRIPT_MISSING, {"1"}}, {"Timer", kEmptyCondition},
      {"Selector switch", TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING}, {"Meter", TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER},
      {"Multi-state lamp", TXT_MSG_ADDRESS_EMPTY}, {"Picture display", TXT_MSG_ADDRESS_EMPTY},
      {"Potentiometer", TXT_MSG_ADDRESS_EMPTY}, {"Character input", TXT_MSG_ADDRESS_EMPTY},
      {"Screen command", kEmptyCondition}, {"Multi-function command", kEmptyCondition}}},
    {"Rask", "4.20", kEveryKind,
     {{"Bit command", kEmptyCondition}, {"Word command", kEmptyCondition}, {"Screen command", kEmptyCondition},
      {"Script Command", kEmptyCondition}, {"Multi-function command", kEmptyCondition},
      {"Lamp", kEmptyCondition}, {"Multi-state lamp", TXT_MSG_MLAMP_STATE_WITHOUT_LOOK},
      {"Alarm list display", TXT_MSG_ADDRESS_EMPTY}, {"Picture display", TXT_MSG_PICVIEW_FIRST_SLOT_EMPTY},
      {"", kNoSheet, {}, kGroupMarkerRows}}},
    {"Tavo", "3.10", kEveryKind,
     {{"Alarm list display", TXT_MSG_ADDRESS_EMPTY}, {"Bit command", kEmptyCondition},
      {"Word command", kEmptyCondition}, {"Screen command", kEmptyCondition},
      {"Print command", kEmptyCondition}, {"Script Command", kEmptyCondition}, {"Timer", kEmptyCondition},
      {"Lamp", kEmptyCondition}, {"Multi-state lamp", TXT_MSG_MLAMP_STATE_WITHOUT_LOOK},
      {"Picture display", TXT_MSG_PICVIEW_FIRST_SLOT_EMPTY}, {"", kNoSheet, {}, kGroupMarkerRows}}},
    {"Lobi", "2.60", kEveryKind,
     {{"Bar graph", TXT_MSG_BAR_NONE}, {"Screen command", kEmptyCondition},
      {"Selector switch", TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING}, {"Timer", kEmptyCondition},
      {"Bit command", TXT_MSG_ADDRESS_EMPTY}, {"Word command", TXT_MSG_ADDRESS_EMPTY},
      {"Print command", kEmptyCondition}, {"Script Command", kEmptyCondition},
      {"Lamp", kEmptyCondition}, {"Picture display", TXT_MSG_ADDRESS_EMPTY},
      {"Pie chart", TXT_MSG_PIE_FIRST_CHANNEL_MISSING}, {"Message switch", TXT_MSG_ADDRESS_EMPTY},
      {"Word button", TXT_MSG_ADDRESS_EMPTY}, {"Bit button", TXT_MSG_ADDRESS_EMPTY},
      {"Meter", TXT_MSG_ADDRESS_EMPTY}, {"Potentiometer", TXT_MSG_ADDRESS_EMPTY},
      {"Numeric display", TXT_MSG_ADDRESS_EMPTY}, {"Numeric input", TXT_MSG_ADDRESS_EMPTY},
      {"Character input", TXT_MSG_ADDRESS_EMPTY}, {"Alarm list display", TXT_MSG_ADDRESS_EMPTY},
      {"", kNoSheet, {}, 2 * kRowsAGroup}},
     false, true},
    {"Mivo", "2.30", kEveryKind,
     {{"Selector switch", TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING}, {"Pie chart", TXT_MSG_PIE_FIRST_CHANNEL_MISSING},
      {"Potentiometer", TXT_MSG_ADDRESS_EMPTY}, {"Bit command", TXT_MSG_ADDRESS_EMPTY},
      {"Word command", TXT_MSG_ADDRESS_EMPTY}, {"Bit button", TXT_MSG_ADDRESS_EMPTY},
      {"Word button", TXT_MSG_ADDRESS_EMPTY}, {"Lamp", kEmptyCondition}, {"Bar graph", TXT_MSG_BAR_NONE},
      {"Picture display", TXT_MSG_ADDRESS_EMPTY}, {"Numeric display", TXT_MSG_ADDRESS_EMPTY},
      {"Numeric input", TXT_MSG_ADDRESS_EMPTY}, {"Meter", TXT_MSG_ADDRESS_EMPTY},
      {"Character input", TXT_MSG_ADDRESS_EMPTY}, {"Message switch", TXT_MSG_ADDRESS_EMPTY},
      {"Alarm list display", TXT_MSG_ADDRESS_EMPTY}, {"", kNoSheet, {}, kScreens * kRowsAGroup}}},
    {"Brax", "2.00", kEveryKind,
     {{"Picture display", TXT_MSG_PICVIEW_FIRST_SLOT_EMPTY}, {"Pie chart", TXT_MSG_PIE_FIRST_CHANNEL_MISSING},
      {"Bar graph", TXT_MSG_BAR_NONE}, {"", kNoSheet, {}, 2 * kRowsAGroup}},
     false, true},
    // the 2.40 records of the screen changes and the 2.30 message display in a 2.40 round, on the first
    // base screen and the popup
    {"Lobi", "2.40", {"Screen button", "Screen command", "Message display", "Selector switch"},
     {{"Selector switch", TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING}}, true},
};

const OlderProjectProgramTests::OlderCase kProjects[] = {
    {"Seva", "4.50", ".SVA", true, false, false}, {"Rask", "4.20", ".RSK", true, false, false},
    {"Tavo", "3.10", ".TVO", false, false, false}, {"Lobi", "2.60", ".LBO", true, true, true},
    {"Mivo", "2.30", ".MVO", true, false, true},  {"Brax", "2.00", ".BRX", true, false, true},
    {"Lobi", "2.40", ".LBO", true, false, true},
};

const ConvertedPair& PairOf(const OlderProjectProgramTests::OlderCase& project)
{
    for (const ConvertedPair& pair : kPairs)
        if (std::string(pair.series) == project.series && std::string(pair.format) == project.format)
            return pair;
    return kPairs[0];
}

// Of a project's screens (its base screens, then its popups, in the tree's order) the one a row goes
// through; kEveryScreen: all of them.
constexpr int kEveryScreen = -1;
struct SheetsRow
{
    OlderProjectProgramTests::OlderCase project;
    int screen = kEveryScreen;
};

std::vector<SheetsRow> Rows()
{
    std::vector<SheetsRow> rows;
    for (const OlderProjectProgramTests::OlderCase& project : kProjects)
        if (PairOf(project).aRowAScreen)
            for (int screen = 0; screen < static_cast<int>(kScreens); ++screen)
                rows.push_back({project, screen});
        else
            rows.push_back({project});
    return rows;
}

std::string RowName(const testing::TestParamInfo<SheetsRow>& info)
{
    const std::string project = OlderProjectProgramTests::CaseName({info.param.project, info.index});
    return info.param.screen == kEveryScreen ? project : project + "Screen" + std::to_string(info.param.screen + 1);
}

// A sheet's OK that a box refused: where, the box's text, and whether the focus then stood in a field
// of the sheet that shows.
struct Refusal
{
    std::string screen;
    std::string row;
    std::string sheet;
    std::string text;
    bool fieldShown = false;
    int field = 0;
};
} // namespace ConvertedPartSheetsProgramTests

class ConvertedPartSheetsProgramTest : public OlderProjectSteps
{
protected:
    // A double click on the row's first cell, where the object list opens the object's sheet; the row
    // is scrolled into view first, as a user scrolls to it (a click below the list's last visible row
    // reaches no row).
    static void DoubleClickRow(HWND list, int row)
    {
        SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
        RemoteBlock block(list);
        RECT rect = {LVIR_LABEL, 0, 0, 0};
        block.Write(rect);
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), block.Record());
        rect = block.Read<RECT>();
        const LPARAM at = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
        PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(list, WM_LBUTTONUP, 0, at);
        PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageA(list, WM_LBUTTONUP, 0, at);
    }

    // A box over the sheet once one shows, or null once the sheet has closed. A question OK asks (a
    // keypad screen to create, a pen's sampling to confirm) is no refusal: it is answered as a user who
    // keeps the part as it is answers it.
    static HWND BoxOverOrClosed(ProgramUnderTest& program, HWND sheet)
    {
        HWND box = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                box = program.FindDialog();
                if (box == sheet || (box != nullptr && MessageBoxAnswerer::TextOfWindow(box).empty()))
                    box = nullptr;
                if (box != nullptr && (GetDlgItem(box, IDNO) != nullptr || GetDlgItem(box, IDCANCEL) != nullptr))
                {
                    // No to a Yes/No question, OK to go on past an OK/Cancel one
                    MessageBoxAnswerer::AnswerWindow(box, GetDlgItem(box, IDNO) != nullptr ? IDNO : IDOK);
                    box = nullptr;
                }
                return box != nullptr || !IsWindow(sheet);
            },
            kDialogLimit);
        return box;
    }

    // The window left as a user leaves it: Cancel, else its close box; a box that comes meanwhile is
    // answered (No where it asks, else OK). A sheet a box keeps open is tried again.
    static void Leave(ProgramUnderTest& program, HWND window)
    {
        constexpr int kAttempts = 3;
        for (int attempt = 0; attempt < kAttempts && IsWindow(window); ++attempt)
        {
            if (!DialogDriver::PressButton(window, IDCANCEL))
                PostMessageA(window, WM_CLOSE, 0, 0);
            ProgramUnderTest::WaitUntil(
                [&]
                {
                    HWND box = program.FindDialog();
                    if (box != nullptr && box != window && IsWindow(window))
                        MessageBoxAnswerer::AnswerWindow(box, GetDlgItem(box, IDNO) != nullptr ? IDNO : IDOK);
                    return !IsWindow(window);
                },
                kDialogLimit);
        }
    }

    // The row's sheet left with OK: the refusal, if a box came (the sheet then left).
    static bool OkRefused(ProgramUnderTest& program, HWND frame, int row,
                          ConvertedPartSheetsProgramTests::Refusal& refusal)
    {
        HWND list = ObjectListOf(frame);
        const std::vector<HWND> open = program.TopLevelWindows();
        DoubleClickRow(list, row);
        HWND sheet = WindowShownBesides(program, open);
        if (sheet == nullptr)
        {
            refusal.text = ConvertedPartSheetsProgramTests::kNoSheetText;
            return true;
        }
        Settle(sheet);
        refusal.sheet = WindowTitle(sheet);
        if (!DialogDriver::PressButton(sheet, IDOK))
        {
            refusal.text = "no OK";
            Leave(program, sheet);
            return true;
        }
        HWND box = BoxOverOrClosed(program, sheet);
        if (box == nullptr)
        {
            if (!IsWindow(sheet))
                return false;
            refusal.text = "stays open without a box";
            Leave(program, sheet);
            return true;
        }
        refusal.text = MessageBoxAnswerer::TextOfWindow(box);
        MessageBoxAnswerer::AnswerWindow(box, IDOK);
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
        Settle(sheet);
        HWND focus = ProgramUnderTest::FocusOf(sheet);
        // a control of a page that shows: not one of the sheet's own buttons (OK, the view switch)
        refusal.field = focus != nullptr ? GetDlgCtrlID(focus) : 0;
        refusal.fieldShown = focus != nullptr && IsChild(sheet, focus) && IsWindowVisible(focus) &&
                             GetParent(focus) != sheet;
        Leave(program, sheet);
        return true;
    }

    // Every object of the screens (one, by its place, or every one) opened and its sheet left with OK:
    // the refusals.
    std::vector<ConvertedPartSheetsProgramTests::Refusal> EveryRefusal(ProgramUnderTest& program, HWND frame,
                                                                       bool firstBaseScreenOnly, int onlyScreen)
    {
        std::vector<ConvertedPartSheetsProgramTests::Refusal> refusals;
        const std::string listing = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
        int place = -1;
        for (const char* kind : {"base", "popup"})
            for (int number : OlderProjectProgramTests::ScreenNumbers(listing, kind))
            {
                ++place;
                if (onlyScreen != ConvertedPartSheetsProgramTests::kEveryScreen && place != onlyScreen)
                    continue;
                if (firstBaseScreenOnly && std::string(kind) == "base" &&
                    number != OlderProjectProgramTests::ScreenNumbers(listing, kind).front())
                    continue;
                const std::string screen = std::string(kind) + ":" + std::to_string(number);
                EXPECT_TRUE(OpenScreensWithDriver(screen)) << screen;
                const std::vector<std::string> rows = SettledObjectRows(frame);
                for (int row = 0; row < static_cast<int>(rows.size()); ++row)
                {
                    ConvertedPartSheetsProgramTests::Refusal refusal{screen, rows[static_cast<size_t>(row)]};
                    if (OkRefused(program, frame, row, refusal))
                        refusals.push_back(refusal);
                }
            }
        return refusals;
    }
};

class ConvertedPartSheetsCaseTest
    : public ConvertedPartSheetsProgramTest,
      public testing::WithParamInterface<ConvertedPartSheetsProgramTests::SheetsRow>
{
};

// Each of the six pairs' formats the sample tools make, and format 2.40: the sheets of the kinds the row checks, every part of
// theirs on every screen, take OK with nothing changed, or name what the older file lacks with its field
// shown; each refusal the row expects comes.
TEST_P(ConvertedPartSheetsCaseTest, EveryPartSheetTakesOkUnchangedOrNamesTheFieldTheOlderFileLacks)
{
    using namespace ConvertedPartSheetsProgramTests;
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    const OlderProjectProgramTests::OlderCase& c = GetParam().project;
    const ConvertedPair& pair = PairOf(c);
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(MakeAndConvert(program, c, m_folder.Path() + "converted\\", frame));

    const auto kindOf = [](const std::string& title)
    {
        const std::string lead = "Properties - ";
        return title.rfind(lead, 0) == 0 ? title.substr(lead.size()) : title;
    };
    const auto textOf = [&](const ExpectedRefusal& e)
    {
        if (e.text == kEmptyCondition)
            return std::string(kEmptyConditionText);
        if (e.text == kNoSheet)
            return std::string(kNoSheetText);
        std::string text = texts.MessageText(static_cast<UINT>(e.text));
        for (const std::string& value : e.values)
            if (const size_t at = text.find("%d"); at != std::string::npos)
                text.replace(at, 2, value);
        return text;
    };
    std::vector<std::string> unexpected, elsewhere;
    std::vector<size_t> seen(pair.refusals.size());
    for (const Refusal& refusal : EveryRefusal(program, frame, pair.firstBaseScreenOnly, GetParam().screen))
    {
        const std::string kind = kindOf(refusal.sheet);
        const std::string where = refusal.screen + " " + kind + " (" + refusal.row + "): " + refusal.text;
        if (!pair.checkedKinds.empty() &&
            std::find(pair.checkedKinds.begin(), pair.checkedKinds.end(), kind) == pair.checkedKinds.end())
        {
            elsewhere.push_back(where);
            continue;
        }
        size_t known = 0;
        while (known < pair.refusals.size() &&
               (kind != pair.refusals[known].kind || refusal.text != textOf(pair.refusals[known])))
            ++known;
        if (known == pair.refusals.size())
        {
            unexpected.push_back(where);
            continue;
        }
        ++seen[known];
        if (pair.refusals[known].text != kNoSheet)
        {
            EXPECT_TRUE(refusal.fieldShown) << where << ": the focus in control " << refusal.field
                                            << ", no field of a page shown";
        }
    }
    EXPECT_EQ(std::vector<std::string>{}, unexpected) << "sheets refusing OK unchanged";
    for (size_t i = 0; i < pair.refusals.size(); ++i)
    {
        const ExpectedRefusal& e = pair.refusals[i];
        if (e.times == 0)
            EXPECT_NE(0u, seen[i]) << e.kind << ": no refusal \"" << textOf(e) << "\"";
        else
            EXPECT_EQ(e.times, seen[i]) << e.kind << ": \"" << textOf(e) << "\"";
    }
    // The kinds the row does not check, for the reader of the run.
    for (const std::string& line : elsewhere)
        printf("not checked: %s\n", line.c_str());
    ExitCleanly(program, frame, IDNO);
}

INSTANTIATE_TEST_SUITE_P(ConvertedProjects, ConvertedPartSheetsCaseTest,
                         testing::ValuesIn(ConvertedPartSheetsProgramTests::Rows()),
                         ConvertedPartSheetsProgramTests::RowName);

// The first sheets of a converted Rask 4.20 base screen whose OK was refused are left with Cancel: each
// closes at once, no box coming again (the focus stands in the refused field, which a Cancel never
// checks).
TEST_F(ConvertedPartSheetsProgramTest, ASheetWhoseOkWasRefusedClosesOnCancel)
{
    constexpr int kRefusedSheets = 3;
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    const OlderProjectProgramTests::OlderCase& c = ConvertedPartSheetsProgramTests::kProjects[1];
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(MakeAndConvert(program, c, m_folder.Path() + "converted\\", frame));
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    const std::vector<std::string> rows = SettledObjectRows(frame);
    int tried = 0;
    for (int row = 0; row < static_cast<int>(rows.size()) && tried < kRefusedSheets; ++row)
    {
        HWND list = ObjectListOf(frame);
        const std::vector<HWND> open = program.TopLevelWindows();
        DoubleClickRow(list, row);
        HWND sheet = WindowShownBesides(program, open);
        if (sheet == nullptr)
            continue;
        Settle(sheet);
        const std::string title = WindowTitle(sheet);
        ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        HWND box = BoxOverOrClosed(program, sheet);
        if (box == nullptr)
            continue;
        MessageBoxAnswerer::AnswerWindow(box, IDOK);
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
        Settle(sheet);
        ++tried;
        ASSERT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL)) << title;
        HWND again = BoxOverOrClosed(program, sheet);
        EXPECT_EQ(nullptr, again) << title << ": " << (again != nullptr ? MessageBoxAnswerer::TextOfWindow(again) : "");
        if (again != nullptr)
            Leave(program, sheet);
        EXPECT_FALSE(IsWindow(sheet)) << title;
    }
    EXPECT_EQ(kRefusedSheets, tried);
    ExitCleanly(program, frame, IDNO);
}
