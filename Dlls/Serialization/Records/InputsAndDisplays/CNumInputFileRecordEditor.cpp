// The numeric input between its stored blocks and the editor's record: name, comment, input order and
// field, the number format, colours, levels, keypad, font and alignment, the addresses, the design,
// the options and limits, both conditions, the extra block and the two conversion expressions.
#include <cstdlib>
#include <memory>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/InputsAndDisplays/CalendarRecordHelpers.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedDesigns.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "SerializerSeries.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/Values/CByteTripleArrays.h"
#include "FetchedProjectSettings.h"
#include "SlotTable.h"

using namespace NumericEditorFields;
using namespace NumInputFields;
using namespace NumericPartSteps;

namespace
{
constexpr uint8_t kNoColour = 248;
// The older form's frame colour byte under the keypad design of the picture kind, and the colour such a
// frame reads back as on a series that keeps the frame colour by its index.
constexpr uint8_t kKeypadFrameByte = 255;
constexpr uint32_t kIndexedPictureFrameColour = 255;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kPictureKeypad = 1, kPlainKeypad = 2;
constexpr uint8_t kPictureDesignKind = 3;
// Two parts of the body's type byte: the low nibble is the data type code, 0x10 a separate flag.
// Each is replaced under its own mask so that the other survives.
constexpr uint8_t kTypeFlagBit = 0x10, kDataTypeBits = 0x0F;
// These masks are for m_FormatFlags, the next group for m_OptionBits and the one after it for
// m_LimitBits. Values recur between the groups, so a mask used on the wrong byte would still
// compile and change an unrelated option.
constexpr uint8_t kOptionBOffBit = 0x02, kSecondAddressBit = 0x04, kOptionCBit = 0x08, kOptionDBit = 0x10;
constexpr uint8_t kOptionABit = 0x01, kOptionBBit = 0x02, kNoAddressBit = 0x04, kOptionDOptionBit = 0x10,
                  kOptionEBit = 0x20;
constexpr uint8_t kThirdAddressBit = 0x08, kExpression2Bit = 0x40, kExpression1Bit = 0x80;
constexpr uint8_t kAddressModeWithoutAddress = 1;
// The models of the older series, whose inputs always take an address.
constexpr int32_t kModelsWithoutNoAddress[] = {13, 14, 15, 16, 19, 21, 23};
constexpr uint8_t kDefaultFontCode = 1;

bool ProjectRefusesNoAddress()
{
    // The settings are fetched once for the whole test. Either the project's lock or a match in
    // the model table is enough to refuse.
    const FetchedProjectSettings settings;
    if (settings->m_NoAddressLocked == 1)
        return true;
    for (int32_t model : kModelsWithoutNoAddress)
        if (settings->m_ModelCode == model)
            return true;
    return false;
}

NumInputRecord& AsNumInput(const ScreenObjectRecord& editorRecord)
{
    // Constness is dropped because saving also writes to the editor record: SettingFromEditor
    // scales its corners and OptionsFromEditor may clear its no-address choice. The cast is
    // unchecked, so the caller must pass a numeric input that was not created const.
    return const_cast<NumInputRecord&>(static_cast<const NumInputRecord&>(editorRecord));
}

uint16_t Word(int32_t value)
{
    // Keeps the low 16 bits only, so 65541 would become 5.
    return static_cast<uint16_t>(value);
}
} // namespace

NumericPartSteps::EditorLimits CNumInputFileRecord::LimitFields(NumInputRecord& input)
{
    // The values are positional and must follow the member order of EditorLimits, with lower
    // before upper in each pair. The data type goes along with them.
    return {UseLowerLimit(input),       UseUpperLimit(input),    LimitsFromAddresses(input),
            LowerLimitHandle(input),    UpperLimitHandle(input), NumInputFields::LowerLimit(input),
            NumInputFields::UpperLimit(input), static_cast<int>(DataType(input))};
}

void CNumInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    NumInputRecord& input = AsNumInput(editorRecord);
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    SetInputOrder(static_cast<uint8_t>(InputOrder(input) & 0xFF));
    m_ObjectComment = input.m_Comment;
    m_Head.m_HeadFlag = HeadFlag(input) == 1 ? 1 : 0;
    // Has to run before SettingFromEditor, which scales the corners in the editor record. The body
    // measures them unscaled and scales its own copy, so in the other order its size would be
    // scaled twice.
    BodyFromEditor(input);
    SettingFromEditor(input);
    m_InputAddress = TagRefFromAddress(InputAddressHandle(input));
    SetFlagBit(m_Body.m_FormatFlags, kSecondAddressBit, UseSecondAddress(input));
    // An unused second address is not converted, and the stored entry stays as it was; only the
    // format bit tells that it is off.
    if (UseSecondAddress(input) == 1)
        m_SecondAddress = TagRefFromAddress(NumInputFields::SecondAddressHandle(input));
    // Measured from the corners as SettingFromEditor left them, and counting both edges: x from 10
    // to 109 gives 100 here, where the body stores the plain difference of 99.
    m_Field.m_Width = static_cast<uint16_t>(std::abs(input.m_EndPoint.x - input.m_StartPoint.x) + 1);
    m_Field.m_Height = static_cast<uint16_t>(std::abs(input.m_EndPoint.y - input.m_StartPoint.y) + 1);
    if (Profile().recordFields.olderNumericInputs)
        KeypadDesignFromEditor(input);
    else
        DesignFromEditor(*this, input, m_Field, true);
    // Comes after BodyFromEditor, because it may overwrite the address mode stored there.
    OptionsFromEditor(input);
    NumericPartSteps::LimitsFromEditor(LimitFields(input), m_Options.m_LimitBits, m_LowerLimit, m_UpperLimit,
                                       Series());
    DisplayConditionFromEditor(input.m_Trigger);
    OperationConditionFromEditor(input.m_Trigger);
    // The size is taken once the condition has been filled from the editor, and before
    // UpdateOffsets uses it. It is kept in 16 bits, with the second entry zero.
    m_DisplayConditionSize = {static_cast<uint16_t>(GetDisplayConditionSize()), 0};
    if (StoresLaterBlocks())
        LaterBlocksFromEditor(input);
    // Last, since the name, the comment, the design counts and the condition size all have their
    // final values only now.
    UpdateOffsets();
}

void CNumInputFileRecord::LaterBlocksFromEditor(NumInputRecord& input)
{
    // Only the third-address bit is replaced, as LimitsFromEditor has already filled its part of
    // this byte. The address below is converted even when the bit is off.
    m_Options.m_LimitBits = static_cast<uint8_t>((m_Options.m_LimitBits & ~kThirdAddressBit) |
                                                 (NumInputFields::UseThirdAddress(input) == 1 ? kThirdAddressBit : 0));
    m_ThirdAddress = TagRefFromAddress(NumInputFields::ThirdAddressHandle(input));
    m_Extra.m_ExtraFlag = static_cast<uint8_t>(NumInputFields::ExtraFlag(input) & 0xFF);
    m_Extra.m_ExtraByte = ExtraByte(input);
    m_Extra.m_ExtraNumber = static_cast<int16_t>(NumInputFields::ExtraNumber(input));
    const int dataType = static_cast<int>(DataType(input));
    // The expressions are compiled for the input's data type, so a change of type needs this step
    // again even if the text is the same. Each call also sets or clears its own bit in the limit
    // byte.
    Expression1FromEditor(UseExpression(input, 1) == 1, ExpressionText(input, 1), dataType);
    Expression2FromEditor(UseExpression(input, 2) == 1, ExpressionText(input, 2), dataType);
}

