// The message display between its stored blocks and the editor's record: head, mode, alignment,
// level and message number, colours, font and scales, the design or pictures, the embedded values,
// the text cut at its placeholders and laid out in the design's text area, the tail and the two
// control addresses, and the display condition.
#include <cstdlib>

#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/MessageTextLayout.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "SlotTable.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"

using namespace NumericEditorFields;
using namespace MessagePartSteps;

namespace
{
constexpr uint8_t kBodyFlagBit = 0x01, kVerticalBit = 0x01, kTextFlagBBit = 0x02;
constexpr uint8_t kSecondControlBit = 0x01, kFirstControlBits = 0x06;

MessageDisplayRecord& AsMessageDisplay(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MessageDisplayRecord&>(static_cast<const MessageDisplayRecord&>(editorRecord));
}

void SetBit(uint8_t& bits, uint8_t bit, bool set)
{
    bits = static_cast<uint8_t>(set ? bits | bit : bits & ~bit);
}

MessagePartSteps::DesignBytes DesignOf(MessageDisplayBody& body)
{
    return {body.m_DesignWord, body.m_DesignKind1, body.m_DesignKind2, body.m_CountB, body.m_CountA};
}

double HalfForZero(int32_t magnification)
{
    return magnification == 0 ? 0.5 : magnification;
}
} // namespace

bool CMessageDisplayFileRecord::WithoutDesignColour(MessageDisplayRecord& display) const
{
    return StoresDesignKinds() && IsWithoutDesignColour(display);
}

void CMessageDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MessageDisplayRecord& display = AsMessageDisplay(editorRecord);
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = display.m_Comment;
    m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
    m_Head.m_HeadFlag = HeadFlag(display) == 1 ? 1 : 0;
    const bool fromMessages = UseMessageNumber(display) == 1;
    m_Body.m_FromMessages = fromMessages ? 1 : 0;
    m_Body.m_AlignmentBits = AlignmentBits(HorizontalAlign(display), VerticalAlign(display));
    m_Body.m_MessageNumber = static_cast<int16_t>(display.MessageNumber());
    SetLevelPair(0, LevelB(display));
    const PanelFontDescription font =
        FontFromEditor(*this, display, fromMessages, m_Body.m_SizeCode, m_Body.m_FontNumber, true);
    TextFromEditor(display, font);
    m_Body.m_TextColour = ColourNumberOf(TextColour(display));
    m_Body.m_PlateColour = WithoutDesignColour(display) ? kNoColour : ColourNumberOf(PlateColour(display));
    m_Body.m_StyleCode = NumericPartSteps::StyleToFile(StyleCode(display));
    NumericPartSteps::MagnificationFromEditor(
        !RecordLabelSteps::IsPointSizedFontKind(m_Body.m_FontNumber, *this), MagnifyX(display),
        MagnifyY(display), OutlineFontSize(display), m_Body.m_VerticalScale, m_Body.m_HorizontalScale);
    if (Profile().recordFields.messageVerticalText)
        SetBit(m_Body.m_TextFlags, kVerticalBit, Vertical(display) == 1);
    if (Profile().recordFields.messageDisplayOption)
        SetBit(m_Body.m_Flags, kBodyFlagBit, display.m_PlacementOption == 1);
    SetBit(m_Body.m_TextFlags, kTextFlagBBit, TextFlagB(display) == 1);
    std::array<int32_t, 2> size = {std::abs(display.m_EndPoint.x - display.m_StartPoint.x),
                                   std::abs(display.m_EndPoint.y - display.m_StartPoint.y)};
    ScaleWhileConverting(size);
    m_Body.m_Width = static_cast<int16_t>(size[0] + 1);
    m_Body.m_Height = static_cast<int16_t>(size[1] + 1);
    if (StoresDesignKinds())
        MessagePartSteps::DesignFromEditor(*this, display, DesignOf(m_Body));
    else
        MessagePartSteps::DesignListsFromEditor(*this, display, DesignOf(m_Body));
    for (int i = 0; i < m_Body.m_ValueCount; ++i)
    {
        MessageItem& item = display.m_Variables[i];
        m_Slots[i] = EmbeddedValueSlot();
        m_Slots[i].m_WordCount = item.Number();
        m_Slots[i].m_Address = TagRefFromAddress(item.AddressHandle());
    }
    LayoutFromEditor(display, font);
    DisplayConditionFromEditor(display.m_Trigger);
}

