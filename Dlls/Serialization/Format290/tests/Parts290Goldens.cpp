#include "Parts290Goldens.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "AlarmParts270Goldens.h"
#include "DisplayGoldens270Inputs.h"
#include "DisplayParts330Goldens.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "ExpectedBytes.h"
#include "GraphicParts270Goldens.h"
#include "LampAndMessageParts410Goldens.h"
#include "OperationParts270Goldens.h"
#include "DisplayParts410Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden290
{
namespace
{
// The 3.30 display goldens the numeric parts are made of: as their layout table gives them, or, for a
// generated project, with the numeric display's and input's values the older pages take (a message
// number, the lower limit 0, a bit as the data-over output, the hexadecimal input of four digits).
std::vector<golden410::PartGolden> NumericStarts(bool editorValues)
{
    constexpr int16_t kMessageNumber = 5;
    constexpr int32_t kLowest = 0;
    constexpr uint8_t kOutputBit = 0, kHexadecimalDigits = 4;
    std::vector<golden410::PartGolden> parts = golden330::DisplayPartGoldens(0);
    for (golden410::PartGolden& part : parts)
        if (editorValues && part.typeCode == TYPE_NUM_DISPLAY)
            part.bytes = golden330::NumDisplayGolden(false, golden410::kWordDevice, {}, kMessageNumber, kLowest, kOutputBit);
        else if (editorValues && part.typeCode == TYPE_NUM_INPUT)
            part.bytes = golden330::NumInputGolden(false, golden410::kWordDevice, {}, kHexadecimalDigits, kMessageNumber,
                                                   kOutputBit, kLowest);
    return parts;
}

// Every part's kind section follows its 24-byte head; the section's first byte is its head's length.
constexpr size_t kKindSection = 24;

size_t AfterKindHead(const std::string& bytes)
{
    return kKindSection + static_cast<uint8_t>(bytes[kKindSection]);
}

// The numeric display's type byte follows the block and trigger, the class head with its texts, the value
// address, two reserved words and the 8 bytes of the decimal-point character's field; the input's is byte
// 30 of the class section behind its 24-byte head with the texts. The data-type code is its low four bits.
constexpr size_t kDisplayTypeByte = 24 + 28 + 16 + 8, kInputTypeByte = 24 + 24 + 30;

// The groups the generated parts keep where 2.90 stores them: the bar graph's and the calendar's.
constexpr uint8_t kBarGraphGroup = 4, kCalendarGroup = 9;
// The numeric display's expression: the value times D100, stored with no compiled code.
const char* const kDisplayExpression = "@*[D100]";
// The numeric input's: the value shown times D100, the value entered plus D110.
const char* const kInputExpression = "@+[D110]";

// The trend chart's two scale blocks as 2.90 stores them, where 2.70 keeps the minimum first and marks
// no caption: the maximum's 8-byte cell at offset 8 and the minimum's at 16, and the second scale's
// caption block marked in bit 0 of its byte 2. The blocks close the record, counted from its end: the
// second caption's empty text (4 bytes), its caption and scale blocks, the first caption "Temp" (8
// bytes), its caption and scale blocks.
std::string ScalesMaximumFirst(std::string bytes)
{
    constexpr size_t kBlock = 28, kCell = 8;
    const size_t secondCaption = bytes.size() - 4 - kBlock, secondScale = secondCaption - kBlock;
    const size_t firstScale = secondScale - 8 - 2 * kBlock;
    for (size_t scale : {firstScale, secondScale})
    {
        const std::string minimum = bytes.substr(scale + 8, kCell);
        bytes.replace(scale + 8, kCell, bytes.substr(scale + 16, kCell));
        bytes.replace(scale + 16, kCell, minimum);
    }
    bytes[secondCaption + 2] = static_cast<char>(bytes[secondCaption + 2] | 1);
    return bytes;
}

// The 2.70 goldens of the kinds 2.90 stores otherwise, each in its 2.90 bytes; false for a kind 2.90
// takes from elsewhere.
bool In290Layout(golden410::PartGolden& part)
{
    switch (part.typeCode)
    {
    case TYPE_BAR_GRAPH:
        part.bytes = BarGraphOf(part.bytes, kBarGraphGroup);
        return true;
    case TYPE_CALENDAR:
        part.bytes = CalendarOf(part.bytes, kCalendarGroup);
        return true;
    case TYPE_SELECTOR_SWITCH:
        part.bytes = golden410::SelectorSwitchGolden(golden410::kWordDevice, 2);
        return true;
    case TYPE_TREND_CHART:
        part.bytes = ScalesMaximumFirst(part.bytes);
        return true;
    case TYPE_NUM_DISPLAY:
    case TYPE_NUM_INPUT:
        return false;
    default:
        return true;
    }
}
const golden410::PartGolden* FirstOf(const std::vector<golden410::PartGolden>& parts, int32_t typeCode,
                                     uint8_t kindType = 0)
{
    for (const golden410::PartGolden& part : parts)
        if (part.typeCode == typeCode &&
            (kindType == 0 || static_cast<uint8_t>(part.bytes[part.indexed[0].second + 1]) == kindType))
            return &part;
    return nullptr;
}

// A part of the base of one golden (its button base, or its command head) and the kind section given.
golden410::PartGolden WithKindSection(const golden410::PartGolden& base, int32_t typeCode, const std::string& section,
                                      const std::string& mainAddress = std::string())
{
    const uint32_t kind = base.indexed[0].second;
    return {typeCode, base.bytes.substr(0, kind) + section, {{0u, kind}}, {}, mainAddress};
}

uint8_t PaddedSize(const std::string& text)
{
    return static_cast<uint8_t>(text.size() / 4 * 4 + 4);
}

// A kind section's head: its length over both texts, the type byte, the kind number, the 32-bit flag, the
// kind text and the comment.
ExpectedBytes KindHead(uint8_t typeByte, uint16_t number, const std::string& kind, const std::string& comment,
                       uint32_t flag = 0)
{
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize(kind) + PaddedSize(comment))).U8(typeByte).U16(number).U32(flag);
    return bytes.PaddedText(kind).PaddedText(comment);
}

// The word command's kind sections of the copy (52), the arithmetic (56) and the logical (57) operation,
// each on a word button: its kind text the button's, of the same padded length.
std::vector<golden410::PartGolden> WordButtonModes(const std::vector<golden410::PartGolden>& operations)
{
    std::vector<golden410::PartGolden> parts;
    const golden410::PartGolden* button = FirstOf(operations, TYPE_WORD_BUTTON);
    for (uint8_t kindType : {52, 56, 57})
    {
        const golden410::PartGolden* command = FirstOf(operations, TYPE_WORD_COMMAND, kindType);
        std::string section = command->bytes.substr(command->indexed[0].second);
        const size_t text = section.find("WordCommand");
        section.replace(text, PaddedSize("WordCommand"), ExpectedBytes().PaddedText("WordButton").Bytes());
        parts.push_back(WithKindSection(*button, TYPE_WORD_BUTTON, section, command->mainAddress));
    }
    return parts;
}

