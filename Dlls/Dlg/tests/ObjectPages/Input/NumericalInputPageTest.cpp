// The numerical input's General page: the digit table in-process, and the page in the part sheet
// (code 22) of the installed "Seva\SevaDlg.dll" on a NumInputRecord: what it opens with, what OK and
// Apply write, what a refused OK leaves, and the keypad popup screen made through the project manager.
// The hub, device manager, project manager, project database and screen-object library are recording
// windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "PartSheetPageFixture.h"
#include "ObjectPages/Input/NumInputDigitTable.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "UiText.h"

namespace NumericalInputPageTests
{
constexpr int kApplyNow = kSheetApplyNow;
constexpr uint32_t kFirstHandle = 0x700;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

class NumericalInputPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_database.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PDB_GET_SCREEN_SIZE)
            {
                reinterpret_cast<int32_t*>(lParam)[0] = kWidth;
                reinterpret_cast<int32_t*>(lParam)[1] = kHeight;
                return 1;
            }
            if (message == WM_PDB_GET_SCREEN_NUMBER_LIMIT && wParam == 1)
            {
                *reinterpret_cast<int32_t*>(lParam) = 4000;
                return 1;
            }
            return 0;
        });
        m_project.SetScript([this](UINT message, WPARAM, LPARAM) -> LRESULT {
            // the screen list answers whether a popup has the number and leaves the number as it is
            if (message == WM_PM_SCREEN_NUMBER_EXISTS)
                return m_popupExists ? 1 : 0;
            return message == WM_PM_NEW_SCREEN ? m_newScreenAnswer : 0;
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    int Run(NumInputRecord& record, const std::function<void(CPropertySheet& sheet, HWND page)>& action, int button)
    {
        m_driver.QueueSheet([&, action, button](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPageWith(sheet, IDC_NUMIN_KEYPAD_KIND));
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            DialogDriver::PressSheetButton(sheet, button);
            if (button == kApplyNow)
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        return PartSheetPageFixture::Run(record);
    }

    bool m_popupExists = true;
    LRESULT m_newScreenAnswer = 1; // the screen sheet's OK; 2 when it was cancelled
    RecordingWindow m_database;
    RecordingWindow m_project;
};

void Choose(HWND page, int combo, int position)
{
    ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, position, 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
}

void Type(HWND page, int edit, const char* text)
{
    ::SetDlgItemTextA(page, edit, text);
}

std::string TextOf(HWND page, int id)
{
    char text[300] = {};
    ::GetDlgItemTextA(page, id, text, sizeof text);
    return text;
}

// The digit and decimal-place bounds by base and type, with the project option's BCD8 rule.
TEST(NumInputDigitTableTest, BoundsFollowTheBaseTheTypeAndTheProjectOption)
{
    const struct
    {
        bool hexadecimal;
        int type;
        bool option;
        int digits, places;
        bool optionD;
    } cases[] = {
        {false, 0, false, 5, 5, false},  {false, 1, false, 5, 5, false},  {false, 3, false, 10, 10, false},
        {false, 4, false, 4, 4, true},   {false, 5, false, 8, 8, true},   {false, 5, true, 8, 4, true},
        {false, 6, false, 10, 8, true},  {true, 0, false, 4, 1, false},   {true, 2, false, 8, 1, false},
        {false, 9, false, 5, 5, false},  {false, -1, true, 5, 5, false},
    };
    for (const auto& c : cases)
    {
        const NumInputDigitLimits limits = NumInputDigitTable::Limits(c.hexadecimal, c.type, c.option);
        EXPECT_EQ(limits.digits, c.digits) << c.hexadecimal << " " << c.type << " " << c.option;
        EXPECT_EQ(limits.places, c.places) << c.hexadecimal << " " << c.type << " " << c.option;
        EXPECT_EQ(limits.takesOptionD, c.optionD) << c.type;
    }
    EXPECT_TRUE(NumInputDigitTable::PlacesMayExceedDigits(5, true));
    EXPECT_FALSE(NumInputDigitTable::PlacesMayExceedDigits(5, false));
    EXPECT_FALSE(NumInputDigitTable::PlacesMayExceedDigits(3, true));
}

// A new input opens in decimal, Bin16(+), 5 digits, places 1 and off, the fixed keypad 3001 with its
// corner to type (no screen file keeps a standard-position choice, which the page does not offer), in
// the simple view of four pages; OK without an address is refused with message
// 122 and leaves the record; with an address OK stores it under kind 2.
TEST_F(NumericalInputPageTest, ANewInputOpensWithItsDefaultsAndOkNeedsTheAddress)
{
    NumInputRecord refused;
    EXPECT_EQ(Run(refused, [](CPropertySheet&, HWND page) { Type(page, IDC_NUMIN_NAME, "Renamed"); }, IDOK), IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    EXPECT_EQ(std::string(refused.m_KindName), "NumInput") << "a refused OK keeps the record";
    EXPECT_TRUE(m_stored.empty());

    NumInputRecord input;
    int pages = 0;
    bool decimal = false, pointOn = true, standardOffered = true, cornerEnabled = false, screenEnabled = true;
    std::string digits, places, screen;
    EXPECT_EQ(Run(input,
                  [&](CPropertySheet& sheet, HWND page) {
                      pages = sheet.GetPageCount();
                      decimal = ::IsDlgButtonChecked(page, IDC_NUMIN_DECIMAL) == BST_CHECKED;
                      pointOn = ::IsDlgButtonChecked(page, IDC_NUMIN_DECIMAL_POINT) == BST_CHECKED;
                      standardOffered =
                          (::GetWindowLongA(::GetDlgItem(page, IDC_NUMIN_STANDARD_POSITION), GWL_STYLE) & WS_VISIBLE) != 0;
                      cornerEnabled = Enabled(page, IDC_NUMIN_KEYPAD_X) && Enabled(page, IDC_NUMIN_KEYPAD_Y);
                      screenEnabled = Enabled(page, IDC_NUMIN_KEYPAD_SCREEN);
                      digits = TextOf(page, IDC_NUMIN_DIGITS);
                      places = TextOf(page, IDC_NUMIN_PLACES);
                      screen = TextOf(page, IDC_NUMIN_KEYPAD_SCREEN);
                      Type(page, IDC_NUMIN_ADDRESS, "D100");
                  },
                  IDOK),
              IDOK);
    EXPECT_LE(pages, 4) << "simple view: General, View, Format, Comment (of those built)";
    EXPECT_TRUE(decimal);
    EXPECT_FALSE(pointOn);
    EXPECT_FALSE(standardOffered);
    EXPECT_TRUE(cornerEnabled);
    EXPECT_FALSE(screenEnabled) << "the fixed keypad's number is not edited";
    EXPECT_EQ(digits, "5");
    EXPECT_EQ(places, "1");
    EXPECT_EQ(screen, "3001");
    ASSERT_EQ(m_stored.size(), 1u);
    EXPECT_EQ(m_stored[0], "2:D100");
    EXPECT_EQ(input.Address3004(), kFirstHandle);
    EXPECT_EQ(input.m_KeypadKind, 2u);
    EXPECT_EQ(input.m_KeypadScreenNumber, 3001);
    EXPECT_EQ(input.m_DigitCount, 5);
    EXPECT_EQ(input.m_CommentFlag, 0u);
    EXPECT_EQ(input.m_KeypadAtStandardPosition, 1u) << "the word the page does not offer is left as it was";
}

// Hexadecimal offers two types: Bin32 stays Bin32 with its digits cut to 8, any other becomes Bin16
// with 4; the decimal point goes off and the keypad becomes 3002.
TEST_F(NumericalInputPageTest, HexadecimalKeepsBin32AndCutsTheDigits)
{
    const struct
    {
        uint32_t type;
        uint8_t digits;
        uint32_t storedType;
        uint8_t storedDigits;
    } cases[] = {{2, 10, 2, 8}, {3, 10, 0, 4}, {1, 5, 0, 4}, {6, 3, 0, 3}};
    for (const auto& c : cases)
    {
        NumInputRecord input;
        input.DataKind() = c.type;
        input.m_DigitCount = c.digits;
        input.Flag3110() = 1;
        input.m_DecimalCount = 2;
        int offered = 0;
        EXPECT_EQ(Run(input,
                      [&](CPropertySheet&, HWND page) {
                          Click(page, IDC_NUMIN_HEXADECIMAL);
                          offered = static_cast<int>(::SendDlgItemMessageA(page, IDC_NUMIN_DATA_TYPE, CB_GETCOUNT, 0, 0));
                          Type(page, IDC_NUMIN_ADDRESS, "D1");
                      },
                      IDOK),
                  IDOK)
            << c.type;
        EXPECT_EQ(offered, 2);
        EXPECT_EQ(input.NumberBase(), 1u);
        EXPECT_EQ(input.DataKind(), c.storedType) << c.type;
        EXPECT_EQ(input.m_DigitCount, c.storedDigits) << c.type;
        EXPECT_EQ(input.Flag3110(), 0u) << c.type;
        EXPECT_EQ(input.m_DecimalCount, 1) << c.type;
        EXPECT_EQ(input.m_KeypadScreenNumber, 3002) << c.type;
    }
}

// The digit checks: a bad digit count shows only message 127; decimal places above the digit count
// show 156; BCD8 with the project option takes places above the digits.
TEST_F(NumericalInputPageTest, DigitAndPlaceChecksRefuseWithTheirMessages)
{
    const struct
    {
        uint32_t type;
        const char* digits;
        const char* places;
        int message; // 0: accepted
    } cases[] = {{0, "9", "2", TXT_MSG_DIGIT_COUNT_INVALID}, {0, "4x", "2", TXT_MSG_DIGIT_COUNT_INVALID},
                 {0, "3", "4", TXT_MSG_DECIMAL_PLACES_INVALID}, {3, "8", "", TXT_MSG_DECIMAL_PLACES_INVALID},
                 {3, "8", "3", 0}};
    for (const auto& c : cases)
    {
        NumInputRecord input;
        input.DataKind() = c.type;
        input.Flag3110() = 1;
        const size_t before = m_boxes.Count();
        const int result = Run(input,
                               [&](CPropertySheet&, HWND page) {
                                   Type(page, IDC_NUMIN_DIGITS, c.digits);
                                   Type(page, IDC_NUMIN_PLACES, c.places);
                                   Type(page, IDC_NUMIN_ADDRESS, "D1");
                               },
                               IDOK);
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(m_boxes.Count(), before);
            EXPECT_EQ(input.m_DigitCount, 8);
            EXPECT_EQ(input.m_DecimalCount, 3);
            EXPECT_EQ(input.Flag3110(), 1u);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.digits << "/" << c.places;
        EXPECT_EQ(m_boxes.Count(), before + 1) << "one message: " << c.digits << "/" << c.places;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(static_cast<UINT>(c.message))) << c.digits << "/" << c.places;
    }
}

// A keypad screen chosen by number that names no popup screen: Yes creates it through the project
// manager (kind 3, the number) and Apply reaches the screen-object library; No accepts the number; a
// screen sheet cancelled after Yes refuses OK. A popup the project has asks nothing.
TEST_F(NumericalInputPageTest, AMissingKeypadScreenIsMadeOnYes)
{
    m_popupExists = false;
    for (int answer : {IDYES, IDNO})
    {
        NumInputRecord input;
        input.m_KeypadKind = 0;
        m_boxes.Queue(answer);
        const int made = m_project.Count(WM_PM_NEW_SCREEN);
        const int applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        EXPECT_EQ(Run(input,
                      [&](CPropertySheet&, HWND page) {
                          Type(page, IDC_NUMIN_KEYPAD_SCREEN, "3500");
                          Type(page, IDC_NUMIN_ADDRESS, "D1");
                      },
                      kApplyNow),
                  IDCANCEL);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_KEYPAD_SCREEN_MISSING));
        EXPECT_EQ(m_project.Count(WM_PM_NEW_SCREEN), made + (answer == IDYES ? 1 : 0)) << answer;
        if (answer == IDYES)
        {
            const auto& received = m_project.Received();
            const auto made = std::find_if(received.rbegin(), received.rend(),
                                           [](const RecordingWindow::Message& m) { return m.message == WM_PM_NEW_SCREEN; });
            ASSERT_NE(made, received.rend());
            EXPECT_EQ(made->wParam, 3u);
            EXPECT_EQ(made->lParam, 3500);
        }
        EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), applied + 1) << answer;
        EXPECT_EQ(input.m_KeypadScreenNumber, 3500) << answer;
    }

    // a screen sheet cancelled after Yes makes no screen: OK is refused
    m_boxes.Queue(IDYES);
    m_newScreenAnswer = 2;
    NumInputRecord cancelled;
    cancelled.m_KeypadKind = 0;
    EXPECT_EQ(Run(cancelled, [&](CPropertySheet&, HWND page) {
                  Type(page, IDC_NUMIN_KEYPAD_SCREEN, "3500");
                  Type(page, IDC_NUMIN_ADDRESS, "D1");
              }, IDOK),
              IDCANCEL);
    EXPECT_EQ(cancelled.m_KeypadScreenNumber, 3001) << "no screen was made";

    // a keypad screen the project has is taken without a question
    m_popupExists = true;
    const size_t boxes = m_boxes.Count();
    NumInputRecord existing;
    existing.m_KeypadKind = 0;
    EXPECT_EQ(Run(existing, [&](CPropertySheet&, HWND page) {
                  Type(page, IDC_NUMIN_KEYPAD_SCREEN, "3500");
                  Type(page, IDC_NUMIN_ADDRESS, "D1");
              }, IDOK),
              IDOK);
    EXPECT_EQ(m_boxes.Count(), boxes) << "no question for a screen that exists";
    EXPECT_EQ(existing.m_KeypadScreenNumber, 3500);

    NumInputRecord input;
    input.m_KeypadKind = 0;
    EXPECT_EQ(Run(input, [&](CPropertySheet&, HWND page) {
                  Type(page, IDC_NUMIN_KEYPAD_SCREEN, "4001");
                  Type(page, IDC_NUMIN_ADDRESS, "D1");
              }, IDOK),
              IDCANCEL);
    EXPECT_EQ(input.m_KeypadScreenNumber, 3001) << "out of the popup range 1 to 4000";
}

