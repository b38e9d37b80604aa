// The panel fonts of a series by number, as data: each series hands its own rows to the font manager.
// Lookups answer null for a number no row holds.
#pragma once
#include <cstdint>

struct PanelFontEntry
{
    int32_t number;
    uint8_t code; // 0x22, 0x32 and 0x42: fixed cell, drawn twice the cell high and one cell wide
    uint8_t cell;
    int32_t width;
    int32_t height;
    int32_t weight; // 400 normal, 700 bold
    uint8_t characterSet;
    const char* face;
    int32_t codePage;
    uint8_t type = 0; // the font's type byte (1 to 13, 16; 9 and 10 sized in points); 0 for none
    bool windowsFont = false; // the number stands for a Windows font of that face
    const char* name = nullptr; // the listed name; null: the face and the height
};

class PanelFontTable
{
public:
    // Construction: the rows stay the caller's; the first row is the default for new texts.
    PanelFontTable(const PanelFontEntry* rows, int count) : m_rows(rows), m_count(count) {}

    // Attributes
    const PanelFontEntry* Find(int32_t number) const;
    // The first font of the type, null when none has it.
    const PanelFontEntry* FindType(uint8_t type) const;
    // The first number that stands for a Windows font (the labels' system font kind), null when none does.
    const PanelFontEntry* FindWindowsFont() const;
    // The font of the type whose code is stored as the given one (8 as 2), null when none is.
    const PanelFontEntry* FindTypeAndStoredCode(uint8_t type, uint8_t storedCode) const;
    // The one font of the stored code; null when none or several have it.
    const PanelFontEntry* FindOnlyStoredCode(uint8_t storedCode) const;
    // Compared ignoring case.
    bool HasFace(const char* face) const;
    int32_t DefaultNumber() const { return m_count > 0 ? m_rows[0].number : 0; }
    int Count() const { return m_count; }
    const PanelFontEntry& At(int index) const { return m_rows[index]; }
    // The first font of the character set, null when none has it.
    const PanelFontEntry* FindCharacterSet(uint8_t characterSet) const;

private:
    const PanelFontEntry* m_rows;
    int m_count;
};
