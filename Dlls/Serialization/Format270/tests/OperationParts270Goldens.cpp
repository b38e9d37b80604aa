#include "OperationParts270Goldens.h"

#include "LampAndMessage270Goldens.h"

#include "ExpectedBytes.h"
#include "Goldens270.h"
#include "OperationBases270Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden270
{
namespace
{
using golden410::kWordDevice;
using golden410::PartGolden;
using golden410::StoredAddress;

// The panel type codes of the kind items.
constexpr uint8_t kScreenChange = 50, kSingleOperation = 51, kCopyOperation = 52, kScriptOperation = 54;
constexpr uint8_t kArithmeticOperation = 56, kLogicalOperation = 57, kTimerOperation = 58,
                  kPrintOperation = 72;
constexpr int16_t kScript = 2;
constexpr uint32_t kPlainPrefix = 12 + 12; // the record header and the condition block of none

uint8_t PaddedSize(const std::string& text)
{
    return static_cast<uint8_t>(text.size() / 4 * 4 + 4);
}

// A kind item's head: its length over both texts, the panel type code, the kind ordinal and the 32-bit
// word after it (the comment flag or the multi-word code), then the object name and the comment.
ExpectedBytes KindHead(uint8_t code, uint16_t ordinal, uint32_t word, const std::string& name,
                       const std::string& comment)
{
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize(name) + PaddedSize(comment)))
        .U8(code)
        .U16(ordinal)
        .U32(word);
    return bytes.PaddedText(name).PaddedText(comment);
}

PartGolden Button(int32_t typeCode, uint16_t family, const ExpectedBytes& kind,
                  const std::string& mainAddress = std::string())
{
    ButtonBaseFields fields;
    fields.familyOrdinal = family;
    const std::string base = ButtonBase(fields);
    return {typeCode, base + kind.Bytes(), {{0u, static_cast<uint32_t>(base.size())}}, {}, mainAddress};
}

PartGolden Command(int32_t typeCode, uint16_t family, const ExpectedBytes& kind,
                   const std::string& mainAddress = std::string())
{
    return {typeCode, CommandBase(3, family) + kind.Bytes(), {{0u, kPlainPrefix}}, {}, mainAddress};
}

// Form 51 of the bit operations with its comment flag: bit 3 of word 100 cleared (action 1: value 0,
// bit 5 clear) or set while pressed (action 4: value 1, byte 3 1); the value block's flags carry bits 4,
// 6 and 7; the mode block is 1, 0, 0 whatever the editor's option.
ExpectedBytes BitForm51(uint16_t ordinal, const std::string& name, const std::string& comment, bool momentary)
{
    ExpectedBytes bytes = KindHead(kSingleOperation, ordinal, 1, name, comment);
    bytes.U8(0xD0).U8(0).U8(0).U8(momentary ? 1 : 0).U32(momentary ? 1 : 0).U32(0);
    return StoredAddress(bytes, kWordDevice, 100, 3).U8(1).U8(0).U16(0);
}

// Form 52, the block copy of three words from word 200 (bit 0 of it where told) to the bits from bit 3
// of word 100: the 16-bit comment flag and 1, the option flags (bits 2 and 7) with the option twice,
// the second and the first address and two zero blocks of bit 0.
ExpectedBytes BitForm52(uint16_t ordinal, uint8_t sourceBit)
{
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize("Copy") + PaddedSize("Block")))
        .U8(kCopyOperation)
        .U16(ordinal);
    bytes.U16(1).U16(1).PaddedText("Copy").PaddedText("Block");
    bytes.U8(0x84).U8(3).U8(3).U8(0);
    StoredAddress(bytes, kWordDevice, 200, sourceBit);
    StoredAddress(bytes, kWordDevice, 100, 3);
    return bytes.U32(0).U32(0).U32(0).U32(0);
}

ExpectedBytes& WriteAddress(ExpectedBytes& bytes)
{
    return StoredAddress(bytes, kWordDevice, 300);
}

