// The message switch between its stored blocks and the editor's record: head, message source and
// switch address, colours, font and scales, flags, alignment and level, the design, the messages
// with their colours and texts, the text anchor in the design's text area, the operation condition.
#include <algorithm>
#include <cstdlib>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/MessageTextLayout.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "SlotTable.h"

using namespace NumericEditorFields;
using namespace MessagePartSteps;

namespace
{
// Bits of the body's text flags. The vertical bit is written, read and used in the layout only
// where the profile has vertical message text.
constexpr uint8_t kVerticalBit = 0x01, kTextFlagBBit = 0x02;
constexpr uint8_t kPictureKind = 3;

// The cast is unchecked, so the record has to be a message switch. Dropping const matters:
// LayoutFromEditor moves the corner points of the record FromEditorObject was given as const.
MessageSwitchRecord& AsMessageSwitch(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MessageSwitchRecord&>(static_cast<const MessageSwitchRecord&>(editorRecord));
}

// Leaves the other bits alone: clearing 0x01 in 0x03 gives 0x02.
void SetBit(uint8_t& bits, uint8_t bit, bool set)
{
    bits = static_cast<uint8_t>(set ? bits | bit : bits & ~bit);
}

// Filled by position, with count B ahead of count A as in SerializeDesignLists; swapping them
// would exchange the two lists' counts.
MessagePartSteps::DesignBytes DesignOf(MessageSwitchBody& body)
{
    return {body.m_DesignWord, body.m_DesignKind1, body.m_DesignKind2, body.m_CountB, body.m_CountA};
}

// A magnification of 0 stands for half size: a font 8 wide then counts 4 for each character.
double HalfForZero(int32_t magnification)
{
    return magnification == 0 ? 0.5 : magnification;
}

// Both kinds have to say picture; one alone counts as an ordinary design.
bool IsPictureDesign(const MessageSwitchBody& body)
{
    return body.m_DesignKind1 == kPictureKind && body.m_DesignKind2 == kPictureKind;
}
} // namespace

// A layout that keeps the design kinds zero always answers false here, so its plate and message
// colours are stored as the editor has them.
bool CMessageSwitchFileRecord::WithoutDesignColour(const MessageSwitchRecord& messages) const
{
    return StoresDesignKinds() && IsWithoutDesignColour(messages);
}

void CMessageSwitchFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MessageSwitchRecord& messages = AsMessageSwitch(editorRecord);
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = messages.m_Comment;
    // Measures the comment too, so it has to come after the comment is taken over.
    m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
    m_Head.m_HeadFlag = HeadFlag(messages) == 1 ? 1 : 0;
    m_Count.m_Count = static_cast<int16_t>(messages.m_Entries.GetSize());
    // A kind above 1 is not taken and leaves the stored source as it was; ToEditorObject keeps the
    // same limit.
    if (messages.SwitchKind() <= 1)
        m_Count.m_Source = static_cast<uint8_t>(messages.SwitchKind());
    m_SwitchAddress = TagRefFromAddress(messages.SwitchAddressHandle());
    m_Body.m_TextColour = ColourNumberOf(TextColour(messages));
    m_Body.m_PlateColour = WithoutDesignColour(messages) ? kNoColour : ColourNumberOf(PlateColour(messages));
    const bool fromMessages = UseMessageNumber(messages) == 1;
    // Has to come before the scales and the layout: both test the font number, and the layout
    // measures the texts with the font returned here.
    const PanelFontDescription font =
        FontFromEditor(*this, messages, fromMessages, m_Body.m_SizeCode, m_Body.m_FontNumber, true);
    m_Body.m_StyleCode = NumericPartSteps::StyleToFile(StyleCode(messages));
    NumericPartSteps::MagnificationFromEditor(
        !RecordLabelSteps::IsPointSizedFontKind(m_Body.m_FontNumber, *this), MagnifyX(messages),
        MagnifyY(messages), OutlineFontSize(messages), m_Body.m_VerticalScale, m_Body.m_HorizontalScale);
    // Without vertical text in the profile the bit keeps the value it had, instead of being
    // cleared.
    if (Profile().recordFields.messageVerticalText)
        SetBit(m_Body.m_TextFlags, kVerticalBit, Vertical(messages) == 1);
    SetBit(m_Body.m_TextFlags, kTextFlagBBit, TextFlagB(messages) == 1);
    m_Body.m_AlignmentBits = AlignmentBits(HorizontalAlign(messages), VerticalAlign(messages));
    // Has to be set before MessagesFromEditor, which decides by it whether the texts are stored.
    m_Body.m_FromMessages = fromMessages ? 1 : 0;
    SetLevelPair(0, LevelB(messages));
    m_Body.m_TailByte = TailByte(messages);
    if (StoresDesignKinds())
        MessagePartSteps::DesignFromEditor(*this, messages, DesignOf(m_Body));
    else
        MessagePartSteps::DesignListsFromEditor(*this, messages, DesignOf(m_Body));
    // Fills the texts that LayoutFromEditor then measures, so the two calls cannot change places.
    MessagesFromEditor(messages);
    LayoutFromEditor(messages, font);
    OperationConditionFromEditor(messages.m_Trigger);
}

