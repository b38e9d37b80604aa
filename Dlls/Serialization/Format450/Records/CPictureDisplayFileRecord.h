// The picture display of format 4.50 (kind 510): the 4.70 blocks and conversions, and the older
// formats' tables: one offset and one entry a picture, without the table head and the default entry,
// so the record is 16 bytes shorter and each offset counts from the first offset.
#pragma once
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"

namespace ser450
{
class CPictureDisplayFileRecord : public ::CPictureDisplayFileRecord
{
public:
    CPictureDisplayFileRecord() { m_TablesWithoutHead = true; }
    CPictureDisplayFileRecord(const CPictureDisplayFileRecord& source) = default;
};
} // namespace ser450
