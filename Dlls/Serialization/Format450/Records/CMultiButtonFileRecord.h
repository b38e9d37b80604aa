// The multi button of format 4.50 (kind 535): the 4.70 multi button over the 4.50 member records.
#pragma once
#include "Format450/Records/GroupMemberRows450.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"

namespace ser450
{
class CMultiButtonFileRecord : public ::CMultiButtonFileRecord
{
public:
    CMultiButtonFileRecord() : ::CMultiButtonFileRecord(MemberRows450()) {}
    CMultiButtonFileRecord(const CMultiButtonFileRecord& source) = default;
};
} // namespace ser450
