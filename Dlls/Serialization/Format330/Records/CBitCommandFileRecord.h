// The bit command of format 3.30 (kind 521): the 4.10 record, whose command head has revision 0 in
// both formats and whose kind section already holds the kind text and the comment; only a new block
// copy's word differs.
#pragma once
#include "Format330/Records/BitOperationForm330.h"
#include "Format410/Records/CBitCommandFileRecord.h"

namespace ser330
{
class CBitCommandFileRecord : public ser410::CBitCommandFileRecord
{
public:
    CBitCommandFileRecord() { m_Form.m_WordConstant = kNewBlockCopyWord; }
};
} // namespace ser330
