#include "ProjectFile420Golden.h"

#include "ExpectedBytes.h"

namespace golden420
{
namespace
{
constexpr size_t kVersionSecond = 4;
constexpr size_t kByte68 = 68;
constexpr size_t kByte70 = 70;
constexpr size_t kByte115 = 115;
constexpr size_t kStationTail = 132;
} // namespace

std::string ExpectedImage(const std::vector<golden410::User>& stored, uint8_t model, const Values420& values,
                          Trailing form)
{
    std::string image = golden410::ExpectedImage(stored, model);
    const uint16_t body = static_cast<uint16_t>(600 + 28 * stored.size());
    image[0] = static_cast<char>(body & 0xFF);
    image[1] = static_cast<char>(body >> 8);
    image[kVersionSecond] = 0x20;
    image[kByte68] = static_cast<char>(values.byte68);
    image[kByte70] = static_cast<char>(values.byte70);
    if (values.bit115b6)
        image[kByte115] = static_cast<char>(image[kByte115] | 0x40);
    ExpectedBytes tail;
    tail.U8(values.bits132).U8(0).I16(values.word134).I16(values.word136).I16(values.word138);
    image.insert(kStationTail, tail.Bytes());
    const int count = values.trailingCount < 0 ? 0 : values.trailingCount;
    ExpectedBytes trailing;
    if (form == Trailing::WholeBlock)
        return image + trailing.U32(8).U8(static_cast<uint8_t>(count)).U8(0).U16(0).Bytes();
    trailing.U32(static_cast<uint32_t>(8 + 8 * count)).U8(static_cast<uint8_t>(count)).U8(0).U16(0);
    trailing.Raw(std::string(static_cast<size_t>(8 * count), '\0'));
    return image + trailing.Bytes();
}
} // namespace golden420
