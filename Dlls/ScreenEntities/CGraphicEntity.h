// The level at which a screen object draws the shapes of the figures with the line colour, style and
// width and the fill of its record. The drawing-mode word of the view options picks the mode: 90 pen
// mode (Windows draws with a geometric pen), any other value path mode (the outline is traced through
// the dash stroker into a path and stroked with a solid pen). Every pen, brush and region lives for
// one call. Also keeps the offset and frame of drawing inside the grid frame.
#pragma once
#include "CBrush.h"
#include "CPen.h"
#include "CRect.h"
#include "CScreenEntity.h"

class ColouredFigureRecord;

class CGraphicEntity : public CScreenEntity
{
public:
    // overridables
    int OnPropertiesCancelled() override;
    int SetDrawOffset(POINT* offset, RECT* frame, int mode) override;

    // drawing routines: offset flag 0 resets the draw offset first
    int DrawLine(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, int offsetFlag);
    int DrawRectangle(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, int offsetFlag);
    int DrawPolygon(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, const POINT* points,
                    int count, int offsetFlag);

    // pen and brush services
    int CreateFigurePen(CPen* pen, const ColouredFigureRecord& record, const EditorViewOptions& options);
    // A hollow brush for pattern 1; otherwise the core's pattern bitmap in the line and fill colours.
    int CreateFillBrush(CDC* dc, CBrush* brush, const ColouredFigureRecord& record);
    int CreatePatternFillBrush(CDC* dc, CBrush* brush, int32_t bitmapId, COLORREF foreground,
                               COLORREF background);

    static bool IsPenMode(const EditorViewOptions& options);

    // attributes
    uint8_t m_RoundCap = 1; // 1: solid pens get round end caps
    CRect m_Frame;
    POINT m_DrawOffset = {0, 0};
    int32_t m_FrameMode = 0;

protected:
    POINT ScalePoint(POINT point, const EditorViewOptions& options) const;
    void ResetOffsetUnless(int offsetFlag);
    // Strokes the points (closed when asked) through the dash stroker of the record's style.
    void StrokeOutline(CDC* dc, const EditorViewOptions& options, const ColouredFigureRecord& record,
                       const POINT* points, int count, bool closed);
};
