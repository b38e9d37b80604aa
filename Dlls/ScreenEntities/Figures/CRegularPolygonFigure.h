// The fixed regular polygons: always the regular polygon inscribed in a square box, turned by
// their rotation angle; only the type code and the number of corners differ (CFixedPolygon).
#pragma once
#include "Figures/CMultiPointFigure.h"

class CRegularPolygonFigure : public CMultiPointFigure
{
public:
    // overridables
    // Codes 8 and 93 square the taken box on its smaller side and rebuild the vertices, unless the
    // given record asks for plain rescaling.
    int UpdateFromRecord(int code, void* data) override;
    int SetRecord(DataRecord* record) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Move(FigureRecord* drag) override;
    int Resize(FigureRecord* target, int handle) override;
    int RefreshFromRecord(int code, DataRecord* record) override;
    int EditProperties() override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;

protected:
    CRegularPolygonFigure(int32_t typeCode, uint32_t corners, int creationMode,
                          const MultiPointFigureRecord& record);
    void BuildPlacedVertices(const MultiPointFigureRecord& given) override;
};

template <int32_t TypeCode, uint32_t Corners> class CFixedPolygon : public CRegularPolygonFigure
{
public:
    CFixedPolygon() : CRegularPolygonFigure(TypeCode, Corners, 0, MultiPointFigureRecord()) {}
    CFixedPolygon(int creationMode, const MultiPointFigureRecord& record)
        : CRegularPolygonFigure(TypeCode, Corners, creationMode, record)
    {
    }
};

using CFixedPolygon3 = CFixedPolygon<3, 3>;
using CFixedPolygon4 = CFixedPolygon<4, 4>;
using CFixedPolygon5 = CFixedPolygon<5, 5>;
using CFixedPolygon7 = CFixedPolygon<7, 6>; // six corners under code 7
using CFixedPolygon8 = CFixedPolygon<8, 8>;