// The bit operations of stored type 51 the goldens leave out (they hold the clear, the momentary set and
// the block copy): the set (the value 1) on a button and a command, the invert (bit 5 of the value block's
// flags) on both, and the invert while pressed on a button (its button flags' bit 2), each of bit 3 of
// word 100 with its comment check and the mode block's 1.
struct BitMode
{
    int32_t typeCode;
    uint8_t valueFlags;
    uint8_t buttonFlags;
};
const BitMode kBitModes[] = {{TYPE_BIT_BUTTON, 0xD0, 0}, {TYPE_BIT_COMMAND, 0xD0, 0},
                             {TYPE_BIT_BUTTON, 0xF0, 0}, {TYPE_BIT_COMMAND, 0xF0, 0},
                             {TYPE_BIT_BUTTON, 0xF0, 0x04}};

std::vector<golden410::PartGolden> BitOperationModes(const std::vector<golden410::PartGolden>& operations)
{
    constexpr uint32_t kCommentCheck = 1;
    constexpr size_t kButtonFlags = 12 + 8; // the area block's flag byte after the button head and text area
    constexpr uint8_t kBitOperation = 51;
    std::vector<golden410::PartGolden> parts;
    uint16_t number = 5; // after the goldens' bit, word and key operations of the type
    for (const BitMode& mode : kBitModes)
    {
        const bool button = mode.typeCode == TYPE_BIT_BUTTON;
        ExpectedBytes section =
            KindHead(kBitOperation, ++number, button ? "BitButton" : "BitCommand", "Pump", kCommentCheck);
        section.U8(mode.valueFlags).U8(0).U8(0).U8(0).U32(1).U32(0);
        golden410::StoredAddress(section, golden410::kWordDevice, 100, 3).U8(1).U8(0).U16(0);
        golden410::PartGolden part =
            WithKindSection(*FirstOf(operations, mode.typeCode, kBitOperation), mode.typeCode, section.Bytes(), "D 00100.03");
        if (button)
            part.bytes[kButtonFlags] = static_cast<char>(mode.buttonFlags);
        parts.push_back(part);
    }
    return parts;
}

// The word operations the goldens leave out (they hold the constant 1234 in unsigned 16 bits, the copy, the
// arithmetic operation 2 and the logical operation 1 of an address operand), each on a command writing word
// 300: the constants of every other data format, one of four values, one in hexadecimal; the arithmetic
// operations 1, 3, 4 and 5 (modes 6, 8, 9, 10) and the logical operations 2 and 3 (modes 11 and 13) of a
// constant on word 100, and an arithmetic one of an address operand, word 500.
struct WordMode
{
    uint8_t type;      // 51 the constant, 56 arithmetic, 57 logical
    uint8_t operation; // the stored operation code (none for a constant)
    uint8_t formatCode;
    bool operandAddress;
    uint8_t hexadecimal;
    uint32_t constant; // its 32 stored bits
    uint8_t values;    // of a constant
};
const WordMode kWordModes[] = {
    {51, 0, 3, false, 0, static_cast<uint32_t>(-5), 1},
    {51, 0, 10, false, 0, 70000, 1},
    {51, 0, 11, false, 0, static_cast<uint32_t>(-70000), 4},
    {51, 0, 1, false, 0, 1234, 1},
    {51, 0, 9, false, 0, 99999999, 1},
    {51, 0, 13, false, 0, 0x3FC00000, 1}, // 1.5
    {51, 0, 2, false, 1, 0xABCD, 1},
    {56, 1, 3, false, 0, static_cast<uint32_t>(-5), 0},
    {56, 3, 11, false, 0, 3, 0},
    {56, 4, 1, false, 0, 10, 0},
    {56, 5, 13, false, 0, 0x40000000, 0}, // 2.0
    {56, 1, 2, true, 0, 0, 0},
    {57, 2, 2, false, 1, 0x00FF, 0},
    {57, 3, 10, false, 1, 0x0F0F0F0F, 0},
};

std::string WordSection(const WordMode& mode, uint16_t number)
{
    using golden410::kWordDevice;
    const uint8_t wordsPerValue =
        mode.formatCode == 2 || mode.formatCode == 3 || mode.formatCode == 1 ? 1 : 2;
    ExpectedBytes bytes = KindHead(mode.type, number, "WordCommand", "Level");
    if (mode.type == 51)
    {
        bytes.U8(static_cast<uint8_t>(0xC0 | mode.formatCode)).U8(mode.hexadecimal).U8(0).U8(0);
        bytes.U32(mode.constant).U32(0);
        return golden410::StoredAddress(bytes, kWordDevice, 300)
            .U8(static_cast<uint8_t>(mode.values * wordsPerValue))
            .U8(0)
            .U16(0)
            .Bytes();
    }
    bytes.U8(static_cast<uint8_t>(0x80 | (mode.operandAddress ? 0x40 : 0) | mode.formatCode)).U8(0);
    bytes.U8(mode.operation).U8(mode.hexadecimal);
    golden410::StoredAddress(bytes, kWordDevice, 100);
    if (mode.operandAddress)
        golden410::StoredAddress(bytes, kWordDevice, 500);
    else
        bytes.U32(mode.constant).U32(0);
    return golden410::StoredAddress(bytes, kWordDevice, 300).Bytes();
}

// The goldens' copy (mode 5) with its second extra address, word 410, in use beside the first: bit 1 of
// the operation quad after the kind head of "WordCommand" and "Transfer", address D the last of its four.
golden410::PartGolden CopyOfBothExtraAddresses(const std::vector<golden410::PartGolden>& operations)
{
    constexpr size_t kQuad = 8 + 12 + 12, kAddressD = kQuad + 4 + 3 * 8;
    constexpr uint8_t kAddressDInUse = 0x02;
    const golden410::PartGolden* copy = FirstOf(operations, TYPE_WORD_COMMAND, 52);
    std::string section = copy->bytes.substr(copy->indexed[0].second);
    section[kQuad] = static_cast<char>(section[kQuad] | kAddressDInUse);
    ExpectedBytes addressD;
    golden410::StoredAddress(addressD, golden410::kWordDevice, 410);
    section.replace(kAddressD, 8, addressD.Bytes());
    return WithKindSection(*copy, TYPE_WORD_COMMAND, section, copy->mainAddress);
}

