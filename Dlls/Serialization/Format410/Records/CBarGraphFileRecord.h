// The bar graph of format 4.10 (kind 516, stored part code 14): the command head, the trigger-condition
// block, then the blocks of format 4.70 up to the scale text, without the third scale block. The bars,
// design, limits, extra address, numbering, index entry and text-table rows are format 4.70's. Format
// 4.10 takes the three range values from one source (bit 5 of the option byte: addresses, else
// constants truncated to 32 bits), keeps zeros where format 4.70 keeps the bar list offset and the
// range sources, keeps a disabled limit's bytes, stores the two range constants in the scale block
// for every direction, and sets the scale flags 0 to 2 without ever clearing them.
#pragma once
#include <array>

#include "Format410/Records/CCommandFileRecord.h"
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"

namespace ser410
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
    void TakeProfileDefaults() override;
    // A bit address: one address, whatever the value's data type.
    int OptionBitAddressWords(int) const override { return 1; }
    // The used tags take the range addresses by the one range source.
    bool RangeValueFromAddress(uint8_t) const override { return RangeFromAddresses(); }

private:
    void ScaleFromEditor(BarGraphRecord& bar, uint8_t flagsBefore);
    void RangeToEditor(BarGraphRecord& bar, const std::array<double, 3>& constantsBefore);
};
} // namespace ser410
