// The lamp record between its stored blocks and the editor's lamp record: geometry, lamp mode and
// options, the design or two pictures, colours, the label font, scales, alignment and position, the
// label texts with their rendered bitmaps, the state address and the two conditions.
#include <algorithm>
#include <cstdlib>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
// The editor's design kinds are 0 and 1 while the record stores 1 and 3 for the same choice. A 1
// therefore means pictures on one side and library on the other, and the two sets must not be
// mixed.
constexpr int32_t kDesignFromLibrary = 0;
constexpr int32_t kDesignFromPictures = 1;
constexpr uint8_t kLibrarySource = 1;
constexpr uint8_t kPictureSource = 3;
constexpr uint8_t kModeBits = 0x03, kModeZeroBits = 0x01, kModeTwoBits = 0x03;
constexpr uint8_t kOption1Bit = 0x04, kOption2Bit = 0x08;

// The editor's fields of a lamp that this record converts.
struct LampFields
{
    // The accessors return references, so the same function serves to read a field on the way from
    // the editor and to set it on the way back.
    static uint32_t& LampMode(LampRecord& r) { return r.LampKind(); }
    static uint32_t& Option1(LampRecord& r) { return r.m_PartsOption1; }
    static uint32_t& Option2(LampRecord& r) { return r.m_PartsOption2; } // 1: one design for both states
    static uint32_t& Option3(LampRecord& r) { return r.LabelOptionFlag(); } // also enables the second text
    static uint32_t& TextSource(LampRecord& r) { return r.MessageTextFlag(); }
    static uint32_t& VerticalAlignment(LampRecord& r) { return r.m_VerticalAlignment; }
    static uint32_t& HorizontalAlignment(LampRecord& r) { return r.m_HorizontalAlignment; }
    // The qualified name selects the member as PartsRecord sees it, even if a class derived from
    // it has one of the same name.
    static uint8_t& FontSize(LampRecord& r) { return r.PartsRecord::m_TextSize; }
    static uint32_t& BitmapMode(LampRecord& r) { return r.SystemFontFlag(); }
};

// Constness is removed because the LampFields accessors take a writable lamp and DesignFromEditor
// does change the record. The cast is unchecked, so the record must be a lamp.
LampRecord& AsLamp(const ScreenObjectRecord& editorRecord)
{
    return const_cast<LampRecord&>(static_cast<const LampRecord&>(editorRecord));
}

void SetBit(uint8_t& flags, uint8_t bit, bool set)
{
    flags = static_cast<uint8_t>(set ? flags | bit : flags & ~bit);
}

// The editor's text codes 2 and 3 are stored as 1 and 2, every other as 0; and back.
uint8_t DecrementCode(uint32_t code)
{
    return code == 2 || code == 3 ? static_cast<uint8_t>(code - 1) : 0;
}

// Not a full inverse of DecrementCode: an editor code of 3 is stored as 2 and returns as 3, but a
// code of 7 is stored as 0 and returns as 1.
uint32_t IncrementCode(uint8_t code)
{
    return code == 1 || code == 2 ? code + 1u : 1u;
}

int16_t PictureReferenceOf(uint32_t pictureNumber)
{
    // Starts at 0 so that the answer is defined even if the message writes nothing.
    int16_t reference = 0;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, pictureNumber, reinterpret_cast<LPARAM>(&reference));
    return reference;
}

uint32_t PictureNumberOf(uint16_t reference)
{
    int32_t number = 0;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER, reference, reinterpret_cast<LPARAM>(&number));
    return static_cast<uint32_t>(number);
}
} // namespace

// The order of the steps matters. The label position needs the area set by StateFromEditor, and
// LabelsFromEditor needs the text source and bitmap mode set by FontFromEditor.
void CLampFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    LampRecord& lamp = AsLamp(editorRecord);
    m_ObjectComment = lamp.m_Comment;
    // The comment has to be taken over before this line, since its padded size is part of the
    // length.
    m_Kind.m_Head.m_Length = StoredBlockLength(8 + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Kind.m_CommentFlag = lamp.m_CommentFlag == 1 ? 1 : 0;
    StateFromEditor(lamp);
    DesignFromEditor(lamp);
    m_Colours.m_Colour1 = ColourNumberOf(lamp.m_ButtonColour);
    m_Colours.m_Colour2 = ColourNumberOf(lamp.m_OnStateColour);
    FontFromEditor(lamp);
    LabelsFromEditor(lamp);
    m_State.m_StateRef = TagRefFromAddress(lamp.m_ReferenceHandle);
    OperationConditionFromEditor(lamp.m_Trigger);
    DisplayConditionFromEditor(lamp.m_Trigger);
    // Must follow DisplayConditionFromEditor, or the size would describe the condition held
    // before.
    m_CommonSize = {static_cast<uint16_t>(GetDisplayConditionSize()), 0};
}

