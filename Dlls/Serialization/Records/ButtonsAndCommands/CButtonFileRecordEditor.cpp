// The button base between its stored blocks and the editor's button record: name, comment, place and
// size, levels, design, label texts, colours, fonts, alignment, scales, stored label sizes and the
// two conditions.
#include <algorithm>
#include <array>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
// The editor's m_AppearanceMode has three values but the stored block has two kinds. Modes 0 and 2
// both become kind 1, and on loading the plain bit alone tells them apart.
constexpr int32_t kDesignFromLibrary = 0;
constexpr int32_t kDesignFromPictures = 1;
constexpr int32_t kPlainDesign = 2;
constexpr uint8_t kLibraryDesignKind = 1;
constexpr uint8_t kPictureDesignKind = 3;
constexpr uint8_t kPlainDesignBit = 0x01; // with the library kind: no design is drawn


// Bits of the geometry block's option byte. They are set and cleared one at a time, so the other
// bits of that byte keep their values when a button is taken from the editor.
constexpr uint8_t kOption1Bit = 0x01, kOwnAddressBit = 0x10, kOption2Bit = 0x40;
constexpr uint8_t kOption3Bit = 0x80; // of the design bits
constexpr int32_t kOwnAddressDesignFlag = 2;
constexpr uint8_t kRenderedLabelScale = RecordLabelSteps::kRenderedLabelScale;
constexpr uint8_t kMessageTextsFontKind = 2; // the kind of message-number texts the model leaves open

// The cast is unchecked, so the caller must pass a record that really is a ButtonPartsRecord. It
// also drops const, because the field accessors hand out writable references even where a value is
// just read.
ButtonPartsRecord& AsButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<ButtonPartsRecord&>(static_cast<const ButtonPartsRecord&>(editorRecord));
}

// Limits a value to what a stored word holds instead of letting it wrap: -5 becomes 0 and 70000
// becomes 65535, where a bare cast would give 4464.
uint16_t Word(int32_t value)
{
    return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
}
} // namespace

void CButtonFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    PartsRecord& part = AsButton(editorRecord);
    // Records that keep library group numbers hold their two levels as separate values. The packed
    // byte has four bits for each level, so it cannot express anything above 15.
    if (KeepsLibraryGroupNumbers())
    {
        ButtonEditorFields::LevelB(part) = m_LibraryLevels[0];
        ButtonEditorFields::LevelA(part) = m_LibraryLevels[1];
        return;
    }
    // Level B sits in the low half and level A in the high half: a stored 0x53 gives B = 3 and A =
    // 5.
    ButtonEditorFields::LevelB(part) = m_ButtonLabelBlock.m_Levels & 0x0F;
    ButtonEditorFields::LevelA(part) = m_ButtonLabelBlock.m_Levels >> 4;
}

// The order of the steps matters. The labels are placed by the width and height that
// GeometryFromEditor stores, and DesignFromEditor overwrites the whole design byte, so option 3
// has to be added after it. The block length is taken last, when the comment and the other parts
// are in place.
void CButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ButtonPartsRecord& button = AsButton(editorRecord);
    PartFromEditor(editorRecord);
    m_ObjectComment = button.m_Comment;
    GeometryFromEditor(button);
    DesignFromEditor(button);
    Option3FromEditor(button);
    LabelsFromEditor(button);
    SetLevelPair(ButtonEditorFields::LevelA(button), ButtonEditorFields::LevelB(button));
    ConditionsFromEditor(button.m_Trigger);
    m_ButtonBlock.m_Head.m_Length = StoredBlockLength(ButtonBlockLength());
}

void CButtonFileRecord::Option3FromEditor(ButtonPartsRecord& button)
{
    // Any value but zero sets this option, while options 1 and 2 need exactly 1. Just the top bit
    // changes, so the plain bit set by DesignFromEditor stays.
    const bool set = ButtonEditorFields::Option3(button) != 0;
    m_ButtonDesign.m_DesignBits =
        static_cast<uint8_t>(set ? m_ButtonDesign.m_DesignBits | kOption3Bit : m_ButtonDesign.m_DesignBits & ~kOption3Bit);
}

void CButtonFileRecord::CopyCommentFrom(const ScreenObjectRecord& editorRecord)
{
    m_ObjectComment = static_cast<const PartsRecord&>(editorRecord).m_Comment;
    // The block length is worked out again so that it stays in step with the comment just
    // replaced.
    m_ButtonBlock.m_Head.m_Length = StoredBlockLength(ButtonBlockLength());
}

