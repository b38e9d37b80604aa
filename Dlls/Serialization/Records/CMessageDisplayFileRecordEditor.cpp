// The message display between its stored blocks and the editor's record: head, mode, alignment,
// level and message number, colours, font and scales, the design or pictures, the embedded values,
// the text cut at its placeholders and laid out in the design's text area, the tail and the two
// control addresses, and the display condition.
#include <algorithm>
#include <cstdlib>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/CMessageDisplayFileRecord.h"
#include "Records/MessageTextLayout.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/NumericEditorFields.h"
#include "Records/NumericPartSteps.h"
#include "Records/RecordColours.h"
#include "Records/RecordLabelSteps.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

using namespace NumericEditorFields;

namespace
{
constexpr int32_t kPictureDesign = 1, kNoDesign = 2;
constexpr uint8_t kPictureKind = 3, kNoDesignKind = 0;
// Stored in place of the plate colour and the second tail colour when the design is a picture or
// none.
constexpr uint8_t kNoColour = 248;
// A character cell of 8 is stored as size code 2; other cells are stored by their own number.
constexpr uint8_t kStoredLargeSize = 2, kLargeSize = 8;
constexpr uint8_t kBodyFlagBit = 0x01, kVerticalBit = 0x01, kTextFlagBBit = 0x02;
// The first control address owns two bits, which are set and cleared together. ToEditorObject
// counts it as used only when both are set, so 0x02 alone reads as unused.
constexpr uint8_t kSecondControlBit = 0x01, kFirstControlBits = 0x06;

// The message display's own fields and those of the part words it uses, by their roles.
struct MessageFields
{
    static CString& Text(MessageDisplayRecord& r) { return r.DisplayText(); }
    static uint32_t& MessageNumber(MessageDisplayRecord& r) { return r.MessageNumber(); }
    static uint32_t& UseMessageNumber(MessageDisplayRecord& r) { return r.MessageTextFlag(); }
    static uint32_t& UseControlAddress1(MessageDisplayRecord& r) { return r.FirstAddressFlag(); }
    static uint32_t& UseControlAddress2(MessageDisplayRecord& r) { return r.SecondAddressFlag(); }
    static uint32_t& TailColour1(MessageDisplayRecord& r) { return r.FirstColour(); }
    static uint32_t& TailColour2(MessageDisplayRecord& r) { return r.SecondColour(); }
    static uint32_t& ControlAddress1(MessageDisplayRecord& r) { return r.FirstAddressHandle(); }
    static uint32_t& ControlAddress2(MessageDisplayRecord& r) { return r.SecondAddressHandle(); }
    static uint32_t& HorizontalAlign(MessageDisplayRecord& r) { return r.PartsRecord::m_field18; }
    static uint32_t& Vertical(MessageDisplayRecord& r) { return r.Row3254Flag(); }
    static uint32_t& TextFlagB(MessageDisplayRecord& r) { return r.Row3256Flag(); }
    static uint32_t& BodyMode(MessageDisplayRecord& r) { return r.DataPartsRecord::m_field11[0]; }
    static uint32_t& BodyFlag3(MessageDisplayRecord& r) { return r.DataPartsRecord::m_field11[1]; }
    static uint8_t& TailByte(MessageDisplayRecord& r) { return r.DataPartsRecord::m_field10[1]; }
};

// The conversion to the file also writes to the editor's record, as LayoutFromEditor scales its
// corners, so the const is cast away. The type is not checked: the caller must pass a message
// display record.
MessageDisplayRecord& AsMessageDisplay(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MessageDisplayRecord&>(static_cast<const MessageDisplayRecord&>(editorRecord));
}

// The mask may hold several bits: clearing 0x06 in 0x07 leaves 0x01.
void SetBit(uint8_t& bits, uint8_t bit, bool set)
{
    bits = static_cast<uint8_t>(set ? bits | bit : bits & ~bit);
}

// The horizontal alignments 1, 5, 2, 7 and the vertical ones 1, 8, 4 as bits; 0 and 3 set none.
constexpr struct
{
    uint32_t code;
    uint8_t bits;
} kHorizontalBits[] = {{1, 0x01}, {5, 0x09}, {2, 0x02}, {7, 0x0A}}, kVerticalBits[] = {{1, 0x10}, {8, 0x90}, {4, 0x20}};

// Both directions share one byte: horizontal 5 gives 0x09 and vertical 8 gives 0x90, together
// 0x99. A code outside the tables adds no bits.
uint8_t AlignmentBits(uint32_t horizontal, uint32_t vertical)
{
    uint8_t bits = 0;
    for (const auto& row : kHorizontalBits)
        if (row.code == horizontal)
            bits |= row.bits;
    for (const auto& row : kVerticalBits)
        if (row.code == vertical)
            bits |= row.bits;
    return bits;
}

// The inverse of the horizontal table. Code 3 stores no bits and so comes back as 0. Bit 0x01 is
// tested first and wins if both low bits are set.
uint32_t HorizontalOf(uint8_t bits)
{
    if (bits & 0x01)
        return (bits & 0x08) ? 5 : 1;
    if (bits & 0x02)
        return (bits & 0x08) ? 7 : 2;
    return 0;
}

// Without bits the result is 3, so a vertical code of 0 comes back as 3. For example 0x90 gives 8,
// and 0x20 gives 4.
uint32_t VerticalOf(uint8_t bits)
{
    if (bits & 0x10)
        return (bits & 0x80) ? 8 : 1;
    return (bits & 0x20) ? 4 : 3;
}

CString MessageOf(uint32_t number)
{
    TextFontRecord message;
    // Any answer but 1 counts as no message and gives an empty text.
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, number, reinterpret_cast<LPARAM>(&message)) != 1)
        return CString();
    return message.m_Text;
}