// The keypad's corner lies on the series' popup grid: any dot in the Seva build, a multiple of 20 in
// the older ones, whose refusal names the edit and keeps the page with nothing written.
TEST_F(NumericalInputPageTest, TheKeypadCornerKeepsToTheSeriesGrid)
{
    const struct
    {
        const char* library;
        const char* x;
        const char* y;
        int message; // 0: OK passes
    } cases[] = {
        {"Seva\\SevaDlg.dll", "30", "45", 0},
        {"Lobi\\LobiDlg.dll", "40", "60", 0},
        {"Lobi\\LobiDlg.dll", "30", "60", TXT_MSG_ALOG_POPUP_X_STEP},
        {"Tavo\\TavoDlg.dll", "40", "45", TXT_MSG_ALOG_POPUP_Y_STEP},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        NumInputRecord input;
        input.m_KeypadKind = 0;
        const size_t boxes = m_boxes.Count();
        std::string seen;
        const int result = Run(input,
                               [&](CPropertySheet& sheet, HWND page) {
                                   Type(page, IDC_NUMIN_ADDRESS, "D1");
                                   Type(page, IDC_NUMIN_KEYPAD_X, c.x);
                                   Type(page, IDC_NUMIN_KEYPAD_Y, c.y);
                                   seen = TextOf(page, IDC_NUMIN_KEYPAD_X) + "," + TextOf(page, IDC_NUMIN_KEYPAD_Y) +
                                          (Enabled(page, IDC_NUMIN_KEYPAD_X) ? " on" : " off");
                                   DialogDriver::PressSheetButton(sheet, IDOK);
                               },
                               IDCANCEL);
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << c.library << " " << c.x << ", " << c.y << " " << seen;
            EXPECT_EQ(input.m_field2[0], std::atoi(c.x)) << c.library;
            EXPECT_EQ(input.m_field2[1], std::atoi(c.y)) << c.library;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.library << " " << c.x << ", " << c.y << " " << seen;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.library << " " << c.x << ", " << c.y;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.library;
        EXPECT_EQ(input.m_field2[0], 0) << c.library << ": nothing written";
    }
}

