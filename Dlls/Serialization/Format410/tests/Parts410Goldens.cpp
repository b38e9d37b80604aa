#include "Parts410Goldens.h"

#include <set>

#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens410Goldens.h"

namespace golden410
{
namespace
{
constexpr int32_t kKeyCommand = 537;
constexpr int32_t kPartGroup = 100; // the part group marker's object class
constexpr uint8_t kFamilyIndexCode = 16;
constexpr uint8_t kBitOnCondition = 4; // the stored kind of the editor's tag condition 1
constexpr uint8_t kClassIndexCode = 48;

// The word device counts in decimal digits, one a half byte.
uint32_t StoredNumber(uint8_t device, uint32_t number)
{
    if (device != kWordDevice)
        return number;
    uint32_t digits = 0;
    for (int shift = 0; number != 0; shift += 4, number /= 10)
        digits |= (number % 10) << shift;
    return digits;
}

uint32_t PaddedSize(const std::string& text)
{
    return static_cast<uint32_t>(text.size() / 4 * 4 + 4);
}

// The head of a kind block: its length (the head, the flag word and the two texts), class code and
// number, the flag word and the name and comment (a button keeps its texts in its own head: two empty
// ones here).
ExpectedBytes KindHead(uint8_t classCode, uint16_t number, uint32_t flag, const std::string& name,
                       const std::string& comment)
{
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize(name) + PaddedSize(comment))).U8(classCode).U16(number);
    bytes.U32(flag).PaddedText(name).PaddedText(comment);
    return bytes;
}

uint16_t Word(const std::string& bytes, uint32_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// A button: its head, then the kind block, to which the class half of its entry points.
PartGolden Button(int32_t typeCode, const ButtonHeadFields& head, const std::string& kindBlock)
{
    const std::string headBytes = ButtonHead(head);
    const auto kindAt = static_cast<uint32_t>(headBytes.size());
    return {typeCode, headBytes + kindBlock, {{0u, kindAt}}};
}

// A command: the command head and trigger block, then the kind block.
PartGolden Command(int32_t typeCode, uint16_t number, const std::string& kindBlock,
                   const std::string& head = std::string())
{
    const std::string headBytes = head.empty() ? CommandHead(number) : head;
    return {typeCode, headBytes + kindBlock, {{0u, static_cast<uint32_t>(headBytes.size())}}};
}


ButtonHeadFields Head(uint16_t number, const std::string& name, const LibraryGroups* library)
{
    ButtonHeadFields head;
    if (library != nullptr)
    {
        head.library = true;
        head.group1 = library->first;
        head.group2 = library->second;
    }
    head.number = number;
    head.name = name;
    head.width = 60;
    head.height = 30;
    head.designWidth = 61;
    head.designHeight = 31;
    head.textX = 2;
    head.textY = 2;
    return head;
}
} // namespace

ExpectedBytes& StoredAddress(ExpectedBytes& bytes, uint8_t device, uint32_t number, uint8_t bit, uint8_t station)
{
    return bytes.U8(device).U8(station).U8(bit).U8(0).U32(StoredNumber(device, number));
}

std::string CommandHead(uint16_t number)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(number).U32(0).U32(0);
    return bytes.U32(0).U32(0).U8(3).U8(0).U16(0).Bytes();
}

std::string ButtonHead(const ButtonHeadFields& fields)
{
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize(fields.name) + PaddedSize(fields.comment))).U8(7).U16(fields.number).U16(0).U16(10).PaddedText(fields.name).PaddedText(fields.comment);
    bytes.I16(0).I16(0).I16(fields.width).I16(fields.height).U8(0).U8(0).I16(0).I32(0); // geometry
    StoredAddress(bytes, 0, 0); // no own address
    bytes.I16(fields.designWidth).I16(fields.designHeight).I16(0).I16(0).U8(1).U8(1).U8(0).U8(0); // no design list
    bytes.U8(1).U8(1).U16(0).U16(fields.textX).U16(fields.textY); // label colours, reserved, text x and y
    bytes.U8(0).U8(0).U8(0).U8(1).U8(1).U8(0);     // reserved 3, panel font 1, font kind 1, size code 0
    bytes.U8(1).U8(1).U8(0).U8(0).U16(0);          // magnifications 1 and 1, reserved, alignment, reserved
    bytes.U8(0).U8(fields.groups).I16(0).I16(0).I16(0); // label mode, groups, value, message numbers
    bytes.I16(fields.labelTextSize).I16(fields.labelTextSize); // the sizes of the two label texts
    if (fields.library)
        bytes.I32(fields.group1).I32(fields.group2);
    bytes.PaddedText("").PaddedText("");
    bytes.I16(fields.triggerSize).I16(0); // the design-extra words
    StoredAddress(bytes, 0, 0, fields.triggerBit).U8(fields.triggerKind).U8(0).U16(0); // no trigger condition
    return bytes.Bytes();
}

