// The pie chart of format 2.00 (stored type 20, editor kind 518): the part header, the kind block, the
// comment, the chart block (segment count, chart mode, data type), the gauge block and its two design
// lists, then per segment its address and its style (two colours and the pattern code). More than ten
// segments refuse the record. The chart knows only the four data types of the older panels.
#pragma once
#include <array>
#include <cstdint>

#include "Format200/Records/CDataPartFileRecord.h"
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"

#pragma pack(push, 1)

namespace ser200
{
struct PieSegmentStyle200
{
    uint8_t m_Colour1 = 0;
    uint8_t m_Colour2 = 0;
    uint8_t m_Pattern = 0;
    std::array<uint8_t, 5> m_Reserved = {};
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::PieSegmentStyle200) == 8, "a format-2.00 segment style is 8 bytes");

namespace ser200
{
class CPieChartFileRecord : public CDataPartFileRecord<::CPieChartFileRecord>
{
public:
    static constexpr uint32_t kSegmentSize = sizeof(UsedTagEntry) + sizeof(PieSegmentStyle200);

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // Each segment address under the comment, in stored order. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

private:
    void ReadSegments(CArchive& ar);
};
} // namespace ser200
