// The member kinds of the groups of format 3.30: the command types and editor conversions of format
// 4.10's groups over the member records of format 3.30, the script operations' among them. A group
// holding an operation of another kind is refused whole on saving.
#pragma once
#include "Records/ButtonsAndCommands/GroupMemberTable.h"

namespace ser330
{
const GroupMemberRows& MemberRows330();
} // namespace ser330
