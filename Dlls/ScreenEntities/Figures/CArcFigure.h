// The piece of the ellipse inscribed in the box (type code 11), drawn counterclockwise from the
// start to the end radial point; both points are kept on the ellipse, and in end-point editing
// (state 41) either can be dragged and is projected back onto it.
#pragma once
#include "Figures/CRecordFigure.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"

class CArcFigure : public CRecordFigure<CFigureEntity, ArcFigureRecord>
{
public:
    // construction
    CArcFigure();
    CArcFigure(int creationMode, const ArcFigureRecord& record);

    // overridables
    int UpdateFromRecord(int code, void* data) override;
    int SetRecord(DataRecord* record) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int HitTestHandle(POINT* point, int handleCount) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Move(FigureRecord* drag) override;
    int Resize(FigureRecord* target, int handle) override;
    int RefreshFromRecord(int code, DataRecord* record) override;
    int EditProperties() override;
    int CanBeginPointEdit() override;
    int BeginPointEdit() override;
    int EndPointEdit() override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;

    // operations added by the arc
    int HitTestEndPoint(POINT point);
    int DrawEndPointDrag(CDC* dc, float zoom, const FigureRecord& request);
    int DragEndPoint(const FigureRecord& request);
    virtual void DrawArcShape(CDC* dc, const RECT& rect, POINT start, POINT end);

    // geometry on a record: both points onto the ellipse of the box, clamped into it
    static void ProjectEndPointsOntoEllipse(ArcFigureRecord& record);
    static POINT ProjectOntoEllipse(POINT point, const RECT& box);
    // Snaps the box's origin and carries both points along; the grid's answer, 0 when kept.
    static int SnapArcPosition(ArcFigureRecord& record);
    static void ScaleArcToRect(ArcFigureRecord& record, const RECT& box);

protected:
    void DrawArcInverted(CDC* dc, const RECT& rect, POINT start, POINT end);
    // The point the drag request starts on: 1 the start point, 2 the end point, 0 neither.
    int EndPointAt(POINT point) const;
};
