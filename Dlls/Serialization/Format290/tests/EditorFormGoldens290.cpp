#include "EditorFormGoldens290.h"

#include <cstring>
#include <map>

#include "ComplexDesigns290.h"
#include "OperationParts270Goldens.h"
#include "Parts290Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden290
{
namespace
{
// Both heads keep their 16-bit number after the length and type bytes.
constexpr size_t kNumberInHead = 2;
constexpr uint8_t kOperation51 = 51;
// The inputs keep their option block's offset, from the kind section's start, in the third word after
// the section's head; the block's second byte is the input order number.
constexpr size_t kOptionBlockWord = 8, kOrderInOptions = 1;

// Where a kind draws its kind number: when numbered, from the type-51 counter (bit and key parts) or
// from a counter of its own (the print, script and timer parts, and every kind the table leaves out);
// when filled, from the counter of its stored operation type.
struct KindDraws
{
    int32_t typeCode;
    bool numberedFrom51;
    bool numberedFromOwn;
    bool filledFromOperation;
};
const KindDraws kDraws[] = {
    {TYPE_BIT_BUTTON, true, false, true},     {TYPE_BIT_COMMAND, true, false, true},
    {TYPE_WORD_BUTTON, false, false, true},   {TYPE_WORD_COMMAND, false, false, true},
    {TYPE_SCREEN_BUTTON, false, false, true}, {TYPE_SCREEN_COMMAND, false, false, true},
    {TYPE_KEY_BUTTON, true, false, false},
};

KindDraws DrawsOf(int32_t typeCode)
{
    for (const KindDraws& draws : kDraws)
        if (draws.typeCode == typeCode)
            return draws;
    return {typeCode, false, true, false};
}

void Number(std::string& bytes, uint32_t head, uint16_t number)
{
    bytes.at(head + kNumberInHead) = static_cast<char>(number & 0xFF);
    bytes.at(head + kNumberInHead + 1) = static_cast<char>(number >> 8);
}

// A save numbers the numeric and the character inputs 0, 1 ... a kind, in their order by position, which
// here is the screen order (the screens hold one input of each kind).
void NumberInputs(std::vector<golden410::PartGolden>& parts)
{
    std::map<int32_t, uint8_t> next;
    for (golden410::PartGolden& part : parts)
        if (part.typeCode == TYPE_NUM_INPUT || part.typeCode == TYPE_CHR_INPUT)
        {
            const uint32_t kind = part.indexed[0].second;
            uint32_t options = 0;
            const size_t head = static_cast<uint8_t>(part.bytes.at(kind));
            memcpy(&options, part.bytes.data() + kind + head + kOptionBlockWord, sizeof options);
            part.bytes.at(kind + options + kOrderInOptions) = static_cast<char>(next[part.typeCode]++);
        }
}

// The generated calendar's weekday 7 is no day, which a load leaves as the new editor record has it: the
// day of the load. Its editor form takes a day, Wednesday (3), so that it is the same on every day. The
// weekday is byte 27 of the display block, after the 24-byte head, the kind head, "\0Cal\0\0" and the
// empty comment.
golden410::PartGolden WithAWeekday(golden410::PartGolden part)
{
    constexpr size_t kWeekday = 24 + 10 + 6 + 4 + 27;
    constexpr char kWednesday = 3;
    if (part.typeCode == TYPE_CALENDAR)
        part.bytes.at(kWeekday) = kWednesday;
    return part;
}

uint8_t OperationType(const golden410::PartGolden& part)
{
    return static_cast<uint8_t>(part.bytes.at(part.indexed[0].second + 1));
}
} // namespace

std::vector<golden410::PartGolden> InEditorForm(std::vector<golden410::PartGolden> parts)
{
    uint16_t common = 0;
    std::map<uint8_t, uint16_t> operations;
    std::map<int32_t, uint16_t> own;
    for (golden410::PartGolden& part : parts)
    {
        const KindDraws draws = DrawsOf(part.typeCode);
        const uint32_t family = part.indexed[0].first, kind = part.indexed[0].second;
        Number(part.bytes, family, ++common);
        if (draws.numberedFrom51)
            Number(part.bytes, kind, ++operations[kOperation51]);
        if (draws.numberedFromOwn)
            Number(part.bytes, kind, ++own[part.typeCode]);
    }
    for (golden410::PartGolden& part : parts)
        if (DrawsOf(part.typeCode).filledFromOperation)
            Number(part.bytes, part.indexed[0].second, ++operations[OperationType(part)]);
    NumberInputs(parts);
    return parts;
}

golden410::PartGolden AloneInEditorForm(golden410::PartGolden part)
{
    return InEditorForm({part})[0];
}

std::vector<golden410::PartGolden> GoldensWithoutDesigns290(uint8_t messageFontKind)
{
    std::vector<golden410::PartGolden> parts = golden270::OperationPartGoldens();
    for (const golden410::PartGolden& part : OperationModeGoldens290())
        parts.push_back(part);
    for (const golden410::PartGolden& part : PartGoldens290(messageFontKind))
        if (part.typeCode == TYPE_MULTI_LAMP || part.typeCode == TYPE_PICTURE_DISPLAY)
            parts.push_back(part);
    return parts;
}

std::vector<golden410::PartGolden>
GoldensInInstalledDesigns290(uint8_t messageFontKind, const StateColours& off, const StateColours& on)
{
    std::vector<golden410::PartGolden> parts;
    for (const golden410::PartGolden& part :
         WithoutExpressions290(OnTheWordDevice290(PartGoldens290(messageFontKind))))
        if (InstalledDesignOf(part.typeCode) != nullptr)
            parts.push_back(WithInstalledDesign(WithAWeekday(part), off, on));
        else if (IsComplexDesignKind(part.typeCode))
        {
            parts.push_back(InComplexDesign(part, off, on));
            if (part.typeCode == TYPE_SELECTOR_SWITCH)
                parts.push_back(ThreeNotchSelectorInComplexDesign(part, off, on));
        }
    return parts;
}

golden410::PartGolden NumDisplayInTheFrameDesign290(uint8_t messageFontKind, const StateColours& off,
                                                    const StateColours& on)
{
    for (const golden410::PartGolden& part :
         WithoutExpressions290(OnTheWordDevice290(PartGoldens290(messageFontKind))))
        if (part.typeCode == TYPE_NUM_DISPLAY)
            return WithInstalledDesign(part, NumberFrameDesign(), off, on);
    return {};
}
} // namespace golden290
