// The character input's General page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll"
// on a ChrInputRecord: what a new part opens with and OK writes, the keypad kinds' rules, the keypad
// screen check with the popup screen the project manager makes, the count and address refusals, the
// detail view's unlinked part and options, and the question on returning to the simple view. The
// device manager, project manager, project database and screen-object library are recording windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CPropertySheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "PartSheetPageFixture.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "RecordingWindow.h"

namespace CharacterInputPageTests
{
constexpr uint32_t kFirstHandle = 0xA00;

void Choose(HWND page, int combo, int item)
{
    ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, item, 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
}

void Type(HWND page, int edit, const char* text)
{
    ::SetDlgItemTextA(page, edit, text);
}

void PressExtraButton(CPropertySheet& sheet)
{
    HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_EXTRA_BUTTON);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(CPartsObjectPSheet::ID_EXTRA_BUTTON, BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
}

class CharacterInputPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PDB_GET_SCREEN_SIZE)
            {
                reinterpret_cast<int32_t*>(lParam)[0] = 800;
                reinterpret_cast<int32_t*>(lParam)[1] = 600;
                return 1;
            }
            if (message == WM_PDB_GET_SCREEN_NUMBER_LIMIT && wParam == 1)
            {
                *reinterpret_cast<int32_t*>(lParam) = m_highestPopup;
                return 1;
            }
            return 0;
        });
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            // the screen list answers whether a popup has the number and leaves the number as it is
            if (message == WM_PM_SCREEN_NUMBER_EXISTS)
                return m_popupExists ? 1 : 0;
            return message == WM_PM_NEW_SCREEN ? m_newScreenAnswer : 0;
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // The first page, the action, OK; a refused OK keeps the focus seen and is then cancelled.
    int RunAndPress(ChrInputRecord& input, const PageAction& action)
    {
        m_focus = 0;
        m_driver.QueueSheet([this, action](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, 0);
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            DialogDriver::PressSheetButton(sheet, IDOK);
            Pump();
            if (::IsWindow(sheet.GetSafeHwnd()))
            {
                m_focus = ::GetDlgCtrlID(::GetFocus());
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            }
        });
        return Run(input);
    }

    int32_t m_highestPopup = 4000;
    bool m_popupExists = true;
    LRESULT m_newScreenAnswer = 1;
    int m_focus = 0;
    RecordingWindow m_database;
    RecordingWindow m_project;
};

// A new part: the fixed keypad 3003 whose number is not edited, its corner to type (no screen file keeps
// a standard-position choice, which the page does not offer), the simple view of four pages; OK stores
// 3003, the address under kind 2 and the simple view, and leaves the standard-position word as it was.
TEST_F(CharacterInputPageTest, ANewPartOpensWithTheFixedKeypadAndOkStoresIt)
{
    ChrInputRecord input;
    int pages = 0;
    bool screenEnabled = true, cornerEnabled = false, standardOffered = true, secondShown = true;
    std::string screen;
    ASSERT_EQ(RunAndPress(input,
                          [&](CPropertySheet& sheet, HWND page) {
                              pages = sheet.GetPageCount();
                              screen = ControlText(page, IDC_CHRIN_KEYPAD_SCREEN);
                              screenEnabled = Enabled(page, IDC_CHRIN_KEYPAD_SCREEN);
                              cornerEnabled = Enabled(page, IDC_CHRIN_KEYPAD_X) && Enabled(page, IDC_CHRIN_KEYPAD_Y);
                              standardOffered = Shown(page, IDC_CHRIN_AUTO_POSITION);
                              secondShown = Shown(page, IDC_CHRIN_SECOND_ADDRESS);
                              Type(page, IDC_CHRIN_ADDRESS, "D100");
                          }),
              IDOK);
    EXPECT_EQ(pages, 4) << "General, View, Format, Comment";
    EXPECT_EQ(screen, "3003");
    EXPECT_FALSE(screenEnabled);
    EXPECT_TRUE(cornerEnabled);
    EXPECT_FALSE(standardOffered);
    EXPECT_FALSE(secondShown);
    EXPECT_EQ(input.m_KeypadScreenNumber, 3003);
    EXPECT_EQ(input.m_KeypadKind, 2u);
    EXPECT_EQ(input.m_CharacterCount, 40);
    EXPECT_EQ(input.m_DisplayCharacterCount, 20);
    ASSERT_EQ(m_stored.size(), 1u);
    EXPECT_EQ(m_stored[0], "2:D100");
    EXPECT_EQ(input.m_CharacterAddress, kFirstHandle);
    EXPECT_EQ(input.m_CommentFlag, 0u);
    EXPECT_EQ(input.OptionFlagC(), -1) << "the simple view writes no options";
    EXPECT_EQ(input.m_KeypadAtStandardPosition, 1u) << "the word the page does not offer is left as it was";
}

