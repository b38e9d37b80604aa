/*
 * Sets the default LOGFONT of a font entry and manages a list of owned entries. Copy construction
 * and assignment share one path, which frees the old entries before cloning the source's.
 */
#include "Records/Fonts/CFontEntryList.h"

// m_Font{} zeroes the block, so the fields not set below, such as height and face name, stay zero.
FontEntry::FontEntry() : m_Font{}
{
    m_Font.lfOutPrecision = OUT_CHARACTER_PRECIS;
    m_Font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    m_Font.lfQuality = DRAFT_QUALITY;
    m_Font.lfPitchAndFamily = FIXED_PITCH;
}

CFontEntryList::CFontEntryList(const CFontEntryList& source)
{
    *this = source;
}

// Deep-copies the owned font entries.
CFontEntryList& CFontEntryList::operator=(const CFontEntryList& source)
{
    if (&source == this)
        return *this;
    DeleteEntries();
    m_Entries.SetSize(source.m_Entries.GetSize());
    for (int i = 0; i < source.GetSize(); ++i)
        m_Entries[i] = new FontEntry(*source.GetAt(i));
    return *this;
}

CFontEntryList::~CFontEntryList()
{
    DeleteEntries();
}

void CFontEntryList::DeleteEntries()
{
    // The cast is needed: deleting through an untyped pointer would not run the destructors of the
    // entry's texts.
    for (int i = 0; i < m_Entries.GetSize(); ++i)
        delete static_cast<FontEntry*>(m_Entries[i]);
    m_Entries.RemoveAll();
}
