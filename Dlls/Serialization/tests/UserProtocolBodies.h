// The stored body of the simplest user-protocol command, shared by the protocol file tests of every
// format that keeps it.
#pragma once
#include <string>

#include "ExpectedBytes.h"

namespace UserProtocolBodies
{
// The body of a command made from a default UserCommSetting: two unknown addresses, an empty frame
// summary, a condition of size 12, no sub-commands, the end marker and an empty name.
inline std::string SmallestBody()
{
    const std::string noAddress = ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
    return ExpectedBytes()
        .Raw(noAddress)
        .Raw(noAddress)
        .Raw(std::string(8, '\0'))
        .U16(12)
        .U16(0)
        .Raw(std::string(8, '\0'))
        .U8(3)
        .U8(0)
        .U16(0)
        .I32(-1)
        .U32(0)
        .Bytes();
}
} // namespace UserProtocolBodies
