// What the polyline and the polygon share: vertices placed one by one while the figure is drawn
// (state 42), single vertices dragged or inserted on an edge in vertex editing (state 41), and the
// figure scaled as a whole otherwise.
#pragma once
#include "Figures/CMultiPointFigure.h"

class CFreeFormFigure : public CMultiPointFigure
{
public:
    // overridables
    int UpdateFromRecord(int code, void* data) override;
    int SetRecord(DataRecord* record) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int HitTestHandle(POINT* point, int handleCount) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Move(FigureRecord* drag) override;
    int Resize(FigureRecord* target, int handle) override;
    int RefreshFromRecord(int code, DataRecord* record) override;
    int CanBeginPointEdit() override;
    int BeginPointEdit() override;
    int EndPointEdit() override;
    // State 42 appends the request's point; state 41 with flag 8 inserts one on the edge hit there
    // and answers the edge's index (-1 when none is hit).
    int EditPoint(int flags, void* data) override;
    int AddVertex(POINT point) override;
    // 5 (the vertex handle) on a vertex, else -1.
    int HitTestVertex(POINT point);

    static constexpr int kInsertFlag = 8;
    static constexpr int kVertexHandle = 5;

protected:
    void BuildPlacedVertices(const MultiPointFigureRecord& given) override;
    void FinishConstruction();

private:
    int InsertVertexOnEdge(FigureRecord& request);
};