std::vector<golden410::PartGolden> WordCommandModes(const std::vector<golden410::PartGolden>& operations)
{
    // numbered on after the goldens' and the bit modes' parts of each stored type
    std::map<uint8_t, uint16_t> numbers = {{51, 10}, {56, 1}, {57, 1}};
    std::vector<golden410::PartGolden> parts;
    for (const WordMode& mode : kWordModes)
        parts.push_back(WithKindSection(*FirstOf(operations, TYPE_WORD_COMMAND), TYPE_WORD_COMMAND,
                                        WordSection(mode, ++numbers[mode.type]), "D 00300"));
    parts.push_back(CopyOfBothExtraAddresses(operations));
    return parts;
}

// The screen changes of every stored mode but the screen number the goldens change to (mode 1): type 50
// with the previous screen's 65535 (mode 10) and the history's 65534 (mode 0); type 70, a popup at
// (40, 60), of screen 2 whose number comes from D600 and its position from D610 and D611 (mode 2), and of
// the fixed targets 7000, 7002 and 7001 (modes 4, 6, 8); type 71 of screen 2 from D600 (mode 3) and of
// the same fixed targets (modes 5, 7, 9). The buttons hold the even modes, the commands the odd ones.
struct ScreenMode
{
    int32_t typeCode;
    uint8_t type;
    int16_t screen;
    bool fromAddresses;
};
const ScreenMode kScreenModes[] = {
    {TYPE_SCREEN_BUTTON, 50, -2, false},    {TYPE_SCREEN_COMMAND, 50, -1, false},
    {TYPE_SCREEN_BUTTON, 70, 2, true},      {TYPE_SCREEN_BUTTON, 70, 7000, false},
    {TYPE_SCREEN_BUTTON, 70, 7002, false},  {TYPE_SCREEN_BUTTON, 70, 7001, false},
    {TYPE_SCREEN_COMMAND, 71, 2, true},     {TYPE_SCREEN_COMMAND, 71, 7000, false},
    {TYPE_SCREEN_COMMAND, 71, 7002, false}, {TYPE_SCREEN_COMMAND, 71, 7001, false},
};

std::string ScreenChangeSection(const ScreenMode& mode, uint16_t number)
{
    using golden410::kWordDevice;
    const char* kind = mode.typeCode == TYPE_SCREEN_BUTTON ? "ScreenButton" : "ScreenCommand";
    ExpectedBytes bytes = KindHead(mode.type, number, kind, "Next page");
    if (mode.type == 50)
        return bytes.I16(mode.screen).U16(0).Bytes();
    const uint8_t screenFromAddress = mode.fromAddresses ? 1 : 0;
    if (mode.type == 71)
    {
        bytes.U8(0).U8(screenFromAddress).I16(mode.screen);
        return golden410::StoredAddress(bytes, mode.fromAddresses ? kWordDevice : 0, mode.fromAddresses ? 600 : 0)
            .Bytes();
    }
    constexpr uint8_t kPositionFromAddresses = 0x02;
    bytes.I16(40).I16(60).I16(mode.screen).U8(mode.fromAddresses ? screenFromAddress | kPositionFromAddresses : 0).U8(0);
    for (uint32_t address : {600, 610, 611})
        golden410::StoredAddress(bytes, mode.fromAddresses ? kWordDevice : 0, mode.fromAddresses ? address : 0);
    return bytes.Bytes();
}

std::vector<golden410::PartGolden> ScreenChangeModes(const std::vector<golden410::PartGolden>& operations)
{
    std::vector<golden410::PartGolden> parts;
    std::map<uint8_t, uint16_t> numbers = {{50, 2}}; // the goldens' screen button and command count first
    for (const ScreenMode& mode : kScreenModes)
        parts.push_back(WithKindSection(*FirstOf(operations, mode.typeCode), mode.typeCode,
                                        ScreenChangeSection(mode, ++numbers[mode.type])));
    return parts;
}
// The key classes the goldens' key button (class 6) leaves out: 1, which 2.90 stores as 0, and 2, 7 and 8,
// stored as themselves; each of the Enter key with the value 1.
std::vector<golden410::PartGolden> KeyClasses(const std::vector<golden410::PartGolden>& operations)
{
    constexpr uint8_t kKeyOperation = 51;
    std::vector<golden410::PartGolden> parts;
    for (uint8_t storedClass : {0, 2, 7, 8})
    {
        const std::string section = KindHead(kKeyOperation, 0, "KeyButton", "Enter key").Bytes() +
                                    golden410::KeyBlocks(13, 1, storedClass);
        parts.push_back(WithKindSection(*FirstOf(operations, TYPE_KEY_BUTTON), TYPE_KEY_BUTTON, section));
    }
    return parts;
}

// The print mode 0 (stored 0) on a button and a command, with the first option (byte 1) where the goldens'
// mode 2 has the second.
// Each class numbers its print parts on from the golden's 1.
std::vector<golden410::PartGolden> PrintModeZero(const std::vector<golden410::PartGolden>& operations)
{
    constexpr uint8_t kPrintOperation = 72;
    std::vector<golden410::PartGolden> parts;
    for (int32_t typeCode : {TYPE_PRINT_BUTTON, TYPE_PRINT_COMMAND})
    {
        ExpectedBytes section =
            KindHead(kPrintOperation, 2, typeCode == TYPE_PRINT_BUTTON ? "PrintButton" : "PrintCommand", "Report");
        section.U8(0).U8(1).U16(0).U8(0).U8(0).U8(0).U8(0);
        parts.push_back(WithKindSection(*FirstOf(operations, typeCode), typeCode, section.Bytes()));
    }
    return parts;
}
} // namespace

// A key button of each key the panel gives a fixed meaning (0xFFB2, 0xFFB3, 0xFFF2, 0xFFF3), class 0,
// storing the second key value 5.
std::vector<golden410::PartGolden> FixedMeaningKeyGoldens290()
{
    constexpr uint8_t kKeyOperation = 51;
    const std::vector<golden410::PartGolden> operations = golden270::OperationPartGoldens();
    std::vector<golden410::PartGolden> parts;
    for (int32_t key : {0xFFB2, 0xFFB3, 0xFFF2, 0xFFF3})
    {
        const std::string section =
            KindHead(kKeyOperation, 0, "KeyButton", "Enter key").Bytes() + golden410::KeyBlocks(key, 5, 0);
        parts.push_back(WithKindSection(*FirstOf(operations, TYPE_KEY_BUTTON), TYPE_KEY_BUTTON, section));
    }
    return parts;
}

