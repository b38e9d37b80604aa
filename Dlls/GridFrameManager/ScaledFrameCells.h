// A copy of a frame's cells with every coordinate of both rectangles scaled to device pixels as
// trunc(v × zoom): what each drawing and each frame-cell snap works on.
#pragma once
#include "CArray.h"
#include "CPanelFrame.h"

class ScaledFrameCells
{
public:
    ScaledFrameCells(const CPanelFrame& frame, float zoom);

    int GetCount() const { return m_Cells.GetSize(); }
    const FrameCell& operator[](int index) const { return m_Cells[index]; }

    // trunc(v × zoom)
    static int32_t Scale(int32_t value, float zoom)
    {
        return static_cast<int32_t>(static_cast<float>(value) * zoom);
    }

private:
    CArray<FrameCell, const FrameCell&> m_Cells;
};