// The pieces and value count describe a text from the message file too, which is not stored.
void CMessageDisplayFileRecord::TextFromEditor(MessageDisplayRecord& display, const PanelFontDescription& font)
{
    m_MessageText = m_Body.m_FromMessages == 1 ? MessageTextOf(display.MessageNumber())
                                               : display.DisplayText();
    MessageTextLayout::CutAtPlaceholders(m_MessageText, font.codePage, m_TextPieces);
    const uint32_t mode = BodyMode(display);
    if (mode == 0 || mode == 2)
        m_Body.m_Mode = static_cast<uint8_t>(mode);
    m_Body.m_PieceCount = StoredTableCount(static_cast<uint32_t>(m_TextPieces.GetSize()), kLargestBlockLength);
    m_Body.m_ValueCount =
        StoredTableCount(static_cast<uint32_t>(display.m_Variables.GetSize()), kMostEmbeddedValues);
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
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&display),
               reinterpret_cast<LPARAM>(area));
    CStringArray lines;
    SplitLines(m_MessageText, lines);
    const int32_t widest = MessageTextLayout::WidestLine(lines, WordCounts(), font.codePage);
    int32_t lineCount = MessageTextLayout::LineCount(lines);
    const double mx = HalfForZero(MagnifyX(display));
    const double my = HalfForZero(MagnifyY(display));
    int32_t width = static_cast<int32_t>(widest * font.width * mx);
    int32_t height = static_cast<int32_t>(lineCount * font.height * my);
    if (Profile().recordFields.messageVerticalText && (m_Body.m_TextFlags & kVerticalBit) != 0)
    {
        if (MessageTextLayout::IsWideCodePage(font.codePage))
            lineCount *= 2;
        width = static_cast<int32_t>(lineCount * font.width * mx);
        height = static_cast<int32_t>(widest * font.height * my);
    }
    const RECT textArea = {area[0], area[1], area[2], area[3]};
    MessageTextLayout::PlaceText(static_cast<int32_t>(HorizontalAlign(display)),
                                 static_cast<int32_t>(VerticalAlign(display)), textArea, width, height, m_Body);
    if (m_Body.m_FromMessages == 1)
        m_MessageText.Empty();
    TailFromEditor(display, textArea);
}

void CMessageDisplayFileRecord::TailFromEditor(MessageDisplayRecord& display, const RECT& textArea)
{
    const uint32_t first = display.FirstAddressFlag();
    if (first == 0 || first == 1)
        SetBit(m_Tail.m_ControlFlags, kFirstControlBits, first == 1);
    const uint32_t second = display.SecondAddressFlag();
    if (second == 0 || second == 1)
        SetBit(m_Tail.m_ControlFlags, kSecondControlBit, second == 1);
    m_Tail.m_Colour1 = ColourNumberOf(display.FirstColour());
    m_Tail.m_Colour2 = WithoutDesignColour(display) ? kNoColour : ColourNumberOf(display.SecondColour());
    m_Tail.m_TailByte = TailByte(display);
    m_Tail.m_TextArea = {static_cast<int16_t>(textArea.left), static_cast<int16_t>(textArea.top),
                         static_cast<int16_t>(textArea.right), static_cast<int16_t>(textArea.bottom)};
    m_ControlAddress1 = TagRefFromAddress(display.FirstAddressHandle());
    m_ControlAddress2 = TagRefFromAddress(display.SecondAddressHandle());
}

void CMessageDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MessageDisplayRecord& display = AsMessageDisplay(editorRecord);
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    display.m_TypeCode = kKindCode;
    HeadFlag(display) = m_Head.m_HeadFlag == 1 ? 1 : 0;
    display.m_Comment = m_ObjectComment;
    if (m_Body.m_Mode == 0 || m_Body.m_Mode == 2)
        BodyMode(display) = m_Body.m_Mode;
    UseMessageNumber(display) = m_Body.m_FromMessages == 1 ? 1 : 0;
    HorizontalAlign(display) = HorizontalOf(m_Body.m_AlignmentBits);
    VerticalAlign(display) = VerticalOf(m_Body.m_AlignmentBits);
    GetLevelPair(editorRecord);
    display.MessageNumber() = static_cast<uint32_t>(static_cast<int32_t>(m_Body.m_MessageNumber));
    TextColour(display) = ColourValueOf(m_Body.m_TextColour, TextColour(display));
    PlateColour(display) = ColourValueOf(m_Body.m_PlateColour, PlateColour(display));
    MessagePartSteps::FontToEditor(m_Body.m_FontNumber, m_Body.m_SizeCode, m_Body.m_StyleCode,
                                   m_Body.m_VerticalScale, m_Body.m_HorizontalScale, display, *this);
    if (Profile().recordFields.messageVerticalText)
        Vertical(display) = m_Body.m_TextFlags & kVerticalBit ? 1 : 0;
    if (Profile().recordFields.messageDisplayOption)
        display.m_PlacementOption = m_Body.m_Flags & kBodyFlagBit ? 1 : 0;
    TextFlagB(display) = m_Body.m_TextFlags & kTextFlagBBit ? 1 : 0;
    display.m_EndPoint.x = m_Anchor[0] + m_Body.m_Width - 1;
    display.m_EndPoint.y = m_Anchor[1] + m_Body.m_Height - 1;
    MessagePartSteps::DesignToEditor(*this, DesignOf(m_Body), display, StoresDesignKinds());
    display.m_Variables.RemoveAll();
    for (size_t i = 0; i < m_Body.m_ValueCount && i < kMostEmbeddedValues; ++i)
    {
        MessageItem item;
        item.AddressHandle() = RegisterTagRef(m_Slots[i].m_Address);
        item.Number() = m_Slots[i].m_WordCount;
        display.m_Variables.Add(item);
    }
    display.DisplayText() = m_MessageText;
    display.FirstAddressFlag() =
        (m_Tail.m_ControlFlags & kFirstControlBits) == kFirstControlBits ? 1 : 0;
    display.SecondAddressFlag() = m_Tail.m_ControlFlags & kSecondControlBit ? 1 : 0;
    display.FirstColour() = ColourValueOf(m_Tail.m_Colour1, display.FirstColour());
    display.SecondColour() = ColourValueOf(m_Tail.m_Colour2, display.SecondColour());
    TailByte(display) = m_Tail.m_TailByte;
    display.FirstAddressHandle() = RegisterTagRef(m_ControlAddress1);
    display.SecondAddressHandle() = RegisterTagRef(m_ControlAddress2);
    DisplayConditionToEditor(display.m_Trigger);
}
