// The bar graph of format 2.30 (kind code 14, editor type 516): the part header, the 12-byte head (byte 8
// the graph's colour), the comment, a 48-byte graph block, the address block, the design block and its
// two lists, and a 32-byte entry a bar. The graph block holds the 2.60 graph block's values in another
// order: bar count, direction, data type and a kept byte; the maximum, minimum and base values; the limit
// flags and three kept bytes; the first limit (bit 0) and the second (bit 1). 2.30 has no layout, scale
// blocks or caption: they keep a new graph's values. More than 10 bars refuse the record.
#pragma once
#include "Format260/Records/CBarGraphFileRecord.h"

namespace ser230
{
class CBarGraphFileRecord : public ser260::CBarGraphFileRecord
{
public:
    static constexpr uint32_t kGraphBlockSize = 48;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
};
} // namespace ser230
