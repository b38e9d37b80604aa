// The state behind the grid-frame manager's requests: whether the grid is shown and points snap, the
// suspension of snapping, whether the panel frame is shown, the zoom of the view being drawn, the grid's
// style, colour, kind and pitch, and the current panel frame (the catalog's). It takes settings records
// over, draws through CGridPainter and snaps points to the grid of its kind.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CDC.h"
#include "CGridPitch.h"
#include "CPanelFrame.h"
#include "GridFrameSeries.h"
#include "Records/Editor/GridFrameSettings.h"

class CGridFrameManager
{
public:
    // Construction
    explicit CGridFrameManager(const GridFrameSeries& series);

    // Attributes
    BOOL IsPitchKind() const { return m_GridKind != 0 || m_CurrentFrame == nullptr; }

    // Operations
    // Takes the record's grid display, style, colour and kind over, and its pitch for the pitch kind;
    // the snap flag too when asked.
    void Apply(const GridFrameSettings& settings, bool withSnapFlag);
    // The manager's settings; the pitch reads 0 and 0 for the frame-cell kind.
    void Read(GridFrameSettings& settings) const;
    // 1, or for the frame-cell kind the frame-cell grid's answer.
    int DrawGrid(CDC& dc, int32_t width, int32_t height);
    void DrawFrame(CDC& dc, int32_t width, int32_t height);
    void SnapPoint(POINT& point, int edge) const;
    // Writes one grid unit's width and height, or nothing for a frame without cells.
    void GetUnitSize(int32_t size[2], int32_t column) const;

    int32_t m_SnapSuspended = 0;
    int32_t m_GridShown = 1;
    int32_t m_SnapOn = 1;
    int32_t m_FrameShown = 0;
    float m_Zoom = 1.0f;
    uint8_t m_GridStyle = 1;
    COLORREF m_GridColour = 0x00FFFF00;
    uint8_t m_GridKind = 0;
    int32_t m_DrawingWidth = 320;
    int32_t m_DrawingHeight = 240;
    CPanelFrame* m_CurrentFrame = nullptr; // the catalog's
    CGridPitch m_Pitch;

private:
    void SnapToPitch(POINT& point, int edge) const;
    void SnapToCells(POINT& point, int edge) const;
    void TransposeForOrientation();
    void GetCellUnit(int32_t size[2], int32_t column) const;

    const GridFrameSeries& m_series;
};
