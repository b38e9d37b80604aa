// The records of a sort's rows found by the item data each row carries during the sort: its own
// data, or for a row whose data another row already carries, a stand-in key the table hands out
// (the record's address where no row carries that). The list then sorts its items by their data,
// and only the rows with a stand-in change: every change costs the owner a notice and the list a
// repaint of the row or, with its drawing held meanwhile, of the window when it is let go again.
#pragma once
#include <windows.h>

#include <unordered_map>
#include <unordered_set>

#include "Controls/GridColumnSort.h"

class GridRowsByOwnerData
{
public:
    GridRowsByOwnerData(char type, int ascending, GridColumnSort::ColourNamer colourName);

    // False when another row already carries the record's owner data.
    bool Add(const GridRowRecord& record);
    // A key no row carries, found as the record's: the row carries it for the sort.
    DWORD_PTR AddStandIn(const GridRowRecord& record);
    // The record whose stand-in the item data is, or nullptr for a row's own data.
    const GridRowRecord* StandInRecord(LPARAM itemData) const;
    // The list's comparison of two rows by their item data; the parameter is the table.
    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM table);

private:
    const GridRowRecord* Find(LPARAM itemData) const;

    std::unordered_map<DWORD_PTR, const GridRowRecord*> m_rows;
    std::unordered_set<DWORD_PTR> m_standIns;
    char m_type;
    int m_ascending;
    GridColumnSort::ColourNamer m_colourName;
};
