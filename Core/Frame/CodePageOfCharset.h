// The Windows code page of a font character set, for the text conversions of a font's texts.
#pragma once
#include <windows.h>

// 0 for a character set the table lacks: the conversion calls then use the system's code page.
UINT CodePageOfCharset(BYTE charset);
