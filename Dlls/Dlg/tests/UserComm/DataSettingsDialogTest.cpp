// The data settings dialog (code 86) from the installed library on a command whose entry at
// CurrentSubCommand the test prepares as the callers do: each kind's page, its checks and what OK
// writes, the whole command's length and order rules, and the refusal of a damaged command.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "UserComm/CommandRules.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UserComm/SubCommandKinds.h"
#include "UserComm/SubCommandSteps.h"
#include "Records/Communication/UserCommSetting.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "UserCommFixture.h"

namespace
{
using DataSettingsTest = UserCommFixture;

// A command of the mode with a new text entry at the end to edit, as the callers prepare it.
UserCommSetting NewEntryCommand(uint32_t mode)
{
    // The mode is written to the command and to its entry, so a test that passes 1 gets both set
    // alike. The new entry sits at index 0 with m_CurrentSubCommand on it, and tests that add more
    // text afterwards still edit index 0.
    UserCommSetting command;
    command.m_CommandMode = mode;
    // The raw pointer is only borrowed for setting the mode. Once TakeOwnership has passed it to
    // the list, the command owns the entry and nothing here may delete it.
    SubCommand* entry = SubCommand::Create(SUBCMD_TEXT);
    entry->m_CommandMode = mode;
    command.m_SubCommands.Add(TakeOwnership(entry));
    command.m_CurrentSubCommand = 0;
    return command;
}

// A click on a radio or check box as the dialog gets it, at once: the next step sees its outcome.
void Choose(HWND dialog, int control)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, control)));
}

// The page must be the one shown at that moment. Choosing another kind changes the page, so the
// scripts call ShownPage after Choose and not before it.
void Type(HWND page, int control, const std::string& text)
{
    DialogDriver::SetControlText(page, control, text);
}
} // namespace

