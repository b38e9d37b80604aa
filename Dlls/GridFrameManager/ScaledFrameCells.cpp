/*
 * Scales the cells once, at construction, and keeps their positions, so the frame's piece and
 * touch lists index this copy as well.
 */
#include "ScaledFrameCells.h"

namespace
{
void ScaleRect(RECT& rect, float zoom)
{
    rect.left = ScaledFrameCells::Scale(rect.left, zoom);
    rect.top = ScaledFrameCells::Scale(rect.top, zoom);
    rect.right = ScaledFrameCells::Scale(rect.right, zoom);
    rect.bottom = ScaledFrameCells::Scale(rect.bottom, zoom);
}
} // namespace

ScaledFrameCells::ScaledFrameCells(const CPanelFrame& frame, float zoom)
{
    m_Cells.SetSize(frame.GetCellCount());
    for (int index = 0; index < frame.GetCellCount(); ++index)
    {
        // Only the two rectangles are scaled; the copied offsets stay in screen units.
        FrameCell cell = frame.CellAt(index);
        ScaleRect(cell.m_Outer, zoom);
        ScaleRect(cell.m_Inner, zoom);
        m_Cells[index] = cell;
    }
}