void CButtonFileRecord::CopyCommentTo(ScreenObjectRecord& editorRecord) const
{
    static_cast<PartsRecord&>(editorRecord).m_Comment = m_ObjectComment;
}

void CButtonFileRecord::GeometryFromEditor(const ButtonPartsRecord& button)
{
    // The size is the plain difference of the corners, without counting the last pixel. A button
    // from x = 10 to x = 109 has size 99; if the scaling leaves that alone, 99 is stored as the
    // width and 100 as the design's scaled width. Corners in reverse order give a negative size,
    // which Word turns into 0.
    std::array<int32_t, 2> size = {button.m_EndPoint.x - button.m_StartPoint.x,
                                   button.m_EndPoint.y - button.m_StartPoint.y};
    ScaleWhileConverting(size);
    m_ButtonGeometry.m_Reserved1 = 0;
    m_ButtonGeometry.m_Reserved2 = 0;
    m_ButtonGeometry.m_Width = Word(size[0]);
    m_ButtonGeometry.m_Height = Word(size[1]);
    PartsRecord& part = const_cast<ButtonPartsRecord&>(button);
    uint8_t& options = m_ButtonGeometry.m_OptionBits;
    // Exactly 1 sets the bit and any other editor value clears it. The own-address bit below
    // follows the same pattern with the value 2.
    options = static_cast<uint8_t>(ButtonEditorFields::Option1(part) == 1 ? options | kOption1Bit : options & ~kOption1Bit);
    options = static_cast<uint8_t>(ButtonEditorFields::Option2(part) == 1 ? options | kOption2Bit : options & ~kOption2Bit);
    options = static_cast<uint8_t>(ButtonEditorFields::DesignFlag(part) == kOwnAddressDesignFlag ? options | kOwnAddressBit
                                                                                            : options & ~kOwnAddressBit);
    m_ButtonGeometry.m_Code = ButtonEditorFields::Code(part) == 1 ? 1 : 0;
    m_ButtonGeometry.m_Value = static_cast<uint16_t>(ButtonEditorFields::Value(part));
    m_ButtonAddress = TagRefFromAddress(button.m_ReferenceHandle);
    // One is added before the limit is applied, so a size of 0 is stored as 1 here, and a size of
    // 65535 stays 65535.
    m_ButtonDesign.m_ScaledWidth = Word(size[0] + 1);
    m_ButtonDesign.m_ScaledHeight = Word(size[1] + 1);
}

// A library design comes with its layer lists from the representation manager; pictures keep their
// numbers; a plain button stores the library kind with the plain bit.
void CButtonFileRecord::DesignFromEditor(ButtonPartsRecord& button)
{
    const int32_t source = button.m_AppearanceMode;
    m_ButtonDesign.m_DesignKind = source == kDesignFromPictures ? kPictureDesignKind : kLibraryDesignKind;
    // This assigns the byte outright, which also clears the option 3 bit of an earlier conversion.
    // Option3FromEditor must therefore run afterwards.
    m_ButtonDesign.m_DesignBits = source == kPlainDesign ? kPlainDesignBit : 0;
    // The editor's own numbers go in first and the counts are cleared, so the block is complete
    // even when the managers asked below do not answer.
    m_ButtonDesign.m_DesignNumber1 = Word(ButtonEditorFields::DesignA(button));
    m_ButtonDesign.m_DesignNumber2 = Word(ButtonEditorFields::DesignB(button));
    m_ButtonDesign.m_CountB = 0;
    m_ButtonDesign.m_CountA = 0;
    if (source == kDesignFromPictures)
    {
        // Each number is replaced on its own by the picture manager's file number. When the answer
        // is zero, that number stays as the editor had it, while the other may still be
        // translated.
        for (uint16_t* number : {&m_ButtonDesign.m_DesignNumber1, &m_ButtonDesign.m_DesignNumber2})
        {
            int16_t fileNumber = 0;
            if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, *number,
                           reinterpret_cast<LPARAM>(&fileNumber)) != 0)
                *number = static_cast<uint16_t>(fileNumber);
        }
        return;
    }
    CByteTripleArrays design;
    // Plain buttons come this way too, since just the picture source has returned by now. The
    // whole button is passed because the manager derives the attributes from it. If it returns
    // zero, the layer counts stay 0 and the editor's numbers stand.
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&button),
                   reinterpret_cast<LPARAM>(&design)) == 0)
        return;
    // A library design has one number, which fills both fields. DesignToEditor rebuilds the
    // attributes from the first of them.
    m_ButtonDesign.m_DesignNumber1 = design.m_FirstValue;
    m_ButtonDesign.m_DesignNumber2 = design.m_FirstValue;
    DesignListsFromAttributes(design, m_ButtonDesign.m_CountB, m_ButtonDesign.m_CountA);
}

