// A distinct font set on grid cells, and the font made from it.
#pragma once
#include "CFont.h"
#include "CString.h"
#include <cstdint>

struct GridFontRecord
{
    CString faceName;
    int32_t height = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t charSet = 0;
    CFont font;

    static GridFontRecord* FromLogFont(const LOGFONTA& logFont);
    bool SameAs(const GridFontRecord& other) const;
};
