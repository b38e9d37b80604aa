// A solid brush put into a device context for as long as the selector lives, or no fill at all (the
// stock null brush) for the colour kNoFill; the brush that was in the context before comes back when
// it goes.
#pragma once
#include "CBrush.h"
#include "CDC.h"

class CBrushSelector : public CBrush
{
public:
    static constexpr COLORREF kNoFill = 0xFFFFFFFF;

    CBrushSelector(CDC& dc, COLORREF colour);
    ~CBrushSelector() override;
    CBrushSelector(const CBrushSelector&) = delete;
    CBrushSelector& operator=(const CBrushSelector&) = delete;

    void SetColour(COLORREF colour);

private:
    void Select(COLORREF colour);
    void Restore();

    CDC& m_dc;
    HGDIOBJ m_previous = nullptr;
};
