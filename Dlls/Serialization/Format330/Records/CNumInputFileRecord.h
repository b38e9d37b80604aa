// The numeric input of format 3.30 (kind 507, stored part code 19): the 4.10 record with its two
// expression blocks, whose head carries the kind's 3.30 revision (3) where format 4.10 writes 10.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CNumInputFileRecord.h"

namespace ser330
{
class CNumInputFileRecord : public RevisedKind330<ser410::CNumInputFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Head.m_Constant; }
};
} // namespace ser330
