// The numerical display's General page in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll" on a NumDisplayRecord: what it opens with, the limits of base and type, what OK
// and Apply write, the refused counts and addresses, and the views with their reset question.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "SlotTable.h"

namespace NumericalDisplayPageTests
{
// The fixture starts handing out address handles here, so a test that stores one address expects
// exactly this value in its record.
constexpr uint32_t kFirstHandle = 0x900;
// Control ID of the button on the sheet itself that switches between the simple and the detail
// view; it is looked up on the sheet's window, not on a page.
constexpr int kExtraButton = 100;

// Runs the page against a scripted project manager and recorded message boxes. A test's action
// drives the controls while the modal sheet is open; the record is checked after the sheet has
// closed.
class NumericalDisplayPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // Comes after the base SetUp. It makes stored addresses visible in m_stored as "kind:text"
        // and gives them predictable handles.
        KeepStoredAddresses(kFirstHandle);
        // The script captures this and reads m_projectOption when the message arrives, so a test
        // can change the option between two sheets without a new script.
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            // Any other message gets 0, which leaves the caller's buffer untouched; the option
            // question gets 1 and its answer as a single byte through lParam.
            if (message != WM_PM_IS_PROJECT_OPTION_A)
                return 0;
            *reinterpret_cast<uint8_t*>(lParam) = m_projectOption;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        // Message boxes are answered with OK without a user. A refusal is thereby dismissed, and
        // the question about resetting to the simple view is confirmed.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // CB_SETCURSEL does not make a combo box notify its parent, so the CBN_SELCHANGE that a user's
    // choice would cause is sent by hand. Without it the page would not react to the new position.
    static void Choose(HWND page, int combo, int position)
    {
        ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, position, 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
    }
    // Sends the page the notification an up-down control gives before it moves. The control itself
    // takes no step, so the result is purely the page's answer: nonzero forbids the change, 0 lets
    // it happen.
    static LRESULT Spin(HWND page, int spin, int delta)
    {
        NMUPDOWN step = {};
        step.hdr.hwndFrom = ::GetDlgItem(page, spin);
        step.hdr.idFrom = static_cast<UINT_PTR>(spin);
        step.hdr.code = UDN_DELTAPOS;
        step.iDelta = delta;
        return ::SendMessageA(page, WM_NOTIFY, spin, reinterpret_cast<LPARAM>(&step));
    }
    // The click goes to the sheet's window because the button belongs to it; the switch adds or
    // removes pages, so page lists read before and after it differ.
    static void Toggle(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton)));
    }
    // Names the pages by their MFC runtime class in tab order, so one comparison checks both which
    // pages exist and where they stand. It has to be called while the sheet is open.
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }

    // Answer to the project option question. GoogleTest builds a new fixture object for each test,
    // so it is 0 until a test sets it.
    uint8_t m_projectOption = 0;
    RecordingWindow m_project;
};

