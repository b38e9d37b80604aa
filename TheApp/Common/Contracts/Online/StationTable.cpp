/*
 * Copies, sizes and edits the station table, which accepts no exclusion until Reset or a copy
 * gives it entries.
 */
#include "Contracts/Online/StationTable.h"

StationTable::~StationTable() = default;

StationTable& StationTable::CopyFrom(const StationTable& source)
{
    return *this = source;
}

DataRecord& StationTable::Assign(const DataRecord& source)
{
    if (const auto* table = dynamic_cast<const StationTable*>(&source))
        CopyFrom(*table);
    return *this;
}

void StationTable::Reset()
{
    // Entries can survive SetSize, so the loop clears them and drops earlier exclusions.
    m_Stations.SetSize(STATION_COUNT);
    for (int station = 0; station < STATION_COUNT; ++station)
        m_Stations[station] = 0;
}

BOOL StationTable::IsExcluded(int station) const
{
    return station >= 0 && station < m_Stations.GetSize() && m_Stations[station] == 1;
}

BOOL StationTable::SetExcluded(int station, BOOL excluded)
{
    // Before Reset the size is 0, so even station 0 is refused.
    if (station < 0 || station >= m_Stations.GetSize())
        return FALSE;
    m_Stations[station] = excluded ? 1 : 0;
    return TRUE;
}
