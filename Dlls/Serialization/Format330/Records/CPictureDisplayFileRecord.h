// The picture display of format 3.30 (kind 510, stored part code 16): the 4.10 record, whose head
// carries the kind's 3.30 revision (3) where format 4.10 writes 10.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CPictureDisplayFileRecord.h"

namespace ser330
{
class CPictureDisplayFileRecord : public RevisedKind330<ser410::CPictureDisplayFileRecord>
{
protected:
    uint16_t& Revision() override { return m_Kind.m_Constant; }
};
} // namespace ser330