void CNumInputFileRecord::BodyFromEditor(NumInputRecord& input)
{
    NumInputBody& body = m_Body;
    body.m_Reserved2 = body.m_Reserved3 = 0;
    // Absolute differences let the two corners come in either order.
    std::array<int32_t, 2> size = {std::abs(input.m_EndPoint.x - input.m_StartPoint.x),
                                   std::abs(input.m_EndPoint.y - input.m_StartPoint.y)};
    if (FetchedProjectSettings()->m_KeepPartSizes != 1)
        ScaleWhileConverting(size);
    body.m_Width = Word(size[0]);
    body.m_Height = Word(size[1]);
    // There is no separate flag for the decimal point: zero places stand for none. A point
    // switched on with 0 places therefore reads back as switched off.
    body.m_DecimalPlaces = NumInputFields::UseDecimalPoint(input) == 1 ? NumInputFields::DecimalPlaces(input) : 0;
    body.m_DigitCount = NumInputFields::DigitCount(input);
    // With 0x13 stored and a new type code of 2, the high nibble is kept and the byte becomes
    // 0x12.
    body.m_TypeByte = static_cast<uint8_t>((body.m_TypeByte & ~kDataTypeBits) |
                                           (SubKindToBits(static_cast<int>(DataType(input))) & kDataTypeBits));
    SetFlagBit(body.m_TypeByte, kTypeFlagBit, TypeFlag(input));
    const uint32_t optionB = NumInputFields::FormatOptionB(input);
    // The bit is stored inverted, set when the option is off. A value other than 0 or 1 leaves the
    // stored bit alone.
    if (optionB == 0 || optionB == 1)
        SetFlagBit(body.m_FormatFlags, kOptionBOffBit, optionB == 0 ? 1 : 0);
    if (Profile().recordFields.decimalPointChar)
        body.m_DecimalPoint = DecimalPointToFile(NumInputFields::DecimalPointChar(input), body.m_DecimalPoint);
    // In the older form, or with a short setting block, the editor's address mode is not taken
    // over and the body keeps the mode it had.
    if (!Profile().recordFields.olderNumericInputs && StoresWholeSettingBlock())
        body.m_AddressMode = static_cast<uint8_t>(AddressMode(input) & 0xFF);
    body.m_TextColour = ColourNumberOf(ValueTextColour(input));
    body.m_PlateColour = FrameColourFromEditor(input);
    SetLevelPair(LevelA(input), LevelB(input));
    body.m_SecondColour = ColourNumberOf(SecondColour(input));
    // A value above 1 here, or above 2 for the keypad mode below, is not stored, and the record
    // keeps its earlier one.
    if (ModeA(input) <= 1)
        body.m_ModeA = static_cast<uint8_t>(ModeA(input));
    if (KeypadMode(input) <= 2)
        body.m_KeypadMode = static_cast<uint8_t>(KeypadMode(input));
    body.m_KeypadScreen = KeypadScreen(input);
    std::array<int32_t, 2> keypad = {KeypadPositionX(input), KeypadPositionY(input)};
    // The keypad position is scaled even when the project keeps part sizes; that setting guards
    // only the width and height above.
    ScaleWhileConverting(keypad);
    m_KeypadPosition = {static_cast<int16_t>(keypad[0]), static_cast<int16_t>(keypad[1])};
}

// The older form marks the picture keypad's frame by its own byte; a series that keeps the frame
// colour by its index stores it so under every other design, where the others store no colour under
// the picture and plain keypads.
uint8_t CNumInputFileRecord::FrameColourFromEditor(NumInputRecord& input) const
{
    const int32_t design = DesignType(input);
    // This test has to come first: with a series that does not keep the colour by index, the next
    // one would store 248 for a picture keypad in place of 255.
    if (design == kPictureKeypad && Profile().recordFields.olderNumericInputs)
        return kKeypadFrameByte;
    if ((design == kPictureKeypad || design == kPlainKeypad) && !Series().inputFrameByIndex)
        return kNoColour;
    return ColourNumberOf(PlateColour(input));
}

// The older form knows no picture keypads: one is stored as the fixed keypad design; any other takes
// the representation manager's design and lists, its design bytes kept.
void CNumInputFileRecord::KeypadDesignFromEditor(NumInputRecord& input)
{
    FixedDesigns::StoreFixedOrReported(*this, input, m_Field, FixedDesigns::kKeypad);
}

