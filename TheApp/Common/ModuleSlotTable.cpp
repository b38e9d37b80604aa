#include "ModuleSlotTable.h"

#include <windows.h>

#include "SlotTable.h"
#include "SlotTableHolders.h"

namespace
{
// Constant-initialised, so a lookup made while other statics are built or destroyed still finds it;
// after the library's detach began it answers nothing and lookups open the table each time.
struct HeldTable
{
    ~HeldTable()
    {
        AcquireSRWLockExclusive(&lock);
        Unmap();
        released = true;
        ReleaseSRWLockExclusive(&lock);
        holders.Leave();
    }

    void Unmap()
    {
        if (table != nullptr)
            UnmapViewOfFile(table);
        table = nullptr;
        known = false;
    }

    // Under the exclusive lock: the view opened, or "no table" noted; false when no view may be held.
    bool Open()
    {
        if (!holders.Join(&ModuleSlotTable::Drop))
            return false;
        HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, SlotTableName());
        if (mapping != nullptr)
        {
            table = static_cast<const SlotTableLayout*>(
                MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(SlotTableLayout)));
            CloseHandle(mapping); // the view keeps the table
        }
        known = true;
        return true;
    }

    uint32_t Entry(int slot) const { return table != nullptr ? table->windows[slot] : 0; }

    SRWLOCK lock = SRWLOCK_INIT;
    const SlotTableLayout* table = nullptr;
    bool known = false; // the table was looked up since the view last went (table null: none exists)
    bool released = false;
    SlotTableHolders holders;
};

HeldTable g_held;
} // namespace

bool ModuleSlotTable::Read(int slot, uint32_t& entry)
{
    AcquireSRWLockShared(&g_held.lock);
    const bool served = g_held.known && !g_held.released;
    if (served)
        entry = g_held.Entry(slot);
    ReleaseSRWLockShared(&g_held.lock);
    if (served)
        return true;

    AcquireSRWLockExclusive(&g_held.lock);
    bool held = !g_held.released && (g_held.known || g_held.Open());
    if (held)
        entry = g_held.Entry(slot);
    ReleaseSRWLockExclusive(&g_held.lock);
    return held;
}

void ModuleSlotTable::Drop()
{
    AcquireSRWLockExclusive(&g_held.lock);
    g_held.Unmap();
    ReleaseSRWLockExclusive(&g_held.lock);
}
