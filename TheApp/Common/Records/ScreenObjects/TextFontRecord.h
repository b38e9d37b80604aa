// A message text with its font as the message manager answers it: the text, the panel-font
// number, the colour and, when the message carries a font of its own, that font, owned here.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

// A Windows font of a message: the LOGFONT block followed by its spacing and code page.
struct MessageFont
{
    LOGFONTA m_LogFont = {};
    int32_t m_CharacterSpacing = 0;
    int32_t m_LineSpacing = 0;
    int32_t m_CodePage = 0;
};

class TextFontRecord : public DataRecord
{
public:
    // construction
    TextFontRecord() = default;
    TextFontRecord(const TextFontRecord& source);
    TextFontRecord& operator=(const TextFontRecord& source) { return CopyFrom(source); }
    ~TextFontRecord() override;

    // operations: the own font is copied into a font of this record's own
    virtual TextFontRecord& CopyFrom(const TextFontRecord& source);

    // attributes
    CString m_Text;
    int32_t m_FontNumber = 0;
    COLORREF m_TextColour = 0;
    int32_t m_OwnFontFlag = 0; // 1 when m_OwnFont describes the message's font
    MessageFont* m_OwnFont = nullptr;
};

#pragma pack(pop)

static_assert(sizeof(MessageFont) == 72, "a message font is its LOGFONT and three words");
