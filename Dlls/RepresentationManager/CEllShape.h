// An ellipse of a design ("ELL", "ELL2" lines): built from a centre and a size; a move does not save,
// so a layout puts it back to the rectangle it was built with.
#pragma once
#include "CDesignShape.h"

class CEllShape : public CDesignShape
{
public:
    CEllShape(int32_t centreX, int32_t centreY, int32_t width, int32_t height);
    CEllShape(const CEllShape& source) = default;

    void Draw(const PartsRecord& record, CDC* dc) override;
    void MoveBy(POINT offset) override;
    void RestoreGeometry(POINT unused) override;
    void AddExtentPoints(DesignPointArray& points) const override;
    void Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY) override;
    void Zoom(const float* factor) override;
    RECT GetBounds() const override;
    int Describe(FigureDescription& record) const override;
    // Half the horizontal size less one, rounded down: 5 gives 2, 4 gives 1, 0 gives -1.
    int32_t GetRadius() const;

private:
    RECT m_rect;
    POINT m_centre;
    RECT m_constructed;
};
