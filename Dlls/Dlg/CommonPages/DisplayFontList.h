// The font list of the display pages, the part sheet's and the group sheet's: the font manager's panel
// fonts without its positions 8, 10 and 11. The record keeps the font manager's number of the chosen
// font, which the file turns into the font's type, so an entry is found again by its number, never by
// its place in the list.
#pragma once
#include <cstdint>
#include <functional>

class CWnd;
class CString;
class CFontEntryList;

class DisplayFontList
{
public:
    // Adds the fonts the list offers that `keep` accepts.
    static void Fill(CWnd& page, int list, const std::function<bool(const CString&)>& keep);
    // Selects the entry of the font with that number; a number the list does not offer selects
    // `fallback` (-1 for no selection).
    static void SelectNumber(CWnd& page, int list, uint32_t number, int fallback);
    // The number of the chosen font; 0 when nothing is chosen.
    static uint8_t ChosenNumber(CWnd& page, int list);

private:
    static bool IsLeftOut(int position);
};
