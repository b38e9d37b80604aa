// The harness rows of the format-2.00 buttons and commands: one a stored type or function whose layout
// differs, each loaded from its layout table's bytes, its size by the layout's formula, refused when cut
// short, and checked for the editor fields its branch decides.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Format200/Records/CBitButtonFileRecord.h"
#include "Format200/Records/CBitCommandFileRecord.h"
#include "Format200/Records/CKeyButtonFileRecord.h"
#include "Format200/Records/CScreenButtonFileRecord.h"
#include "Format200/Records/CScreenCommandFileRecord.h"
#include "Format200/Records/CWordButtonFileRecord.h"
#include "Format200/Records/CWordCommandFileRecord.h"
#include "LoadRows200.h"
#include "PartGoldens200.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace
{
using namespace PartGoldens200;

// The button base's size: 80, four bytes a design item, and both texts.
uint32_t ButtonBaseSize(const Button& button)
{
    // Trunc4 adds only the whole groups of four characters in a text, so the padding that closes
    // each text has to be counted in the constant. The sum is worked out from the field values and
    // not from the length of the built bytes, so a mistake in the byte builder cannot hide itself
    // here.
    return 80 + 4 * static_cast<uint32_t>(button.firstList.size() + button.secondList.size()) +
           Trunc4(button.firstText) + Trunc4(button.secondText);
}

constexpr uint32_t kCommandBaseSize = 24;
// Every command row uses this address; no row here checks the handle it turns into.
const Address kCommandAddress = {2, 255, 20};

// The screen change's bytes after the comment: the kind block's 8 and the comment's padding (4), then
// 8 for type 70 and 4 for types 50 and 71.
uint32_t ScreenTailSize(const ScreenTail& tail)
{
    // "Pop" with type 70 gives 0 + 12 + 8 = 20 and "Fixed" with type 71 gives 4 + 12 + 4 = 20.
    // Type 70 is longer by the four bytes of its own popup position.
    return Trunc4(tail.kind.comment) + 12 + (tail.kind.storedType == 70 ? 8 : 4);
}

// The word tail: L + (3 - L mod 4) and 33, 29 or 37 by function.
uint32_t WordTailSize(const WordTail& tail)
{
    const auto length = static_cast<uint32_t>(tail.kind.comment.size());
    // Any function other than 51 and 52 falls to 37, which is right for 56 and 57 only; a row for
    // another function would need its own case.
    const uint32_t body = tail.kind.storedType == 51 ? 33 : tail.kind.storedType == 52 ? 29 : 37;
    // The remainder is at most 3, so the unsigned subtraction cannot wrap. The last padding byte
    // is counted in the body: "Copy" with function 52 gives 4 + 3 + 29 = 36, the same as an 8-byte
    // kind block, 8 bytes of padded comment and 20 bytes of values.
    return length + (3 - length % 4) + body;
}

// Each row joins a name, the stored type code, the bytes, the expected size and a check of the
// converted record. The checks capture nothing, so they may outlive the locals below, but their
// expected numbers are literals that must be changed together with the inputs.
std::vector<RecordKindRow> ButtonRows()
{
    Button pressed;
    // Bit 2 of the header's flags is the pressed mode. It matters only together with the second
    // action set up below.
    pressed.flags = 0x04;
    ActionTail second;
    second.code = 1;
    // Code 1 with flag 0x20 selects the second action; without 0x20 the same code would give
    // operation 0 whatever the pressed mode.
    second.actionFlags = 0x20;
    ActionTail key;
    key.code = 133;
    key.option = {1, 0, 0, 0};
    key.kind.flagValue = 1;
    Button switchAt;
    // Two different values with unlike signs, so that swapped coordinates or a lost sign would
    // show in the type 71 row.
    switchAt.switchX = 33;
    switchAt.switchY = -44;
    // A target of -1 is a special value for a button of type 50, not a screen number.
    const ScreenTail previous = {{"Back", 50, 0, 0}, -1};
    const ScreenTail popup = {{"Pop", 70, 0, 1}, 12, 5, 6};
    const ScreenTail fixed = {{"Fixed", 71, 0, 0}, 7000};
    // Neither this tail nor the one for function 57 sets the type byte, yet the same 0xFFFFFFFF is
    // expected as -1 here and as 4294967295 there: the data type map depends on the function, and
    // the converted type decides the sign.
    WordTail constant;
    constant.constant = 0xFFFFFFFFu;
    // The four-character comment is the edge case of the padding: it still gets four more bytes.
    WordTail copy = {{"Copy", 52, 0, 1}};
    copy.copyMode = 2;
    WordTail arithmetic = {{"Add", 56, 0, 0}};
    arithmetic.operation = 2;
    arithmetic.operandIsAddress = true;
    WordTail logical = {{"Or", 57, 0, 0}};
    logical.operation = 2;
    logical.constant = 0xFFFFFFFFu;
    return {
        CheckedLoadRow200<ser200::CBitButtonFileRecord, BitButtonRecord>(
            "BitButton_SecondActionPressed", 501, ButtonBytes(pressed) + ActionTailBytes(second),
            ButtonBaseSize(pressed) + Trunc4(second.kind.comment) + 36,
            [](BitButtonRecord& back)
            {
                // Code 1 with 0x20 gives 2, and the pressed mode in the button's header raises it
                // to 3.
                EXPECT_EQ(3, back.OperationCode());
                // Only a set handle is asked for, because its value depends on the address
                // registration and not on the stored bytes.
                EXPECT_NE(0u, back.OperationAddress());
            }),
        CheckedLoadRow200<ser200::CKeyButtonFileRecord, KeyButtonRecord>(
            "KeyButton_SpecialKey", 504, ButtonBytes(Button()) + ActionTailBytes(key),
            ButtonBaseSize(Button()) + Trunc4(key.kind.comment) + 36,
            [](KeyButtonRecord& back)
            {
                // 133 is 0x85, and a special key gets 0xFF as its high byte. Ordinary codes such
                // as 65 pass unchanged.
                EXPECT_EQ(0xFF85, back.KeyCode());
                EXPECT_EQ(1u, back.m_CommentFlag);
            }),
        CheckedLoadRow200<ser200::CScreenButtonFileRecord, ScreenButtonRecord>(
            "ScreenButton_Type50_ScreenBefore", 503, ButtonBytes(Button()) + ScreenTailBytes(previous),
            ButtonBaseSize(Button()) + ScreenTailSize(previous),
            [](ScreenButtonRecord& back)
            {
                // The stored -1 becomes kind 10. Of the other negative targets, -2 gives kind 0,
                // while -3 counts as a plain screen number with kind 1.
                EXPECT_EQ(10u, back.ScreenOperationKind());
                // Kind 10 names no screen, so the editor record keeps its default of 1 and the
                // stored -1 must not arrive here.
                EXPECT_EQ(1, back.TargetScreen());
            }),
        CheckedLoadRow200<ser200::CScreenButtonFileRecord, ScreenButtonRecord>(
            "ScreenButton_Type70_Window", 503, ButtonBytes(Button()) + ScreenTailBytes(popup),
            ButtonBaseSize(Button()) + ScreenTailSize(popup),
            [](ScreenButtonRecord& back)
            {
                // Type 70 gives kind 2 for a numbered target and kind 4 for 7000, so target 12
                // takes the first branch.
                EXPECT_EQ(2u, back.ScreenOperationKind());
                EXPECT_EQ(12, back.TargetScreen());
                EXPECT_EQ(5, back.PopupX());
                EXPECT_EQ(6, back.PopupY());
                EXPECT_EQ(1u, back.m_CommentFlag);
            }),
        CheckedLoadRow200<ser200::CScreenButtonFileRecord, ScreenButtonRecord>(
            "ScreenButton_Type71_AtTheSwitchPosition", 503, ButtonBytes(switchAt) + ScreenTailBytes(fixed),
            ButtonBaseSize(switchAt) + ScreenTailSize(fixed),
            [](ScreenButtonRecord& back)
            {
                // Type 71 gives kind 5 for target 7000 and kind 3 for any other target tested.
                EXPECT_EQ(5u, back.ScreenOperationKind());
                EXPECT_EQ(7000, back.TargetScreen());
                // A type 71 tail stores no position, so the popup takes the switch position from
                // the button's header.
                EXPECT_EQ(33, back.PopupX());
                EXPECT_EQ(-44, back.PopupY());
            }),
        CheckedLoadRow200<ser200::CWordButtonFileRecord, WordButtonRecord>(
            "WordButton_Function51_SignedConstant", 502, ButtonBytes(Button()) + WordTailBytes(constant),
            ButtonBaseSize(Button()) + WordTailSize(constant),
            [](WordButtonRecord& back)
            {
                EXPECT_EQ(0, back.OperationCode());
                // Data type 4 is read as signed, so 0xFFFFFFFF becomes -1 before it is widened to
                // a double.
                EXPECT_EQ(-1.0, back.FirstValue());
                EXPECT_EQ(4u, back.DataType());
            }),
        CheckedLoadRow200<ser200::CWordButtonFileRecord, WordButtonRecord>("WordButton_Function52_TwoWords", 502,
                                                             ButtonBytes(Button()) + WordTailBytes(copy),
                                                             ButtonBaseSize(Button()) + WordTailSize(copy),
                                                             [](WordButtonRecord& back)
                                                             {
                                                                 EXPECT_EQ(5, back.OperationCode());
                                                                 // For a copy the data type comes from the copy mode
                                                                 // and not from the type byte: mode 1 gives 0, mode 2
                                                                 // gives 2, and mode 3 leaves the editor's value.
                                                                 EXPECT_EQ(2u, back.DataType());
                                                                 EXPECT_NE(0u, back.SourceAddress());
                                                                 EXPECT_EQ(1u, back.CommentFlag());
                                                             }),
        CheckedLoadRow200<ser200::CWordButtonFileRecord, WordButtonRecord>(
            "WordButton_Function56_AddressOperand", 502, ButtonBytes(Button()) + WordTailBytes(arithmetic),
            ButtonBaseSize(Button()) + WordTailSize(arithmetic),
            [](WordButtonRecord& back)
            {
                // Function 56 maps its codes 1 to 5 onto 6 to 10, so code 2 gives 7.
                EXPECT_EQ(7, back.OperationCode());
                EXPECT_EQ(1u, back.OperandIsAddress());
                EXPECT_NE(0u, back.OperandAddress());
                // A calculation keeps its first word in the operand field and its address operand
                // in the source field. Unequal handles show that the two were not filled from one
                // stored address.
                EXPECT_NE(back.SourceAddress(), back.OperandAddress());
            }),
        CheckedLoadRow200<ser200::CWordButtonFileRecord, WordButtonRecord>("WordButton_Function57_UnsignedConstant", 502,
                                                             ButtonBytes(Button()) + WordTailBytes(logical),
                                                             ButtonBaseSize(Button()) + WordTailSize(logical),
                                                             [](WordButtonRecord& back)
                                                             {
                                                                 // Function 57 does not map in step with its codes: 1
                                                                 // gives 12, 2 gives 11 and 3 gives 13.
                                                                 EXPECT_EQ(11, back.OperationCode());
                                                                 EXPECT_EQ(0u, back.OperandIsAddress());
                                                                 EXPECT_EQ(4294967295.0, back.FirstValue());
                                                             }),
    };
}

std::vector<RecordKindRow> CommandRows()
{
    // The header is the same for each command row, so the rows differ only in their tails and the
    // expected size starts from one constant.
    const std::string head = CommandHeaderBytes(kCommandAddress);
    ActionTail second;
    second.code = 1;
    second.actionFlags = 0x20;
    const ScreenTail previous = {{"Back", 50, 0, 0}, -1};
    const ScreenTail popup = {{"Pop", 70, 0, 0}, 7000, 5, 6};
    const ScreenTail fixed = {{"Fixed", 71, 0, 0}, 12};
    // The flag value of 1 is set on purpose, to show that the command ignores it.
    WordTail arithmetic = {{"Sub", 56, 0, 1}};
    arithmetic.operation = 5;
    return {
        CheckedLoadRow200<ser200::CBitCommandFileRecord, BitCommandRecord>(
            "BitCommand_SecondActionIsTwo", 521, head + ActionTailBytes(second),
            kCommandBaseSize + Trunc4(second.kind.comment) + 36,
            [](BitCommandRecord& back)
            {
                // The tail equals that of the bit button row, but a command has no pressed mode,
                // so the result stays at 2 instead of 3.
                EXPECT_EQ(2, back.OperationCode());
                // The area is fixed at 20 by 20 from the anchor; no stored size enters it.
                EXPECT_EQ(CPoint(20, 20), back.m_EndPoint - back.m_StartPoint);
            }),
        CheckedLoadRow200<ser200::CScreenCommandFileRecord, ScreenCommandRecord>(
            "ScreenCommand_Type50_EveryTargetAScreen", 523, head + ScreenTailBytes(previous),
            kCommandBaseSize + ScreenTailSize(previous),
            [](ScreenCommandRecord& back)
            {
                EXPECT_EQ(1u, back.ScreenOperationKind());
                // A command does not single out -1 as a button does: it keeps kind 1 and passes
                // the 16 bits on, which read as 0xFFFF when unsigned.
                EXPECT_EQ(0xFFFF, back.TargetScreen());
                // The stored flag value is 0 here, as a screen command is on whatever its kind
                // block holds.
                EXPECT_EQ(1u, back.m_CommentFlag);
            }),
        CheckedLoadRow200<ser200::CScreenCommandFileRecord, ScreenCommandRecord>(
            "ScreenCommand_Type70_Fixed7000", 523, head + ScreenTailBytes(popup),
            kCommandBaseSize + ScreenTailSize(popup),
            [](ScreenCommandRecord& back)
            {
                // Target 7000 turns type 70 into kind 4, and the popup position still comes from
                // the tail.
                EXPECT_EQ(4u, back.ScreenOperationKind());
                EXPECT_EQ(5, back.PopupX());
                EXPECT_EQ(6, back.PopupY());
            }),
        CheckedLoadRow200<ser200::CScreenCommandFileRecord, ScreenCommandRecord>(
            "ScreenCommand_Type71_AtTheOrigin", 523, head + ScreenTailBytes(fixed),
            kCommandBaseSize + ScreenTailSize(fixed),
            [](ScreenCommandRecord& back)
            {
                EXPECT_EQ(3u, back.ScreenOperationKind());
                EXPECT_EQ(12, back.TargetScreen());
                // A command's header gives no switch position, so type 71 opens at (0, 0) where a
                // button would use its own.
                EXPECT_EQ(0, back.PopupX());
                EXPECT_EQ(0, back.PopupY());
            }),
        CheckedLoadRow200<ser200::CWordCommandFileRecord, WordCommandRecord>(
            "WordCommand_Function56_NoFlag", 522, head + WordTailBytes(arithmetic),
            kCommandBaseSize + WordTailSize(arithmetic),
            [](WordCommandRecord& back)
            {
                // Code 5 is the upper end of the function 56 map and gives 10; a code past it
                // would leave the editor's operation untouched.
                EXPECT_EQ(10, back.OperationCode());
                EXPECT_EQ(0u, back.CommentFlag()) << "a command takes no flag from its type block";
                EXPECT_EQ(CPoint(20, 20), back.m_EndPoint - back.m_StartPoint);
            }),
    };
}

std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows = ButtonRows();
    // The temporary vector lives until the loop ends, and the non-const reference lets each row be
    // moved out instead of copied.
    for (RecordKindRow& row : CommandRows())
        rows.push_back(std::move(row));
    return rows;
}
} // namespace

class ButtonsAndCommands200Rows : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    // GoogleTest builds a new fixture for each row, so nothing one row leaves in the services
    // reaches the next.
    RecordKindServices m_services;
};

TEST_P(ButtonsAndCommands200Rows, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores, or GoogleTest stops at registration.
INSTANTIATE_TEST_SUITE_P(Format200, ButtonsAndCommands200Rows, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
