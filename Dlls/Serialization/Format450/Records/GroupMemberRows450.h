// The member kinds of the groups of format 4.50: the rows of format 4.70 with the 4.50 key records, so
// that a key member stores no key texts and gives its entry the further key fields of a new record.
#pragma once
#include "Records/ButtonsAndCommands/GroupMemberTable.h"

namespace ser450
{
const GroupMemberRows& MemberRows450();
} // namespace ser450
