// The pie chart of format 4.10 (kind 518): the bytes of format 4.70's record, with the four data
// types this format has codes for (Bin16(+), Bin32(+), BCD4, BCD8). A chart of another data type (the
// signed ones) stores no code: the bits stay as the record held them (0 in a new record), and a stored
// code outside the four leaves the editor's data type as it is when the chart is read back.
#pragma once
#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"

namespace ser410
{
class CPieChartFileRecord : public ::CPieChartFileRecord
{
public:
    CPieChartFileRecord() = default;
    CPieChartFileRecord(const CPieChartFileRecord& source) = default;

    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The words each channel address spans: one for the one-word codes, else two.
    int ChannelAddressWords() const;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
};
} // namespace ser410
