// The word button's General page: the operation x data type table and the constant texts in-process
// (the hub's text checks played by a recording window), and the page in the part sheet (code 22) of
// the installed "Seva\SevaDlg.dll" on a WordButtonRecord: what it opens with, what OK and Apply write,
// and what a refused OK leaves; the device manager and the screen-object library are recording windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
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
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "PartSheetPageFixture.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "UiText.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "ObjectPages/Button/WordOperationTable.h"

namespace WordButtonPageTests
{
constexpr int kApplyNow = kSheetApplyNow;
constexpr uint32_t kFirstHandle = 0x500;

class WordButtonPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Runs the sheet on the General page with the action, then presses the button (and Cancel after
    // Apply).
    int Run(WordButtonRecord& record, const std::function<void(CPropertySheet& sheet, HWND page)>& action, int button)
    {
        m_driver.QueueSheet([&, action, button](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPageWith(sheet, IDC_WORD_OPERATION));
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            DialogDriver::PressSheetButton(sheet, button);
            if (button == kApplyNow)
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        return PartSheetPageFixture::Run(record);
    }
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

// The spin's step notice as the up-down control sends it.
LRESULT Spin(HWND page, int spin, int delta)
{
    NMUPDOWN notice = {};
    notice.hdr.hwndFrom = ::GetDlgItem(page, spin);
    notice.hdr.idFrom = static_cast<UINT_PTR>(spin);
    notice.hdr.code = UDN_DELTAPOS;
    notice.iDelta = delta;
    return ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&notice));
}

// Each operation's code, operand kinds and the data types it offers in the combo's order; a stored code
// no operation has (1, 4, -1) shows the first operation.
TEST(WordOperationTableTest, OperationsOfferTheirOperandsAndDataTypes)
{
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6};
    const std::vector<int> unsignedOnly = {0, 2};
    const struct
    {
        int position;
        int32_t code;
        bool constant, address, second, source;
        std::vector<int> types;
    } cases[] = {
        {0, 0, true, false, false, false, all},         {1, 5, false, true, false, false, unsignedOnly},
        {2, 2, true, false, true, false, all},          {3, 3, true, false, true, false, all},
        {4, 6, true, true, false, true, all},           {5, 7, true, true, false, true, all},
        {6, 8, true, true, false, true, all},           {7, 9, true, true, false, true, all},
        {8, 10, true, true, false, true, all},          {9, 12, true, true, false, true, unsignedOnly},
        {10, 11, true, true, false, true, unsignedOnly}, {11, 13, true, true, false, true, unsignedOnly},
    };
    for (const auto& c : cases)
    {
        const WordOperationRow& row = WordOperationTable::Row(c.position);
        EXPECT_EQ(row.code, c.code) << c.position;
        EXPECT_EQ(WordOperationTable::PositionOfCode(c.code), c.position) << c.code;
        EXPECT_EQ(row.constantOperand, c.constant) << c.code;
        EXPECT_EQ(row.addressOperand, c.address) << c.code;
        EXPECT_EQ(row.secondConstant, c.second) << c.code;
        EXPECT_EQ(row.sourceAddress, c.source) << c.code;
        EXPECT_EQ(WordOperationTable::OfferedTypes(c.code), c.types) << c.code;
    }
    for (int32_t unknown : {1, 4, -1, 14})
        EXPECT_EQ(WordOperationTable::PositionOfCode(unknown), 0) << unknown;
    EXPECT_EQ(WordOperationTable::TypePosition(5, 2), 1) << "the 32-bit unsigned type is the copy's second";
    EXPECT_EQ(WordOperationTable::TypePosition(5, 6), -1);
    EXPECT_EQ(WordOperationTable::TypeAt(5, 1), 2);
    EXPECT_FALSE(WordOperationTable::AllowsHexadecimal(5, 0)) << "the copy takes no constant";
    EXPECT_TRUE(WordOperationTable::AllowsHexadecimal(0, 2));
    EXPECT_FALSE(WordOperationTable::AllowsHexadecimal(0, 1));
}

