// A solid pen of width 1 put into a device context for as long as the selector lives; the pen that
// was in the context before comes back when it goes.
#pragma once
#include "CPen.h"
#include "Frame/ScopedGdiSelection.h"

class CPenSelector : public ScopedGdiSelection<CPen>
{
public:
    CPenSelector(CDC& dc, COLORREF colour);

    // Puts a pen of another colour in place of this one.
    void SetColour(COLORREF colour);

private:
    void PutPenIn(COLORREF colour);
};