// A new display opens in decimal, Bin16(+), 5 digits, no decimal point with places 1 and option 1
// checked, in the simple view of four pages; OK without an address is refused with 122 and keeps the
// record; with one the address is stored under kind 6.
TEST_F(NumericalDisplayPageTest, ANewDisplayOpensWithItsDefaultsAndOkNeedsTheAddress)
{
    // Here a name is typed but no address. The result is IDCANCEL although OK was pressed, since
    // the refused OK does not end the sheet.
    NumDisplayRecord refused;
    EXPECT_EQ(RunOnFirstPage(refused, [](CPropertySheet&, HWND page) { DialogDriver::SetControlText(page, IDC_NUMDISP_NAME, "X"); }, IDOK),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    // The typed "X" has not reached the record: the name is checked against the one a new record
    // carries.
    EXPECT_EQ(std::string(refused.m_KindName), "NumDisplay");

    NumDisplayRecord display;
    std::vector<std::string> pages;
    // Each flag starts as the opposite of what is expected below, so an action that never ran
    // could not pass the checks.
    bool decimal = false, point = true, option1 = false, placesEnabled = true, modeShown = true;
    std::string type, digits, places, caption;
    EXPECT_EQ(RunOnFirstPage(display,
                             [&](CPropertySheet& sheet, HWND page) {
                                 // All readings come before the name and address are typed, so
                                 // they show the page as it opened.
                                 pages = PageClasses(sheet);
                                 decimal = Checked(page, IDC_NUMDISP_DECIMAL);
                                 point = Checked(page, IDC_NUMDISP_DECIMAL_POINT);
                                 option1 = Checked(page, IDC_NUMDISP_OPTION_1);
                                 placesEnabled = Enabled(page, IDC_NUMDISP_PLACES);
                                 modeShown = Shown(page, IDC_NUMDISP_DECIMAL_MODE);
                                 type = SelectedText(page, IDC_NUMDISP_DATA_TYPE);
                                 digits = ControlText(page, IDC_NUMDISP_DIGITS);
                                 places = ControlText(page, IDC_NUMDISP_PLACES);
                                 caption = ControlText(sheet.GetSafeHwnd(), kExtraButton);
                                 DialogDriver::SetControlText(page, IDC_NUMDISP_NAME, "Speed");
                                 DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, "D100");
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(pages, (std::vector<std::string>{"CNumericalDisplayGeneralPPage", "CCommonViewPPage", "CCommonFormatPPage",
                                               "CCommonCommentPPage"}));
    EXPECT_TRUE(decimal);
    EXPECT_FALSE(point);
    EXPECT_TRUE(option1);
    EXPECT_FALSE(placesEnabled);
    EXPECT_FALSE(modeShown);
    EXPECT_EQ(type, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16));
    EXPECT_EQ(digits, "5");
    EXPECT_EQ(places, "1");
    EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
    // One entry means one stored address: kind 6, then the text as typed.
    EXPECT_EQ(m_stored, std::vector<std::string>{"6:D100"});
    EXPECT_EQ(std::string(display.m_KindName), "Speed");
    // The record keeps the handle of the stored address, not its text.
    EXPECT_EQ(display.m_DisplayAddress, kFirstHandle);
    EXPECT_EQ(display.m_SecondAddressFlag, 0u);
    EXPECT_EQ(display.m_SecondAddress, 0u);
    EXPECT_EQ(display.m_DigitCount, 5);
    EXPECT_EQ(display.m_DecimalFlag, 0u);
    EXPECT_EQ(display.m_DecimalCount, 1);
    // The checked option 1 ends up in this word as 1; the tests below use it to see whether the
    // tick was stored.
    EXPECT_EQ(display.m_CarriedWord, 1u);
    // The simple view is stored as 0; a record with 1 here opens in the detail view.
    EXPECT_EQ(display.m_CommentFlag, 0u);
}

// A new data type takes its highest digit count and one decimal place and checks option 1; option 2
// only for the BCD and float types.
TEST_F(NumericalDisplayPageTest, ChoosingADataTypeSetsItsDigitsAndTheOptions)
{
    // The digit counts follow the width of the type: 65535 has 5 digits and 4294967295 has 10,
    // while BCD packs one digit into four bits, giving 4 in 16 bits and 8 in 32.
    const struct
    {
        int type;
        const char* digits;
        bool option2;
    } cases[] = {{0, "5", false}, {1, "5", false}, {2, "10", false}, {3, "10", false},
                 {4, "4", true},  {5, "8", true},  {6, "10", true}};
    for (const auto& c : cases)
    {
        NumDisplayRecord display;
        display.DataKind() = c.type == 0 ? 1 : 0; // so that every case changes the type
        // Starts with option 1 off, so the tick and the stored 1 can only come from choosing a
        // type.
        display.m_CarriedWord = 0;
        std::string digits, places;
        bool option1 = false, option2 = false;
        RunOnFirstPage(display,
                       [&](CPropertySheet&, HWND page) {
                           // In decimal the list position equals the stored type code, which is
                           // why c.type serves for both.
                           Choose(page, IDC_NUMDISP_DATA_TYPE, c.type);
                           digits = ControlText(page, IDC_NUMDISP_DIGITS);
                           places = ControlText(page, IDC_NUMDISP_PLACES);
                           option1 = Checked(page, IDC_NUMDISP_OPTION_1);
                           option2 = Enabled(page, IDC_NUMDISP_OPTION_2);
                           // An address is needed or OK would be refused and the type would not be
                           // stored.
                           DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, "D1");
                       },
                       IDOK);
        EXPECT_EQ(digits, c.digits) << "type " << c.type;
        EXPECT_EQ(places, "1") << "type " << c.type;
        EXPECT_TRUE(option1) << "type " << c.type;
        EXPECT_EQ(option2, c.option2) << "type " << c.type;
        EXPECT_EQ(display.DataKind(), static_cast<uint32_t>(c.type));
        EXPECT_EQ(display.m_CarriedWord, 1u);
    }
}

// Hexadecimal offers Bin16(+) and Bin32(+): Bin32(+) stays with its digits cut to 8, any other type
// becomes Bin16(+) with 4; the stored record has no decimal point and one place whatever was shown.
TEST_F(NumericalDisplayPageTest, HexadecimalKeepsOnlyTheUnsignedTypesAndDropsTheDecimalPoint)
{
    // Hexadecimal needs one digit per four bits, so 32 bits allow 8 and 16 bits allow 4. Type 2
    // with 10 digits is cut to 8, types 3 and 1 become type 0 with 4, and type 6 with 3 digits
    // keeps its 3 because that is already below the limit of 4.
    const struct
    {
        uint32_t type;
        uint8_t digits;
        uint32_t storedType;
        uint8_t storedDigits;
    } cases[] = {{2, 10, 2, 8}, {3, 10, 0, 4}, {1, 5, 0, 4}, {6, 3, 0, 3}};
    for (const auto& c : cases)
    {
        NumDisplayRecord display;
        display.DataKind() = c.type;
        display.m_DigitCount = c.digits;
        // The decimal point is on with two places, values that differ from the expected 0 and 1,
        // so the checks show that switching the base replaced them.
        display.m_DecimalFlag = 1;
        display.m_DecimalCount = 2;
        int types = 0;
        bool pointEnabled = true;
        RunOnFirstPage(display,
                       [&](CPropertySheet& sheet, HWND page) {
                           Click(page, IDC_NUMDISP_HEXADECIMAL);
                           types = static_cast<int>(::SendDlgItemMessageA(page, IDC_NUMDISP_DATA_TYPE, CB_GETCOUNT, 0, 0));
                           pointEnabled = Enabled(page, IDC_NUMDISP_DECIMAL_POINT);
                           DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, "D1");
                           DialogDriver::ShowPage(sheet, 1); // the base reaches the record when the page is left
                       },
                       IDOK);
        EXPECT_EQ(types, 2);
        EXPECT_FALSE(pointEnabled);
        EXPECT_EQ(display.NumberBase(), 1u) << "type " << c.type;
        // With two entries left in the list, Bin32(+) is still stored as code 2, so a list
        // position may not be taken for the type code in hexadecimal.
        EXPECT_EQ(display.DataKind(), c.storedType) << "type " << c.type;
        EXPECT_EQ(display.m_DigitCount, c.storedDigits) << "type " << c.type;
        EXPECT_EQ(display.m_DecimalFlag, 0u);
        EXPECT_EQ(display.m_DecimalCount, 1);
    }
}

