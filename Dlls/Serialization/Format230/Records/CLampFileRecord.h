// The lamp of format 2.30 (kind code 12, editor type 509): the lead block, a 12-byte address block (the
// lamp's address; 2.30 reads it as a condition on that address, stored kind 4, never an expression),
// the object block, the comment, a 24-byte lamp block (the 2.60 lamp block without the address at 12 to
// 19: state display mode, flag, size, the two design values, the value kind and the list counts), the two
// design lists, a 24-byte style block (the 2.60 block without its last 8 bytes) and the two texts. In
// state display mode 3 the address is also the lamp's own.
#pragma once
#include "Format260/Records/CLampFileRecord.h"

namespace ser230
{
class CLampFileRecord : public ser260::CLampFileRecord
{
public:
    static constexpr uint8_t kAddressConditionKind = 4;
    // The lamp block as the older formats store it: the later block without the address at 12 to 19.
    static constexpr uint32_t kLampBlockSize = static_cast<uint32_t>(sizeof(LampStateBlock) - sizeof(UsedTagEntry));

    // The older formats' lamp block into the later one; its address keeps the value it had.
    static void ReadLampBlock(CArchive& ar, LampStateBlock& block);

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;

private:
    void ReadAddressBlock(CArchive& ar);
};
} // namespace ser230
