// The records of a sort's rows found by their rows' own item data, for a list whose rows all carry
// different data: the list then sorts its items as they are. Otherwise each item's data is swapped
// for its record and back, and every change costs the owner a notice and the list either a repaint
// of the row or, with its redraw switched off meanwhile, an update of its scroll bars when it is
// switched on again.
#pragma once
#include <windows.h>

#include <unordered_map>

#include "Controls/GridColumnSort.h"

class GridRowsByOwnerData
{
public:
    GridRowsByOwnerData(char type, int ascending, GridColumnSort::ColourNamer colourName);

    // False when another row already carries the record's owner data.
    bool Add(const GridRowRecord& record);
    // The list's comparison of two rows by their item data; the parameter is the table.
    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM table);

private:
    const GridRowRecord* Find(LPARAM itemData) const;

    std::unordered_map<DWORD_PTR, const GridRowRecord*> m_rows;
    char m_type;
    int m_ascending;
    GridColumnSort::ColourNamer m_colourName;
};
