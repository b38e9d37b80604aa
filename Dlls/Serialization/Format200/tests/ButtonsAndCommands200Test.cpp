// The format-2.00 bit, key, screen and word buttons and the bit, screen and word commands, read from
// their layout tables' bytes and converted: the action code tables, the screen change by stored type,
// the key code map, the word functions with their operands, the fixed command area, the sizes and the
// cross references; an unknown stored type or function refuses the record.
#include <gtest/gtest.h>

#include <tuple>

#include "CCrossRefRegistry.h"
#include "Format200/Records/CBitButtonFileRecord.h"
#include "PartGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ButtonsAndCommands200Test
{
using namespace PartGoldens200;

const Address kCommandAddress = {2, 255, 20};
constexpr int32_t kUntouched = 77; // an editor value no conversion step gives

class ButtonsAndCommands200 : public PartRecords200Fixture
{
protected:
    // The record of the type code from the bytes, converted into a fresh editor record of the kind.
    template <class Record>
    bool Convert(int32_t typeCode, const std::string& bytes, Record& editor, int16_t x = 0, int16_t y = 0)
    {
        auto record = Load(typeCode, bytes, x, y);
        if (!record)
            return false;
        record->ToEditorObject(editor);
        return true;
    }
    static std::string Command(const std::string& tail) { return CommandHeaderBytes(kCommandAddress) + tail; }
};

TEST_F(ButtonsAndCommands200, TheBitActionFollowsTheCodeTheSecondActionFlagAndThePressedMode)
{
    struct Case
    {
        int32_t code;
        uint8_t actionFlags;
        uint8_t headerFlags;
        int32_t button;
        int32_t command;
    };
    const Case cases[] = {
        {0, 0x00, 0x00, 1, 1},
        {0, 0x00, 0x04, 1, 1},
        {1, 0x00, 0x04, 0, 0},
        {1, 0x20, 0x04, 3, 2},
        {1, 0x20, 0x00, 2, 2},
        {1, 0x24, 0x10, 2, 2},                   // only bit 2 of the header's flags is the pressed mode
        {0, 0x20, 0x04, kUntouched, kUntouched}, // names no action
        {2, 0x00, 0x00, kUntouched, kUntouched},
        {-1, 0x20, 0x04, kUntouched, kUntouched},
    };
    for (const Case& c : cases)
    {
        ActionTail tail;
        tail.code = c.code;
        tail.actionFlags = c.actionFlags;
        Button head;
        head.flags = c.headerFlags;
        BitButtonRecord button;
        button.OperationCode() = kUntouched;
        ASSERT_TRUE(Convert(501, ButtonBytes(head) + ActionTailBytes(tail), button));
        EXPECT_EQ(button.OperationCode(), c.button)
            << c.code << "/" << int(c.actionFlags) << "/" << int(c.headerFlags);
        BitCommandRecord command;
        command.OperationCode() = kUntouched;
        ASSERT_TRUE(Convert(521, Command(ActionTailBytes(tail)), command));
        EXPECT_EQ(command.OperationCode(), c.command) << c.code << "/" << int(c.actionFlags);
    }
}

TEST_F(ButtonsAndCommands200, TheBitButtonTakesItsTypeFlagAndOperatedBit)
{
    const uint32_t bit = KnownAddress(6, 255, 60, "M60");
    for (const auto& [flagValue, flag] : {std::pair<uint32_t, uint32_t>{1, 1}, {0, 0}, {2, 0}, {0x101, 0}})
    {
        ActionTail tail;
        tail.kind.flagValue = flagValue;
        tail.kind.count = 9;
        BitButtonRecord button;
        auto record = Load(501, ButtonBytes(Button()) + ActionTailBytes(tail), 30, 40);
        ASSERT_TRUE(record);
        record->ToEditorObject(button);
        EXPECT_EQ(button.m_TypeCode, 501);
        EXPECT_EQ(button.CommentCheck(), flag) << flagValue;
        EXPECT_EQ(button.OperationAddress(), bit);
        EXPECT_EQ(button.m_Comment, "Act");
        EXPECT_EQ(button.m_StartPoint, CPoint(30, 40));
        EXPECT_EQ(As<ser200::CBitButtonFileRecord>(record).GetCount(), 9);
    }
}

// The bit button's tail is the kind block, the padded comment and 24 bytes; its size counts the
// comment as length - length mod 4 + 4, as every padded text.
TEST_F(ButtonsAndCommands200, AFiveCharacterCommentMakesAFortyByteBitTail)
{
    ActionTail tail;
    tail.kind.comment = "Pumps";
    const std::string bytes = ActionTailBytes(tail);
    EXPECT_EQ(bytes.size(), 40u);
    auto record = Load(501, ButtonBytes(Button()) + bytes);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetRecordSize(), ButtonBytes(Button()).size() + 40);
}

