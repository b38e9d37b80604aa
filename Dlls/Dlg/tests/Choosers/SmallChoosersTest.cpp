// The colour palette (code 63, and code 12 through the dispatcher's choice), the number entry (82) and
// the list choice (116) through the library's dispatcher, beside a project database double that hands
// out the palette, the colour entries and the choice list.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "CustomControls/CColorButton.h"
#include "CStringArray.h"
#include "CWnd.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/ListChoiceRecord.h"
#include "Contracts/DialogLibrary/NumberEntryRecord.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaSmallChooserIds.h"
#include "Records/Values/TextItemRecord.h"
#include "ScreenDialogsFixture.h"

namespace SmallChoosersTests
{
// Palette entry n has the colour 0x010101 * n and the name "Colour n".
uint32_t EntryColour(int entry)
{
    // All three colour bytes are equal, so entry 16 gives 0x101010 and byte order does not matter.
    // Each entry up to 255 has a colour of its own; above that the bytes would carry into one
    // another.
    return 0x010101u * static_cast<uint32_t>(entry);
}

// Scripts the project database double for the tests below. GoogleTest builds a new fixture for
// each test, so a changed m_listAnswers or m_colourDisplay does not reach the next test.
class SmallChoosersTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        // The lambda captures this and reads the members when a message arrives, so a test can
        // change them after SetUp and before it opens the dialog. Answers travel through the
        // record or string behind lParam; the return value 1 says that it was filled.
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PDB_GET_PALETTE_ENTRY)
            {
                auto* entry = reinterpret_cast<TextItemRecord*>(lParam);
                entry->m_ColourValue = EntryColour(static_cast<int>(wParam));
                entry->m_Text.Format("Colour %d", static_cast<int>(wParam));
                return 1;
            }
            if (message == WM_PDB_GET_COLOUR_NAME)
            {
                auto* entry = reinterpret_cast<TextItemRecord*>(lParam);
                // Here wParam is a colour, not an entry number. 0xFEFEFE is answered with a
                // different colour, 0x123456, so a test can tell that the dialog stored the
                // database's answer and not the colour it asked for. Other colours come back
                // unchanged under the name "Face".
                entry->m_ColourValue = wParam == 0xFEFEFE ? 0x123456u : static_cast<uint32_t>(wParam);
                entry->m_Text = wParam == 0xFEFEFE ? "Special" : "Face";
                return 1;
            }
            if (message == WM_PDB_GET_LIST_NAMES)
            {
                // Answers 0 and leaves the caller's array as it was, which is the case of a
                // database without a list.
                if (!m_listAnswers)
                    return 0;
                // A std::map iterates in key order, so Alpha is added before Beta. The tests
                // select rows by index and rely on this: 0 is Alpha, 1 is Beta.
                for (const auto& row : m_list)
                    reinterpret_cast<CStringArray*>(lParam)->Add(row.first.c_str());
                return 1;
            }
            // The distance from the first message indexes the five texts of a row without a bounds
            // check, so these message codes must be consecutive, in the order of the row, and no
            // more than five.
            if (message >= WM_PDB_GET_LIST_DESCRIPTION && message <= WM_PDB_GET_LIST_TEXT_C)
            {
                const std::string name = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
                m_askedNames.push_back(name);
                auto found = m_list.find(name);
                // An unknown name answers 0 and leaves the caller's string alone.
                if (found == m_list.end())
                    return 0;
                *reinterpret_cast<CString*>(lParam) = found->second[message - WM_PDB_GET_LIST_DESCRIPTION].c_str();
                return 1;
            }
            // With the default of -1 the question falls through to the fixture's AnswerDatabase,
            // like every message not handled above.
            if (message == WM_PDB_IS_COLOUR_DISPLAY && m_colourDisplay >= 0)
            {
                *reinterpret_cast<int32_t*>(lParam) = m_colourDisplay;
                return 1;
            }
            return AnswerDatabase(message, wParam, lParam);
        });
    }
    // Null when the control does not exist or has no permanent window object; callers must check.
    // The cast is unchecked, so pass only ids of controls that are colour buttons.
    static CColorButton* Swatch(HWND dialog, int control)
    {
        return static_cast<CColorButton*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, control)));
    }
    // The controls whose swatch is drawn selected.
    static std::string Selected(HWND dialog)
    {
        std::string selected;
        // The result lists ids in ascending order, each followed by a space, such as "7249 ". Two
        // highlighted swatches would give two ids and fail a comparison with one.
        for (int id = IDC_SWATCH_SWATCH_FIRST; id <= IDC_SWATCH_SWATCH_LAST; ++id)
            if (Swatch(dialog, id) != nullptr && Swatch(dialog, id)->GetHighlight() != 0)
                selected += std::to_string(id) + " ";
        // These two choices can be hidden by the request, so a highlight counts only while the
        // control is visible.
        for (int id : {IDC_SWATCH_AUTOMATIC, IDC_SWATCH_BUTTON_FACE})
            if (Swatch(dialog, id) != nullptr && Swatch(dialog, id)->GetHighlight() != 0 &&
                ::IsWindowVisible(::GetDlgItem(dialog, id)))
                selected += std::to_string(id) + " ";
        return selected;
    }

    bool m_listAnswers = true;
    int32_t m_colourDisplay = -1; // the project database's colour answer; -1: none
    // Each row holds the description first, then the texts in message order. The second text ends
    // up in m_NumberB, the third in both m_NumberA and m_TextA, the last two in m_TextB and
    // m_TextC.
    std::map<std::string, std::vector<std::string>> m_list = {
        {"Alpha", {"The first", "1, 2, 4", "1,024", "B text", "C text"}},
        {"Beta", {"The second", "None", "7 days", "", "C of beta"}},
    };
    std::vector<std::string> m_askedNames;
};