// An odd count is padded on the left, so the pairs line up from the last digit: "1A2" is read as
// 01 and A2, not 1A and 2. Each pair is quoted and followed by a blank, the last one too, letter
// case is kept, and no digits give an empty text rather than an empty pair.
TEST(SubCommandSteps, TheHexadecimalDescriptionPairsTheDigitsAfterALeadingZeroForAnOddCount)
{
    const struct
    {
        const char* digits;
        const char* description;
    } cases[] = {{"1A2", "'01' 'A2' "}, {"0a", "'0a' "}, {"ABCD", "'AB' 'CD' "}, {"F", "'0F' "}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(SubCommandSteps::HexDescription(c.digits), c.description) << c.digits;
}

// 1500 bytes in either mode in the Seva build; 200 sending and 500 receiving in the older builds; no
// bound in other modes.
TEST(CommandRules, TheLengthLimitIsTheSeriesBoundOfTheModeAndNoneInOthers)
{
    // The limit is not passed to LengthMessage as an argument. It comes from the series set in
    // DialogLibraryState, which is shared state, so every case sets its own series before asking.
    const DialogSeries& seva = SevaDialogSeries();
    const DialogSeries& lobi = LobiDialogSeries();
    // Each bound is tried at its last accepted length and one byte above it, for example 200 and
    // 201. A message of 0 means that the length is accepted.
    const struct
    {
        const DialogSeries* series;
        uint32_t mode;
        uint32_t length;
        int message;
    } cases[] = {{&seva, 0, 1500, 0},
                 {&seva, 0, 1501, TXT_MSG_COMMAND_TOO_LONG},
                 {&seva, 1, 1500, 0},
                 {&seva, 1, 1501, TXT_MSG_RECEIVE_COMMAND_TOO_LONG},
                 {&seva, 1, 70000, TXT_MSG_RECEIVE_COMMAND_TOO_LONG},
                 {&seva, 2, 5000, 0},
                 {&lobi, 0, 200, 0},
                 {&lobi, 0, 201, TXT_MSG_COMMAND_TOO_LONG},
                 {&lobi, 1, 500, 0},
                 {&lobi, 1, 501, TXT_MSG_RECEIVE_COMMAND_TOO_LONG},
                 {&lobi, 2, 5000, 0}};
    for (const auto& c : cases)
    {
        DialogLibraryState::SetSeries(*c.series);
        EXPECT_EQ(CommandRules::LengthMessage(c.mode, c.length), c.message)
            << c.series->name << " " << c.mode << " " << c.length;
    }
    // Leaves the shared state on the Seva series for whatever runs next. The loop uses EXPECT and
    // not ASSERT, so a failing case can't return early and skip this line.
    DialogLibraryState::SetSeries(seva);
}

// The entries by kind (V: variable-length device data), the modes of the entries after it, and the
// first index that breaks the rule.
TEST(CommandRules, AVariableLengthDeviceDataNeedsAConstantAfterItUnlessTheNextModeIs0)
{
    // The digits are kind numbers and the result is the index of the variable-length entry, not of
    // the one after it: "0V4" breaks at 1, where the V stands. A V at the very end passes because
    // nothing follows it, which is also why the second V of "V0V" is accepted. "22" has no V, so
    // the rule doesn't apply.
    const struct
    {
        const char* kinds;
        uint32_t mode;
        int broken;
    } cases[] = {{"V0", 1, -1}, {"V1", 1, -1}, {"V2", 1, 0}, {"V3", 1, 0}, {"V5", 1, 0}, {"V6", 1, 0},
                 {"0V4", 1, 1}, {"V", 1, -1},  {"V2", 0, -1}, {"22", 1, -1}, {"V0V", 1, -1}};
    for (const auto& c : cases)
    {
        UserCommSetting command;
        for (const char* kind = c.kinds; *kind != '\0'; ++kind)
        {
            // A digit character becomes its kind number by subtracting '0', so '5' creates kind 5.
            // The cast to DeviceDataSubCommand further down is valid only for a V, the case
            // created here as SUBCMD_DEVICE.
            SubCommand* entry = SubCommand::Create(*kind == 'V' ? SUBCMD_DEVICE : *kind - '0');
            if (*kind == 'V')
                static_cast<DeviceDataSubCommand*>(entry)->m_VariableLength = 1;
            // The same mode goes to every entry of a case, so "V2" can be tried with a following
            // mode of 1, which breaks at 0, and of 0, which passes with -1.
            entry->m_CommandMode = c.mode;
            command.m_SubCommands.Add(TakeOwnership(entry));
        }
        EXPECT_EQ(CommandRules::FirstDelimiterBreak(command), c.broken) << c.kinds << " mode " << c.mode;
    }
}

// Hexadecimal text is padded like its description: "ABC" is the bytes 0A and BC, so its edges are
// 0x0A and 0xBC. A single byte such as "7f" is both edges at once. Empty constants and kinds
// without constant text report that there is no edge byte.
TEST(CommandRules, TheEdgeBytesOfConstantsAreTheirFirstAndLastCharacterOrDigitPair)
{
    const struct
    {
        int32_t kind;
        const char* value;
        bool found;
        uint8_t first;
        uint8_t last;
    } cases[] = {{SUBCMD_TEXT, "AZ", true, 'A', 'Z'},   {SUBCMD_HEX, "ABC", true, 0x0A, 0xBC}, {SUBCMD_HEX, "7f", true, 0x7F, 0x7F},
                 {SUBCMD_TEXT, "", false, 0, 0},        {SUBCMD_HEX, "", false, 0, 0},         {SUBCMD_BYTE_COUNT, "", false, 0, 0}};
    for (const auto& c : cases)
    {
        // This entry never joins a command, so the test owns it itself and frees it at the end of
        // each case.
        std::unique_ptr<SubCommand> entry(SubCommand::Create(c.kind));
        // The value is written straight through the pointer that ConstantTextOf returns, so this
        // is done only for the text and hexadecimal kinds. The byte count case goes on without a
        // text.
        if (c.kind != SUBCMD_BYTE_COUNT)
            *ConstantTextOf(*entry) = c.value;
        // Both start at 0 and the cases without an edge byte expect 0, so a call that finds
        // nothing must not leave another value in the output.
        uint8_t first = 0, last = 0;
        EXPECT_EQ(CommandRules::GetConstantEdgeByte(*entry, false, first), c.found) << c.value;
        EXPECT_EQ(CommandRules::GetConstantEdgeByte(*entry, true, last), c.found) << c.value;
        EXPECT_EQ(first, c.first) << c.value;
        EXPECT_EQ(last, c.last) << c.value;
    }
}

// The new entry takes the typed text and its quoted description; an emptied text disables OK.
TEST_F(DataSettingsTest, TheTextPageReplacesTheEntryWithTheTypedTextAndItsQuotedDescription)
{
    UserCommSetting command = NewEntryCommand(0);
    // Starts as true, the wrong answer, so the check after Run also fails if the queued step never
    // got as far as reading the button.
    bool okWhileEmpty = true;
    // The step is queued before Run because Run returns only when the dialog has closed. What the
    // step sees is carried out in captured variables and checked afterwards.
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND page = ShownPage(window);
        okWhileEmpty = IsEnabled(window, IDOK);
        Type(page, IDC_SUBTXT_TEXT, "STX");
        Click(window, IDOK);
    });
    ASSERT_EQ(Run(DLG_DATA_SETTINGS, &command), IDOK);
    EXPECT_FALSE(okWhileEmpty);
    ASSERT_EQ(command.m_SubCommands.GetSize(), 1);
    // The entry is looked up again after Run, since OK puts a new object in its place and a
    // pointer taken earlier would no longer be valid.
    const auto* entry = static_cast<TextSubCommand*>(Entry(command, 0));
    EXPECT_EQ(entry->m_Kind, SUBCMD_TEXT);
    EXPECT_STREQ(entry->m_Text, "STX");
    EXPECT_STREQ(entry->m_DescriptionText, "\"STX\"");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Lower-case digits pass and are kept as typed; a digit outside 0-9, A-F is refused with 149 and the
