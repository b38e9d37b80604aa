// The numeric display between its stored blocks and the editor's record: name, comment and field,
// the shown, second and third addresses, the number format, font and alignment, the design, colours,
// limits, level, the extra block, the display condition and the conversion expression.
#include <cstdlib>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CalendarRecordHelpers.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "SlotTable.h"

using namespace NumericEditorFields;
using namespace NumericPartSteps;

namespace
{
constexpr int32_t kLibraryScreenKind = 2;
constexpr uint8_t kCodeScaledFont = 1;
// Written to the body as plate colour for design types 1 and 2; the real colour stays in
// m_Colours.
constexpr uint8_t kNoColour = 248;
// Added to the alignment bits when saving: alignment 5 has bits 9 and is stored as 25 (0x19).
// Reading masks with 0x0F, which gives 9 and then 5 again.
constexpr uint8_t kAlignmentBase = 16;
constexpr uint8_t kTypeFlagBit = 0x10, kDataTypeBits = 0x0F;
// Bits of m_FormatFlags. kOptionBOffBit is inverted: it is set when the editor's option is 0.
constexpr uint8_t kOptionBOffBit = 0x02, kSecondAddressBit = 0x04, kOptionCBit = 0x08, kFormatBit4 = 0x10;
// Bits of m_LimitBits, which share that byte with the limit bits 0x01, 0x02 and 0x04.
constexpr uint8_t kThirdAddressBit = 0x08, kLimitOption4Bit = 0x10, kExpressionBit = 0x40;

// The alignment bits of the editor's value alignments 0, 1, 2 and 5.
constexpr struct
{
    uint32_t editor;
    uint8_t bits;
} kAlignments[] = {{0, 0}, {1, 1}, {2, 2}, {5, 9}};

// An alignment outside the table is stored with bits 1, so it comes back as alignment 1.
uint8_t AlignmentBits(uint32_t valueAlign)
{
    for (const auto& row : kAlignments)
        if (row.editor == valueAlign)
            return row.bits;
    return 1;
}

// Bits that match no row give back the caller's value, so an unknown stored alignment leaves the
// editor's setting alone.
uint32_t ValueAlignOf(uint8_t alignmentByte, uint32_t unchanged)
{
    for (const auto& row : kAlignments)
        if (row.bits == (alignmentByte & 0x0F))
            return row.editor;
    return unchanged;
}

// The cast drops const because FieldFromEditor writes scaled corners back into the editor record.
// The downcast is unchecked, so callers must pass a NumDisplayRecord.
NumDisplayRecord& AsNumDisplay(const ScreenObjectRecord& editorRecord)
{
    return const_cast<NumDisplayRecord&>(static_cast<const NumDisplayRecord&>(editorRecord));
}
} // namespace

// Runs the base step first, then fills the blocks from the display. The flag bytes are built up by
// several helpers that change only their own bits, so a new step must not overwrite m_FormatFlags
// or m_LimitBits as a whole.
void CNumDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    NumDisplayRecord& display = AsNumDisplay(editorRecord);
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = display.m_Comment;
    m_Head.m_HeadFlag = HeadFlag(display) == 1 ? 1 : 0;
    m_ValueAddress = TagRefFromAddress(ValueAddressHandle(display));
    NumberFormatFromEditor(display);
    FontFromEditor(display);
    m_Body.m_AlignmentByte = static_cast<uint8_t>(kAlignmentBase + AlignmentBits(ValueAlign(display)));
    FieldFromEditor(display);
    m_Body.m_TextColour = ColourNumberOf(TextColour(display));
    const int32_t design = DesignType(display);
    // Replacing the colour here loses nothing, because ToEditorObject restores the plate colour
    // from m_Colours.
    m_Body.m_PlateColour = design == 1 || design == 2 ? kNoColour : ColourNumberOf(PlateColour(display));
    LimitsFromEditor(display);
    SetLevelPair(0, LevelB(display));
    m_ThirdAddress = TagRefFromAddress(ThirdAddressHandle(display));
    DesignFromEditor(*this, display, m_Field, true);
    // With the second address switched off, m_SecondAddress keeps its former value; readers have
    // to test the format flag before they use it.
    if (UseSecondAddress(display) == 1)
        m_SecondAddress = TagRefFromAddress(SecondAddressHandle(display));
    m_Colours.m_PlateColour = ColourNumberOf(PlateColour(display));
    m_Colours.m_TextColour = ColourNumberOf(TextColour(display));
    m_Colours.m_Reserved = 0;
    DisplayConditionFromEditor(display.m_Trigger);
    if (StoresLaterBlocks())
        LaterBlocksFromEditor(display);
}

