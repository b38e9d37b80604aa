// One state entry of the multi lamp: its number, text, colour and font. A plain value (copied member
// by member) whose constructor fetches the default texts from the string resources and the colour
// choice from the project database, when they are loaded.
#pragma once

#include <array>
#include <cstdint>

#include <windows.h>

#include "CString.h"

#pragma pack(push, 1)

struct LampStateRecord
{
    LampStateRecord();

    // The printed report's names of a state's fields.
    uint32_t& DesignNumber() { return m_DesignNumber; } // also the picture number
    uint32_t& Foreground() { return m_Colour1; }
    uint32_t& Background() { return m_Colour2; }
    uint32_t& Pattern() { return m_Pattern; }
    uint32_t& Flag3127() { return m_StateFlag; }
    uint32_t& Colour3130() { return m_MessageNumber; }
    LOGFONTA TextFont() const;
    void SetTextFont(const LOGFONTA& font);
    CString& StyleText() { return m_ScriptName; }
    uint32_t& Value10025() { return m_FontValue1; }
    uint32_t& Value10026() { return m_FontValue2; }
    uint32_t& PointSize() { return m_PointSize; }

    uint32_t m_DesignNumber = 0;
    CString m_Name;
    uint32_t m_Colour1 = 0xCCCCCC;
    uint32_t m_Colour2 = 0;
    uint32_t m_Pattern = 3;
    uint32_t m_StateFlag = 0;
    uint32_t m_MessageNumber = 1;
    CString m_Text;
    uint32_t m_Colour3 = 0;
    std::array<uint8_t, 60> m_Font = {}; // a LOGFONT, byte for byte
    uint32_t m_FontValue1 = 0;
    uint32_t m_FontValue2 = 0;
    CString m_StyleName;
    CString m_ScriptName;
    uint32_t m_PointSize = 10;
    uint16_t m_CharsetValue = 0xFFFF;
};

#pragma pack(pop)

static_assert(sizeof(LampStateRecord) == 118, "LampStateRecord layout");
