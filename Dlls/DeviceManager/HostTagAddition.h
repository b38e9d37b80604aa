// Adding a controller tag to its host's list: a tag already listed (same name and scope, ignoring
// case) is counted once more; a new tag is appended under its key, or, with a key beyond the usage
// table, under the lowest free key, which is written back into the caller's record.
#pragma once

#include <cstdint>

#include "ControllerTagTable.h"

class HostTagAddition
{
public:
    // 0, or E_FAIL when no key from 1 to 65533 is free (the list and the usage table untouched).
    // A host outside 0 to 31 has no list: E_FAIL.
    static int32_t Add(ControllerTagTable& table, int32_t host, TagEntry& entry);

    // Keys from 65534 up lie outside the usage table; each takes the lowest free key instead.
    static bool InUsageRange(int32_t key) { return key >= 1 && key < kTagKeyCount; }

private:
    static void MarkUsed(ControllerTagTable& table, int32_t host, int32_t key);
    // The lowest key the usage table shows free; without a table, the lowest key no entry holds.
    static int32_t LowestFreeKey(const ControllerTagTable& table, int32_t host,
                                 const std::vector<TagEntry>& list);
};