// The text item starts with a colour and a name that the database double does not hand out by
// itself, so a test can see whether the dialog replaced them.
StyledTextItemRecord Request(uint32_t colour, uint8_t automatic, uint8_t buttonFace, uint8_t special)
{
    StyledTextItemRecord request;
    request.m_Colour = colour;
    request.m_ShowAutomatic = automatic;
    request.m_OptionC = buttonFace;
    request.m_OptionD = special;
    request.m_TextItem.m_ColourValue = 0xABCDEF;
    request.m_TextItem.m_Text = "Before";
    return request;
}

// The current colour shows on its swatch: a palette entry, the automatic or the button-face colour,
// unless the request hides that choice.
TEST_F(SmallChoosersTest, ThePaletteShowsTheCurrentColourOnItsSwatch)
{
    // The expected ids are literal numbers. Swatch order is not entry order: entry 16 sits on
    // 7249, the third swatch, and entry 27 on 7262. 0x777777 is the colour of entry 119, which has
    // no swatch, so nothing is selected. The rows with a hidden automatic or button-face choice
    // expect an empty selection too.
    const struct
    {
        uint32_t colour;
        uint8_t automatic, buttonFace, special;
        std::string selected;
        bool automaticShown, buttonFaceShown, specialShown;
    } cases[] = {
        {EntryColour(16), 1, 1, 1, "7249 ", true, true, true},
        {EntryColour(27), 1, 1, 1, "7262 ", true, true, true},
        {0xFF000000, 1, 0, 0, "7245 ", true, false, false},
        {0xFF000000, 0, 1, 1, "", false, true, true},
        {0xC8D0D4, 1, 1, 0, "5063 ", true, true, false},
        {0xC8D0D4, 1, 0, 1, "", true, false, true},
        {0x777777, 1, 1, 1, "", true, true, true},
    };
    for (const auto& c : cases)
    {
        StyledTextItemRecord request = Request(c.colour, c.automatic, c.buttonFace, c.special);
        std::string selected;
        bool automatic = false, buttonFace = false, special = false;
        // The action is queued before Run because Run returns only with the dialog's result. It
        // writes to the locals by reference, and they are compared once the dialog has closed.
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            selected = Selected(window);
            automatic = ::IsWindowVisible(::GetDlgItem(window, IDC_SWATCH_AUTOMATIC)) != FALSE;
            buttonFace = ::IsWindowVisible(::GetDlgItem(window, IDC_SWATCH_BUTTON_FACE)) != FALSE;
            special = ::IsWindowVisible(::GetDlgItem(window, IDC_SWATCH_SPECIAL)) != FALSE;
            // Has to come last: it ends the dialog, and the controls read above go with it.
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_SWATCH_PALETTE, &request), IDCANCEL);
        EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_SWATCH_PALETTE));
        EXPECT_EQ(selected, c.selected) << std::hex << c.colour;
        EXPECT_EQ(automatic, c.automaticShown) << std::hex << c.colour;
        EXPECT_EQ(buttonFace, c.buttonFaceShown) << std::hex << c.colour;
        EXPECT_EQ(special, c.specialShown) << std::hex << c.colour;
        EXPECT_EQ(request.m_Colour, c.colour) << "Cancel leaves the request";
        EXPECT_EQ(request.m_TextItem.m_Text, CString("Before"));
    }
}

