// The format-4.10 button between its design block, magnifications and label place and the editor's
// button record.
#include <cmath>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format410/Records/CButtonFileRecord.h"
#include "Format410/Records/TextPartSteps.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser410
{
namespace
{
constexpr int32_t kDesignDisplay = 0;
constexpr int32_t kPictureDisplay = 1;
constexpr int32_t kNoDesignDisplay = 2;
constexpr uint8_t kDesignKind = 1;
constexpr uint8_t kPictureKind = 3;
constexpr uint8_t kDesignMode = 1;
constexpr uint8_t kPictureMode = 3;
constexpr uint8_t kModeBits = 0x03;
constexpr int32_t kNoDesignSource = 1;
constexpr uint32_t kBitmapBlocksSize = 12 + 20; // the label bitmap header and the label font
constexpr int32_t kMultiButtonTypeCode = 535;
constexpr int32_t kFirstSingleButton = 501;
constexpr int32_t kLastSingleButton = 504;

uint16_t PictureFileNumber(int32_t picture)
{
    int16_t fileNumber = 0;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, static_cast<WPARAM>(picture),
                   reinterpret_cast<LPARAM>(&fileNumber)) == 0)
        return static_cast<uint16_t>(picture);
    return static_cast<uint16_t>(fileNumber);
}

int32_t PictureOfFileNumber(uint16_t fileNumber)
{
    int32_t picture = 0;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER, fileNumber,
                   reinterpret_cast<LPARAM>(&picture)) == 0)
        return fileNumber;
    return picture;
}
} // namespace

void CButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ::CButtonFileRecord::FromEditorObject(editorRecord);
    const auto& part = static_cast<const PartsRecord&>(editorRecord);
    if (part.m_TypeCode >= kFirstSingleButton && part.m_TypeCode <= kLastSingleButton)
        m_ExtraText.Empty();
    else if (part.m_TypeCode == kMultiButtonTypeCode)
        m_ExtraText = EditorName(part);
}

void CButtonFileRecord::ToEditorObjectAsMultiButton(ScreenObjectRecord& editorRecord)
{
    m_AppliesMultiButtonDesign = true;
    ToEditorObject(editorRecord);
    m_AppliesMultiButtonDesign = false;
    EditorName(editorRecord) = m_ExtraText;
}

void CButtonFileRecord::SetNameFromEditor(const ScreenObjectRecord& editorRecord)
{
    m_ObjectName = EditorName(editorRecord);
    m_ButtonBlock.m_Head.m_Length = StoredBlockLength(ButtonBlockLength());
}

void CButtonFileRecord::CopyNameTo(ScreenObjectRecord& editorRecord) const
{
    EditorName(editorRecord) = m_ObjectName;
}

void CButtonFileRecord::DesignFromEditor(ButtonPartsRecord& button)
{
    const int32_t display = button.m_AppearanceMode;
    m_ButtonDesign.m_CountA = 0;
    m_ButtonDesign.m_CountB = 0;
    if (display == kPictureDisplay)
    {
        m_ButtonDesign.m_DesignKind = kPictureKind;
        m_ButtonDesign.m_DesignBits = kPictureMode;
        m_ButtonDesign.m_DesignNumber1 = PictureFileNumber(ButtonEditorFields::DesignA(button));
        m_ButtonDesign.m_DesignNumber2 = PictureFileNumber(ButtonEditorFields::DesignB(button));
        return;
    }
    m_ButtonDesign.m_DesignKind = kDesignKind;
    m_ButtonDesign.m_DesignBits = kDesignMode;
    if (display == kDesignDisplay)
    {
        m_ButtonDesign.m_DesignNumber1 = static_cast<uint16_t>(ButtonEditorFields::DesignA(button));
        m_ButtonDesign.m_DesignNumber2 = static_cast<uint16_t>(ButtonEditorFields::DesignB(button));
    }
    CByteTripleArrays design;
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&button),
                   reinterpret_cast<LPARAM>(&design)) == 0)
        return;
    m_ButtonDesign.m_DesignNumber1 = design.m_FirstValue;
    m_ButtonDesign.m_DesignNumber2 = design.m_FirstValue;
    DesignListsFromAttributes(design, m_ButtonDesign.m_CountB, m_ButtonDesign.m_CountA);
}

void CButtonFileRecord::DesignToEditor(ButtonPartsRecord& button) const
{
    const uint8_t mode = m_ButtonDesign.m_DesignBits & kModeBits;
    if (mode == kPictureMode)
    {
        button.m_AppearanceMode = kPictureDisplay;
        ButtonEditorFields::DesignA(button) = PictureOfFileNumber(m_ButtonDesign.m_DesignNumber1);
        ButtonEditorFields::DesignB(button) = PictureOfFileNumber(m_ButtonDesign.m_DesignNumber2);
        return;
    }
    if (mode == kDesignMode)
        button.m_AppearanceMode =
            ButtonEditorFields::DesignFlag(button) == kNoDesignSource ? kNoDesignDisplay : kDesignDisplay;
    ButtonEditorFields::DesignA(button) = m_ButtonDesign.m_DesignNumber1;
    ButtonEditorFields::DesignB(button) = m_ButtonDesign.m_DesignNumber2;
    if (m_ButtonDesign.m_DesignKind == kPictureKind)
        return;
    CByteTripleArrays design = DesignAttributesFromLists(m_ButtonDesign.m_CountB, m_ButtonDesign.m_CountA,
                                                         m_ButtonDesign.m_DesignNumber1);
    const int32_t typeCode = button.m_TypeCode;
    if (m_AppliesMultiButtonDesign)
        button.m_TypeCode = kMultiButtonTypeCode;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&button));
    button.m_TypeCode = typeCode;
}

