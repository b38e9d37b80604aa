/*
 * Converts alignment, font and design between a message part's stored bytes and the editor's
 * record, one function for each direction. What the bytes alone cannot tell is asked of the font,
 * picture, message and representation managers by slot messages that fill a local variable passed
 * by address. The design goes out as two list counts, two kind bytes and one word, and the kind
 * bytes decide on the way back whether the part has pictures, no design or a design from the
 * lists.
 */
#include "Records/InputsAndDisplays/MessagePartSteps.h"

#include "FormatProfile.h"
#include "HubTextSplit.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

using namespace NumericEditorFields;

namespace
{
constexpr int32_t kPictureDesign = 1, kNoDesign = 2;
constexpr uint8_t kPictureKind = 3, kNoDesignKind = 0;

// Codes 5, 7 and 8 share the low bits of 1, 2 and 1 and add a marker, 0x08 or 0x80, which the
// reverse functions test.
constexpr struct
{
    uint32_t code;
    uint8_t bits;
} kHorizontalBits[] = {{1, 0x01}, {5, 0x09}, {2, 0x02}, {7, 0x0A}}, kVerticalBits[] = {{1, 0x10}, {8, 0x90}, {4, 0x20}};

int16_t PictureFileNumber(uint32_t picture, int16_t unchanged)
{
    // The fallback is put in first, so it is the result when the manager writes nothing.
    int16_t number = unchanged;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, picture, reinterpret_cast<LPARAM>(&number));
    return number;
}

uint32_t PictureOfFileNumber(int16_t number, uint32_t unchanged)
{
    int32_t picture = static_cast<int32_t>(unchanged);
    // The cast through int32_t keeps the sign of the 16-bit number when it widens to WPARAM.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER,
               static_cast<WPARAM>(static_cast<int32_t>(number)), reinterpret_cast<LPARAM>(&picture));
    return static_cast<uint32_t>(picture);
}
} // namespace

namespace MessagePartSteps
{
uint8_t AlignmentBits(uint32_t horizontal, uint32_t vertical)
{
    // Horizontal 7 and vertical 8 give 0x0A | 0x90 = 0x9A; a code in neither table adds no bits.
    uint8_t bits = 0;
    for (const auto& row : kHorizontalBits)
        if (row.code == horizontal)
            bits |= row.bits;
    for (const auto& row : kVerticalBits)
        if (row.code == vertical)
            bits |= row.bits;
    return bits;
}

uint32_t HorizontalOf(uint8_t bits)
{
    if (bits & 0x01)
        return (bits & 0x08) ? 5 : 1;
    if (bits & 0x02)
        return (bits & 0x08) ? 7 : 2;
    return 0;
}

uint32_t VerticalOf(uint8_t bits)
{
    if (bits & 0x10)
        return (bits & 0x80) ? 8 : 1;
    // Vertical 3 is stored as no bits at all, so every byte without 0x10 and 0x20 reads back as 3.
    return (bits & 0x20) ? 4 : 3;
}

bool IsWithoutDesignColour(const DataPartsRecord& part)
{
    return part.m_AppearanceMode == kPictureDesign || part.m_AppearanceMode == kNoDesign;
}

PanelFontDescription FontFromEditor(const CFileRecord& record, PartsRecord& part, bool fromMessages,
                                    uint8_t& sizeCode, uint8_t& fontNumber, bool storesFontCode)
{
    PanelFontDescription font = RecordLabelSteps::LabelFontFromEditor(
        Font1(part), fromMessages, sizeCode, fontNumber, storesFontCode, record.Profile().recordFields.olderMessageFonts);
    font.codePage = FontCodePage(Font1(part));
    return font;
}

void FontToEditor(uint8_t fontNumber, uint8_t fontCode, uint8_t styleCode, uint8_t verticalScale,
                  uint8_t horizontalScale, DataPartsRecord& part, const CFileRecord& record)
{
    // Works on an unsigned copy that starts with the editor's present font, because the record
    // keeps the number signed.
    uint32_t font = static_cast<uint32_t>(Font1(part));
    RecordLabelSteps::LabelFontToEditor(fontNumber, fontCode, font);
    Font1(part) = static_cast<int32_t>(font);
    StyleCode(part) = NumericPartSteps::StyleToEditor(styleCode);
    // The horizontal scale byte has two meanings: a dot size for a point-sized font, else a
    // magnification code. The font number decides, and the fields of the other meaning are left as
    // they were.
    if (RecordLabelSteps::IsPointSizedFontKind(fontNumber, record))
        OutlineFontSize(part) = horizontalScale;
    else
    {
        MagnifyY(part) = NumericPartSteps::MagnificationToEditor(verticalScale);
        MagnifyX(part) = NumericPartSteps::MagnificationToEditor(horizontalScale);
    }
}

// A picture design stores the file number of the first picture, asked after the second's.
namespace
{
void ListsFromAttributes(CPartFileRecord& record, CByteTripleArrays& attributes, const DesignBytes& design)
{
    // DesignBytes holds references, so the caller's stored bytes are written although the struct
    // is const. The kind bytes are not touched here.
    record.DesignListsFromAttributes(attributes, design.countB, design.countA);
    design.word = static_cast<int16_t>(attributes.m_FirstValue);
}
} // namespace

void DesignListsFromEditor(CPartFileRecord& record, DataPartsRecord& part, const DesignBytes& design)
{
    CByteTripleArrays attributes;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&attributes));
    ListsFromAttributes(record, attributes, design);
}

