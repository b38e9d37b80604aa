#include "SlotTableView.h"

#include "SlotTable.h"

namespace
{
thread_local const SlotTableLayout* t_heldTable = nullptr;
} // namespace

SlotTableView::SlotTableView()
{
    if (t_heldTable != nullptr)
        return;
    m_mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, SlotTableName());
    if (m_mapping == nullptr)
        return;
    m_table = static_cast<const SlotTableLayout*>(
        MapViewOfFile(m_mapping, FILE_MAP_READ, 0, 0, sizeof(SlotTableLayout)));
    t_heldTable = m_table;
}

SlotTableView::SlotTableView(const SlotTableLayout* mapped)
{
    if (t_heldTable != nullptr || mapped == nullptr)
        return;
    m_table = mapped;
    m_lent = true;
    t_heldTable = m_table;
}

SlotTableView::~SlotTableView()
{
    if (m_table != nullptr)
    {
        t_heldTable = nullptr;
        if (!m_lent)
            UnmapViewOfFile(m_table);
    }
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
}

const SlotTableLayout* SlotTableView::Held()
{
    return t_heldTable;
}
