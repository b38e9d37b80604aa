// The switch-id table of a keypad, alarm-list or alarm-log library: the "MAPSWITCHID" section of its
// file, number to switch id. The entries are read from the keys the section holds, so a count that
// claims more than that costs nothing.
#pragma once
#include <cstdint>

#include "CMap.h"
#include "CString.h"

using CSwitchIdMap = CMap<uint32_t, uint32_t, int32_t, int32_t>;

class SwitchIdTable
{
public:
    // A new map of the file's entries, or null when the section has none (or the file is missing).
    static CSwitchIdMap* Read(const CString& path);
    // One entry "number, switch id"; FALSE for an entry that is left out (either part -1).
    static BOOL ParseEntry(CString entry, uint32_t& number, int32_t& switchId);
};
