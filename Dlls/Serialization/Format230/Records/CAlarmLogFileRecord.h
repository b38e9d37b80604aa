// The alarm log of format 2.30 (kind code 31, editor type 514): the 2.60 log with 8-byte column blocks
// (their value at 4 and flags at 5; no caption number, which stays 0).
#pragma once
#include "Format260/Records/CAlarmLogFileRecord.h"

namespace ser230
{
class CAlarmLogFileRecord : public ser260::CAlarmLogFileRecord
{
protected:
    uint32_t ColumnBlockSize() const override { return 8; }
};
} // namespace ser230
