// The picture display of format 2.70 (kind 510): the kind part of the 3.30 record behind the 24-byte
// prefix of the extended parts (the part header, the reserved device address and four reserved bytes)
// in place of the 4.10 part header and display condition; no security level is stored (the profile's
// securityLevels), and its general row holds no condition cells. A load refuses a picture count that its
// offset table does not give (each offset is 4 a picture before the table's end and 12 an item before it): a
// damaged count would read its items past the record.
#pragma once
#include "Format330/Records/CPictureDisplayFileRecord.h"

namespace ser270
{
class CPictureDisplayFileRecord : public ser330::CPictureDisplayFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    CsvReading RowReading() const override;

private:
    bool OffsetsFitTheCount() const;
};
} // namespace ser270
