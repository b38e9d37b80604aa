// The figure geometry that asks other components: tracking rectangles, minimum sizes and grid
// snapping in the screen's extent, and the generic query and update of figure records.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Figures/CFigureEntity.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "SlotTable.h"
#include "PartBases/LoadedScreenBatch.h"

namespace
{
constexpr uint32_t kNoSnapFlag = 2;
constexpr uint32_t kKeepProportions = 74;
constexpr int kPositionWithoutSnap = 93;
constexpr double kRadiansToDegrees = 57.29577951471995;

// The result is the word the grid component fills in, not the message's return value. If nothing
// writes to it, startValue comes back, so each caller chooses its own default.
int32_t GridWord(UINT message, int32_t startValue)
{
    int32_t word = startValue;
    SendToSlot(SLOT_GRID_FRAME, message, 0, reinterpret_cast<LPARAM>(&word));
    return word;
}

// The corner rule of kind 74 about the fixed corner (left, top), the moving corner being
// (right, bottom) in coordinates mirrored so that it lies right of and below the fixed one.
void KeepProportions(LONG left, LONG top, LONG& right, LONG& bottom, LONG x, LONG y, double ratio)
{
    // The pointer has crossed above the fixed corner, so the rectangle flips upwards. The larger
    // distance sets the height and the ratio gives the width: with the corner at (0,0), ratio 2
    // and the pointer at (30,-10), m is 30, bottom -30 and right 60.
    if (x >= left && y <= top)
    {
        LONG m = std::labs(std::max(top - y, x - left));
        bottom = top - m;
        right = left + static_cast<LONG>(ratio * m);
    }
    else if (x < left && y < top)
    {
        // Crossed on both axes: the rectangle flips up and to the left.
        LONG m = std::labs(std::max(top - y, left - x));
        bottom = top - m;
        right = left - static_cast<LONG>(ratio * m);
    }
    else if (x < left)
    {
        // Crossed to the left only: the height still grows downwards.
        LONG m = std::labs(std::max(y - top, left - x));
        bottom = top + m;
        right = left - static_cast<LONG>(ratio * m);
    }
    else
    {
        // The pointer is still on the normal side, so the height changes by the larger overshoot.
        // A 200 by 100 rectangle at (0,0) with the pointer at (210,130) has d = 30 and becomes 260
        // by 130; at (180,90) d is -10 and it shrinks to 180 by 90.
        LONG d = std::max(y - bottom, x - right);
        bottom += d;
        right = left + static_cast<LONG>(ratio * ((bottom - d - top) + d));
    }
}

void ApplyProportions(CRect& rect, int handle, POINT pointer, double ratio)
{
    // Relies on the corner codes containing the bits of the edges they join.
    bool movesRight = (handle & HANDLE_RIGHT) != 0;
    bool movesBottom = (handle & HANDLE_BOTTOM) != 0;
    LONG fixedX = movesRight ? rect.left : rect.right;
    LONG fixedY = movesBottom ? rect.top : rect.bottom;
    LONG sx = movesRight ? 1 : -1;
    LONG sy = movesBottom ? 1 : -1;
    // Mirroring about the fixed edge is its own inverse, so the same functions carry the result
    // back afterwards. With the fixed edge at 100, 70 becomes 130 and 130 becomes 70 again.
    auto mirrorX = [&](LONG v) { return fixedX + sx * (v - fixedX); };
    auto mirrorY = [&](LONG v) { return fixedY + sy * (v - fixedY); };
    LONG right = mirrorX(movesRight ? rect.right : rect.left);
    LONG bottom = mirrorY(movesBottom ? rect.bottom : rect.top);
    KeepProportions(fixedX, fixedY, right, bottom, mirrorX(pointer.x), mirrorY(pointer.y), ratio);
    (movesRight ? rect.right : rect.left) = mirrorX(right);
    (movesBottom ? rect.bottom : rect.top) = mirrorY(bottom);
}
} // namespace

int CFigureEntity::SnapPointToGrid(POINT* point, int handle)
{
    return static_cast<int>(SendToSlot(SLOT_GRID_FRAME, WM_GRID_SNAP_POINT, static_cast<WPARAM>(handle),
                                       reinterpret_cast<LPARAM>(point)));
}

