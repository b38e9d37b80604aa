#include "CGridFrameManager.h"

#include <cmath>
#include <limits>

#include "CGridPainter.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ScaledFrameCells.h"
#include "SlotTable.h"

namespace
{
constexpr COLORREF kFrameColour = 0x00C0C0C0;

bool MovesY(int edge)
{
    return edge == 1 || edge == 2 || edge == 5 || edge == 6 || edge == 9 || edge == 10 || edge == -1;
}

bool MovesX(int edge)
{
    return edge == 4 || edge == 8 || edge == 5 || edge == 6 || edge == 9 || edge == 10 || edge == -1;
}

bool Contains(const RECT& rect, const POINT& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Moves the point onto the nearer edges of the rectangle that the edge code names; false for a code
// that names no edge.
bool SnapToEdges(const RECT& rect, POINT& point, int edge)
{
    int32_t middleX = (rect.left + rect.right) / 2;
    int32_t middleY = (rect.top + rect.bottom) / 2;
    switch (edge)
    {
    case 1:
    case 2:
        point.y = point.y < middleY ? rect.top : rect.bottom;
        return true;
    case 4:
    case 8:
        point.x = point.x < middleX ? rect.left : rect.right;
        return true;
    case 5:
    case 6:
    case 9:
    case 10:
        point.x = point.x < middleX ? rect.left : rect.right;
        point.y = point.y < middleY ? rect.top : rect.bottom;
        return true;
    }
    return false;
}

// The distance to the nearest line of a step: back to it up to half a step, else on to the next.
int32_t PitchCorrection(int32_t value, float step)
{
    auto whole = static_cast<int32_t>(step);
    int32_t remainder = value % whole;
    if (remainder > static_cast<int32_t>(step * 0.5f))
        return static_cast<int32_t>(step - static_cast<float>(remainder));
    return -remainder;
}

void WriteSize(int32_t size[2], const RECT& rect)
{
    size[0] = rect.right - rect.left;
    size[1] = rect.bottom - rect.top;
}
} // namespace

CGridFrameManager::CGridFrameManager(const GridFrameSeries& series)
    : m_FrameShown(series.initialFrameShown), m_series(series)
{
}

void CGridFrameManager::Apply(const GridFrameSettings& settings, bool withSnapFlag)
{
    m_GridShown = settings.m_GridShown;
    m_GridStyle = static_cast<uint8_t>(settings.m_GridStyle & 0xFF);
    m_GridColour = settings.m_Colour;
    m_GridKind = settings.m_GridKind;
    if (m_GridKind != 0)
    {
        m_Pitch.m_X = static_cast<uint32_t>(settings.m_PitchX);
        m_Pitch.m_Y = static_cast<uint32_t>(settings.m_PitchY);
    }
    if (withSnapFlag)
        m_SnapOn = settings.m_SnapOn;
}

void CGridFrameManager::Read(GridFrameSettings& settings) const
{
    settings.m_GridShown = m_GridShown;
    settings.m_SnapOn = m_SnapOn;
    settings.m_GridStyle = m_GridStyle;
    settings.m_Colour = m_GridColour;
    settings.m_GridKind = m_GridKind;
    // The pitch also for the frame-cell kind, where the grid is drawn at it without a frame and the
    // grid setup, which knows no pitch of 0, shows and keeps it.
    settings.m_PitchX = static_cast<int32_t>(m_Pitch.m_X);
    settings.m_PitchY = static_cast<int32_t>(m_Pitch.m_Y);
}

int CGridFrameManager::DrawGrid(CDC& dc, int32_t width, int32_t height)
{
    m_DrawingWidth = width;
    m_DrawingHeight = height;
    if (m_GridShown == 0)
        return 1;
    CGridPainter painter(dc, m_Zoom);
    if (!m_series.drawGridIsPitchOnly)
    {
        if (m_GridKind == 0 && m_CurrentFrame != nullptr)
        {
            TransposeForOrientation();
            return painter.DrawFrameCellGrid(*m_CurrentFrame, m_GridStyle, m_GridColour);
        }
        if (m_CurrentFrame != nullptr && m_FrameShown != 0)
            painter.DrawFramePicture(*m_CurrentFrame, kFrameColour);
    }
    painter.DrawPitchGrid(width, height, m_Pitch.m_X, m_Pitch.m_Y, m_GridStyle, m_GridColour,
                          m_series.truncatesPitchArea);
    return 1;
}

void CGridFrameManager::DrawFrame(CDC& dc, int32_t width, int32_t height)
{
    m_DrawingWidth = width;
    m_DrawingHeight = height;
    if (m_CurrentFrame != nullptr && m_FrameShown != 0)
        CGridPainter(dc, m_Zoom).DrawFramePicture(*m_CurrentFrame, kFrameColour);
}

void CGridFrameManager::TransposeForOrientation()
{
    if (m_series.transposingOrientations == 0 || m_CurrentFrame->IsTransposed())
        return;
    int32_t orientation = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, reinterpret_cast<LPARAM>(&orientation));
    if (orientation >= 0 && orientation < 32 && (m_series.transposingOrientations & (1u << orientation)) != 0)
        m_CurrentFrame->Transpose();
}

