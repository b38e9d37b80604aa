// The ellipse inscribed in the record rectangle (type code 10); its hits are those of the box.
#pragma once
#include "Figures/CRecordFigure.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

class CEllipseFigure : public CRecordFigure<CFigureEntity, ColouredFigureRecord>
{
public:
    // construction
    CEllipseFigure();
    CEllipseFigure(int creationMode, const ColouredFigureRecord& record);

    // overridables
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int EditProperties() override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;

private:
    static void DrawInvertedEllipse(CDC* dc, const RECT& rect);
};
