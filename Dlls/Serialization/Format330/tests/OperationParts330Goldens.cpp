#include "OperationParts330Goldens.h"

#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden330
{
namespace
{
using golden410::kWordDevice;
using golden410::PartGolden;
using golden410::StoredAddress;

constexpr int32_t kKeyCommand = 537, kScriptButton = 538;
constexpr uint8_t kPressedMode = 0x04; // button mode 3 in the button flags
constexpr uint16_t kPotentioMeterRevision = 1, kSelectorSwitchRevision = 3;
// the stored data-type code of signed 16 bits (3.30 has no floating one): the golden lower limit is -5
constexpr uint8_t kSigned16 = 3;
constexpr uint32_t kExtendedKindBlock = 24; // after the extended head

uint8_t PaddedSize(const std::string& text)
{
    return static_cast<uint8_t>(text.size() / 4 * 4 + 4);
}

// The button base of a 60 x 30 button: the 12-byte head of format 3.30 (a reserved word and revision 1
// in place of the texts), then the body format 4.10 lays out after its head of two empty texts.
std::string ButtonBase(uint16_t number, uint8_t flags = 0)
{
    golden410::ButtonHeadFields fields;
    fields.width = 60;
    fields.height = 30;
    fields.designWidth = 61;
    fields.designHeight = 31;
    fields.textX = 2;
    fields.textY = 2;
    constexpr size_t kHead410 = 16;
    constexpr size_t kFlagsAt = 12 + 8; // the area block's flag byte after the head and the text area
    std::string bytes = ExpectedBytes().U8(12).U8(7).U16(number).U16(0).U16(1).U32(0).Bytes() +
                        golden410::ButtonHead(fields).substr(kHead410);
    bytes[kFlagsAt] = static_cast<char>(flags);
    return bytes;
}

// A kind section's head: its length over both texts, the type byte, the kind number, the flag word
// (32 bits, or a 16-bit flag and the new record's 1) and the kind text and the comment.
ExpectedBytes KindHead(uint8_t typeByte, uint16_t number, uint32_t flag, const std::string& kind,
                       const std::string& comment)
{
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize(kind) + PaddedSize(comment))).U8(typeByte).U16(number).U32(flag);
    return bytes.PaddedText(kind).PaddedText(comment);
}

PartGolden Button(int32_t typeCode, const std::string& base, const ExpectedBytes& kind,
                  const std::string& mainAddress = std::string())
{
    return {typeCode, base + kind.Bytes(), {{0u, static_cast<uint32_t>(base.size())}}, {}, mainAddress};
}

PartGolden Command(int32_t typeCode, uint16_t number, const ExpectedBytes& kind,
                   const std::string& mainAddress = std::string())
{
    const std::string head = golden410::CommandHead(number);
    return {typeCode, head + kind.Bytes(), {{0u, static_cast<uint32_t>(head.size())}}, {}, mainAddress};
}

// Bit 3 of word 100 cleared (operation 1, option 6), or set while pressed (operation 4, option 5); the
// object flag is the comment check, which a group's member does not carry.
ExpectedBytes BitSection(uint16_t number, const std::string& kind, const std::string& comment, bool momentary,
                         uint32_t objectFlag = 1)
{
    ExpectedBytes bytes = KindHead(51, number, objectFlag, kind, comment);
    bytes.U8(0xD0).U8(0).U8(0).U8(momentary ? 1 : 0).U32(momentary ? 1 : 0).U32(0);
    return StoredAddress(bytes, kWordDevice, 100, 3).U8(momentary ? 5 : 6).U8(0).U16(0);
}

// The block copy (operation 5) of three words from bit 0 of word 200 to the bits from bit 3 of word 100:
// the page takes the source as a bit address, as it takes the destination.
ExpectedBytes BlockCopySection(uint16_t number)
{
    ExpectedBytes bytes = KindHead(52, number, 0x00010001, "Copy", "Block");
    bytes.U8(0x84).U8(3).U8(3).U8(0);
    StoredAddress(bytes, kWordDevice, 200, 0);
    StoredAddress(bytes, kWordDevice, 100, 3);
    return bytes.U32(0).U32(0).U32(0).U32(0);
}

ExpectedBytes& WordTarget(ExpectedBytes& bytes)
{
    return StoredAddress(bytes, kWordDevice, 300);
}

