#include "WindowsFontStore.h"

std::pair<CString, int32_t> WindowsFontStore::Key(const char* face, int32_t height)
{
    CString upper(face);
    upper.MakeUpper();
    return {upper, height};
}

bool WindowsFontStore::Take(int32_t height, const WindowsFontEntry& entry)
{
    if (entry.m_FaceName.IsEmpty())
        return false;
    m_fonts[Key(entry.m_FaceName, height)].CopyFrom(entry);
    return true;
}

bool WindowsFontStore::Find(const LOGFONTA& font, WindowsFontEntry& out) const
{
    auto found = m_fonts.find(Key(font.lfFaceName, font.lfHeight));
    if (found == m_fonts.end())
        return false;
    out.CopyFrom(found->second);
    return true;
}
