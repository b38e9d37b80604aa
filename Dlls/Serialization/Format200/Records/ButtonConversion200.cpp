/*
 * Fills an editor button record from the stored pieces a caller has gathered in StoredButton200.
 * ButtonToEditor drives it: rectangle and state mode first, then the picture or design numbers,
 * the serial, the address and the style, then the design through the representation manager, and
 * the two texts last. The picture, font scale and style steps can also be called on their own.
 * Some stored values leave a field as it was, so the record must arrive initialised.
 */
#include "Format200/Records/ButtonConversion200.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format200/Records/PictureRenumbering200.h"
#include "Format200/Records/RunningNumbers200.h"
#include "Format200/Records/ValueMaps200.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr uint8_t kOwnAddressBit = 0x10;
constexpr int32_t kOwnAddressState = 2;
constexpr uint8_t kPicturesDisplay = 3;
constexpr uint8_t kPlainDisplay = 1;
constexpr uint8_t kNoDesign = 3;
constexpr uint8_t kHalfWidthFontType = 3;
constexpr int32_t kPictureKind = 1;
constexpr int32_t kPlainKind = 2;
constexpr int32_t kDesignKind = 0;
constexpr uint32_t kTextPositionX = 8;
constexpr uint32_t kTextPositionY = 5;

// The own-address bit wins over the number: flags of 0x10 give 2 whatever the first number is.
// Without it a first number of 0 gives 1 and any other number gives 0.
int32_t StateMode(const ButtonHeader200& header)
{
    if ((header.m_Flags & kOwnAddressBit) != 0)
        return kOwnAddressState;
    return header.m_FirstNumber == 0 ? 1 : 0;
}

// Needs DesignFlag already set, as the plain case picks its kind from it: flag 1 gives kind 2,
// flags 0 and 2 give kind 0. A display mode other than 1 or 3 changes neither the kind nor the
// numbers.
void DisplayToEditor(const StoredButton200& stored, ButtonPartsRecord& button)
{
    const ButtonHeader200& header = stored.header;
    int32_t& first = ButtonEditorFields::DesignA(button);
    int32_t& second = ButtonEditorFields::DesignB(button);
    if (header.m_DisplayMode == kPicturesDisplay)
    {
        button.DesignKind() = kPictureKind;
        // First before second: with a library list active each call takes the list's next number,
        // so swapping the calls would swap the two pictures.
        first = PictureNumberToEditor(header.m_FirstNumber, first, stored.pictures);
        second = PictureNumberToEditor(header.m_SecondNumber, second, stored.pictures);
    }
    else if (header.m_DisplayMode == kPlainDisplay)
    {
        button.DesignKind() = ButtonEditorFields::DesignFlag(button) == 1 ? kPlainKind : kDesignKind;
        first = header.m_FirstNumber;
        second = header.m_SecondNumber;
    }
}

} // namespace

void ButtonStyleToEditor(const ButtonStyle200& style, ButtonPartsRecord& button)
{
    button.FirstStateColour() = ColourValueOf(style.m_FirstColour, button.FirstStateColour());
    button.SecondStateColour() = ColourValueOf(style.m_SecondColour, button.SecondStateColour());
    const uint8_t fontType =
        RequestFontScale(button, style.m_FontType, style.m_HorizontalScale, style.m_VerticalScale);
    RecordLabelSteps::LabelFontToEditor(fontType, style.m_FontCode, button.PanelFontNumber());
    button.WeightChoice() = static_cast<uint32_t>(TextStyleCodeToModel(style.m_TextStyle));
    ButtonEditorFields::HorizontalAlignment(button) = kTextPositionX;
    ButtonEditorFields::VerticalAlignment(button) = kTextPositionY;
}

int32_t PictureNumberToEditor(int16_t stored, int32_t current, PictureRenumbering* pictures)
{
    if (pictures != nullptr)
        return pictures->Next();
    // Starts as current, so a request that writes nothing back leaves the number unchanged.
    int32_t picture = current;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER, static_cast<WPARAM>(stored),
               reinterpret_cast<LPARAM>(&picture));
    return picture;
}

uint8_t RequestFontScale(PartsRecord& part, uint8_t fontType, uint8_t horizontalCode, uint8_t verticalCode)
{
    // Only the width code has a half-width table; the height code takes the ordinary one for every
    // type. Type 3 answers 2, and the font request needs that answer, not the stored type.
    const bool halfWidth = fontType == kHalfWidthFontType;
    ButtonEditorFields::MagnificationX(part) =
        halfWidth ? HalfWidthScaleCodeToModel(horizontalCode) : ScaleCodeToModel(horizontalCode);
    ButtonEditorFields::MagnificationY(part) = ScaleCodeToModel(verticalCode);
    return halfWidth ? 2 : fontType;
}

void ButtonToEditor(const StoredButton200& stored, ButtonPartsRecord& button)
{
    const ButtonHeader200& header = stored.header;
    button.m_Comment = stored.comment;
    button.m_StartPoint = CPoint(stored.anchorX, stored.anchorY);
    button.m_EndPoint = CPoint(stored.anchorX + header.m_Width, stored.anchorY + header.m_Height);
    ButtonEditorFields::DesignFlag(button) = StateMode(header);
    DisplayToEditor(stored, button);
    ButtonEditorFields::Option1(button) = header.m_FlagByte == 1 ? 1 : 0;
    button.m_ObjectSerial = TakeRunningNumber(RunningNumber::ButtonObject);
    button.MainAddressHandle() = stored.addressHandle;
    ButtonStyleToEditor(stored.style, button);
    if (header.m_DesignMode != kNoDesign)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&stored.design),
                   reinterpret_cast<LPARAM>(&button));
    button.FirstStateLabel() = stored.firstText;
    button.SecondStateLabel() = stored.secondText;
}
} // namespace ser200