// A stored display opens with its own first option, in either format and type: only a type the user
// chooses ticks it.
TEST_F(NumericalDisplayPageTest, AStoredDisplayOpensWithItsOwnFirstOption)
{
    // Base 0 is decimal and 1 hexadecimal; types 0 and 2 are used because they are the two that
    // both bases offer.
    const struct
    {
        uint32_t base;
        uint32_t type;
    } cases[] = {{0, 0}, {0, 2}, {1, 0}, {1, 2}};
    for (const auto& c : cases)
    {
        NumDisplayRecord display;
        display.NumberBase() = c.base;
        display.DataKind() = c.type;
        // Filling the type list while the page opens must not act like a user's choice, which
        // would tick option 1 and turn this 0 into 1.
        display.m_CarriedWord = 0;
        bool option1 = true;
        RunOnFirstPage(
            display,
            [&](CPropertySheet&, HWND page)
            {
                option1 = Checked(page, IDC_NUMDISP_OPTION_1);
                DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, "D1");
            },
            IDOK);
        EXPECT_FALSE(option1) << "base " << c.base << " type " << c.type;
        EXPECT_EQ(display.m_CarriedWord, 0u) << "base " << c.base << " type " << c.type;
    }
}

// The checks of the counts on OK: the digits against the spin's range, the places against theirs and
// the digits, unless the project option lets the BCD types' places exceed the digits.
TEST_F(NumericalDisplayPageTest, OkRefusesCountsOutsideTheirLimits)
{
    // The rows sit on the edges of the limits. Type 0 takes at most 5 digits, so "6" fails; an
    // empty edit fails like a number out of range. Type 3 accepts 10 places with 10 digits, so
    // equality is allowed. For type 5 the option admits 4 places with 3 digits, but 5 places fail
    // even with 8 digits, because the limit of the places themselves still holds. Type 6 refuses 9
    // places with 9 digits for the same reason.
    const struct
    {
        int type;
        uint8_t option;
        const char* digits;
        const char* places;
        UINT message; // 0: accepted
        int edit;
    } cases[] = {
        {0, 0, "", "1", TXT_MSG_DIGIT_COUNT_INVALID, IDC_NUMDISP_DIGITS},
        {0, 0, "6", "1", TXT_MSG_DIGIT_COUNT_INVALID, IDC_NUMDISP_DIGITS},
        {3, 0, "11", "1", TXT_MSG_DIGIT_COUNT_INVALID, IDC_NUMDISP_DIGITS},
        {3, 0, "10", "10", 0, 0},
        {0, 0, "3", "4", TXT_MSG_DECIMAL_PLACES_INVALID, IDC_NUMDISP_PLACES},
        {5, 0, "3", "5", TXT_MSG_DECIMAL_PLACES_INVALID, IDC_NUMDISP_PLACES},
        {5, 1, "3", "4", 0, 0},
        {5, 1, "8", "5", TXT_MSG_DECIMAL_PLACES_INVALID, IDC_NUMDISP_PLACES},
        {6, 0, "9", "9", TXT_MSG_DECIMAL_PLACES_INVALID, IDC_NUMDISP_PLACES},
        {6, 0, "9", "", TXT_MSG_DECIMAL_PLACES_INVALID, IDC_NUMDISP_PLACES},
    };
    for (const auto& c : cases)
    {
        // Set before the sheet opens, so the page gets this row's option whenever it asks.
        m_projectOption = c.option;
        NumDisplayRecord display;
        display.DataKind() = static_cast<uint32_t>(c.type);
        // With the decimal point off the places edit is disabled, as on a new display; it is
        // switched on here so that the places are in use.
        display.m_DecimalFlag = 1;
        // The recorded boxes add up over the rows, so a new one is recognised by the count
        // growing.
        const size_t before = m_boxes.Count();
        HWND focused = nullptr, edit = nullptr;
        const int result = RunOnFirstPage(display,
                                          [&](CPropertySheet& sheet, HWND page) {
                                              DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, "D1");
                                              DialogDriver::SetControlText(page, IDC_NUMDISP_DIGITS, c.digits);
                                              DialogDriver::SetControlText(page, IDC_NUMDISP_PLACES, c.places);
                                              // OK is pressed inside the action so that the focus
                                              // can be read while a refused sheet is still open.
                                              // The final IDCANCEL then closes a refused sheet; an
                                              // accepted one has already ended with IDOK.
                                              DialogDriver::PressSheetButton(sheet, IDOK);
                                              // Lets queued messages run first, so that the focus
                                              // is read after it has settled.
                                              Pump();
                                              focused = ::GetFocus();
                                              edit = c.edit != 0 ? ::GetDlgItem(page, c.edit) : nullptr;
                                          },
                                          IDCANCEL);
        const std::string label = std::string("type ") + std::to_string(c.type) + " digits " + c.digits + " places " + c.places;
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << label;
            EXPECT_EQ(m_boxes.Count(), before) << label;
            // An accepted row has no message and no edit to compare, so the remaining checks do
            // not apply.
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        // ASSERT stops the test here if no box appeared; otherwise Last() would return a box of an
        // earlier row or find none at all.
        ASSERT_GT(m_boxes.Count(), before) << label;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << label;
        // After a refusal the focus is in the edit whose count was wrong, so the user can correct
        // it directly.
        EXPECT_EQ(focused, edit) << label;
        EXPECT_EQ(display.m_DecimalCount, 1) << label << ": a refused OK writes nothing";
    }
}

