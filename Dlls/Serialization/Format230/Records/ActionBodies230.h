// The action body that format 2.30 stores otherwise than 2.60: the screen change of the screen button and
// command. After the 8-byte head and the action text (the comment) stands the mode's block alone, with no
// device address after it: 50 the target (4 bytes), 70 the position pair and the target (8), 71 a value
// and the target (4). The screen number never comes from an address.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CString.h"

class ScreenChangeForm;

namespace ser230
{
// A mode other than 50, 70 and 71 refuses the record once the text is read (CArchiveException badIndex).
void ReadScreenChange(CArchive& ar, ScreenChangeForm& change, CString& actionText);
uint32_t ScreenChangeSize(const ScreenChangeForm& change, const CString& actionText);
} // namespace ser230