TEST_F(ButtonsAndCommands200, AKeyButtonMapsTheSpecialKeysAndSetsItsKeyFlag)
{
    for (const auto& [stored, key] : {std::pair<int32_t, int32_t>{133, 0xFF85},
                                      {127, 0xFF7F},
                                      {243, 0xFFF3},
                                      {242, 0xFFF2},
                                      {130, 130},
                                      {131, 131},
                                      {65, 65}})
    {
        ActionTail tail;
        tail.code = stored;
        tail.option = {1, 0, 0, 0};
        tail.kind.flagValue = 1;
        KeyButtonRecord button;
        button.KeyTarget() = 0;
        ASSERT_TRUE(Convert(504, ButtonBytes(Button()) + ActionTailBytes(tail), button));
        EXPECT_EQ(button.KeyCode(), key) << stored;
        EXPECT_EQ(button.KeyTarget(), 1);
        EXPECT_EQ(button.m_TypeCode, 504);
        EXPECT_EQ(button.m_CommentFlag, 1u);
    }
}

TEST_F(ButtonsAndCommands200, TheScreenChangeFollowsTheStoredTypeAndTarget)
{
    struct Case
    {
        uint8_t storedType;
        int16_t target;
        uint32_t buttonKind;
        uint32_t commandKind;
        uint16_t buttonTarget; // the editor's default 1 where the kind names no screen
        int16_t buttonX;       // the command opens at (0, 0) but for type 70
        int16_t buttonY;
    };
    const Case cases[] = {
        {50, -2, 0, 1, 1, 0, 0},        {50, -1, 10, 1, 1, 0, 0},       {50, -3, 1, 1, 0xFFFD, 0, 0},
        {50, 12, 1, 1, 12, 0, 0},       {70, 7000, 4, 4, 7000, 15, 25}, {70, 12, 2, 2, 12, 15, 25},
        {70, 7001, 2, 2, 7001, 15, 25}, {71, 7000, 5, 5, 7000, 33, 44}, {71, 12, 3, 3, 12, 33, 44},
    };
    Button head;
    head.switchX = 33;
    head.switchY = 44;
    for (const Case& c : cases)
    {
        ScreenTail tail;
        tail.kind.storedType = c.storedType;
        tail.target = c.target;
        tail.x = 15;
        tail.y = 25;
        ScreenButtonRecord button;
        ASSERT_TRUE(Convert(503, ButtonBytes(head) + ScreenTailBytes(tail), button));
        const std::string label = std::to_string(c.storedType) + "/" + std::to_string(c.target);
        EXPECT_EQ(button.ScreenOperationKind(), c.buttonKind) << label;
        EXPECT_EQ(button.TargetScreen(), c.buttonTarget) << label;
        EXPECT_EQ(button.PopupX(), c.buttonX) << label;
        EXPECT_EQ(button.PopupY(), c.buttonY) << label;
        EXPECT_EQ(button.m_TypeCode, 503);

        ScreenCommandRecord command;
        ASSERT_TRUE(Convert(523, Command(ScreenTailBytes(tail)), command));
        EXPECT_EQ(command.ScreenOperationKind(), c.commandKind) << label;
        EXPECT_EQ(command.TargetScreen(), static_cast<uint16_t>(c.target)) << label;
        EXPECT_EQ(command.PopupX(), c.storedType == 70 ? 15 : 0) << label;
        EXPECT_EQ(command.PopupY(), c.storedType == 70 ? 25 : 0) << label;
        EXPECT_EQ(command.m_TypeCode, 523);
    }
}

