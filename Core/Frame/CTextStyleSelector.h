// The font and text colour of a device context for as long as the selector lives: a stock font, a
// copy of the current font with another face, or a font handed over (which the selector then owns),
// and optionally a text colour. A later selection first takes the earlier one out; the end restores
// the font and the text colour that were in the context first.
#pragma once
#include "CDC.h"
#include "CFont.h"

class CTextStyleSelector
{
public:
    // The text colour that leaves the context's colour as it is.
    static constexpr COLORREF kKeepColour = 0xFF000000;

    CTextStyleSelector(CDC& dc, int stockObject, COLORREF textColour = kKeepColour);
    CTextStyleSelector(CDC& dc, LPCSTR faceName, COLORREF textColour = kKeepColour);
    CTextStyleSelector(CDC& dc, HFONT font, COLORREF textColour = kKeepColour);
    ~CTextStyleSelector();
    CTextStyleSelector(const CTextStyleSelector&) = delete;
    CTextStyleSelector& operator=(const CTextStyleSelector&) = delete;

    void SelectStock(int stockObject);
    // Nothing changes when the current font has this face already (case ignored).
    void SelectFace(LPCSTR faceName);
    void SelectFont(HFONT font);
    // The colour in force before the first change comes back at the end.
    void SetTextColour(COLORREF colour);

private:
    void Restore();
    void Hold(HGDIOBJ font, bool owned);

    CDC& m_dc;
    CFont m_font;                          // a font created or handed over
    HGDIOBJ m_previous = nullptr;          // null when none was selected
    COLORREF m_originalColour = CLR_INVALID; // not changed yet
};
