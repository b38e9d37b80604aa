// The state the screen-object library keeps for one object in the document that shows it (through
// the child frame's messages 6069 and 6070); the core carries it only as a whole.
#pragma once

#include <array>
#include <cstdint>

#pragma pack(push, 1)

struct ObjectStateRecord
{
    std::array<uint32_t, 2> m_field1 = {};
    std::array<uint16_t, 3> m_field2 = {};
    uint32_t m_field3 = 0;
};

#pragma pack(pop)

static_assert(sizeof(ObjectStateRecord) == 18, "ObjectStateRecord layout");
