// The fonts key labels are written in, made once for each description and kept for the library's
// life: a font made, realised and deleted for every key of every drawing costs more than the key's
// shapes, and a screen's keys share one face and size. A font is the same object whichever context
// it is selected into, so a kept one draws exactly as a fresh one of the same description.
#pragma once
#include <windows.h>

#include <cstddef>
#include <map>
#include <string>

class KeyLabelFonts
{
public:
    KeyLabelFonts() = default;
    ~KeyLabelFonts();
    KeyLabelFonts(const KeyLabelFonts&) = delete;
    KeyLabelFonts& operator=(const KeyLabelFonts&) = delete;

    // The font of the description; null when none can be made. It stays the cache's: the caller
    // selects it out of its context before asking for another.
    HFONT Font(const LOGFONTA& description);

    size_t Size() const { return m_fonts.size(); }
    void Clear();

    static KeyLabelFonts& Shared();

private:
    // A screen rarely holds more; past this the cache starts again rather than growing without end.
    static constexpr size_t kMaxFonts = 32;

    std::map<std::string, HFONT> m_fonts;
};
