// A solid brush put into a device context for as long as the selector lives, or no fill at all (the
// stock null brush) for the colour kNoFill; the brush that was in the context before comes back when
// it goes.
#pragma once
#include "CBrush.h"
#include "Frame/ScopedGdiSelection.h"

class CBrushSelector : public ScopedGdiSelection<CBrush>
{
public:
    static constexpr COLORREF kNoFill = 0xFFFFFFFF;

    CBrushSelector(CDC& dc, COLORREF colour);

    void SetColour(COLORREF colour);

private:
    void PutBrushIn(COLORREF colour);
};