int FontCodePage(int32_t fontNumber)
{
    int32_t codePage = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, static_cast<WPARAM>(fontNumber),
               reinterpret_cast<LPARAM>(&codePage));
    return codePage;
}

// The lines of the text as the hub splits texts for every component.
void SplitLines(const CString& text, CStringArray& lines)
{
    TextSplitRequest request;
    request.m_Value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&lines));
    request.m_field2 = text;
    request.m_field3 = "\r\n";
    request.m_field4 = 0;
    SendToSlot(SLOT_HUB, WM_HUB_SPLIT_TEXT, 0, reinterpret_cast<LPARAM>(&request));
}

int16_t PictureFileNumber(uint32_t picture, int16_t unchanged)
{
    // The number starts as the caller's value, so that value survives if the picture manager
    // writes nothing.
    int16_t number = unchanged;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, picture, reinterpret_cast<LPARAM>(&number));
    return number;
}

uint32_t PictureOfFileNumber(int16_t number, uint32_t unchanged)
{
    int32_t picture = static_cast<int32_t>(unchanged);
    // The number is widened with its sign before it becomes a message parameter, so -1 arrives as
    // -1 and not as 65535.
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER, static_cast<WPARAM>(static_cast<int32_t>(number)),
               reinterpret_cast<LPARAM>(&picture));
    return static_cast<uint32_t>(picture);
}

double HalfForZero(int32_t magnification)
{
    // A magnification of 0 means half size: 10 characters of 8 dots then take 40 dots instead of
    // 80.
    return magnification == 0 ? 0.5 : magnification;
}
} // namespace

void CMessageDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MessageDisplayRecord& display = AsMessageDisplay(editorRecord);
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = display.m_Comment;
    m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
    m_Head.m_HeadFlag = HeadFlag(display) == 1 ? 1 : 0;
    // This flag must be in the body before FontFromEditor and TextFromEditor run, since both
    // branch on it.
    const bool fromMessages = MessageFields::UseMessageNumber(display) == 1;
    m_Body.m_FromMessages = fromMessages ? 1 : 0;
    m_Body.m_AlignmentBits = AlignmentBits(MessageFields::HorizontalAlign(display), VerticalAlign(display));
    m_Body.m_MessageNumber = static_cast<int16_t>(MessageFields::MessageNumber(display));
    // The editor supplies level B alone; level A is passed as 0.
    SetLevelPair(0, LevelB(display));
    PanelFontDescription font;
    // The font comes before the text, because cutting the text needs the font's code page, and
    // before the scales below, which depend on the stored font number.
    FontFromEditor(display, font);
    TextFromEditor(display, font);
    m_Body.m_TextColour = ColourNumberOf(TextColour(display));
    const int32_t design = DesignType(display);
    m_Body.m_PlateColour = design == kPictureDesign || design == kNoDesign ? kNoColour : ColourNumberOf(PlateColour(display));
    m_Body.m_StyleCode = NumericPartSteps::StyleToFile(StyleCode(display));
    NumericPartSteps::MagnificationFromEditor(!RecordLabelSteps::IsVariableHeightFont(m_Body.m_FontNumber),
                                              MagnifyX(display), MagnifyY(display), OutlineFontSize(display),
                                              m_Body.m_VerticalScale, m_Body.m_HorizontalScale);
    SetBit(m_Body.m_TextFlags, kVerticalBit, MessageFields::Vertical(display) == 1);
    SetBit(m_Body.m_Flags, kBodyFlagBit, MessageFields::BodyFlag3(display) == 1);
    SetBit(m_Body.m_TextFlags, kTextFlagBBit, MessageFields::TextFlagB(display) == 1);
    // The absolute differences allow the corners to be in either order.
    std::array<int32_t, 2> size = {std::abs(display.m_EndPoint.x - display.m_StartPoint.x),
                                   std::abs(display.m_EndPoint.y - display.m_StartPoint.y)};
    ScaleWhileConverting(size);
    // The corners are inclusive, so one is added after scaling: x from 10 to 109 differs by 99 and
    // is stored as width 100 when nothing is scaled. ToEditorObject takes the one off again.
    m_Body.m_Width = static_cast<int16_t>(size[0] + 1);
    m_Body.m_Height = static_cast<int16_t>(size[1] + 1);
    DesignFromEditor(display);
    // The count was set by TextFromEditor. Each slot used is reset before it is filled, so nothing
    // from an earlier conversion stays in it.
    for (int i = 0; i < m_Body.m_ValueCount; ++i)
    {
        MessageItem& item = display.m_MessageItems[i];
        m_Slots[i] = EmbeddedValueSlot();
        m_Slots[i].m_WordCount = item.Number();
        m_Slots[i].m_Address = TagRefFromAddress(item.AddressHandle());
    }
    // The layout must follow the size above: it scales the editor's corners in place, and a size
    // taken from them afterwards would be scaled twice.
    LayoutFromEditor(display, font);
    DisplayConditionFromEditor(display.m_Trigger);
}

// The pieces and value count describe a text from the message file too, which is not stored.
void CMessageDisplayFileRecord::TextFromEditor(MessageDisplayRecord& display, const PanelFontDescription& font)
{
    m_MessageText = m_Body.m_FromMessages == 1 ? MessageOf(MessageFields::MessageNumber(display))
                                               : MessageFields::Text(display);
    MessageTextLayout::CutAtPlaceholders(m_MessageText, font.codePage, m_TextPieces);
    const uint32_t mode = MessageFields::BodyMode(display);
    // Modes other than 0 and 2 are not stored; the body then keeps the mode it had.
    if (mode == 0 || mode == 2)
        m_Body.m_Mode = static_cast<uint8_t>(mode);
    m_Body.m_PieceCount = StoredTableCount(static_cast<uint32_t>(m_TextPieces.GetSize()), kLargestBlockLength);
    m_Body.m_ValueCount =
        StoredTableCount(static_cast<uint32_t>(display.m_MessageItems.GetSize()), kMostEmbeddedValues);
}