// command keeps its entry.
TEST_F(DataSettingsTest, TheHexadecimalPageKeepsTheDigitsAsTypedAndRefusesOthers)
{
    // "1a2" has an odd count, so its description starts with '01' while the stored text stays
    // three characters long. The padding belongs to the description only.
    const struct
    {
        const char* typed;
        bool taken;
        const char* description;
    } cases[] = {{"1a2", true, "'01' 'a2' "}, {"1G", false, ""}};
    for (const auto& c : cases)
    {
        UserCommSetting command = NewEntryCommand(1);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, IDC_DSET_KIND_HEX);
            Type(ShownPage(window), IDC_SUBHEX_TEXT, c.typed);
            Click(window, IDOK);
        });
        // The fixture's box count keeps growing over the cases, so each case notes it before Run
        // and expects exactly one more after a refusal.
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_DATA_SETTINGS, &command);
        const SubCommand* entry = Entry(command, 0);
        if (c.taken)
        {
            ASSERT_EQ(result, IDOK);
            ASSERT_EQ(entry->m_Kind, SUBCMD_HEX);
            EXPECT_STREQ(static_cast<const HexSubCommand*>(entry)->m_HexText, c.typed);
            EXPECT_STREQ(entry->m_DescriptionText, c.description);
            EXPECT_EQ(entry->m_CommandMode, 1u);
        }
        else
        {
            // The script clicks nothing but OK, so IDCANCEL here is the outcome of a refused OK,
            // not of a cancelled dialog.
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_DATA_TEXT_INVALID));
            EXPECT_EQ(entry->m_Kind, SUBCMD_TEXT) << c.typed << ": nothing written";
        }
    }
}

// Mode 1 takes 1 to 249 bytes; in mode 0 the byte count radio is disabled.
TEST_F(DataSettingsTest, TheByteCountTakes1To249InMode1AndIsNotOfferedInMode0)
{
    // Both ends of the range are tried together with their neighbours outside it, 0 and 250. An
    // empty field is refused with the same range message as a number out of range.
    const struct
    {
        const char* typed;
        bool taken;
    } cases[] = {{"249", true}, {"250", false}, {"0", false}, {"", false}, {"1", true}};
    for (const auto& c : cases)
    {
        UserCommSetting command = NewEntryCommand(1);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, IDC_DSET_KIND_BYTE_COUNT);
            Type(ShownPage(window), IDC_SUBBYTES_COUNT, c.typed);
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_DATA_SETTINGS, &command);
        if (c.taken)
        {
            ASSERT_EQ(result, IDOK) << c.typed;
            const auto* entry = static_cast<const ByteCountSubCommand*>(Entry(command, 0));
            ASSERT_EQ(entry->m_Kind, SUBCMD_BYTE_COUNT);
            EXPECT_EQ(entry->m_ByteCount, static_cast<uint32_t>(std::atoi(c.typed)));
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << c.typed;
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, RangeMessage(TXT_MSG_VALUE_RANGE, 1, 249));
        }
    }
    UserCommSetting command = NewEntryCommand(0);
    // Starts as true so that a script that never ran can't pass for a disabled radio. The script
    // has to click Cancel itself, because Run waits for the dialog to close.
    bool offered = true;
    m_driver.Queue([&](CDialog& dialog) {
        offered = IsEnabled(dialog.GetSafeHwnd(), IDC_DSET_KIND_BYTE_COUNT);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_DATA_SETTINGS, &command), IDCANCEL);
    EXPECT_FALSE(offered);
}