std::vector<golden410::PartGolden> OperationModeGoldens290()
{
    const std::vector<golden410::PartGolden> operations = golden270::OperationPartGoldens();
    std::vector<golden410::PartGolden> parts = BitOperationModes(operations);
    for (golden410::PartGolden& part : WordButtonModes(operations))
        parts.push_back(part);
    for (golden410::PartGolden& part : WordCommandModes(operations))
        parts.push_back(part);
    for (golden410::PartGolden& part : ScreenChangeModes(operations))
        parts.push_back(part);
    for (golden410::PartGolden& part : KeyClasses(operations))
        parts.push_back(part);
    for (golden410::PartGolden& part : PrintModeZero(operations))
        parts.push_back(part);
    return parts;
}

namespace
{
// The words of station 2 of the word device given, in place of station 0.
std::string OfStationZero(std::string bytes, const std::vector<uint32_t>& numbers)
{
    constexpr uint8_t kStation = 2;
    for (uint32_t number : numbers)
    {
        ExpectedBytes stored;
        const std::string word = golden410::StoredAddress(stored, golden410::kWordDevice, number, 255, kStation).Bytes();
        const size_t at = bytes.find(word);
        if (at != std::string::npos)
            bytes[at + 1] = 0;
    }
    return bytes;
}

// The lamp's bit 2 of word 0x30 of device 1 in place on the word device.
std::string LampOnTheWordDevice(std::string bytes)
{
    const std::string bit = ExpectedBytes().TagRef(1, 0, 2, 0x30).Bytes();
    const size_t at = bytes.find(bit);
    if (at != std::string::npos)
        bytes[at] = static_cast<char>(golden410::kWordDevice);
    return bytes;
}
} // namespace

std::vector<golden410::PartGolden> WithoutExpressions290(std::vector<golden410::PartGolden> parts)
{
    for (golden410::PartGolden& part : parts)
        for (const golden410::PartGolden& plain : golden330::DisplayPartGoldens(0))
            if (part.typeCode == plain.typeCode && part.typeCode == TYPE_NUM_INPUT)
                part.bytes = golden330::NumInputWithoutDecimalPoint(plain.bytes);
            else if (part.typeCode == plain.typeCode && part.typeCode == TYPE_NUM_DISPLAY)
                part.bytes = OfStationZero(NumDisplayWithoutDecimalPoint(plain.bytes), {300, 310});
    return parts;
}

std::vector<golden410::PartGolden> OnTheWordDevice290(std::vector<golden410::PartGolden> parts)
{
    constexpr uint8_t kCalendarFontCode = 1; // the generated calendar's panel font
    for (golden410::PartGolden& part : parts)
        if (part.typeCode == TYPE_ALARM_LIST_DISPLAY)
            part.bytes = golden270::AlarmListGolden(golden410::kWordDevice);
        else if (part.typeCode == TYPE_BAR_GRAPH)
            part.bytes = BarGraphOf(golden270::BarGraphGolden(golden410::kWordDevice), kBarGraphGroup);
        else if (part.typeCode == TYPE_CALENDAR)
            part.bytes =
                CalendarOf(golden270::CalendarGolden(golden410::kWordDevice, kCalendarFontCode), kCalendarGroup);
        else if (part.typeCode == TYPE_LAMP)
            part.bytes = LampOnTheWordDevice(part.bytes);
    return parts;
}

std::string BarGraphOf(std::string bytes, uint8_t group)
{
    constexpr size_t kFlagsInGraphBlock = 56;
    constexpr uint8_t kPartsOption = 0x40;
    const std::string head = ExpectedBytes().Raw(bytes.substr(0, 12)).U32(0).U32(0).U8(3).U8(0).U16(0).Bytes();
    bytes.replace(0, kKindSection, head);
    const size_t flags = AfterKindHead(bytes) + kFlagsInGraphBlock;
    bytes[flags] = static_cast<char>(bytes[flags] | kPartsOption);
    bytes[flags + 1] = static_cast<char>(group);
    return bytes;
}

std::string CalendarOf(std::string bytes, uint8_t group)
{
    return bytes + ExpectedBytes().U8(group).U8(0).U16(0).Bytes();
}

std::string NumDisplayWithoutDecimalPoint(std::string bytes)
{
    constexpr size_t kCharacterInFields = 16;
    bytes[AfterKindHead(bytes) + kCharacterInFields] = 0;
    return bytes;
}

std::string CompiledExpression(const std::string& text)
{
    const std::string source = "RETURN = " + text + ";";
    const auto references = static_cast<uint32_t>(std::count(text.begin(), text.end(), '['));
    ExpectedBytes code;
    code.Raw(SCRIPT_CODE_SIGNATURE).U32(COMPILE_KIND_SCRIPT).U32(references).Raw(source);
    std::string bytes = code.Bytes();
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
    return bytes;
}

std::string ExpressionBlock(const StoredExpression& expression, uint8_t dataTypeCode)
{
    constexpr uint8_t kCompiledScript = 2;
    const std::string& text = expression.text;
    const std::string code = expression.compiledFrom.empty() ? std::string() : CompiledExpression(expression.compiledFrom);
    const uint16_t textLength = static_cast<uint16_t>(text.size() - text.size() % 4 + 4);
    ExpectedBytes block;
    block.U16(static_cast<uint16_t>(code.size() + textLength + 20)).U16(0);
    block.U32(static_cast<uint32_t>(code.size())).U32(0).U8(kCompiledScript).U8(0).U16(dataTypeCode).Raw(code);
    block.I16(static_cast<int16_t>(textLength)).I16(4).PaddedText(text).U32(0);
    return block.Bytes();
}

std::string NumDisplayWithExpression(std::string bytes, const StoredExpression& expression)
{
    constexpr size_t kNoExpression = 4;       // the closing block's length word and reserved word
    constexpr size_t kTypeByte = kDisplayTypeByte;
    constexpr size_t kDataOverBits = kTypeByte + 20; // behind the number format and the text settings
    constexpr uint8_t kExpressionBit = 0x40;
    const uint8_t dataTypeCode = static_cast<uint8_t>(bytes.at(kTypeByte)) & 0x0F;
    bytes.replace(bytes.size() - kNoExpression, kNoExpression, ExpressionBlock(expression, dataTypeCode));
    bytes.at(kDataOverBits) = static_cast<char>(bytes.at(kDataOverBits) | kExpressionBit);
    return bytes;
}

