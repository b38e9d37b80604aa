// The bar graph of format 3.30 (kind 516, stored part code 14): the 4.10 record, whose 12-byte head
// carries the kind's 3.30 revision (1) where format 4.10 writes 10.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CBarGraphFileRecord.h"

namespace ser330
{
class CBarGraphFileRecord : public RevisedKind330<ser410::CBarGraphFileRecord, int16_t>
{
protected:
    int16_t& Revision() override { return m_Class.m_Constant; }
};
} // namespace ser330
