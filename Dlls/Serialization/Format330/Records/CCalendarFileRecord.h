// The calendar of format 3.30 (kind 520, stored part code 17): the 4.10 record, whose head carries the
// kind's 3.30 revision (2) where format 4.10 writes 10.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CCalendarFileRecord.h"

namespace ser330
{
class CCalendarFileRecord : public RevisedKind330<ser410::CCalendarFileRecord, int16_t>
{
protected:
    int16_t& Revision() override { return m_Head.m_Constant; }
};
} // namespace ser330
