// The multi-function command of format 3.30 (kind 536, mark 'o' 111): the 4.10 group head and padded
// name, whose length byte counts 4 bytes more than both, then each member as the complete 3.30
// command record of its kind.
#pragma once
#include "Format330/Records/GroupMemberRows330.h"
#include "Format410/Records/CMultiFunctionCommandFileRecord.h"

namespace ser330
{
class CMultiFunctionCommandFileRecord : public ser410::CMultiFunctionCommandFileRecord
{
public:
    CMultiFunctionCommandFileRecord() : ser410::CMultiFunctionCommandFileRecord(MemberRows330()) {}
    CMultiFunctionCommandFileRecord(const CMultiFunctionCommandFileRecord& source) = default;
};
} // namespace ser330
