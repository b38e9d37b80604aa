// A filled polygon of a design ("PLINE" lines): its corner points in order, saved by each move.
#pragma once
#include "CDesignShape.h"

class CPlineShape : public CDesignShape
{
public:
    // Takes over the point array.
    CPlineShape(int32_t pointCount, DesignPointArray* points);
    CPlineShape(const CPlineShape& source);
    ~CPlineShape() override;

    void Draw(const PartsRecord& record, CDC* dc) override;
    void MoveBy(POINT offset) override;
    void RestoreGeometry(POINT unused) override;
    void AddExtentPoints(DesignPointArray& points) const override;
    void Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY) override;
    void Zoom(const float* factor) override;
    int Describe(FigureDescription& record) const override;

    int32_t PointCount() const { return m_pointCount; }
    POINT PointAt(int index) const { return m_points->GetAt(index); }

private:
    int32_t m_pointCount;
    DesignPointArray* m_points;
    DesignPointArray m_saved;
};
