/*
 * Supplies the rectangle arithmetic shared by the figures, as static functions that change only
 * the record they are given. Mirroring and rotating transform the two corners and store them
 * normalized again; moving and resizing change the corners and then snap the origin to the grid.
 * Hit tests compare a point with the record in the same units, while the outline functions scale
 * the record to the view and invert pixels. The virtual functions at the top are defaults for a
 * figure without point editing.
 */
#include "Figures/CFigureEntity.h"

#include <cmath>
#include <cstdlib>

#include "Records/Editor/EditorViewOptions.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kHandleReach = 6;
constexpr double kDegreesToRadians = 0.017453292519444445;
constexpr int kSegmentReach = 4;

bool IsNearHandlePoint(POINT point, int x, int y)
{
    // PtInRect leaves out the right and bottom edges, so a handle at x = 100 answers from 94 to
    // 105.
    RECT box = {x - kHandleReach, y - kHandleReach, x + kHandleReach, y + kHandleReach};
    return PtInRect(&box, point) != 0;
}

// Ceiling from a fraction of one half up, floor below it.
int RoundHalfUp(double value)
{
    // Works for negative values too: -2.5 has the floor -3 and a fraction of 0.5, giving -2, while
    // -2.6 gives -3.
    double floorValue = std::floor(value);
    return static_cast<int>(value - floorValue >= 0.5 ? floorValue + 1 : floorValue);
}

// A given rectangle takes precedence over the record's own middle, so several records can be
// turned about one common point. The halves are whole numbers: edges 10 and 15 give 12.
POINT CentreOf(const FigureRecord& record, const RECT* centre)
{
    if (centre != nullptr)
        return POINT{(centre->left + centre->right) / 2, (centre->top + centre->bottom) / 2};
    return POINT{(record.m_StartPoint.x + record.m_EndPoint.x) / 2, (record.m_StartPoint.y + record.m_EndPoint.y) / 2};
}

// A mirrored or rotated corner may end up on the other side of its partner; sorting the edges
// keeps the start point top left, as the hit tests need.
void StoreNormalized(FigureRecord& record, POINT first, POINT second)
{
    CRect rect(first, second);
    rect.NormalizeRect();
    record.m_StartPoint = rect.TopLeft();
    record.m_EndPoint = rect.BottomRight();
}
} // namespace

int CFigureEntity::CanBeginPointEdit() { return 0; }
int CFigureEntity::BeginPointEdit() { return 0; }
int CFigureEntity::EndPointEdit() { return 0; }
int CFigureEntity::EditPoint(int, void*) { return 0; }
int CFigureEntity::AcceptsUpdate(int, int) { return 1; }
int CFigureEntity::OnPropertiesCancelled() { return 0; }

int CFigureEntity::HitTestHandles(POINT point, const FigureRecord& record, int handleCount)
{
    int count = RoundHandleCount(handleCount);
    int left = record.m_StartPoint.x;
    int top = record.m_StartPoint.y;
    int right = record.m_EndPoint.x;
    int bottom = record.m_EndPoint.y;
    struct Candidate
    {
        // A candidate takes part only when the rounded handle count reaches its minimumCount.
        int x, y, code, minimumCount;
    };
    // The order decides when handles overlap. In a rectangle from (0,0) to (4,4) the point (2,2)
    // is near every handle, and the bottom-right one wins, so a tiny figure can still be pulled
    // larger.
    const Candidate candidates[] = {
        {right, bottom, HANDLE_BOTTOM_RIGHT, 2},       {left, top, HANDLE_TOP_LEFT, 2},
        {left, bottom, HANDLE_BOTTOM_LEFT, 4},         {right, top, HANDLE_TOP_RIGHT, 4},
        {(left + right) / 2, top, HANDLE_TOP, 8},      {(left + right) / 2, bottom, HANDLE_BOTTOM, 8},
        {left, (top + bottom) / 2, HANDLE_LEFT, 8},    {right, (top + bottom) / 2, HANDLE_RIGHT, 8},
    };
    for (const Candidate& candidate : candidates)
        if (count >= candidate.minimumCount && IsNearHandlePoint(point, candidate.x, candidate.y))
            return candidate.code;
    return HANDLE_NONE;
}

