// The font query of the printed report: the caller sets the font number, the size number or the
// character-set number, the font manager fills the face and character set (with the number of a
// character set's font) and the two size values. Names come through the font request of 1044.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

struct PanelFontInfo
{
    PanelFontInfo() { ZeroMemory(&m_LogFont, sizeof(m_LogFont)); }

    int32_t m_FontNumber = 0;
    int32_t m_Mode = 0; // the query's mode word; names come through the font request of 1044
    int32_t m_SizeNumber = 0;
    uint8_t m_CharsetNumber = 0;
    CString m_Name;
    int32_t m_FirstSize = 0;
    int32_t m_SecondSize = 0;
    LOGFONTA m_LogFont; // face name and character set
};

#pragma pack(pop)
