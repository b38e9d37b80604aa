// The window placements of the online monitors, one per monitor name, kept while the database lives.
#pragma once
#include <windows.h>

#include "CMap.h"
#include "CString.h"
#include "Records/Monitor/MonitorPlacementRecord.h"

class MonitorPlacements
{
public:
    // Fills the record from the placement stored under its name; FALSE (the record untouched) when
    // none is stored or there is no record.
    BOOL Load(MonitorPlacementRecord* record) const;
    // Stores the record under its name (a nameless record is refused).
    BOOL Store(const MonitorPlacementRecord* record);

private:
    CMap<CString, LPCSTR, MonitorPlacementRecord, const MonitorPlacementRecord&> m_placements;
};