void CLampFileRecord::StateFromEditor(LampRecord& lamp)
{
    // The absolute difference accepts corners in either order: x from 100 to 40 gives 60, just as
    // 40 to 100 does.
    std::array<int32_t, 2> size = {std::abs(lamp.m_EndPoint.x - lamp.m_StartPoint.x),
                                   std::abs(lamp.m_EndPoint.y - lamp.m_StartPoint.y)};
    // a series that scales the area takes the lamp's size from it, scaled once
    if (Series().lampAreaScaled)
        ScaleWhileConverting(size);
    m_State.m_AreaLeft = 0;
    m_State.m_AreaTop = 0;
    m_State.m_AreaWidth = static_cast<uint16_t>(size[0]);
    m_State.m_AreaHeight = static_cast<uint16_t>(size[1]);
    const uint32_t mode = LampFields::LampMode(lamp);
    // Another mode value leaves the mode bits as they are; the option bits outside the mask
    // survive in either case.
    if (mode == 0 || mode == 2)
        m_State.m_LampFlags =
            static_cast<uint8_t>((m_State.m_LampFlags & ~kModeBits) | (mode == 0 ? kModeZeroBits : kModeTwoBits));
    SetBit(m_State.m_LampFlags, kOption1Bit, LampFields::Option1(lamp) == 1);
    SetBit(m_State.m_LampFlags, kOption2Bit, LampFields::Option2(lamp) == 1);
    m_State.m_ThirdOption = LampFields::Option3(lamp) == 1 ? 1 : 0;
    if (!Series().lampAreaScaled)
        ScaleWhileConverting(size);
    // Turns the distance between inclusive corners into a count: corners at 100 and 149 are 49
    // apart and give a width of 50. StateToEditor takes the 1 off again.
    m_State.m_Width = static_cast<uint16_t>(size[0] + 1);
    m_State.m_Height = static_cast<uint16_t>(size[1] + 1);
}

// A design comes with its item lists from the representation manager; pictures by their references.
void CLampFileRecord::DesignFromEditor(LampRecord& lamp)
{
    // Cleared first so that pictures, or a design the representation manager does not answer,
    // leave no item counts from an earlier conversion.
    m_State.m_CountA = 0;
    m_State.m_CountB = 0;
    if (lamp.DesignKind() == kDesignFromPictures)
    {
        m_State.m_DesignSource = m_State.m_DesignSourceAgain = kPictureSource;
        m_State.m_DesignValue2 = static_cast<uint16_t>(PictureReferenceOf(lamp.SecondDesignNumber()));
        m_State.m_DesignValue1 = static_cast<uint16_t>(PictureReferenceOf(lamp.FirstDesignNumber()));
        return;
    }
    if (lamp.DesignKind() == kDesignFromLibrary)
    {
        m_State.m_DesignSource = m_State.m_DesignSourceAgain = kLibrarySource;
        m_State.m_DesignValue1 = m_State.m_DesignValue2 = static_cast<uint16_t>(lamp.FirstDesignNumber());
    }
    // This writes to the editor's own record, before the representation manager is handed the
    // lamp. The picture path has returned by then, so its second number is untouched.
    lamp.SecondDesignNumber() = lamp.FirstDesignNumber();
    CByteTripleArrays design;
    // An answer of zero skips the lists, and both counts stay 0.
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&lamp),
                   reinterpret_cast<LPARAM>(&design)) != 0)
        DesignListsFromAttributes(design, m_State.m_CountA, m_State.m_CountB);
}