int CFigureEntity::SnapPointInScreen(POINT* point, uint32_t screenKey, int handle)
{
    int32_t extent[2] = {0, 0};
    int answer = static_cast<int>(AskScreenDimensions(screenKey, extent));
    // A point at or beyond the extent keeps its place, yet the answer is still nonzero. The answer
    // therefore tells that the dimensions were obtained, not that the point moved.
    if (answer != 0 && point->x < extent[0] && point->y < extent[1])
        SnapPointToGrid(point, handle);
    return answer;
}

int CFigureEntity::SnapRecordOrigin(FigureRecord& record, int handle)
{
    POINT origin = record.m_StartPoint;
    bool snapped = (record.m_Flags & kNoSnapFlag) == 0 && SnapPointInScreen(&origin, record.m_OwnerKey, handle) != 0;
    // A pending word of 1 asks for the snap even when the flag held it off, and gives a second try
    // when the first one failed.
    if (!snapped && record.m_SnapPending == 1)
    {
        origin = record.m_StartPoint;
        snapped = SnapPointInScreen(&origin, record.m_OwnerKey, handle) != 0;
    }
    if (snapped)
    {
        // The origin's shift is applied to both corners, so the size stays the same. If (13,7)
        // snaps to (10,10), an end point of (53,27) moves to (50,30).
        LONG dx = origin.x - record.m_StartPoint.x;
        LONG dy = origin.y - record.m_StartPoint.y;
        record.m_StartPoint = CPoint(record.m_StartPoint.x + dx, record.m_StartPoint.y + dy);
        record.m_EndPoint = CPoint(record.m_EndPoint.x + dx, record.m_EndPoint.y + dy);
    }
    // Cleared on every path, so a pending request counts for one call only.
    record.m_SnapPending = 0;
    return 0;
}

