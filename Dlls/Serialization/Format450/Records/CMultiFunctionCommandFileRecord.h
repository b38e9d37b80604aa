// The multi-function command of format 4.50 (kind 536): the 4.70 command over the 4.50 member records.
#pragma once
#include "Format450/Records/GroupMemberRows450.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"

namespace ser450
{
class CMultiFunctionCommandFileRecord : public ::CMultiFunctionCommandFileRecord
{
public:
    CMultiFunctionCommandFileRecord() : ::CMultiFunctionCommandFileRecord(MemberRows450()) {}
    CMultiFunctionCommandFileRecord(const CMultiFunctionCommandFileRecord& source) = default;
};
} // namespace ser450
