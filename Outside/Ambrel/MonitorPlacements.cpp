/*
 * Keys placements in a map by the name inside each record, so a later store replaces an earlier
 * one under the same name.
 */
#include "MonitorPlacements.h"

BOOL MonitorPlacements::Load(MonitorPlacementRecord* record) const
{
    if (record == nullptr)
        return FALSE;
    MonitorPlacementRecord stored;
    if (!m_placements.Lookup(record->m_Name, stored))
        return FALSE;
    *record = stored;
    return TRUE;
}

BOOL MonitorPlacements::Store(const MonitorPlacementRecord* record)
{
    if (record == nullptr || record->m_Name.IsEmpty())
        return FALSE;
    m_placements.SetAt(record->m_Name, *record);
    return TRUE;
}
