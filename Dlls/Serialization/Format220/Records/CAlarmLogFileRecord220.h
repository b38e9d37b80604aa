// The alarm log of format 2.20: the 2.00 record, its log block 12 bytes longer; the added bytes are
// kept as they stand and reach no editor field.
#pragma once
#include "Format200/Records/CAlarmLogFileRecord.h"

namespace ser220
{
class CAlarmLogFileRecord220 : public ser200::CAlarmLogFileRecord
{
public:
    static constexpr uint32_t kLogTailSize = 68 - sizeof(ser200::AlarmLogBlock200);

protected:
    uint32_t LogTailSize() const override { return kLogTailSize; }
};
} // namespace ser220