// The button's flag is its kind block's; the command is always on.
TEST_F(ButtonsAndCommands200, AScreenCommandIsAlwaysOnAndAButtonOnlyByItsFlagValue)
{
    for (const uint32_t flagValue : {0u, 1u, 5u})
    {
        ScreenTail tail;
        tail.kind.flagValue = flagValue;
        ScreenButtonRecord button;
        ASSERT_TRUE(Convert(503, ButtonBytes(Button()) + ScreenTailBytes(tail), button));
        EXPECT_EQ(button.m_CommentFlag, flagValue == 1 ? 1u : 0u);
        ScreenCommandRecord command;
        ASSERT_TRUE(Convert(523, Command(ScreenTailBytes(tail)), command));
        EXPECT_EQ(command.m_CommentFlag, 1u);
    }
}

// Whatever the header and the stored blocks hold, a command covers 20 by 20 dots from its anchor; the
// command base gives its mode, address and comment.
TEST_F(ButtonsAndCommands200, EveryCommandCoversTwentyByTwentyFromItsAnchor)
{
    const uint32_t device = KnownAddress(2, 255, 20, "D20");
    ActionTail action;
    action.kind.comment = "Cmd";
    ScreenTail screen;
    screen.kind = {"Cmd", 70, 0, 0};
    screen.x = 300;
    WordTail word;
    word.kind.comment = "Cmd";
    const std::pair<int32_t, std::string> commands[] = {
        {521, ActionTailBytes(action)}, {523, ScreenTailBytes(screen)}, {522, WordTailBytes(word)}};
    for (const auto& [typeCode, tail] : commands)
    {
        auto editor = EditorRecord(typeCode);
        auto record = Load(typeCode, Command(tail), -7, 400);
        ASSERT_TRUE(record) << typeCode;
        record->ToEditorObject(*editor);
        auto& part = static_cast<PartsRecord&>(*editor);
        EXPECT_EQ(part.m_StartPoint, CPoint(-7, 400)) << typeCode;
        EXPECT_EQ(part.m_EndPoint, CPoint(13, 420)) << typeCode;
        EXPECT_EQ(part.m_TypeCode, typeCode);
        EXPECT_EQ(part.m_Comment, "Cmd");
        EXPECT_EQ(part.MainAddressHandle(), device) << typeCode;
        EXPECT_EQ(part.ConditionKind(), 4u) << typeCode;
    }
}

TEST_F(ButtonsAndCommands200, AStoredTypeOrFunctionWithoutABlockRefusesTheRecord)
{
    ScreenTail screen;
    screen.kind.storedType = 60;
    EXPECT_TRUE(LoadFails(503, ButtonBytes(Button()) + ScreenTailBytes(screen)));
    EXPECT_TRUE(LoadFails(523, Command(ScreenTailBytes(screen))));
    for (const uint8_t function : {uint8_t(53), uint8_t(0), uint8_t(58)})
    {
        WordTail word;
        word.kind.storedType = function;
        EXPECT_TRUE(LoadFails(502, ButtonBytes(Button()) + WordTailBytes(word))) << int(function);
        EXPECT_TRUE(LoadFails(522, Command(WordTailBytes(word)))) << int(function);
    }
}

TEST_F(ButtonsAndCommands200, ARecordCutShortFailsTheRead)
{
    const std::string goldens[] = {ButtonBytes(Button()) + ActionTailBytes(ActionTail()),
                                   Command(ScreenTailBytes(ScreenTail())),
                                   Command(WordTailBytes(WordTail()))};
    const int32_t types[] = {501, 523, 522};
    for (size_t i = 0; i < std::size(goldens); ++i)
        for (const size_t cut : {size_t(0), goldens[i].size() / 2, goldens[i].size() - 1})
            EXPECT_TRUE(LoadFails(types[i], goldens[i].substr(0, cut))) << types[i] << " cut " << cut;
}

