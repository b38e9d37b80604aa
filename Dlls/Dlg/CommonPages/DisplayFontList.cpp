/*
 * Fills a page's font combo box from the font manager's names and translates between its entries
 * and font numbers. Because entries are left out, a place in the combo box is not a font manager
 * position, so both lookups go through ValueFontSteps instead of using the place.
 */
#include "CommonPages/DisplayFontList.h"

#include <windows.h>

#include "CStringArray.h"
#include "CWnd.h"
#include "CommonPages/RegTextControls.h"
#include "CommonPages/ValueFontSteps.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Records/Fonts/CFontEntryList.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kPanelFontNames = 2;
// The font manager's positions that the list leaves out.
constexpr int kLeftOut[] = {8, 10, 11};
} // namespace

bool DisplayFontList::IsLeftOut(int position)
{
    for (int leftOut : kLeftOut)
        if (position == leftOut)
            return true;
    return false;
}

void DisplayFontList::Fill(CWnd& page, int list, const std::function<bool(const CString&)>& keep)
{
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kPanelFontNames, reinterpret_cast<LPARAM>(&names));
    // The exclusion tests the font manager's position, not the combo box place. If keep accepts
    // all names, position 9 lands at place 8, because position 8 was skipped.
    for (int i = 0; i < static_cast<int>(names.GetSize()); ++i)
        if (!IsLeftOut(i) && keep(names[i]))
            ::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(names[i])));
}

void DisplayFontList::SelectNumber(CWnd& page, int list, uint32_t number, int fallback)
{
    CFontEntryList fonts;
    // A negative result means that the number is not listed; the caller's fallback is then
    // selected, and -1 clears the selection.
    const int listed = ValueFontSteps::ListedPositionOfNumber(page, list, fonts, number);
    ::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_SETCURSEL, static_cast<WPARAM>(listed >= 0 ? listed : fallback), 0);
}

uint8_t DisplayFontList::ChosenNumber(CWnd& page, int list)
{
    CFontEntryList fonts;
    // The lookup goes by the text shown in the combo box, so the entries must keep the font
    // manager's names unchanged.
    return ValueFontSteps::FontNumberOfListedName(fonts, RegTextControls::TextOf(page.GetSafeHwnd(), list));
}