// 1499 bytes before the edited entry: one more byte passes, two fail with the mode's message; the
// refused entry stays in the command for the caller's undo.
TEST_F(DataSettingsTest, TheWholeCommandMayHold1500BytesInItsModesMessage)
{
    // With 1499 bytes of filler, "A" makes 1500 and is accepted, while "AB" makes 1501 and is
    // refused. The mode changes only which message is shown.
    const struct
    {
        uint32_t mode;
        const char* typed;
        int message;
    } cases[] = {{0, "A", 0}, {0, "AB", TXT_MSG_COMMAND_TOO_LONG}, {1, "A", 0}, {1, "AB", TXT_MSG_RECEIVE_COMMAND_TOO_LONG}};
    for (const auto& c : cases)
    {
        UserCommSetting command = NewEntryCommand(c.mode);
        // The filler goes in behind the entry being edited, which stays at index 0 and is read
        // from there after Run.
        AddText(command, std::string(1499, 'x'));
        m_driver.Queue([&](CDialog& dialog) {
            Type(ShownPage(dialog.GetSafeHwnd()), IDC_SUBTXT_TEXT, c.typed);
            Click(dialog.GetSafeHwnd(), IDOK);
        });
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_DATA_SETTINGS, &command);
        // Checked for accepted and refused cases alike. The length check covers the whole command,
        // so the page has already stored its new entry by then. This differs from a refusal by the
        // page itself, which writes nothing.
        EXPECT_STREQ(static_cast<const TextSubCommand*>(Entry(command, 0))->m_Text, c.typed);
        if (c.message == 0)
            EXPECT_EQ(result, IDOK);
        else
        {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, Msg(c.message));
        }
    }
}

// A check code is refused first (378) and taken later; method 3 fixes option 1 and two bytes.
TEST_F(DataSettingsTest, ACheckCodeIsRefusedAsTheFirstEntryAndMethod3FixesItsOptionAndSize)
{
    // The same input is run twice, with only the position of the edited entry changed. In the
    // second pass a text "A" stands at index 0 and the check code becomes entry 1.
    for (bool first : {true, false})
    {
        UserCommSetting command;
        if (!first)
            AddText(command, "A");
        SubCommand* edited = SubCommand::Create(SUBCMD_TEXT);
        command.m_SubCommands.Add(TakeOwnership(edited));
        command.m_CurrentSubCommand = first ? 0 : 1;
        bool radiosDisabled = false;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, IDC_DSET_KIND_CHECK_CODE);
            HWND page = ShownPage(window);
            Type(page, IDC_CHKCODE_START, "2");
            Type(page, IDC_CHKCODE_END, "1");
            ::SendDlgItemMessageA(page, IDC_CHKCODE_METHOD, CB_SETCURSEL, 3, 0);
            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_CHKCODE_METHOD, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_CHKCODE_METHOD)));
            // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification above is sent by hand to
            // make the page react to method 3. SendMessage returns only after the page has handled
            // it, so the radios can be read at once.
            radiosDisabled = !IsEnabled(page, IDC_CHKCODE_OPTION_0) && !IsEnabled(page, IDC_CHKCODE_SIZE_1);
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_DATA_SETTINGS, &command);
        EXPECT_TRUE(radiosDisabled);
        // Read in both passes, because the position rule is checked on the whole command after the
        // page has written its entry. The refused check code is therefore in the command too, with
        // all its values.
        const auto* code = static_cast<const CheckCodeSubCommand*>(Entry(command, first ? 0 : 1));
        ASSERT_EQ(code->m_Kind, SUBCMD_CHECK_CODE);
        EXPECT_EQ(code->m_StartPosition, 2);
        EXPECT_EQ(code->m_EndPosition, 1) << "an end before the start is taken";
        EXPECT_EQ(code->m_CheckMethod, 3u);
        EXPECT_EQ(code->m_CheckOption, 1u);
        EXPECT_EQ(code->m_CheckSize, 2);
        if (first)
        {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_CHECK_CODE_FIRST));
        }
        else
            EXPECT_EQ(result, IDOK);
    }
}