// The text area follows a running model conversion in the editor record too.
void CNumInputFileRecord::SettingFromEditor(NumInputRecord& input)
{
    InputSettingBlock& setting = m_Setting;
    FontNumberFromEditor(input, setting.m_FontNumber);
    // a series without size fonts stores the default code and magnifies every font
    setting.m_FontCode = Series().sizeFonts ? FontCode(input) : kDefaultFontCode;
    setting.m_StyleCode = StyleToFile(StyleCode(input));
    MagnificationFromEditor(!RecordLabelSteps::IsDotFont(setting.m_FontCode, Series()), MagnifyX(input),
                            MagnifyY(input), OutlineFontSize(input), setting.m_VerticalScale,
                            setting.m_HorizontalScale);
    // The scaled corners are written back to the editor record, so the layout request below
    // measures the converted part, and FromEditorObject takes the field size from them afterwards.
    for (CPoint* corner : {&input.m_StartPoint, &input.m_EndPoint})
    {
        std::array<int32_t, 2> pair = {corner->x, corner->y};
        ScaleWhileConverting(pair);
        *corner = CPoint(pair[0], pair[1]);
    }
    // The rectangle starts as zeros and stays so if the request fills nothing in. Both arguments
    // point to objects of the caller, so the message must be handled before the call returns.
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&input),
               reinterpret_cast<LPARAM>(area));
    const RECT text = {area[0], area[1], area[2], area[3]};
    setting.m_TextX = AlignTextX(static_cast<int>(ValueAlign(input)), text);
    setting.m_TextY = AlignTextY(static_cast<int>(VerticalAlign(input)), text);
    setting.m_AlignmentByte = AlignmentToFile(ValueAlign(input));
}

// An older model's input, and any input of a project that locks the option, always takes an address:
// the editor's choice is taken back there.
void CNumInputFileRecord::OptionsFromEditor(NumInputRecord& input)
{
    uint8_t& bits = m_Options.m_OptionBits;
    SetFlagBit(bits, kOptionABit, static_cast<uint32_t>(OptionA(input)));
    // An option B of -1 clears the bit just as 0 does. It needs its own branch because the cast
    // for SetFlagBit would turn -1 into 4294967295.
    if (OptionB(input) == -1)
        bits = static_cast<uint8_t>(bits & ~kOptionBBit);
    else
        SetFlagBit(bits, kOptionBBit, static_cast<uint32_t>(OptionB(input)));
    // The project is asked last, so its settings are fetched only for a newer-form input that has
    // chosen no address.
    if (NoAddress(input) == 1 && !Profile().recordFields.olderNumericInputs && ProjectRefusesNoAddress())
    {
        // Changes the editor record itself, so the bit set below and the editor agree on the
        // choice.
        NoAddress(input) = 0;
        m_Body.m_AddressMode = kAddressModeWithoutAddress;
    }
    bits = static_cast<uint8_t>(NoAddress(input) == 1 ? bits | kNoAddressBit : bits & ~kNoAddressBit);
    SetFlagBit(bits, kOptionDOptionBit, static_cast<uint32_t>(OptionD(input)));
    SetFlagBit(bits, kOptionEBit, OptionE(input));
    m_Options.m_OptionF = OptionF(input) == 1 ? 1 : 0;
    // These two live in the format flags, not in the option bits. FormatOptionD and OptionD are
    // different options that use the same mask value, 0x10, in different bytes.
    SetFlagBit(m_Body.m_FormatFlags, kOptionCBit, NumInputFields::FormatOptionC(input));
    SetFlagBit(m_Body.m_FormatFlags, kOptionDBit, FormatOptionD(input));
}

void CNumInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    NumInputRecord& input = AsNumInput(editorRecord);
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    InputOrder(input) = m_Options.m_InputOrder;
    input.m_Comment = m_ObjectComment;
    input.m_TypeCode = kKindCode;
    HeadFlag(input) = m_Head.m_HeadFlag == 1 ? 1 : 0;
    // The far corner is the anchor plus the body's size, without the extra 1 that the field
    // block's width and height contain: an anchor of 10 and a width of 99 give 109 again.
    input.m_EndPoint.x = m_Anchor[0] + m_Body.m_Width;
    input.m_EndPoint.y = m_Anchor[1] + m_Body.m_Height;
    BodyToEditor(input);
    SettingToEditor(input);
    InputAddressHandle(input) = RegisterTagRef(m_InputAddress);
    NumInputFields::UseSecondAddress(input) = BitFlag(m_Body.m_FormatFlags, kSecondAddressBit);
    // The handle is registered only for a second address in use; otherwise the editor record keeps
    // the handle it had.
    if (NumInputFields::UseSecondAddress(input) == 1)
        NumInputFields::SecondAddressHandle(input) = RegisterTagRef(m_SecondAddress);
    NumInputFields::FormatOptionC(input) = BitFlag(m_Body.m_FormatFlags, kOptionCBit);
    FormatOptionD(input) = BitFlag(m_Body.m_FormatFlags, kOptionDBit);
    DesignToEditor(*this, m_Field, input);
    // Set after DesignToEditor, so that in the older form 0 is the final design type whatever the
    // design step has put there.
    if (Profile().recordFields.olderNumericInputs)
        DesignType(input) = 0;
    const uint8_t options = m_Options.m_OptionBits;
    OptionA(input) = static_cast<int32_t>(BitFlag(options, kOptionABit));
    OptionB(input) = static_cast<int32_t>(BitFlag(options, kOptionBBit));
    NoAddress(input) = BitFlag(options, kNoAddressBit);
    OptionD(input) = static_cast<int32_t>(BitFlag(options, kOptionDOptionBit));
    OptionE(input) = BitFlag(options, kOptionEBit);
    OptionF(input) = m_Options.m_OptionF == 1 ? 1 : 0;
    EditorLimits limits = LimitFields(input);
    NumericPartSteps::LimitsToEditor(limits, m_Options.m_LimitBits, m_LowerLimit, m_UpperLimit, Series());
    // The limit values are handed over through the setters, as LimitsToEditor fills the local
    // limits and not these fields of the record.
    NumInputFields::SetLowerLimit(input, limits.lower);
    NumInputFields::SetUpperLimit(input, limits.upper);
    DisplayConditionToEditor(input.m_Trigger);
    OperationConditionToEditor(input.m_Trigger);
    if (StoresLaterBlocks())
        LaterBlocksToEditor(input);
}

void CNumInputFileRecord::LaterBlocksToEditor(NumInputRecord& input)
{
    NumInputFields::UseThirdAddress(input) = BitFlag(m_Options.m_LimitBits, kThirdAddressBit);
    NumInputFields::ThirdAddressHandle(input) = RegisterTagRef(m_ThirdAddress);
    NumInputFields::ExtraFlag(input) = m_Extra.m_ExtraFlag == 1 ? 1 : 0;
    ExtraByte(input) = m_Extra.m_ExtraByte;
    NumInputFields::ExtraNumber(input) = m_Extra.m_ExtraNumber;
    UseExpression(input, 1) = BitFlag(m_Options.m_LimitBits, kExpression1Bit);
    UseExpression(input, 2) = BitFlag(m_Options.m_LimitBits, kExpression2Bit);
    // The text depends on whether the expression is stored, the use flag above on the limit bits.
    // An expression that is switched off but still stored gets its text back.
    if (m_Expression1.IsStored())
        NumericPartSteps::ExpressionToEditor(m_Expression1, input.m_Trigger, ExpressionText(input, 1),
                                             ExpressionHandles(input, 1));
    if (m_Expression2.IsStored())
        NumericPartSteps::ExpressionToEditor(m_Expression2, input.m_Trigger, ExpressionText(input, 2),
                                             ExpressionHandles(input, 2));
}

