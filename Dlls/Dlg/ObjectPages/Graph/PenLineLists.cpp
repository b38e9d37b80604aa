/*
 * Fills a style list and a width list on a dialog page so that they offer pairs that can be drawn
 * together. Show loads a stored pair when the page opens. Afterwards StyleChosen and WidthChosen
 * each read the list just changed and rebuild the other one. No state is kept here: the combo
 * boxes hold it, and Style and Width read it back.
 */
#include "ObjectPages/Graph/PenLineLists.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

namespace
{
// The index is the style number itself, so this order must follow the stored codes.
const int kStyleTexts[PenLineLists::kStyleCount] = {TXT_UI_PEN_STYLE_0, TXT_UI_PEN_STYLE_1, TXT_UI_PEN_STYLE_2,
                                                    TXT_UI_PEN_STYLE_3, TXT_UI_PEN_STYLE_4, TXT_UI_PEN_STYLE_5};
const int kWidthTexts[PenLineLists::kWidthCount] = {TXT_UI_PEN_WIDTH_1, TXT_UI_PEN_WIDTH_2, TXT_UI_PEN_WIDTH_3,
                                                    TXT_UI_PEN_WIDTH_5};
// Runs parallel to kWidthTexts: place 2 is the 3-pixel entry in both, so a change to one table
// needs the same change in the other.
const uint32_t kWidthPixels[PenLineLists::kWidthCount] = {1, 2, 3, 5};

int Selection(HWND page, int list)
{
    // CB_GETCURSEL gives -1 without a selection, which Reselect and Style turn into place 0.
    return static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0));
}

// The place kept, or the first one when the refilled list is shorter.
void Reselect(HWND page, int list, int place)
{
    const int count = static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0));
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, place >= 0 && place < count ? place : 0, 0);
}
} // namespace

int PenLineLists::WidthPlace(uint32_t pixels)
{
    // Starts at 1 because place 0 is the answer for all unmatched widths: 5 gives 3, 4 gives 0.
    for (int place = 1; place < kWidthCount; ++place)
        if (kWidthPixels[place] == pixels)
            return place;
    return 0;
}

uint32_t PenLineLists::WidthPixels(int place)
{
    return place >= 0 && place < kWidthCount ? kWidthPixels[place] : 1;
}

bool PenLineLists::Fits(int style, uint32_t pixels)
{
    return style == 0 || pixels <= 2;
}

void PenLineLists::FillStyles(HWND page, int styleList, uint32_t pixels)
{
    ::SendDlgItemMessageA(page, styleList, CB_RESETCONTENT, 0, 0);
    const int count = pixels <= 2 ? kStyleCount : 1;
    for (int style = 0; style < count; ++style)
        ::SendDlgItemMessageA(page, styleList, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kStyleTexts[style]))));
    ::SendDlgItemMessageA(page, styleList, CB_SETCURSEL, 0, 0);
}

void PenLineLists::FillWidths(HWND page, int widthList, int style)
{
    ::SendDlgItemMessageA(page, widthList, CB_RESETCONTENT, 0, 0);
    const int count = style <= 0 ? kWidthCount : 2;
    for (int place = 0; place < count; ++place)
    {
        // The index the list returns is used for the item data, since a sorting list may not put
        // the item at place.
        const LRESULT item = ::SendDlgItemMessageA(page, widthList, CB_ADDSTRING, 0,
                                                   reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kWidthTexts[place]))));
        ::SendDlgItemMessageA(page, widthList, CB_SETITEMDATA, static_cast<WPARAM>(item), kWidthPixels[place]);
    }
    ::SendDlgItemMessageA(page, widthList, CB_SETCURSEL, 0, 0);
}

void PenLineLists::Show(HWND page, int styleList, int widthList, int style, uint32_t pixels)
{
    const int widthPlace = WidthPlace(pixels);
    // The width is normalised before the style is judged: 4 pixels becomes 1, so style 3 still
    // fits and stays.
    const uint32_t width = kWidthPixels[widthPlace];
    // a damaged pair (a dashed wide line, a style outside the six) opens as its width's solid line
    const int shownStyle = style >= 0 && style < kStyleCount && Fits(style, width) ? style : 0;
    // Each fill selects the first entry, so the wanted place is set after it.
    FillStyles(page, styleList, width);
    Reselect(page, styleList, shownStyle);
    FillWidths(page, widthList, shownStyle);
    Reselect(page, widthList, widthPlace);
}

void PenLineLists::StyleChosen(HWND page, int styleList, int widthList)
{
    const int widthPlace = Selection(page, widthList);
    FillWidths(page, widthList, Style(page, styleList));
    Reselect(page, widthList, widthPlace);
}

void PenLineLists::WidthChosen(HWND page, int styleList, int widthList)
{
    // Read before FillStyles empties the list. With style 4 shown and 3 pixels chosen, one style
    // remains, place 4 is out of range and the solid style is selected.
    const int stylePlace = Selection(page, styleList);
    FillStyles(page, styleList, Width(page, widthList));
    Reselect(page, styleList, stylePlace);
}

int PenLineLists::Style(HWND page, int styleList)
{
    const int place = Selection(page, styleList);
    return place >= 0 && place < kStyleCount ? place : 0;
}

uint32_t PenLineLists::Width(HWND page, int widthList)
{
    const LRESULT place = ::SendDlgItemMessageA(page, widthList, CB_GETCURSEL, 0, 0);
    if (place < 0)
        return 1;
    const LRESULT pixels = ::SendDlgItemMessageA(page, widthList, CB_GETITEMDATA, static_cast<WPARAM>(place), 0);
    // Item data outside the table, including the -1 of a failed read, counts as 1 pixel.
    return pixels == 2 || pixels == 3 || pixels == 5 ? static_cast<uint32_t>(pixels) : 1;
}
