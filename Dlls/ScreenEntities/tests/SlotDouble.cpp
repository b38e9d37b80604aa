/*
 * The constructor reads the slot's holder before registering its own window, so the destructor can
 * register that holder again, if there was one.
 */
#include "SlotDouble.h"

#include "SlotTable.h"

SlotDouble::SlotDouble(ComponentSlotTable& table, int slot, RecordingWindow::Script script)
    : m_table(table), m_slot(slot), m_previous(GetSlotWindow(slot)), m_window(std::move(script), HWND_MESSAGE)
{
    m_table.RegisterSlot(m_slot, m_window.Handle());
}

SlotDouble::~SlotDouble()
{
    m_table.UnregisterSlot(m_window.Handle());
    if (m_previous != nullptr)
        m_table.RegisterSlot(m_slot, m_previous);
}
