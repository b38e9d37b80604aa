// The multi-function command of the Seva format 4.20 (kind 536): the 4.10 group over the 4.20 member
// rows, so that a key command member keeps the key's extension block and texts.
#pragma once
#include "Format410/Records/CMultiFunctionCommandFileRecord.h"
#include "Format420/Records/GroupMemberRows420.h"

namespace ser420
{
class CMultiFunctionCommandFileRecord : public ser410::CMultiFunctionCommandFileRecord
{
public:
    CMultiFunctionCommandFileRecord() : ser410::CMultiFunctionCommandFileRecord(MemberRows420()) {}
    CMultiFunctionCommandFileRecord(const CMultiFunctionCommandFileRecord& source) = default;
};
} // namespace ser420
