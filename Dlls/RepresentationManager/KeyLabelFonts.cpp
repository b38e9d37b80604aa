/*
 * Keeps one GDI font for each distinct description, found by the description's bytes, and deletes
 * them all together when the cache is full or destroyed.
 */
#include "KeyLabelFonts.h"

#include <cstring>

namespace
{
// The description as its bytes, the face cut at its end so that what follows it does not count.
std::string KeyOf(const LOGFONTA& description)
{
    LOGFONTA key = description;
    const size_t length = strnlen(description.lfFaceName, LF_FACESIZE);
    // For the face "Arial" the 27 bytes after its five letters are zeroed, so leftovers there
    // cannot make a second font.
    memset(key.lfFaceName + length, 0, LF_FACESIZE - length);
    return std::string(reinterpret_cast<const char*>(&key), sizeof(key));
}
} // namespace

KeyLabelFonts::~KeyLabelFonts()
{
    Clear();
}

KeyLabelFonts& KeyLabelFonts::Shared()
{
    static KeyLabelFonts fonts;
    return fonts;
}

HFONT KeyLabelFonts::Font(const LOGFONTA& description)
{
    std::string key = KeyOf(description);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end())
        return found->second;
    HFONT font = CreateFontIndirectA(&description);
    if (font == nullptr)
        return nullptr;
    // With 32 fonts kept, a new one empties the map first and is then kept alone.
    if (m_fonts.size() >= kMaxFonts)
        Clear();
    m_fonts.emplace(std::move(key), font);
    return font;
}

void KeyLabelFonts::Clear()
{
    for (const auto& kept : m_fonts)
        DeleteObject(kept.second);
    m_fonts.clear();
}