void CNumDisplayFileRecord::LaterBlocksFromEditor(NumDisplayRecord& display)
{
    // The flag keeps its low 8 bits and the number its low 16. LaterBlocksToEditor reads the
    // number as signed, so -2 is stored as 0xFFFE and returns as -2, but 40000 returns as -25536.
    m_Extra.m_ExtraFlag = static_cast<uint8_t>(ExtraFlag(display) & 0xFF);
    m_Extra.m_ExtraByte = ExtraByte(display);
    m_Extra.m_ExtraNumber = static_cast<uint16_t>(ExtraNumber(display) & 0xFFFF);
    ExpressionFromEditor(UseExpression(display, 2) == 1, ExpressionText(display, 2),
                         static_cast<int>(DataType(display)));
}

void CNumDisplayFileRecord::NumberFormatFromEditor(NumDisplayRecord& display)
{
    NumDisplayBody& body = m_Body;
    SetFlagBit(body.m_TypeByte, kTypeFlagBit, TypeFlag(display));
    // Only the low four bits are replaced, which keeps the type flag set just above: flag on with
    // type bits 3 gives 0x13 in the low five bits.
    body.m_TypeByte = static_cast<uint8_t>((body.m_TypeByte & ~kDataTypeBits) |
                                           (SubKindToBits(static_cast<int>(DataType(display))) & kDataTypeBits));
    // Stored the other way round: 0 sets the bit and 1 clears it. Another value leaves the bit as
    // it was.
    const uint32_t optionB = FormatOptionB(display);
    if (optionB == 0 || optionB == 1)
        SetFlagBit(body.m_FormatFlags, kOptionBOffBit, optionB == 0 ? 1 : 0);
    if (Profile().recordFields.decimalPointChar)
        m_Format.m_DecimalPoint = DecimalPointToFile(DecimalPointChar(display), m_Format.m_DecimalPoint);
    SetFlagBit(body.m_FormatFlags, kSecondAddressBit, UseSecondAddress(display));
    // Zero places also stands for "no decimal point", as nothing else stores that choice. A
    // display with the point switched on but 0 places therefore comes back with it off.
    body.m_DecimalPlaces = UseDecimalPoint(display) == 1 ? DecimalPlaces(display) : 0;
    const uint32_t mode = DisplayMode(display);
    // A mode above 2 is not stored, and the former mode and bit 4 both stay.
    if (mode <= 2)
        m_Format.m_DisplayMode = static_cast<uint8_t>(mode);
    // Bit 4 is left to a display mode of 2; the other modes clear it.
    if (mode == 0 || mode == 1)
        body.m_FormatFlags = static_cast<uint8_t>(body.m_FormatFlags & ~kFormatBit4);
    SetFlagBit(body.m_FormatFlags, kOptionCBit, FormatOptionC(display));
    body.m_DigitCount = DigitCount(display);
}

void CNumDisplayFileRecord::FontFromEditor(NumDisplayRecord& display)
{
    FontNumberFromEditor(display, m_Body.m_FontNumber);
    m_Body.m_FontCode = PartFontCode(display);
    m_Body.m_StyleCode = StyleToFile(StyleCode(display));
    // The font code must already be set, as it chooses between the two magnifications and the
    // outline size. For a font that is not scaled, ToEditorObject takes the outline size from
    // m_HorizontalScale.
    MagnificationFromEditor(m_Body.m_FontCode == kCodeScaledFont, MagnifyX(display), MagnifyY(display),
                            OutlineFontSize(display), m_Body.m_VerticalScale, m_Body.m_HorizontalScale);
}

