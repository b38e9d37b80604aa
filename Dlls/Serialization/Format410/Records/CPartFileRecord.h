// The base of every part record of format 4.10 (type codes 501 to 538 and the part group marker). Its
// members and their stored forms are those of the format-4.70 part base, so both formats share it:
// the name, the spare text (m_ExtraText), the comment, the two design lists of 20 entries (list 2 is
// m_DesignListB, list 1 m_DesignListA), the two design-extra words (m_DisplayConditionSize), the
// position (m_Anchor), the label bitmap flag, header and font, and the trigger-condition block, which
// is the shared display condition (TriggerConditionBlock). The 4.10 operations are its virtual ones:
// the part number is GetKindNumber, the pair of 12-byte index entries FillIndexEntry, the two group
// numbers SetLevelPair (second, first) and GetLevelPair, the supported trigger kinds IsSupportedType
// (0, 1, 2, 6 and 64). The operation condition of format 4.70 is never stored by a 4.10 record.
#pragma once
#include "Format410/Records/CFileRecord.h"
#include "Records/PartBases/CPartFileRecord.h"

namespace ser410
{
using CPartFileRecord = ::CPartFileRecord;

// A group number of a base or popup screen lies in one half of a byte.
constexpr int32_t kHighestNibbleGroup = 15;
} // namespace ser410
