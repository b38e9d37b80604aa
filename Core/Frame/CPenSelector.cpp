#include "Frame/CPenSelector.h"

CPenSelector::CPenSelector(CDC& dc, COLORREF colour) : ScopedGdiSelection<CPen>(dc)
{
    PutPenIn(colour);
}

void CPenSelector::SetColour(COLORREF colour)
{
    Restore();
    PutPenIn(colour);
}

void CPenSelector::PutPenIn(COLORREF colour)
{
    CreatePen(PS_SOLID, 1, colour);
    Select();
}
