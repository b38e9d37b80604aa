/*
 * Hands out fonts found by the bytes of their description, making each on first use.
 */
#include "Entities/ScreenFontCache.h"

#include <cstring>

ScreenFontCache& ScreenFontCache::Shared()
{
    static ScreenFontCache cache;
    return cache;
}

std::string ScreenFontCache::KeyOf(const LOGFONTA& logFont)
{
    LOGFONTA key = logFont;
    const size_t faceLength = strnlen(logFont.lfFaceName, LF_FACESIZE);
    // Leftover bytes after the face name would otherwise give equal descriptions different keys.
    memset(key.lfFaceName + faceLength, 0, LF_FACESIZE - faceLength);
    return std::string(reinterpret_cast<const char*>(&key), sizeof(key));
}

ScreenFontCache::Lease ScreenFontCache::Font(const LOGFONTA& logFont)
{
    Lease lease;
    const std::string key = KeyOf(logFont);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end())
    {
        lease.m_font = found->second.get();
        return lease;
    }
    auto font = std::make_unique<CFont>();
    const bool made = font->CreateFontIndirect(&logFont) != FALSE;
    // A font that failed is not kept, so the next request tries again.
    if (made && m_fonts.size() < kMaxFonts)
    {
        lease.m_font = font.get();
        m_fonts.emplace(key, std::move(font));
        return lease;
    }
    // The lease owns this font and deletes it when it ends.
    lease.m_own = std::move(font);
    lease.m_font = lease.m_own.get();
    return lease;
}
