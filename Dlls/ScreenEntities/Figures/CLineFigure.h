// The straight line (type code 0): its end points are the two corners of the record rectangle,
// start (left, top) and end (right, bottom), never normalised by the line itself.
#pragma once
#include "Figures/CRecordFigure.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

class CLineFigure : public CPlainRecordFigure<ColouredFigureRecord>
{
public:
    // construction: by creation mode from the given record
    CLineFigure();
    CLineFigure(int creationMode, const ColouredFigureRecord& record);

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int HitTest(POINT* point, int mode, EditorViewOptions* options) override;
    int HitTestHandle(POINT* point, int handleCount) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Resize(FigureRecord* target, int handle) override;
    int EditProperties() override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;
};
