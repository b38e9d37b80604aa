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
class CTrendChartFileRecord : public ::CTrendChartFileRecord
{
public:
    CTrendChartFileRecord();
    CTrendChartFileRecord(const CTrendChartFileRecord& source) = default;

    // overridables
    // A pen count above 20 or a design list count above 20 fails the record before its table is read.
    void Serialize(CArchive& ar) override { SerializeOlderLayout(ar, false); }
    uint32_t GetRecordSize() const override { return OlderLayoutSize(false); }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override { FromEditorOlder(editorRecord); }
    // Both range values read back signed whatever the data type.
    void ToEditorObject(ScreenObjectRecord& editorRecord) override { ToEditorOlder(editorRecord, false); }
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    const CsvForm& GetCsvForm() const override;
};
} // namespace ser410