// A spin pressed on a count outside its range puts the bound into the edit and the record at once.
TEST_F(NumericalDisplayPageTest, ASpinOnACountOutsideItsRangeWritesTheBoundAtOnce)
{
    NumDisplayRecord display;
    // Both start with the opposite of the expected answer, so a notification that was never sent
    // would be noticed.
    LRESULT refused = 0, stepped = 1;
    std::string shown;
    RunOnFirstPage(display,
                   [&](CPropertySheet&, HWND page) {
                       // A new display has type 0 with at most 5 digits, so 9 lies above the range
                       // and the page should put 5 in its place.
                       DialogDriver::SetControlText(page, IDC_NUMDISP_DIGITS, "9");
                       refused = Spin(page, IDC_NUMDISP_DIGITS_SPIN, 1);
                       shown = ControlText(page, IDC_NUMDISP_DIGITS);
                       DialogDriver::SetControlText(page, IDC_NUMDISP_DIGITS, "3");
                       stepped = Spin(page, IDC_NUMDISP_DIGITS_SPIN, 1);
                   },
                   IDCANCEL);
    // A nonzero answer to UDN_DELTAPOS stops the control from stepping on from the value the page
    // has just corrected.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(shown, "5");
    EXPECT_EQ(display.m_DigitCount, 5) << "written at once, kept after Cancel";
    EXPECT_EQ(stepped, 0) << "a count within the range steps as the spin does";
}

