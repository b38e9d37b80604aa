// The potentiometer of format 4.10 (kind 506, block code 23): the 24-byte head of the extended parts,
// then the kind part of format 4.70 from the kind block to the display condition, whose blocks agree
// byte for byte except that format 4.10 stores every design's second list as it is and keeps zeros
// where format 4.70 keeps constant ones and twos (the body and item blocks' words at 12, the colour
// block's byte 2). Group numbers a half byte cannot hold are refused on base and popup screens.
#pragma once
#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Records/CPotentioMeterFileRecord.h"

namespace ser410
{
class CPotentioMeterFileRecord : public ::CPotentioMeterFileRecord
{
public:
    CPotentioMeterFileRecord();
    CPotentioMeterFileRecord(const CPotentioMeterFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // A group above 15 on a base or popup screen refuses the record.
    void SetSecurityNumbers(uint32_t first, uint32_t second) override;
    // Editor trigger kinds 0, 1, 2 and 6.
    BOOL IsSupportedType(int32_t editorConditionType) const override;

private:
    void ClearConstantBytes();
};
} // namespace ser410
