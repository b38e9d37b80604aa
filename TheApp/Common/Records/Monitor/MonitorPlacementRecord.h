// Where a monitor window was and which optional columns it showed, kept by the project database
// under the record's name (the list key, e.g. "DEBUGGER_REGISTRATION_MONITOR").
#pragma once

#include <cstdint>

#include "Records/Values/DWordListRecord.h"

#pragma pack(push, 1)

class MonitorPlacementRecord : public DWordListRecord
{
public:
    // construction
    MonitorPlacementRecord() = default;
    explicit MonitorPlacementRecord(LPCSTR name) { m_Key = name; }
    MonitorPlacementRecord(const MonitorPlacementRecord& source) = default;
    MonitorPlacementRecord& operator=(const MonitorPlacementRecord& source) = default;
    ~MonitorPlacementRecord() override;

    // attributes: the window rectangle in screen coordinates, then 1/0 per optional column
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Left = 0;
    int32_t m_Top = 0;
    int32_t m_HexShown = 0;
    int32_t m_BinaryShown = 0;
    int32_t m_CommentShown = 0;
};

#pragma pack(pop)