// The font manager describes the editor's font: its stored number, its code (the size code, which
// names the font again on load where several share the number) and its character cell. A label from
// messages takes the font the project database names for the model's texts.
void CLampFileRecord::FontFromEditor(LampRecord& lamp)
{
    const bool fromMessages = LampFields::TextSource(lamp) == 1;
    m_Label.m_TextSource = fromMessages ? 1 : 0;
    // Starts from the number already stored, so that it has a defined value going into the call.
    // It is kept apart from m_FontNumber because the later steps may replace that number.
    uint8_t describedKind = m_Label.m_FontNumber;
    const PanelFontDescription font = RecordLabelSteps::LabelFontFromEditor(
        static_cast<int32_t>(lamp.PanelFontNumber()), false, m_Label.m_SizeCode, describedKind, true);
    if (!fromMessages)
        m_Label.m_FontNumber = describedKind;
    else
    {
        m_Label.m_SizeCode = 0;
        RecordLabelSteps::MessageTextFontKind(m_Label.m_FontNumber);
    }
    // Labels stored with their bitmaps are marked by the font kind a load reads them by. Labels from
    // messages are stored empty under the kind of the model's message texts, so no bitmaps follow them.
    m_LabelFontValid = LampFields::BitmapMode(lamp) == 1 && !fromMessages ? 1 : 0;
    // The described kind gives way to the system font kind, by which SerializeLabelBlocks
    // recognises bitmap labels on a load.
    if (m_LabelFontValid == 1)
        m_Label.m_FontNumber = RecordLabelSteps::SystemFontKind();
    // Takes the described kind, not the stored number, which may by now be the system or message
    // font kind. The bitmap mode must already be settled, since ScalesFromEditor tests it.
    ScalesFromEditor(lamp, RecordLabelSteps::IsPointSizedFontKind(describedKind, Series()));
    m_Label.m_AlignmentBits = RecordLabelSteps::AlignmentBits(static_cast<int>(LampFields::HorizontalAlignment(lamp)),
                                                              static_cast<int>(LampFields::VerticalAlignment(lamp)));
    m_Label.m_TextCode = DecrementCode(lamp.TextAttribute());
    // Comes last because the position is computed from the font number, scales and alignment bits
    // set above.
    LabelPositionFromEditor(lamp, font);
}

// The scales follow a running model conversion: the point size of a font sized in points, or the two
// font codes (a zero code counting as a half); a rendered label keeps neither but on a series that
// scales it too.
void CLampFileRecord::ScalesFromEditor(LampRecord& lamp, bool variableHeight)
{
    if (variableHeight)
    {
        float pair[2] = {0.0f, static_cast<float>(LampFields::FontSize(lamp))};
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, 1, reinterpret_cast<LPARAM>(pair));
        m_Label.m_VerticalScale = 0;
        // The horizontal scale doubles as the point size here. The fraction is cut before the
        // limits apply: 12.7 becomes 12, 6 is raised to 8 and 200 is lowered to 128.
        m_Label.m_HorizontalScale = static_cast<uint8_t>(std::clamp(static_cast<int32_t>(pair[1]), 8, 128));
        return;
    }
    if (m_LabelFontValid == 1 && !Series().renderedLabelsScaled)
    {
        m_Label.m_VerticalScale = m_Label.m_HorizontalScale = RecordLabelSteps::kRenderedLabelScale;
        return;
    }
    const uint8_t vertical = RecordLabelSteps::StoredScale(static_cast<int32_t>(lamp.HeightScale()));
    const uint8_t horizontal = RecordLabelSteps::StoredScale(static_cast<int32_t>(lamp.WidthScale()));
    // The codes are turned into factors for the conversion and back into codes afterwards, because
    // a code is not itself the factor.
    float pair[2] = {RecordLabelSteps::ScaleFactorF(vertical), RecordLabelSteps::ScaleFactorF(horizontal)};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(pair));
    // The cast drops the fraction, so a factor of 0.5 reaches StoredScale as 0.
    m_Label.m_VerticalScale = RecordLabelSteps::StoredScale(static_cast<int32_t>(pair[0]));
    m_Label.m_HorizontalScale = RecordLabelSteps::StoredScale(static_cast<int32_t>(pair[1]));
}

