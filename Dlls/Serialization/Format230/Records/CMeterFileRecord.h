// The meter of format 2.30 (kind code 21, editor type 519): the part header, the 9-byte object block,
// the comment (padded to a multiple of 4 from the object block's start: 3 - ((L + 1) mod 4) bytes after
// its zero), the 12-byte meter block (the 2.60 meter block from its kind byte on: kind, data type,
// colour, a kept byte, the minimum and the maximum), the value address, the block whose corner the check
// tests, the design block and its two lists. 2.30 has no scale block, text or ranges: the scale keeps a
// new meter's values, and the meter has no ranges.
#pragma once
#include "Format260/Records/CMeterFileRecord.h"

namespace ser230
{
// The 12-byte value block 2.30 and 2.00 store: the meter's mode, data type, colour and a kept byte, the
// first range end (the minimum) and the second (the maximum); the body's other bytes keep a new meter's.
void ReadMeterValueBlock(CArchive& ar, MeterBody& body);

class CMeterFileRecord : public ser260::CMeterFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;

private:
    void ReadComment(CArchive& ar);
};
} // namespace ser230
