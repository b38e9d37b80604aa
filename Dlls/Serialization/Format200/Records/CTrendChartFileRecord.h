// The trend chart of format 2.00 (stored type 26, editor kind 517): the part header, the first block
// (its byte 1 the stored type), the comment, the second block, the mode block (display mode, channel
// count, line style, colour number), the single address of mode 2, the range block, the first, second
// and third address of modes 0 and 1, the channel entries, the size block and its two design lists.
// The first, second and mode blocks, the addresses and the size block are the later chart's blocks;
// the range block and the channels are 2.00's own. A channel count or design count above 20 fails
// the read.
#pragma once
#include <array>

#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/TrendChartBlocks200.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"

class TrendChartRecord;

namespace ser200
{
class CTrendChartFileRecord : public CDataPartFileRecord<::CTrendChartFileRecord>
{
public:
    static constexpr uint8_t kSingleAddressMode = 2;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The 16-bit value at offset 2 of its first block.
    uint16_t GetCount() const override { return m_Kind.m_Head.m_Number; }
    // The single address, then the first, third and second, whatever the mode. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    TrendRangeBlock200 m_Range200;
    std::array<TrendChannel200, kMostChannels> m_Channels200 = {};

private:
    void AddressesToEditor(TrendChartRecord& chart) const;
    void RangeToEditor(TrendChartRecord& chart) const;
    void ChannelsToEditor(TrendChartRecord& chart) const;
};
} // namespace ser200