std::string NumInputWithExpressions(std::string bytes, const StoredExpression& display, const StoredExpression& input)
{
    constexpr size_t kNoExpressions = 8; // the two blocks' length and reserved words
    // the limit flags stand before the two limits, the third address, the extra text's four bytes, the
    // trigger block and the two closing blocks
    constexpr size_t kTypeByte = kInputTypeByte;
    constexpr size_t kLimitFlagsFromEnd = 1 + 16 + 8 + 4 + 16 + kNoExpressions;
    constexpr uint8_t kDisplayExpressionBit = 0x40, kInputExpressionBit = 0x80;
    constexpr size_t kNoExpression = kNoExpressions / 2;
    const uint8_t dataTypeCode = static_cast<uint8_t>(bytes.at(kTypeByte)) & 0x0F;
    char& limitFlags = bytes.at(bytes.size() - kLimitFlagsFromEnd);
    limitFlags = static_cast<char>(limitFlags | (display.text.empty() ? 0 : kDisplayExpressionBit) |
                                   (input.text.empty() ? 0 : kInputExpressionBit));
    // a text left empty keeps its empty block
    const std::string displayBlock = display.text.empty()
                                         ? bytes.substr(bytes.size() - kNoExpressions, kNoExpression)
                                         : ExpressionBlock(display, dataTypeCode);
    const std::string inputBlock = input.text.empty() ? bytes.substr(bytes.size() - kNoExpression)
                                                      : ExpressionBlock(input, dataTypeCode);
    bytes.replace(bytes.size() - kNoExpressions, kNoExpressions, displayBlock + inputBlock);
    return bytes;
}

std::vector<golden410::PartGolden> PartGoldens290(uint8_t messageFontKind, bool editorValues)
{
    std::vector<golden410::PartGolden> parts = golden270::OperationPartGoldens(editorValues);
    for (const golden410::PartGolden& part : OperationModeGoldens290())
        parts.push_back(part);
    for (golden410::PartGolden part : golden270::DisplayPartGoldens(editorValues))
        if (In290Layout(part))
            parts.push_back(part);
    for (golden410::PartGolden part : NumericStarts(editorValues))
        if (part.typeCode == TYPE_NUM_DISPLAY || part.typeCode == TYPE_NUM_INPUT)
        {
            part.bytes = part.typeCode == TYPE_NUM_DISPLAY
                             ? NumDisplayWithExpression(NumDisplayWithoutDecimalPoint(part.bytes), {kDisplayExpression})
                             : NumInputWithExpressions(golden330::NumInputWithoutDecimalPoint(part.bytes),
                                                       {kDisplayExpression}, {kInputExpression});
            parts.push_back(part);
        }
    for (golden410::PartGolden part : golden270::LampAndMessagePartGoldens(messageFontKind))
    {
        if (part.typeCode == TYPE_LAMP)
            part.bytes = golden410::LampGolden();
        parts.push_back(part);
    }
    return parts;
}

namespace
{
// The multi lamp golden's bytes up to its state values: the prefix, the head with "Multi" and the empty
// comment, the state-count block, the address and the 64-byte main block.
constexpr size_t kMultiLampCountAt = 24 + 8 + 8 + 4, kMultiLampStatesAt = kMultiLampCountAt + 4 + 8 + 64;

// The multi lamp of the generated screens with the states given in place of its two: each state's value
// is its offset from the table's start, each state without design items, of its message, colour and text.
// A state with a picture given at its index shows that picture: its design and picture flags (bits 0 and
// 1) set, the picture's number where a design state keeps its design's.
std::string MultiLampOfStates(std::string bytes, uint8_t states, const std::vector<int16_t>& pictures = {})
{
    constexpr uint8_t kDesignState = 0x01, kPictureState = 0x03;
    ExpectedBytes table, records;
    uint32_t offset = 4u * states;
    for (uint8_t state = 0; state < states; ++state)
    {
        const std::string text = "S" + std::to_string(state);
        const bool picture = state < pictures.size();
        table.U32(offset);
        records.U8(picture ? kPictureState : kDesignState)
            .U8(0)
            .I16(picture ? pictures[state] : 0)
            .U16(static_cast<uint16_t>(20 + state))
            .U8(state % 12)
            .U8(0)
            .PaddedText(text);
        offset += 8 + PaddedSize(text);
    }
    bytes[kMultiLampCountAt] = static_cast<char>(states);
    return bytes.substr(0, kMultiLampStatesAt) + table.Bytes() + records.Bytes();
}
} // namespace

namespace
{
size_t PaddedTextAt(const std::string& bytes, size_t at)
{
    return strlen(bytes.data() + at) / 4 * 4 + 4;
}
} // namespace

void MakeSelectorOfKind(std::string& bytes, uint8_t kind)
{
    constexpr size_t kSwitchKind = 48, kLayer0 = 56, kNotchItem = 20, kNotchIndex = 13, kNotchAddress = 12;
    const auto layerSize = [&bytes](size_t at)
    { return static_cast<size_t>(static_cast<uint8_t>(bytes.at(at))); };
    const size_t knob = kLayer0 + layerSize(kLayer0);
    if (kind > 2)
    {
        const size_t first = knob + layerSize(knob);
        const size_t middle = first + kNotchItem + PaddedTextAt(bytes, first + kNotchItem);
        const size_t last = middle + kNotchItem + PaddedTextAt(bytes, middle + kNotchItem);
        const size_t addresses = last + kNotchItem + PaddedTextAt(bytes, last + kNotchItem);
        std::string middleNotch = bytes.substr(first, kNotchItem);
        middleNotch[kNotchIndex] = 1;
        ExpectedBytes third;
        golden410::StoredAddress(third.U8(1).U8(0).U16(0), golden410::kWordDevice, 102);
        bytes.insert(addresses + 2 * kNotchAddress, third.Bytes());
        bytes.replace(middle, last - middle, middleNotch + ExpectedBytes().PaddedText("Mid").Bytes());
    }
    // kinds 1 and 2 store one knob layer (1 the second, 2 the first), every other kind both
    if (kind != 1 && kind != 2)
        bytes.insert(knob, bytes.substr(knob, layerSize(knob)));
    bytes.at(kSwitchKind) = static_cast<char>(kind);
}

const std::vector<int16_t> kListedPictures = {2, 8};

