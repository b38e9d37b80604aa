/*
 * Answers lookups over a caller-owned array of font rows by walking it from the front, so that the
 * first matching row wins; only the search for a unique stored code gives up at a second match.
 * The pointers handed out lead into that array and stay valid only as long as it does. No lookup
 * changes the table.
 */
#include "PanelFontTable.h"

#include <windows.h>

#include "Contracts/FontManager/FontManagerMessages.h"

const PanelFontEntry* PanelFontTable::Find(int32_t number) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_rows[i].number == number)
            return &m_rows[i];
    return nullptr;
}

bool PanelFontTable::HasFace(const char* face) const
{
    for (int i = 0; i < m_count; ++i)
        if (lstrcmpiA(m_rows[i].face, face) == 0)
            return true;
    return false;
}

const PanelFontEntry* PanelFontTable::FindType(uint8_t type) const
{
    // Type 0 marks a row without a type, so the loop does not even start for it and no untyped
    // font is answered.
    for (int i = 0; type != 0 && i < m_count; ++i)
    {
        if (m_rows[i].type == type)
            return &m_rows[i];
    }
    return nullptr;
}

const PanelFontEntry* PanelFontTable::FindWindowsFont() const
{
    for (int i = 0; i < m_count; ++i)
        if (m_rows[i].windowsFont)
            return &m_rows[i];
    return nullptr;
}

const PanelFontEntry* PanelFontTable::FindTypeAndStoredCode(uint8_t type, uint8_t storedCode) const
{
    for (int i = 0; i < m_count; ++i)
    {
        if (m_rows[i].type == type && StoredFontCode(m_rows[i].code) == storedCode)
            return &m_rows[i];
    }
    return nullptr;
}

const PanelFontEntry* PanelFontTable::FindOnlyStoredCode(uint8_t storedCode) const
{
    const PanelFontEntry* found = nullptr;
    for (int i = 0; i < m_count; ++i)
    {
        if (StoredFontCode(m_rows[i].code) != storedCode)
            continue;
        // A second match makes the code ambiguous, so null is answered rather than the first font.
        if (found != nullptr)
            return nullptr;
        found = &m_rows[i];
    }
    return found;
}

const PanelFontEntry* PanelFontTable::FindCharacterSet(uint8_t characterSet) const
{
    for (int i = 0; i < m_count; ++i)
    {
        if (m_rows[i].characterSet == characterSet)
            return &m_rows[i];
    }
    return nullptr;
}