// One click chooses: the colour and its entry go into the request.
TEST_F(SmallChoosersTest, AClickOnAChoiceAnswersItsColourAndEntry)
{
    // The automatic choice takes its name from entry 232 but keeps its own colour 0xFF000000, not
    // that entry's 0xE8E8E8. Swatch positions again differ from entry numbers: the fourteenth
    // swatch holds entry 3.
    const struct
    {
        int control;
        uint32_t colour;
        const char* name;
    } cases[] = {
        {IDC_SWATCH_SWATCH_FIRST + 2, EntryColour(16), "Colour 16"},
        {IDC_SWATCH_SWATCH_FIRST + 13, EntryColour(3), "Colour 3"},
        {IDC_SWATCH_AUTOMATIC, 0xFF000000, "Colour 232"},
        {IDC_SWATCH_BUTTON_FACE, 0xC8D0D4, "Face"},
        {IDC_SWATCH_SPECIAL, 0x123456, "Special"},
    };
    for (const auto& c : cases)
    {
        StyledTextItemRecord request = Request(0, 1, 1, 1);
        // No OK follows; the click on the choice has to close the dialog with IDOK by itself.
        m_driver.Queue([&](CDialog& dialog) { Click(dialog.GetSafeHwnd(), c.control); });
        EXPECT_EQ(Run(DLG_SWATCH_PALETTE, &request), IDOK) << c.name;
        EXPECT_EQ(request.m_Colour, c.colour) << c.name;
        EXPECT_EQ(request.m_TextItem.m_Text, CString(c.name));
    }
}

// The fold state outlives the dialog: unfolded once, the next opening is unfolded and taller.
TEST_F(SmallChoosersTest, ThePaletteOpensFoldedAsItWasLeft)
{
    // Opens the palette once and returns the fold button's caption and the window height. Both are
    // read before the toggle, so a toggle shows only in the next measurement.
    auto measure = [&](bool toggle) {
        std::pair<std::string, int> shown;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            RECT rect = {};
            ::GetWindowRect(window, &rect);
            shown = {Text(window, IDC_SWATCH_FOLD), rect.bottom - rect.top};
            if (toggle)
                ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_SWATCH_FOLD, BN_CLICKED), 0);
            // Leaving by Cancel discards the colour choice but not the fold state.
            Click(window, IDCANCEL);
        });
        StyledTextItemRecord request = Request(0, 1, 1, 1);
        Run(DLG_SWATCH_PALETTE, &request);
        return shown;
    };
    // The first opening must find the palette folded, so any test that toggles it has to toggle it
    // back. Here two toggles cancel out: folded, unfolded, folded again, and the third opening
    // leaves it that way.
    const auto first = measure(true);
    const auto second = measure(true);
    const auto third = measure(false);
    EXPECT_EQ(first.first, "More >>");
    EXPECT_EQ(second.first, "<< Less");
    EXPECT_GT(second.second, first.second);
    EXPECT_EQ(third.first, "More >>");
    EXPECT_EQ(third.second, first.second);
}