// '3': the constant 1234 to word 300: the value block (type code 2 with bits 6 and 7, 1234), the write
// address and the count block of one word.
ExpectedBytes Constant(uint16_t ordinal, const std::string& name, const std::string& comment)
{
    ExpectedBytes bytes = KindHead(kSingleOperation, ordinal, 0, name, comment);
    bytes.U8(0xC2).U8(0).U8(0).U8(0).U32(1234).U32(0);
    return WriteAddress(bytes).U8(1).U8(0).U16(0);
}

// '4': a copy of one word from word 100 to word 300 with the first extra address, word 400: the type
// block (no multi-word, 1), the mode block (bit 0 and bit 7, mode value 1 twice), the value and write
// addresses, the two extra addresses.
ExpectedBytes Copy(uint16_t ordinal)
{
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize("WordCommand") + PaddedSize("Transfer"))).U8(kCopyOperation);
    bytes.U16(ordinal).U16(0).U16(1).PaddedText("WordCommand").PaddedText("Transfer");
    bytes.U8(0x81).U8(1).U8(1).U8(0);
    StoredAddress(bytes, kWordDevice, 100);
    WriteAddress(bytes);
    StoredAddress(bytes, kWordDevice, 400);
    return StoredAddress(bytes, 0, 0);
}

// '8': operation 7 (sub-operation 2) of the unsigned 32-bit constant 0xFFFFFFFF (type code 10, bit 7) on
// word 100: the operation block, the source address, the value slot, the write address.
ExpectedBytes Arithmetic(uint16_t ordinal)
{
    ExpectedBytes bytes = KindHead(kArithmeticOperation, ordinal, 0, "WordCommand", "Add");
    bytes.U8(0x8A).U8(0).U8(2).U8(0);
    StoredAddress(bytes, kWordDevice, 100).U32(0xFFFFFFFF).U32(0);
    return WriteAddress(bytes);
}

// '9': operation 12 (sub-operation 1) of the source word 100 and the value at word 500 in hexadecimal:
// bit 6 of the type byte marks the value address in the value slot.
ExpectedBytes Logical(uint16_t ordinal)
{
    ExpectedBytes bytes = KindHead(kLogicalOperation, ordinal, 0, "WordCommand", "Mask");
    bytes.U8(0xC2).U8(0).U8(1).U8(1);
    StoredAddress(bytes, kWordDevice, 100);
    StoredAddress(bytes, kWordDevice, 500);
    return WriteAddress(bytes);
}

// Action type 50 to the screen given: the screen value and a zero word.
ExpectedBytes ScreenChange(uint16_t ordinal, const std::string& name, int16_t screen)
{
    return KindHead(kScreenChange, ordinal, 0, name, "Next page").I16(screen).U16(0);
}

// The key code 13 with the value 1 and key option 6: the operation block (194, 0, 1, 0, code, value),
// the constant address (bit 0, 0xFF00FF00) and the operation mode (1, the option code, 0).
ExpectedBytes Key()
{
    ExpectedBytes bytes = KindHead(kSingleOperation, 0, 0, "KeyButton", "Enter key");
    bytes.U8(194).U8(0).U8(1).U8(0).I32(13).I32(1);
    bytes.U8(0).U8(0).U8(0).U8(0).U32(0xFF00FF00);
    return bytes.U8(1).U8(6).U16(0);
}

// Print option 1 = 2 (flags 128), option 3 = 0, option 2 = 1.
ExpectedBytes Print(const std::string& name)
{
    ExpectedBytes bytes = KindHead(kPrintOperation, 1, 0, name, "Report");
    return bytes.U8(128).U8(0).U16(0).U8(1).U8(0).U8(0).U8(0);
}

ExpectedBytes Script()
{
    return KindHead(kScriptOperation, 1, 0, "ScriptCommand", "Start").I16(kScript).U16(0);
}

// Timer value 3, the interval from an address, the second flag, the constant 1500, the address word 200.
ExpectedBytes Timer()
{
    ExpectedBytes bytes = KindHead(kTimerOperation, 1, 0, "Timer", "Cycle");
    bytes.U16(3).U8(1).U8(1).U16(1500).U16(0);
    return StoredAddress(bytes, kWordDevice, 200);
}
} // namespace