ButtonHeadFields NewButton()
{
    ButtonHeadFields fields;
    fields.designWidth = 0;
    fields.designHeight = 0;
    fields.labelTextSize = 0;
    fields.triggerSize = 0;
    fields.triggerBit = 255;
    fields.triggerKind = 255;
    return fields;
}

std::string MultiLampHead(uint8_t states, uint8_t groupByte, uint32_t monitored, uint8_t fontType, uint16_t number,
                          uint8_t fontDescription, uint8_t monitoredDevice)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(number).U32(0).U32(0);             // part header
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);            // reserved address and bytes
    bytes.U8(8 + 8 + 4).U8(32).U16(1).U16(0).U16(10);         // lamp head
    bytes.PaddedText("Multi").PaddedText("");
    bytes.U8(states).U8(0).U16(0);                            // state block
    StoredAddress(bytes, monitoredDevice, monitored);               // monitored address
    bytes.U8(1).U8(0).Raw(std::string(6, '\0')).I16(100).I16(40).Raw(std::string(32, '\0'));
    bytes.I16(49).I16(19).Raw(std::string(3, '\0')).U8(fontDescription).U8(fontType).U8(2).U8(2).U8(1).U8(0).U8(0x11);
    bytes.U16(0).U8(0).U8(groupByte).I16(0);
    return bytes.Bytes();
}

std::string MultiLampState(uint16_t message, uint8_t colour, const std::string& text)
{
    return ExpectedBytes().U8(1).U8(0).I16(0).U16(message).U8(colour).U8(0).PaddedText(text).Bytes();
}

std::string KeyBlocks(int32_t code, int32_t argument, uint8_t target)
{
    ExpectedBytes bytes;
    bytes.U8(0xC2).U8(0).U8(1).U8(0).I32(code).I32(argument);
    bytes.U8(0).U8(0).U8(0).U8(0).U32(0xFF00FF00);
    return bytes.U8(1).U8(target).U16(0).Bytes();
}

namespace
{
constexpr int16_t kGoldenAnchor[2] = {10, 20};

// The rectangle of 16-bit points at the offset moved by (dx, dy).
void MoveRect(std::string& bytes, uint32_t at, int dx, int dy)
{
    for (uint32_t corner = 0; corner < 4; ++corner)
    {
        const uint32_t place = at + 2 * corner;
        const auto moved = static_cast<uint16_t>(static_cast<int16_t>(Word(bytes, place)) + (corner % 2 == 0 ? dx : dy));
        bytes[place] = static_cast<char>(moved & 0xFF);
        bytes[place + 1] = static_cast<char>(moved >> 8);
    }
}
} // namespace

LaidOutParts LayOutParts(const std::vector<PartGolden>& parts, uint32_t offset, const PartGrid& grid)
{
    LaidOutParts laid;
    std::set<int16_t> scripts;
    ExpectedBytes entries;
    int n = 0;
    for (const PartGolden& part : parts)
    {
        const auto at = offset + static_cast<uint32_t>(laid.area.size());
        // every entry of a part stands at the part's one anchor
        const auto x = static_cast<int16_t>(10 + 8 * (n % grid.columns)), y = static_cast<int16_t>(20 + 4 * (n % grid.rows));
        ++n;
        for (const auto& [family, kind] : part.indexed)
        {
            entries.U8(kFamilyIndexCode).U8(static_cast<uint8_t>(part.bytes[family + 1]));
            entries.U16(Word(part.bytes, family + 2)).I16(x).I16(y).U32(at + family);
            entries.U8(kClassIndexCode).U8(static_cast<uint8_t>(part.bytes[kind + 1]));
            entries.U16(Word(part.bytes, kind + 2)).I16(x).I16(y).U32(at + kind);
        }
        scripts.insert(part.scripts.begin(), part.scripts.end());
        std::string bytes = part.bytes;
        for (uint32_t rect : part.screenRects)
            MoveRect(bytes, rect, x - kGoldenAnchor[0], y - kGoldenAnchor[1]);
        laid.area += bytes;
    }
    laid.entries = entries.Bytes();
    laid.scripts.assign(scripts.begin(), scripts.end());
    return laid;
}