// The label's anchor over the lamp's unscaled area, by the first label's lines.
void CLampFileRecord::LabelPositionFromEditor(LampRecord& lamp, const PanelFontDescription& font)
{
    // The second label does not enter the measure, so both labels share a position fitted to the
    // first.
    const TextExtent extent = RecordLabelSteps::ExtentOf(lamp.m_OffStateText);
    int32_t textWidth = 0;
    int32_t textHeight = 0;
    if (RecordLabelSteps::IsPlacedBySize(m_Label.m_FontNumber, Series()))
    {
        // For these fonts the horizontal scale holds the size: a character counts as one size wide
        // and a line as two high. With size 16, a longest line of 6 and 2 lines, the text is 96 by
        // 64.
        textWidth = extent.longest * m_Label.m_HorizontalScale;
        textHeight = extent.lines * 2 * m_Label.m_HorizontalScale;
    }
    else if (m_LabelFontValid == 1)
    {
        // A rendered label is measured by the size held in the lamp, not by characters.
        textWidth = lamp.m_ButtonSize.cx;
        textHeight = lamp.m_ButtonSize.cy;
    }
    else
    {
        // The product is formed before the cast, so a half scale is not lost: 8 wide, 5 characters
        // and a factor of 0.5 give 20.
        textWidth = static_cast<int32_t>(font.width * extent.longest *
                                         RecordLabelSteps::ScaleFactor(m_Label.m_HorizontalScale));
        textHeight = static_cast<int32_t>(font.height * extent.lines *
                                          RecordLabelSteps::ScaleFactor(m_Label.m_VerticalScale));
    }
    int horizontal = 0;
    int vertical = 0;
    RecordLabelSteps::AlignmentCodes(m_Label.m_AlignmentBits, horizontal, vertical);
    // Reads the area fields, not m_Width and m_Height, which count one more and may be scaled
    // differently.
    const int32_t width = m_State.m_AreaWidth;
    const int32_t height = m_State.m_AreaHeight;
    // Code 5 centres the text: an area of 100 and a text of 40 start at 30. Other codes take an
    // anchor that does not depend on the text's width.
    m_Label.m_LabelX = static_cast<uint16_t>(horizontal == 5 ? (width - textWidth) / 2
                                                             : RecordLabelSteps::AnchorX(horizontal, width, 0));
    // Code 8 is the vertical centre and works the same way with the text height.
    m_Label.m_LabelY = static_cast<uint16_t>(vertical == 8 ? (height - textHeight) / 2
                                                           : RecordLabelSteps::AnchorY(vertical, height, 0));
}

void CLampFileRecord::LabelsFromEditor(LampRecord& lamp)
{
    const int32_t security = static_cast<int32_t>(lamp.m_FirstUserGroup);
    // A plain group number is held at 0 or above, so -1 is stored as 0; a library group number
    // passes with its bits unchanged.
    SetSecurityNumbers(KeepsLibraryGroupNumbers() ? static_cast<uint32_t>(security) : static_cast<uint32_t>(std::max(security, 0)), 0);
    m_Label.m_LabelValue1 = static_cast<uint16_t>(lamp.FirstStateMessageNumber());
    m_Label.m_LabelValue2 = static_cast<uint16_t>(lamp.SecondStateMessageNumber());
    const bool fromMessages = m_Label.m_TextSource == 1;
    m_Label1Text = fromMessages ? CString() : lamp.m_OffStateText;
    m_Label2Text = fromMessages ? CString() : lamp.m_OnStateText;
    m_Label1Font = lamp.m_Font;
    m_Label2Font = lamp.m_SecondFont;
    // Outside bitmap mode nothing sets the lengths again, so they must not keep an earlier
    // measure. MeasureLabels needs the texts and fonts assigned above.
    m_Label1DataLength = m_Label2DataLength = 0;
    if (m_LabelFontValid == 1)
        MeasureLabels();
    // Has to follow the measuring, because the bitmap part depends on the data length. Outside
    // bitmap mode that part is 0 and only the padded text counts.
    m_Label.m_Label1Size =
        static_cast<uint16_t>(PaddedSize(lamp.m_OffStateText) + LabelBitmapSize(m_Label1DataLength, m_Label1FaceName));
}

// Called from LabelsFromEditor in bitmap mode only. It is virtual, so a derived record can measure
// its labels in another way.
void CLampFileRecord::MeasureLabels()
{
    m_Label1DataLength = RecordLabelSteps::MeasuredLength(*this, m_Label1Font, m_Label1Text, m_Label1FaceName);
    m_Label2DataLength = RecordLabelSteps::MeasuredLength(*this, m_Label2Font, m_Label2Text, m_Label2FaceName);
}

void CLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    LampRecord& lamp = AsLamp(editorRecord);
    lamp.m_TypeCode = kKindCode;
    lamp.m_Comment = m_ObjectComment;
    lamp.m_CommentFlag = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    // Must run before DesignToEditor, which reads the second option this step sets.
    StateToEditor(lamp);
    DesignToEditor(lamp);
    lamp.m_ButtonColour = ColourValueOf(m_Colours.m_Colour1, lamp.m_ButtonColour);
    lamp.m_OnStateColour = ColourValueOf(m_Colours.m_Colour2, lamp.m_OnStateColour);
    LabelsToEditor(lamp);
    // In the other modes the lamp keeps the reference handle it has, although the record stores a
    // state reference for them too.
    if (LampMode() == 2)
        lamp.m_ReferenceHandle = RegisterTagRef(m_State.m_StateRef);
    OperationConditionToEditor(lamp.m_Trigger);
    DisplayConditionToEditor(lamp.m_Trigger);
}