// Folded or not, each palette shows its Cancel inside its window: a user can always leave it without a
// choice. The first opening shows the state left behind; the second the other one.
TEST_F(SmallChoosersTest, EachPaletteShowsItsCancelFoldedAndUnfolded)
{
    const struct
    {
        int code;
        int foldButton;
    } palettes[] = {{DLG_SWATCH_PALETTE, IDC_SWATCH_FOLD}, {DLG_COLOR_PALETTE, IDC_PALETTE_SIZE}};
    for (const auto& palette : palettes)
    {
        std::vector<int> heights;
        // One toggle per opening shows both states and, after the second, restores the one found
        // at the start.
        for (int opening = 0; opening < 2; ++opening)
        {
            m_driver.Queue([&](CDialog& dialog) {
                HWND window = dialog.GetSafeHwnd();
                RECT frame = {};
                RECT cancel = {};
                ::GetWindowRect(window, &frame);
                ::GetWindowRect(::GetDlgItem(window, IDCANCEL), &cancel);
                heights.push_back(frame.bottom - frame.top);
                // Checked inside the action because the window exists only while the dialog is
                // open. Both rectangles are in screen coordinates and can be compared directly.
                EXPECT_TRUE(cancel.top >= frame.top && cancel.bottom <= frame.bottom && cancel.left >= frame.left &&
                            cancel.right <= frame.right)
                    << "code " << palette.code << ", opening " << opening << ": Cancel at " << cancel.top << "-"
                    << cancel.bottom << " in a window of " << frame.top << "-" << frame.bottom;
                ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(palette.foldButton, BN_CLICKED), 0);
                Click(window, IDCANCEL);
            });
            StyledTextItemRecord request = Request(0, 1, 1, 1);
            EXPECT_EQ(Run(palette.code, &request), IDCANCEL) << palette.code;
        }
        // Stops the test before the indexing below if an action did not run and left fewer than
        // two heights.
        ASSERT_EQ(heights.size(), 2u);
        // Compares for difference only, since which state came first depends on what was left
        // behind.
        EXPECT_NE(heights[0], heights[1]) << "code " << palette.code << " opened once folded, once unfolded";
    }
}

// 0 to 999 reach the fourth word; an empty text or one outside is refused; a leading letter counts as 0.
TEST_F(SmallChoosersTest, TheNumberEntryTakesZeroToNineHundredNinetyNine)
{
    // Reading stops at the first character that is not a digit: "12ab" gives 12 and "x5" gives 0,
    // which is in range and accepted. A refused text closes the dialog with IDCANCEL, and the
    // preset -7 stays in the record.
    const struct
    {
        const char* typed;
        int result;
        int32_t stored;
    } cases[] = {{"999", IDOK, 999}, {"0", IDOK, 0}, {"x5", IDOK, 0}, {"12ab", IDOK, 12}, {"", IDCANCEL, -7},
                 {"1000", IDCANCEL, -7}, {"-1", IDCANCEL, -7}};
    for (const auto& c : cases)
    {
        NumberEntryRecord record;
        record.m_field1 = 11;
        record.m_Number = -7;
        // Message boxes add up over the cases, so each case compares with the count taken just
        // before it.
        const size_t boxes = m_boxes.Count();
        m_driver.Queue([&](CDialog& dialog) {
            ::SetDlgItemTextA(dialog.GetSafeHwnd(), IDC_NUMBER_ENTRY_EDIT, c.typed);
            Click(dialog.GetSafeHwnd(), IDOK);
        });
        EXPECT_EQ(Run(DLG_NUMBER_ENTRY, &record), c.result) << c.typed;
        EXPECT_EQ(record.m_Number, c.stored) << c.typed;
        EXPECT_EQ(record.m_field1, 11u);
        if (c.result == IDCANCEL)
        {
            // Asserted first, because Last would otherwise show the box of an earlier case or none
            // at all.
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, "Enter a number of 0 to 999.");
        }
    }
}

