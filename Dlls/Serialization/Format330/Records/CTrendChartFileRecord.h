// The trend chart of format 3.30 (kind 517, stored part code 26): the 4.10 record, whose head carries
// the kind's 3.30 revision (1) where format 4.10 writes 10, with pens of 4 bytes (number, colour, line
// kind and width: no pen value), so that both section offsets count 4 bytes a pen. The range's maximum
// and minimum are read as unsigned 32-bit numbers. A chart of a data type the format has no code for
// (the editor's 2, 3, 5 and 6) is refused on save, naming the part, where it would lose its type. Where
// the format says so, a save stores each scale's minimum before its maximum and marks no caption block
// with its scale (RecordProfile::trendScaleMinimumFirst).
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CTrendChartFileRecord.h"

namespace ser330
{
class CTrendChartFileRecord : public RevisedKind330<ser410::CTrendChartFileRecord>
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

#pragma pack(push, 1)
    struct PenEntry330
    {
        uint8_t m_Number = 0;
        uint8_t m_Colour = 0;
        uint8_t m_PenKind = 1;
        uint8_t m_PenCode = 1;
    };
#pragma pack(pop)

protected:
    uint16_t& Revision() override { return m_Kind.m_Tail; }
    void ExchangeChannelEntries(CArchive& ar) override;
    uint32_t StoredPenSize() const override { return sizeof(PenEntry330); }

private:
    void OrderScaleGroupsMinimumFirst();
};
static_assert(sizeof(CTrendChartFileRecord::PenEntry330) == 4, "a 3.30 pen is 4 bytes");
} // namespace ser330
