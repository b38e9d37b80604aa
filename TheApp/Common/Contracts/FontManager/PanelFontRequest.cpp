/*
 * Packs a font query and its answer into the fields of one ScreenRecord and unpacks them again.
 * Make starts a new record with the three query values; the Write functions then change that
 * record in place, and the Read functions return copies. Signed numbers are stored as unsigned
 * words with the same bits, so negative values survive the round trip.
 */
#include "Contracts/FontManager/PanelFontRequest.h"

#include <cstring>

static_assert(sizeof(LOGFONTA) == 60, "a LOGFONT is the record's 60-byte block");

namespace
{
// The cell size holds width and height, the style words the bold word and a spare word.
int32_t Half(uint64_t word, int index)
{
    // index must be 0 or 1, as a shift by 64 or more is undefined. For 0x0000000200000190, index 0
    // gives 400 and index 1 gives 2.
    return static_cast<int32_t>(static_cast<uint32_t>(word >> (32 * index)));
}

uint64_t Pair(int32_t low, int32_t high)
{
    // Without the step through uint32_t a negative low would sign-extend over the high half;
    // Pair(-1, 5) gives 0x00000005FFFFFFFF.
    return static_cast<uint64_t>(static_cast<uint32_t>(low)) |
           (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32);
}
} // namespace

namespace PanelFontRequest
{
ScreenRecord Make(uint32_t kind, int32_t fontNumber, int32_t textStyle)
{
    ScreenRecord request;
    request.m_RequestKind = kind;
    request.m_FontNumber = static_cast<uint32_t>(fontNumber);
    request.m_TextStyle = static_cast<uint32_t>(textStyle);
    return request;
}

uint32_t Kind(const ScreenRecord& request)
{
    return request.m_RequestKind;
}

int32_t FontNumber(const ScreenRecord& request)
{
    return static_cast<int32_t>(request.m_FontNumber);
}

int32_t TextStyle(const ScreenRecord& request)
{
    return static_cast<int32_t>(request.m_TextStyle);
}

// Leaves the font type and the LOGFONT block alone. The character set shares its byte with
// WriteCharacterSet, so the later call wins.
void WriteDescription(ScreenRecord& request, const PanelFontDescription& description)
{
    request.m_FontCode = description.code;
    request.m_Cell = description.cell;
    request.m_CellSize = Pair(description.width, description.height);
    // Takes the spare high word from the record itself, so only the bold word changes.
    request.m_StyleWords = Pair(description.boldWord, Half(request.m_StyleWords, 1));
    request.m_CharacterSet = description.characterSet;
    request.m_Name = description.face;
    request.m_CodePage = description.codePage;
}

PanelFontDescription ReadDescription(const ScreenRecord& request)
{
    PanelFontDescription description;
    description.code = request.m_FontCode;
    description.cell = request.m_Cell;
    description.width = Half(request.m_CellSize, 0);
    description.height = Half(request.m_CellSize, 1);
    description.boldWord = Half(request.m_StyleWords, 0);
    description.characterSet = request.m_CharacterSet;
    description.face = request.m_Name;
    description.codePage = request.m_CodePage;
    return description;
}

void WriteFontType(ScreenRecord& request, uint8_t type)
{
    request.m_FontType = type;
}

uint8_t ReadFontType(const ScreenRecord& request)
{
    return request.m_FontType;
}

void WriteLogFont(ScreenRecord& request, const LOGFONTA& font)
{
    // LOGFONTA holds its face name inline and no pointers, so a byte copy carries the whole font.
    std::memcpy(request.m_LogFont.data(), &font, sizeof font);
}

void WriteCharacterSet(ScreenRecord& request, uint8_t characterSet)
{
    request.m_CharacterSet = characterSet;
}

uint8_t ReadCharacterSet(const ScreenRecord& request)
{
    return request.m_CharacterSet;
}

LOGFONTA ReadLogFont(const ScreenRecord& request)
{
    LOGFONTA font;
    std::memcpy(&font, request.m_LogFont.data(), sizeof font);
    return font;
}
} // namespace PanelFontRequest