// The editor's three label words in the order the label block stores them.
static std::array<uint32_t*, 3> EditorLabelWords(ButtonPartsRecord& button)
{
    // Both directions go through this list, so the stored order cannot drift apart between them.
    // The pointers lead into the button itself and are valid only as long as it lives.
    return {&button.m_SeparateOffTextFlag, &button.m_OffStateMessageNumber, &button.m_OnStateMessageNumber};
}

// Each step here feeds a later one: the text source decides whether the label has its own font,
// both decide the font kind, the kind decides how the scales are stored, and the position needs
// the kind, scales, alignment and texts together.
void CButtonFileRecord::LabelsFromEditor(ButtonPartsRecord& button)
{
    ButtonLabelBlock& labels = m_ButtonLabelBlock;
    const std::array<uint32_t*, 3> words = EditorLabelWords(button);
    for (size_t i = 0; i < words.size(); ++i)
        labels.m_EditorValues[i] = static_cast<uint16_t>(*words[i]);
    labels.m_Colour1 = ColourNumberOf(button.m_ButtonColour);
    labels.m_Colour2 = ColourNumberOf(button.m_OnStateColour);
    labels.m_TextSource = ButtonEditorFields::TextSource(button) == 1 ? 1 : 0;
    // Labels in a font of their own are stored with their bitmaps, which the font kind marks. Labels from
    // messages are stored empty under the kind of the model's message texts, so no bitmaps follow them.
    m_LabelFontValid = button.WindowsFontFlag() == 1 && labels.m_TextSource != 1 ? 1 : 0;
    // The description returned here is kept for LabelPositionFromEditor, which needs the width and
    // height of the font's characters to work out how large the text is.
    const PanelFontDescription font = LabelFontFromEditor(button);
    ScalesFromEditor(button);
    labels.m_AlignmentBits = AlignmentBits(static_cast<int>(ButtonEditorFields::HorizontalAlignment(button)),
                                           static_cast<int>(ButtonEditorFields::VerticalAlignment(button)));
    const bool fromMessages = labels.m_TextSource == 1;
    m_Label1Text = fromMessages ? CString() : button.m_OffStateText;
    m_Label2Text = fromMessages ? CString() : button.m_OnStateText;
    m_Label1Font = button.m_Font;
    m_Label2Font = button.m_SecondFont;
    // Only labels in a font of their own are measured. Otherwise the data lengths may still hold
    // earlier values, which does no harm because StoredLabelSize leaves them out in that case.
    if (m_LabelFontValid == 1)
    {
        m_Label1DataLength = RecordLabelSteps::MeasuredLength(*this, m_Label1Font, m_Label1Text, m_Label1FaceName);
        m_Label2DataLength = RecordLabelSteps::MeasuredLength(*this, m_Label2Font, m_Label2Text, m_Label2FaceName);
    }
    LabelPositionFromEditor(button, font);
    // The sizes come last because they add up the text, the data length and the face name, which
    // the steps above have set.
    labels.m_Label1Size =
        static_cast<uint16_t>(StoredLabelSize(m_Label1Text, m_Label1DataLength, m_Label1FaceName));
    labels.m_Label2Size =
        static_cast<uint16_t>(StoredLabelSize(m_Label2Text, m_Label2DataLength, m_Label2FaceName));
}