// The Seva build refuses the device manager's station answer with its message and the focus on the
// address; an older build takes every positive answer and stores the address.
TEST_F(CharacterInputPageTest, AnOlderBuildTakesEveryPositiveAnswer)
{
    for (const StationRule& rule : kStationRules)
    {
        UseSeriesLibrary(rule.library);
        m_stored.clear();
        ChrInputRecord input;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndPress(input, [&](CPropertySheet&, HWND page)
                              { Type(page, IDC_CHRIN_ADDRESS, kStationAnswerText); }),
                  rule.refused ? IDCANCEL : IDOK)
            << rule.library;
        ExpectStationRule(rule, before, m_focus, IDC_CHRIN_ADDRESS, 2);
        EXPECT_EQ(input.m_CharacterAddress, rule.refused ? 0u : kFirstHandle) << rule.library;
    }
}

// The refusals of OK with their messages and focus; nothing is written.
TEST_F(CharacterInputPageTest, OkRefusesBadValuesWithTheirMessages)
{
    const struct
    {
        const char* label;
        int type; // the list item: 0 fixed, 1 by number, 2 none
        int32_t highestPopup;
        const char* count;
        const char* shown;
        const char* address;
        int message;
        int focus; // 0: the refused edit is disabled and takes no focus
    } cases[] = {
        {"the fixed keypad above the popup screens", 0, 3000, "40", "20", "D1", TXT_MSG_SCREEN_NUMBER_RANGE, 0},
        {"128 characters", 2, 4000, "128", "20", "D1", TXT_MSG_CHARACTER_COUNT_INVALID, IDC_CHRIN_COUNT},
        {"an empty count", 2, 4000, "", "20", "D1", TXT_MSG_CHARACTER_COUNT_INVALID, IDC_CHRIN_COUNT},
        {"30 shown of 20", 2, 4000, "20", "30", "D1", TXT_MSG_DISPLAY_COUNT_INVALID, IDC_CHRIN_DISPLAY_COUNT},
        {"no address", 2, 4000, "40", "20", "", TXT_MSG_ADDRESS_EMPTY, IDC_CHRIN_ADDRESS},
        {"a refused address", 2, 4000, "40", "20", "BAD", TXT_MSG_ADDRESS_INVALID, IDC_CHRIN_ADDRESS},
    };
    for (const auto& c : cases)
    {
        m_highestPopup = c.highestPopup;
        ChrInputRecord input;
        const size_t before = m_boxes.Count();
        ASSERT_EQ(RunAndPress(input,
                              [&](CPropertySheet&, HWND page) {
                                  Choose(page, IDC_CHRIN_KEYPAD_TYPE, c.type);
                                  Type(page, IDC_CHRIN_COUNT, c.count);
                                  Type(page, IDC_CHRIN_DISPLAY_COUNT, c.shown);
                                  Type(page, IDC_CHRIN_ADDRESS, c.address);
                              }),
                  IDCANCEL)
            << c.label;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.label;
        EXPECT_EQ(m_boxes.Last().text.substr(0, 12), MessageTextOf(c.message).substr(0, 12)) << c.label;
        if (c.focus != 0)
        {
            EXPECT_EQ(m_focus, c.focus) << c.label;
        }
        EXPECT_EQ(input.m_CharacterCount, 40) << c.label << ": nothing written";
        EXPECT_TRUE(m_stored.empty()) << c.label;
    }
}

// The keypad by number of a popup screen the project holds (3, as a converted input names it) passes
// without a question.
TEST_F(CharacterInputPageTest, AnExistingKeypadScreenPassesWithoutAQuestion)
{
    ChrInputRecord input;
    input.m_KeypadKind = 0;
    const size_t before = m_boxes.Count();
    EXPECT_EQ(RunAndPress(input,
                          [&](CPropertySheet&, HWND page)
                          {
                              Type(page, IDC_CHRIN_KEYPAD_SCREEN, "3");
                              Type(page, IDC_CHRIN_ADDRESS, "D1");
                          }),
              IDOK);
    EXPECT_EQ(m_boxes.Count(), before) << "no box";
    EXPECT_TRUE(m_project.WParamsOf(WM_PM_NEW_SCREEN).empty());
    EXPECT_EQ(input.m_KeypadScreenNumber, 3);
}

