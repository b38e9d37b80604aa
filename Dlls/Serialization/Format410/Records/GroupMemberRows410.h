// The member kinds of the groups of format 4.10: the same command types and editor conversions as
// format 4.70's, over the member records of format 4.10.
#pragma once
#include "Records/ButtonsAndCommands/GroupMemberTable.h"

namespace ser410
{
const GroupMemberRows& MemberRows410();
} // namespace ser410
