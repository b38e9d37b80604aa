// Makes the text of a device context bold (weight 700) or normal (weight 400) for as long as the
// selector lives, with a copy of the font in the context; a font that already has the wanted weight is
// left alone and nothing is restored.
#pragma once
#include "CDC.h"
#include "CFont.h"

class CBoldFontSelector : public CFont
{
public:
    CBoldFontSelector(CDC& dc, BOOL bold);
    ~CBoldFontSelector() override;
    CBoldFontSelector(const CBoldFontSelector&) = delete;
    CBoldFontSelector& operator=(const CBoldFontSelector&) = delete;

    BOOL Changed() const { return m_previous != nullptr; }

private:
    CDC& m_dc;
    HGDIOBJ m_previous = nullptr; // null when nothing was selected
};
