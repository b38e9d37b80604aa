/*
 * Draws a numeric display in the editor as a sample of its number format and keeps the uses of its
 * addresses, text addresses and label message in step with its record. The handles in AddressSet
 * depend on the record's flags and limit mode, while the text addresses and the label message lie
 * outside that set and are moved, registered and released beside it. Format feeds both the sample
 * text and the character count of ValueLook, so the drawn text and its rectangle come from the
 * same settings. ApplyRecordSettings builds a complete new record from a numeric input and stores
 * it once the design change has been accepted.
 */
#include "InputsAndDisplays/CNumDisplay.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "InputsAndDisplays/NumericSampleText.h"
#include "InputsAndDisplays/NumericValueDrawing.h"
#include "Records/ScreenObjects/NumInputRecord.h"

using namespace NumDisplayFields;

// Of the address-bearing texts a display has only the second.
constexpr int kDisplayTexts = 1;

// Works from the record passed in, not from m_record, so the sets of an old and a new record can
// be compared. A limit address needs both device-limit mode (1) and its own flag: with mode 0 and
// both limit flags set, neither limit address is added.
PartAddressSet CNumDisplay::AddressSet(NumDisplayRecord& record)
{
    PartAddressSet set;
    set.Add(DisplayAddress(record));
    set.Add(CommonAddress(record));
    if (SecondAddressFlag(record) == 1)
        set.Add(SecondAddress(record));
    if (record.LimitMode() == 1 && LowerLimitFlag(record) == 1)
        set.Add(record.FirstLimitAddress());
    if (record.LimitMode() == 1 && UpperLimitFlag(record) == 1)
        set.Add(record.SecondLimitAddress());
    if (record.Flag3142() == 1)
        set.Add(record.Address3142());
    return set;
}

// Every display counts among the screen's numeric displays, which the screen check holds against the
// panel's limit.
void CNumDisplay::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.NumDisplayCount() += 1;
    // The limits are collected with the same word count as the value because they are held in its
    // data type. The second address and the notify address take one word whatever the type.
    const int words = GetDataTypeWordCount(static_cast<int>(DataType(m_record)));
    if (CheckUsedAddress(DisplayAddress(m_record), check, problem))
        CollectAddress(&DisplayAddress(m_record), 1, check, words);
    if (SecondAddressFlag(m_record) == 1)
    {
        check.DisplaySecondAddressCount() += 1;
        if (CheckUsedAddress(SecondAddress(m_record), check, problem))
            CollectAddress(&SecondAddress(m_record), 1, check, 1);
    }
    // The flag is tested first, so an address left over from a switched-off setting is not checked
    // and cannot count as a problem. The limits below rely on the same order of tests. Use 2 marks
    // the notify address as written, where the other addresses have use 1.
    if (m_record.Flag3142() == 1 && CheckUsedAddress(m_record.Address3142(), check, problem))
        CollectAddress(&m_record.Address3142(), 2, check, 1);
    if (m_record.LimitMode() == 1 && UpperLimitFlag(m_record) == 1 &&
        CheckUsedAddress(m_record.SecondLimitAddress(), check, problem))
        CollectAddress(&m_record.SecondLimitAddress(), 1, check, words);
    if (m_record.LimitMode() == 1 && LowerLimitFlag(m_record) == 1 &&
        CheckUsedAddress(m_record.FirstLimitAddress(), check, problem))
        CollectAddress(&m_record.FirstLimitAddress(), 1, check, words);
    CollectTextAddresses(m_record, kDisplayTexts, check, words);
}

// Only a display named from a library is aligned here: centred with its own pictures, else right
// after asking the project database. A placed one keeps the record's alignment.
void CNumDisplay::PrepareNewRecord(NumDisplayRecord& record, int mode)
{
    if (mode == CREATION_NAMED)
        AlignNamedDisplay(record);
}

// Neither the text addresses nor the label message is part of AddressSet, so a record change has
// to move them here.
void CNumDisplay::MoveKindReferences(NumDisplayRecord& oldRecord, NumDisplayRecord& newRecord)
{
    ChangeTextAddressUses(oldRecord, kDisplayTexts, false);
    ChangeTextAddressUses(newRecord, kDisplayTexts, true);
    MoveLabelMessage(oldRecord, newRecord);
}

// The label message and the text addresses are registered even when the base answers 0. The result
// is the base's answer, turned to 0 if the label message fails. ReleaseReferences mirrors this
// step by step, so whatever is added here must be given back there.
int CNumDisplay::RegisterReferences()
{
    const int answer = CRecordPart::RegisterReferences();
    ChangeTextAddressUses(m_record, kDisplayTexts, true);
    return AddLabelMessage(m_record) != 0 ? answer : 0;
}

int CNumDisplay::ReleaseReferences()
{
    const int answer = CRecordPart::ReleaseReferences();
    ChangeTextAddressUses(m_record, kDisplayTexts, false);
    return ReleaseLabelMessage(m_record) != 0 ? answer : 0;
}

int CNumDisplay::SelectStartPage(int item)
{
    StartPage(m_record) = NumericStartPage(item, ExtendedSettings(m_record));
    return 1;
}

