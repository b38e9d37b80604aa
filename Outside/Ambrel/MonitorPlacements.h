// The monitors' window placements the database keeps while it is loaded, one per record name
// (compared ignoring case).
#pragma once
#include <windows.h>

#include <map>
#include <string>

#include "Records/Monitor/MonitorPlacementRecord.h"

class MonitorPlacements
{
public:
    // Fills the record from the one stored under its name; 0 when none is (the record stays).
    LRESULT Load(MonitorPlacementRecord* record) const;
    // Stores a copy under the record's name; 0 for a record without a name.
    LRESULT Store(const MonitorPlacementRecord* record);

private:
    static std::string KeyOf(const MonitorPlacementRecord& record);

    std::map<std::string, MonitorPlacementRecord> m_placements;
};