// The constants a type accepts: the ranges, "-" alone, hexadecimal texts, the float syntax and range.
TEST_F(WordButtonPageTest, ConstantTextsAreCheckedByTheirTypesRange)
{
    const struct
    {
        const char* text;
        int type;
        bool hexadecimal;
        bool valid;
    } cases[] = {
        {"", 0, false, false},           {"-", 1, false, false},       {"-32768", 1, false, true},
        {"-32769", 1, false, false},     {"32767 ", 1, false, true},   {"65536", 0, false, false},
        {"4294967295", 2, false, true},  {"-1", 2, false, false},      {"12a", 0, false, false},
        {"FFFF", 0, true, true},         {"10000", 0, true, false},    {"FFFFFFFF", 2, true, true},
        {"GG", 0, true, false},          {"9999", 4, false, true},     {"-1000", 4, false, false},
        {"0", 6, false, true},           {"1e-39", 6, false, false},   {"-3.5e+38", 6, false, false},
        {"1.5e+10", 6, false, true},     {"1E5", 6, false, false},     {"+1", 6, false, false},
        {"1.2.3", 6, false, false},      {"-1.18e-38", 6, false, true}, {"3.4e+38", 6, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordConstantText::IsValid(c.text, c.type, c.hexadecimal, true), c.valid)
            << "'" << c.text << "' as type " << c.type << (c.hexadecimal ? " in hexadecimal" : "");
}

// The texts the page writes: floats in "%e" form with the runtime's three exponent digits, integers
// in decimal or upper-case hexadecimal; the spin steps by minus its delta within the range, an empty
// text gives the minimum.
TEST(WordConstantTextTest, TextsAndSpinSteps)
{
    EXPECT_STREQ(WordConstantText::FloatForm(1.5e10), "1.500000e+010");
    EXPECT_STREQ(WordConstantText::TextOf(255.9, 0, true), "FF");
    EXPECT_STREQ(WordConstantText::TextOf(-12, 1, false), "-12");
    const struct
    {
        const char* text;
        int delta;
        double minimum, maximum;
        bool hexadecimal;
        const char* stepped;
    } cases[] = {
        {"", -1, -32768, 32767, false, "-32768"}, {"5", -1, 0, 65535, false, "6"},
        {"5", 1, 0, 65535, false, "4"},           {"0", 1, 0, 65535, false, "0"},
        {"65535", -1, 0, 65535, false, "65535"},  {"ff", -1, 0, 65535, true, "100"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(WordConstantText::Stepped(c.text, c.delta, c.minimum, c.maximum, c.hexadecimal), c.stepped)
            << "'" << c.text << "' by " << c.delta;
}

// A stored copy operation with a constant operand opens on the address operand; OK writes what the
// page shows: operation, data type, the constant, the addresses by their handles with their kinds, and
// the second value 0 for an operation without one.
TEST_F(WordButtonPageTest, OkWritesTheOperationItsConstantAndItsAddresses)
{
    WordButtonRecord copy;
    copy.OperationCode() = 5;
    bool addressChecked = false;
    EXPECT_EQ(Run(copy, [&](CPropertySheet&, HWND page) { addressChecked = ::IsDlgButtonChecked(page, IDC_WORD_OPERAND_ADDRESS) == BST_CHECKED; },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_TRUE(addressChecked);
    EXPECT_EQ(copy.m_WriteMode, 1u) << "set at once when the page opens";

    WordButtonRecord button;
    button.SetSecondValue(7);
    EXPECT_EQ(Run(button,
                  [&](CPropertySheet&, HWND page) {
                      Choose(page, IDC_WORD_OPERATION, 4); // add, code 6
                      Choose(page, IDC_WORD_DATA_TYPE, 1);
                      Type(page, IDC_WORD_OPERAND, "-32768");
                      Type(page, IDC_WORD_DESTINATION, "D100");
                      Type(page, IDC_WORD_SOURCE, "D200");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(button.OperationCode(), 6);
    EXPECT_EQ(button.m_DataType, 1u);
    EXPECT_EQ(button.m_WriteMode, 0u);
    EXPECT_EQ(button.FirstValue(), -32768.0);
    EXPECT_EQ(button.SecondValue(), 0.0);
    ASSERT_GE(m_stored.size(), 2u);
    EXPECT_NE(std::find(m_stored.begin(), m_stored.end(), "2:D100"), m_stored.end());
    EXPECT_NE(std::find(m_stored.begin(), m_stored.end(), "6:D200"), m_stored.end());
    EXPECT_EQ(m_stored[button.m_TargetAddress - kFirstHandle], "2:D100");
    EXPECT_EQ(m_stored[button.m_OperandAddress - kFirstHandle], "6:D200");
    EXPECT_EQ(button.m_ValueAddress, 0u);
}

// A constant outside its type's range refuses OK with message 149 (448 and 449 for the two constants
// of the alternating operation), the focus on the edit; the record keeps its values. Apply refuses
// alike and previews nothing; a valid constant applies and reaches the screen-object library.
TEST_F(WordButtonPageTest, ARefusedConstantKeepsTheRecordAndApplyPreviewsOnlyWhatPasses)
{
    const struct
    {
        int operation;
        const char* first;
        const char* second;
        int message;
    } cases[] = {{0, "70000", "", TXT_MSG_WORD_CONSTANT_INVALID},
                 {2, "-", "1", TXT_MSG_WORD_FIRST_CONSTANT_INVALID},
                 {2, "1", "", TXT_MSG_WORD_SECOND_CONSTANT_INVALID}};
    for (const auto& c : cases)
    {
        WordButtonRecord button;
        button.SetFirstValue(12);
        HWND focused = nullptr, expected = nullptr;
        EXPECT_EQ(Run(button,
                      [&](CPropertySheet&, HWND page) {
                          Choose(page, IDC_WORD_OPERATION, c.operation);
                          Type(page, IDC_WORD_OPERAND, c.first);
                          Type(page, IDC_WORD_SECOND, c.second);
                          Type(page, IDC_WORD_DESTINATION, "D1");
                          ::SendMessageA(page, WM_COMMAND, kApplyNow, 0);
                          focused = ::GetFocus();
                          expected = ::GetDlgItem(page, *c.second == '\0' && c.operation == 2 ? IDC_WORD_SECOND : IDC_WORD_OPERAND);
                      },
                      IDOK),
                  IDCANCEL)
            << c.first;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(static_cast<UINT>(c.message))) << c.first;
        EXPECT_EQ(focused, expected) << c.first;
        EXPECT_EQ(button.FirstValue(), 12.0) << c.first;
        EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0) << c.first;
    }

    WordButtonRecord button;
    double applied = 0;
    m_screenObjects.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_SE_APPLY_DIALOG_CHANGES)
            applied = reinterpret_cast<WordButtonRecord*>(lParam)->FirstValue();
        return 1;
    });
    EXPECT_EQ(Run(button,
                  [&](CPropertySheet&, HWND page) {
                      Type(page, IDC_WORD_OPERAND, "300");
                      Type(page, IDC_WORD_DESTINATION, "D1");
                  },
                  kApplyNow),
              IDCANCEL);
    EXPECT_EQ(applied, 300.0);
}

// A type change sets the constants to "0" (a float keeps those that are floats, in "%e" form); the
// hexadecimal box converts them; the value spin on an empty text writes the type's minimum.
TEST_F(WordButtonPageTest, TypeChangesHexadecimalAndSpinsRewriteTheConstant)
{
    WordButtonRecord button;
    std::string afterType, asHex, floated, minimum, spinResult;
    bool hexEnabledForSigned = true;
    Run(button,
        [&](CPropertySheet&, HWND page) {
            Type(page, IDC_WORD_OPERAND, "255");
            Choose(page, IDC_WORD_DATA_TYPE, 2);
            afterType = TextOf(page, IDC_WORD_OPERAND);
            Type(page, IDC_WORD_OPERAND, "255");
            Click(page, IDC_WORD_HEXADECIMAL);
            asHex = TextOf(page, IDC_WORD_OPERAND);
            Click(page, IDC_WORD_HEXADECIMAL);
            Choose(page, IDC_WORD_DATA_TYPE, 1);
            hexEnabledForSigned = ::IsWindowEnabled(::GetDlgItem(page, IDC_WORD_HEXADECIMAL)) != FALSE;
            Type(page, IDC_WORD_OPERAND, "");
            spinResult = std::to_string(Spin(page, IDC_WORD_OPERAND_SPIN, -1));
            minimum = TextOf(page, IDC_WORD_OPERAND);
            Type(page, IDC_WORD_OPERAND, "1.5");
            Choose(page, IDC_WORD_DATA_TYPE, 6);
            floated = TextOf(page, IDC_WORD_OPERAND);
        },
        IDCANCEL);
    EXPECT_EQ(afterType, "0");
    EXPECT_EQ(asHex, "FF");
    EXPECT_FALSE(hexEnabledForSigned);
    EXPECT_EQ(minimum, "-32768");
    EXPECT_EQ(spinResult, "1") << "the spin's own step is suppressed";
    EXPECT_EQ(floated, "1.500000e+000");
}

// The detail view: the copy's counts 8 and 8 pass and are written, 8 and 9 are refused with message
// 445, a count of 0 with 168. Back in the simple view OK asks message 5015 first; Cancel refuses the OK.
TEST_F(WordButtonPageTest, TheDetailViewChecksTheCopysCountsAndTheSimpleViewAsksBeforeResetting)
{
    const struct
    {
        const char* countA;
        const char* countB;
        int message; // 0: accepted
    } cases[] = {{"8", "8", 0}, {"8", "9", TXT_MSG_WORD_COUNT_PRODUCT}, {"0", "1", TXT_MSG_COUNT_RANGE_1_64}};
    for (const auto& c : cases)
    {
        WordButtonRecord button;
        button.OperationCode() = 5;
        button.m_CommentFlag = 1;
        const size_t boxesBefore = m_boxes.Count();
        const int result = Run(button,
                               [&](CPropertySheet&, HWND page) {
                                   Type(page, IDC_WORD_OPERAND, "D10");
                                   Type(page, IDC_WORD_DESTINATION, "D20");
                                   Type(page, IDC_WORD_COUNT_A, c.countA);
                                   Type(page, IDC_WORD_COUNT_B, c.countB);
                               },
                               IDOK);
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << c.countA << " x " << c.countB;
            EXPECT_EQ(m_boxes.Count(), boxesBefore);
            EXPECT_EQ(button.m_Kind5RepeatCount, 8u);
            EXPECT_EQ(button.m_Kind0RepeatCount, 8u);
            EXPECT_EQ(button.m_CommentFlag, 1u);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.countA << " x " << c.countB;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(static_cast<UINT>(c.message)));
        EXPECT_EQ(button.m_Kind5RepeatCount, 1u);
    }

    WordButtonRecord button;
    button.m_CommentFlag = 1;
    button.m_FirstUserGroup = 4;
    int pagesInDetail = 0, pagesInSimple = 0;
    m_boxes.Queue(IDCANCEL);
    EXPECT_EQ(Run(button,
                  [&](CPropertySheet& sheet, HWND page) {
                      pagesInDetail = sheet.GetPageCount();
                      ::SendMessageA(page, WM_COMMAND, 100, 0);
                      pagesInSimple = sheet.GetPageCount();
                      Type(page, IDC_WORD_DESTINATION, "D1");
                  },
                  IDOK),
              IDCANCEL);
    EXPECT_EQ(pagesInDetail, pagesInSimple + 2) << "the trigger-condition and option pages go";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
    EXPECT_EQ(button.m_FirstUserGroup, 4u) << "Cancel resets nothing";
}

// The lamp: in the detail view the address radio takes a checked lamp address and OK stores it with
// kind 5; a stored lamp address that fails in the simple view (shown there hidden) asks message 74
// instead, and OK there empties it and lets the sheet close.
TEST_F(WordButtonPageTest, TheLampAddressIsCheckedInTheDetailViewAndOfferedForClearingInTheSimpleView)
{
    WordButtonRecord detail;
    detail.m_CommentFlag = 1;
    EXPECT_EQ(Run(detail,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_WORD_LAMP_ADDRESS);
                      Type(page, IDC_WORD_LAMP_EDIT, "M5");
                      Type(page, IDC_WORD_DESTINATION, "D1");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(detail.m_CommonAddressMode, 2);
    ASSERT_NE(detail.m_ReferenceHandle, 0u);
    EXPECT_EQ(m_stored[detail.m_ReferenceHandle - kFirstHandle], "5:M5");

    m_stored.push_back("5:BAD");
    WordButtonRecord simple;
    simple.m_CommonAddressMode = 2;
    simple.m_ReferenceHandle = kFirstHandle + static_cast<uint32_t>(m_stored.size()) - 1;
    m_boxes.Queue(IDOK);
    std::string shownLamp;
    EXPECT_EQ(Run(simple,
                  [&](CPropertySheet&, HWND page) {
                      shownLamp = TextOf(page, IDC_WORD_LAMP_EDIT);
                      Type(page, IDC_WORD_DESTINATION, "D1");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shownLamp, "BAD");
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_LAMP_ADDRESS_CLEAR));
    EXPECT_EQ(simple.m_ReferenceHandle, 0u);
}
} // namespace WordButtonPageTests
