// The potentiometer of format 4.10 (kind 506, block code 23): the extended head, then the kind part of
// format 4.70 from the kind block to the display condition, whose blocks agree byte for byte except
// the constant ones of the design blocks and the constant 2 of the colour block, which format 4.10
// stores as zeros.
#pragma once
#include "Format410/Records/ExtendedDesignPartRecord.h"
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"

namespace ser410
{
class CPotentioMeterFileRecord : public ExtendedDesignPartRecord<::CPotentioMeterFileRecord>
{
public:
    CPotentioMeterFileRecord();
    CPotentioMeterFileRecord(const CPotentioMeterFileRecord& source) = default;

    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;

protected:
    // The constant bytes of the record's format.
    void TakeProfileDefaults() override { ClearConstantBytes(); }

private:
    void ClearConstantBytes();
};
} // namespace ser410