namespace
{
// The 2.70 bar graph golden's two bars made as many as given, each a copy of the first on its own word
// (D100, D110, ...): the bars follow the design block at 160, 32 bytes each, their count is byte 64 and
// the graph block's third word (at 52) the first scale block's offset from the kind section (at 24).
std::string BarGraphOfBars(std::string bytes, uint8_t bars)
{
    constexpr size_t kCountAt = 64, kScaleOffsetAt = 52, kBarsAt = 160, kBar = 32, kBarAddressAt = 4;
    const uint8_t stored = static_cast<uint8_t>(bytes[kCountAt]);
    const std::string first = bytes.substr(kBarsAt, kBar);
    std::string entries;
    for (uint8_t bar = 0; bar < bars; ++bar)
    {
        ExpectedBytes address;
        golden410::StoredAddress(address, golden410::kWordDevice, 100u + 10u * bar);
        entries += first.substr(0, kBarAddressAt) + address.Bytes() + first.substr(kBarAddressAt + 8);
    }
    bytes.replace(kBarsAt, kBar * stored, entries);
    bytes[kCountAt] = static_cast<char>(bars);
    const uint32_t scale = 136u + kBar * bars;
    memcpy(&bytes[kScaleOffsetAt], &scale, sizeof scale);
    return bytes;
}

// The 2.70 alarm list golden of its two alarm entries made one of as many as given: each further entry
// watches its own word (D302, ... of the device given) with every flag of its first set and its own 16
// text numbers (2000 + 16 x entry + text; 0, a screen of none, where told). The entries (16 bytes each) stand at 116 before the design block and the 8-byte
// extra block, their count is byte 72 and their text blocks (32 bytes each) close the record; the
// offset block at 48 counts the design and the extra block's places from the kind section (at 24).
std::string AlarmListOfEntries(std::string bytes, uint8_t entries, uint8_t device, bool screensOfNone)
{
    constexpr size_t kCountAt = 72, kOffsetsAt = 48, kEntriesAt = 116, kEntry = 16, kTexts = 32;
    constexpr size_t kDesignAndExtra = 24 + 8;
    const uint8_t stored = static_cast<uint8_t>(bytes[kCountAt]);
    const size_t after = kEntriesAt + kEntry * stored;
    ExpectedBytes more, texts;
    for (uint8_t entry = stored; entry < entries; ++entry)
    {
        golden410::StoredAddress(more.U16(0xFFFF).U16(0).U32(0), device, 300u + entry);
        for (uint16_t text = 0; text < 16; ++text)
            texts.U16(screensOfNone ? 0 : static_cast<uint16_t>(2000 + 16 * entry + text));
    }
    bytes.insert(after + kDesignAndExtra + kTexts * stored, texts.Bytes());
    bytes.insert(after, more.Bytes());
    bytes[kCountAt] = static_cast<char>(entries);
    const uint32_t design = 92u + kEntry * entries, extra = design + 24;
    memcpy(&bytes[kOffsetsAt], &design, sizeof design);
    memcpy(&bytes[kOffsetsAt + 8], &extra, sizeof extra);
    return bytes;
}

// The 2.70 pie chart golden (style 3, two sectors) of the style byte given and of as many sectors as given
// (two or more), each further one a copy of the second on its own word (D104, D106, ...): the pie block
// follows the kind head of "P1" at 40 (its count, then its style), the sectors (an address and an 8-byte
// colour block each) close the record.
std::string PieChartOf(std::string bytes, uint8_t style, uint8_t sectors)
{
    constexpr size_t kCountAt = 40, kStyleAt = 41;
    const uint8_t stored = static_cast<uint8_t>(bytes[kCountAt]);
    const std::string colours = bytes.substr(bytes.size() - 8);
    for (uint8_t sector = stored; sector < sectors; ++sector)
    {
        ExpectedBytes more;
        golden410::StoredAddress(more, golden410::kWordDevice, 100u + 2u * sector);
        bytes += more.Bytes() + colours;
    }
    bytes[kCountAt] = static_cast<char>(sectors);
    bytes[kStyleAt] = static_cast<char>(style);
    return bytes;
}

// The 2.70 trend chart golden (source mode 1, three pens on the value words D100 to D102) of the source
// mode given and of as many pens as given, each further pen of its own channel, colour, line style and
// width. The chart block follows the kind head of "Tr01" at 60 (its mode at 64, the pen count at 65),
// then the device pen address, the value block and the value addresses; the pens stand at 132. The offset
// block at 44 counts the design and the limit block's places from the kind head. In source mode 2 the
// device pen address (D120) gives the one pen and the value addresses, which that mode does not read, are
// stored cleared.
std::string TrendChartOf(std::string bytes, uint8_t mode, uint8_t pens)
{
    constexpr size_t kOffsetsAt = 44, kModeAt = 64, kCountAt = 65, kDevicePenAt = 68, kValueAddressesAt = 108;
    constexpr size_t kPensAt = 132, kPen = 4;
    const uint8_t stored = static_cast<uint8_t>(bytes[kCountAt]);
    ExpectedBytes table;
    const uint8_t widths[] = {1, 2, 3, 5};
    for (uint8_t pen = 0; pen < pens; ++pen)
        table.U8(static_cast<uint8_t>(pen + 1))
            .U8(static_cast<uint8_t>(3 + pen % 9))
            .U8(static_cast<uint8_t>(1 + pen % 6))
            .U8(widths[pen % 4]);
    bytes.replace(kPensAt, kPen * stored, table.Bytes());
    for (size_t offset : {kOffsetsAt, kOffsetsAt + 8})
    {
        uint32_t value;
        memcpy(&value, &bytes[offset], sizeof value);
        value = value - kPen * stored + kPen * pens;
        memcpy(&bytes[offset], &value, sizeof value);
    }
    bytes[kModeAt] = static_cast<char>(mode);
    bytes[kCountAt] = static_cast<char>(pens);
    if (mode == 2)
    {
        ExpectedBytes device, cleared;
        golden410::StoredAddress(device, golden410::kWordDevice, 120);
        for (int address = 0; address < 3; ++address)
            golden410::StoredAddress(cleared, 0, 0);
        bytes.replace(kDevicePenAt, 8, device.Bytes());
        bytes.replace(kValueAddressesAt, 24, cleared.Bytes());
    }
    return ScalesMaximumFirst(bytes);
}

// The 2.70 meter golden with five zones in place of its three: its zone block closes the record (the
// block's length, 1 and the count, then a colour, three zeros and an upper bound a zone).
std::string MeterOfFiveZones(std::string bytes)
{
    constexpr size_t kThreeZones = 4 + 3 * 8;
    const struct
    {
        uint8_t colour;
        int32_t bound;
    } kZones[] = {{7, 10}, {9, 20}, {10, 40}, {11, 60}, {12, 100}};
    ExpectedBytes zones;
    zones.U16(8 * 5 + 4).U8(1).U8(5);
    for (const auto& zone : kZones)
        zones.U8(zone.colour).U8(0).U16(0).I32(zone.bound);
    return bytes.substr(0, bytes.size() - kThreeZones) + zones.Bytes();
}
} // namespace

