// The stored body of the simplest user-protocol command, shared by the protocol file tests of every
// format that keeps it.
#pragma once
#include <string>

#include "ExpectedBytes.h"

namespace UserProtocolBodies
{
// A stored address the device manager does not know.
inline std::string NoAddress()
{
    return ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
}

// The condition part of a default command: its size 12, a reserved word and the 12 bytes.
inline std::string DefaultCondition()
{
    return ExpectedBytes().U16(12).U16(0).Raw(std::string(8, '\0')).U8(3).U8(0).U16(0).Bytes();
}

// The body of a command made from a default UserCommSetting: two unknown addresses, an empty frame
// summary, a condition of size 12, no sub-commands, the end marker and an empty name.
inline std::string SmallestBody()
{
    return ExpectedBytes()
        .Raw(NoAddress())
        .Raw(NoAddress())
        .Raw(std::string(8, '\0'))
        .Raw(DefaultCondition())
        .I32(-1)
        .U32(0)
        .Bytes();
}
} // namespace UserProtocolBodies