// The start takes 1 to 15 and the end 0 to 15, and an empty end counts as out of range. Each case
// has just one bad field, so the lower bound in the message, 1 or 0, tells which field was
// refused.
TEST_F(DataSettingsTest, TheCheckCodePositionsAreRefusedOutsideTheirRanges)
{
    const struct
    {
        const char* start;
        const char* end;
        int low, high;
    } cases[] = {{"0", "1", 1, 15}, {"16", "1", 1, 15}, {"1", "16", 0, 15}, {"1", "", 0, 15}};
    for (const auto& c : cases)
    {
        UserCommSetting command;
        command.m_CommandMode = 1;
        // This text takes index 0, so the check code is not the first entry and its position can't
        // be the reason for the refusal.
        AddText(command, "A");
        command.m_SubCommands.Add(TakeOwnership(SubCommand::Create(SUBCMD_TEXT)));
        command.m_CurrentSubCommand = 1;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, IDC_DSET_KIND_CHECK_CODE);
            Type(ShownPage(window), IDC_CHKCODE_START, c.start);
            Type(ShownPage(window), IDC_CHKCODE_END, c.end);
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_DATA_SETTINGS, &command), IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(m_boxes.Last().text, RangeMessage(TXT_MSG_VALUE_RANGE, c.low, c.high)) << c.start << " " << c.end;
        EXPECT_EQ(Entry(command, 1)->m_Kind, SUBCMD_TEXT) << "nothing written";
    }
}

// Format index 2 takes widths 1..2, index 1 up to 5; mode 1 counts up to 250; the addresses are
// registered and the second one only while it is used.
TEST_F(DataSettingsTest, TheDeviceDataPageChecksWidthAndCountByFormatAndModeAndRegistersItsAddresses)
{
    // The format index on the page is not the stored code: index 0 is stored as 1, index 1 as 4
    // and index 2 as 0. The count goes up to 250 in mode 1 and to 99 in mode 0. The code of a
    // refused case is not compared, as nothing is written.
    const struct
    {
        uint32_t mode;
        int format;
        const char* width;
        const char* count;
        bool second;
        int low, high; // the refusal's range, 0 0 when taken
        uint32_t code;
    } cases[] = {{1, 2, "3", "1", false, 1, 2, 0},   {1, 1, "5", "250", false, 0, 0, 4}, {1, 1, "5", "251", false, 1, 250, 4},
                 {0, 0, "4", "99", true, 0, 0, 1},   {0, 0, "4", "100", false, 1, 99, 1}, {0, 2, "2", "7", false, 0, 0, 0}};
    for (const auto& c : cases)
    {
        UserCommSetting command = NewEntryCommand(c.mode);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, IDC_DSET_KIND_DEVICE);
            HWND page = ShownPage(window);
            // Relies on the format radios having consecutive control numbers, as does the range
            // given to CheckRadioButton below.
            const int radio = IDC_SUBDEV_FORMAT_0 + c.format;
            ::CheckRadioButton(page, IDC_SUBDEV_FORMAT_0, IDC_SUBDEV_FORMAT_2, radio);
            // CheckRadioButton changes the marks without notifying the page, and Choose sends the
            // notification without changing the marks, so both are needed, with the mark set
            // first.
            Choose(page, radio);
            Type(page, IDC_SUBDEV_WIDTH, c.width);
            Type(page, IDC_SUBDEV_COUNT, c.count);
            Type(page, IDC_SUBDEV_ADDRESS, "D100");
            // Typed in every case, so the accepted cases without a second address show that its
            // text is not looked at. Where the second address is used, "D200" replaces it after
            // the box has been checked.
            Type(page, IDC_SUBDEV_SECOND, "bad address");
            if (c.second)
            {
                ::CheckDlgButton(page, IDC_SUBDEV_USE_SECOND, BST_CHECKED);
                Choose(page, IDC_SUBDEV_USE_SECOND);
                Type(page, IDC_SUBDEV_SECOND, "D200");
            }
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_DATA_SETTINGS, &command);
        // After a refusal this is still the text entry, so only m_Kind may be read through this
        // pointer until the kind is known to be device data.
        const auto* data = static_cast<const DeviceDataSubCommand*>(Entry(command, 0));
        if (c.high != 0)
        {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, RangeMessage(TXT_MSG_VALUE_RANGE, c.low, c.high)) << c.width << " " << c.count;
            EXPECT_EQ(data->m_Kind, SUBCMD_TEXT);
            continue;
        }
        ASSERT_EQ(result, IDOK) << c.width << " " << c.count;
        ASSERT_EQ(data->m_Kind, SUBCMD_DEVICE);
        EXPECT_EQ(data->m_DataFormat, c.code);
        EXPECT_EQ(data->m_ItemWidth, std::atoi(c.width));
        EXPECT_EQ(data->m_ItemCount, std::atoi(c.count));
        // The entry holds a handle and not the address text. m_handles gives the text registered
        // under it.
        EXPECT_EQ(m_handles[data->m_DataAddress], "D100");
        EXPECT_EQ(data->m_UseSecondAddress, c.second ? 1u : 0u);
        if (c.second)
            EXPECT_EQ(m_handles[data->m_SecondAddress], "D200");
        else
            EXPECT_EQ(data->m_SecondAddress, 0u) << "an unused second address is neither checked nor kept";
        EXPECT_EQ(data->m_LengthSource, c.mode == 1 ? static_cast<uint32_t>(-1) : 0u);
    }
}

