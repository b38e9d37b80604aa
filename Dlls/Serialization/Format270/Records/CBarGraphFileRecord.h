// The bar graph of format 2.70 (kind 516, stored part code 14): the 3.30 record (revision 1, the profile's
// row) behind the 24-byte head of the extended parts, which takes the place of the part header and the
// display condition; its index entry points past that head. Format 2.70 stores no level (the profile's
// securityLevels), no range source and no parts option: the range is always its three constants,
// truncated toward zero. A limit that is off stores zeros, and the two words after the third address are
// left as the record holds them. The general row holds neither a condition nor the range cells.
#pragma once
#include "Format330/Records/CBarGraphFileRecord.h"

namespace ser270
{
class CBarGraphFileRecord : public ser330::CBarGraphFileRecord
{
public:
    uint32_t GetRecordSize() const override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    void SerializeHead(CArchive& ar) override;
    bool RowHoldsConditionAndRange() const override { return false; }
};
} // namespace ser270
