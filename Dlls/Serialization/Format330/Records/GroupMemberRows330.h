// The member kinds of the groups of format 3.30: the command types and editor conversions of format
// 4.10's groups over the member records of format 3.30. The script operations are not among them until
// their 3.30 records are built: a group holding one is refused whole on saving, never stored in the
// 4.10 layout.
#pragma once
#include "Records/ButtonsAndCommands/GroupMemberTable.h"

namespace ser330
{
const GroupMemberRows& MemberRows330();
} // namespace ser330
