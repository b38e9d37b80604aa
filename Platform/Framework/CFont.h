// A font made from a LOGFONT.
#pragma once
#include "CGdiObject.h"

class FRAMEWORK_API CFont : public CGdiObject
{
public:
    // construction
    CFont() = default;

    // operations
    BOOL CreateFontIndirect(const LOGFONTA* logFont);
    int GetLogFont(LOGFONTA* logFont) const { return GetObject(sizeof(LOGFONTA), logFont); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