// The detail view takes Data over, Trigger condition and Option in before Comment and shows the
// decimal setting; back in the simple view every Apply asks 5015 until the detail view is back, and OK
// there resets the detail pages' settings.
TEST_F(NumericalDisplayPageTest, TheDetailViewAndItsResetQuestionAtEveryApply)
{
    NumDisplayRecord display;
    // Opens the sheet in the detail view, so the test starts with all seven pages and toggles to
    // the simple view later.
    display.m_CommentFlag = 1;
    display.m_DecimalFlag = 1;
    // A zero-based code: 3 selects the fourth entry, the text checked as OPTION_4 below.
    display.m_DecimalSeparatorKind = 3;
    display.m_DisplayAddress = 0;
    // This and the next two settings belong to pages that the simple view lacks. They start
    // nonzero so that the reset by OK is visible.
    display.DataOverOption() = 1;
    display.m_FirstUserGroup = 4;
    display.m_Trigger.m_ConditionKind = 7;
    std::vector<std::string> detailPages, simplePages;
    std::string choice;
    size_t questions = 0;
    RunOnFirstPage(display,
                   [&](CPropertySheet& sheet, HWND page) {
                       detailPages = PageClasses(sheet);
                       choice = SelectedText(page, IDC_NUMDISP_DECIMAL_MODE);
                       // Without an address the applies below would be refused.
                       DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, "D1");
                       Toggle(sheet);
                       simplePages = PageClasses(sheet);
                       // Taken after the toggle, so a box shown by the switch itself would not
                       // count as a question of an Apply.
                       const size_t before = m_boxes.Count();
                       ApplyNow(sheet);
                       ApplyNow(sheet);
                       const auto boxes = m_boxes.Boxes();
                       // Goes through the boxes added since then and counts those with the
                       // question's text; any other message is passed over.
                       for (size_t i = before; i < boxes.size(); ++i)
                           questions += boxes[i].text == MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE) ? 1 : 0;
                   },
                   IDOK);
    EXPECT_EQ(detailPages, (std::vector<std::string>{"CNumericalDisplayGeneralPPage", "CCommonViewPPage",
                                                     "CCommonFormatPPage", "CCommonDataOverPPage",
                                                     "CTriggerConditionPPage", "COptionsPPage", "CCommonCommentPPage"}));
    EXPECT_EQ(simplePages.size(), 4u);
    EXPECT_EQ(choice, UiTextOf(TXT_UI_NUM_INPUT_DECIMAL_OPTION_4));
    EXPECT_EQ(questions, 2u) << "asked at both applies";
    EXPECT_EQ(display.m_CommentFlag, 0u);
    EXPECT_EQ(display.m_DecimalSeparatorKind, 0u) << "kept only in the detail view";
    EXPECT_EQ(display.DataOverOption(), 0u);
    EXPECT_EQ(display.m_FirstUserGroup, 0u);
    EXPECT_EQ(display.m_Trigger.m_ConditionKind, 0u);
    // The reset restores defaults rather than clearing to zero: the mode word goes to -1 and the
    // upper limit to 100.0.
    EXPECT_EQ(display.m_Trigger.m_ModeWord, -1);
    EXPECT_EQ(display.UpperLimitConstant(), 100.0);
    // Exactly two messages, one for each Apply, both with WPARAM 0; the OK that closes the sheet
    // adds no third.
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES), (std::vector<WPARAM>{0, 0}));
}

// A damaged record's data type and decimal setting outside their tables open as the first entries.
TEST_F(NumericalDisplayPageTest, CodesOutsideTheirTablesOpenAsTheFirstEntry)
{
    NumDisplayRecord display;
    display.DataKind() = 42;
    display.m_DecimalSeparatorKind = 9;
    // The decimal setting is shown and kept in the detail view, so the damaged code 9 has to be
    // opened there.
    display.m_CommentFlag = 1;
    std::string type, mode;
    EXPECT_EQ(RunOnFirstPage(display,
                             [&](CPropertySheet&, HWND page) {
                                 type = SelectedText(page, IDC_NUMDISP_DATA_TYPE);
                                 mode = SelectedText(page, IDC_NUMDISP_DECIMAL_MODE);
                                 DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, "D1");
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(type, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16));
    EXPECT_EQ(mode, UiTextOf(TXT_UI_NUM_INPUT_DECIMAL_OPTION_1));
    // OK writes back what the page showed, so both bad codes are replaced by 0 in the record.
    EXPECT_EQ(display.DataKind(), 0u);
    EXPECT_EQ(display.m_DecimalSeparatorKind, 0u);
}
} // namespace NumericalDisplayPageTests
