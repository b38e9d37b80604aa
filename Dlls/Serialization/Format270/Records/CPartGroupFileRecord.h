// The group marker of the part area of format 2.70 (type code 15, object class 100): the 12-byte group
// block with the number of direct members and nothing after it, as 2.70 names no group.
#pragma once
#include "Format410/Records/CPartGroupFileRecord.h"

namespace ser270
{
class CPartGroupFileRecord : public ser410::CPartGroupFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return sizeof(PartGroupBlock); }
};
} // namespace ser270