// A constant and a calculation's constant operand read by the stored value rule of the converted data
// type (unsigned for data type 2, else signed); the data type goes through the operation's map and the operation code through the function's. The addresses land where
// the current format's word operation reads them: a copy's source in the source field, a calculation's
// first word in the operand field and an address operand in the source field.
TEST_F(ButtonsAndCommands200, EachWordFunctionFillsItsValuesAndAddresses)
{
    const uint32_t source = KnownAddress(3, 255, 30, "D30");
    const uint32_t operand = KnownAddress(4, 255, 40, "D40");
    const uint32_t target = KnownAddress(5, 255, 50, "D50");
    struct Case
    {
        uint8_t function;
        uint8_t typeByte;
        uint8_t code; // copy mode or operation code
        bool operandIsAddress;
        int32_t operation;
        uint32_t dataType;
        double value;
        uint32_t sourceField;
        uint32_t operandField;
    };
    const Case cases[] = {
        {51, 0x01, 0, false, 0, 4, -1.0, 0, 0},
        {51, 0x0D, 0, false, 0, 0, -1.0, 0, 0}, // outside the map
        {51, 0x0A, 0, false, 0, 2, 4294967295.0, 0, 0},
        {52, 0x00, 1, false, 5, 0, 0, source, 0},
        {52, 0x00, 2, false, 5, 2, 0, source, 0},
        {56, 0x03, 1, false, 6, 1, -1.0, 0, source},
        {56, 0x09, 5, true, 10, 5, 0, operand, source},
        {56, 0x0A, 9, false, kUntouched, 2, 4294967295.0, 0, source}, // code outside 1 to 5
        {57, 0x0B, 1, false, 12, 3, -1.0, 0, source},
        {57, 0x01, 2, true, 11, 4, 0, operand, source},
        {57, 0x01, 3, false, 13, 4, -1.0, 0, source},
        {57, 0x01, 4, false, kUntouched, 4, -1.0, 0, source},
    };
    for (const Case& c : cases)
    {
        WordTail tail;
        tail.kind.storedType = c.function;
        tail.typeByte = c.typeByte;
        tail.copyMode = c.code;
        tail.operation = c.code;
        tail.operandIsAddress = c.operandIsAddress;
        tail.constant = 0xFFFFFFFFu;
        const std::string label = std::to_string(c.function) + "/" + std::to_string(c.code);
        WordButtonRecord button;
        button.OperationCode() = kUntouched;
        button.DataType() = 0;
        ASSERT_TRUE(Convert(502, ButtonBytes(Button()) + WordTailBytes(tail), button)) << label;
        EXPECT_EQ(button.OperationCode(), c.operation) << label;
        EXPECT_EQ(button.DataType(), c.dataType) << label;
        EXPECT_EQ(button.FirstValue(), c.value) << label;
        EXPECT_EQ(button.SourceAddress(), c.sourceField) << label;
        EXPECT_EQ(button.OperandAddress(), c.operandField) << label;
        EXPECT_EQ(button.DestinationAddress(), target) << label;
        // a copy's operand is always its source word, as the current format reads a copy
        const uint32_t readsAddress = c.function == 52 || c.operandIsAddress ? 1u : 0u;
        if (c.function != 51)
        {
            EXPECT_EQ(button.OperandIsAddress(), readsAddress) << label;
        }
        EXPECT_EQ(button.m_TypeCode, 502);

        WordCommandRecord command;
        command.OperationCode() = kUntouched;
        ASSERT_TRUE(Convert(522, Command(WordTailBytes(tail)), command)) << label;
        EXPECT_EQ(command.OperationCode(), c.operation) << label;
        EXPECT_EQ(command.FirstValue(), c.value) << label;
        EXPECT_EQ(command.SourceAddress(), c.sourceField) << label;
        EXPECT_EQ(command.OperandAddress(), c.operandField) << label;
        EXPECT_EQ(command.DestinationAddress(), target) << label;
        if (c.function != 51)
        {
            EXPECT_EQ(command.OperandIsAddress(), static_cast<int32_t>(readsAddress)) << label;
        }
    }
}