int CFigureEntity::HitTestRect(POINT point, const FigureRecord& record)
{
    // The right and bottom edges do not count as hits, and a rectangle that is empty or not
    // normalized is never hit.
    RECT rect = {record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
    return PtInRect(&rect, point) ? 1 : 0;
}

POINT CFigureEntity::MirrorPoint(POINT point, POINT centre, int axisAngle)
{
    // A nonzero angle mirrors left to right, zero top to bottom. With the centre at x = 50, x = 30
    // becomes 70.
    if (axisAngle != 0)
        return POINT{2 * centre.x - point.x, point.y};
    return POINT{point.x, 2 * centre.y - point.y};
}

POINT CFigureEntity::RotatePoint(POINT point, POINT centre, int angle)
{
    // With y growing downwards a positive angle turns clockwise: (10,0) about the origin by 90
    // becomes (0,10). Rounding absorbs the tiny remainders of sine and cosine.
    double theta = angle * kDegreesToRadians;
    double dx = point.x - centre.x;
    double dy = point.y - centre.y;
    return POINT{centre.x + RoundHalfUp(dx * std::cos(theta) - dy * std::sin(theta)),
                 centre.y + RoundHalfUp(dx * std::sin(theta) + dy * std::cos(theta))};
}

int CFigureEntity::FlipRecordRect(int axisAngle, FigureRecord& record, const RECT* centre)
{
    POINT middle = CentreOf(record, centre);
    StoreNormalized(record, MirrorPoint(record.m_StartPoint, middle, axisAngle),
                    MirrorPoint(record.m_EndPoint, middle, axisAngle));
    return 1;
}

int CFigureEntity::RotateRecordRect(int angle, FigureRecord& record, const RECT* centre)
{
    // The middle is taken before either corner changes. A rectangle (0,0)-(40,20) turned by 90
    // about its middle (20,10) gets the corners (30,-10) and (10,30), stored as (10,-10)-(30,30),
    // so width and height change places.
    POINT middle = CentreOf(record, centre);
    StoreNormalized(record, RotatePoint(record.m_StartPoint, middle, angle),
                    RotatePoint(record.m_EndPoint, middle, angle));
    return 1;
}

int CFigureEntity::MoveRecordRect(FigureRecord& record, const FigureRecord& drag)
{
    int dx = drag.m_EndPoint.x - drag.m_StartPoint.x;
    int dy = drag.m_EndPoint.y - drag.m_StartPoint.y;
    record.m_StartPoint = CPoint(record.m_StartPoint.x + dx, record.m_StartPoint.y + dy);
    record.m_EndPoint = CPoint(record.m_EndPoint.x + dx, record.m_EndPoint.y + dy);
    // Must be copied before the snap, which reads this word and then clears it.
    record.m_SnapPending = drag.m_SnapPending;
    SnapRecordOrigin(record, -1);
    return 1;
}

int CFigureEntity::ResizeRecordRect(FigureRecord& record, const FigureRecord& target, int handle)
{
    if (handle <= 0)
    {
        // With two handles only the bottom-right and top-left corners are looked for. If neither
        // is near, -1 makes ComputeTrackingRect search again among all eight; HANDLE_NONE would
        // leave the rectangle unchanged.
        handle = HitTestHandles(target.m_StartPoint, record, 2);
        if (handle == HANDLE_NONE)
            handle = -1;
    }
    EditorViewOptions unscaled;
    CRect rect = ComputeTrackingRect(unscaled, record, target, 0, 0, handle, TRUE, 8);
    record.m_StartPoint = rect.TopLeft();
    record.m_EndPoint = rect.BottomRight();
    SnapRecordOrigin(record, handle);
    return 1;
}

int CFigureEntity::DrawResizeOutline(CDC* dc, const EditorViewOptions& options, const FigureRecord& record,
                                     const FigureRecord& target)
{
    // Without snapping or a minimum size, the outline follows the pointer directly;
    // ResizeRecordRect applies the grid when the resize is stored.
    CRect rect = ComputeTrackingRect(options, record, target, 0, 0, -1, FALSE, 8);
    return DrawDragRect(dc, rect);
}

int CFigureEntity::GetNormalizedRect(const FigureRecord& record, RECT* out)
{
    // Works on a copy, so a record whose corners run backwards keeps them that way.
    CRect rect(record.m_StartPoint, record.m_EndPoint);
    rect.NormalizeRect();
    *out = rect;
    return 1;
}

int CFigureEntity::DrawDragRect(CDC* dc, const RECT& rect)
{
    int oldRop = dc->SetROP2(R2_NOT);
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    dc->SelectObject(oldBrush);
    dc->SetROP2(oldRop);
    return 1;
}

int CFigureEntity::DrawMoveOutline(CDC* dc, const EditorViewOptions& options, const FigureRecord& record,
                                   const FigureRecord& drag)
{
    int dx = drag.m_EndPoint.x - drag.m_StartPoint.x;
    int dy = drag.m_EndPoint.y - drag.m_StartPoint.y;
    RECT outline = {ToView(record.m_StartPoint.x, options.m_Zoom) + dx, ToView(record.m_StartPoint.y, options.m_Zoom) + dy,
                    ToView(record.m_EndPoint.x, options.m_Zoom) + dx, ToView(record.m_EndPoint.y, options.m_Zoom) + dy};
    return DrawDragRect(dc, outline);
}

int CFigureEntity::SetRecordFlagAndAnchor(FigureRecord& record, int operation, int bitNumber, const RECT* area)
{
    // The remainder keeps the shift within the word: bit number 33 addresses bit 1.
    uint32_t bit = 1u << (static_cast<uint32_t>(bitNumber) % 32);
    if (operation == 1)
        record.m_Flags |= bit;
    else if (operation == 2)
        record.m_Flags &= ~bit;
    // This 2 is a bit number (mask 4), not the flag value 2 that holds off snapping. The
    // empty-area test also keeps the divisions below from dividing by zero.
    if (bitNumber == 2 || area == nullptr || IsRectEmpty(area))
        return 1;
    float width = static_cast<float>(area->right - area->left);
    float height = static_cast<float>(area->bottom - area->top);
    // A start x of 50 in an area from 0 to 200 is stored as 0.25. Distances are absolute, so no
    // fraction is negative.
    record.m_AnchorFractions = {std::abs(record.m_StartPoint.x - area->left) / width,
                                std::abs(record.m_StartPoint.y - area->top) / height,
                                std::abs(record.m_EndPoint.x - area->left) / width,
                                std::abs(record.m_EndPoint.y - area->top) / height};
    return 1;
}

int CFigureEntity::HitTestSegment(POINT start, POINT point, POINT end)
{
    auto within = [](int value, int a, int b) { return value >= (a < b ? a : b) && value <= (a < b ? b : a); };
    // An axis along which the segment does not extend is skipped here, since its range would be a
    // single value and the reach of 4 could not apply.
    if (start.x != end.x && !within(point.x, start.x, end.x))
        return 0;
    if (start.y != end.y && !within(point.y, start.y, end.y))
        return 0;
    if (start.x == end.x)
        return std::abs(point.x - start.x) < kSegmentReach ? 1 : 0;
    if (start.y == end.y)
        return std::abs(point.y - start.y) < kSegmentReach ? 1 : 0;
    double dx = end.x - start.x;
    double dy = end.y - start.y;
    // Perpendicular distance by the cross product over the length. For (0,0)-(30,40) and the point
    // (15,15) that is 150 / 50 = 3, a hit; exactly 4 is a miss.
    double distance = std::fabs(dy * (point.x - start.x) - dx * (point.y - start.y)) / std::sqrt(dx * dx + dy * dy);
    return distance < kSegmentReach ? 1 : 0;
}
