// A solid pen of width 1 put into a device context for as long as the selector lives; the pen that
// was in the context before comes back when it goes.
#pragma once
#include "CDC.h"
#include "CPen.h"

class CPenSelector : public CPen
{
public:
    CPenSelector(CDC& dc, COLORREF colour);
    ~CPenSelector() override;
    CPenSelector(const CPenSelector&) = delete;
    CPenSelector& operator=(const CPenSelector&) = delete;

    // Puts a pen of another colour in place of this one.
    void SetColour(COLORREF colour);

private:
    void Select(COLORREF colour);
    void Restore();

    CDC& m_dc;
    HGDIOBJ m_previous = nullptr;
};
