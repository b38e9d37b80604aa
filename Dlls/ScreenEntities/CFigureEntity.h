// The base of every figure but the line and the flood fill: the vertex-editing defaults and the
// geometry of a record's rectangle (handle hit tests, mirror, rotation, move, drag outline, anchors,
// the generic query and update of drawing properties) that the rectangle-shaped figures answer with.
#pragma once
#include "CGraphicEntity.h"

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
    // Resizing through the tracking rectangle with minimum sizes and grid snapping is not built yet:
    // it answers 0 and leaves the record as it is.
    static int ResizeRecordRect(FigureRecord& record, const FigureRecord& target, int handle);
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
