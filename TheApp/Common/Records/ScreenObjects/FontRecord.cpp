/*
 * Sets up the default font of a part, copies font records and tells whether two of them differ.
 */
#include "Records/ScreenObjects/FontRecord.h"

#include <cstring>

FontRecord::FontRecord() : m_StyleName("Regular")
{
    // Differs compares this block byte by byte, so the bytes of lfFaceName behind the terminator
    // must be zero and not leftover memory.
    std::memset(&m_LogFont, 0, sizeof(m_LogFont));
    // A negative height asks GDI for the character height; a positive one would mean the cell
    // height.
    m_LogFont.lfHeight = -10;
    m_LogFont.lfWeight = FW_NORMAL;
    m_LogFont.lfCharSet = DEFAULT_CHARSET;
    m_LogFont.lfOutPrecision = OUT_CHARACTER_PRECIS;
    m_LogFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    m_LogFont.lfQuality = DRAFT_QUALITY;
    m_LogFont.lfPitchAndFamily = FIXED_PITCH;
    // Six bytes are the five letters and the terminating zero.
    std::memcpy(m_LogFont.lfFaceName, "Arial", 6);
}

FontRecord::~FontRecord() = default;

FontRecord& FontRecord::CopyFrom(const FontRecord& source)
{
    return *this = source;
}

int FontRecord::Differs(const FontRecord& other) const
{
    if (&other == this)
        return 0;
    if (std::memcmp(&m_LogFont, &other.m_LogFont, sizeof(m_LogFont)) != 0)
        return 1;
    // Case counts: "Regular" against "regular" returns 1.
    if (m_StyleName.Compare(other.m_StyleName) != 0)
        return 1;
    if (m_field3 != other.m_field3)
        return 1;
    if (m_FontSize.cx != other.m_FontSize.cx || m_FontSize.cy != other.m_FontSize.cy)
        return 1;
    const bool wordsEqual = m_BitmapSize == other.m_BitmapSize && m_CharacterSpacing == other.m_CharacterSpacing &&
                            m_LineSpacing == other.m_LineSpacing && m_CodePage == other.m_CodePage &&
                            m_RegisterPending == other.m_RegisterPending;
    return wordsEqual ? 0 : 1;
}
