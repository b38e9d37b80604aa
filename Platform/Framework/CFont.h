// A font made from a LOGFONT, or from a face and a size in tenths of a point for a device.
#pragma once
#include "CGdiObject.h"

class CDC;

class FRAMEWORK_API CFont : public CGdiObject
{
public:
    // construction
    CFont() = default;

    // operations
    BOOL CreateFontIndirect(const LOGFONTA* logFont);
    // The height follows the device's vertical resolution (the screen's without a device).
    BOOL CreatePointFont(int pointSize, const char* faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONTA* logFont) const { return GetObject(sizeof(LOGFONTA), logFont); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
