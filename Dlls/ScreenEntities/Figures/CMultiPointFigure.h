// The base of the figures drawn through a vertex list (the polyline, the polygon and the fixed
// polygons): the vertex geometry they share. Every operation reads at most as many vertices as
// the array holds, whatever the record's vertex count says.
#pragma once
#include <vector>

#include "Figures/CRecordFigure.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

class CMultiPointFigure : public CRecordFigure<CFigureEntity, MultiPointFigureRecord>
{
public:
    // overridables
    int RegisterReferences() override { return 1; }
    int ReleaseReferences() override { return 1; }
    int OnPropertiesCancelled() override { return 1; }
    // Adds a vertex in screen units; 1 when added. The base adds none.
    virtual int AddVertex(POINT point);

    // geometry on a record
    static void RecalcBounds(MultiPointFigureRecord& record);
    static int MoveVertices(const FigureRecord& drag, MultiPointFigureRecord& record);
    static void SnapPosition(MultiPointFigureRecord& record);
    static int RotateVertices(int angle, MultiPointFigureRecord& record, const RECT* centre);
    int MirrorVertices(int axisAngle, MultiPointFigureRecord& record, const RECT* centre);
    static int ScaleVerticesToRect(MultiPointFigureRecord& record, const RECT& oldRect, const RECT& newRect);
    static void ZoomVertices(MultiPointFigureRecord& record, float zoom);
    static void BuildRegularPolygon(MultiPointFigureRecord& record);
    static int AngleOfFirstVertex(const MultiPointFigureRecord& record);
    // The square box of a fixed polygon dragged by a handle (-1: the handle under the request's
    // start point); moves the request's start point to the middle of the adjusted side.
    static CRect SquareResizeRect(float zoom, const MultiPointFigureRecord& record, FigureRecord& request,
                                  int handle);
    int ResizeRegular(MultiPointFigureRecord& record, FigureRecord& request, int handle);
    int DrawRegularResizePreview(CDC* dc, float zoom, const MultiPointFigureRecord& record,
                                 FigureRecord& request, int handle);
    int DrawPointListMoveOutline(CDC* dc, float zoom, const FigureRecord& request,
                                 const MultiPointFigureRecord& record);
    int DrawPointListResizeOutline(CDC* dc, float zoom, const MultiPointFigureRecord& record,
                                   const RECT& newRect);
    int DrawRubberBand(CDC* dc, const POINT* points, int count);
    // Appends under the vertex limit of the record's screen kind; 0 (with a beep) when refused.
    static int AppendVertex(POINT point, MultiPointFigureRecord& record);
    static int VertexLimit(uint32_t screenKey);
    static int HitVertex(POINT point, const CPointArray& vertices);
    static int HitSegment(POINT point, const CPointArray& vertices);
    static int DrawVertexHandles(CDC* dc, float zoom, const CPointArray& vertices);
    int LoadRecord(const MultiPointFigureRecord& record);
    int UpdateGeometry(int code, void* data);
    int EditPointListProperties(WPARAM dialogCode);

    // attributes
    int32_t m_RotationAngle = 0; // the fixed polygons' first vertex, degrees clockwise from up

protected:
    // The vertices to draw: scaled by the zoom.
    std::vector<POINT> VertexList() const;
    // The constructor's common part: mode 1 takes the coloured-figure part, stored modes load.
    void CreateFrom(int creationMode, const MultiPointFigureRecord& record);
    // What a placed figure builds after the minimum-size fit.
    virtual void BuildPlacedVertices(const MultiPointFigureRecord& given) = 0;
};
