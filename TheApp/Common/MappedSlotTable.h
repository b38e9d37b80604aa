// The slot table mapped once for a component window's life and lent to each request through a
// SlotTableView: a drawing asks the table for every colour and pattern it converts and sends each
// part on to the managers, and mapping it afresh for each lookup costs more than the drawing. The mapping is the live table, so every request still reads
// the slots as they are.
#pragma once
#include <windows.h>

struct SlotTableLayout;

class MappedSlotTable
{
public:
    MappedSlotTable() = default;
    ~MappedSlotTable();
    MappedSlotTable(const MappedSlotTable&) = delete;
    MappedSlotTable& operator=(const MappedSlotTable&) = delete;

    // The mapped table, mapped at the first call that finds it; null while the table does not exist.
    const SlotTableLayout* Table();

private:
    HANDLE m_mapping = nullptr;
    const SlotTableLayout* m_table = nullptr;
};
