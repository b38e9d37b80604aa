// The fonts of a project as a font list hands them out: each entry two texts, a LOGFONT, the font's
// number and its value (a code page; -1 none). The list owns its entries; a copy holds new copies.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"

struct FontEntry
{
    FontEntry();
    FontEntry(const FontEntry& source) = default;
    FontEntry& operator=(const FontEntry& source) = default;

    CString m_FirstText;
    CString m_SecondText;
    LOGFONTA m_Font;
    uint8_t m_FontNumber = 0;
    int16_t m_FontValue = -1;
};

class CFontEntryList
{
public:
    // construction
    CFontEntryList() = default;
    CFontEntryList(const CFontEntryList& source);
    CFontEntryList& operator=(const CFontEntryList& source);
    virtual ~CFontEntryList();

    // attributes
    int GetSize() const { return static_cast<int>(m_Entries.GetSize()); }
    FontEntry* GetAt(int index) const { return static_cast<FontEntry*>(m_Entries[index]); }

    CPtrArray m_Entries; // of FontEntry

private:
    void DeleteEntries();
};
