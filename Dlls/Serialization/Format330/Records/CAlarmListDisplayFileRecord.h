// The alarm list display of format 3.30 (kind 513, stored part code 29): the 4.10 record, whose head
// carries the kind's 3.30 revision (1) where format 4.10 writes 10. The 3.30 text import asks the
// project for the 64 rows of its alarm bit table, as the profile the document tells the record gives.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CAlarmListDisplayFileRecord.h"

namespace ser330
{
class CAlarmListDisplayFileRecord : public RevisedKind330<ser410::CAlarmListDisplayFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Class.m_Constant; }
};
} // namespace ser330
