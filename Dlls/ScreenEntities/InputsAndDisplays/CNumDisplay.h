// The numeric display (type code 515): shows the number at a device address in the editor as a
// sample of its format. No keypad, no input order, one list number. Its addresses: the display
// address, the common address, the second address while its flag is set, the limit addresses in
// device-limit mode and the notify address while their flags are set.
#pragma once
#include "PartBases/CRecordPart.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "InputsAndDisplays/NumericSampleText.h"
#include "InputsAndDisplays/NumericValueDrawing.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"

namespace NumDisplayFields
{
using namespace PartEditorFields;
using namespace NumericPartFields;
inline uint8_t& DigitCount(NumDisplayRecord& r) { return r.Count3109(); }
inline uint32_t& DecimalFlag(NumDisplayRecord& r) { return r.Flag3110(); }
inline uint8_t& DecimalCount(NumDisplayRecord& r) { return r.Count5204(); }
inline uint32_t& CarriedWord(NumDisplayRecord& r) { return r.Flag3111(); }
inline uint32_t& SeparatorKind(NumDisplayRecord& r) { return r.Style5205(); }
inline uint32_t& SecondAddressFlag(NumDisplayRecord& r) { return r.Flag3179(); }
inline uint32_t& DisplayAddress(NumDisplayRecord& r) { return r.Address3138(); }
inline uint32_t& SecondAddress(NumDisplayRecord& r) { return r.Address3179(); }
inline uint32_t& UnsignedFlag(NumDisplayRecord& r) { return r.Flag3227(); }
} // namespace NumDisplayFields

class CNumDisplay : public CRecordPart<NumDisplayRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CNumDisplay() = default;
    CNumDisplay(int mode, const NumDisplayRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int ApplyRecordSettings(DataRecord* record) override;
    int SelectStartPage(int item) override;

    CString SampleText();

protected:
    bool NamedAsTextFrame() const override { return true; }
    PartAddressSet AddressSet(NumDisplayRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void MoveKindReferences(NumDisplayRecord& oldRecord, NumDisplayRecord& newRecord) override;
    bool TakesObjectSerial() const override { return false; }
    void PrepareNewRecord(NumDisplayRecord& record, int mode) override;
    void TakeNamedKindDefaults(NumDisplayRecord& record) override { TakeNamedNumericDefaults(record, true); }

private:
    NumericFormat Format();
    NumericValueLook ValueLook();
};
