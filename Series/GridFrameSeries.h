// What a series build of the grid-frame manager does differently: whether the panel frame is shown at
// first and after start-up, which panel orientations transpose the frame, and three drawing and unit
// rules. Each series folder defines one constant table; the manager asks it, never the build.
#pragma once
#include <cstdint>

struct GridFrameSeries
{
    const char* name;          // "Seva"
    int32_t initialFrameShown; // the frame-shown flag before start-up
    // Not 0: after start-up the frame stays shown only for a project of this model code.
    int32_t frameModelCode;
    // The orientation codes (bit 1 << code) whose panel transposes the frame; 0: the orientation is not
    // asked.
    uint32_t transposingOrientations;
    bool drawGridIsPitchOnly; // WM_GRID_DRAW_GRID draws only the pitch grid
    bool truncatesPitchArea;  // the pitch grid's area is truncated, not rounded
    bool unitSizeByColumn;    // WM_GRID_GET_UNIT_SIZE chooses the unit by the x position in wParam
};

const GridFrameSeries& SevaGridFrameSeries();
const GridFrameSeries& TavoGridFrameSeries();
const GridFrameSeries& LobiGridFrameSeries();
const GridFrameSeries& RaskGridFrameSeries();
const GridFrameSeries& MivoGridFrameSeries();
const GridFrameSeries& BraxGridFrameSeries();
const GridFrameSeries& CimoGridFrameSeries();
