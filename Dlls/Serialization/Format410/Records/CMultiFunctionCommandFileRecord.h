// The multi-function command of format 4.10 (kind 536, stored object class 'o' 111): the 8-byte group
// head and the padded name, then each member as the complete 4.10 command record of its kind. The
// bytes are those of the format-4.70 multi-function command, which this class takes over with the
// members of format 4.10.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Format410/Records/GroupMemberRows410.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"

namespace ser410
{
class CMultiFunctionCommandFileRecord : public ::CMultiFunctionCommandFileRecord
{
public:
    CMultiFunctionCommandFileRecord() : ::CMultiFunctionCommandFileRecord(MemberRows410()) {}
    CMultiFunctionCommandFileRecord(const CMultiFunctionCommandFileRecord& source) = default;
    // a derived format's group over the rows of its own member records
    explicit CMultiFunctionCommandFileRecord(const GroupMemberRows& memberRows)
        : ::CMultiFunctionCommandFileRecord(memberRows)
    {
    }
};
} // namespace ser410
