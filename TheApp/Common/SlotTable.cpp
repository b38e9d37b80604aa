#include "SlotTable.h"

#include <cstdio>

#include "ComponentMessage.h"
#include "ModuleSlotTable.h"
#include "SlotTableView.h"

namespace
{
// Formatted on first use; the update and start-up threads read slots too, and a static is made once.
struct ProcessIdText
{
    ProcessIdText() { _snprintf(text, sizeof(text), "%lu", GetCurrentProcessId()); }
    char text[16] = {};
};
} // namespace

LPCSTR SlotTableName()
{
    static const ProcessIdText name;
    return name.text;
}

HWND GetSlotWindow(int slot)
{
    // Callers pass the fixed constants; an index outside the table would read past the view.
    if (!IsSlotIndex(slot))
        return nullptr;
    if (const SlotTableLayout* held = SlotTableView::Held())
        return SlotEntryToWindow(held->windows[slot]);
    uint32_t entry = 0;
    if (ModuleSlotTable::Read(slot, entry))
        return SlotEntryToWindow(entry);
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, SlotTableName());
    if (mapping == nullptr)
        return nullptr;
    auto* table = static_cast<const SlotTableLayout*>(
        MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(SlotTableLayout)));
    if (table != nullptr)
    {
        entry = table->windows[slot];
        UnmapViewOfFile(table);
    }
    CloseHandle(mapping);
    return SlotEntryToWindow(entry);
}

LRESULT SendToSlot(int slot, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = GetSlotWindow(slot);
    if (window == nullptr)
        return 0;
    return SendComponentMessage(window, message, wParam, lParam);
}

BOOL PostToSlot(int slot, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = GetSlotWindow(slot);
    if (window == nullptr)
        return FALSE;
    return PostMessageA(window, message, wParam, lParam);
}