// The keypad by number with no popup screen of that number: Yes asks the project manager for it in
// mode 3 and passes only when it answers 1 (2 is its refusal); No passes and keeps the number.
TEST_F(CharacterInputPageTest, AMissingKeypadScreenIsMadeAndOnlyAMadeOnePasses)
{
    m_popupExists = false;
    const struct
    {
        int answer;
        LRESULT made;
        int result;
    } cases[] = {{IDYES, 1, IDOK}, {IDYES, 2, IDCANCEL}, {IDYES, 0, IDCANCEL}, {IDNO, 1, IDOK}};
    for (const auto& c : cases)
    {
        m_newScreenAnswer = c.made;
        m_project.Clear();
        ChrInputRecord input;
        input.m_KeypadKind = 0;
        m_boxes.Queue(c.answer);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndPress(input,
                              [&](CPropertySheet&, HWND page) {
                                  Type(page, IDC_CHRIN_KEYPAD_SCREEN, "1200");
                                  Type(page, IDC_CHRIN_ADDRESS, "D1");
                              }),
                  c.result)
            << c.answer << " " << c.made;
        ASSERT_GT(m_boxes.Count(), before);
        EXPECT_EQ(m_boxes.Boxes()[before].text, MessageTextOf(TXT_MSG_KEYPAD_SCREEN_MISSING));
        EXPECT_EQ(m_boxes.Boxes()[before].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        const std::vector<WPARAM> made = m_project.WParamsOf(WM_PM_NEW_SCREEN);
        EXPECT_EQ(made.size(), c.answer == IDYES ? 1u : 0u);
        if (!made.empty())
        {
            EXPECT_EQ(made[0], 3u);
        }
        if (c.result == IDOK)
        {
            EXPECT_EQ(input.m_KeypadScreenNumber, 1200);
        }
    }
}

// No keypad: the number and the position go off, option A comes on and takes B and C away;
// OK checks no keypad and stores the type 1. A stored type the list lacks shows the fixed keypad.
TEST_F(CharacterInputPageTest, TheKeypadKindsRulesAndAnUnknownStoredKind)
{
    ChrInputRecord none;
    none.m_CommentFlag = 1;
    struct
    {
        bool screen, x, optionA, optionB, optionC;
    } seen = {true, true, false, true, true};
    m_highestPopup = 10; // the keypad's number is not checked at all without a keypad
    ASSERT_EQ(RunAndPress(none,
                          [&](CPropertySheet&, HWND page) {
                              Choose(page, IDC_CHRIN_KEYPAD_TYPE, 2);
                              seen = {Enabled(page, IDC_CHRIN_KEYPAD_SCREEN), Enabled(page, IDC_CHRIN_KEYPAD_X),
                                      Checked(page, IDC_CHRIN_OPTION_A),
                                      Enabled(page, IDC_CHRIN_OPTION_B), Enabled(page, IDC_CHRIN_OPTION_C)};
                              Type(page, IDC_CHRIN_ADDRESS, "D1");
                          }),
              IDOK)
        << (m_boxes.Count() > 0 ? m_boxes.Last().text : "");
    EXPECT_FALSE(seen.screen);
    EXPECT_FALSE(seen.x);
    EXPECT_TRUE(seen.optionA);
    EXPECT_FALSE(seen.optionB);
    EXPECT_FALSE(seen.optionC);
    EXPECT_EQ(none.m_KeypadKind, 1u);
    EXPECT_EQ(none.OptionFlagA(), 1);

    m_highestPopup = 4000;
    ChrInputRecord damaged;
    damaged.m_KeypadKind = 7;
    std::string shown;
    ASSERT_EQ(RunAndPress(damaged,
                          [&](CPropertySheet&, HWND page) {
                              shown = SelectedText(page, IDC_CHRIN_KEYPAD_TYPE);
                              Type(page, IDC_CHRIN_ADDRESS, "D1");
                          }),
              IDOK);
    EXPECT_EQ(shown, UiTextOf(TXT_UI_KEYPAD_FIXED));
    EXPECT_EQ(damaged.m_KeypadKind, 2u);
}

// The detail view: an unlinked part passes OK with no address and loses its addresses; option C of
// -1 shows checked and is stored as 1; the second address is stored under kind 6.
TEST_F(CharacterInputPageTest, TheDetailViewsUnlinkedPartOptionsAndSecondAddress)
{
    ChrInputRecord unlinked;
    unlinked.m_CommentFlag = 1;
    unlinked.m_CharacterAddress = 55;
    unlinked.m_ReferenceHandle = 56;
    bool optionC = false;
    ASSERT_EQ(RunAndPress(unlinked,
                          [&](CPropertySheet&, HWND page) {
                              optionC = Checked(page, IDC_CHRIN_OPTION_C);
                              Click(page, IDC_CHRIN_UNLINKED);
                              Type(page, IDC_CHRIN_ADDRESS, "");
                          }),
              IDOK);
    EXPECT_TRUE(optionC);
    EXPECT_EQ(unlinked.m_InputFlag, 1u);
    EXPECT_EQ(unlinked.m_CharacterAddress, 0u);
    EXPECT_EQ(unlinked.m_ReferenceHandle, 0u);
    EXPECT_EQ(unlinked.OptionFlagC(), 1);

    ChrInputRecord second;
    second.m_CommentFlag = 1;
    int pages = 0;
    ASSERT_EQ(RunAndPress(second,
                          [&](CPropertySheet& sheet, HWND page) {
                              pages = sheet.GetPageCount();
                              Type(page, IDC_CHRIN_ADDRESS, "D1");
                              Click(page, IDC_CHRIN_SECOND_USED);
                              Type(page, IDC_CHRIN_SECOND_ADDRESS, "D2");
                          }),
              IDOK);
    EXPECT_EQ(pages, 6) << "the Option and Trigger condition pages back";
    ASSERT_EQ(m_stored.size(), 2u);
    EXPECT_EQ(m_stored[1], "6:D2");
    EXPECT_EQ(second.m_CommonAddressFlag, 1u);
    EXPECT_EQ(second.m_ReferenceHandle, kFirstHandle + 1);
    EXPECT_EQ(second.m_CommentFlag, 1u);
}

