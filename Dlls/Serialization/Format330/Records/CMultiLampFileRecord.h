// The multi lamp of format 3.30 (kind 534, stored part code 32): the 4.10 record of up to 16 states
// and no condition, whose head carries the kind's 3.30 revision (3) where format 4.10 writes 10; its
// label bitmaps in the panel's rows, as the profile has them.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CMultiLampFileRecord.h"

namespace ser330
{
class CMultiLampFileRecord : public RevisedKind330<ser410::CMultiLampFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Header.m_Constant; }
};
} // namespace ser330
