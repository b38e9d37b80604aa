/*
 * Finds the Windows code page of a character set by a linear search through a small constant
 * table. A set without an entry, such as DEFAULT_CHARSET or SYMBOL_CHARSET, falls through the loop
 * to 0.
 */
#include "Frame/CodePageOfCharset.h"

namespace
{
struct CharsetCodePage
{
    BYTE charset;
    UINT codePage;
};

constexpr CharsetCodePage kCodePages[] = {
    {ANSI_CHARSET, 1252},    {SHIFTJIS_CHARSET, 932},    {HANGUL_CHARSET, 949},
    {GB2312_CHARSET, 936},   {CHINESEBIG5_CHARSET, 950}, {GREEK_CHARSET, 1253},
    {TURKISH_CHARSET, 1254}, {VIETNAMESE_CHARSET, 1258}, {HEBREW_CHARSET, 1255},
    {ARABIC_CHARSET, 1256},  {BALTIC_CHARSET, 1257},     {RUSSIAN_CHARSET, 1251},
    {THAI_CHARSET, 874},     {EASTEUROPE_CHARSET, 1250},
};
} // namespace

UINT CodePageOfCharset(BYTE charset)
{
    for (const CharsetCodePage& entry : kCodePages)
        if (entry.charset == charset)
            return entry.codePage;
    return 0;
}