// The names and the description come from the database; choose copies the five values of the chosen
// name; the close button leaves the record.
TEST_F(SmallChoosersTest, TheListChoiceCopiesTheChosenNamesValues)
{
    ListChoiceRecord record;
    record.m_TextA = "kept";
    std::string description, secondDescription;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        // Read before anything is selected, so the dialog must open with the first name's
        // description. LB_SETCURSEL sends no notification to the parent; the LBN_SELCHANGE that
        // follows is what makes the dialog refresh the description.
        description = Text(window, IDC_LIST_CHOICE_DESCRIPTION);
        ::SendDlgItemMessageA(window, IDC_LIST_CHOICE_NAMES, LB_SETCURSEL, 1, 0);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LIST_CHOICE_NAMES, LBN_SELCHANGE), 0);
        secondDescription = Text(window, IDC_LIST_CHOICE_DESCRIPTION);
        ::SendDlgItemMessageA(window, IDC_LIST_CHOICE_NAMES, LB_SETCURSEL, 0, 0);
        // The selection went back to row 0 without a notification. Getting Alpha's values
        // therefore shows that choose reads the list's current row and not the last one announced.
        Click(window, IDC_LIST_CHOICE_CHOOSE);
    });
    EXPECT_EQ(Run(DLG_LIST_CHOICE, &record), IDC_LIST_CHOICE_CHOOSE);
    EXPECT_EQ(description, "The first");
    EXPECT_EQ(secondDescription, "The second");
    // Taken from "1, 2, 4"; the text "None" gives 0 for beta below.
    EXPECT_EQ(record.m_NumberB, 4);
    // The number and the text below both come from "1,024": the number stops at the comma and
    // gives 1, while the text loses the comma and becomes "1024".
    EXPECT_EQ(record.m_NumberA, 1);
    EXPECT_EQ(record.m_TextA, CString("1024"));
    EXPECT_EQ(record.m_TextB, CString("B text"));
    EXPECT_EQ(record.m_TextC, CString("C text"));

    ListChoiceRecord beta;
    m_driver.Queue([&](CDialog& dialog) {
        ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_LIST_CHOICE_NAMES, LB_SETCURSEL, 1, 0);
        Click(dialog.GetSafeHwnd(), IDC_LIST_CHOICE_CHOOSE);
    });
    EXPECT_EQ(Run(DLG_LIST_CHOICE, &beta), IDC_LIST_CHOICE_CHOOSE);
    EXPECT_EQ(beta.m_NumberB, 0) << "None";
    EXPECT_EQ(beta.m_NumberA, 7);
    // From "7 days": the space is dropped from the text, and the number above stops after 7.
    EXPECT_EQ(beta.m_TextA, CString("7days"));

    ListChoiceRecord untouched;
    untouched.m_NumberA = 5;
    m_driver.Queue([&](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDC_LIST_CHOICE_CLOSE); });
    EXPECT_EQ(Run(DLG_LIST_CHOICE, &untouched), IDC_LIST_CHOICE_CLOSE);
    EXPECT_EQ(untouched.m_NumberA, 5);
}