// Each entry names where its text starts among the padded texts of the editor's messages, which
// are stored only when they do not come from the message file.
void CMessageSwitchFileRecord::MessagesFromEditor(MessageSwitchRecord& messages)
{
    const bool stored = m_Body.m_FromMessages == 0;
    const bool withoutColour = WithoutDesignColour(messages);
    m_Entries.assign(static_cast<size_t>(messages.m_Entries.GetSize()), MessageSwitchEntry());
    // A message taken from the message file keeps an empty text here, as Serialize writes one text
    // for each entry.
    m_Texts.assign(m_Entries.size(), CString());
    uint32_t offset = 0;
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        TextBlockRecord& item = messages.m_Entries[static_cast<int>(i)];
        MessageSwitchEntry& entry = m_Entries[i];
        // Counted from the first text: padded sizes of 8, 4 and 12 give the offsets 0, 8 and 12.
        // The offsets follow the editor's texts even when the record stores empty ones.
        entry.m_TextOffset = static_cast<uint16_t>(offset);
        offset += PaddedSize(item.EntryText());
        entry.m_Colour1 = ColourNumberOf(item.FirstColour());
        // Only the second colour gives way to no colour; the first is stored in either case.
        entry.m_Colour2 = withoutColour ? kNoColour : ColourNumberOf(item.SecondColour());
        entry.m_OwnColours = item.EntryFlag() == 1 ? 1 : 0;
        entry.m_MessageNumber = static_cast<int16_t>(item.MessageNumber());
        if (stored)
            m_Texts[i] = item.EntryText();
    }
}

// The rectangle follows a running model conversion in the editor record too, so that the anchor is
// laid out in the converted text area; the widest line and the most lines of all messages size it.
void CMessageSwitchFileRecord::LayoutFromEditor(MessageSwitchRecord& messages, const PanelFontDescription& font)
{
    for (CPoint* corner : {&messages.m_StartPoint, &messages.m_EndPoint})
    {
        std::array<int32_t, 2> pair = {corner->x, corner->y};
        ScaleWhileConverting(pair);
        corner->x = pair[0];
        corner->y = pair[1];
    }
    // Stays all zero unless the receiver fills it in. The message hands over the editor's record
    // itself, so its corners have to be converted before this.
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&messages),
               reinterpret_cast<LPARAM>(area));
    m_Body.m_TextArea = {static_cast<int16_t>(area[0]), static_cast<int16_t>(area[1]), static_cast<int16_t>(area[2]),
                         static_cast<int16_t>(area[3])};
    // Both corners belong to the part, so corners at 10 and 29 give a width of 20; the absolute
    // value makes their order irrelevant.
    m_Body.m_Width = static_cast<int16_t>(std::abs(messages.m_EndPoint.x - messages.m_StartPoint.x) + 1);
    m_Body.m_Height = static_cast<int16_t>(std::abs(messages.m_EndPoint.y - messages.m_StartPoint.y) + 1);
    int32_t widest = 0;
    int32_t lines = 0;
    for (const CString& text : m_Texts)
    {
        CStringArray split;
        SplitLines(text, split);
        // The two maxima may come from different messages: one line of 10 and three lines of 4
        // make a block 10 wide and 3 lines high.
        widest = std::max(widest, MessageTextLayout::WidestLine(split, {}, 0));
        lines = std::max(lines, MessageTextLayout::LineCount(split));
    }
    const double mx = HalfForZero(MagnifyX(messages));
    const double my = HalfForZero(MagnifyY(messages));
    // Fractions are cut off after the whole product: 5 characters of a font 9 wide at half size
    // give 22, not 22.5.
    int32_t width = static_cast<int32_t>(widest * font.width * mx);
    int32_t height = static_cast<int32_t>(lines * font.height * my);
    // Tested before the placing by size, so vertical text is measured by its font's cells whatever
    // the font number.
    if (Profile().recordFields.messageVerticalText && (m_Body.m_TextFlags & kVerticalBit) != 0)
    {
        // Each line becomes a column, and in a wide code page a column takes two cells: two lines
        // of a font 8 wide need 32 instead of 16 at magnification 1.
        if (MessageTextLayout::IsWideCodePage(font.codePage))
            lines *= 2;
        // Lines now make the width and the longest line the height, replacing both values worked
        // out above.
        width = static_cast<int32_t>(lines * font.width * mx);
        height = static_cast<int32_t>(widest * font.height * my);
    }
    else if (RecordLabelSteps::IsPlacedBySize(m_Body.m_FontNumber, *this))
    {
        // Such a font is measured by the horizontal scale alone, each line twice as high as a
        // character is wide: scale 16 with 5 characters on 2 lines gives 80 by 64.
        width = m_Body.m_HorizontalScale * widest;
        height = 2 * lines * m_Body.m_HorizontalScale;
    }
    // Only the anchor is stored: placed on a cleared body, an alignment of no code anchors at 0.
    MessageDisplayBody placed;
    const RECT textArea = {area[0], area[1], area[2], area[3]};
    MessageTextLayout::PlaceText(static_cast<int32_t>(HorizontalAlign(messages)),
                                 static_cast<int32_t>(VerticalAlign(messages)), textArea, width, height, placed);
    m_Body.m_AnchorX = placed.m_AnchorX;
    m_Body.m_AnchorY = placed.m_AnchorY;
}

void CMessageSwitchFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MessageSwitchRecord& messages = AsMessageSwitch(editorRecord);
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    messages.m_TypeCode = kKindCode;
    HeadFlag(messages) = m_Head.m_HeadFlag == 1 ? 1 : 0;
    messages.m_Comment = m_ObjectComment;
    if (m_Count.m_Source <= 1)
        messages.SwitchKind() = m_Count.m_Source;
    messages.SwitchAddressHandle() = RegisterTagRef(m_SwitchAddress);
    // Undoes the width of LayoutFromEditor: an anchor at 10 with a width of 20 puts the corner at
    // 29.
    messages.m_EndPoint.x = m_Anchor[0] + m_Body.m_Width - 1;
    messages.m_EndPoint.y = m_Anchor[1] + m_Body.m_Height - 1;
    // With pictures, the plate colour and each message's second colour become no colour, whatever
    // the stored bytes hold.
    const bool pictures = IsPictureDesign(m_Body);
    TextColour(messages) = ColourValueOf(m_Body.m_TextColour, TextColour(messages));
    PlateColour(messages) = pictures ? kNoColour : ColourValueOf(m_Body.m_PlateColour, PlateColour(messages));
    MessagePartSteps::FontToEditor(m_Body.m_FontNumber, m_Body.m_SizeCode, m_Body.m_StyleCode,
                                   m_Body.m_VerticalScale, m_Body.m_HorizontalScale, messages, *this);
    // A profile without vertical text leaves the editor's setting as it is.
    if (Profile().recordFields.messageVerticalText)
        Vertical(messages) = m_Body.m_TextFlags & kVerticalBit ? 1 : 0;
    TextFlagB(messages) = m_Body.m_TextFlags & kTextFlagBBit ? 1 : 0;
    HorizontalAlign(messages) = HorizontalOf(m_Body.m_AlignmentBits);
    VerticalAlign(messages) = VerticalOf(m_Body.m_AlignmentBits);
    UseMessageNumber(messages) = m_Body.m_FromMessages == 1 ? 1 : 0;
    GetLevelPair(editorRecord);
    TailByte(messages) = m_Body.m_TailByte;
    MessagePartSteps::DesignToEditor(*this, DesignOf(m_Body), messages, StoresDesignKinds());
    // The loop only adds, so messages already in the editor's record would otherwise stay in front
    // of the loaded ones.
    messages.m_Entries.RemoveAll();
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        const MessageSwitchEntry& entry = m_Entries[i];
        TextBlockRecord item;
        // A record with fewer texts than entries still gives every message, the missing texts
        // being empty.
        item.EntryText() = i < m_Texts.size() ? m_Texts[i] : CString();
        item.EntryFlag() = entry.m_OwnColours == 1 ? 1 : 0;
        item.FirstColour() = ColourValueOf(entry.m_Colour1, 0);
        item.SecondColour() = pictures ? kNoColour : ColourValueOf(entry.m_Colour2, 0);
        // The sign is carried over before the cast to unsigned: a stored -1 becomes 4294967295,
        // not 65535.
        item.MessageNumber() = static_cast<uint32_t>(static_cast<int32_t>(entry.m_MessageNumber));
        messages.m_Entries.Add(item);
    }
    OperationConditionToEditor(messages.m_Trigger);
}
