// The Windows font of a message: the LOGFONT block followed by its spacing and code page, then the
// width, height and packed size of the text's bitmap as it was last rendered or read in that font.
#pragma once
#include <windows.h>

#include <cstdint>

#pragma pack(push, 1)

struct MessageFont
{
    LOGFONTA m_LogFont = {};
    int32_t m_CharacterSpacing = 0;
    int32_t m_LineSpacing = 0;
    int32_t m_CodePage = 0;
    int32_t m_BitmapWidth = 0;
    int32_t m_BitmapHeight = 0;
    int32_t m_BitmapSize = 0;
};

#pragma pack(pop)

static_assert(sizeof(MessageFont) == 84, "a message font is its LOGFONT and six words");
