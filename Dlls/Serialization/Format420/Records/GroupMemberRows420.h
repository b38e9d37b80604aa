// The member rows of the Seva format-4.20 multi button and multi-function command: the 4.10 rows with
// the 4.20 key button and key command, which store the key's extension block and texts.
#pragma once
#include "Records/ButtonsAndCommands/GroupMemberTable.h"

namespace ser420
{
const GroupMemberRows& MemberRows420();
} // namespace ser420
