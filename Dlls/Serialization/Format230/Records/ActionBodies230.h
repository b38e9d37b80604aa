// The action body that format 2.30 stores otherwise than 2.60: the screen change of the screen button and
// command. After the 8-byte head and the action text (the comment) stands the mode's block alone, with no
// device address after it: 50 the target (4 bytes), 70 the position pair and the target (8), 71 a value
// and the target (4). The screen number never comes from an address. A later format (2.40) stores the
// screen number's address after the blocks of 70 and 71 (16 and 12 bytes), read as the later formats
// read it, its use flag the block's.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CString.h"

class ScreenChangeForm;

namespace ser230
{
// A mode other than 50, 70 and 71 refuses the record once the text is read (CArchiveException badIndex).
void ReadScreenChange(CArchive& ar, ScreenChangeForm& change, CString& actionText, bool withAddress = false);
uint32_t ScreenChangeSize(const ScreenChangeForm& change, const CString& actionText, bool withAddress = false);
} // namespace ser230
