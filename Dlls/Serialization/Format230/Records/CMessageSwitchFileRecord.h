// The message switch of format 2.30 (kind code 28, editor type 512): the 2.60 switch with a 36-byte
// switch block, the 2.60 block without its bytes 24 to 27 (the flag at 24 and three kept bytes, which
// keep a new switch's values). An entry's flag is its byte 0; bytes 1 and 4 to 7 are kept.
#pragma once
#include "Format260/Records/CMessageSwitchFileRecord.h"

namespace ser230
{
class CMessageSwitchFileRecord : public ser260::CMessageSwitchFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
};
} // namespace ser230