uint8_t CButtonFileRecord::ListedMagnification(int32_t code)
{
    const int32_t low = code & 0xFF;
    return low == 0 || low == 2 || low == 3 || low == 4 || low == 8 ? static_cast<uint8_t>(low) : 1;
}

bool CButtonFileRecord::HasSizeFont() const
{
    return TextPartSteps::KeepsSeriesTextSettings(*this) &&
           RecordLabelSteps::IsPointSizedFontKind(m_ButtonLabelBlock.m_FontKind, Series());
}

void CButtonFileRecord::ScalesFromEditor(ButtonPartsRecord& button)
{
    if (!TextPartSteps::KeepsSeriesTextSettings(*this))
    {
        m_ButtonLabelBlock.m_VerticalScale = ListedMagnification(ButtonEditorFields::MagnificationY(button));
        m_ButtonLabelBlock.m_HorizontalScale =
            ListedMagnification(ButtonEditorFields::MagnificationX(button));
        return;
    }
    const TextPartSteps::GroupScales scales = TextPartSteps::GroupScalesFromEditor(
        {ButtonEditorFields::MagnificationY(button), ButtonEditorFields::MagnificationX(button),
         ButtonEditorFields::FontHeight(button)},
        HasSizeFont(), m_LabelFontValid == 1);
    m_ButtonLabelBlock.m_VerticalScale = scales.second;
    m_ButtonLabelBlock.m_HorizontalScale = scales.first;
}

void CButtonFileRecord::ScalesToEditor(ButtonPartsRecord& button) const
{
    if (HasSizeFont())
    {
        ButtonEditorFields::FontHeight(button) = m_ButtonLabelBlock.m_HorizontalScale;
        return;
    }
    ButtonEditorFields::MagnificationY(button) = ListedMagnification(m_ButtonLabelBlock.m_VerticalScale);
    ButtonEditorFields::MagnificationX(button) = ListedMagnification(m_ButtonLabelBlock.m_HorizontalScale);
}

int32_t CButtonFileRecord::LabelOffset(int alignment, int32_t extentLessOne, int32_t textExtent, bool vertical)
{
    // horizontal: 0 left, 1 centre, 2 right, 5 centred on the text; vertical: 3 top, 1, 4, 8 the same
    const int nearCode = vertical ? 3 : 0;
    const int farCode = vertical ? 4 : 2;
    const int onText = vertical ? 8 : 5;
    if (alignment == nearCode)
        return 2;
    if (alignment == 1)
        return extentLessOne / 2;
    if (alignment == farCode)
        return extentLessOne - 2;
    if (alignment == onText)
        return (extentLessOne - textExtent) / 2;
    return 0;
}

void CButtonFileRecord::LabelPositionFromEditor(ButtonPartsRecord& button, const PanelFontDescription& font)
{
    ButtonLabelBlock& labels = m_ButtonLabelBlock;
    int32_t textWidth = button.m_ButtonSize.cx;
    int32_t textHeight = button.m_ButtonSize.cy;
    if (TextPartSteps::KeepsSeriesTextSettings(*this) && RecordLabelSteps::IsPlacedBySize(labels.m_FontKind, Series()))
    {
        // a size font is as wide as its size a character and twice as high, whatever the group's
        // magnification bytes hold
        const TextExtent extent = RecordLabelSteps::ExtentOf(m_Label1Text);
        textWidth = extent.longest * labels.m_HorizontalScale;
        textHeight = extent.lines * labels.m_HorizontalScale * 2;
    }
    else if (m_LabelFontValid != 1)
    {
        const TextExtent extent = RecordLabelSteps::ExtentOf(m_Label1Text);
        textWidth = static_cast<int32_t>(std::trunc(RecordLabelSteps::ScaleFactor(labels.m_HorizontalScale) *
                                                    extent.longest * font.width));
        textHeight = static_cast<int32_t>(
            std::trunc(RecordLabelSteps::ScaleFactor(labels.m_VerticalScale) * extent.lines * font.height));
    }
    const int horizontal = static_cast<int>(ButtonEditorFields::HorizontalAlignment(button));
    const int vertical = static_cast<int>(ButtonEditorFields::VerticalAlignment(button));
    labels.m_TextX = static_cast<uint16_t>(LabelOffset(horizontal, m_ButtonGeometry.m_Width, textWidth, false));
    labels.m_TextY = static_cast<uint16_t>(LabelOffset(vertical, m_ButtonGeometry.m_Height, textHeight, true));
}

uint32_t CButtonFileRecord::StoredLabelSize(const CString& text, int32_t dataLength, const CString& faceName) const
{
    uint32_t size = PaddedSize(text);
    if (m_LabelFontValid == 1)
        size += kBitmapBlocksSize + static_cast<uint32_t>(dataLength) + PaddedSize(faceName);
    return size;
}
} // namespace ser410