// The field follows a running model conversion in the editor record too, so that the text anchor is
// laid out in the converted field.
void CNumDisplayFileRecord::FieldFromEditor(NumDisplayRecord& display)
{
    // The loop goes through pointers so that the scaled corners land in the display itself, before
    // the layout message and the size calculation use them.
    for (CPoint* corner : {&display.m_StartPoint, &display.m_EndPoint})
    {
        std::array<int32_t, 2> pair = {corner->x, corner->y};
        ScaleWhileConverting(pair);
        corner->x = pair[0];
        corner->y = pair[1];
    }
    // The receiver gets a pointer to this local array, so it has to fill it before the call
    // returns. If nothing is written, the text rectangle stays all zero.
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&display),
               reinterpret_cast<LPARAM>(area));
    const RECT text = {area[0], area[1], area[2], area[3]};
    m_Body.m_TextX = static_cast<uint16_t>(AlignTextX(static_cast<int>(ValueAlign(display)), text));
    m_Body.m_TextY = static_cast<uint16_t>(AlignTextY(static_cast<int>(VerticalAlign(display)), text));
    // Both corners count: x from 10 to 59 gives a width of 50, and equal corners give 1. Taking
    // the absolute difference lets the corners come in either order.
    m_Field.m_Width = static_cast<uint16_t>(std::abs(display.m_EndPoint.x - display.m_StartPoint.x) + 1);
    m_Field.m_Height = static_cast<uint16_t>(std::abs(display.m_EndPoint.y - display.m_StartPoint.y) + 1);
}

void CNumDisplayFileRecord::LimitsFromEditor(NumDisplayRecord& display)
{
    SetFlagBit(m_Body.m_LimitBits, kThirdAddressBit, UseThirdAddress(display));
    SetFlagBit(m_Body.m_LimitBits, kLimitOption4Bit, LimitOption4(display));
    // The namespace must be spelled out, since inside the class the bare name finds this method
    // instead. The helper gets m_LimitBits along with both limit arrays.
    NumericPartSteps::LimitsFromEditor(DataPartLimits(display), m_Body.m_LimitBits, m_LowerLimit,
                                       m_UpperLimit, Series());
}

// Reverses FromEditorObject. Stored values that the editor has no match for mostly leave the
// display's current setting, so the record passed in should already hold sensible defaults.
void CNumDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    NumDisplayRecord& display = AsNumDisplay(editorRecord);
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    display.m_TypeCode = kKindCode;
    display.m_Comment = m_ObjectComment;
    // Undoes the inclusive size: an anchor at 10 and a width of 50 put the corner at 59.
    display.m_EndPoint.x = m_Anchor[0] + m_Field.m_Width - 1;
    display.m_EndPoint.y = m_Anchor[1] + m_Field.m_Height - 1;
    HeadFlag(display) = m_Head.m_HeadFlag == 1 ? 1 : 0;
    ValueAddressHandle(display) = RegisterTagRef(m_ValueAddress);
    NumberFormatToEditor(display);
    PartFontCode(display) = m_Body.m_FontCode;
    FontValuesToEditor(m_Body.m_FontCode, m_Body.m_FontNumber, display);
    StyleCode(display) = StyleToEditor(m_Body.m_StyleCode);
    // m_HorizontalScale has two uses: a magnification for the scaled font and the outline size for
    // the others. The font code decides, so only the matching editor field is set.
    if (m_Body.m_FontCode == kCodeScaledFont)
    {
        MagnifyY(display) = MagnificationToEditor(m_Body.m_VerticalScale);
        MagnifyX(display) = MagnificationToEditor(m_Body.m_HorizontalScale);
    }
    else
        OutlineFontSize(display) = m_Body.m_HorizontalScale;
    ValueAlign(display) = ValueAlignOf(m_Body.m_AlignmentByte, ValueAlign(display));
    LimitsToEditor(display);
    GetLevelPair(editorRecord);
    ThirdAddressHandle(display) = RegisterTagRef(m_ThirdAddress);
    DesignToEditor(*this, m_Field, display);
    // The same bit sets UseSecondAddress in NumberFormatToEditor, so an address is registered only
    // when the display shows it as used.
    if (m_Body.m_FormatFlags & kSecondAddressBit)
        SecondAddressHandle(display) = RegisterTagRef(m_SecondAddress);
    // The colours come from m_Colours, not from the body, whose plate colour may be the "no
    // colour" number. The current value is passed along as the second argument.
    TextColour(display) = ColourValueOf(m_Colours.m_TextColour, TextColour(display));
    PlateColour(display) = ColourValueOf(m_Colours.m_PlateColour, PlateColour(display));
    DisplayConditionToEditor(display.m_Trigger);
    if (StoresLaterBlocks())
        LaterBlocksToEditor(display);
}

