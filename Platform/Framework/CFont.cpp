/*
 * Creates a GDI font from a LOGFONT; a null pointer gives FALSE.
 */
#include "CFont.h"

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont)
{
    return logFont != nullptr && Attach(::CreateFontIndirectA(logFont));
}
