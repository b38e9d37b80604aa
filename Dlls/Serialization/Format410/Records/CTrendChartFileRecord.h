// The trend chart of format 4.10 (kind 517, class byte 26): the command head, the trigger-condition
// block, then the kind block, texts, section offsets, mode block, the one-word address, a 32-byte value
// block, the three control addresses, the pens, the design, the limit block, the auxiliary address and
// the two scale groups with their label texts. Format 4.10 stores no range sources (the counts are
// plain 16-bit values, maximum and minimum 32-bit integers), no fonts and no frame block; the mode,
// pens, design, limits, scale and label blocks, the numbering and the reference value are format
// 4.70's, so the record keeps the 4.70 members and converts only what differs. Its CSV rows are format
// 4.70's but for the address kind of the channel addresses, 5.
#pragma once
#include <array>
#include <cstdint>

#include "Format410/Records/CCommandFileRecord.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"

namespace ser410
{
#pragma pack(push, 1)
// The value block: the two counts, maximum and minimum (each followed by a word not converted), the
// plot area, a word not converted, the control flag and the reference byte.
struct TrendValueBlock410
{
    uint16_t m_Count2 = 0;
    uint16_t m_Count1 = 0;
    int32_t m_Maximum = 0;
    uint32_t m_Reserved1 = 0;
    int32_t m_Minimum = 0;
    uint32_t m_Reserved2 = 0;
    int16_t m_PlotArea[4] = {};
    uint16_t m_Reserved3 = 0;
    uint8_t m_Flags = 0;
    uint8_t m_Reference = 0;
};
#pragma pack(pop)
static_assert(sizeof(TrendValueBlock410) == 32, "the value block is 32 bytes");

class CTrendChartFileRecord : public ::CTrendChartFileRecord
{
public:
    CTrendChartFileRecord();
    CTrendChartFileRecord(const CTrendChartFileRecord& source) = default;

    // overridables
    // A pen count above 20 or a design list count above 20 fails the record before its table is read.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    const CsvForm& GetCsvForm() const override;

    TrendValueBlock410 ValueBlock() const;
    // The scale options 1 to 3 and the label-shown flag of one scale, as the editor held them.
    struct ScaleFlagsBefore
    {
        std::array<uint32_t, 4> options;
    };

protected:
    // The bytes a pen's entry takes in the stream.
    virtual uint32_t StoredPenSize() const { return sizeof(TrendChannelEntry); }

private:
    void SetValueBlock(const TrendValueBlock410& block);
    void OffsetsFromCounts();
    void ScalesToEditor(TrendChartRecord& chart, const std::array<ScaleFlagsBefore, 2>& before) const;
};
} // namespace ser410