namespace
{
// The generated lamp (address mode 2, its own bit 2 of word 0x30) of the state taken from its trigger
// (address mode 0, bit 0 of the frame flags alone; the own address then cleared, as a save without one
// writes it) and of its labels as message numbers (label kind 1, the two texts stored empty, the first
// font code 0 and the second the font kind of the model's message texts, as a save of such a lamp
// stores them). The frame flags follow the command head, the kind block of "Pilot" and "red" and the
// frame's four sides; the label block of 32 bytes stands before the two texts, its bytes 11 and 12 the
// two font codes, its byte 20 the label kind.
std::string LampOf(uint8_t addressMode, uint8_t labelKind, uint8_t messageFontKind)
{
    std::string bytes = golden410::LampGolden();
    const size_t flags = golden410::CommandHead(1).size() + 8 + 8 + 4 + 8;
    constexpr size_t kTexts = 8, kLabelBlock = 32, kFirstFontCode = 11, kSecondFontCode = 12, kLabelKind = 20;
    if (addressMode == 0)
    {
        bytes[flags] = 0x01;
        bytes.replace(flags + 4, 8, ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes());
    }
    if (labelKind == 1)
    {
        const size_t labelBlock = bytes.size() - kTexts - kLabelBlock;
        bytes[labelBlock + kFirstFontCode] = 0;
        bytes[labelBlock + kSecondFontCode] = static_cast<char>(messageFontKind);
        bytes[labelBlock + kLabelKind] = 1;
        bytes.replace(bytes.size() - kTexts, kTexts, std::string(kTexts, '\0'));
    }
    return bytes;
}
} // namespace

namespace
{
// The part of the data-type code given in place of its own, in the low four bits of its type byte.
std::string OfDataType(std::string bytes, size_t typeByte, uint8_t code)
{
    bytes.at(typeByte) = static_cast<char>((bytes.at(typeByte) & 0xF0) | code);
    return bytes;
}
} // namespace

const std::vector<RefusedExpression290>& RefusedExpressions290()
{
    static const std::vector<RefusedExpression290> kRefused = {
        {TYPE_NUM_DISPLAY, {"@+@*[D1]", "@*[D120]"}, "D 00120"},
        // a text refused however often it is rebuilt: its code is its own
        {TYPE_NUM_DISPLAY, {"@/@+[D5]", "@/@+[D5]"}, ""},
        {TYPE_NUM_INPUT, {"@@+[D2]", "@+[D130]"}, "D 00130"}};
    return kRefused;
}

const char kOwnTextsSwitch[] = "OwnTxt";

namespace
{
std::vector<golden410::PartGolden> RefusedExpressionParts(bool editorValues)
{
    std::vector<golden410::PartGolden> parts;
    for (const RefusedExpression290& refused : RefusedExpressions290())
        for (golden410::PartGolden part : NumericStarts(editorValues))
            if (part.typeCode == refused.typeCode)
            {
                part.bytes = part.typeCode == TYPE_NUM_DISPLAY
                                 ? NumDisplayWithExpression(NumDisplayWithoutDecimalPoint(part.bytes), refused.stored)
                                 : NumInputWithExpressions(golden330::NumInputWithoutDecimalPoint(part.bytes),
                                                           {kDisplayExpression}, refused.stored);
                parts.push_back(part);
            }
    return parts;
}

// The message-table switch of the 2.70 goldens with its own texts in place of its two empty ones (the
// second entry's text offset stays: the first text takes four bytes padded, as an empty one does), named
// kOwnTextsSwitch (in place of "Mode", of the same padded length), its alignment bits those of the
// horizontal code 7 (bits 1 and 3) and the vertical code 8 (bits 4 and 7).
std::string MessageSwitchOfOwnTexts(std::string bytes)
{
    constexpr size_t kName = kKindSection + 12;
    constexpr size_t kBodyAfterHead = 4 + 8; // the count block and the monitored address
    constexpr size_t kAlignment = 21, kFromMessages = 24;
    constexpr size_t kEmptyTexts = 8;
    constexpr uint8_t kRightBlockCentredInHeight = 0x02 | 0x08 | 0x10 | 0x80;
    bytes.replace(kName, PaddedSize("Mode"), ExpectedBytes().PaddedText(kOwnTextsSwitch).Bytes());
    const size_t body = AfterKindHead(bytes) + kBodyAfterHead;
    bytes.at(body + kAlignment) = static_cast<char>(kRightBlockCentredInHeight);
    bytes.at(body + kFromMessages) = 0;
    bytes.replace(bytes.size() - kEmptyTexts, kEmptyTexts,
                  ExpectedBytes().PaddedText("Run").PaddedText("Stop\r\nnow").Bytes());
    return bytes;
}
} // namespace

golden410::PartGolden MessageLabelLamp290(uint8_t messageFontKind)
{
    for (golden410::PartGolden part : golden270::LampAndMessagePartGoldens(messageFontKind))
        if (part.typeCode == TYPE_LAMP)
        {
            part.bytes = LampOf(2, 1, messageFontKind);
            return part;
        }
    return {};
}

