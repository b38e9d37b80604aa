// What a caller hands the text-bitmap renderer with a text: the Windows font, the spacings and the
// code page to draw in; the renderer writes back the bitmap's width, height and packed size.
#pragma once
#include <windows.h>

#include <cstdint>

#pragma pack(push, 1)

struct TextBitmapFont
{
    LOGFONTA m_Font = {};
    int32_t m_BitmapWidth = 0;
    int32_t m_BitmapHeight = 0;
    int32_t m_BitmapSize = 0;
    int32_t m_CharacterSpacing = 0; // extra pixels after every character
    int32_t m_LineSpacing = 0;      // pixels between lines, or between columns in vertical writing
    int32_t m_CodePage = 0;         // the code page of lead bytes and overhangs while drawing
};

#pragma pack(pop)

static_assert(sizeof(LOGFONTA) == 60, "a LOGFONT is 60 bytes");
static_assert(sizeof(TextBitmapFont) == 84, "the text bitmap font record is 84 bytes");
