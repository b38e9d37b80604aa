#include "Parts290Goldens.h"

#include "AlarmParts270Goldens.h"
#include "DisplayParts330Goldens.h"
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
// Every part's kind section follows its 24-byte head; the section's first byte is its head's length.
constexpr size_t kKindSection = 24;

size_t AfterKindHead(const std::string& bytes)
{
    return kKindSection + static_cast<uint8_t>(bytes[kKindSection]);
}

// The groups the generated parts keep where 2.90 stores them: the bar graph's and the calendar's.
constexpr uint8_t kBarGraphGroup = 4, kCalendarGroup = 9;
// The numeric display's expression: the value times D100, stored with no compiled code.
const char* const kDisplayExpression = "@*[D100]";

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
    case TYPE_NUM_DISPLAY:
    case TYPE_NUM_INPUT:
        return false;
    default:
        return true;
    }
}
} // namespace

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

std::string NumDisplayWithExpression(std::string bytes, const std::string& text)
{
    constexpr size_t kNoExpression = 4;       // the closing block's length word and reserved word
    // the type byte follows the block and trigger, the class head with its texts, the value address, two
    // reserved words and the 8 bytes of the decimal-point character's field
    constexpr size_t kTypeByte = 24 + 28 + 16 + 8;
    constexpr size_t kDataOverBits = kTypeByte + 20; // behind the number format and the text settings
    constexpr uint8_t kExpressionBit = 0x40, kCompiledScript = 2;
    const uint16_t textLength = static_cast<uint16_t>(text.size() - text.size() % 4 + 4);
    ExpectedBytes block;
    block.U16(static_cast<uint16_t>(textLength + 20)).U16(0);
    block.U32(0).U32(0).U8(kCompiledScript).U8(0).U16(static_cast<uint8_t>(bytes.at(kTypeByte)) & 0x0F);
    block.I16(static_cast<int16_t>(textLength)).I16(4).PaddedText(text).U32(0);
    bytes.replace(bytes.size() - kNoExpression, kNoExpression, block.Bytes());
    bytes.at(kDataOverBits) = static_cast<char>(bytes.at(kDataOverBits) | kExpressionBit);
    return bytes;
}

std::vector<golden410::PartGolden> PartGoldens290(uint8_t messageFontKind)
{
    std::vector<golden410::PartGolden> parts = golden270::OperationPartGoldens();
    for (golden410::PartGolden part : golden270::DisplayPartGoldens())
        if (In290Layout(part))
            parts.push_back(part);
    for (golden410::PartGolden part : golden330::DisplayPartGoldens(0))
        if (part.typeCode == TYPE_NUM_DISPLAY || part.typeCode == TYPE_NUM_INPUT)
        {
            part.bytes = part.typeCode == TYPE_NUM_DISPLAY
                             ? NumDisplayWithExpression(NumDisplayWithoutDecimalPoint(part.bytes), kDisplayExpression)
                             : golden330::NumInputWithoutDecimalPoint(part.bytes);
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
} // namespace golden290
