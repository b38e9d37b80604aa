// The numeric input (type code 507): a field in which the operator types a number written to a
// device address. It keeps an input order number and a link to its keypad screen, announced to the
// editor of its own screen while the part stands there with link mode 0 and moved on every record
// change. Its addresses: the data address, the common address, the limit addresses in device-limit
// mode and the notify address while their flags are set.
#pragma once
#include "PartBases/CRecordPart.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "InputsAndDisplays/NumericSampleText.h"
#include "InputsAndDisplays/NumericValueDrawing.h"
#include "InputsAndDisplays/CKeypadLink.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace NumInputFields
{
using namespace PartEditorFields;
using namespace NumericPartFields;
inline uint16_t& KeypadScreen(NumInputRecord& r) { return r.m_KeypadScreenNumber; }
inline int16_t KeypadLeft(const NumInputRecord& r) { return static_cast<int16_t>(r.m_field2[0]); }
inline int16_t KeypadTop(const NumInputRecord& r) { return static_cast<int16_t>(r.m_field2[1]); }
inline uint8_t& DigitCount(NumInputRecord& r) { return r.m_DigitCount; }
inline uint32_t& DecimalFlag(NumInputRecord& r) { return r.m_field4[0]; }
inline uint32_t& SeparatorKind(NumInputRecord& r) { return r.m_field4[1]; }
inline uint8_t& DecimalCount(NumInputRecord& r) { return r.m_DecimalCount; }
inline uint32_t& CarriedWord(NumInputRecord& r) { return r.m_CarriedWord; }
inline uint32_t& DataAddress(NumInputRecord& r) { return r.m_field7[0]; }
inline uint32_t& CommonAddressFlag(NumInputRecord& r) { return r.m_field7[1]; }
inline uint32_t& UnsignedFlag(NumInputRecord& r) { return r.m_field7[2]; }
inline int32_t& InputOrder(NumInputRecord& r) { return r.m_InputOrder; }
inline uint32_t& CheckSkip(NumInputRecord& r) { return r.m_CheckSkipFlag; }
} // namespace NumInputFields

class CNumInput : public CRecordPart<NumInputRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CNumInput() = default;
    CNumInput(int mode, const NumInputRecord& record);

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SetRecord(DataRecord* record) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int CollectReferences(AddressHandleMap* handles) override;
    int ApplyRecordSettings(DataRecord* record) override;
    int SelectStartPage(int item) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    void SetInputOrder(int order) override { NumInputFields::InputOrder(m_record) = order; }
    int GetInputOrder() override { return NumInputFields::InputOrder(m_record); }

    CString SampleText();
    // The record of the keypad preview this input placed on its screen; its list is empty without one.
    const ChildObjectRecord& KeypadPreview() const { return m_keypad.Preview(); }

protected:
    bool NamedAsTextFrame() const override { return true; }
    void PrepareNamedTextFrame(NumInputRecord& record) override { PrepareNamedInput(record); }
    PartAddressSet AddressSet(NumInputRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    // The handles of the address-bearing texts.
    void MoveKindReferences(NumInputRecord& oldRecord, NumInputRecord& newRecord) override;
    void PrepareNewRecord(NumInputRecord& record, int mode) override;
    void TakeNamedKindDefaults(NumInputRecord& record) override { TakeNamedNumericDefaults(record, false); }

private:
    NumericFormat Format();
    NumericValueLook ValueLook();
    void OfferMissingKeypad();

    CKeypadLink m_keypad;
};
