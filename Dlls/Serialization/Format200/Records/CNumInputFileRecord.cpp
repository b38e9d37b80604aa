/*
 * Loads a numeric input from the archive and converts it to the editor's record in two separate
 * steps. Serialize fills the members in stream order; ToEditorObject and AddCrossReferences then
 * work from those members without touching the archive. Both ask UsesSecondAddress before they use
 * the second address, so the handle and the cross reference agree. GetRecordSize has to add up the
 * same blocks that Serialize reads.
 */
#include "Format200/Records/CNumInputFileRecord.h"

#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace ser200
{
namespace
{
constexpr uint8_t kFirstOptionOffBit = 0x02, kSecondAddressBit = 0x04;
constexpr uint8_t kTypeFlagBit = 0x10, kDataTypeBits = 0x0F;

// A switch byte of 0 or 1 as it is; any other leaves the editor's value.
template <class Field> void CopySwitch(uint8_t stored, Field& field)
{
    // A stored 2, for example, is ignored and the field keeps what it held.
    if (stored <= 1)
        field = stored;
}
} // namespace

using namespace NumericEditorFields;

void CNumInputFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadInputLead(ar);
    ar.ReadExact(&m_InputAddress, sizeof m_InputAddress);
    // Read whatever the option flags say, because the bytes are in the stream either way; skipping
    // them would shift the size block and all that follows.
    ar.ReadExact(&m_SecondAddress, sizeof m_SecondAddress);
    ReadSizeAndDesigns(ar);
    ar.ReadExact(&m_Limits, sizeof m_Limits);
    // The upper limit comes before the lower one in the stream, the reverse of the argument order
    // in LimitsToEditor.
    ar.ReadExact(m_UpperLimit.data(), static_cast<UINT>(m_UpperLimit.size()));
    ar.ReadExact(m_LowerLimit.data(), static_cast<UINT>(m_LowerLimit.size()));
}

uint32_t CNumInputFileRecord::GetRecordSize() const
{
    return InputLeadSize() + sizeof m_InputAddress + sizeof m_SecondAddress + SizeAndDesignsSize() +
           sizeof m_Limits + sizeof m_UpperLimit + sizeof m_LowerLimit;
}

bool CNumInputFileRecord::UsesSecondAddress() const
{
    // Flags of 0x06 give true, flags of 0x02 give false.
    return (m_Input.m_OptionFlags & kSecondAddressBit) != 0;
}

void CNumInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& input = static_cast<NumInputRecord&>(editorRecord);
    InputToEditor(input, kKindCode);
    InputBlockToEditor(input);
    NumInputFields::InputAddressHandle(input) = RegisterTagRef(m_InputAddress);
    NumInputFields::UseSecondAddress(input) = UsesSecondAddress() ? 1 : 0;
    if (UsesSecondAddress())
        NumInputFields::SecondAddressHandle(input) = RegisterTagRef(m_SecondAddress);
    DesignToEditor(input, m_Size.m_DesignNumber, m_Size.m_FirstCount, m_Size.m_SecondCount);
    // Has to follow InputBlockToEditor, which sets the data type that the limits are converted by.
    LimitsToEditor(input);
}

void CNumInputFileRecord::InputBlockToEditor(NumInputRecord& input) const
{
    const NumInputBlock200& block = m_Input;
    // The first digit count holds the decimal places: 2 turns the decimal point on with two
    // places, 0 turns it off.
    NumInputFields::UseDecimalPoint(input) = block.m_DigitCount != 0 ? 1 : 0;
    NumInputFields::DecimalPlaces(input) = block.m_DigitCount;
    NumInputFields::DigitCount(input) = block.m_SecondDigitCount;
    // One byte carries two values: 0x13 has the flag bit set and passes 3 on as the data type
    // bits.
    TypeFlag(input) = NumericPartSteps::BitFlag(block.m_TypeByte, kTypeFlagBit);
    const int dataType = BitsToSubKind(block.m_TypeByte & kDataTypeBits);
    // A negative result means no data type was found for the bits, and the editor's own type
    // stays.
    if (dataType >= 0)
        DataType(input) = static_cast<uint32_t>(dataType);
    // Inverted: a set bit turns the option off.
    NumInputFields::FormatOptionB(input) = (block.m_OptionFlags & kFirstOptionOffBit) ? 0 : 1;
    NumInputFields::ValueTextColour(input) = ColourValueOf(block.m_FirstColour, NumInputFields::ValueTextColour(input));
    PlateColour(input) = ColourValueOf(block.m_PartColour, PlateColour(input));
    NumInputFields::SecondColour(input) = ColourValueOf(block.m_ThirdColour, NumInputFields::SecondColour(input));
    ValueAlign(input) = static_cast<uint32_t>(TextPositionCode(block.m_TextPosition));
    CopySwitch(block.m_FirstSwitch, NumInputFields::ModeA(input));
    CopySwitch(block.m_SecondSwitch, NumInputFields::KeypadMode(input));
    NumInputFields::KeypadScreen(input) = block.m_FirstSetting;
    // The two position values come from the separate settings block, while the screen value above
    // comes from the input block.
    NumInputFields::KeypadPositionX(input) = m_Settings.m_SecondSetting;
    NumInputFields::KeypadPositionY(input) = m_Settings.m_ThirdSetting;
}

// The two code bytes turn two options on only as 1; bits 0 and 1 of the flags turn the first and the
// second limit on, bit 2 takes both from addresses.
void CNumInputFileRecord::LimitsToEditor(NumInputRecord& input) const
{
    // A code of 2 or more counts as off, unlike CopySwitch, which would leave the field alone.
    NumInputFields::OptionA(input) = m_Limits.m_FirstCode == 1 ? 1 : 0;
    NumInputFields::OptionB(input) = m_Limits.m_SecondCode == 1 ? 1 : 0;
    NumericPartSteps::EditorLimits limits = {UseLowerLimit(input),
                                             UseUpperLimit(input),
                                             NumInputFields::LimitsFromAddresses(input),
                                             NumInputFields::LowerLimitHandle(input),
                                             NumInputFields::UpperLimitHandle(input),
                                             NumInputFields::LowerLimit(input),
                                             NumInputFields::UpperLimit(input),
                                             static_cast<int>(DataType(input))};
    NumericPartSteps::LimitsToEditor(limits, m_Limits.m_LimitFlags, m_LowerLimit, m_UpperLimit, Series());
    // The two limit values are handed back to the input through its setters, from what limits
    // holds after the conversion.
    NumInputFields::SetLowerLimit(input, limits.lower);
    NumInputFields::SetUpperLimit(input, limits.upper);
}

BOOL CNumInputFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_InputAddress);
    if (UsesSecondAddress())
        AddAddressUse(registry, m_SecondAddress);
    return TRUE;
}
} // namespace ser200
