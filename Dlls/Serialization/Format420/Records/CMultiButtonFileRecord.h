// The multi button of the Seva format 4.20 (kind 535): the 4.10 group over the 4.20 member rows, so
// that a key member keeps the key's extension block and texts.
#pragma once
#include "Format410/Records/CMultiButtonFileRecord.h"
#include "Format420/Records/GroupMemberRows420.h"

namespace ser420
{
class CMultiButtonFileRecord : public ser410::CMultiButtonFileRecord
{
public:
    CMultiButtonFileRecord() : ser410::CMultiButtonFileRecord(MemberRows420()) {}
    CMultiButtonFileRecord(const CMultiButtonFileRecord& source) = default;
};
} // namespace ser420
