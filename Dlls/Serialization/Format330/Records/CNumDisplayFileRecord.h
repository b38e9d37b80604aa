// The numeric display of format 3.30 (kind 515, stored part code 18): the 4.10 record with its
// expression block, whose head carries the kind's 3.30 revision (1) where format 4.10 writes 10.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CNumDisplayFileRecord.h"

namespace ser330
{
class CNumDisplayFileRecord : public RevisedKind330<ser410::CNumDisplayFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Head.m_Constant; }
};
} // namespace ser330
