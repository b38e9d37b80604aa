// The slot table as this library holds it between requests: one read-only view, mapped at the first
// lookup and kept, so a lookup reads one entry of the live shared table instead of opening, mapping and
// closing it (four system calls, each a round trip to the server under Wine). Every library has its own
// (each compiles in the common source) and its threads share it. The view goes when the table's owner
// makes or closes the table (see SlotTableHolders) and when the library detaches; the next lookup opens
// the table again. "No table" is remembered the same way until the owner makes one.
#pragma once
#include <cstdint>

class ModuleSlotTable
{
public:
    // Reads the entry of the slot (0 when empty or when there is no table) into `entry`; false when the
    // library holds no view and cannot (the caller then opens the table for the one lookup).
    static bool Read(int slot, uint32_t& entry);
    // Lets the view go; the next lookup opens the table afresh.
    static void Drop();
};
