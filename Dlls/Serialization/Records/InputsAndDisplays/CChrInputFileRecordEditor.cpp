// The character input between its stored blocks and the editor's record: name, comment, order and
// field, the characters, colours, flags, point, font and alignment, the three addresses, levels, the
// design, the options and both conditions.
#include <cstdlib>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/CalendarRecordHelpers.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/FixedDesigns.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "SlotTable.h"

using namespace NumericEditorFields;
using namespace ChrInputFields;
using namespace NumericPartSteps;

namespace
{
constexpr uint8_t kNoColour = 248;
// The colour number of the older character input's fixed design (design kind 1), and the state bytes of
// a stored picture design, which read back with that colour.
constexpr uint8_t kFixedDesignColour = 255;
constexpr uint8_t kPictureStateByte = 3;
constexpr uint8_t kOption1Bit = 0x01, kOption2Bit = 0x02, kNoAddressBit = 0x04, kThirdAddressBit = 0x08,
                  kOption4Bit = 0x10, kOption5Bit = 0x20;

bool IsDotSizedFont(uint8_t fontCode)
{
    return fontCode == 34 || fontCode == 50;
}

ChrInputRecord& AsChrInput(const ScreenObjectRecord& editorRecord)
{
    return const_cast<ChrInputRecord&>(static_cast<const ChrInputRecord&>(editorRecord));
}

void SetByteIfIn(uint8_t& stored, uint32_t value, uint32_t largest)
{
    if (value <= largest)
        stored = static_cast<uint8_t>(value);
}
} // namespace

void CChrInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ChrInputRecord& input = AsChrInput(editorRecord);
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    m_Addresses.m_OrderNumber = static_cast<uint8_t>(ChrInputFields::InputOrder(input) & 0xFF);
    m_ObjectComment = input.m_Comment;
    m_Head.m_CodeWord = HeadFlag(input) == 1 ? 1 : 0;
    FieldFromEditor(input);
    m_Body.m_DataCharacters = DataCharacters(input);
    m_Body.m_DisplayCharacters = DisplayCharacters(input);
    m_Body.m_TextColour = ColourNumberOf(ChrInputFields::TextColour(input));
    const int32_t design = DesignType(input);
    if (OlderChrInput())
        m_Body.m_PlateColour = design == 1 ? kFixedDesignColour : ColourNumberOf(PlateColour(input));
    else
        m_Body.m_PlateColour = design == 1 || design == 2 ? kNoColour : ColourNumberOf(PlateColour(input));
    SetByteIfIn(m_Body.m_FlagA, FlagA(input), 1);
    SetByteIfIn(m_Body.m_Mode, Mode(input), 2);
    m_Body.m_ValueWord1 = ValueWord1(input);
    std::array<int32_t, 2> point = {static_cast<int16_t>(PointX(input)), static_cast<int16_t>(PointY(input))};
    ScaleWhileConverting(point);
    m_Point = {static_cast<int16_t>(point[0]), static_cast<int16_t>(point[1])};
    SettingFromEditor(input);
    m_InputAddress = TagRefFromAddress(ChrInputFields::InputAddressHandle(input));
    m_Colours.m_SecondColour = ColourNumberOf(ChrInputFields::SecondColour(input));
    SetByteIfIn(m_Colours.m_FlagB, FlagB(input), 1);
    SetLevelPair(LevelA(input), LevelB(input));
    if (OlderChrInput())
        FixedDesigns::StoreFixedOrReported(*this, input, m_Field, FixedDesigns::kChrInput);
    else
        DesignFromEditor(*this, input, m_Field, true, true);
    OptionsFromEditor(input);
    DisplayConditionFromEditor(input.m_Trigger);
    OperationConditionFromEditor(input.m_Trigger);
    m_DisplayConditionSize = {static_cast<uint16_t>(GetDisplayConditionSize()), 0};
    UpdateOffsets();
}

