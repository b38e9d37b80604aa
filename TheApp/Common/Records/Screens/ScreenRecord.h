// One screen as the screen views, the structure diagram, the project manager and the screen list
// files describe it: words, the screen's name, two 64-bit values and a 60-byte block. What gives the
// words their roles here is the record's one use, the request of the font manager's panel-font
// messages (Contracts/FontManager/PanelFontRequest.h): the caller's kind word, font number and text
// style; the answer's font code and type, face, cell size, bold word, character set, LOGFONT, code
// page and cell byte.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class ScreenRecord
{
public:
    // construction
    ScreenRecord() = default;
    ScreenRecord(const ScreenRecord& source) = default;
    ScreenRecord& operator=(const ScreenRecord& source) = default;
    virtual ~ScreenRecord();

    // operations
    virtual ScreenRecord& CopyFrom(const ScreenRecord& source);

    // attributes
    uint32_t m_RequestKind = 0; // 0 message texts, 2 own texts
    uint32_t m_FontNumber = 0;
    uint32_t m_TextStyle = 0;
    uint8_t m_FontCode = 0;
    uint8_t m_FontType = 0;
    CString m_Name; // the font's face
    uint64_t m_CellSize = 0;   // the character width in the low half, the height in the high half
    uint64_t m_StyleWords = 0; // the bold word (2 bold) in the low half
    uint8_t m_CharacterSet = 0;
    uint32_t m_field6 = 1; // unnamed: neither side of the font request reads or writes it
    std::array<uint8_t, 60> m_LogFont = {};
    // The output precision, clip precision, quality and pitch-and-family a new request presets.
    std::array<uint8_t, 4> m_FontQualityPresets = {2, 0, 1, 1};
    int32_t m_CodePage = -1;
    uint8_t m_Cell = 8;
};

#pragma pack(pop)

static_assert(sizeof(ScreenRecord) == 4 + 12 + 2 + 4 + 16 + 1 + 4 + 60 + 4 + 4 + 1, "ScreenRecord layout");
