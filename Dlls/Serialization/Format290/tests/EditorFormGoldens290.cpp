#include "EditorFormGoldens290.h"

#include <map>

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
    {TYPE_BIT_BUTTON, true, false, true},      {TYPE_BIT_COMMAND, true, false, true},
    {TYPE_WORD_BUTTON, false, false, true},    {TYPE_WORD_COMMAND, false, false, true},
    {TYPE_SCREEN_BUTTON, false, false, true},  {TYPE_SCREEN_COMMAND, false, false, true},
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

std::vector<golden410::PartGolden> GoldensInInstalledDesigns290(uint8_t messageFontKind, const StateColours& off,
                                                               const StateColours& on)
{
    std::vector<golden410::PartGolden> parts;
    for (const golden410::PartGolden& part : OnTheWordDevice290(PartGoldens290(messageFontKind)))
        if (InstalledDesignOf(part.typeCode) != nullptr)
            parts.push_back(WithInstalledDesign(part, off, on));
    return parts;
}
} // namespace golden290