// An input mode other than 0 disables the controls but the name and the list, sets 10 digits, skips
// the checks and empties the address; mode 1 also clears the address handles and the data over limits.
TEST_F(NumericalInputPageTest, InputModesDisableTheControlsAndModeOneClearsTheAddresses)
{
    const struct
    {
        int position;
        uint32_t mode;
        bool clears;
    } cases[] = {{1, 1, true}, {2, 3, false}, {3, 2, false}};
    for (const auto& c : cases)
    {
        NumInputRecord input;
        input.Address3004() = 0x55;
        input.FirstLimitEnabled() = 1;
        bool typeEnabled = true, nameEnabled = false;
        std::string digits;
        EXPECT_EQ(Run(input,
                      [&](CPropertySheet&, HWND page) {
                          Choose(page, IDC_NUMIN_INPUT_MODE, c.position);
                          typeEnabled = Enabled(page, IDC_NUMIN_DATA_TYPE);
                          nameEnabled = Enabled(page, IDC_NUMIN_NAME);
                          digits = TextOf(page, IDC_NUMIN_DIGITS);
                      },
                      IDOK),
                  IDOK)
            << c.mode;
        EXPECT_FALSE(typeEnabled) << c.mode;
        EXPECT_TRUE(nameEnabled) << c.mode;
        EXPECT_EQ(digits, "10") << c.mode;
        EXPECT_EQ(input.InputMode(), c.mode);
        EXPECT_EQ(input.m_DigitCount, 10) << c.mode;
        EXPECT_EQ(input.Address3004(), 0u) << "the emptied address is stored as none";
        EXPECT_EQ(input.FirstLimitEnabled(), c.clears ? 0u : 1u) << c.mode;
    }
}

