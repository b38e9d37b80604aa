#include "Controls/GridRowsByOwnerData.h"

#include <utility>

GridRowsByOwnerData::GridRowsByOwnerData(char type, int ascending, GridColumnSort::ColourNamer colourName)
    : m_type(type), m_ascending(ascending), m_colourName(std::move(colourName))
{
}

bool GridRowsByOwnerData::Add(const GridRowRecord& record)
{
    return m_rows.emplace(record.ownerItemData, &record).second;
}

DWORD_PTR GridRowsByOwnerData::AddStandIn(const GridRowRecord& record)
{
    auto key = reinterpret_cast<DWORD_PTR>(&record);
    while (!m_rows.emplace(key, &record).second)
        ++key; // an owner's number that happens to equal the address
    m_standIns.insert(key);
    return key;
}

const GridRowRecord* GridRowsByOwnerData::StandInRecord(LPARAM itemData) const
{
    return m_standIns.count(static_cast<DWORD_PTR>(itemData)) != 0 ? Find(itemData) : nullptr;
}

const GridRowRecord* GridRowsByOwnerData::Find(LPARAM itemData) const
{
    const auto found = m_rows.find(static_cast<DWORD_PTR>(itemData));
    return found != m_rows.end() ? found->second : nullptr;
}

int CALLBACK GridRowsByOwnerData::Compare(LPARAM first, LPARAM second, LPARAM table)
{
    const auto* self = reinterpret_cast<const GridRowsByOwnerData*>(table);
    const GridRowRecord* a = self->Find(first);
    const GridRowRecord* b = self->Find(second);
    if (a == nullptr || b == nullptr)
        return 0;
    const int order = GridColumnSort::Compare(self->m_type, *a, *b, self->m_colourName);
    return self->m_ascending != 0 ? order : -order;
}