// Without the database's list nothing is listed, the description is empty and choose does nothing.
TEST_F(SmallChoosersTest, TheListChoiceWithoutAListChoosesNothing)
{
    m_listAnswers = false;
    ListChoiceRecord record;
    record.m_NumberB = 9;
    // A starting value other than the empty string, so the comparison below fails if the action
    // never read the control.
    std::string description = "unread";
    m_driver.Queue([&](CDialog& dialog) {
        description = Text(dialog.GetSafeHwnd(), IDC_LIST_CHOICE_DESCRIPTION);
        ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_LIST_CHOICE_CHOOSE, BN_CLICKED), 0);
        // Choose must have left the dialog open for this click to end it; the result IDCANCEL
        // instead of the choose button's id confirms that.
        Click(dialog.GetSafeHwnd(), IDC_LIST_CHOICE_CANCEL);
    });
    EXPECT_EQ(Run(DLG_LIST_CHOICE, &record), IDCANCEL);
    EXPECT_EQ(description, "");
    EXPECT_EQ(record.m_NumberB, 9);
}
// Every older library answers the colour choice (code 12) with the palette the project database
// names: the swatch palette of code 63 on a monochrome panel (black and white; a click answers the colour), the
// colour palette of code 14 on a colour one; and its list choice copies the chosen name's values.
TEST_F(SmallChoosersTest, EveryOlderLibraryAnswersTheColourChoiceAndTheListChoice)
{
    for (const char* library : {"Lobi\\LobiDlg.dll", "Mivo\\MivoDlg.dll", "Brax\\BraxDlg.dll", "Cimo\\CimoDlg.dll",
                                "Tavo\\TavoDlg.dll"})
    {
        for (int32_t colourDisplay : {0, 1})
        {
            // Becomes the double's answer to WM_PDB_IS_COLOUR_DISPLAY, which decides the palette
            // that opens.
            m_colourDisplay = colourDisplay;
            StyledTextItemRecord request = Request(0, 1, 1, 1);
            std::string opened;
            m_driver.Queue([&](CDialog& dialog) {
                // each palette by a cell of its own
                const HWND window = dialog.GetSafeHwnd();
                // The colour palette's cell is looked for first; a dialog with neither cell
                // reports "another" and fails both branches below.
                opened = ::GetDlgItem(window, IDC_PALETTE_LAST_CELL) != nullptr   ? "colour palette"
                         : ::GetDlgItem(window, IDC_SWATCH_SWATCH_FIRST) != nullptr ? "swatch palette"
                                                                                    : "another";
                if (colourDisplay == 0)
                    Click(dialog.GetSafeHwnd(), IDC_SWATCH_SWATCH_FIRST + 1);
                else
                    DialogDriver::Press(IDCANCEL)(dialog);
            });
            const int result = RunInSeries(library, DLG_COLOR_CHOICE, &request);
            if (colourDisplay == 0)
            {
                EXPECT_EQ(opened, "swatch palette") << library;
                EXPECT_EQ(result, IDOK) << library;
                // The request started with colour 0, so white can only have come from the click.
                EXPECT_EQ(request.m_Colour, 0xFFFFFFu) << "a monochrome palette's second swatch: " << library;
            }
            else
            {
                EXPECT_EQ(opened, "colour palette") << library;
                EXPECT_EQ(result, IDCANCEL) << library;
                EXPECT_EQ(request.m_Colour, 0u) << library;
            }
        }
        // Run once per library, after both palettes. Row 0 is Alpha, so the expected values are
        // those of the list choice test above.
        ListChoiceRecord record;
        m_driver.Queue([&](CDialog& dialog) {
            ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_LIST_CHOICE_NAMES, LB_SETCURSEL, 0, 0);
            Click(dialog.GetSafeHwnd(), IDC_LIST_CHOICE_CHOOSE);
        });
        EXPECT_EQ(RunInSeries(library, DLG_LIST_CHOICE, &record), IDC_LIST_CHOICE_CHOOSE) << library;
        EXPECT_EQ(record.m_NumberA, 1) << library;
        EXPECT_EQ(record.m_TextA, CString("1024")) << library;
    }
}
} // namespace SmallChoosersTests
