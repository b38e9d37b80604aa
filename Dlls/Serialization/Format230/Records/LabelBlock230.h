// The label block of format 2.30, which the buttons, commands and inputs carry where 2.60 keeps its
// condition block, read into that block so that the 2.60 conversion, checks and address collection run
// on it. Its 12-byte head holds the label's device address (for mode 2 the byte count of the code), the
// mode at byte 8, flags at byte 9 and the format code at byte 10 (2.60 keeps its data type at byte 9);
// only mode 2 is followed by the code, the character count, a value and the text. The modes 0 to 5 are
// 2.60's kinds but for two: a text label (mode 2) is the editor's second text kind (6) on every record but
// the bit, word, screen and print commands, and the timer's address labels (modes 0 and 1) are the
// editor's sources 1 and 2. Another mode, and format code 13, which 2.30 does not know, reach the editor
// as -1. In a label's text the user-interface text 5290 is replaced by text 5192. A format that keeps
// the stored kinds (2.40, RecordProfile::conditionKindsAsStored) gives the modes 0 to 6 as 2.60's kinds
// whatever the record's type, the mode 6 a text too; another mode reaches the editor as -1.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "Format260/Records/ConditionBlock260.h"

namespace ser230
{
// The block read from the archive for a record of the editor type code; a code or text that runs past
// the end of the file fails the read before any of it is taken.
void ReadLabelBlock(CArchive& ar, ser260::ConditionBlock260& block, int32_t typeCode, bool kindsAsStored = false);
} // namespace ser230
