/*
 * Puts a font and text colour into a device context and undoes both in the destructor. Hold
 * selects a font and remembers the one it replaces; Restore puts that back, so selections never
 * stack up.
 */
#include "Frame/CTextStyleSelector.h"

CTextStyleSelector::CTextStyleSelector(CDC& dc, int stockObject, COLORREF textColour) : m_dc(dc)
{
    SelectStock(stockObject);
    SetTextColour(textColour);
}

CTextStyleSelector::CTextStyleSelector(CDC& dc, LPCSTR faceName, COLORREF textColour) : m_dc(dc)
{
    SelectFace(faceName);
    SetTextColour(textColour);
}

CTextStyleSelector::CTextStyleSelector(CDC& dc, HFONT font, COLORREF textColour) : m_dc(dc)
{
    SelectFont(font);
    SetTextColour(textColour);
}

CTextStyleSelector::~CTextStyleSelector()
{
    Restore();
    if (m_originalColour != CLR_INVALID)
        m_dc.SetTextColor(m_originalColour);
}

void CTextStyleSelector::SelectStock(int stockObject)
{
    Restore();
    Hold(::GetStockObject(stockObject), false);
}

void CTextStyleSelector::SelectFace(LPCSTR faceName)
{
    LOGFONTA font = {};
    HGDIOBJ current = ::GetCurrentObject(m_dc.GetSafeHdc(), OBJ_FONT);
    // The current font is read before Restore, which may delete it; the copy keeps its height and
    // weight and changes only the face.
    if (faceName == nullptr || current == nullptr || ::GetObjectA(current, sizeof font, &font) == 0 ||
        lstrcmpiA(font.lfFaceName, faceName) == 0)
        return;
    Restore();
    lstrcpynA(font.lfFaceName, faceName, LF_FACESIZE);
    Hold(::CreateFontIndirectA(&font), true);
}

void CTextStyleSelector::SelectFont(HFONT font)
{
    Restore();
    Hold(font, true);
}

void CTextStyleSelector::SetTextColour(COLORREF colour)
{
    if (colour == kKeepColour)
        return;
    const COLORREF previous = m_dc.SetTextColor(colour);
    // Only the first change records the colour, so later ones cannot overwrite the original.
    if (m_originalColour == CLR_INVALID)
        m_originalColour = previous;
}

void CTextStyleSelector::Hold(HGDIOBJ font, bool owned)
{
    if (font == nullptr)
        return;
    if (owned)
        m_font.Attach(font);
    m_previous = m_dc.SelectObject(font);
}

void CTextStyleSelector::Restore()
{
    if (m_previous != nullptr)
        m_dc.SelectObject(m_previous);
    m_previous = nullptr;
    // The font must be out of the context before it is deleted. For a stock font m_font holds
    // nothing.
    m_font.DeleteObject();
}
