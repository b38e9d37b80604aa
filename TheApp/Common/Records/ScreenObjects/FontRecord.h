// The font of a part: the single-byte LOGFONT from which drawing creates its font object, its style
// name and size words. Compared member by member, so a changed style name alone counts as a change.
#pragma once

#include <windows.h>

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class FontRecord
{
public:
    // construction: a 10-pixel normal-weight "Arial"
    FontRecord();
    FontRecord(const FontRecord& source) = default;
    FontRecord& operator=(const FontRecord& source) = default;
    virtual ~FontRecord();

    // operations
    virtual FontRecord& CopyFrom(const FontRecord& source);
    // 1 when the two records differ, 0 when equal or the same record.
    virtual int Differs(const FontRecord& other) const;

    // attributes
    LOGFONTA m_LogFont;
    CString m_StyleName;
    uint8_t m_field3 = 0;
    SIZE m_FontSize = {0, 0};
    int32_t m_BitmapSize = 0; // the bytes of the text bitmap rendered in this font
    int32_t m_CharacterSpacing = 0; // extra pixels between characters, 0 to 100
    int32_t m_LineSpacing = 0;      // extra pixels between lines, 0 to 100
    int32_t m_CodePage = -1;        // -1 until the font manager names it
    int32_t m_RegisterPending = 0;  // 1 while the font is not yet passed to the font manager
};

#pragma pack(pop)

static_assert(sizeof(LOGFONTA) == 60, "the single-byte LOGFONT is copied as a 60-byte block");
static_assert(sizeof(FontRecord) == 97, "FontRecord layout");
