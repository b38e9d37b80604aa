// The flood fill (type code 6): a seed point, the record's top-left corner, from which drawing
// floods the connected pixels of the seed's colour. Its rectangle is always the 5 x 5 marker box.
#pragma once
#include "Figures/CRecordFigure.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

class CPaintFigure : public CPlainRecordFigure<ColouredFigureRecord>
{
public:
    // construction
    CPaintFigure();
    CPaintFigure(int creationMode, const ColouredFigureRecord& record);

    // overridables
    int SetRecord(DataRecord* record) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int HitTest(POINT* point, int mode, EditorViewOptions* options) override;
    int HitTestHandle(POINT* point, int handleCount) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Move(FigureRecord* drag) override;
    int Resize(FigureRecord* target, int handle) override;
    int EditProperties() override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;
    static constexpr int kMarkerSize = 5;

protected:
    void TakeRecord(const ColouredFigureRecord& source) override;

private:
    int FloodAt(CDC* dc, POINT seed);
    void ApplyMarkerBox();
    static void DrawCross(CDC* dc, int x, int y);
};