// Keys of one length, "A" and "a" distinct; a duplicate or a longer key is refused at its row with 376;
// an empty table row with 149.
TEST_F(DataSettingsTest, TheCharacterKeyTableRefusesDuplicateAndUnequalKeysAtTheirRow)
{
    // Keys of unequal length get the same message as duplicates, so "A" with "AB" is refused just
    // as "A" with "A" is. Upper and lower case count as different keys.
    const struct
    {
        std::vector<std::string> keys;
        int message;
    } cases[] = {{{"A", "a"}, 0}, {{"A", "A"}, TXT_MSG_KEY_DUPLICATE}, {{"A", "AB"}, TXT_MSG_KEY_DUPLICATE}, {{""}, TXT_MSG_DATA_TEXT_INVALID}};
    for (const auto& c : cases)
    {
        UserCommSetting command = NewEntryCommand(1);
        auto* table = new CharKeyTableSubCommand;
        // m_RowCount and the size of m_KeyTable describe the same rows and are set together.
        table->m_RowCount = static_cast<uint16_t>(c.keys.size());
        table->m_KeyTable.SetSize(static_cast<INT_PTR>(c.keys.size()));
        for (size_t i = 0; i < c.keys.size(); ++i)
        {
            table->m_KeyTable[static_cast<INT_PTR>(i)].m_KeyText = c.keys[i].c_str();
            table->m_KeyTable[static_cast<INT_PTR>(i)].m_KeyValue = static_cast<int32_t>(i + 1);
        }
        // The table refers to its target address by handle, so handle 7 has to stand for an
        // address before the dialog opens. The script types none.
        m_handles[7] = "D300";
        table->m_TargetAddress = 7;
        // Replaces the text entry at index 0, so m_CurrentSubCommand stays right and the dialog
        // opens on the key table. From here on the command owns the table.
        command.m_SubCommands.SetAt(0, TakeOwnership(table));
        // Only OK is clicked, so what gets checked are the rows as they were loaded from the
        // entry.
        m_driver.Queue([&](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDOK); });
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_DATA_SETTINGS, &command);
        if (c.message == 0)
        {
            ASSERT_EQ(result, IDOK);
            const auto* stored = static_cast<const CharKeyTableSubCommand*>(Entry(command, 0));
            ASSERT_EQ(stored->m_KeyTable.GetSize(), 2);
            EXPECT_STREQ(stored->m_KeyTable[1].m_KeyText, "a");
            EXPECT_NE(std::string(stored->m_DescriptionText).find("1:\"A\" 2:\"a\" "), std::string::npos)
                << stored->m_DescriptionText;
            EXPECT_EQ(m_handles[stored->m_TargetAddress], "D300");
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, Msg(c.message));
        }
    }
}

