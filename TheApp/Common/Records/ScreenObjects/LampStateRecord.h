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
    uint32_t& DesignNumber() { return m_StateNumber; } // also the picture number
    uint32_t& Foreground() { return m_StateColour; }
    uint32_t& Background() { return m_Value4; }
    uint32_t& Pattern() { return m_Value5; }
    uint32_t& Flag3127() { return m_Value6; }
    uint32_t& Colour3130() { return m_Value7; }
    LOGFONTA TextFont() const;
    void SetTextFont(const LOGFONTA& font);
    CString& StyleText() { return m_Text14; }
    uint32_t& Value10025() { return m_Value11; }
    uint32_t& Value10026() { return m_Value12; }
    uint32_t& PointSize() { return m_Value15; }

    uint32_t m_StateNumber = 0;
    CString m_StateText;
    uint32_t m_StateColour = 0xCCCCCC;
    uint32_t m_Value4 = 0;
    uint32_t m_Value5 = 3;
    uint32_t m_Value6 = 0;
    uint32_t m_Value7 = 1;
    CString m_Text8;
    uint32_t m_Value9 = 0;
    std::array<uint8_t, 60> m_Font = {}; // a LOGFONT, byte for byte
    uint32_t m_Value11 = 0;
    uint32_t m_Value12 = 0;
    CString m_Text13;
    CString m_Text14;
    uint32_t m_Value15 = 10;
    uint16_t m_Value16 = 0xFFFF;
};

#pragma pack(pop)

static_assert(sizeof(LampStateRecord) == 118, "LampStateRecord layout");