namespace
{
std::vector<PartGolden> OperationParts(const LibraryGroups* library)
{
    const auto Head = [library](uint16_t number, const std::string& name)
    { return golden410::Head(number, name, library); };
    std::vector<PartGolden> parts;
    // The buttons' family heads number the buttons in turn, the commands' the commands, as a save
    // numbers them. The operations of class 51 count together, the bit operations first, then the
    // key operations, then the word operations; the print and script buttons count apart from their
    // commands. A multi button's first member carries the group's name.
    uint16_t family = 0, commands = 0;
    enum : uint16_t { kBitButton = 1, kBitCommand, kKeyButton, kMultiButtonKey, kMultiFunctionKey, kWordButton,
                      kGroupedWordButton };

    // the bit button and command: a set of bit 3 of word 100 (operation 1, option 6) and a momentary
    // set (operation 4, option 5), both with their comment check
    ExpectedBytes bit = KindHead(51, kBitButton, 1, "", "");
    StoredAddress(bit.U8(0xD0).U8(0).U8(0).U8(0).U32(0).U32(0), kWordDevice, 100, 3).U8(6).U8(0).U16(0);
    parts.push_back(Button(TYPE_BIT_BUTTON, Head(++family, "Pump"), bit.Bytes()));
    parts.back().mainAddress = "D 00100.03";
    ExpectedBytes bitCommand = KindHead(51, kBitCommand, 1, "Reset", "bit");
    StoredAddress(bitCommand.U8(0xD0).U8(0).U8(0).U8(1).U32(1).U32(0), kWordDevice, 100, 3).U8(5).U8(0).U16(0);
    parts.push_back(Command(TYPE_BIT_COMMAND, ++commands, bitCommand.Bytes()));
    parts.back().mainAddress = "D 00100.03";

    // the word button writes the constant 1234 to word 300; the command adds 3 (operation 6) to word 301
    // and writes the sum to word 302
    ExpectedBytes word = KindHead(51, kWordButton, 0, "", "");
    StoredAddress(word.U8(0xC2).U8(0).U8(0).U8(0).U32(1234).U32(0), kWordDevice, 300).U8(1).U8(0).U16(0);
    parts.push_back(Button(TYPE_WORD_BUTTON, Head(++family, "Preset"), word.Bytes()));
    parts.back().mainAddress = "D 00300";
    ExpectedBytes add = KindHead(56, 1, 0, "Add", "");
    StoredAddress(add.U8(0x82).U8(0).U8(1).U8(0), kWordDevice, 301).I32(3).U32(0);
    StoredAddress(add, kWordDevice, 302);
    parts.push_back(Command(TYPE_WORD_COMMAND, ++commands, add.Bytes()));
    parts.back().mainAddress = "D 00302";

    // the key button sends Enter (13, argument 1, target 6)
    ExpectedBytes key = KindHead(51, kKeyButton, 0, "", "");
    key.Raw(KeyBlocks(13, 1, 6));
    parts.push_back(Button(TYPE_KEY_BUTTON, Head(++family, "Enter"), key.Bytes()));

    // the screen button goes to base screen 1, the command opens screen 2 as a popup (kind 3)
    ExpectedBytes next1 = KindHead(50, 1, 0, "", "");
    next1.I16(1).U16(0);
    parts.push_back(Button(TYPE_SCREEN_BUTTON, Head(++family, "Next"), next1.Bytes()));
    ExpectedBytes pop = KindHead(71, 1, 0, "Pop", "");
    StoredAddress(pop.U8(0).U8(0).I16(2), 0, 0);
    parts.push_back(Command(TYPE_SCREEN_COMMAND, ++commands, pop.Bytes()));

    // the print button and command of the default settings; each keeps its name in its kind block
    ExpectedBytes print = KindHead(72, 1, 0, "Prt", "");
    print.U32(0).U32(0);
    parts.push_back(Button(TYPE_PRINT_BUTTON, Head(++family, "Prt"), print.Bytes()));
    ExpectedBytes log = KindHead(72, 1, 0, "Log", "");
    log.U32(0).U32(0);
    parts.push_back(Command(TYPE_PRINT_COMMAND, ++commands, log.Bytes()));

    // the script command runs script 2
    ExpectedBytes calc = KindHead(54, 1, 0, "Calc", "");
    calc.I16(2).U16(0);
    parts.push_back(Command(TYPE_SCRIPT_COMMAND, ++commands, calc.Bytes()));
    parts.back().scripts = {2};

    // timer 2 of a constant period of 90 without a period address, started while bit 3 of word 100 is
    // on (the stored kind 4 of the editor's tag condition 1); the editor numbers a timer from 0 to 31
    ExpectedBytes tick = KindHead(58, 1, 0, "Tick", "");
    StoredAddress(tick.I16(2).U8(0).U8(0).U16(90).U16(0), 0, 0);
    const uint16_t timer = ++commands;
    ExpectedBytes started;
    started.U8(12).U8(2).U16(timer).U32(0).U32(0);
    StoredAddress(started, kWordDevice, 100, 3).U8(kBitOnCondition).U8(0).U16(0);
    parts.push_back(Command(TYPE_TIMER, timer, tick.Bytes(), started.Bytes()));

    // a part group "G1" of a second word button, of the first one's word: the main address a kind names
    // is one
    ExpectedBytes grouped = KindHead(51, kGroupedWordButton, 0, "", "");
    StoredAddress(grouped.U8(0xC2).U8(0).U8(0).U8(0).U32(7).U32(0), kWordDevice, 300).U8(1).U8(0).U16(0);
    const std::string marker = PartGroup(1, "G1");
    const PartGolden member = Button(TYPE_WORD_BUTTON, Head(++family, "Seven"), grouped.Bytes());
    const auto memberAt = static_cast<uint32_t>(marker.size());
    parts.push_back({kPartGroup, marker + member.bytes, {{memberAt, memberAt + member.indexed[0].second}}});

    // the multi button and the multi-function command: the group's head, then each member a whole
    // record of its kind, indexed where it stands; the first member takes its family's number, a later
    // member's heads keep none
    constexpr uint16_t kMemberCommand = 0;
    const auto group = [&](int32_t typeCode, const std::string& head, const std::vector<PartGolden>& members)
    {
        PartGolden whole{typeCode, head, {}, {2}};
        for (const PartGolden& member : members)
        {
            const auto at = static_cast<uint32_t>(whole.bytes.size());
            whole.indexed.push_back({at, at + member.indexed[0].second});
            whole.bytes += member.bytes;
        }
        parts.push_back(whole);
    };
    ExpectedBytes pressKey = KindHead(51, kMultiButtonKey, 0, "", "");
    pressKey.Raw(KeyBlocks(13, 1, 6));
    ExpectedBytes runScript = KindHead(54, kMemberCommand, 0, "op", "");
    runScript.I16(2).U16(0);
    group(TYPE_MULTI_BUTTON, ExpectedBytes().U8(16).U8(110).I16(2).I16(0).I16(0).U32(0).U32(0).Bytes(),
          {Button(TYPE_KEY_BUTTON, Head(++family, "Go"), pressKey.Bytes()),
           Command(TYPE_SCRIPT_COMMAND, kMemberCommand, runScript.Bytes())});
    ExpectedBytes keyCommand = KindHead(51, kMultiFunctionKey, 0, "op", "");
    keyCommand.Raw(KeyBlocks(13, 1, 6));
    ExpectedBytes runAgain = KindHead(54, kMemberCommand, 0, "op", "");
    runAgain.I16(2).U16(0);
    group(TYPE_MULTI_FUNCTION_COMMAND, ExpectedBytes().U8(16).U8(111).I16(2).I16(0).I16(0).PaddedText("Go").Bytes(),
          {Command(kKeyCommand, ++commands, keyCommand.Bytes()),
           Command(TYPE_SCRIPT_COMMAND, kMemberCommand, runAgain.Bytes())});

    // the multi lamp of word 200, its two states without a design showing messages 1 and 2 in colours
    // 4 and 5, in no panel font (a panel font's description and type are the font manager's)
    constexpr uint32_t kMultiLampKindBlock = 12 + 12; // after the part header and the reserved bytes
    ExpectedBytes lamp;
    lamp.Raw(MultiLampHead(2, 0, 200, 0, ++commands, 0, kWordDevice));
    if (library != nullptr)
        lamp.I32(library->first).I32(0); // the lamp keeps one group number
    const std::string off = MultiLampState(1, 4, "Off"), on = MultiLampState(2, 5, "On");
    lamp.U16(8).U16(0).U16(static_cast<uint16_t>(8 + off.size())).U16(0).Raw(off).Raw(on);
    parts.push_back({TYPE_MULTI_LAMP, lamp.Bytes(), {{0u, kMultiLampKindBlock}}});
    parts.back().mainAddress = "D 00200";
    return parts;
}
} // namespace

std::vector<PartGolden> OperationPartGoldens()
{
    return OperationParts(nullptr);
}

std::vector<PartGolden> LibraryOperationPartGoldens(const LibraryGroups& groups)
{
    return OperationParts(&groups);
}
} // namespace golden410
