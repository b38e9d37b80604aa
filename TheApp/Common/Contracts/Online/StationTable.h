// The stations of the host mode: entry n is 1 while host station n is excluded from the
// communication. The online window keeps one, the host monitor edits it and the data-acquisition
// library polls by it; the project stores it as "DStationNo.CSV".
#pragma once
#include "CByteArray.h"
#include "Records/DataRecord.h"

class StationTable : public DataRecord
{
public:
    static constexpr int STATION_COUNT = 256;

    // construction: the table starts empty; Reset sizes it
    StationTable() = default;
    StationTable(const StationTable& source) = default;
    StationTable& operator=(const StationTable& source) = default;
    ~StationTable() override;

    // operations
    StationTable& CopyFrom(const StationTable& source);
    DataRecord& Assign(const DataRecord& source) override;
    // STATION_COUNT entries, every station included.
    void Reset();

    // attributes: bounded by the table's size, so a short table reads as all included
    BOOL IsExcluded(int station) const;
    // FALSE for a station beyond the table.
    BOOL SetExcluded(int station, BOOL excluded);

    CByteArray m_Stations;
};
