// The level at which a screen object draws the shapes of the figures with the line colour, style and
// width, the fill and the bevel of its record. The drawing-mode word of the view options picks the
// mode: 90 pen mode (Windows draws with a geometric pen), any other value path mode (the outline is
// traced through the dash stroker into a path and stroked with a solid pen, so that dashes keep their
// length on any device). Every pen, brush and region lives for one call and the previous objects are
// selected again before it returns. Also keeps the offset and frame of drawing inside the grid frame.
#pragma once
#include "CBrush.h"
#include "CPen.h"
#include "CRect.h"
#include "Entities/CScreenEntity.h"

#include <vector>

class BrushRequest;
class ColouredFigureRecord;
class PenRequest;

class CGraphicEntity : public CScreenEntity
{
public:
    // overridables
    int OnPropertiesCancelled() override;
    int SetDrawOffset(POINT* offset, RECT* frame, int mode) override;

    // Drawing routines, on the record's rectangle (left, top, right, bottom) at the view zoom. Offset
    // flag 0 resets the draw offset first; any other value draws at the offset and, for point lists,
    // keeps the vertices inside the frame. Each answers 1 (DrawRectangle 0 when its pen fails).
    int DrawLine(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, int offsetFlag);
    int DrawRectangle(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, int offsetFlag);
    // Corner radius in record units.
    int DrawRoundRect(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, int cornerSize,
                      int offsetFlag);
    // The eight corner points in record units, in the order of BuildCornerPoints.
    int DrawChamferedRect(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                          const POINT* cornerPoints, int offsetFlag);
    int DrawPolyline(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, const POINT* points,
                     int count, int offsetFlag);
    int DrawPolygon(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, const POINT* points,
                    int count, int offsetFlag);
    int DrawEllipse(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, int offsetFlag);
    // The piece of the inscribed ellipse counterclockwise from the start to the end radial point.
    int DrawArc(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, POINT start, POINT end,
                int offsetFlag);
    int DrawPie(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, POINT start, POINT end,
                int offsetFlag);

    // the same at the offset and frame of SetDrawOffset
    int DrawLineAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record);
    int DrawRectangleAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record);
    int DrawRoundRectAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                              int cornerSize);
    int DrawChamferedRectAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                  const POINT* cornerPoints);
    int DrawPolylineAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                             const POINT* points, int count);
    int DrawPolygonAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                            const POINT* points, int count);
    int DrawEllipseAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record);
    int DrawArcAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, POINT start,
                        POINT end);
    int DrawPieAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, POINT start,
                        POINT end);

    // The eight points of rounded or cut-off corners, c the corner size: (left + c, top),
    // (right - c, top), (right, top + c), (right, bottom - c), (right - c, bottom), (left + c, bottom),
    // (left, bottom - c), (left, top + c).
    static void BuildCornerPoints(const RECT& rect, int cornerSize, POINT* out);

    // pen and brush services
    // The geometric pen of the record's width, colour and line style, the dashes scaled by the zoom.
    int CreateFigurePen(CPen* pen, const ColouredFigureRecord& record, const EditorViewOptions& options);
    int CreateGeometricPen(const PenRequest& request, int32_t lineStyle);
    // The pen of an ellipse's outline: the figure pen, or the plain pen that draws the same dots.
    int CreateClosedCurvePen(CDC* dc, CPen* pen, const ColouredFigureRecord& record,
                             const EditorViewOptions& options);
    // The figure pen in black (dark) or white.
    int CreateBevelPen(CPen* pen, const ColouredFigureRecord& record, const EditorViewOptions& options,
                       BOOL dark);
    // A hollow brush for pattern 1; otherwise the core's pattern bitmap in the line and fill colours.
    int CreateFillBrush(CDC* dc, CBrush* brush, const ColouredFigureRecord& record);
    int CreateFillBrush(CDC* dc, const BrushRequest& request);
    int CreatePatternFillBrush(CDC* dc, CBrush* brush, int32_t bitmapId, COLORREF foreground,
                               COLORREF background);

    static bool IsPenMode(const EditorViewOptions& options);
    // Offset mode of point lists: vertex by vertex, one outside the frame shifts the whole list so
    // that it comes inside (a list wider than the frame ends against its last edge).
    static void ShiftIntoFrame(POINT* points, int count, const RECT& frame);

    // attributes
    uint8_t m_RoundCap = 1; // 1: solid pens get round end caps
    CRect m_Frame;
    POINT m_DrawOffset = {0, 0};
    int32_t m_FrameMode = 0;

protected:
    // Bevels inside (the ellipse: on) the outline of the shape as drawn, in view coordinates.
    void DrawRectangleBevel(CDC* dc, const EditorViewOptions& options, ColouredFigureRecord& record,
                            const RECT& drawn);
    void DrawRoundRectBevel(CDC* dc, const EditorViewOptions& options, ColouredFigureRecord& record,
                            const RECT& drawn, int cornerSize);
    void DrawChamferedRectBevel(CDC* dc, const EditorViewOptions& options, ColouredFigureRecord& record,
                                const POINT* drawnCorners);
    void DrawEllipseBevel(CDC* dc, const EditorViewOptions& options, ColouredFigureRecord& record,
                          const RECT& drawn);

    // View coordinates stay within what every device takes, so that a damaged record with a huge
    // rectangle still draws in bounded time.
    static constexpr LONG kViewLimit = 32767;
    static POINT LimitToView(POINT point);
    POINT ScalePoint(POINT point, const EditorViewOptions& options) const;
    // The record rectangle normalised, right and bottom grown by `grow` record units, scaled.
    CRect ScaleRecordRect(const ColouredFigureRecord& record, const EditorViewOptions& options,
                          int grow) const;
    void ResetOffsetUnless(int offsetFlag);
    // Scales a point list, keeps it inside the frame in offset mode and adds the draw offset.
    std::vector<POINT> ScalePointList(const POINT* points, int count, const EditorViewOptions& options,
                                      int offsetFlag) const;
    // Strokes the points (closed when asked) through the dash stroker of the record's style.
    void StrokeOutline(CDC* dc, const EditorViewOptions& options, const ColouredFigureRecord& record,
                       const POINT* points, int count, bool closed);
    void StrokeOutline(CDC* dc, const EditorViewOptions& options, const ColouredFigureRecord& record,
                       const std::vector<POINT>& points, bool closed);
    void StrokeOutlineInColour(CDC* dc, const EditorViewOptions& options, const ColouredFigureRecord& record,
                               COLORREF colour, const POINT* points, int count, bool closed);
    // Pen mode: Polyline or Polygon with the figure pen and no brush; 0 when path mode must draw.
    int PolylineWithFigurePen(CDC* dc, const EditorViewOptions& options, const ColouredFigureRecord& record,
                              const std::vector<POINT>& points, bool closed);
    void FillPolygon(CDC* dc, const ColouredFigureRecord& record, const std::vector<POINT>& points);
    // The light and the dark part of a bevel: in pen mode with the bevel pens, else through the stroker.
    void StrokeBevelEdges(CDC* dc, const EditorViewOptions& options, const ColouredFigureRecord& record,
                          const std::vector<POINT>& light, const std::vector<POINT>& dark);
    // The counterclockwise outline of a rectangle with round corners between two angles in degrees
    // (0 the middle of the right edge; up to 720 for a part across it).
    static std::vector<POINT> TraceRoundedOutline(const RECT& rect, int radius, double fromDegrees,
                                                  double toDegrees);
    // Path-mode arc points from the start angle on by the angle to the end point; empty without extent.
    static std::vector<POINT> TraceArcPoints(const RECT& rect, POINT start, POINT end);
};
