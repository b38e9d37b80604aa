/*
 * Takes a snapshot of a device context's selected objects, drawing attributes and mapping, and
 * later writes back the values that differ. Read has to run before PutBack, since the members are
 * zero until then and PutBack would apply those zeros. The object handles are only borrowed, so
 * the objects must still exist when they are put back.
 */
#include "CanvasSettings.h"

namespace
{
void Reselect(HDC dc, UINT kind, HGDIOBJ object)
{
    // Comparing handles first spares the cost of a selection that would change nothing.
    if (GetCurrentObject(dc, kind) != object)
        SelectObject(dc, object);
}

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

void CanvasSettings::Read(HDC dc)
{
    m_pen = GetCurrentObject(dc, OBJ_PEN);
    m_brush = GetCurrentObject(dc, OBJ_BRUSH);
    m_font = GetCurrentObject(dc, OBJ_FONT);
    m_bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    m_textColour = GetTextColor(dc);
    m_backColour = GetBkColor(dc);
    m_backMode = GetBkMode(dc);
    m_mixMode = GetROP2(dc);
    m_fillMode = GetPolyFillMode(dc);
    m_stretchMode = GetStretchBltMode(dc);
    m_textAlign = GetTextAlign(dc);
    // The position is read in logical units, so it belongs together with the mapping read below.
    GetCurrentPositionEx(dc, &m_position);
    m_mapMode = GetMapMode(dc);
    GetWindowOrgEx(dc, &m_windowOrigin);
    GetViewportOrgEx(dc, &m_viewportOrigin);
}

void CanvasSettings::PutBack(HDC dc) const
{
    PutBackObjects(dc);
    PutBackAttributes(dc);
    PutBackMapping(dc);
}

void CanvasSettings::PutBackObjects(HDC dc) const
{
    // Selecting the earlier objects also releases those a drawing left selected; GDI does not
    // properly delete a pen, brush or font while a context holds it.
    Reselect(dc, OBJ_PEN, m_pen);
    Reselect(dc, OBJ_BRUSH, m_brush);
    Reselect(dc, OBJ_FONT, m_font);
    Reselect(dc, OBJ_BITMAP, m_bitmap);
}

void CanvasSettings::PutBackAttributes(HDC dc) const
{
    // Each attribute is queried first and set only on a difference, so an unchanged context costs
    // queries alone.
    if (GetTextColor(dc) != m_textColour)
        SetTextColor(dc, m_textColour);
    if (GetBkColor(dc) != m_backColour)
        SetBkColor(dc, m_backColour);
    if (GetBkMode(dc) != m_backMode)
        SetBkMode(dc, m_backMode);
    if (GetROP2(dc) != m_mixMode)
        SetROP2(dc, m_mixMode);
    if (GetPolyFillMode(dc) != m_fillMode)
        SetPolyFillMode(dc, m_fillMode);
    if (GetStretchBltMode(dc) != m_stretchMode)
        SetStretchBltMode(dc, m_stretchMode);
    if (GetTextAlign(dc) != m_textAlign)
        SetTextAlign(dc, m_textAlign);
}

// The mapping first (a map mode set anew resets the extents), then the position in its units.
void CanvasSettings::PutBackMapping(HDC dc) const
{
    // Receives each queried point in turn. A query that fails skips its setter, so an old value in
    // it is never compared.
    POINT point = {0, 0};
    if (GetMapMode(dc) != m_mapMode)
        SetMapMode(dc, m_mapMode);
    if (GetWindowOrgEx(dc, &point) && !SamePoint(point, m_windowOrigin))
        SetWindowOrgEx(dc, m_windowOrigin.x, m_windowOrigin.y, nullptr);
    if (GetViewportOrgEx(dc, &point) && !SamePoint(point, m_viewportOrigin))
        SetViewportOrgEx(dc, m_viewportOrigin.x, m_viewportOrigin.y, nullptr);
    // If a line left the position at (40, 25) and (0, 0) was read, MoveToEx goes back to (0, 0)
    // without drawing.
    if (GetCurrentPositionEx(dc, &point) && !SamePoint(point, m_position))
        MoveToEx(dc, m_position.x, m_position.y, nullptr);
}
