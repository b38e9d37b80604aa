// The closed, filled chain of vertices (type code 2).
#pragma once
#include "Figures/CFreeFormFigure.h"

class CPolygonFigure : public CFreeFormFigure
{
public:
    // construction
    CPolygonFigure();
    CPolygonFigure(int creationMode, const MultiPointFigureRecord& record);

    // overridables
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int EditProperties() override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;
};
