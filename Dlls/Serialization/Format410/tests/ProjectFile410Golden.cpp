#include "ProjectFile410Golden.h"

#include "ExpectedBytes.h"

namespace golden410
{
namespace
{
std::string Field(const std::string& text, size_t width)
{
    std::string bytes = text.substr(0, width);
    bytes.resize(width, '\0');
    return bytes;
}

ExpectedBytes& Address(ExpectedBytes& b, uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return b.U8(device).U8(station).U8(bit).U8(0).U32(number);
}
ExpectedBytes& Unknown(ExpectedBytes& b)
{
    return Address(b, 0, 0, 255, 0);
}

} // namespace

std::string ExpectedImage(const std::vector<User>& stored, uint8_t model)
{
    const uint32_t n = static_cast<uint32_t>(stored.size());
    ExpectedBytes b;
    // header
    b.U16(static_cast<uint16_t>(584 + 28 * n)).U16(0).U8(0x10).U8(0x00).U8(0x04).U8(3).U32(0x11223344).U32(0);
    b.U8(model).U8(0x02).U8(1).U8(2).U8(3).U8(0xFF).U16(0);
    // option block 24 to 55
    b.I16(7).I16(-2).I16(0).U8(255).U8(1).I16(9).U8(64).U8(0);
    Address(b, 1, 2, 255, 0x100);
    b.U8(1).U8(0xAB).U8(1).U8(0).U8(1).U8(0).I16(0).U32(77);
    // 56 to 131
    Address(b, 1, 0, 5, 0x20);
    b.I16(1).Raw(std::string(10, '\0'));
    b.U8(0).U8(1).I16(0);
    Unknown(b);
    b.U8(0x01).U8(0).U8(0x08).U8(0).U8(0x27).U8(1).U16(0).U8(1).U8(0x33).U8(1).U8(0);
    Address(b, 1, 1, 255, 0x55);
    b.I16(0).I16(0);
    b.U8(1).U8(0xFE).U8(0xFF).U8(0x3F);
    Unknown(b);
    b.Raw("ABCDEFGH");
    // names 132 to 275
    b.Raw(Field("Line", 52)).Raw(Field("Plant A", 44)).Raw(Field("", 44)).U32(0x01020304);
    // message format 276 to 287
    b.U8(1).U8(3).U8(2).U8(0);
    Unknown(b);
    // project script 288 to 303, switched off
    b.U16(0).U16(0).Raw(std::string(8, '\0')).U8(255).U8(0).U16(0);
    // user list head 304 to 327
    b.U32(280 + 28 * n).U8(0x14).U8(static_cast<uint8_t>(n)).U8(3).U8(9);
    Unknown(b);
    Unknown(b);
    for (const User& user : stored)
        b.Raw(Field(user.name, 8)).U8(0).U8(user.level).U16(user.permissions).Raw(Field(user.secondText, 16));
    b.Raw(Field("ui 7", 16)).Raw(Field("Operators", 16)).Raw(Field("Maintenance team", 16));
    b.Raw(std::string(13 * 16, '\0'));
    return b.Bytes();
}

} // namespace golden410
