// The figure group of format 2.00 (figure kind byte 4, type 15): the later formats' 16-byte group block,
// its member count a signed 16-bit value at offset 12. It makes no editor object; the document gathers
// the next members into a group. A negative count announces no members.
#pragma once
#include <algorithm>
#include <cstdint>

#include "Format200/Records/CFigureFileRecord.h"
#include "Records/Figures/CFigureGroupFileRecord.h"

namespace ser200
{
class CGroupFileRecord : public CFigureFileRecord<::CFigureGroupFileRecord>
{
public:
    int32_t MemberCount() const
    {
        return std::max(0, static_cast<int32_t>(static_cast<int16_t>(GetGroupMemberCount())));
    }
};
} // namespace ser200
