// The base of every figure but the line and the flood fill: the vertex-editing defaults and the
// geometry of a record's rectangle (handle hit tests, mirror, rotation, move, drag outline, anchors,
// the generic query and update of drawing properties) that the rectangle-shaped figures answer with.
#pragma once
#include "Entities/CGraphicEntity.h"

class FigureRecord;

class CFigureEntity : public CGraphicEntity
{
public:
    // overridables
    int CanBeginPointEdit() override;
    int BeginPointEdit() override;
    int EndPointEdit() override;
    int EditPoint(int operation, void* data) override;
    int AcceptsUpdate(int first, int second) override;
    int OnPropertiesCancelled() override;

    // geometry services, on the record they are given
    // The handle within 6 units of the point: bottom-right, top-left, then the other corners and the
    // edge middles as the count allows; 0 for none.
    static int HitTestHandles(POINT point, const FigureRecord& record, int handleCount);
    static int HitTestRect(POINT point, const FigureRecord& record);
    static POINT MirrorPoint(POINT point, POINT centre, int axisAngle);
    static POINT RotatePoint(POINT point, POINT centre, int angle);
    static int FlipRecordRect(int axisAngle, FigureRecord& record, const RECT* centre);
    static int RotateRecordRect(int angle, FigureRecord& record, const RECT* centre);
    // Moves the rectangle by the drag vector of the target (right - left, bottom - top).
    static int MoveRecordRect(FigureRecord& record, const FigureRecord& drag);
    // Handle 0 or less: the handle at the target's start point (two handles). Tracks at zoom 1 with
    // snapping, then snaps the origin; answers 1.
    static int ResizeRecordRect(FigureRecord& record, const FigureRecord& target, int handle);
    // The rectangle of a resize in progress at the view zoom: the moving edges follow the target's
    // current point (right, bottom), held to the minimum size; kind 74 keeps the proportions; with
    // the snap flag the moving corner is snapped in the record's screen. Handle -1 finds the handle.
    static CRect ComputeTrackingRect(const EditorViewOptions& options, const FigureRecord& record,
                                     const FigureRecord& target, int minimumWidth, int minimumHeight, int handle,
                                     BOOL snap, int handleCount);
    static int DrawResizeOutline(CDC* dc, const EditorViewOptions& options, const FigureRecord& record,
                                 const FigureRecord& target);
    // Normalises (unless a line, type 0), snaps (unless code 93) and holds the rectangle to the
    // minimum size by the context value and the grid-frame manager's state.
    static int EnforceMinimumSize(FigureRecord& record, int minimumWidth, int minimumHeight, int code);
    // Moves the rectangle so that its top-left corner lies on the grid; bit value 2 of the flags keeps
    // it unless the snap-pending word is 1. Clears the snap-pending word; answers 0.
    static int SnapRecordOrigin(FigureRecord& record, int handle);
    // Snaps a point strictly inside the screen's extent; answers the project manager's answer.
    static int SnapPointInScreen(POINT* point, uint32_t screenKey, int handle);
    static int SnapPointToGrid(POINT* point, int handle);
    static int AngleBetweenPoints(POINT point, POINT reference, int startAngle);
    // The generic query and update of a figure record (positions and drawing properties 9 to 13).
    static int QueryFigureRecord(FigureRecord& record, int code, void* data, int32_t placementState,
                                 int32_t outsideFlag);
    static int UpdateFigureRecord(FigureRecord& record, int code, void* data, SIZE minimumSize);
    static int ApplyPositionRecord(FigureRecord& record, const FigureRecord& position, SIZE minimumSize, int code);
    // Inside when the limit (the screen's width and height) is at least both horizontal and both
    // vertical edges; otherwise the counter grows. Answers 1 when inside.
    static int CheckInsideScreen(const FigureRecord& record, POINT limit, int32_t* outsideCounter);
    static int GetNormalizedRect(const FigureRecord& record, RECT* out);
    static int DrawDragRect(CDC* dc, const RECT& rect);
    static int DrawMoveOutline(CDC* dc, const EditorViewOptions& options, const FigureRecord& record,
                               const FigureRecord& drag);
    // Operation 1 sets and 2 clears the flag bit; unless the bit is 2 or the area empty, the edges
    // become fractions of the area.
    static int SetRecordFlagAndAnchor(FigureRecord& record, int operation, int bitNumber, const RECT* area);
    // Hit test of a segment: within the extent on each axis it runs along, and closer than 4 units.
    static int HitTestSegment(POINT start, POINT point, POINT end);
};
