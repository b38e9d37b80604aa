// The fonts the parts draw their texts in, made once for each description and kept until the library
// is freed: a screen draws the same few fonts in every part, and under Wine selecting a font made
// afresh costs many times the text drawn in it. A font is never deleted while the library draws, so
// none can be deleted while a context holds it; past kMaxFonts descriptions a font is made for its one
// use, as before.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "CFont.h"

class ScreenFontCache
{
public:
    // A font for one drawing: the kept one of the description, or one of its own when the cache is
    // full or the font cannot be made. It lives at least as long as the drawing selects it.
    class Lease
    {
    public:
        CFont* Get() const { return m_font; }

    private:
        friend class ScreenFontCache;
        CFont* m_font = nullptr;
        std::unique_ptr<CFont> m_own;
    };

    Lease Font(const LOGFONTA& logFont);
    size_t Size() const { return m_fonts.size(); }
    // Deletes every kept font; only when nothing draws (the library's detach).
    void Clear() { m_fonts.clear(); }

    static ScreenFontCache& Shared();
    static constexpr size_t kMaxFonts = 256;

private:
    // The description's bytes, the face name's bytes after its end cleared.
    static std::string KeyOf(const LOGFONTA& logFont);

    std::map<std::string, std::unique_ptr<CFont>> m_fonts;
};
