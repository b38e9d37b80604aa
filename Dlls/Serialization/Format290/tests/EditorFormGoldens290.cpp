#include "EditorFormGoldens290.h"

#include "OperationParts270Goldens.h"
#include "Parts290Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden290
{
namespace
{
// Both heads keep their 16-bit number after the length and type bytes.
constexpr size_t kNumberInHead = 2;

void Number(std::string& bytes, uint32_t head, uint16_t number)
{
    bytes.at(head + kNumberInHead) = static_cast<char>(number & 0xFF);
    bytes.at(head + kNumberInHead + 1) = static_cast<char>(number >> 8);
}
} // namespace

golden410::PartGolden AloneInEditorForm(golden410::PartGolden part)
{
    for (const auto& [family, kind] : part.indexed)
    {
        Number(part.bytes, family, 1);
        Number(part.bytes, kind, 1);
    }
    return part;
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
} // namespace golden290
