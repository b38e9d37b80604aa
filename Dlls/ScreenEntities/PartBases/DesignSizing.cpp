/*
 * Asks the representation manager for a design's metrics and moves only the record's end point,
 * keeping its start point.
 */
#include "PartBases/DesignSizing.h"

#include "CPoint.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "SlotTable.h"

bool SizeToDesign(PartsRecord& record)
{
    // The request gets a copy, not the caller's record.
    PartsRecord design(record);
    int32_t metrics[4] = {};
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_METRICS, reinterpret_cast<WPARAM>(&design),
                   reinterpret_cast<LPARAM>(metrics)) != 1)
        return false;
    // Metrics 10, 20, 110, 60 put the end point 100 right of and 40 below the start.
    record.m_EndPoint = CPoint(record.m_StartPoint.x + (metrics[2] - metrics[0]),
                               record.m_StartPoint.y + (metrics[3] - metrics[1]));
    record.m_Flags |= PART_FLAG_SIZED_TO_DESIGN;
    return true;
}
