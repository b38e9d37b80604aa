// How the addresses of one device type are shown in the grouped display notation: up to four groups of
// digits with their widths and limits, and the separators between them. Read from the type's value in
// the "DEVICE DISPLAY" section of the device-type definition file.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

struct DisplayPart
{
    int32_t m_Present = 0;
    int32_t m_Width = 0;
    CString m_Text;
    int32_t m_ValueA = 0; // lowest value
    int32_t m_ValueB = 0; // highest value
    int32_t m_RadixCode = 0;
};

class DisplayRule
{
public:
    static constexpr int kParts = 4;

    // The rule of a display value, e.g. "[1,000,F,0,999,10[2,00,E,0,99,10:".
    static DisplayRule FromValue(const CString& typeName, const CString& value);

    CString m_TypeName;
    std::array<DisplayPart, kParts> m_Parts;
    int32_t m_LeadDigit = 0;
    std::array<uint8_t, 3> m_Separators{};
    int32_t m_FourParts = 0;
};
