// The alarm log of format 3.30 (kind 514, stored part code 31): the 4.10 record, whose head carries the
// kind's 3.30 revision (2) where format 4.10 writes 10.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CAlarmLogFileRecord.h"

namespace ser330
{
class CAlarmLogFileRecord : public RevisedKind330<ser410::CAlarmLogFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Class.m_Constant; }
};
} // namespace ser330
