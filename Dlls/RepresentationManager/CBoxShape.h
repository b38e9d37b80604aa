// A box of a design ("BOX", "BOX2" and "ACT" lines; the hidden outline of a design without layers): two
// unsorted corners, saved by each move so that a layout can put it back.
#pragma once
#include "CDesignShape.h"

class CBoxShape : public CDesignShape
{
public:
    CBoxShape(POINT first, POINT second);
    CBoxShape(const CBoxShape& source) = default;

    void Draw(const PartsRecord& record, CDC* dc) override;
    void MoveBy(POINT offset) override;
    void RestoreGeometry(POINT unused) override;
    void AddExtentPoints(DesignPointArray& points) const override;
    void Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY) override;
    void Zoom(const float* factor) override;
    RECT GetBounds() const override;
    int Describe(FigureDescription& record) const override;

private:
    RECT m_corners;
    RECT m_saved;
};
