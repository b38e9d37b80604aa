// A line of a design ("LINE" lines) in one palette colour of its own; it ignores the colour set.
#pragma once
#include "CDesignShape.h"

class CLineShape : public CDesignShape
{
public:
    CLineShape(int32_t colour, POINT start, POINT end);
    CLineShape(const CLineShape& source) = default;

    void Draw(const PartsRecord& record, CDC* dc) override;
    void MoveBy(POINT offset) override;
    void RestoreGeometry(POINT unused) override;
    void AddExtentPoints(DesignPointArray& points) const override;
    void Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY) override;
    void Zoom(const float* factor) override;
    int Describe(FigureDescription& record) const override;

private:
    RECT m_points;
    int32_t m_colour;
    RECT m_saved;
};
