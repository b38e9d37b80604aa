// The trend chart of format 4.50 (kind 517): the older formats' chart (the 32-byte value block, no range
// sources, no scale font, whole numbers) with the frame font and the frame block after the second scale
// group, 36 bytes shorter than format 4.70's. Its counts, maximum and minimum read back signed, and
// unsigned for data type 2 alone.
#pragma once
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"

namespace ser450
{
class CTrendChartFileRecord : public ::CTrendChartFileRecord
{
public:
    CTrendChartFileRecord();
    CTrendChartFileRecord(const CTrendChartFileRecord& source) = default;

    // overridables: a channel count above the 20 entries refuses the save with its message and fails
    // the load
    void Serialize(CArchive& ar) override { SerializeOlderLayout(ar, true); }
    uint32_t GetRecordSize() const override { return OlderLayoutSize(true); }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override { FromEditorOlder(editorRecord); }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override { ToEditorOlder(editorRecord, true); }
};
} // namespace ser450
