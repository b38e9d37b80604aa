#include "Contracts/FontManager/PanelFontRequest.h"

#include <cstring>

static_assert(sizeof(LOGFONTA) == 60, "a LOGFONT is the record's 60-byte block");

namespace
{
// The two 64-bit words hold width and height, then the bold word and a spare word.
int32_t Half(uint64_t word, int index)
{
    return static_cast<int32_t>(static_cast<uint32_t>(word >> (32 * index)));
}

uint64_t Pair(int32_t low, int32_t high)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(low)) |
           (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32);
}
} // namespace

namespace PanelFontRequest
{
ScreenRecord Make(uint32_t kind, int32_t fontNumber, int32_t textStyle)
{
    ScreenRecord request;
    request.m_field1 = {kind, static_cast<uint32_t>(fontNumber), static_cast<uint32_t>(textStyle)};
    return request;
}

uint32_t Kind(const ScreenRecord& request)
{
    return request.m_field1[0];
}

int32_t FontNumber(const ScreenRecord& request)
{
    return static_cast<int32_t>(request.m_field1[1]);
}

int32_t TextStyle(const ScreenRecord& request)
{
    return static_cast<int32_t>(request.m_field1[2]);
}

void WriteDescription(ScreenRecord& request, const PanelFontDescription& description)
{
    request.m_field2[0] = description.code;
    request.m_field10 = description.cell;
    request.m_field4[0] = Pair(description.width, description.height);
    request.m_field4[1] = Pair(description.boldWord, Half(request.m_field4[1], 1));
    request.m_field5 = description.characterSet;
    request.m_Name = description.face;
    request.m_field9 = description.codePage;
}

PanelFontDescription ReadDescription(const ScreenRecord& request)
{
    PanelFontDescription description;
    description.code = request.m_field2[0];
    description.cell = request.m_field10;
    description.width = Half(request.m_field4[0], 0);
    description.height = Half(request.m_field4[0], 1);
    description.boldWord = Half(request.m_field4[1], 0);
    description.characterSet = request.m_field5;
    description.face = request.m_Name;
    description.codePage = request.m_field9;
    return description;
}

void WriteFontType(ScreenRecord& request, uint8_t type)
{
    request.m_field2[1] = type;
}

uint8_t ReadFontType(const ScreenRecord& request)
{
    return request.m_field2[1];
}

void WriteLogFont(ScreenRecord& request, const LOGFONTA& font)
{
    std::memcpy(request.m_field7.data(), &font, sizeof font);
}

void WriteCharacterSet(ScreenRecord& request, uint8_t characterSet)
{
    request.m_field5 = characterSet;
}

uint8_t ReadCharacterSet(const ScreenRecord& request)
{
    return request.m_field5;
}

LOGFONTA ReadLogFont(const ScreenRecord& request)
{
    LOGFONTA font;
    std::memcpy(&font, request.m_field7.data(), sizeof font);
    return font;
}
} // namespace PanelFontRequest
