// The rules both memory-card output pages (the alarm log's and the device log's) share: the folder
// names the panel writes on its card, the two selection lists, and the rule by which a cleared box
// writes its flag.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CWnd;

namespace CardOutputRules
{
// At most this many characters; longer ones cannot be written on the card.
constexpr int kFolderNameLimit = 116;
// The triggered output's list holds seven items, the continuous output's four.
constexpr int kTriggeredChoices = 7;
constexpr int kContinuousChoices = 4;

// No byte of the name is one of * : " | < > / ? \ (each byte is tested, so a double-byte character
// whose second byte is one of them is refused too), and it is at most kFolderNameLimit bytes long.
bool IsValidFolderName(const CString& name);
// The check of an enabled folder-name edit: an empty one first takes the default name; a name that is
// not valid shows message 532 (error icon) and puts the focus into the edit.
BOOL CheckFolderName(CWnd& page, int editId, const CString& defaultName);
// Fills the list with its item texts and selects the stored index; an index outside the list (a
// damaged record) selects the first item. Answers the selected index.
int32_t FillSelection(CWnd& page, int comboId, int count, uint32_t stored);
// The list's selection after a change; the member is kept when nothing is selected.
void TakeSelection(CWnd& page, int comboId, int count, int32_t& member);
// A checked box writes 1; a cleared one 0 only where the word was 1, so that another stored value
// (a merged template's -1) is kept.
void KeepFlag(uint32_t& word, bool checked);
} // namespace CardOutputRules