CRect CFigureEntity::ComputeTrackingRect(const EditorViewOptions& options, const FigureRecord& record,
                                         const FigureRecord& target, int minimumWidth, int minimumHeight, int handle,
                                         BOOL snap, int handleCount)
{
    // Only the record is scaled. The target's points are used as they come, so they must already
    // be in units of the same zoom.
    CRect rect(ToView(record.m_StartPoint.x, options.m_Zoom), ToView(record.m_StartPoint.y, options.m_Zoom),
               ToView(record.m_EndPoint.x, options.m_Zoom), ToView(record.m_EndPoint.y, options.m_Zoom));
    if (handle == -1)
    {
        // The handle is searched on a scaled copy, because the press point is in view units. If
        // none is near, the switch below moves no edge.
        FigureRecord copy;
        copy.m_StartPoint = rect.TopLeft();
        copy.m_EndPoint = rect.BottomRight();
        handle = HitTestHandles(target.m_StartPoint, copy, handleCount);
    }
    // With snapping off, a rectangle held to its minimum comes out one unit smaller: for a minimum
    // of 20 and a top of 100, the bottom is 119 instead of 120.
    int k = GridWord(WM_GRID_IS_SNAP_ON, 0) == 0 ? 1 : 0;
    LONG x = target.m_EndPoint.x;
    LONG y = target.m_EndPoint.y;
    // An edge may pass its opposite edge; it is held back only while the two are closer than the
    // minimum, and then returns to its usual side. With the bottom at 100 and a minimum of 20, y =
    // 90 gives 80, or 81 with snapping off.
    auto moveTop = [&] {
        rect.top = y;
        if (std::labs(rect.top - rect.bottom) < minimumHeight)
            rect.top = rect.bottom - minimumHeight + k;
    };
    auto moveBottom = [&] {
        rect.bottom = y;
        if (std::labs(rect.top - rect.bottom) < minimumHeight)
            rect.bottom = rect.top + minimumHeight - k;
    };
    auto moveLeft = [&] {
        rect.left = x;
        if (std::labs(rect.left - rect.right) < minimumWidth)
            rect.left = rect.right - minimumWidth + k;
    };
    auto moveRight = [&] {
        rect.right = x;
        if (std::labs(rect.right - rect.left) < minimumWidth)
            rect.right = rect.left + minimumWidth - k;
    };
    const CRect scaled = rect;
    double height = rect.bottom - rect.top;
    // A flat rectangle has no usable ratio and counts as square, which also avoids dividing by
    // zero.
    double ratio = height != 0.0 ? (rect.right - rect.left) / height : 1.0;
    bool corner = handle == HANDLE_TOP_LEFT || handle == HANDLE_BOTTOM_RIGHT || handle == HANDLE_BOTTOM_LEFT ||
                  handle == HANDLE_TOP_RIGHT;
    switch (handle)
    {
    case HANDLE_TOP: moveTop(); break;
    case HANDLE_BOTTOM: moveBottom(); break;
    case HANDLE_LEFT: moveLeft(); break;
    case HANDLE_RIGHT: moveRight(); break;
    case HANDLE_TOP_LEFT: moveTop(); moveLeft(); break;
    case HANDLE_BOTTOM_RIGHT: moveBottom(); moveRight(); break;
    case HANDLE_BOTTOM_LEFT: moveBottom(); moveLeft(); break;
    case HANDLE_TOP_RIGHT: moveTop(); moveRight(); break;
    default: break;
    }
    if (corner && target.m_ResizeKind == kKeepProportions)
    {
        rect = scaled; // the rule grows the rectangle as it was before the pointer moved it
        ApplyProportions(rect, handle, POINT{x, y}, std::fabs(ratio));
    }
    if (snap)
    {
        // The bottom-left and top-right handles appear in both tests, since each of them moves one
        // edge of the top-left point and one of the bottom-right point. Both points then have to
        // be snapped.
        bool topLeftMoves = handle == HANDLE_TOP || handle == HANDLE_LEFT || handle == HANDLE_TOP_LEFT ||
                            handle == HANDLE_BOTTOM_LEFT || handle == HANDLE_TOP_RIGHT;
        bool bottomRightMoves = handle == HANDLE_BOTTOM || handle == HANDLE_RIGHT || handle == HANDLE_BOTTOM_RIGHT ||
                                handle == HANDLE_BOTTOM_LEFT || handle == HANDLE_TOP_RIGHT;
        if (topLeftMoves)
        {
            POINT point = rect.TopLeft();
            SnapPointInScreen(&point, record.m_OwnerKey, handle);
            rect.left = point.x;
            rect.top = point.y;
        }
        if (bottomRightMoves)
        {
            POINT point = rect.BottomRight();
            SnapPointInScreen(&point, record.m_OwnerKey, handle);
            rect.right = point.x;
            rect.bottom = point.y;
        }
    }
    // With two handles the direction from start to end is kept, because a line may run backwards.
    if (handleCount > 2)
        rect.NormalizeRect();
    return rect;
}