// The constant 1234 written to word 300 (stored action kind 51, one device word).
ExpectedBytes ConstantSection(uint16_t number, const std::string& kind, const std::string& comment)
{
    ExpectedBytes bytes = KindHead(51, number, 0, kind, comment);
    bytes.U8(0xC2).U8(0).U8(0).U8(0).U32(1234).U32(0);
    return WordTarget(bytes).U8(1).U8(0).U16(0);
}

// A copy of one word from word 100 to word 300 with the first extra address, word 400 (kind 52).
ExpectedBytes CopySection(uint16_t number)
{
    ExpectedBytes bytes = KindHead(52, number, 0x00010000, "WordCommand", "Transfer");
    bytes.U8(0x81).U8(1).U8(1).U8(0);
    StoredAddress(bytes, kWordDevice, 100);
    WordTarget(bytes);
    StoredAddress(bytes, kWordDevice, 400);
    return StoredAddress(bytes, 0, 0);
}

// Operation 7 (operator 2) of the unsigned 32-bit constant 0xFFFFFFFF on word 100 into word 300 (kind 56).
ExpectedBytes ArithmeticSection(uint16_t number)
{
    ExpectedBytes bytes = KindHead(56, number, 0, "WordCommand", "Add");
    bytes.U8(0x8A).U8(0).U8(2).U8(0);
    StoredAddress(bytes, kWordDevice, 100).U32(0xFFFFFFFF).U32(0);
    return WordTarget(bytes);
}

// Logical operation 12 (operator 1) of the operand word 100 and the source word 500 in hexadecimal,
// the operand an address (kind 57).
ExpectedBytes LogicalSection(uint16_t number)
{
    ExpectedBytes bytes = KindHead(57, number, 0, "WordCommand", "Mask");
    bytes.U8(0xC2).U8(0).U8(1).U8(1);
    StoredAddress(bytes, kWordDevice, 100);
    StoredAddress(bytes, kWordDevice, 500);
    return WordTarget(bytes);
}

// A change to the screen (action type 50).
ExpectedBytes ScreenSection(uint16_t number, const std::string& kind, int16_t screen)
{
    ExpectedBytes bytes = KindHead(50, number, 0, kind, "Next page");
    return bytes.I16(screen).U16(0);
}

// A key code with the value 1 to target 6.
ExpectedBytes KeySection(const std::string& kind, const std::string& comment, int32_t code)
{
    ExpectedBytes bytes = KindHead(51, 0, 0, kind, comment);
    return bytes.Raw(golden410::KeyBlocks(code, 1, 6));
}

// Print mode 2 with the first option (stored kind 72).
ExpectedBytes PrintSection(const std::string& kind)
{
    ExpectedBytes bytes = KindHead(72, 1, 0, kind, "Report");
    return bytes.U8(128).U8(0).U16(0).U8(1).U8(0).U8(0).U8(0);
}

ExpectedBytes ScriptSection(uint16_t number, const std::string& kind, const std::string& comment)
{
    ExpectedBytes bytes = KindHead(54, number, 0, kind, comment);
    return bytes.I16(kOperationScript).U16(0);
}

// Setting 3, time 1500 read from word 200, flag B on (stored kind 58).
ExpectedBytes TimerSection()
{
    ExpectedBytes bytes = KindHead(58, 1, 0, "Timer", "Cycle");
    bytes.I16(3).U8(1).U8(1).U16(1500).U16(0);
    return StoredAddress(bytes, kWordDevice, 200);
}

// A composite's head (mark 'n' of the multi button, 'o' of the multi-function command, whose length
// counts 4 bytes more), its member count and name, then each member with its index pair.
PartGolden Composite(int32_t typeCode, const std::string& name, const std::vector<PartGolden>& members)
{
    const bool multiButton = typeCode == TYPE_MULTI_BUTTON;
    const auto length = static_cast<uint8_t>(8 + PaddedSize(name) + (multiButton ? 0 : 4));
    PartGolden group{typeCode, ExpectedBytes()
                                   .U8(length)
                                   .U8(multiButton ? 110 : 111)
                                   .I16(static_cast<int16_t>(members.size()))
                                   .I16(0)
                                   .I16(0)
                                   .PaddedText(name)
                                   .Bytes()};
    for (const PartGolden& member : members)
    {
        const auto at = static_cast<uint32_t>(group.bytes.size());
        group.indexed.push_back({at + member.indexed[0].first, at + member.indexed[0].second});
        group.bytes += member.bytes;
        group.scripts.insert(group.scripts.end(), member.scripts.begin(), member.scripts.end());
    }
    return group;
}