// The older builds have no input mode list: a record holding a mode opens with every control as in
// mode 0, OK checks and stores the address as in mode 0, and the record's mode is left as it came.
TEST_F(NumericalInputPageTest, AnOlderBuildHasNoInputModeAndLeavesTheRecordsMode)
{
    const struct
    {
        const char* library;
        bool modes;
    } builds[] = {{"Seva\\SevaDlg.dll", true}, {"Lobi\\LobiDlg.dll", false}, {"Cimo\\CimoDlg.dll", false}};
    for (const auto& build : builds)
    {
        UseSeriesLibrary(build.library);
        NumInputRecord input;
        input.InputMode() = 1;
        input.FirstLimitEnabled() = 1;
        bool listShown = false, captionShown = false, typeEnabled = false;
        EXPECT_EQ(Run(
                      input,
                      [&](CPropertySheet&, HWND page)
                      {
                          listShown = Shown(page, IDC_NUMIN_INPUT_MODE);
                          captionShown = Shown(page, IDC_NUMIN_INPUT_MODE_CAPTION);
                          typeEnabled = Enabled(page, IDC_NUMIN_DATA_TYPE);
                          Type(page, IDC_NUMIN_ADDRESS, "D7");
                      },
                      IDOK),
                  IDOK)
            << build.library;
        EXPECT_EQ(listShown, build.modes) << build.library;
        EXPECT_EQ(captionShown, build.modes) << build.library;
        EXPECT_EQ(typeEnabled, !build.modes) << build.library << ": mode 1 disables the data type";
        EXPECT_EQ(input.InputMode(), 1u) << build.library;
        if (build.modes)
        {
            EXPECT_EQ(input.Address3004(), 0u) << "mode 1 stores no address";
            EXPECT_EQ(input.FirstLimitEnabled(), 0u);
        }
        else
        {
            EXPECT_NE(std::find(m_stored.begin(), m_stored.end(), "2:D7"), m_stored.end())
                << build.library << ": checked and stored as in mode 0";
            EXPECT_NE(input.Address3004(), 0u) << build.library;
            EXPECT_EQ(input.FirstLimitEnabled(), 1u) << build.library << ": mode 1's clearing does not run";
        }
    }
}