// The font manager describes the editor's panel font: its code and kind, which name the font again
// when the button is loaded (the kind alone does not: several fonts share one). Message-number texts
// take the kind the project database names for the model (2 when it does not answer); a label the
// panel does not hold is marked by the font manager's system-font kind. The style is the type code.
PanelFontDescription CButtonFileRecord::LabelFontFromEditor(ButtonPartsRecord& button)
{
    ButtonLabelBlock& labels = m_ButtonLabelBlock;
    const PanelFontDescription font = RecordLabelSteps::LabelFontFromEditor(
        static_cast<int32_t>(button.PanelFontNumber()), false, labels.m_FontNumber, labels.m_FontKind, true,
        Series().buttonFontCodeEightKept);
    // The two cases exclude each other: m_LabelFontValid is 0 whenever the texts come from
    // messages. In either case the kind found by the font manager is replaced, while the font
    // number it gave is kept.
    if (labels.m_TextSource == 1)
    {
        if (!RecordLabelSteps::MessageTextFontKind(labels.m_FontKind))
            labels.m_FontKind = kMessageTextsFontKind;
    }
    else if (m_LabelFontValid == 1)
        labels.m_FontKind = SystemFontKind();
    // The stored code is shifted against the editor's by DecrementCode; LabelsToEditor applies
    // IncrementCode on the way back, so the two must be changed together.
    labels.m_FontTypeCode = static_cast<uint8_t>(DecrementCode(static_cast<int>(button.TextAttribute())));
    return font;
}

// The scales follow a running model conversion: the point size of a font sized in points, or the two
// scale codes (a zero code counting as a half); a rendered label keeps neither but on a series that
// scales it too.
void CButtonFileRecord::ScalesFromEditor(ButtonPartsRecord& button)
{
    ButtonLabelBlock& labels = m_ButtonLabelBlock;
    if (RecordLabelSteps::IsPointSizedFontKind(labels.m_FontKind, Series()))
    {
        // Only the second place of the pair carries a value, the height in points. It is stored in
        // the field that otherwise holds the horizontal scale, with the vertical scale at 0, and
        // ScalesToEditor tests the same font kind to read it back.
        float pair[2] = {0.0f, static_cast<float>(ButtonEditorFields::FontHeight(button))};
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, 1, reinterpret_cast<LPARAM>(pair));
        labels.m_VerticalScale = 0;
        // The fraction is cut off before the range is applied: 12.9 is stored as 12, 5 as 8 and
        // 200 as 128.
        labels.m_HorizontalScale = static_cast<uint8_t>(std::clamp(static_cast<int32_t>(pair[1]), 8, 128));
        return;
    }
    // This returns before the conversion message is sent, so a rendered label gets the fixed scale
    // whatever the models' sizes are.
    if (m_LabelFontValid == 1 && !Series().renderedLabelsScaled)
    {
        labels.m_VerticalScale = labels.m_HorizontalScale = kRenderedLabelScale;
        return;
    }
    const uint8_t vertical = RecordLabelSteps::StoredScale(ButtonEditorFields::MagnificationY(button));
    const uint8_t horizontal = RecordLabelSteps::StoredScale(ButtonEditorFields::MagnificationX(button));
    // Zero stands for a half because a true zero could not grow. If the conversion doubles the
    // pair, 0.5 becomes 1; if it changes nothing, the cast below cuts 0.5 back to 0 and the code
    // passes through unchanged. The vertical scale comes first in the pair.
    float pair[2] = {vertical == 0 ? 0.5f : vertical, horizontal == 0 ? 0.5f : horizontal};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(pair));
    labels.m_VerticalScale = RecordLabelSteps::StoredScale(static_cast<int32_t>(pair[0]));
    labels.m_HorizontalScale = RecordLabelSteps::StoredScale(static_cast<int32_t>(pair[1]));
}

