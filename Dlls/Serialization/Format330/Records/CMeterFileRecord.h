// The meter of format 3.30 (kind 519, stored part code 21): the 4.10 record, whose head carries the
// kind's 3.30 revision (1) where format 4.10 writes 10.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CMeterFileRecord.h"

namespace ser330
{
class CMeterFileRecord : public RevisedKind330<ser410::CMeterFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Head.m_Fixed; }
};
} // namespace ser330
