// The bar graph of format 4.50 (kind 516): the 4.70 stream up to the scale text, without the closing
// 24-byte block. Its three range values come from the one range source of option bit 5 (addresses,
// else numbers), it knows no floating-point data type (the editor's type 6 stores no data-type bits and
// integer values), it reads its numbers unsigned for data type 2 and signed otherwise, and its scale
// block keeps both range numbers whatever their source. A save leaves the bar list offset and the
// editor's range switches as they are.
#pragma once
#include <array>

#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"

namespace ser450
{
class CBarGraphFileRecord : public ::CBarGraphFileRecord
{
public:
    CBarGraphFileRecord();
    CBarGraphFileRecord(const CBarGraphFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override { SerializeHeadToCaption(ar); }
    uint32_t GetRecordSize() const override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

    bool RangeFromAddresses() const;

protected:
    bool RangeValueFromAddress(uint8_t) const override { return RangeFromAddresses(); }

private:
    void LimitsAsWholeNumbers(BarGraphRecord& bar);
    void ScaleFromEditor(BarGraphRecord& bar);
    void RangeToEditor(BarGraphRecord& bar, const std::array<double, 3>& constantsBefore);
    void LimitsToEditor(BarGraphRecord& bar);
};
} // namespace ser450
