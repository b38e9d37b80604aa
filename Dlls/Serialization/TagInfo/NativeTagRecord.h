// One tag number of one station in the native tag table, the same 24 bytes in memory and in the file.
// In memory NameReference is unused (the name lives in the group's name list); in the file it is the
// offset of the name from the start of the group.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct NativeTagRecord
{
    uint16_t TagNumber = 0;
    uint16_t Reserved1 = 0;
    uint32_t NameReference = 0;
    uint16_t NameLength = 0;
    uint16_t OwnDimensions[3] = {0, 0, 0};       // last dimension first
    uint16_t EnclosingDimensions[3] = {0, 0, 0}; // last dimension first
    uint16_t Reserved2 = 0;
};
#pragma pack(pop)
static_assert(sizeof(NativeTagRecord) == 24, "a native tag record is 24 bytes");
