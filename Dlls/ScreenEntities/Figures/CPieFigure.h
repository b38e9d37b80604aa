#pragma once
#include "Figures/CArcFigure.h"

// The arc closed to a filled sector (type code 12).
class CPieFigure : public CArcFigure
{
public:
    // construction
    CPieFigure();
    CPieFigure(int creationMode, const ArcFigureRecord& record);

    // overridables
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int EditProperties() override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;
    void DrawArcShape(CDC* dc, const RECT& rect, POINT start, POINT end) override;
};
