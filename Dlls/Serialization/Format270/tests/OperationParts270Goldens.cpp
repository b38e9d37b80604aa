#include "OperationParts270Goldens.h"

#include "LampAndMessage270Goldens.h"

#include "ExpectedBytes.h"
#include "Goldens270.h"
#include "OperationParts330Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden270
{
namespace
{
constexpr uint8_t kBitOperation = 51;

constexpr uint32_t kValueBlockAndAddress = 12 + 8;

bool IsFormat270Kind(int32_t typeCode)
{
    switch (typeCode)
    {
    case TYPE_BIT_BUTTON:
    case TYPE_BIT_COMMAND:
    case TYPE_WORD_BUTTON:
    case TYPE_WORD_COMMAND:
    case TYPE_SCREEN_BUTTON:
    case TYPE_SCREEN_COMMAND:
    case TYPE_KEY_BUTTON:
    case TYPE_PRINT_BUTTON:
    case TYPE_PRINT_COMMAND:
    case TYPE_SCRIPT_COMMAND:
    case TYPE_TIMER:
        return true;
    default:
        return false;
    }
}

// A bit operation's mode block starts with 1 in format 2.70, where 3.30 keeps the editor's option: it
// follows the kind item's head and texts (whose length the item's first byte holds), the value block
// and the operated address.
void ModeBlockOfConstantOne(golden410::PartGolden& part)
{
    const uint32_t kind = part.indexed[0].second;
    if (static_cast<uint8_t>(part.bytes[kind + 1]) != kBitOperation ||
        (part.typeCode != TYPE_BIT_BUTTON && part.typeCode != TYPE_BIT_COMMAND))
        return;
    const auto head = static_cast<uint8_t>(part.bytes[kind]);
    part.bytes[kind + head + kValueBlockAndAddress] = 1;
}
} // namespace

std::vector<golden410::PartGolden> OperationPartGoldens()
{
    std::vector<golden410::PartGolden> parts;
    for (golden410::PartGolden part : golden330::OperationPartGoldens())
    {
        if (!IsFormat270Kind(part.typeCode) || part.indexed.size() != 1)
            continue;
        ModeBlockOfConstantOne(part);
        parts.push_back(part);
    }
    return parts;
}
std::vector<golden410::PartGolden> LampAndMessagePartGoldens(uint8_t messageFontKind)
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

std::string BaseScreenOfParts(const std::string& figureArea, const std::vector<golden410::PartGolden>& parts,
                              int16_t number)
{
    const golden410::LaidOutParts laid = golden410::LayOutParts(parts, BaseScreenPartOffset(figureArea));
    return BaseScreenWithIndex(figureArea, laid.area, ScriptList(laid.scripts), laid.entries, number);
}

std::string PopupScreenOfParts(const std::string& figureArea, const std::vector<golden410::PartGolden>& parts,
                               int16_t number)
{
    const golden410::LaidOutParts laid = golden410::LayOutParts(parts, PopupScreenPartOffset(figureArea));
    return PopupScreenWithIndex(figureArea, laid.area, ScriptList(laid.scripts), laid.entries, number);
}
} // namespace golden270