// The label's anchor over the button's own rectangle: by the horizontal and the vertical code, centred
// codes 5 and 8 by the size of the longer label (the measured bitmaps of rendered labels).
void CButtonFileRecord::LabelPositionFromEditor(ButtonPartsRecord& button, const PanelFontDescription& font)
{
    ButtonLabelBlock& labels = m_ButtonLabelBlock;
    const int32_t width = m_ButtonGeometry.m_Width;
    const int32_t height = m_ButtonGeometry.m_Height;
    // For rendered labels this is the final size: the text's real extent is that of its bitmaps,
    // and LabelsToEditor fills the same field from them. Other labels replace it below.
    int32_t textWidth = button.m_ButtonSize.cx;
    int32_t textHeight = button.m_ButtonSize.cy;
    if (m_LabelFontValid != 1)
    {
        const TextExtent extent = RecordLabelSteps::LargerExtent(m_Label1Text, m_Label2Text);
        if (RecordLabelSteps::IsPlacedBySize(labels.m_FontKind, Series()))
        {
            // For these fonts the scale itself is the width of a character and twice the scale its
            // height. With a longest line of 6 characters, 2 lines and a scale of 12, the text is
            // 72 wide and 48 high.
            textWidth = extent.longest * labels.m_HorizontalScale;
            textHeight = 2 * extent.lines * labels.m_HorizontalScale;
        }
        else
        {
            // Here the font's character size is multiplied by the factor for each direction: 6
            // characters of width 8 at a factor of 0.5 take 24. The product is cut to a whole
            // number only at the end, so a half is not lost early.
            textWidth = static_cast<int32_t>(extent.longest * font.width *
                                             RecordLabelSteps::ScaleFactor(labels.m_HorizontalScale));
            textHeight = static_cast<int32_t>(extent.lines * font.height *
                                              RecordLabelSteps::ScaleFactor(labels.m_VerticalScale));
        }
    }
    int horizontal = 0;
    int vertical = 0;
    // The codes are read back from the stored bits, so the anchor matches the alignment a reader
    // of the block will see.
    AlignmentCodes(labels.m_AlignmentBits, horizontal, vertical);
    const int32_t x = RecordLabelSteps::AnchorX(horizontal, width, textWidth);
    const int32_t y = RecordLabelSteps::AnchorY(vertical, height, textHeight);
    labels.m_TextX = static_cast<uint16_t>(x);
    labels.m_TextY = static_cast<uint16_t>(y);
}

uint32_t CButtonFileRecord::StoredLabelSize(const CString& text, int32_t dataLength,
                                            const CString& faceName) const
{
    // The fixed bitmap blocks count for every label, even one without bitmaps. Bitmap data and the
    // font's face name are added only when the label has its own font.
    uint32_t size = PaddedSize(text) + RecordLabelSteps::kBitmapBlocksSize;
    if (m_LabelFontValid == 1)
        size += static_cast<uint32_t>(dataLength) + PaddedSize(faceName);
    return size;
}

void CButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ButtonPartsRecord& button = AsButton(editorRecord);
    PartToEditor(editorRecord);
    button.m_Comment = m_ObjectComment;
    // The inverse of GeometryFromEditor: the width is added to the anchor without a correction, so
    // an anchor of 10 and a width of 99 end at 109 again.
    button.m_EndPoint.x = m_Anchor[0] + m_ButtonGeometry.m_Width;
    button.m_EndPoint.y = m_Anchor[1] + m_ButtonGeometry.m_Height;
    const uint8_t options = m_ButtonGeometry.m_OptionBits;
    ButtonEditorFields::Option1(button) = (options & kOption1Bit) ? 1 : 0;
    ButtonEditorFields::Option2(button) = (options & kOption2Bit) ? 1 : 0;
    // The own-address bit comes first and gives 2. Without it the flag is derived from the design:
    // 1 when design number 1 is zero, otherwise 0. Those two values are not stored themselves.
    ButtonEditorFields::DesignFlag(button) =
        (options & kOwnAddressBit) ? kOwnAddressDesignFlag : m_ButtonDesign.m_DesignNumber1 == 0 ? 1 : 0;
    ButtonEditorFields::Code(button) = m_ButtonGeometry.m_Code;
    ButtonEditorFields::Value(button) = m_ButtonGeometry.m_Value;
    // A zero device number means the button has no address. The handle is then 0 and nothing is
    // registered.
    button.m_ReferenceHandle = m_ButtonAddress.m_DeviceNumber != 0 ? RegisterTagRef(m_ButtonAddress) : 0;
    DesignToEditor(button);
    ButtonEditorFields::Option3(button) = (m_ButtonDesign.m_DesignBits & kOption3Bit) ? 1 : 0;
    LabelsToEditor(button);
    GetLevelPair(editorRecord);
    ConditionsToEditor(button.m_Trigger);
}

void CButtonFileRecord::ConditionsFromEditor(const TriggerConditionSetting& trigger)
{
    DisplayConditionFromEditor(trigger);
    OperationConditionFromEditor(trigger);
    // The sizes are taken once both conditions are filled, since they describe what has just been
    // converted.
    m_DisplayConditionSize = {static_cast<uint16_t>(GetDisplayConditionSize()), 0};
    m_OperationConditionSize = {static_cast<uint16_t>(GetOperationConditionSize()), 0};
}

void CButtonFileRecord::ConditionsToEditor(TriggerConditionSetting& trigger)
{
    DisplayConditionToEditor(trigger);
    OperationConditionToEditor(trigger);
}

