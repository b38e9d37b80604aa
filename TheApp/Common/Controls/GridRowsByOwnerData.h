// The places a sort gives the rows, found by the item data each row carries during the sort: its own
// data, or for a row whose data another row already carries, a stand-in key the table hands out. The
// list then moves its rows by their data to their places in one sort of its own, and only the rows
// with a stand-in change: every change costs the owner a notice and the list a repaint of the row or,
// with its drawing held meanwhile, of the window when it is let go again. The list asks for a row's
// place in every comparison, so the table is a flat one with no block per row.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

class GridRowsByOwnerData
{
public:
    // A table for as many rows.
    explicit GridRowsByOwnerData(size_t rows);

    // False when another row already carries the data.
    bool Add(DWORD_PTR itemData, uint32_t place);
    // A key no row carries, found as the place's: the row carries it for the sort. Every row's own data
    // is added first.
    DWORD_PTR AddStandIn(uint32_t place, uint32_t row);
    // The place given with the key, kNone for a key never added.
    uint32_t PlaceOf(DWORD_PTR key) const;
    // The row a stand-in was handed out for, kNone for a row's own data or a key never added.
    uint32_t StandInRow(DWORD_PTR key) const;
    // The list's comparison of two rows by their item data: the one of the earlier place first; the
    // parameter is the table.
    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM table);

    static constexpr uint32_t kNone = UINT32_MAX;

private:
    struct Slot
    {
        DWORD_PTR key = 0;
        uint32_t place = kNone;    // kNone: a free slot
        uint32_t standInRow = kNone; // the row of a stand-in
    };

    size_t SlotOf(DWORD_PTR key) const;

    std::vector<Slot> m_slots; // open addressing, a power of two at least twice the rows
    unsigned m_shift = 0;
    DWORD_PTR m_nextStandIn;
};
