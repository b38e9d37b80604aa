/*
 * Exchanges column widths with the core by sending it a record that carries the key: Load checks
 * the values that come back, Save sends them as given.
 */
#include "Frame/ColumnWidths.h"

#include "CListCtrl.h"
#include "Contracts/Core/CoreMessages.h"
#include "Records/Values/DWordListRecord.h"
#include "SlotTable.h"

std::vector<int> ColumnWidths::Load(LPCSTR key, int count, int minimum, int replacement)
{
    DWordListRecord stored;
    stored.m_Key = key;
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COLUMN_WIDTHS, 0, reinterpret_cast<LPARAM>(&stored));
    // Columns start at the replacement and keep it when no value is stored: count 3, minimum 20
    // and stored values 80, 5 give 80, 60, 60 with the default replacement.
    std::vector<int> widths(count > 0 ? count : 0, replacement);
    for (int i = 0; i < count && i < stored.m_Values.GetSize(); ++i)
    {
        int width = static_cast<int>(stored.m_Values.GetAt(i));
        widths[i] = width < minimum ? replacement : width;
    }
    return widths;
}

void ColumnWidths::Save(LPCSTR key, const std::vector<int>& widths)
{
    DWordListRecord record;
    record.m_Key = key;
    for (int width : widths)
        record.m_Values.Add(static_cast<DWORD>(width));
    SendToSlot(SLOT_CORE, WM_CORE_SAVE_COLUMN_WIDTHS, 0, reinterpret_cast<LPARAM>(&record));
}

void ColumnWidths::SaveFrom(LPCSTR key, const CListCtrl& list, int count)
{
    std::vector<int> widths;
    for (int column = 0; column < count; ++column)
        widths.push_back(list.GetColumnWidth(column));
    Save(key, widths);
}
