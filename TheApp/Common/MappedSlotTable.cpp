#include "MappedSlotTable.h"

#include "SlotTable.h"

MappedSlotTable::~MappedSlotTable()
{
    if (m_table != nullptr)
        UnmapViewOfFile(m_table);
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
}

const SlotTableLayout* MappedSlotTable::Table()
{
    if (m_table != nullptr)
        return m_table;
    m_mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, SlotTableName());
    if (m_mapping == nullptr)
        return nullptr;
    m_table = static_cast<const SlotTableLayout*>(
        MapViewOfFile(m_mapping, FILE_MAP_READ, 0, 0, sizeof(SlotTableLayout)));
    if (m_table == nullptr)
    {
        CloseHandle(m_mapping);
        m_mapping = nullptr;
    }
    return m_table;
}
