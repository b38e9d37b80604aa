#include "Controls/GridRowsByOwnerData.h"

GridRowsByOwnerData::GridRowsByOwnerData(size_t rows)
    : m_nextStandIn(reinterpret_cast<DWORD_PTR>(this)) // a value no owner is likely to use
{
    unsigned bits = 4;
    while ((size_t{1} << bits) < 2 * rows)
        ++bits;
    m_slots.resize(size_t{1} << bits);
    m_shift = 64 - bits;
}

// The slot of the key, or the free slot where it goes.
size_t GridRowsByOwnerData::SlotOf(DWORD_PTR key) const
{
    const size_t mask = m_slots.size() - 1;
    size_t slot = static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
    while (m_slots[slot].place != kNone && m_slots[slot].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

uint32_t GridRowsByOwnerData::PlaceOf(DWORD_PTR key) const
{
    return m_slots[SlotOf(key)].place;
}

bool GridRowsByOwnerData::Add(DWORD_PTR itemData, uint32_t place)
{
    Slot& slot = m_slots[SlotOf(itemData)];
    if (slot.place != kNone)
        return false;
    slot = Slot{itemData, place};
    return true;
}

DWORD_PTR GridRowsByOwnerData::AddStandIn(uint32_t place, uint32_t row)
{
    while (!Add(m_nextStandIn, place))
        ++m_nextStandIn; // an owner's number that happens to equal it
    m_slots[SlotOf(m_nextStandIn)].standInRow = row;
    return m_nextStandIn++;
}

uint32_t GridRowsByOwnerData::StandInRow(DWORD_PTR key) const
{
    return m_slots[SlotOf(key)].standInRow;
}

int CALLBACK GridRowsByOwnerData::Compare(LPARAM first, LPARAM second, LPARAM table)
{
    const auto* self = reinterpret_cast<const GridRowsByOwnerData*>(table);
    const uint32_t a = self->PlaceOf(static_cast<DWORD_PTR>(first));
    const uint32_t b = self->PlaceOf(static_cast<DWORD_PTR>(second));
    if (a == kNone || b == kNone)
        return 0; // a row the sort did not see keeps no order
    return a < b ? -1 : (a > b ? 1 : 0);
}