// A copy mode other than 1 and 2 leaves the editor's data type; the button's flag is the type block's
// whole 32-bit value, also where the copy layout splits it.
TEST_F(ButtonsAndCommands200, TheWordButtonsFlagIsTheWholeFlagValue)
{
    for (const auto& [function, flagValue, flag] : {std::tuple<uint8_t, uint32_t, uint32_t>{51, 1, 1},
                                                    {51, 0x10001, 0},
                                                    {52, 1, 1},
                                                    {52, 0x10001, 0},
                                                    {56, 3, 0}})
    {
        WordTail tail;
        tail.kind.storedType = function;
        tail.kind.flagValue = flagValue;
        tail.copyMode = 3;
        WordButtonRecord button;
        button.DataType() = 9;
        ASSERT_TRUE(Convert(502, ButtonBytes(Button()) + WordTailBytes(tail), button));
        EXPECT_EQ(button.CommentFlag(), flag) << int(function) << "/" << flagValue;
        if (function == 52)
        {
            EXPECT_EQ(button.DataType(), 9u);
        }
    }
}

TEST_F(ButtonsAndCommands200, TheWordSizesFollowTheFunction)
{
    for (const auto& [function, body] : {std::pair<uint8_t, size_t>{51, 24}, {52, 20}, {56, 28}, {57, 28}})
        for (const std::string comment : {"", "abc", "abcd", "abcdefghi"})
        {
            WordTail tail;
            tail.kind.storedType = function;
            tail.kind.comment = comment;
            const size_t padded = comment.size() - comment.size() % 4 + 4;
            const std::string bytes = Command(WordTailBytes(tail));
            ASSERT_EQ(bytes.size(), 24 + 8 + padded + body);
            auto record = Load(522, bytes); // the fixture checks the size and what was read
            EXPECT_TRUE(record) << int(function) << " '" << comment << "'";
        }
}

// Each record's addresses go to the registry in stored order under the comment; two records naming
// one address give one entry with two uses.
TEST_F(ButtonsAndCommands200, TheCrossReferencesNameEachAddressInOrder)
{
    CCrossRefRegistry registry;
    registry.SetPosition(4, 0);
    ActionTail bit;
    bit.kind.comment = "Bit";
    bit.bit = {5, 255, 50};
    Button head;
    head.address = {4, 255, 80};
    auto button = Load(501, ButtonBytes(head) + ActionTailBytes(bit));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->AddCrossReferences(0, registry));

    WordTail word;
    word.kind = {"Word", 56, 0, 0};
    word.operandIsAddress = true;
    auto command = Load(522, Command(WordTailBytes(word)));
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->AddCrossReferences(0, registry));

    const std::vector<uint32_t> expected = {80, 50, 20, 30, 40};
    ASSERT_EQ(registry.TagUses().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(registry.TagUses()[i]->m_Address.m_AddressNumber, expected[i]) << i;
    // the word command's target is the bit button's operated bit
    ASSERT_EQ(registry.TagUses()[1]->m_Uses.size(), 2u);
    EXPECT_EQ(registry.TagUses()[1]->m_Uses[0]->m_Text, "Bit");
    EXPECT_EQ(registry.TagUses()[1]->m_Uses[1]->m_Text, "Word");
}

// A calculation with a constant operand and a constant function name no operand address.
TEST_F(ButtonsAndCommands200, AConstantOperandIsNoCrossReference)
{
    CCrossRefRegistry registry;
    for (const uint8_t function : {uint8_t(51), uint8_t(57)})
    {
        WordTail word;
        word.kind.storedType = function;
        auto command = Load(522, Command(WordTailBytes(word)));
        ASSERT_TRUE(command);
        EXPECT_TRUE(command->AddCrossReferences(0, registry));
    }
    std::vector<uint32_t> numbers;
    for (const auto& use : registry.TagUses())
        numbers.push_back(use->m_Address.m_AddressNumber);
    EXPECT_EQ(numbers, (std::vector<uint32_t>{20, 50, 30}));
}
} // namespace ButtonsAndCommands200Test
