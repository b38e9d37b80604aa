// The character-scale lists of the pages' magnification combo boxes: a row of the series table holds
// the codes in list order (code 0 is half size, every other code its factor). The object pages list the
// series' own scales, the group pages theirs; a place past the list is single size, and a code the list
// lacks shows as single size.
#pragma once
#include <windows.h>

struct DialogSeries;

namespace CharacterScales
{
struct List
{
    const int* codes;
    int count;
};

List ObjectPageScales(const DialogSeries& series);
List GroupPageScales(const DialogSeries& series);

int CodeAt(const List& list, int place);
int PlaceOf(const List& list, int code);
// The magnification texts of the list's codes, added to the combo box in list order.
void FillTexts(HWND page, int combo, const List& list);
} // namespace CharacterScales
