/*
 * Keeps one entry per face in a vector and, apart from it, one current LOGFONT. Take overwrites or
 * appends; Describe reads an entry back through Find or builds one from the caller's LOGFONT. The
 * requests answer 1 when done and 0 when refused, and a refusal changes nothing.
 */
#include "WindowsFontStore.h"

const WindowsFontStore::KeptFont* WindowsFontStore::Find(const char* face) const
{
    for (const KeptFont& kept : m_fonts)
        if (kept.entry.m_FaceName.CompareNoCase(face) == 0)
            return &kept;
    return nullptr;
}

LRESULT WindowsFontStore::Take(int32_t height, const WindowsFontEntry* entry)
{
    if (entry == nullptr || entry->m_FaceName.IsEmpty())
        return 0;
    for (KeptFont& kept : m_fonts)
        if (kept.entry.m_FaceName.CompareNoCase(entry->m_FaceName) == 0)
        {
            // Overwriting in place keeps each face unique, so Find's first match is the only one.
            kept.height = height;
            kept.entry.CopyFrom(*entry);
            return 1;
        }
    m_fonts.push_back({height, *entry});
    return 1;
}

LRESULT WindowsFontStore::Describe(const LOGFONTA* font, WindowsFontEntry* entry) const
{
    if (font == nullptr || entry == nullptr)
        return 0;
    char face[LF_FACESIZE] = {};
    lstrcpynA(face, font->lfFaceName, LF_FACESIZE); // a LOGFONT's face need not be terminated
    if (const KeptFont* kept = Find(face))
    {
        entry->CopyFrom(kept->entry);
        return 1;
    }
    entry->m_FaceName = face;
    entry->m_CharacterSet = font->lfCharSet;
    // Cleared so that a reused entry brings no style or spacing from an earlier answer.
    entry->m_StyleName.Empty();
    entry->m_CharacterSpacing = 0;
    entry->m_LineSpacing = 0;
    return 1;
}

LRESULT WindowsFontStore::TakeCurrent(const LOGFONTA* font)
{
    if (font == nullptr)
        return 0;
    m_current = *font;
    m_hasCurrent = true;
    return 1;
}

LRESULT WindowsFontStore::GetCurrent(LOGFONTA* font) const
{
    if (font == nullptr || !m_hasCurrent)
        return 0;
    *font = m_current;
    return 1;
}
