// The open chain of vertices (type code 1): drawn with the pen only.
#pragma once
#include "Figures/CFreeFormFigure.h"

class CPolylineFigure : public CFreeFormFigure
{
public:
    // construction
    CPolylineFigure();
    CPolylineFigure(int creationMode, const MultiPointFigureRecord& record);

    // overridables
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int EditProperties() override;
    // Adds its vertices to the screen's vertex total before the screen-area check.
    int Notify(int code, void* data) override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;
};