int CFigureEntity::EnforceMinimumSize(FigureRecord& record, int minimumWidth, int minimumHeight, int code)
{
    CRect rect(record.m_StartPoint, record.m_EndPoint);
    if (record.m_TypeCode != 0)
    {
        rect.NormalizeRect();
        record.m_StartPoint = rect.TopLeft();
        record.m_EndPoint = rect.BottomRight();
    }
    if (code != kPositionWithoutSnap)
    {
        // Snapping moves the record itself, so the rectangle has to be read again before it is
        // measured and written back at the end.
        SnapRecordOrigin(record, -1);
        rect = CRect(record.m_StartPoint, record.m_EndPoint);
    }
    int context = static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_TAKE_CONTEXT_VALUE, 0, 0));
    // The start value 1 makes snapping count as on when the grid component gives no word, unlike
    // in ComputeTrackingRect, which starts from 0.
    bool gridHandling = GridWord(WM_GRID_IS_SNAP_ON, 1) == 1 || GridWord(WM_GRID_IS_SNAP_SUSPENDED, 0) == 1;
    LONG width = std::labs(rect.right - rect.left);
    LONG height = std::labs(rect.bottom - rect.top);
    // Lowers the minimum by one for a figure below it: against 20, a width of 19 is accepted as it
    // is, and a width of 10 grows to 19. Width and height are those measured after the snap.
    auto lowerByContext = [&] {
        if (context == 0)
        {
            minimumWidth -= minimumWidth >= width ? 1 : 0;
            minimumHeight -= minimumHeight >= height ? 1 : 0;
        }
        else if (context == 1 || context == -1)
        {
            minimumWidth -= width < minimumWidth ? 1 : 0;
            minimumHeight -= height < minimumHeight ? 1 : 0;
        }
    };
    // The far edge moves out to the minimum; a backwards rectangle (a line) grows the other way.
    auto enforce = [&] {
        if (std::labs(rect.right - rect.left) < minimumWidth)
        {
            if (rect.right >= rect.left)
                rect.right = rect.left + minimumWidth;
            else
                rect.left = rect.right + minimumWidth;
        }
        if (std::labs(rect.bottom - rect.top) < minimumHeight)
        {
            if (rect.bottom >= rect.top)
                rect.bottom = rect.top + minimumHeight;
            else
                rect.top = rect.bottom + minimumHeight;
        }
    };
    // Without grid handling the minimum is enforced for every context value. With it, values other
    // than 1, -1 and 0 leave the size alone.
    if (!gridHandling)
    {
        lowerByContext();
        enforce();
    }
    else if (context == 1 || context == -1)
    {
        lowerByContext();
        enforce();
    }
    else if (context == 0)
    {
        // Starts at zero, so a pitch that is not filled in leaves the minimum as it was.
        int32_t pitch[2] = {0, 0};
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_GET_UNIT_SIZE, 0, reinterpret_cast<LPARAM>(pitch));
        // Compared before the minimum is raised to the pitch. Only an axis whose minimum is larger
        // than one grid unit may need a further unit after snapping.
        bool markX = minimumWidth > pitch[0];
        bool markY = minimumHeight > pitch[1];
        minimumWidth = std::max<int>(minimumWidth, pitch[0]);
        minimumHeight = std::max<int>(minimumHeight, pitch[1]);
        enforce();
        if (markX || markY)
        {
            POINT corner = rect.BottomRight();
            // The probe carries the enlarged rectangle, so the corner tested is its own bottom
            // right, the first candidate of the hit test. The grid thus learns which handle is
            // moving.
            FigureRecord probe(record);
            probe.m_StartPoint = rect.TopLeft();
            probe.m_EndPoint = rect.BottomRight();
            int handle = HitTestHandles(corner, probe, 2);
            SnapPointToGrid(&corner, handle != HANDLE_NONE ? handle : -1);
            rect.right = corner.x;
            rect.bottom = corner.y;
            // Snapping can pull the corner back below the minimum. With a minimum of 20, a pitch
            // of 8 and the left edge at 0, a right edge snapped to 16 is too close and moves on to
            // 24.
            if (markX && std::labs(rect.right - rect.left) < minimumWidth)
                rect.right += pitch[0];
            if (markY && std::labs(rect.bottom - rect.top) < minimumHeight)
                rect.bottom += pitch[1];
            // Snapped once more, because an added unit may have moved the corner.
            corner = rect.BottomRight();
            SnapPointToGrid(&corner, handle != HANDLE_NONE ? handle : -1);
            rect.right = corner.x;
            rect.bottom = corner.y;
        }
    }
    record.m_StartPoint = rect.TopLeft();
    record.m_EndPoint = rect.BottomRight();
    return 1;
}

int CFigureEntity::AngleBetweenPoints(POINT point, POINT reference, int startAngle)
{
    int dx = point.x - reference.x;
    int dy = point.y - reference.y;
    // Absolute differences give whole degrees from 0 to 90, cut off rather than rounded; equal
    // points give 0.
    int theta = static_cast<int>(std::atan2(std::abs(dy), std::abs(dx)) * kRadiansToDegrees);
    if (dx < 0)
        theta = -theta;
    // The sign flips once for each negative difference, so it ends up negative only when exactly
    // one of them is. With start angle 0, (10,10) from the origin gives 45 and the result -90,
    // while (-10,10) gives 90.
    if (dy < 0)
        theta = -theta;
    return (-startAngle - theta) * 2;
}

int CFigureEntity::ApplyPositionRecord(FigureRecord& record, const FigureRecord& position, SIZE minimumSize, int code)
{
    // The qualified call copies the base part only, so colours and line properties of a derived
    // record survive a change of position.
    record.FigureRecord::CopyFrom(position);
    return EnforceMinimumSize(record, minimumSize.cx, minimumSize.cy, code);
}

