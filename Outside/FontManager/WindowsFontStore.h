// The Windows fonts that texts use, as objects hand them to the font manager: kept by face name
// (compared without regard to case) and height, each with its style name, character set, width byte
// and the two spacings.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <utility>

#include "CString.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"

class WindowsFontStore
{
public:
    // Operations: false, and no change, for an entry without a face name.
    bool Take(int32_t height, const WindowsFontEntry& entry);
    // Fills the entry kept for the font's face and height; false when none is kept.
    bool Find(const LOGFONTA& font, WindowsFontEntry& out) const;

private:
    static std::pair<CString, int32_t> Key(const char* face, int32_t height);

    std::map<std::pair<CString, int32_t>, WindowsFontEntry> m_fonts;
};