std::vector<golden410::PartGolden> CaseGoldens290(uint8_t messageFontKind, bool editorValues)
{
    constexpr uint8_t kMostLampStates = 16;
    // the data-type codes of the seven data types, Bin16(+) to float32
    constexpr uint8_t kDataTypeCodes[] = {2, 3, 10, 11, 1, 9, 13};
    std::vector<golden410::PartGolden> parts;
    for (golden410::PartGolden part : NumericStarts(editorValues))
        if (part.typeCode == TYPE_NUM_DISPLAY || part.typeCode == TYPE_NUM_INPUT)
        {
            const bool display = part.typeCode == TYPE_NUM_DISPLAY;
            const std::string plain = display ? NumDisplayWithoutDecimalPoint(part.bytes)
                                              : golden330::NumInputWithoutDecimalPoint(part.bytes);
            const size_t typeByte = display ? kDisplayTypeByte : kInputTypeByte;
            // without expressions, of each data type; the input also with the display expression alone
            for (uint8_t code : kDataTypeCodes)
            {
                part.bytes = OfDataType(plain, typeByte, code);
                parts.push_back(part);
            }
            if (!display)
            {
                part.bytes = NumInputWithExpressions(plain, {kDisplayExpression}, {});
                parts.push_back(part);
            }
        }
    for (golden410::PartGolden part : golden270::DisplayPartGoldens())
        if (part.typeCode == TYPE_MULTI_LAMP)
        {
            part.bytes = MultiLampOfStates(part.bytes, kMostLampStates);
            parts.push_back(part);
        }
    for (golden410::PartGolden part : golden270::DisplayPartGoldens())
        if (part.typeCode == TYPE_SELECTOR_SWITCH && In290Layout(part))
        {
            const std::string kindOne = part.bytes;
            for (uint8_t kind : {0, 2, 3, 4, 5, 6})
            {
                part.bytes = kindOne;
                MakeSelectorOfKind(part.bytes, kind);
                parts.push_back(part);
            }
        }
    for (golden410::PartGolden part : golden270::LampAndMessagePartGoldens(messageFontKind))
        if (part.typeCode == TYPE_MESSAGE_SWITCH)
        {
            // the count block after the kind head and texts: its byte 2 the switch mode
            part.bytes[AfterKindHead(part.bytes) + 2] = 1;
            parts.push_back(part);
        }
        else if (part.typeCode == TYPE_LAMP)
        {
            part.bytes = LampOf(0, 0, messageFontKind);
            parts.push_back(part);
            parts.push_back(MessageLabelLamp290(messageFontKind));
        }
    for (golden410::PartGolden part : golden270::DisplayPartGoldens(editorValues))
        if (part.typeCode == TYPE_ALARM_LIST_DISPLAY)
        {
            constexpr uint8_t kMostAlarms = 64;
            part.bytes = AlarmListOfEntries(part.bytes, kMostAlarms, editorValues ? golden410::kWordDevice : 1, editorValues);
            parts.push_back(part);
        }
        else if (part.typeCode == TYPE_BAR_GRAPH)
        {
            constexpr uint8_t kMostBars = 10;
            part.bytes = BarGraphOf(BarGraphOfBars(golden270::BarGraphGolden(), kMostBars), kBarGraphGroup);
            parts.push_back(part);
        }
        else if (part.typeCode == TYPE_METER)
        {
            part.bytes = MeterOfFiveZones(part.bytes);
            parts.push_back(part);
        }
        else if (part.typeCode == TYPE_TREND_CHART)
        {
            // the source modes 0 and 2 and the 20 pens, the most it keeps
            const std::string stored = part.bytes;
            for (const auto& [mode, pens] : {std::pair<uint8_t, uint8_t>{0, 3}, {2, 1}, {1, 20}})
            {
                part.bytes = TrendChartOf(stored, mode, pens);
                parts.push_back(part);
            }
        }
        else if (part.typeCode == TYPE_PIE_CHART)
        {
            // the styles 1 and 2 of two sectors, and the ten sectors, the most it keeps
            const std::string stored = part.bytes;
            for (const auto& [style, sectors] : {std::pair<uint8_t, uint8_t>{1, 2}, {2, 2}, {3, 10}})
            {
                part.bytes = PieChartOf(stored, style, sectors);
                parts.push_back(part);
            }
        }
    for (PicturePart290& shown : PictureParts290())
        parts.push_back(std::move(shown.part));
    for (golden410::PartGolden& refused : RefusedExpressionParts(editorValues))
        parts.push_back(std::move(refused));
    for (golden410::PartGolden part : golden270::LampAndMessagePartGoldens(messageFontKind))
        if (part.typeCode == TYPE_MESSAGE_SWITCH)
        {
            part.bytes = MessageSwitchOfOwnTexts(part.bytes);
            parts.push_back(part);
        }
    return parts;
}

namespace
{
// A button golden in its picture form: the style block (after the 12-byte head, the frame block and the
// extra address) names the pictures given by number where a design button keeps its two design values,
// its display kind 3 in both kind bytes, the second also with the style flag (bit 7) when asked; no
// design list follows, as the goldens hold none.
golden410::PartGolden PictureButtonOf(golden410::PartGolden part, const std::vector<int16_t>& pictures,
                                      bool styleFlag)
{
    constexpr size_t kStyleBlock = 12 + 16 + 8, kNumbers = kStyleBlock + 4, kKinds = kStyleBlock + 8;
    constexpr uint8_t kPictureKind = 3, kStyleFlag = 0x80;
    const std::string numbers = ExpectedBytes().I16(pictures.at(0)).I16(pictures.at(1)).Bytes();
    part.bytes.replace(kNumbers, numbers.size(), numbers);
    part.bytes[kKinds] = static_cast<char>(kPictureKind);
    part.bytes[kKinds + 1] = static_cast<char>(kPictureKind | (styleFlag ? kStyleFlag : 0));
    return part;
}

// The generated lamp in its picture form: its frame block (after the command head and the kind block of
// "Pilot" and "red") names the pictures given by number at 24 and 26 where the design lamp keeps its
// design twice, display kind 3 in both kind bytes, and no design list, so the three design items go.
std::string PictureLampOf(const std::vector<int16_t>& pictures)
{
    std::string bytes = golden410::LampGolden();
    const size_t frame = golden410::CommandHead(1).size() + 8 + 8 + 4;
    constexpr size_t kNumbers = 24, kKinds = 28, kCounts = 30, kDesignList = 32, kDesignItems = 3 * 4;
    constexpr uint8_t kPictureKind = 3;
    const std::string numbers = ExpectedBytes().I16(pictures.at(0)).I16(pictures.at(1)).Bytes();
    bytes.replace(frame + kNumbers, numbers.size(), numbers);
    bytes[frame + kKinds] = bytes[frame + kKinds + 1] = static_cast<char>(kPictureKind);
    bytes[frame + kCounts] = bytes[frame + kCounts + 1] = 0;
    bytes.erase(frame + kDesignList, kDesignItems);
    return bytes;
}
} // namespace

std::vector<PicturePart290> PictureParts290()
{
    const std::vector<int16_t>& shown = kListedPictures;
    std::vector<PicturePart290> parts;
    for (golden410::PartGolden part : golden270::DisplayPartGoldens())
        if (part.typeCode == TYPE_PICTURE_DISPLAY)
        {
            part.bytes = golden270::PictureDisplayGolden(shown, golden410::kWordDevice);
            parts.push_back({part, shown, "V1", true});
        }
    // the first button of each kind, its comment the first of its kind head's texts; the bit button of
    // the style flag as well
    const struct
    {
        int32_t typeCode;
        const char* comment;
        bool styleFlag;
    } kButtons[] = {{TYPE_BIT_BUTTON, "BitButton", false},   {TYPE_BIT_BUTTON, "BitButton", true},
                    {TYPE_WORD_BUTTON, "WordButton", false}, {TYPE_SCREEN_BUTTON, "ScreenButton", false},
                    {TYPE_KEY_BUTTON, "KeyButton", false},   {TYPE_PRINT_BUTTON, "PrintButton", false}};
    const std::vector<golden410::PartGolden> operations = golden270::OperationPartGoldens();
    for (const auto& button : kButtons)
        parts.push_back({PictureButtonOf(*FirstOf(operations, button.typeCode), shown, button.styleFlag), shown,
                         button.comment, button.typeCode != TYPE_KEY_BUTTON});
    for (golden410::PartGolden part : golden270::LampAndMessagePartGoldens())
        if (part.typeCode == TYPE_LAMP)
        {
            part.bytes = PictureLampOf(shown);
            parts.push_back({part, shown, "Pilot", true});
        }
    for (golden410::PartGolden part : golden270::DisplayPartGoldens())
        if (part.typeCode == TYPE_MULTI_LAMP)
        {
            part.bytes = MultiLampOfStates(part.bytes, static_cast<uint8_t>(shown.size()), shown);
            parts.push_back({part, shown, "Multi", true});
        }
    return parts;
}
} // namespace golden290