void CLampFileRecord::StateToEditor(LampRecord& lamp)
{
    // Undoes the 1 added on the way in: an anchor at 100 and a width of 50 put the end point at
    // 149.
    lamp.m_EndPoint.x = m_Anchor[0] + m_State.m_Width - 1;
    lamp.m_EndPoint.y = m_Anchor[1] + m_State.m_Height - 1;
    // Flags of neither mode answer -1, and the editor's mode is then left alone.
    if (LampMode() >= 0)
        LampFields::LampMode(lamp) = static_cast<uint32_t>(LampMode());
    LampFields::Option1(lamp) = (m_State.m_LampFlags & kOption1Bit) ? 1 : 0;
    LampFields::Option2(lamp) = (m_State.m_LampFlags & kOption2Bit) ? 1 : 0;
    LampFields::Option3(lamp) = m_State.m_ThirdOption == 1 ? 1 : 0;
}

void CLampFileRecord::DesignToEditor(LampRecord& lamp)
{
    // Pictures are complete with their two numbers, so this path returns before any design is
    // applied.
    if (m_State.m_DesignSource == kPictureSource)
    {
        lamp.DesignKind() = kDesignFromPictures;
        lamp.SecondDesignNumber() = PictureNumberOf(m_State.m_DesignValue2);
        lamp.FirstDesignNumber() = PictureNumberOf(m_State.m_DesignValue1);
        return;
    }
    if (m_State.m_DesignSource == kLibrarySource)
    {
        lamp.DesignKind() = kDesignFromLibrary;
        lamp.FirstDesignNumber() = m_State.m_DesignValue1;
        // With one design for both states the second number is cleared instead of repeating the
        // first.
        lamp.SecondDesignNumber() = LampFields::Option2(lamp) == 1 ? 0 : m_State.m_DesignValue1;
    }
    CByteTripleArrays design = DesignAttributesFromLists(m_State.m_CountA, m_State.m_CountB, m_State.m_DesignValue2);
    // The arguments are swapped against WM_REP_GET_DESIGN_ATTRIBUTES: here the design goes first
    // and the lamp second.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&lamp));
}

void CLampFileRecord::LabelsToEditor(LampRecord& lamp) const
{
    RecordLabelSteps::LabelFontToEditor(m_Label.m_FontNumber, m_Label.m_SizeCode, lamp.PanelFontNumber());
    lamp.TextAttribute() = IncrementCode(m_Label.m_TextCode);
    // A point size was stored in the horizontal scale by ScalesFromEditor, with the vertical one
    // at 0, so neither may be read back as a scale.
    if (RecordLabelSteps::IsPointSizedFontKind(m_Label.m_FontNumber, Series()))
        LampFields::FontSize(lamp) = m_Label.m_HorizontalScale;
    else
    {
        lamp.WidthScale() = static_cast<uint32_t>(RecordLabelSteps::EditorScale(m_Label.m_HorizontalScale));
        lamp.HeightScale() = static_cast<uint32_t>(RecordLabelSteps::EditorScale(m_Label.m_VerticalScale));
    }
    int horizontal = 0;
    int vertical = 0;
    RecordLabelSteps::AlignmentCodes(m_Label.m_AlignmentBits, horizontal, vertical);
    LampFields::HorizontalAlignment(lamp) = static_cast<uint32_t>(horizontal);
    LampFields::VerticalAlignment(lamp) = static_cast<uint32_t>(vertical);
    LampFields::TextSource(lamp) = m_Label.m_TextSource;
    uint32_t groups = 0;
    uint32_t unused = 0;
    // Goes through the getter so that the group comes from the library block or the label block,
    // whichever this record uses.
    GetSecurityNumbers(groups, unused);
    lamp.m_FirstUserGroup = groups;
    // The inner cast restores the sign before widening: a stored 0xFFFF reaches the editor as
    // 0xFFFFFFFF, not as 65535.
    lamp.FirstStateMessageNumber() = static_cast<uint32_t>(static_cast<int16_t>(m_Label.m_LabelValue1));
    lamp.SecondStateMessageNumber() = static_cast<uint32_t>(static_cast<int16_t>(m_Label.m_LabelValue2));
    lamp.m_OffStateText = m_Label1Text;
    lamp.m_OnStateText = m_Label2Text;
    lamp.m_Font = m_Label1Font;
    lamp.m_SecondFont = m_Label2Font;
    // After a load this reflects the stored font number, so the editor gets back the mode the
    // labels were read in.
    LampFields::BitmapMode(lamp) = static_cast<uint32_t>(m_LabelFontValid);
    lamp.m_ButtonSize = {0, 0};
}