void DesignFromEditor(CPartFileRecord& record, DataPartsRecord& part, const DesignBytes& design, bool withPlain)
{
    CByteTripleArrays attributes;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&attributes));
    // Without plain parts, type 2 is handled as 0, so its lists are taken from the manager instead
    // of being cleared.
    const int32_t type = DesignType(part) == kNoDesign && !withPlain ? 0 : DesignType(part);
    if (type == kPictureDesign || type == kNoDesign)
    {
        design.countB = design.countA = 0;
        design.kind1 = design.kind2 = type == kPictureDesign ? kPictureKind : kNoDesignKind;
        // The low 16 bits of the picture number are only a starting value, which stays if the
        // manager answers neither request below.
        design.word = type == kPictureDesign ? static_cast<int16_t>(DesignPicture2(part) & 0xFFFF) : 0;
    }
    else
        ListsFromAttributes(record, attributes, design);
    if (type == kPictureDesign)
    {
        design.word = PictureFileNumber(DesignPicture2(part), design.word);
        // The second picture's file number goes in as the fallback, so it remains when the first
        // picture yields none.
        design.word = PictureFileNumber(DesignPicture1(part), design.word);
    }
}

void DesignToEditor(const CPartFileRecord& record, const DesignBytes& design, DataPartsRecord& part, bool withPlain)
{
    // The cast to uint16_t stops a negative word from being sign-extended: -1 is passed as 65535.
    CByteTripleArrays attributes =
        record.DesignAttributesFromLists(design.countB, design.countA, static_cast<uint16_t>(design.word));
    // The design is applied before the type is set, so the type chosen below from the kind bytes
    // is the one that stays.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&attributes),
               reinterpret_cast<LPARAM>(&part));
    // Both kind bytes must agree: 3 and 3 mean pictures, while 3 and 0 fall through to type 0.
    if (design.kind1 == kPictureKind && design.kind2 == kPictureKind)
    {
        DesignType(part) = kPictureDesign;
        // One file number is stored for both pictures, so both are looked up from the same word;
        // each keeps its present value when the manager writes nothing.
        DesignPicture2(part) = PictureOfFileNumber(design.word, DesignPicture2(part));
        DesignPicture1(part) = PictureOfFileNumber(design.word, DesignPicture1(part));
    }
    else if (withPlain && design.kind1 == kNoDesignKind && design.kind2 == kNoDesignKind)
        DesignType(part) = kNoDesign;
    else
        DesignType(part) = 0;
}

CString MessageTextOf(uint32_t number)
{
    TextFontRecord message;
    // Only the answer 1 counts as found; with any other the message record is ignored.
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, number, reinterpret_cast<LPARAM>(&message)) != 1)
        return CString();
    return message.m_Text;
}

int FontCodePage(int32_t fontNumber)
{
    // Stays 0 when the font manager writes nothing, which MessageTextLayout takes as a font
    // without lead bytes.
    int32_t codePage = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, static_cast<WPARAM>(fontNumber),
               reinterpret_cast<LPARAM>(&codePage));
    return codePage;
}

void SplitLines(const CString& text, CStringArray& lines)
{
    HubTextSplit::Split(text, "\r\n", false, lines);
}
} // namespace MessagePartSteps