// The font manager describes the editor's font: its stored number, size code, character cell and
// code page. A text from the message file takes the font the project database names for messages.
void CMessageDisplayFileRecord::FontFromEditor(MessageDisplayRecord& display, PanelFontDescription& font)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, Font1(display), 0);
    // The stored number is the starting value, so a request the font manager does not answer with
    // 1 leaves both the font number and the size code unchanged.
    uint8_t fontNumber = m_Body.m_FontNumber;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&request)) == 1)
    {
        font = PanelFontRequest::ReadDescription(request);
        fontNumber = PanelFontRequest::ReadFontType(request);
        m_Body.m_SizeCode = font.cell == kLargeSize ? kStoredLargeSize : font.cell;
    }
    // The code page is set after the description, since assigning the whole description would
    // overwrite it.
    font.codePage = FontCodePage(Font1(display));
    // The size code above comes from the editor's font in both cases; only the font number differs
    // for a text from the message file.
    if (m_Body.m_FromMessages == 0)
    {
        m_Body.m_FontNumber = fontNumber;
        return;
    }
    int32_t value = 0;
    // An answered value of 0 selects font 2 and any other value font 1. Without an answer the font
    // number stays.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&value)) == 1)
        m_Body.m_FontNumber = value != 0 ? 1 : 2;
}

void CMessageDisplayFileRecord::DesignFromEditor(MessageDisplayRecord& display)
{
    CByteTripleArrays design;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&display),
               reinterpret_cast<LPARAM>(&design));
    const int32_t type = DesignType(display);
    if (type == kPictureDesign || type == kNoDesign)
    {
        // Pictures and empty designs have no design lists, so both counts are cleared and the two
        // kind bytes carry the choice: 3 for a picture, 0 for none.
        m_Body.m_CountB = m_Body.m_CountA = 0;
        const uint8_t kind = type == kPictureDesign ? kPictureKind : kNoDesignKind;
        m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = kind;
        m_Body.m_DesignWord = type == kPictureDesign ? static_cast<int16_t>(DesignPicture2(display) & 0xFFFF) : 0;
    }
    else
    {
        DesignListsFromAttributes(design, m_Body.m_CountB, m_Body.m_CountA);
        m_Body.m_DesignWord = static_cast<int16_t>(design.m_FirstValue);
    }
    if (type == kPictureDesign)
    {
        // Each call falls back on the word already there. Picture 1's file number wins if the
        // manager gives one, then picture 2's, and last the low 16 bits of picture 2's own number
        // set above.
        m_Body.m_DesignWord = PictureFileNumber(DesignPicture2(display), m_Body.m_DesignWord);
        m_Body.m_DesignWord = PictureFileNumber(DesignPicture1(display), m_Body.m_DesignWord);
    }
}

// The corners follow a running model conversion in the editor record too, so that the text is laid
// out in the converted text area.
void CMessageDisplayFileRecord::LayoutFromEditor(MessageDisplayRecord& display, const PanelFontDescription& font)
{
    for (CPoint* corner : {&display.m_StartPoint, &display.m_EndPoint})
    {
        std::array<int32_t, 2> pair = {corner->x, corner->y};
        ScaleWhileConverting(pair);
        corner->x = pair[0];
        corner->y = pair[1];
    }
    // The text area is asked for after the corners are scaled, so it belongs to the converted
    // size. It stays all zero if the call fills nothing in.
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&display),
               reinterpret_cast<LPARAM>(area));
    CStringArray lines;
    SplitLines(m_MessageText, lines);
    const int32_t widest = MessageTextLayout::WidestLine(lines, WordCounts(), font.codePage);
    int32_t lineCount = MessageTextLayout::LineCount(lines);
    const double mx = HalfForZero(MagnifyX(display));
    const double my = HalfForZero(MagnifyY(display));
    // The size is characters times cell times magnification: a widest line of 10 in cells 8 wide
    // at factor 2 gives 160, and 3 lines of height 16 at factor 1 give 48. Fractions are cut off.
    int32_t width = static_cast<int32_t>(widest * font.width * mx);
    int32_t height = static_cast<int32_t>(lineCount * font.height * my);
    // Vertical text swaps the axes: the line count gives the width and the widest line the height.
    // In a wide code page each line counts twice, so 3 lines in cells 8 wide take 6 * 8 = 48 dots
    // at factor 1.
    if (m_Body.m_TextFlags & kVerticalBit)
    {
        if (MessageTextLayout::IsWideCodePage(font.codePage))
            lineCount *= 2;
        width = static_cast<int32_t>(lineCount * font.width * mx);
        height = static_cast<int32_t>(widest * font.height * my);
    }
    const RECT textArea = {area[0], area[1], area[2], area[3]};
    MessageTextLayout::PlaceText(static_cast<int32_t>(MessageFields::HorizontalAlign(display)),
                                 static_cast<int32_t>(VerticalAlign(display)), textArea, width, height, m_Body);
    // The text of a numbered message is dropped only here, because the line splitting above still
    // measures it.
    if (m_Body.m_FromMessages == 1)
        m_MessageText.Empty();
    TailFromEditor(display, textArea);
}

