// How the group pages show and keep the fields of a merged record, in which a field that differs
// between the selected parts holds -1: such a field shows no choice (an empty list selection, an
// unchecked box, an empty edit) and reaches the record only when the engineer made a choice.
#pragma once
#include <windows.h>

#include <cstdint>

namespace GroupFieldRules
{
constexpr uint32_t kDiffers = 0xFFFFFFFFu;

inline bool Differs(uint32_t value)
{
    return value == kDiffers;
}
inline bool Differs(int32_t value)
{
    return value == -1;
}
inline bool IsSet(uint32_t value)
{
    return value == 1;
}
// A check box into its field: checked gives 1; unchecked turns only a 1 into 0 (-1 stays).
void SaveCheck(uint32_t& field, bool checked);
inline void SaveCheck(int32_t& field, bool checked)
{
    SaveCheck(reinterpret_cast<uint32_t&>(field), checked);
}
// Selects the list's position unless the field differs (no selection then).
void SelectPosition(HWND page, int list, uint32_t position);
// The selected position of the list, -1 without a selection.
int SelectedPosition(HWND page, int list);
// The selected position into the field; a list without a selection leaves the field as it is.
void SavePosition(HWND page, int list, uint32_t& field);
// The style word (1 and 2, as the parts' own pages keep it) on a list of its two entries: the entry
// of the style unless the field differs, and the chosen entry's style back, only with a choice.
void SelectStyle(HWND page, int list, uint32_t style);
void SaveStyle(HWND page, int list, uint32_t& style);
// The group sheets' magnification lists (codes 0, 1, 2, 3, 4, 8): the code's position unless the
// field differs, and the selected position's code back, only with a selection.
void SelectMagnification(HWND page, int list, uint32_t code);
// Fills a magnification list with the six texts of its codes.
void FillMagnifications(HWND page, int list);
void SaveMagnification(HWND page, int list, uint32_t& field);
// An edit with a number, empty when the field differs; the number into the field only when the
// edit holds a non-zero integer.
void ShowNumber(HWND page, int edit, uint32_t value);
void SaveNonZeroNumber(HWND page, int edit, uint32_t& field);
} // namespace GroupFieldRules