// The field follows a running model conversion in the editor record too, so that the text anchor is
// laid out in the converted field.
void CChrInputFileRecord::FieldFromEditor(ChrInputRecord& input)
{
    for (CPoint* corner : {&input.m_StartPoint, &input.m_EndPoint})
    {
        std::array<int32_t, 2> pair = {corner->x, corner->y};
        ScaleWhileConverting(pair);
        *corner = CPoint(pair[0], pair[1]);
    }
    m_Body.m_Reserved2 = m_Body.m_Reserved3 = 0;
    m_Body.m_Width = static_cast<uint16_t>(std::abs(input.m_EndPoint.x - input.m_StartPoint.x));
    m_Body.m_Height = static_cast<uint16_t>(std::abs(input.m_EndPoint.y - input.m_StartPoint.y));
    m_Field.m_Width = static_cast<uint16_t>(m_Body.m_Width + 1);
    m_Field.m_Height = static_cast<uint16_t>(m_Body.m_Height + 1);
}

void CChrInputFileRecord::SettingFromEditor(ChrInputRecord& input)
{
    InputSettingBlock& setting = m_Setting;
    setting.m_StyleCode = StyleToFile(StyleCode(input));
    FontNumberFromEditor(input, setting.m_FontNumber);
    setting.m_FontCode = ChrInputFields::FontCode(input);
    MagnificationFromEditor(OlderChrInput() || !IsDotSizedFont(setting.m_FontCode), MagnifyX(input),
                            MagnifyY(input), OutlineFontSize(input), setting.m_VerticalScale,
                            setting.m_HorizontalScale);
    setting.m_AlignmentByte = AlignmentToFile(ValueAlign(input));
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&input),
               reinterpret_cast<LPARAM>(area));
    const RECT text = {area[0], area[1], area[2], area[3]};
    setting.m_TextX = AlignTextX(static_cast<int>(ValueAlign(input)), text);
    setting.m_TextY = AlignTextY(static_cast<int>(VerticalAlign(input)), text);
}

void CChrInputFileRecord::OptionsFromEditor(ChrInputRecord& input)
{
    ChrInputAddressBlock& addresses = m_Addresses;
    uint8_t& bits = addresses.m_OptionBits;
    SetFlagBit(bits, kOption1Bit, static_cast<uint32_t>(Option1(input)));
    if (Option2(input) == -1)
        bits = static_cast<uint8_t>(bits & ~kOption2Bit);
    else
        SetFlagBit(bits, kOption2Bit, static_cast<uint32_t>(Option2(input)));
    SetFlagBit(bits, kNoAddressBit, ChrInputFields::NoAddress(input));
    SetFlagBit(bits, kThirdAddressBit, ChrInputFields::UseThirdAddress(input));
    SetFlagBit(bits, kOption4Bit, static_cast<uint32_t>(Option4(input)));
    bits = static_cast<uint8_t>(Option5(input) != 0 ? bits | kOption5Bit : bits & ~kOption5Bit);
    SetByteIfIn(addresses.m_FlagC, FlagC(input), 1);
    addresses.m_UseSecondAddress = ChrInputFields::UseSecondAddress(input) == 1 ? 1 : 0;
    if (addresses.m_UseSecondAddress == 1)
        addresses.m_SecondAddress = TagRefFromAddress(ChrInputFields::SecondAddressHandle(input));
    if (ChrInputFields::UseThirdAddress(input) == 1)
        addresses.m_ThirdAddress = TagRefFromAddress(ChrInputFields::ThirdAddressHandle(input));
}

void CChrInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ChrInputRecord& input = AsChrInput(editorRecord);
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    ChrInputFields::InputOrder(input) = m_Addresses.m_OrderNumber;
    input.m_TypeCode = kKindCode;
    input.m_Comment = m_ObjectComment;
    HeadFlag(input) = m_Head.m_CodeWord == 1 ? 1 : 0;
    input.m_EndPoint.x = m_Anchor[0] + m_Body.m_Width;
    input.m_EndPoint.y = m_Anchor[1] + m_Body.m_Height;
    DataCharacters(input) = m_Body.m_DataCharacters;
    DisplayCharacters(input) = m_Body.m_DisplayCharacters;
    ChrInputFields::TextColour(input) = ColourValueOf(m_Body.m_TextColour, ChrInputFields::TextColour(input));
    if (OlderChrInput() && m_Field.m_DesignKind1 == kPictureStateByte &&
        m_Field.m_DesignKind2 == kPictureStateByte)
        PlateColour(input) = kFixedDesignColour;
    else
        PlateColour(input) = ColourValueOf(m_Body.m_PlateColour, PlateColour(input));
    if (m_Body.m_FlagA <= 1)
        FlagA(input) = m_Body.m_FlagA;
    if (m_Body.m_Mode <= 2)
        Mode(input) = m_Body.m_Mode;
    ValueWord1(input) = m_Body.m_ValueWord1;
    PointX(input) = static_cast<uint16_t>(m_Point.m_X);
    PointY(input) = static_cast<uint16_t>(m_Point.m_Y);
    SettingToEditor(input);
    ChrInputFields::InputAddressHandle(input) = RegisterTagRef(m_InputAddress);
    ChrInputFields::SecondColour(input) = ColourValueOf(m_Colours.m_SecondColour, ChrInputFields::SecondColour(input));
    FlagB(input) = m_Colours.m_FlagB != 0 ? 1 : 0;
    GetLevelPair(editorRecord);
    DesignToEditor(*this, m_Field, input);
    if (OlderChrInput())
        DesignType(input) = 0;
    OptionsToEditor(input);
    DisplayConditionToEditor(input.m_Trigger);
    OperationConditionToEditor(input.m_Trigger);
}

void CChrInputFileRecord::SettingToEditor(ChrInputRecord& input) const
{
    const InputSettingBlock& setting = m_Setting;
    ChrInputFields::FontCode(input) = setting.m_FontCode;
    StyleCode(input) = StyleToEditor(setting.m_StyleCode);
    FontValuesToEditor(setting.m_FontCode, setting.m_FontNumber, input);
    if (!OlderChrInput() && IsDotSizedFont(setting.m_FontCode))
        OutlineFontSize(input) = setting.m_HorizontalScale;
    else
    {
        MagnifyY(input) = MagnificationToEditor(setting.m_VerticalScale);
        MagnifyX(input) = MagnificationToEditor(setting.m_HorizontalScale);
    }
    ValueAlign(input) = AlignmentToEditor(setting.m_AlignmentByte);
}

void CChrInputFileRecord::OptionsToEditor(ChrInputRecord& input) const
{
    const ChrInputAddressBlock& addresses = m_Addresses;
    const uint8_t bits = addresses.m_OptionBits;
    Option1(input) = static_cast<int32_t>(BitFlag(bits, kOption1Bit));
    Option2(input) = static_cast<int32_t>(BitFlag(bits, kOption2Bit));
    ChrInputFields::NoAddress(input) = BitFlag(bits, kNoAddressBit);
    ChrInputFields::UseThirdAddress(input) = BitFlag(bits, kThirdAddressBit);
    Option4(input) = static_cast<int32_t>(BitFlag(bits, kOption4Bit));
    Option5(input) = BitFlag(bits, kOption5Bit);
    FlagC(input) = addresses.m_FlagC != 0 ? 1 : 0;
    ChrInputFields::UseSecondAddress(input) = addresses.m_UseSecondAddress == 1 ? 1 : 0;
    if (addresses.m_UseSecondAddress == 1)
        ChrInputFields::SecondAddressHandle(input) = RegisterTagRef(addresses.m_SecondAddress);
    if (bits & kThirdAddressBit)
        ChrInputFields::ThirdAddressHandle(input) = RegisterTagRef(addresses.m_ThirdAddress);
}

bool CChrInputFileRecord::OlderChrInput() const
{
    return Profile().recordFields.olderCalendarAndChrInput;
}

void CChrInputFileRecord::TakeProfileDefaults()
{
    if (!OlderChrInput())
        return;
    m_Setting.m_VerticalScale = 1;
    m_Setting.m_HorizontalScale = 1;
}