void CMessageDisplayFileRecord::TailFromEditor(MessageDisplayRecord& display, const RECT& textArea)
{
    // A flag other than 0 or 1 leaves the stored bits alone, here and for the second address.
    const uint32_t first = MessageFields::UseControlAddress1(display);
    if (first == 0 || first == 1)
        SetBit(m_Tail.m_ControlFlags, kFirstControlBits, first == 1);
    const uint32_t second = MessageFields::UseControlAddress2(display);
    if (second == 0 || second == 1)
        SetBit(m_Tail.m_ControlFlags, kSecondControlBit, second == 1);
    m_Tail.m_Colour1 = ColourNumberOf(MessageFields::TailColour1(display));
    const int32_t design = DesignType(display);
    // The same rule as for the plate colour in FromEditorObject: picture and empty designs store
    // the no-colour number.
    m_Tail.m_Colour2 = design == kPictureDesign || design == kNoDesign
                           ? kNoColour
                           : ColourNumberOf(MessageFields::TailColour2(display));
    m_Tail.m_TailByte = MessageFields::TailByte(display);
    // The area comes from LayoutFromEditor, so the stored tail and the placed text use the same
    // rectangle. Its sides are narrowed to 16 bits.
    m_Tail.m_TextArea = {static_cast<int16_t>(textArea.left), static_cast<int16_t>(textArea.top),
                         static_cast<int16_t>(textArea.right), static_cast<int16_t>(textArea.bottom)};
    m_ControlAddress1 = TagRefFromAddress(MessageFields::ControlAddress1(display));
    m_ControlAddress2 = TagRefFromAddress(MessageFields::ControlAddress2(display));
}

void CMessageDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MessageDisplayRecord& display = AsMessageDisplay(editorRecord);
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    display.m_TypeCode = kKindCode;
    HeadFlag(display) = m_Head.m_HeadFlag == 1 ? 1 : 0;
    display.m_Comment = m_ObjectComment;
    // Just the two modes that TextFromEditor stores are handed over; another value leaves the
    // editor's mode as it is.
    if (m_Body.m_Mode == 0 || m_Body.m_Mode == 2)
        MessageFields::BodyMode(display) = m_Body.m_Mode;
    MessageFields::UseMessageNumber(display) = m_Body.m_FromMessages == 1 ? 1 : 0;
    MessageFields::HorizontalAlign(display) = HorizontalOf(m_Body.m_AlignmentBits);
    VerticalAlign(display) = VerticalOf(m_Body.m_AlignmentBits);
    GetLevelPair(editorRecord);
    // The number is widened with its sign, so a stored -1 becomes 0xFFFFFFFF in the editor and is
    // stored as -1 again.
    MessageFields::MessageNumber(display) = static_cast<uint32_t>(static_cast<int32_t>(m_Body.m_MessageNumber));
    TextColour(display) = ColourValueOf(m_Body.m_TextColour, TextColour(display));
    PlateColour(display) = ColourValueOf(m_Body.m_PlateColour, PlateColour(display));
    FontToEditor(display);
    MessageFields::Vertical(display) = m_Body.m_TextFlags & kVerticalBit ? 1 : 0;
    MessageFields::BodyFlag3(display) = m_Body.m_Flags & kBodyFlagBit ? 1 : 0;
    MessageFields::TextFlagB(display) = m_Body.m_TextFlags & kTextFlagBBit ? 1 : 0;
    // The end corner is the anchor plus the stored size less one: anchor 10 and width 100 give
    // 109, which undoes the one added when storing.
    display.m_EndPoint.x = m_Anchor[0] + m_Body.m_Width - 1;
    display.m_EndPoint.y = m_Anchor[1] + m_Body.m_Height - 1;
    DesignToEditor(display);
    // The list is emptied first, so converting into a record that already holds values does not
    // append to them.
    display.m_MessageItems.RemoveAll();
    // The second limit guards the slot array, as the count may come from a file and exceed it.
    for (size_t i = 0; i < m_Body.m_ValueCount && i < kMostEmbeddedValues; ++i)
    {
        MessageItem item;
        item.AddressHandle() = RegisterTagRef(m_Slots[i].m_Address);
        item.Number() = m_Slots[i].m_WordCount;
        display.m_MessageItems.Add(item);
    }
    MessageFields::Text(display) = m_MessageText;
    // Both bits are required, matching the way TailFromEditor sets them as a pair.
    MessageFields::UseControlAddress1(display) =
        (m_Tail.m_ControlFlags & kFirstControlBits) == kFirstControlBits ? 1 : 0;
    MessageFields::UseControlAddress2(display) = m_Tail.m_ControlFlags & kSecondControlBit ? 1 : 0;
    MessageFields::TailColour1(display) = ColourValueOf(m_Tail.m_Colour1, MessageFields::TailColour1(display));
    MessageFields::TailColour2(display) = ColourValueOf(m_Tail.m_Colour2, MessageFields::TailColour2(display));
    MessageFields::TailByte(display) = m_Tail.m_TailByte;
    MessageFields::ControlAddress1(display) = RegisterTagRef(m_ControlAddress1);
    MessageFields::ControlAddress2(display) = RegisterTagRef(m_ControlAddress2);
    DisplayConditionToEditor(display.m_Trigger);
}