void CGridFrameManager::SnapPoint(POINT& point, int edge) const
{
    if (m_SnapOn == 0)
        return;
    // Points snap to the grid the view shows: without a frame the frame-cell kind is drawn as the
    // pitch grid, and its points would otherwise stay where the mouse left them.
    if (m_GridKind == 0 && m_CurrentFrame != nullptr)
        SnapToCells(point, edge);
    else
        SnapToPitch(point, edge);
}

void CGridFrameManager::SnapToPitch(POINT& point, int edge) const
{
    float stepX = static_cast<float>(m_Pitch.m_X) * m_Zoom;
    float stepY = static_cast<float>(m_Pitch.m_Y) * m_Zoom;
    if (static_cast<int32_t>(stepX) == 0 || static_cast<int32_t>(stepY) == 0)
        return;
    int32_t dx = PitchCorrection(point.x, stepX);
    int32_t dy = PitchCorrection(point.y, stepY);
    if (MovesY(edge))
        point.y += dy;
    if (MovesX(edge))
        point.x += dx;
}

void CGridFrameManager::SnapToCells(POINT& point, int edge) const
{
    ScaledFrameCells cells(*m_CurrentFrame, m_Zoom);
    if (edge == -1)
    {
        // The nearest inner top-left corner of all cells wins, a later one on a tie; without cells the
        // point stays.
        double best = std::numeric_limits<double>::infinity();
        int nearest = -1;
        for (int index = 0; index < cells.GetCount(); ++index)
        {
            const RECT& inner = cells[index].m_Inner;
            double distance = std::hypot(static_cast<double>(inner.left - point.x),
                                         static_cast<double>(inner.top - point.y));
            if (distance <= best)
            {
                best = distance;
                nearest = index;
            }
        }
        if (nearest >= 0)
            point = {cells[nearest].m_Inner.left, cells[nearest].m_Inner.top};
        return;
    }
    const CWordArray& touch = m_CurrentFrame->TouchCells();
    for (int index = 0; index < touch.GetSize(); ++index)
        if (Contains(cells[touch[index]].m_Inner, point))
        {
            if (SnapToEdges(cells[touch[index]].m_Inner, point, edge))
                return;
            break;
        }
    const CWordArray& pieces = m_CurrentFrame->FramePieces();
    for (int index = 0; index < pieces.GetSize(); ++index)
        if (Contains(cells[pieces[index]].m_Inner, point))
        {
            SnapToEdges(cells[pieces[index]].m_Inner, point, edge);
            return;
        }
}

void CGridFrameManager::GetUnitSize(int32_t size[2], int32_t column) const
{
    if (m_GridKind == 0 && m_CurrentFrame != nullptr)
    {
        GetCellUnit(size, column);
        return;
    }
    size[0] = static_cast<int32_t>(m_Pitch.m_X);
    size[1] = static_cast<int32_t>(m_Pitch.m_Y);
}

void CGridFrameManager::GetCellUnit(int32_t size[2], int32_t column) const
{
    const CPanelFrame& frame = *m_CurrentFrame;
    if (frame.GetCellCount() == 0)
        return;
    const CWordArray& touch = frame.TouchCells();
    // The wide keys of a frame of many cells: the unit under the x position.
    if (m_series.unitSizeByColumn && touch.GetSize() >= 15 && column >= 0 && frame.GetCellCount() > 140)
    {
        const FrameCell& key = frame.CellAt(14);
        if (column >= key.m_Outer.left && column < key.m_Outer.right)
        {
            WriteSize(size, key.m_Inner);
            return;
        }
        // Entry 15 is the sixteenth: a list of exactly 15 has none.
        if (touch.GetSize() > 15 && column >= frame.CellAt(7).m_Outer.left &&
            column <= frame.CellAt(140).m_Outer.left)
        {
            WriteSize(size, frame.CellAt(touch[15]).m_Inner);
            return;
        }
    }
    WriteSize(size, frame.CellAt(0).m_Inner);
}
