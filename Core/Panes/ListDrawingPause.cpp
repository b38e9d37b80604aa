/*
 * Turns a list's redraw off once, however many changes are announced, until the end.
 */
#include "Panes/ListDrawingPause.h"

void ListDrawingPause::Hold()
{
    if (m_held || m_list.GetSafeHwnd() == nullptr)
        return;
    m_list.SetRedraw(FALSE);
    m_held = true;
}

void ListDrawingPause::NoteCellWrite()
{
    // Writes 1 to 16 draw; the 17th holds.
    if (++m_cellsWritten > kCellsDrawnOneByOne)
        Hold();
}

void ListDrawingPause::End()
{
    if (!m_held)
        return;
    m_held = false;
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.SetRedraw(TRUE);
}
