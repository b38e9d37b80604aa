#include "OperationBases270Goldens.h"

#include "ExpectedBytes.h"

namespace golden270
{
namespace
{
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}
} // namespace

std::string ButtonBase(uint8_t flags)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(7).U16(0).U16(0).U16(1).U32(0);
    bytes.I16(0).I16(0).I16(99).I16(39).U8(flags).U8(0).I16(7).U32(0);
    Address(bytes, 0, 255, 0);
    bytes.I16(100).I16(40).I16(77).I16(77).U8(1).U8(1).U8(2).U8(1);
    bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
    bytes.U8(255).U8(0).U16(0).I16(97).I16(37).U8(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1);
    bytes.U8(0).U8(0x22).U16(0).U8(0).U8(0).U16(0).I16(0).I16(0).U16(4).U16(4);
    bytes.PaddedText("").PaddedText("");
    bytes.U16(12).U16(0);
    return Address(bytes, 0, 0, 0).U8(3).U8(0).U16(0).Bytes();
}

std::string CommandBase(uint8_t storedConditionType)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    const uint8_t bit = storedConditionType == 3 ? 0 : 255;
    return Address(bytes, 0, bit, 0).U8(storedConditionType).U8(0).U16(0).Bytes();
}
} // namespace golden270
