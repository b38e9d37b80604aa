// Small control steps of the registered-text page, by control id within the page's window, and the
// two groups of controls that describe its Windows fonts.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>

#include "CString.h"

namespace RegTextControls
{
CString TextOf(HWND page, int id);
void Enable(HWND page, int id, bool enable);
void Show(HWND page, int id, bool show);
void ShowEnabled(HWND page, int id, bool show, bool enable);
bool Enabled(HWND page, int id);
bool Shown(HWND page, int id);
// Puts the control where the other one is and hides the other.
void MoveOnto(HWND page, int id, int placeOf);
// The selected position of a list into the value; a list without a selection leaves the value.
template <typename Value> void KeepSelection(HWND page, int list, Value& value)
{
    const LRESULT position = ::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0);
    if (position != CB_ERR)
        value = static_cast<Value>(position);
}
// The item value of a list's selection; the fallback without a selection.
int SelectedValue(HWND page, int list, int fallback);
// Selects the item of that value; false (nothing selected) when no item has it.
bool SelectValue(HWND page, int list, int value);
int FindValue(HWND page, int list, int value);
void AddItem(HWND page, int list, const CString& text, int value);
void InsertItem(HWND page, int list, int position, const CString& text, int value);

// The controls of the ON and OFF Windows-font descriptions, enabled and disabled as wholes.
std::initializer_list<int> OnDescriptionGroup();
std::initializer_list<int> OffDescriptionGroup();
} // namespace RegTextControls