void CMessageDisplayFileRecord::FontToEditor(MessageDisplayRecord& display) const
{
    int32_t fontNumber = 0;
    // The editor keeps its present font when the font manager finds no number for the stored type.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, m_Body.m_FontNumber,
                   reinterpret_cast<LPARAM>(&fontNumber)) == 1)
        Font1(display) = fontNumber;
    StyleCode(display) = NumericPartSteps::StyleToEditor(m_Body.m_StyleCode);
    // For a variable-height font the horizontal scale holds the outline size, and the editor's
    // magnifications are left alone. Other fonts use both scales as magnifications.
    if (RecordLabelSteps::IsVariableHeightFont(m_Body.m_FontNumber))
        OutlineFontSize(display) = m_Body.m_HorizontalScale;
    else
    {
        MagnifyY(display) = NumericPartSteps::MagnificationToEditor(m_Body.m_VerticalScale);
        MagnifyX(display) = NumericPartSteps::MagnificationToEditor(m_Body.m_HorizontalScale);
    }
}

void CMessageDisplayFileRecord::DesignToEditor(MessageDisplayRecord& display)
{
    CByteTripleArrays design =
        DesignAttributesFromLists(m_Body.m_CountB, m_Body.m_CountA, static_cast<uint16_t>(m_Body.m_DesignWord));
    // The design is applied before the type is set, so the type chosen below from the stored kinds
    // is the one that stays.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&display));
    // Both kind bytes must agree to mean a picture or no design. A mixed pair, such as 3 and 0,
    // falls through to type 0.
    if (m_Body.m_DesignKind1 == kPictureKind && m_Body.m_DesignKind2 == kPictureKind)
    {
        DesignType(display) = kPictureDesign;
        // One file number is stored for both pictures, so each is looked up from it. A picture
        // keeps its present value if the manager writes no answer.
        DesignPicture2(display) = PictureOfFileNumber(m_Body.m_DesignWord, DesignPicture2(display));
        DesignPicture1(display) = PictureOfFileNumber(m_Body.m_DesignWord, DesignPicture1(display));
    }
    else if (m_Body.m_DesignKind1 == kNoDesignKind && m_Body.m_DesignKind2 == kNoDesignKind)
        DesignType(display) = kNoDesign;
    else
        DesignType(display) = 0;
}