void CNumDisplayFileRecord::LaterBlocksToEditor(NumDisplayRecord& display)
{
    ExtraFlag(display) = m_Extra.m_ExtraFlag == 1 ? 1 : 0;
    ExtraByte(display) = m_Extra.m_ExtraByte;
    ExtraNumber(display) = static_cast<int16_t>(m_Extra.m_ExtraNumber);
    // The use flag comes from the limit bits, but the text is filled only if an expression is
    // stored; otherwise the display's text is not touched.
    UseExpression(display, 2) = BitFlag(m_Body.m_LimitBits, kExpressionBit);
    if (m_Expression.IsStored())
        NumericPartSteps::ExpressionToEditor(m_Expression, display.m_Trigger, ExpressionText(display, 2),
                                             ExpressionHandles(display, 2));
}

void CNumDisplayFileRecord::NumberFormatToEditor(NumDisplayRecord& display) const
{
    const NumDisplayBody& body = m_Body;
    TypeFlag(display) = BitFlag(body.m_TypeByte, kTypeFlagBit);
    const int dataType = BitsToSubKind(body.m_TypeByte & kDataTypeBits);
    // A negative result means the stored bits match no data type, and the display then keeps its
    // own.
    if (dataType >= 0)
        DataType(display) = static_cast<uint32_t>(dataType);
    FormatOptionB(display) = (body.m_FormatFlags & kOptionBOffBit) ? 0 : 1;
    if (Profile().recordFields.decimalPointChar)
        DecimalPointChar(display) = DecimalPointToEditor(m_Format.m_DecimalPoint, DecimalPointChar(display));
    if (m_Format.m_DisplayMode <= 2)
        DisplayMode(display) = m_Format.m_DisplayMode;
    UseSecondAddress(display) = BitFlag(body.m_FormatFlags, kSecondAddressBit);
    FormatOptionC(display) = BitFlag(body.m_FormatFlags, kOptionCBit);
    // Two stored places give the point on with 2 places; 0 gives it off.
    UseDecimalPoint(display) = body.m_DecimalPlaces != 0 ? 1 : 0;
    DecimalPlaces(display) = body.m_DecimalPlaces;
    DigitCount(display) = body.m_DigitCount;
}

void CNumDisplayFileRecord::LimitsToEditor(NumDisplayRecord& display) const
{
    UseThirdAddress(display) = BitFlag(m_Body.m_LimitBits, kThirdAddressBit);
    LimitOption4(display) = BitFlag(m_Body.m_LimitBits, kLimitOption4Bit);
    // The helper works on this local, and the two setters then carry the lower and upper values
    // into the display.
    EditorLimits limits = DataPartLimits(display);
    NumericPartSteps::LimitsToEditor(limits, m_Body.m_LimitBits, m_LowerLimit, m_UpperLimit, Series());
    SetLowerLimit(display, limits.lower);
    SetUpperLimit(display, limits.upper);
}