// A full table of 100 rows: Insert before row 0 puts the new key first and drops the hundredth.
TEST_F(DataSettingsTest, AnInsertIntoAFullHexadecimalKeyTableDropsTheLastRow)
{
    UserCommSetting command = NewEntryCommand(1);
    auto* table = new HexKeyTableSubCommand;
    table->m_RowCount = 100;
    table->m_KeyTable.SetSize(100);
    for (int i = 0; i < 100; ++i)
    {
        // The keys run from "00" to "99", all different and two characters long. The inserted "Ab"
        // has the same length and matches none of them, so OK is not refused because of the keys.
        table->m_KeyTable[i].m_KeyText.Format("%02d", i);
        table->m_KeyTable[i].m_KeyValue = i;
    }
    m_handles[7] = "D300";
    table->m_TargetAddress = 7;
    command.m_SubCommands.SetAt(0, TakeOwnership(table));
    std::vector<std::string> headings;
    m_driver.Queue([&](CDialog& dialog) {
        HWND page = ShownPage(dialog.GetSafeHwnd());
        // Read while the dialog is open, since the list is gone when Run returns.
        headings = DialogDriver::ColumnHeadings(::GetDlgItem(page, IDC_HKEY_LIST));
        Type(page, IDC_HKEY_KEY, "Ab");
        Type(page, IDC_HKEY_VALUE, "500");
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_HKEY_INSERT, BN_CLICKED), 0);
        Click(dialog.GetSafeHwnd(), IDOK);
    });
    ASSERT_EQ(Run(DLG_DATA_SETTINGS, &command), IDOK);
    const auto* stored = static_cast<const HexKeyTableSubCommand*>(Entry(command, 0));
    ASSERT_EQ(stored->m_Kind, SUBCMD_HEX_KEYS);
    ASSERT_EQ(stored->m_KeyTable.GetSize(), 100);
    EXPECT_STREQ(stored->m_KeyTable[0].m_KeyText, "Ab");
    EXPECT_EQ(stored->m_KeyTable[0].m_KeyValue, 500);
    EXPECT_STREQ(stored->m_KeyTable[1].m_KeyText, "00");
    // Every old row has moved down by one: "00" is now at index 1 and "98" at index 99, and "99"
    // has fallen off the end.
    EXPECT_STREQ(stored->m_KeyTable[99].m_KeyText, "98");
    // The key column's heading is the recipe values' one: one text, one wording for both.
    EXPECT_EQ(headings, (std::vector<std::string>{Ui(TXT_UI_KEY_COLUMN_ROW), Ui(TXT_UI_KEY_COLUMN_VALUE),
                                                  Ui(TXT_UI_TABLE_COLUMN_DATA)}));
}

// Nothing at CurrentSubCommand, or an entry of no known kind: the dialog refuses to open and writes nothing.
TEST_F(DataSettingsTest, ACommandWithoutTheEntryToEditOrWithAForeignEntryIsRefused)
{
    UserCommSetting command = NewEntryCommand(0);
    // The list has a single entry, so index 5 points past its end.
    command.m_CurrentSubCommand = 5;
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Run(DLG_DATA_SETTINGS, &command), IDCANCEL);
    ASSERT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_DATA_RECORD_INVALID));
    EXPECT_EQ(command.m_SubCommands.GetSize(), 1);
    command.m_CurrentSubCommand = 0;
    // The entry to edit at index 0 is valid this time. The null behind it is enough for a refusal,
    // so the other entries are looked at as well.
    command.m_SubCommands.Add(nullptr);
    EXPECT_EQ(Run(DLG_DATA_SETTINGS, &command), IDCANCEL);
    EXPECT_EQ(m_boxes.Count(), boxes + 2);
    command.m_SubCommands.DeleteAt(1);
    // A null command is also answered with IDCANCEL. Whether a box appears is not checked here.
    EXPECT_EQ(Run(DLG_DATA_SETTINGS, nullptr), IDCANCEL);
}

