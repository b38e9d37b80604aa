/*
 * Converts between the places of a magnification combo box and scale codes, over code lists that
 * stay in the series table and are pointed to, not copied. The place lookups hold only while the
 * combo box keeps the order in which FillTexts added the texts.
 */
#include "CommonPages/CharacterScales.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "DialogSeries.h"
#include "Frame/DialogTexts.h"

namespace
{
constexpr int kSingleSize = 1;
// By code: half size, then the factors 1 to 8.
constexpr UINT kMagnificationTexts[] = {
    TXT_UI_REGTEXT_MAGNIFY_HALF, TXT_UI_REGTEXT_MAGNIFY_1, TXT_UI_REGTEXT_MAGNIFY_2,
    TXT_UI_REGTEXT_MAGNIFY_3,    TXT_UI_REGTEXT_MAGNIFY_4, TXT_UI_REGTEXT_MAGNIFY_5,
    TXT_UI_REGTEXT_MAGNIFY_6,    TXT_UI_REGTEXT_MAGNIFY_7, TXT_UI_REGTEXT_MAGNIFY_8};
} // namespace

namespace CharacterScales
{
List ObjectPageScales(const DialogSeries& series)
{
    return {series.characterScaleCodes, series.characterScaleCount};
}

List GroupPageScales(const DialogSeries& series)
{
    return {series.groupScaleCodes, series.groupScaleCount};
}

int CodeAt(const List& list, int place)
{
    return place >= 0 && place < list.count ? list.codes[place] : kSingleSize;
}

int PlaceOf(const List& list, int code)
{
    for (int place = 0; place < list.count; ++place)
        if (list.codes[place] == code)
            return place;
    // The second search looks for single size itself, so it cannot recurse again; a list without
    // single size gives -1, which clears a combo box selection.
    return code == kSingleSize ? -1 : PlaceOf(list, kSingleSize);
}

void FillTexts(HWND page, int combo, const List& list)
{
    // Each code indexes the text table directly, so the series' codes must stay within 0 to 8.
    for (int place = 0; place < list.count; ++place)
        ::SendDlgItemMessageA(
            page, combo, CB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(LPCSTR(UiText(static_cast<int>(kMagnificationTexts[list.codes[place]])))));
}
} // namespace CharacterScales
