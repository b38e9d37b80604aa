// The raised and sunken edges of bevelled shapes: inside the outline of the rectangles, on the
// outline of the ellipse. Raised shapes are light at the top and left and dark at the bottom and
// right; sunken ones the other way round.
#include <algorithm>
#include <cmath>

#include "Entities/CGraphicEntity.h"
#include "Entities/EllipseTracer.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace
{
constexpr COLORREF kBlack = 0;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int32_t kRaised = 1;

int ZoomRoundedUp(const EditorViewOptions& options)
{
    return static_cast<int>(std::ceil(options.m_Zoom));
}

// Thin square-capped edges while the bevel is drawn; the record and the cap flag are put back after.
class ThinEdges
{
public:
    ThinEdges(ColouredFigureRecord& record, uint8_t& roundCap)
        : m_record(record), m_roundCap(roundCap), m_width(record.m_LineWidth), m_cap(roundCap)
    {
        m_record.m_LineWidth = 1;
        m_roundCap = 0;
    }
    ~ThinEdges()
    {
        m_record.m_LineWidth = m_width;
        m_roundCap = m_cap;
    }
    ThinEdges(const ThinEdges&) = delete;
    ThinEdges& operator=(const ThinEdges&) = delete;

private:
    ColouredFigureRecord& m_record;
    uint8_t& m_roundCap;
    int32_t m_width;
    uint8_t m_cap;
};
} // namespace

void CGraphicEntity::StrokeBevelEdges(CDC* dc, const EditorViewOptions& options, const ColouredFigureRecord& record,
                                      const std::vector<POINT>& light, const std::vector<POINT>& dark)
{
    bool raised = record.m_Bevel == kRaised;
    const std::vector<POINT>* parts[2] = {&light, &dark};
    for (int i = 0; i < 2; ++i)
    {
        const std::vector<POINT>& points = *parts[i];
        if (points.size() < 2)
            continue;
        BOOL blackPart = raised ? i == 1 : i == 0;
        CPen pen;
        if (IsPenMode(options) && CreateBevelPen(&pen, record, options, blackPart))
        {
            HGDIOBJ oldPen = dc->SelectObject(&pen);
            dc->Polyline(points.data(), static_cast<int>(points.size()));
            dc->SelectObject(oldPen);
            continue;
        }
        StrokeOutlineInColour(dc, options, record, blackPart ? kBlack : kWhite, points.data(),
                              static_cast<int>(points.size()), false);
    }
}

void CGraphicEntity::DrawRectangleBevel(CDC* dc, const EditorViewOptions& options, ColouredFigureRecord& record,
                                        const RECT& drawn)
{
    int zoom = ZoomRoundedUp(options);
    int wide = record.m_LineWidth == 5 ? 1 : 0;
    int nearInset = (zoom == 4 ? 3 : zoom) + wide;
    int farInset = std::max(zoom, 2) + wide;
    ThinEdges thin(record, m_RoundCap);
    LONG left = drawn.left + nearInset;
    LONG top = drawn.top + nearInset;
    LONG right = drawn.right - farInset;
    LONG bottom = drawn.bottom - farInset;
    if (right < left || bottom < top)
        return; // no room inside the outline
    // Top and left take their corner pixels; right and bottom stop one unit short of them.
    std::vector<POINT> topEdge = {{left, top}, {right + 1, top}};
    std::vector<POINT> leftEdge = {{left, top}, {left, bottom + 1}};
    std::vector<POINT> rightEdge = {{right, bottom}, {right, top}};
    std::vector<POINT> bottomEdge = {{right, bottom}, {left, bottom}};
    StrokeBevelEdges(dc, options, record, topEdge, rightEdge);
    StrokeBevelEdges(dc, options, record, leftEdge, bottomEdge);
}

void CGraphicEntity::DrawRoundRectBevel(CDC* dc, const EditorViewOptions& options, ColouredFigureRecord& record,
                                        const RECT& drawn, int radius)
{
    int zoom = ZoomRoundedUp(options);
    int wide = record.m_LineWidth == 5 ? 1 : 0;
    int nearInset = (zoom == 4 ? 3 : zoom) + wide;
    int farInset = std::max(zoom, 2) + wide;
    RECT inner = {drawn.left + nearInset, drawn.top + nearInset, drawn.right - farInset, drawn.bottom - farInset};
    if (inner.right <= inner.left || inner.bottom <= inner.top)
        return;
    ThinEdges thin(record, m_RoundCap);
    // The top and left parts run from the middle of the top-right arc to the middle of the bottom-left one.
    StrokeBevelEdges(dc, options, record, TraceRoundedOutline(inner, radius, 45.0, 225.0),
                     TraceRoundedOutline(inner, radius, 225.0, 405.0));
}

void CGraphicEntity::DrawChamferedRectBevel(CDC* dc, const EditorViewOptions& options, ColouredFigureRecord& record,
                                            const POINT* drawnCorners)
{
    int inset = std::max(ZoomRoundedUp(options), 1) + record.m_LineWidth - 1;
    // Points 1, 2 on the top edge, 3, 4 on the right, 5, 6 on the bottom, 7, 8 on the left.
    const POINT shift[8] = {{0, inset}, {0, inset}, {-inset, 0}, {-inset, 0}, {0, -inset}, {0, -inset}, {inset, 0}, {inset, 0}};
    POINT p[8];
    for (int i = 0; i < 8; ++i)
        p[i] = POINT{drawnCorners[i].x + shift[i].x, drawnCorners[i].y + shift[i].y};
    ThinEdges thin(record, m_RoundCap);
    StrokeBevelEdges(dc, options, record, {p[5], p[6], p[7], p[0], p[1]}, {p[1], p[2], p[3], p[4], p[5]});
}

void CGraphicEntity::DrawEllipseBevel(CDC* dc, const EditorViewOptions& options, ColouredFigureRecord& record,
                                      const RECT& drawn)
{
    // On the outline itself, with the record's style and width: counterclockwise from the direction
    // of the top-right corner to that of the bottom-left corner, then back.
    double halfWidth = (drawn.right - drawn.left) / 2.0;
    double halfHeight = (drawn.bottom - drawn.top) / 2.0;
    if (halfWidth <= 0.0 || halfHeight <= 0.0)
        return;
    double corner = std::atan2(halfHeight, halfWidth) * 360.0 / EllipseTracer::kFullTurn;
    EllipseTracer tracer(drawn);
    std::vector<POINT> light;
    std::vector<POINT> dark;
    tracer.TraceArc(light, corner, corner + 180.0);
    tracer.TraceArc(dark, corner + 180.0, corner + 360.0);
    StrokeBevelEdges(dc, options, record, light, dark);
}
