// The message display of format 2.70 (kind 511): the 24-byte head of the extended parts (the part
// header, the reserved device address and four reserved bytes) in the place of the 4.10 display's part
// header and trigger block, then the 4.10 display's own blocks; the index entry points past the head.
// A 2.70 display has no trigger condition and stores no security levels (the profile's securityLevels).
#pragma once
#include "Format410/Records/CMessageDisplayFileRecord.h"

namespace ser270
{
class CMessageDisplayFileRecord : public ser410::CMessageDisplayFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
};
} // namespace ser270
