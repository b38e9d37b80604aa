// A pie sector of a design ("FAN" lines): a full circle's centre and diameter and a point on each
// radial. It takes its scale from the class-wide layout scale when it draws, and keeps the scaled
// radials afterwards.
#pragma once
#include "CDesignShape.h"

class CPartDesign;

class CFanShape : public CDesignShape
{
public:
    CFanShape(int32_t centreX, int32_t centreY, int32_t diameter, POINT start, POINT end);
    CFanShape(const CFanShape& source) = default;

    void Draw(const PartsRecord& record, CDC* dc) override;
    void AddExtentPoints(DesignPointArray& points) const override;
    void Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY) override;
    RECT GetBounds() const override;
    int Describe(FigureDescription& record) const override;
    // Takes the reference size and bounds from the design the fan was copied from.
    void FitToDesign(const CPartDesign* design);

    RECT Square() const { return m_square; }
    POINT Start() const { return m_start; }
    POINT End() const { return m_end; }

private:
    POINT m_centre;
    int32_t m_diameter;
    POINT m_start;
    POINT m_end;
    POINT m_constructedStart;
    POINT m_constructedEnd;
    int16_t m_referenceWidth = 0;
    int16_t m_referenceHeight = 0;
    RECT m_bounds;
    RECT m_square;
    POINT m_shift = {0, 0};
};