void CNumInputFileRecord::BodyToEditor(NumInputRecord& input) const
{
    const NumInputBody& body = m_Body;
    NumInputFields::UseDecimalPoint(input) = body.m_DecimalPlaces != 0 ? 1 : 0;
    // With no places stored, the editor's own number of places is left as it is and only the use
    // flag goes to 0.
    if (body.m_DecimalPlaces != 0)
        NumInputFields::DecimalPlaces(input) = body.m_DecimalPlaces;
    NumInputFields::DigitCount(input) = body.m_DigitCount;
    const int dataType = BitsToSubKind(body.m_TypeByte & kDataTypeBits);
    // A negative result means the code has no data type, and the editor record then keeps the type
    // it had.
    if (dataType >= 0)
        DataType(input) = static_cast<uint32_t>(dataType);
    TypeFlag(input) = BitFlag(body.m_TypeByte, kTypeFlagBit);
    NumInputFields::FormatOptionB(input) = (body.m_FormatFlags & kOptionBOffBit) ? 0 : 1;
    if (Profile().recordFields.decimalPointChar)
        NumInputFields::DecimalPointChar(input) =
            DecimalPointToEditor(body.m_DecimalPoint, NumInputFields::DecimalPointChar(input));
    // Modes 0 to 3 are taken over and anything higher becomes 0, so a stored 7 reads as 0. Formats
    // that do not store the mode leave the editor's value alone.
    if (!Profile().recordFields.olderNumericInputs && StoresWholeSettingBlock())
        AddressMode(input) = body.m_AddressMode <= 3 ? body.m_AddressMode : 0;
    ValueTextColour(input) = ColourValueOf(body.m_TextColour, ValueTextColour(input));
    // The picture design is recognised by both design kinds being 3, not by the colour byte. That
    // byte may hold a marker there, 255 or 248, so it is not looked up as a colour.
    const bool pictureDesign = m_Field.m_DesignKind1 == kPictureDesignKind && m_Field.m_DesignKind2 == kPictureDesignKind;
    if (pictureDesign)
        PlateColour(input) = Series().inputFrameByIndex ? kIndexedPictureFrameColour : kWhite;
    else
        PlateColour(input) = ColourValueOf(body.m_PlateColour, PlateColour(input));
    GetLevelPair(input);
    SecondColour(input) = ColourValueOf(body.m_SecondColour, SecondColour(input));
    ModeA(input) = body.m_ModeA == 1 ? 1 : 0;
    if (body.m_KeypadMode <= 2)
        KeypadMode(input) = body.m_KeypadMode;
    KeypadScreen(input) = body.m_KeypadScreen;
    // The signed words are read as unsigned: a position of 40000 is stored as -25536 and comes
    // back as 40000.
    KeypadPositionX(input) = static_cast<uint16_t>(m_KeypadPosition.m_X);
    KeypadPositionY(input) = static_cast<uint16_t>(m_KeypadPosition.m_Y);
}

void CNumInputFileRecord::SettingToEditor(NumInputRecord& input) const
{
    const InputSettingBlock& setting = m_Setting;
    FontValuesToEditor(setting.m_FontCode, setting.m_FontNumber, input);
    if (Series().sizeFonts)
    {
        FontCode(input) = setting.m_FontCode;
        PartFontCode(input) = setting.m_FontCode;
    }
    // The series' page saves a listed font by its own number; another number came with an older
    // project, whose formats name only the face by it.
    else if (Profile().versionNumber >= 470 && Series().ListsInputFont(setting.m_FontNumber))
    {
        FontCode(input) = setting.m_FontNumber;
        PartFontCode(input) = setting.m_FontNumber;
    }
    StyleCode(input) = StyleToEditor(setting.m_StyleCode);
    // The horizontal scale has two uses. For a font code that IsDotFont accepts it is a size and
    // is copied unchanged; for the others both scales are converted to magnifications, vertical
    // for Y and horizontal for X.
    if (RecordLabelSteps::IsDotFont(setting.m_FontCode, Series()))
        OutlineFontSize(input) = setting.m_HorizontalScale;
    else
    {
        MagnifyY(input) = MagnificationToEditor(setting.m_VerticalScale);
        MagnifyX(input) = MagnificationToEditor(setting.m_HorizontalScale);
    }
    ValueAlign(input) = AlignmentToEditor(setting.m_AlignmentByte);
}
