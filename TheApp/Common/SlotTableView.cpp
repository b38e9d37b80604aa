#include "SlotTableView.h"

#include "SlotTable.h"
#include "ThreadPointer.h"

namespace
{
// Read by every message sent to a slot.
ThreadPointer<const SlotTableLayout>& HeldTable()
{
    static ThreadPointer<const SlotTableLayout> held;
    return held;
}
} // namespace

SlotTableView::SlotTableView()
{
    if (HeldTable().Get() != nullptr)
        return;
    m_mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, SlotTableName());
    if (m_mapping == nullptr)
        return;
    m_table = static_cast<const SlotTableLayout*>(
        MapViewOfFile(m_mapping, FILE_MAP_READ, 0, 0, sizeof(SlotTableLayout)));
    HeldTable().Set(m_table);
}

SlotTableView::SlotTableView(const SlotTableLayout* mapped)
{
    if (HeldTable().Get() != nullptr || mapped == nullptr)
        return;
    m_table = mapped;
    m_lent = true;
    HeldTable().Set(m_table);
}

SlotTableView::~SlotTableView()
{
    if (m_table != nullptr)
    {
        HeldTable().Set(nullptr);
        if (!m_lent)
            UnmapViewOfFile(m_table);
    }
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
}

const SlotTableLayout* SlotTableView::Held()
{
    return HeldTable().Get();
}
