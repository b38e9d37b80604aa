// The selector switch of format 4.10 (kind 505, block code 25): the extended head, then the kind part
// of format 4.70 from the kind block to the display condition, whose blocks, item sets by type code,
// state labels and state addresses agree byte for byte except the constant ones of the design blocks
// and the constant 2 of the settings block, which format 4.10 stores as zeros. Its CSV rows are format
// 4.70's but for the form: the positions' addresses are checked as address kind 4 and the texts row
// carries the middle position for modes 3 to 6 only.
#pragma once
#include "Format410/Records/ExtendedDesignPartRecord.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"

namespace ser410
{
class CSelectorSwitchFileRecord : public ExtendedDesignPartRecord<::CSelectorSwitchFileRecord>
{
public:
    CSelectorSwitchFileRecord();
    CSelectorSwitchFileRecord(const CSelectorSwitchFileRecord& source) = default;

    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    const CsvForm& GetCsvForm() const override;

protected:
    // The constant bytes of the record's format; with the series' text settings the labels' fresh
    // magnification bytes are 0.
    void TakeProfileDefaults() override;

private:
    void ClearConstantBytes();
};
} // namespace ser410
