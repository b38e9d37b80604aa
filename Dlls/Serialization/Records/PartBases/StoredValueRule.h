// The one rule by which a stored 32-bit value (a limit or operand constant, a range end, a scale value)
// becomes the editor's value: the editor's data type says how its bits read, as a float for real data,
// unsigned for the unsigned 32-bit type and signed for every other type.
#pragma once
#include <array>
#include <cstdint>

namespace StoredValueRule
{
enum class Form
{
    Signed,
    Unsigned,
    Float,
};

// How the bits of a value of the editor's data type read.
Form FormOf(int editorDataType);
double ToEditor(uint32_t bits, int editorDataType);
// The value in the first four bytes of a stored field.
template <size_t N> double ToEditor(const std::array<uint8_t, N>& field, int editorDataType)
{
    static_assert(N >= 4, "a stored value takes four bytes");
    const uint32_t bits = static_cast<uint32_t>(field[0]) | static_cast<uint32_t>(field[1]) << 8 |
                          static_cast<uint32_t>(field[2]) << 16 | static_cast<uint32_t>(field[3]) << 24;
    return ToEditor(bits, editorDataType);
}
} // namespace StoredValueRule