PartGolden Scripted(PartGolden part)
{
    part.scripts = {kOperationScript};
    return part;
}
} // namespace

std::vector<PartGolden> OperationPartGoldens()
{
    // The buttons' heads number the buttons in turn, the commands' the commands.
    uint16_t buttons = 0, commands = 0;
    std::vector<PartGolden> parts;
    parts.push_back(Button(TYPE_BIT_BUTTON, ButtonBase(++buttons), BitSection(1, "BitButton", "Pump", false),
                           "D 00100.03"));
    parts.push_back(Button(TYPE_BIT_BUTTON, ButtonBase(++buttons), BlockCopySection(1), "D 00100.03"));
    parts.push_back(Command(TYPE_BIT_COMMAND, ++commands, BitSection(2, "BitCommand", "Reset", true), "D 00100.03"));
    parts.push_back(Button(TYPE_WORD_BUTTON, ButtonBase(++buttons), ConstantSection(3, "WordButton", "Preset"),
                           "D 00300"));
    parts.push_back(Command(TYPE_WORD_COMMAND, ++commands, ConstantSection(4, "WordCommand", "Set"), "D 00300"));
    parts.push_back(Command(TYPE_WORD_COMMAND, ++commands, CopySection(2), "D 00300"));
    parts.push_back(Command(TYPE_WORD_COMMAND, ++commands, ArithmeticSection(1), "D 00300"));
    parts.push_back(Command(TYPE_WORD_COMMAND, ++commands, LogicalSection(1), "D 00300"));
    parts.push_back(Button(TYPE_SCREEN_BUTTON, ButtonBase(++buttons), ScreenSection(1, "ScreenButton", 1)));
    parts.push_back(Command(TYPE_SCREEN_COMMAND, ++commands, ScreenSection(2, "ScreenCommand", 2)));
    parts.push_back(Button(TYPE_KEY_BUTTON, ButtonBase(++buttons), KeySection("KeyButton", "Enter key", 13)));
    parts.push_back(Button(TYPE_PRINT_BUTTON, ButtonBase(++buttons), PrintSection("PrintButton")));
    parts.push_back(Command(TYPE_PRINT_COMMAND, ++commands, PrintSection("PrintCommand")));
    parts.push_back(Scripted(Command(TYPE_SCRIPT_COMMAND, ++commands, ScriptSection(1, "ScriptCommand", "Start"))));
    parts.push_back(Command(TYPE_TIMER, ++commands, TimerSection()));
    parts.push_back({TYPE_POTENTIO_METER,
                     golden410::PotentioMeterGolden(false, kWordDevice, kPotentioMeterRevision, kSigned16),
                     {{0u, kExtendedKindBlock}},
                     {},
                     "D 00300"});
    parts.push_back({TYPE_SELECTOR_SWITCH,
                     golden410::SelectorSwitchGolden(kWordDevice, kSelectorSwitchRevision),
                     {{0u, kExtendedKindBlock}}});
    // The groups: each first member numbered in turn with the parts of its family, the later ones not.
    const ExpectedBytes pump = BitSection(3, "Pump", "Station", false, 0);
    parts.push_back(Composite(TYPE_MULTI_BUTTON, "Go",
                              {Button(TYPE_BIT_BUTTON, ButtonBase(++buttons), pump),
                               Command(kKeyCommand, 0, KeySection("KeyCommand", "Escape key", 6))}));
    parts.push_back(Composite(TYPE_MULTI_FUNCTION_COMMAND, "Go",
                              {Command(TYPE_WORD_COMMAND, ++commands, ArithmeticSection(2)),
                               Command(kKeyCommand, 0, KeySection("KeyCommand", "Escape key", 6))}));
    parts.push_back(Composite(
        TYPE_MULTI_BUTTON, "Run",
        {Scripted(Button(kScriptButton, ButtonBase(++buttons, kPressedMode), ScriptSection(1, "Batch", "Night run"))),
         Scripted(Command(TYPE_SCRIPT_COMMAND, 0, ScriptSection(0, "ScriptCommand", "Start")))}));
    return parts;
}
} // namespace golden330