void CButtonFileRecord::DesignToEditor(ButtonPartsRecord& button) const
{
    const bool picture = m_ButtonDesign.m_DesignKind == kPictureDesignKind;
    // Only the picture kind is tested for. Any other stored kind is treated as a library design,
    // or as plain when its bit is set.
    if (picture)
        button.m_AppearanceMode = kDesignFromPictures;
    else
        button.m_AppearanceMode =
            (m_ButtonDesign.m_DesignBits & kPlainDesignBit) ? kPlainDesign : kDesignFromLibrary;
    ButtonEditorFields::DesignA(button) = m_ButtonDesign.m_DesignNumber1;
    ButtonEditorFields::DesignB(button) = m_ButtonDesign.m_DesignNumber2;
    if (picture)
    {
        // The references lead into the button, so each number is translated in place. A file
        // number the picture manager does not know stays as it was stored.
        for (int32_t* number : {&ButtonEditorFields::DesignA(button), &ButtonEditorFields::DesignB(button)})
        {
            int32_t picture = 0;
            if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER, static_cast<WPARAM>(*number),
                           reinterpret_cast<LPARAM>(&picture)) != 0)
                *number = picture;
        }
        return;
    }
    CByteTripleArrays design = DesignAttributesFromLists(m_ButtonDesign.m_CountB, m_ButtonDesign.m_CountA,
                                                         m_ButtonDesign.m_DesignNumber1);
    // The arguments are the other way round than in WM_REP_GET_DESIGN_ATTRIBUTES: here the
    // attributes come first and the button, which receives the design, second.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&button));
}

void CButtonFileRecord::ScalesToEditor(ButtonPartsRecord& button) const
{
    const ButtonLabelBlock& labels = m_ButtonLabelBlock;
    // Only the fields that belong to the font kind are written; the others keep what the editor's
    // record held. No model conversion takes place in this direction.
    if (RecordLabelSteps::IsPointSizedFontKind(labels.m_FontKind, Series()))
        ButtonEditorFields::FontHeight(button) = labels.m_HorizontalScale;
    else
    {
        ButtonEditorFields::MagnificationY(button) = RecordLabelSteps::EditorScale(labels.m_VerticalScale);
        ButtonEditorFields::MagnificationX(button) = RecordLabelSteps::EditorScale(labels.m_HorizontalScale);
    }
}

void CButtonFileRecord::LabelsToEditor(ButtonPartsRecord& button) const
{
    const ButtonLabelBlock& labels = m_ButtonLabelBlock;
    button.m_ButtonColour = ColourValueOf(labels.m_Colour1, button.m_ButtonColour);
    button.m_OnStateColour = ColourValueOf(labels.m_Colour2, button.m_OnStateColour);
    RecordLabelSteps::LabelFontToEditor(labels.m_FontKind, labels.m_FontNumber, button.PanelFontNumber());
    button.TextAttribute() = static_cast<uint32_t>(IncrementCode(labels.m_FontTypeCode));
    ScalesToEditor(button);
    int horizontal = 0;
    int vertical = 0;
    AlignmentCodes(labels.m_AlignmentBits, horizontal, vertical);
    ButtonEditorFields::HorizontalAlignment(button) = static_cast<uint32_t>(horizontal);
    ButtonEditorFields::VerticalAlignment(button) = static_cast<uint32_t>(vertical);
    ButtonEditorFields::TextSource(button) = labels.m_TextSource;
    const std::array<uint32_t*, 3> words = EditorLabelWords(button);
    for (size_t i = 0; i < words.size(); ++i)
        *words[i] = labels.m_EditorValues[i];
    button.m_OffStateText = m_Label1Text;
    button.m_OnStateText = m_Label2Text;
    button.m_Font = m_Label1Font;
    button.m_SecondFont = m_Label2Font;
    button.WindowsFontFlag() = static_cast<uint32_t>(m_LabelFontValid);
    // Width and height are chosen separately, so the result covers both labels: bitmaps of 40 by
    // 16 and 32 by 20 give 40 by 20. LabelPositionFromEditor uses this size when the button is
    // stored again.
    button.m_ButtonSize.cx = std::max(m_Label1BitmapSize[0], m_Label2BitmapSize[0]);
    button.m_ButtonSize.cy = std::max(m_Label1BitmapSize[1], m_Label2BitmapSize[1]);
}
