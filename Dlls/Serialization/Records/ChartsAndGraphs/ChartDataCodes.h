// The data types of the editor's bar graphs and meters (0 to 6) and the codes their records store in
// the low four bits of a data-type byte, in both directions. A type outside the table keeps the byte as
// it was, and a code outside it keeps the editor's type, so that neither is lost.
#pragma once
#include <cstdint>
#include <iterator>

namespace ChartDataCodes
{
inline constexpr uint8_t kCodes[] = {2, 3, 10, 11, 1, 9, 13};
inline constexpr uint8_t kCodeBits = 0x0F;

// The stored byte: its high bits as they were, the type's code in the low ones.
constexpr uint8_t CodeOf(uint32_t editorType, uint8_t current)
{
    return editorType < std::size(kCodes) ? static_cast<uint8_t>((current & ~kCodeBits) | kCodes[editorType])
                                          : current;
}

constexpr uint32_t TypeOf(uint8_t code, uint32_t current)
{
    for (uint32_t type = 0; type < std::size(kCodes); ++type)
        if (kCodes[type] == (code & kCodeBits))
            return type;
    return current;
}

// The same for a record that knows whole-number data only: the real type's code keeps the editor's type.
constexpr uint32_t WholeTypeOf(uint8_t code, uint32_t current)
{
    constexpr uint32_t kRealType = 6;
    const uint32_t type = TypeOf(code, current);
    return type == kRealType && (code & kCodeBits) == kCodes[kRealType] ? current : type;
}
} // namespace ChartDataCodes
