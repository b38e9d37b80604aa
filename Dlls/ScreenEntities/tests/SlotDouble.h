// A recording window that stands in a component slot while it lives: the base of the doubles of the
// components the screen-object library calls. The slot goes back to what held it before.
#pragma once
#include "ComponentSlotTable.h"
#include "RecordingWindow.h"

class SlotDouble
{
public:
    // construction
    SlotDouble(ComponentSlotTable& table, int slot, RecordingWindow::Script script);
    virtual ~SlotDouble();
    SlotDouble(const SlotDouble&) = delete;
    SlotDouble& operator=(const SlotDouble&) = delete;

    // attributes
    RecordingWindow& Window() { return m_window; }
    const RecordingWindow& Window() const { return m_window; }

private:
    ComponentSlotTable& m_table;
    int m_slot;
    HWND m_previous;
    RecordingWindow m_window;
};
