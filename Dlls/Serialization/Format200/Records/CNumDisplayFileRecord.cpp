/*
 * Reads a numeric display with its format, limits and three usable addresses, and spreads the
 * packed flag bytes over the editor's separate fields. The conversion works on the editor record
 * in place, so FormatToEditor must run before the second address is looked at, as it sets the flag
 * that decides on it. The limits are taken from the editor record, changed by the stored bits and
 * written back.
 */
#include "Format200/Records/CNumDisplayFileRecord.h"

#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"

namespace ser200
{
namespace
{
constexpr uint8_t kFirstOptionOffBit = 0x02, kSecondAddressBit = 0x04;
// One byte holds two things: 0x13 is the type flag on with data type code 3.
constexpr uint8_t kTypeFlagBit = 0x10, kDataTypeBits = 0x0F;
constexpr uint8_t kThirdAddressLimitBit = 0x08, kLimitOption4Bit = 0x10;
} // namespace

using namespace NumericEditorFields;

void CNumDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ar.ReadExact(&m_Position, sizeof m_Position);
    ReadComment(ar);
    ar.ReadExact(&m_ValueAddress, sizeof m_ValueAddress);
    // The reserved addresses are read to bring the archive to the body behind them; the conversion
    // does not use them.
    ar.ReadExact(m_ReservedAddresses.data(), sizeof m_ReservedAddresses);
    ar.ReadExact(&m_Body, sizeof m_Body);
    // The upper limit is stored before the lower one, while LimitsToEditor passes them on the
    // other way round.
    ar.ReadExact(m_UpperLimit.data(), static_cast<UINT>(m_UpperLimit.size()));
    ar.ReadExact(m_LowerLimit.data(), static_cast<UINT>(m_LowerLimit.size()));
    ar.ReadExact(&m_ThirdAddress, sizeof m_ThirdAddress);
    ar.ReadExact(&m_Field, sizeof m_Field);
    SerializeDesignLists(ar, m_Field.m_CountB, m_Field.m_CountA);
    ar.ReadExact(&m_SecondAddress, sizeof m_SecondAddress);
    ar.ReadExact(&m_Colours, sizeof m_Colours);
}

uint32_t CNumDisplayFileRecord::GetRecordSize() const
{
    // Each block of Serialize has its term here, the reserved addresses included; a block added to
    // one must be added to the other.
    return kHeaderSize + sizeof m_Kind + sizeof m_Position + PaddedSize(m_ObjectComment) +
           sizeof m_ValueAddress + sizeof m_ReservedAddresses + sizeof m_Body + sizeof m_UpperLimit +
           sizeof m_LowerLimit + sizeof m_ThirdAddress + sizeof m_Field +
           4u * (m_Field.m_CountB + m_Field.m_CountA) + sizeof m_SecondAddress + sizeof m_Colours;
}

void CNumDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& display = static_cast<NumDisplayRecord&>(editorRecord);
    DataPartToEditor(display);
    display.m_TypeCode = kKindCode;
    // The stored sizes are taken as signed 16-bit values, and the end point lies on the last dot:
    // anchor 5 and width 40 give 44.
    display.m_EndPoint = CPoint(m_Anchor[0] + static_cast<int16_t>(m_Field.m_Width) - 1,
                                m_Anchor[1] + static_cast<int16_t>(m_Field.m_Height) - 1);
    HeadFlag(display) = m_Kind.m_FlagValue == 1 ? 1 : 0;
    ValueAlign(display) = static_cast<uint32_t>(TextPositionCode(m_Position.m_TextPosition));
    ValueAddressHandle(display) = RegisterTagRef(m_ValueAddress);
    FormatToEditor(display);
    TextColour(display) = ColourValueOf(m_Body.m_TextColour, TextColour(display));
    // the format block keeps the scales vertical first, as the later display does
    FontToEditor(display, m_Body.m_FontNumber, m_Body.m_FontCode, m_Body.m_StyleCode, m_Body.m_VerticalScale,
                 m_Body.m_HorizontalScale);
    LimitsToEditor(display);
    ThirdAddressHandle(display) = RegisterTagRef(m_ThirdAddress);
    DesignToEditor(display, m_Field.m_DesignWord, m_Field.m_CountB, m_Field.m_CountA);
    // The flag was set from the format byte a few steps above. When it is off the second address
    // is not registered, and the editor's handle stays as it was.
    if (UseSecondAddress(display) == 1)
        SecondAddressHandle(display) = RegisterTagRef(m_SecondAddress);
    display.m_SecondColour = ColourValueOf(m_Colours.m_TextColour, display.m_SecondColour);
    PlateColour(display) = ColourValueOf(m_Colours.m_PlateColour, PlateColour(display));
}

void CNumDisplayFileRecord::FormatToEditor(NumDisplayRecord& display) const
{
    TypeFlag(display) = NumericPartSteps::BitFlag(m_Body.m_TypeByte, kTypeFlagBit);
    // A negative answer means the code has no editor type; the display then keeps the type it had.
    const int dataType = BitsToSubKind(m_Body.m_TypeByte & kDataTypeBits);
    if (dataType >= 0)
        DataType(display) = static_cast<uint32_t>(dataType);
    // This bit works in reverse, on when clear: format flags of 0x04 give option 1 and second
    // address 1, while 0x02 gives 0 for both.
    FormatOptionB(display) = (m_Body.m_FormatFlags & kFirstOptionOffBit) ? 0 : 1;
    UseSecondAddress(display) = (m_Body.m_FormatFlags & kSecondAddressBit) ? 1 : 0;
    // The decimal point has no stored flag of its own; it is on whenever there are decimal places,
    // so 2 gives on and 0 gives off.
    UseDecimalPoint(display) = m_Body.m_DecimalPlaces != 0 ? 1 : 0;
    DecimalPlaces(display) = m_Body.m_DecimalPlaces;
    DigitCount(display) = m_Body.m_DigitCount;
}

// Bits 0 and 1 turn the first and the second limit on, bit 2 takes both from addresses; a limit that
// is off is not read whatever its bytes hold.
void CNumDisplayFileRecord::LimitsToEditor(NumDisplayRecord& display) const
{
    UseThirdAddress(display) = NumericPartSteps::BitFlag(m_Body.m_LimitBits, kThirdAddressLimitBit);
    LimitOption4(display) = NumericPartSteps::BitFlag(m_Body.m_LimitBits, kLimitOption4Bit);
    // The limits start as the editor's own, so one that the step below leaves alone is written
    // back unchanged.
    NumericPartSteps::EditorLimits limits = DataPartLimits(display);
    NumericPartSteps::LimitsToEditor(limits, m_Body.m_LimitBits, m_LowerLimit, m_UpperLimit, Series());
    SetLowerLimit(display, limits.lower);
    SetUpperLimit(display, limits.upper);
}

BOOL CNumDisplayFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // The addresses go in as stored, not as the handles of the conversion, so this does not depend
    // on ToEditorObject having run.
    AddAddressUse(registry, m_ValueAddress);
    AddAddressUse(registry, m_ThirdAddress);
    return TRUE;
}
} // namespace ser200
