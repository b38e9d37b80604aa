// One cell of a panel frame, one line of a frame file: its offset and its outer and inner rectangles
// (both with the offset already added), in screen units of the panel. Cells named "FRM" are pieces of
// the housing frame; every other cell is a touch cell.
#pragma once
#include <windows.h>

#include <cstdint>

enum FrameCellKind : uint16_t
{
    FRAME_CELL_PIECE = 0,
    FRAME_CELL_TOUCH = 1,
};

#pragma pack(push, 1)

struct FrameCell
{
    int32_t m_OffsetX = 0;
    int32_t m_OffsetY = 0;
    RECT m_Outer = {};
    RECT m_Inner = {};
    uint16_t m_Kind = FRAME_CELL_TOUCH;
    uint16_t m_Reserved1 = 0;
    uint16_t m_Reserved2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(FrameCell) == 46, "FrameCell layout");
