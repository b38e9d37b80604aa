// The word operation as format 2.30 stores it after a button's or command's head: 2.60's four layouts
// (51 constant, 52 copy, 56 arithmetic, 57 logical) but for the copy, which holds no extra addresses
// after its destination: its 4-byte block, the source and the destination alone. Its block's byte 1 is
// the transfer mode (1 or 2 words: the editor's data types 0 and 2), it names no extra address and
// copies no range. A code other than 51, 52, 56 and 57 refuses the record once the
// head is read, as in 2.60. A later format (2.40) stores the copy's two extra addresses after its
// destination, both in use.
#pragma once
#include "CArchive.h"
#include "CString.h"

class WordOperationForm;

namespace ser230
{
void ReadWordOperation(CArchive& ar, WordOperationForm& form, CString& comment, bool copyExtras = false);
} // namespace ser230