int CFigureEntity::QueryFigureRecord(FigureRecord& record, int code, void* data, int32_t placementState,
                                     int32_t outsideFlag)
{
    // Answered before the null test, as these two codes need no data.
    if (code == 19 || code == 164)
        return 1;
    if (data == nullptr)
        return 0;
    // Null for a record without drawing properties; codes 9 to 13 and 21 then answer 0.
    auto* coloured = dynamic_cast<ColouredFigureRecord*>(&record);
    switch (code)
    {
    case 5:
    {
        // The kind text stands for the name too: a figure has no name of its own.
        auto* information = static_cast<ObjectTextRecord*>(data);
        // Must come before the name is set, since the name is copied from the text fetched here.
        SendToSlot(SLOT_HUB, WM_HUB_GET_KIND_TEXT, static_cast<WPARAM>(record.m_TypeCode),
                   reinterpret_cast<LPARAM>(&information->m_KindName));
        information->m_Name = information->m_KindName;
        information->m_TypeCode = record.m_TypeCode;
        // In other placement states the caller's shade flag is left as it was.
        if (placementState == 2)
            information->m_ShadeFlag = outsideFlag == 1 ? 1 : 0;
        return 1;
    }
    case 8:
        static_cast<FigureRecord*>(data)->FigureRecord::CopyFrom(record);
        return 1;
    case 9: case 10: case 11: case 12: case 13:
    {
        if (coloured == nullptr)
            return 0;
        // Indexed by code - 9, so the order must match the codes: 9 is the line colour and 13 the
        // line width, the same assignment UpdateFigureRecord uses.
        const int32_t values[5] = {static_cast<int32_t>(coloured->m_LineColour),
                                   static_cast<int32_t>(coloured->m_SecondColour), coloured->m_FillPattern,
                                   coloured->m_LineStyle, coloured->m_LineWidth};
        *static_cast<int32_t*>(data) = values[code - 9];
        return 1;
    }
    case 21:
        if (coloured == nullptr)
            return 0;
        static_cast<ColouredFigureRecord*>(data)->ColouredFigureRecord::CopyFrom(*coloured);
        return 1;
    case 27:
        *static_cast<int32_t*>(data) = record.m_TypeCode;
        return 1;
    case 168:
        // Writes two words, so the caller's buffer must have room for both.
        static_cast<int32_t*>(data)[0] = 1;
        static_cast<int32_t*>(data)[1] = 1;
        return 1;
    default:
        return 0;
    }
}

int CFigureEntity::UpdateFigureRecord(FigureRecord& record, int code, void* data, SIZE minimumSize)
{
    if (data == nullptr)
        return 0;
    // Code 8, which reads the position in a query, here stores it with snapping, as 40 does; 93
    // stores it unsnapped.
    if (code == 8)
        code = 40;
    if (code == 40 || code == kPositionWithoutSnap)
        return ApplyPositionRecord(record, *static_cast<const FigureRecord*>(data), minimumSize, code);
    auto* coloured = dynamic_cast<ColouredFigureRecord*>(&record);
    // Tested before data is read as a number, since for other codes it may point to something
    // else.
    if (code < 9 || code > 13 || coloured == nullptr)
        return 0;
    int32_t value = *static_cast<const int32_t*>(data);
    switch (code)
    {
    case 9: coloured->m_LineColour = static_cast<uint32_t>(value); break;
    case 10: coloured->m_SecondColour = static_cast<uint32_t>(value); break;
    case 11: coloured->m_FillPattern = value; break;
    case 12: coloured->m_LineStyle = value; break;
    // Only code 13 gets here, because of the range test above.
    default: coloured->m_LineWidth = value; break;
    }
    return 1;
}

int CFigureEntity::CheckInsideScreen(const FigureRecord& record, POINT limit, int32_t* outsideCounter)
{
    // An edge exactly on the limit is still inside: with a limit of 800, x = 800 passes and 801
    // does not.
    bool inside = limit.x >= record.m_StartPoint.x && limit.x >= record.m_EndPoint.x &&
                  limit.y >= record.m_StartPoint.y && limit.y >= record.m_EndPoint.y;
    // The counter is optional and is only added to, so it can run on over several records;
    // resetting it is up to the caller.
    if (!inside && outsideCounter != nullptr)
        ++*outsideCounter;
    return inside ? 1 : 0;
}
