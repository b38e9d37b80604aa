// The box with square, rounded or cut-off corners (type code 9). It keeps its bevel only while the
// outline is one unit wide and solid.
#pragma once
#include "Figures/CRecordFigure.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"

class CRectangleFigure : public CRecordFigure<CFigureEntity, RectangleFigureRecord>
{
public:
    // construction
    CRectangleFigure();
    CRectangleFigure(int creationMode, const RectangleFigureRecord& record);

    // overridables
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int EditProperties() override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;

protected:
    void TakeRecord(const RectangleFigureRecord& source) override;

private:
    void ApplyBevelRule();
    void RebuildCornerPoints();
    int DrawShape(CDC* dc, EditorViewOptions* options, bool atOffset);
};
