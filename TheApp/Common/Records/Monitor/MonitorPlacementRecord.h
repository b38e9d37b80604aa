// Where a monitor window stood when it last closed, and which optional value columns it showed; the
// project database keeps one per monitor name ("DEBUGGER_HOST_MONITOR", "DEBUGGER_LUMP_MONITOR" ...).
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/Values/DWordListRecord.h"

#pragma pack(push, 1)

class MonitorPlacementRecord : public DWordListRecord
{
public:
    // construction
    MonitorPlacementRecord() = default;
    explicit MonitorPlacementRecord(LPCSTR name) : m_Name(name) {}
    MonitorPlacementRecord(const MonitorPlacementRecord& source) = default;
    MonitorPlacementRecord& operator=(const MonitorPlacementRecord& source) = default;
    ~MonitorPlacementRecord() override;

    // A placement worth applying: a window of some size.
    bool HasSize() const { return m_Width > 0 && m_Height > 0; }

    // attributes
    CString m_Name;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Left = 0;
    int32_t m_Top = 0;
    int32_t m_HexColumn = 0;    // 1: the hexadecimal column was shown
    int32_t m_BinaryColumn = 0; // 1: the binary column was shown
    int32_t m_CommentColumn = 0; // 1: the comment column was shown
};

#pragma pack(pop)