std::vector<PartGolden> OperationPartGoldens(bool editorValues)
{
    // the older page takes the block copy's source as a bit address, as it takes its destination
    constexpr uint8_t kWholeWord = 255, kEditorSourceBit = 0;
    std::vector<PartGolden> parts;
    parts.push_back(Button(TYPE_BIT_BUTTON, 1, BitForm51(1, "BitButton", "Pump", false), "D 00100.03"));
    parts.push_back(Button(TYPE_BIT_BUTTON, 2, BitForm52(1, editorValues ? kEditorSourceBit : kWholeWord), "D 00100.03"));
    parts.push_back(Command(TYPE_BIT_COMMAND, 1, BitForm51(2, "BitCommand", "Reset", true), "D 00100.03"));
    parts.push_back(Button(TYPE_WORD_BUTTON, 3, Constant(3, "WordButton", "Preset"), "D 00300"));
    parts.push_back(Command(TYPE_WORD_COMMAND, 2, Constant(4, "WordCommand", "Set"), "D 00300"));
    parts.push_back(Command(TYPE_WORD_COMMAND, 3, Copy(2), "D 00300"));
    parts.push_back(Command(TYPE_WORD_COMMAND, 4, Arithmetic(1), "D 00300"));
    parts.push_back(Command(TYPE_WORD_COMMAND, 5, Logical(1), "D 00300"));
    parts.push_back(Button(TYPE_SCREEN_BUTTON, 4, ScreenChange(1, "ScreenButton", 1)));
    parts.push_back(Command(TYPE_SCREEN_COMMAND, 6, ScreenChange(2, "ScreenCommand", 2)));
    parts.push_back(Button(TYPE_KEY_BUTTON, 5, Key()));
    parts.push_back(Button(TYPE_PRINT_BUTTON, 6, Print("PrintButton")));
    parts.push_back(Command(TYPE_PRINT_COMMAND, 7, Print("PrintCommand")));
    PartGolden script = Command(TYPE_SCRIPT_COMMAND, 8, Script());
    script.scripts = {kScript};
    parts.push_back(script);
    parts.push_back(Command(TYPE_TIMER, 9, Timer()));
    return parts;
}

std::vector<PartGolden> LampAndMessagePartGoldens(uint8_t messageFontKind)
{
    // Each is indexed at its head and at its kind data, after the lamp's header and trigger block or the
    // extended parts' prefix.
    constexpr uint32_t kKindData = 24;
    return {{TYPE_LAMP, LampGolden(), {{0u, kKindData}}},
            {TYPE_MESSAGE_DISPLAY, MessageDisplayGolden(), {{0u, kKindData}}},
            {TYPE_MESSAGE_SWITCH, MessageSwitchGolden(3, 1, messageFontKind), {{0u, kKindData}}}};
}

namespace
{
// The script numbers in 16-bit halves, an odd count padded, and the end mark.
std::string ScriptList(const std::vector<int16_t>& numbers)
{
    ExpectedBytes scripts;
    for (int16_t script : numbers)
        scripts.I16(script);
    if (numbers.size() % 2 != 0)
        scripts.U16(0xFFFF);
    scripts.U32(0xFFFFFFFF);
    return scripts.Bytes();
}
} // namespace

std::string BaseScreenOfParts(const std::string& figureArea, const std::vector<PartGolden>& parts,
                              int16_t number)
{
    const golden410::LaidOutParts laid = golden410::LayOutParts(parts, BaseScreenPartOffset(figureArea));
    return BaseScreenWithIndex(figureArea, laid.area, ScriptList(laid.scripts), laid.entries, number);
}

std::string PopupScreenOfParts(const std::string& figureArea, const std::vector<PartGolden>& parts,
                               int16_t number)
{
    const golden410::LaidOutParts laid = golden410::LayOutParts(parts, PopupScreenPartOffset(figureArea));
    return PopupScreenWithIndex(figureArea, laid.area, ScriptList(laid.scripts), laid.entries, number);
}
} // namespace golden270