// The constant text, hexadecimal and conversion-table texts take the series' most characters: 3000 in
// the Seva build (whose whole command then holds 1500 bytes), 80 in the older builds; one more is
// refused with message 149 and stores nothing, and the whole command's bound is the series' (older:
// 200 bytes sending).
TEST_F(DataSettingsTest, TheTextsAndTheWholeCommandKeepToTheSeriesLimits)
{
    const struct
    {
        const char* library;
        int kindRadio;
        int edit;
        size_t length;
        char fill;
        bool accepted;
    } cases[] = {
        {"Seva\\SevaDlg.dll", IDC_DSET_KIND_TEXT, IDC_SUBTXT_TEXT, 3001, 'x', false},
        {"Lobi\\LobiDlg.dll", IDC_DSET_KIND_TEXT, IDC_SUBTXT_TEXT, 80, 'x', true},
        {"Lobi\\LobiDlg.dll", IDC_DSET_KIND_TEXT, IDC_SUBTXT_TEXT, 81, 'x', false},
        {"Lobi\\LobiDlg.dll", IDC_DSET_KIND_HEX, IDC_SUBHEX_TEXT, 80, 'A', true},
        {"Lobi\\LobiDlg.dll", IDC_DSET_KIND_HEX, IDC_SUBHEX_TEXT, 81, 'A', false},
    };
    // The entries an older build's dialog makes are its own objects: the build stays loaded while they live.
    const HINSTANCE older = AfxLoadLibrary(InstalledFile("Lobi\\LobiDlg.dll").c_str());
    ASSERT_NE(older, nullptr);
    for (const auto& c : cases)
    {
        // Mode 1 keeps the accepted older cases clear of the command's own bound, as 80 characters
        // are far below the 500 bytes for receiving. Only the limit of the text itself is tested.
        UserCommSetting command = NewEntryCommand(1);
        int limit = 0;
        const size_t boxes = m_boxes.Count();
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, c.kindRadio);
            HWND page = ShownPage(window);
            // Has to be read before the next message, where a limit of 0 lifts the edit's bound to
            // the control's maximum.
            limit = static_cast<int>(::SendDlgItemMessageA(page, c.edit, EM_GETLIMITTEXT, 0, 0));
            // pasted past the edit's limit, as a damaged entry could hold it
            ::SendDlgItemMessageA(page, c.edit, EM_SETLIMITTEXT, 0, 0);
            Type(page, c.edit, std::string(c.length, c.fill));
            Click(window, IDOK);
        });
        const int result = RunInSeries(c.library, DLG_DATA_SETTINGS, &command);
        const std::string label = std::string(c.library) + " " + std::to_string(c.length);
        // An accepted length is the limit itself and a refused one is just above it, so 80 and 81
        // both expect 80, and 3001 expects 3000.
        EXPECT_EQ(limit, c.accepted ? static_cast<int>(c.length) : static_cast<int>(c.length) - 1) << label;
        if (c.accepted)
        {
            EXPECT_EQ(result, IDOK) << label;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << label;
        EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_DATA_TEXT_INVALID)) << label;
        EXPECT_EQ(Entry(command, 0)->m_Kind, SUBCMD_TEXT) << label << ": the entry stays as it was";
    }
    // With 199 bytes of filler, "A" makes exactly 200 and "AB" makes 201, one more than the older
    // build's bound for mode 0.
    for (const char* typed : {"A", "AB"})
    {
        UserCommSetting command = NewEntryCommand(0);
        AddText(command, std::string(199, 'x'));
        m_driver.Queue([&](CDialog& dialog) {
            Type(ShownPage(dialog.GetSafeHwnd()), IDC_SUBTXT_TEXT, typed);
            Click(dialog.GetSafeHwnd(), IDOK);
        });
        const size_t boxes = m_boxes.Count();
        const int result = RunInSeries("Lobi\\LobiDlg.dll", DLG_DATA_SETTINGS, &command);
        if (std::string(typed) == "A")
        {
            EXPECT_EQ(result, IDOK) << "200 bytes";
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << "201 bytes";
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_COMMAND_TOO_LONG));
        }
    }
    // Each command lives inside its loop pass, so the entries made by the older build are already
    // destroyed when this reference to the library is given up.
    AfxFreeLibrary(older);
}
