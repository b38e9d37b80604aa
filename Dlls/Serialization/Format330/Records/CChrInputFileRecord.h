// The character input of format 3.30 (kind 508, stored part code 27): the 4.10 record, both design
// lists written as held, whose head carries the kind's 3.30 revision (2) where format 4.10 writes 10.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CChrInputFileRecord.h"

namespace ser330
{
class CChrInputFileRecord : public RevisedKind330<ser410::CChrInputFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Head.m_Constant; }
};
} // namespace ser330
