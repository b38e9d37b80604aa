#include "Frame/CBrushSelector.h"

CBrushSelector::CBrushSelector(CDC& dc, COLORREF colour) : ScopedGdiSelection<CBrush>(dc)
{
    PutBrushIn(colour);
}

void CBrushSelector::SetColour(COLORREF colour)
{
    Restore();
    PutBrushIn(colour);
}

// The stock brush is the system's and is never held, so it is never deleted.
void CBrushSelector::PutBrushIn(COLORREF colour)
{
    if (colour == kNoFill)
    {
        Select(::GetStockObject(NULL_BRUSH));
        return;
    }
    CreateSolidBrush(colour);
    Select();
}
