// The selector switch of format 3.30 (kind 505, stored kind 25): the 4.10 record with the kind's 3.30
// revision (3) in its kind block. Its body keeps the entries of its first list only, as the 4.10
// record does: the second list's count as answered, its entries zeros.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CSelectorSwitchFileRecord.h"

namespace ser330
{
class CSelectorSwitchFileRecord : public RevisedKind330<ser410::CSelectorSwitchFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Kind.m_Value; }
};
} // namespace ser330