// The detail view takes the Trigger condition, Option and Data over pages in
// and keeps an active Comment page active at its new last place; leaving it asks message 5015 on OK:
// Cancel keeps the sheet and the record, OK resets the detail view's settings.
TEST_F(NumericalInputPageTest, TheDetailViewMovesThePagesAndLeavingItAsksBeforeResetting)
{
    NumInputRecord input;
    int simplePages = 0, detailPages = 0, commentBefore = 0, activeAfter = -1;
    CPropertyPage* comment = nullptr;
    EXPECT_EQ(Run(input,
                  [&](CPropertySheet& sheet, HWND page) {
                      simplePages = sheet.GetPageCount();
                      commentBefore = simplePages - 1;
                      comment = sheet.GetPage(commentBefore);
                      sheet.SetActivePage(commentBefore);
                      ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, 100, 0);
                      detailPages = sheet.GetPageCount();
                      activeAfter = sheet.GetActiveIndex();
                      sheet.SetActivePage(0);
                      Click(page, IDC_NUMIN_OPTION_B);
                      Type(page, IDC_NUMIN_ADDRESS, "D1");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(detailPages, simplePages + 3);
    EXPECT_EQ(activeAfter, detailPages - 1) << "Comment stays active, now last";
    EXPECT_NE(comment, nullptr);
    EXPECT_EQ(input.m_CommentFlag, 1u);
    EXPECT_EQ(input.m_field13[1], 1) << "option B is stored in the detail view";

    for (int answer : {IDCANCEL, IDOK})
    {
        NumInputRecord detail;
        detail.m_CommentFlag = 1;
        detail.m_field13 = {0, 1, 0};
        detail.m_ReferenceHandle = 0x66;
        detail.Flag3170() = 1;
        detail.m_LabelFlag = 1;
        detail.m_LabelMessageNumber = 40;
        detail.m_SecondColour = 0x00FF00;
        m_boxes.Queue(answer);
        const int result = Run(detail,
                               [&](CPropertySheet&, HWND page) {
                                   ::SendMessageA(page, WM_COMMAND, 100, 0);
                                   Type(page, IDC_NUMIN_ADDRESS, "D1");
                               },
                               IDOK);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE)) << answer;
        if (answer == IDCANCEL)
        {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(detail.m_field13[1], 1) << "Cancel resets nothing";
            EXPECT_EQ(detail.m_ReferenceHandle, 0x66u);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(detail.m_CommentFlag, 0u);
        EXPECT_EQ(detail.m_field13[0], 0);
        EXPECT_EQ(detail.m_field13[1], 0);
        EXPECT_EQ(detail.m_field13[2], 1);
        EXPECT_EQ(detail.m_ReferenceHandle, 0u);
        EXPECT_EQ(detail.Flag3170(), 0u);
        EXPECT_EQ(detail.m_LabelFlag, 0u);
        EXPECT_EQ(detail.m_LabelMessageNumber, 1u);
        EXPECT_EQ(detail.m_SecondColour, 0xFF0000u);
        EXPECT_EQ(detail.m_SecondColourOff, 0u) << "second colour off";
    }
}
} // namespace NumericalInputPageTests
