// The Windows fonts that texts took from the font manager, one per face name (compared ignoring
// case): the last font taken for a face replaces the one before. Beside them the message texts'
// current Windows font. A face the store does not hold is
// described from the caller's LOGFONT alone.
#pragma once
#include <windows.h>

#include <vector>

#include "Records/ScreenObjects/WindowsFontEntry.h"

class WindowsFontStore
{
public:
    // operations: 0 for a null entry or an empty face name
    LRESULT Take(int32_t height, const WindowsFontEntry* entry);
    // Fills the entry for the LOGFONT's face; 0 only for null pointers.
    LRESULT Describe(const LOGFONTA* font, WindowsFontEntry* entry) const;
    // The message texts' current Windows font: kept whole; filled only once one was kept.
    LRESULT TakeCurrent(const LOGFONTA* font);
    LRESULT GetCurrent(LOGFONTA* font) const;

    // attributes
    int Count() const { return static_cast<int>(m_fonts.size()); }

private:
    struct KeptFont
    {
        int32_t height;
        WindowsFontEntry entry;
    };
    const KeptFont* Find(const char* face) const;

    std::vector<KeptFont> m_fonts;
    LOGFONTA m_current = {};
    bool m_hasCurrent = false;
};