// Leaves the masking field at its default, which the numeric input fills from its record.
NumericFormat CNumDisplay::Format()
{
    NumericFormat format;
    format.isDisplay = true;
    format.dataType = static_cast<int32_t>(DataType(m_record));
    format.digitCount = DigitCount(m_record);
    format.decimalFlag = static_cast<int32_t>(DecimalFlag(m_record));
    format.decimalCount = DecimalCount(m_record);
    format.unsignedFlag = static_cast<int32_t>(UnsignedFlag(m_record));
    return format;
}

CString CNumDisplay::SampleText()
{
    return BuildNumericSample(Format(), DigitCountIsIntegerDigits(), DecimalSeparatorText(SeparatorKind(m_record)));
}

// A numeric input replaced by this display hands over its format, look, address and limits.
int CNumDisplay::ApplyRecordSettings(DataRecord* record)
{
    auto* old = dynamic_cast<NumInputRecord*>(record);
    // Any other kind of record is refused before anything is changed.
    if (old == nullptr)
        return 0;
    NumDisplayRecord kept(m_record);
    NumDisplayRecord next(m_record);
    next.PartsRecord::CopyFrom(*old);
    // Put back after the shared part was copied, so the record stays a numeric display whatever
    // the input brought along.
    next.m_TypeCode = m_record.m_TypeCode;
    KeypadKind(next) = KeypadKind(*old);
    DataType(next) = DataType(*old);
    Alignment(next) = Alignment(*old);
    DigitCount(next) = old->m_DigitCount;
    DecimalFlag(next) = old->m_field4[0];
    DecimalCount(next) = old->m_DecimalCount;
    CarriedWord(next) = old->m_CarriedWord;
    SeparatorKind(next) = old->m_field4[1];
    UnsignedFlag(next) = old->m_field7[2];
    DisplayAddress(next) = old->m_field7[0];
    // The input's common address becomes the display's second address, which is why the display's
    // own common address is cleared below. With the flag at 1 and common address 120, the second
    // address becomes 120; with any other flag value both flag and address become 0.
    SecondAddressFlag(next) = old->m_field7[1] == 1 ? 1 : 0;
    SecondAddress(next) = old->m_field7[1] == 1 ? CommonAddress(*old) : 0;
    CommonAddress(next) = 0;
    PartFields::ListNumber2(next) = 0;
    next.LimitMode() = old->LimitMode();
    LowerLimitFlag(next) = LowerLimitFlag(*old);
    UpperLimitFlag(next) = UpperLimitFlag(*old);
    // Values go over in mode 0, addresses in mode 1, and the unused side is zeroed. Mode 0 with
    // values 5 and 90 but no upper limit flag gives 5 and 0; mode 1 gives 0 and 0 here and fills
    // the addresses below.
    next.SetLimitValues(old->LimitMode() == 0 ? old->FirstLimitValue() : 0.0,
                        old->LimitMode() == 0 && UpperLimitFlag(*old) == 1 ? old->SecondLimitValue() : 0.0);
    next.FirstLimitAddress() = old->LimitMode() == 1 ? old->FirstLimitAddress() : 0;
    next.SecondLimitAddress() = old->LimitMode() == 1 && UpperLimitFlag(*old) == 1 ? old->SecondLimitAddress() : 0;
    next.Flag3142() = old->Flag3142();
    next.Address3142() = old->Flag3142() == 1 ? old->Address3142() : 0;
    // Must come before m_record is assigned: a refusal then leaves the part with its old record.
    const int answer = ApplyDesignChange(kept, next);
    if (answer == 0)
        return 0;
    m_record = next;
    ApplyMinimumSize(m_record, 40);
    return answer;
}

int CNumDisplay::Query(int code, void* data)
{
    if (code == kQueryListNumbers)
        return QueryDisplayListNumber(data);
    return QueryDataPart(code, data, &DisplayAddress(m_record), false);
}

// A display has only the display group.
int CNumDisplay::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

int CNumDisplay::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    // Tested before the device context, so a display hidden by the list filter answers 1 even
    // without a context.
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawNumericValue(dc, *options, m_record, SampleText(), ValueLook(), IsTextRefitRequested(nullptr) != 0);
    // Cleared after the value has been drawn. The early returns above leave a pending refit in
    // place for a later drawing.
    m_RefitPending = 0;
    DrawButtonLabels(dc, *options, DisplayAddress(m_record), false);
    return result;
}

// The display's value: its own font request, the text kind byte, the display colour, and a rectangle
// as wide as the characters the panel keeps.
NumericValueLook CNumDisplay::ValueLook()
{
    NumericValueLook look;
    look.fontRequest = WM_FONT_GET_NUMERIC_DISPLAY_FONT;
    look.fontKind = TextKindByte(m_record);
    look.textColour = DisplayTextColour(m_record);
    look.alignment = static_cast<int32_t>(Alignment(m_record));
    // The label byte enters the count while the label flag is 1; otherwise 0 stands in, so a stale
    // byte has no effect on the width.
    look.characterCount = NumericCharacterCount(Format(), DigitCountIsIntegerDigits(),
                                                LabelFlag(m_record) == 1 ? LabelByte(m_record) : 0);
    return look;
}
