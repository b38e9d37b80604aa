/*
 * Moves values between group page controls and record fields when a field may hold a value that
 * Differs recognises. Such a value shows as no selection or an empty edit, and the save functions
 * leave the field alone when nothing is selected or entered. Showing and then saving an untouched
 * list or number therefore keeps the value.
 */
#include "CommonPages/GroupFieldRules.h"

#include <cstdlib>

#include "CommonPages/CharacterScales.h"
#include "Frame/DialogLibraryState.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"

namespace GroupFieldRules
{
void SaveCheck(uint32_t& field, bool checked)
{
    // Unchecking clears a field only when it was exactly 1; any other value stays, so a field of 2
    // is still 2 after saving an unchecked box.
    if (checked)
        field = 1;
    else if (field == 1)
        field = 0;
}

void SelectPosition(HWND page, int list, uint32_t position)
{
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, Differs(position) ? static_cast<WPARAM>(-1) : position, 0);
}

int SelectedPosition(HWND page, int list)
{
    const LRESULT selected = ::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0);
    return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

void SavePosition(HWND page, int list, uint32_t& field)
{
    const int selected = SelectedPosition(page, list);
    if (selected >= 0)
        field = static_cast<uint32_t>(selected);
}

void SelectStyle(HWND page, int list, uint32_t style)
{
    // Styles count from 1 and list places from 0, so style 3 selects place 2 and SaveStyle adds
    // the 1 back. A value that Differs recognises is passed on unshifted, or SelectPosition would
    // no longer recognise it.
    SelectPosition(page, list, Differs(style) ? style : style - 1);
}

void SaveStyle(HWND page, int list, uint32_t& style)
{
    const int selected = SelectedPosition(page, list);
    if (selected >= 0)
        style = static_cast<uint32_t>(selected) + 1;
}

void SelectMagnification(HWND page, int list, uint32_t code)
{
    // Differs is tested before the conversion, so such a value never reaches the sheet's code
    // lookup.
    const int position = Differs(code) ? -1
                                       : CGroupPropertiesPSheet::MagnificationCodeToPosition(static_cast<int>(code));
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

void FillMagnifications(HWND page, int list)
{
    CharacterScales::FillTexts(page, list, CharacterScales::GroupPageScales(DialogLibraryState::Series()));
}

void SaveMagnification(HWND page, int list, uint32_t& field)
{
    const int selected = SelectedPosition(page, list);
    // With no selection the field keeps its code, and -1 is never passed to the conversion.
    if (selected >= 0)
        field = static_cast<uint32_t>(CGroupPropertiesPSheet::MagnificationPositionToCode(selected));
}

void ShowNumber(HWND page, int edit, uint32_t value)
{
    if (Differs(value))
        ::SetDlgItemTextA(page, edit, "");
    else
        ::SetDlgItemInt(page, edit, value, FALSE);
}

void SaveNonZeroNumber(HWND page, int edit, uint32_t& field)
{
    char text[32] = {};
    ::GetDlgItemTextA(page, edit, text, sizeof text);
    // Empty text and text that does not start with a number both read as 0 and leave the field as
    // it was. A typed 0 does the same, so this function cannot store zero.
    const long value = std::atol(text);
    if (value != 0)
        field = static_cast<uint32_t>(value);
}
} // namespace GroupFieldRules
