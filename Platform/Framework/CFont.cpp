#include "CFont.h"

#include "CDC.h"

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont)
{
    return logFont != nullptr && Attach(::CreateFontIndirectA(logFont));
}

BOOL CFont::CreatePointFont(int pointSize, const char* faceName, CDC* dc)
{
    HDC device = dc != nullptr ? dc->GetSafeHdc() : ::GetDC(nullptr);
    LOGFONTA logFont = {};
    logFont.lfHeight = -::MulDiv(pointSize, ::GetDeviceCaps(device, LOGPIXELSY), 720);
    logFont.lfCharSet = DEFAULT_CHARSET;
    if (faceName != nullptr)
        ::lstrcpynA(logFont.lfFaceName, faceName, LF_FACESIZE);
    if (dc == nullptr)
        ::ReleaseDC(nullptr, device);
    return CreateFontIndirect(&logFont);
}