// Back to the simple view OK asks 5015: Cancel keeps the sheet open, OK resets the detail settings.
TEST_F(CharacterInputPageTest, BackToTheSimpleViewOkAsksAndResets)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        ChrInputRecord input;
        input.m_CommentFlag = 1;
        input.m_CommonAddressFlag = 1;
        input.m_field13 = {1, 1, 0};
        m_boxes.Queue(answer);
        const size_t before = m_boxes.Count();
        const int result = RunAndPress(input, [&](CPropertySheet& sheet, HWND page) {
            Type(page, IDC_CHRIN_ADDRESS, "D1");
            PressExtraButton(sheet);
        });
        ASSERT_EQ(m_boxes.Count(), before + 1) << answer;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        EXPECT_EQ(result, answer == IDOK ? IDOK : IDCANCEL);
        if (answer != IDOK)
            continue;
        EXPECT_EQ(input.m_CommentFlag, 0u);
        EXPECT_EQ(input.m_CommonAddressFlag, 0u);
        EXPECT_EQ(input.OptionFlagA(), 0);
        EXPECT_EQ(input.OptionFlagC(), 1);
        EXPECT_EQ(input.m_SecondColour, 0xFF0000u);
    }
}

// Apply on a refused page sets the sheet's apply result to 0 and writes nothing; on a page that passes
// it writes the record, hands it to the screen-object library and sets the result to 1.
TEST_F(CharacterInputPageTest, ApplyWritesOnlyWhatPasses)
{
    ChrInputRecord input;
    int refusedResult = -1, appliedResult = -1;
    uint8_t countAfterRefusal = 0;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 0);
        HWND page = sheet.GetActivePage()->GetSafeHwnd();
        auto* parts = static_cast<CPartsObjectPSheet*>(&sheet);
        Type(page, IDC_CHRIN_COUNT, "30");
        ApplyNow(sheet);
        refusedResult = parts->m_ApplyResult;
        countAfterRefusal = input.m_CharacterCount;
        Type(page, IDC_CHRIN_ADDRESS, "D5");
        ApplyNow(sheet);
        appliedResult = parts->m_ApplyResult;
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    Run(input);
    EXPECT_EQ(refusedResult, 0) << "no address";
    EXPECT_EQ(countAfterRefusal, 40);
    EXPECT_EQ(appliedResult, 1);
    EXPECT_EQ(input.m_CharacterCount, 30);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
}

// The device browser's text: one that names no tag leaves the edit in capitals, a tag name does not.
TEST_F(CharacterInputPageTest, ABrowsedAddressThatNamesNoTagTakesCapitals)
{
    for (bool tag : {false, true})
    {
        m_devices.SetScript([this, tag](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_DM_SHOW_ADDRESS_HELP)
            {
                reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = "d100";
                return 1;
            }
            if (message == WM_DM_TAG_NAME_EXISTS)
            {
                *reinterpret_cast<int32_t*>(wParam) = tag ? 1 : 0;
                return 1;
            }
            return AnswerStoredAddresses(message, wParam, lParam);
        });
        ChrInputRecord input;
        std::string shown;
        LONG style = 0;
        ASSERT_EQ(RunAndPress(input,
                              [&](CPropertySheet&, HWND page) {
                                  Click(page, IDC_CHRIN_ADDRESS_BROWSE);
                                  shown = ControlText(page, IDC_CHRIN_ADDRESS);
                                  style = ::GetWindowLongA(::GetDlgItem(page, IDC_CHRIN_ADDRESS), GWL_STYLE);
                              }),
                  IDOK);
        EXPECT_EQ(shown, "d100");
        EXPECT_EQ((style & ES_UPPERCASE) != 0, !tag) << (tag ? "a tag name" : "an address");
    }
}
} // namespace CharacterInputPageTests
