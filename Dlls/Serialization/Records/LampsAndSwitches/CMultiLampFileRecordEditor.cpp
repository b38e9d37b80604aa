// The multi lamp's conversion to and from the editor's record: name, comment and head flag, the
// state count and option, the monitored address, the display options, the part's size, the level,
// the lead state and every state with its design (through the representation manager), picture,
// colours, pattern, option, text number, text colour and text, and the lamp's general design. The
// text, font and scale steps are in CMultiLampFileRecordText.cpp.
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"

#include <algorithm>
#include <cstdlib>

#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

using namespace MultiLampEditorFields;

namespace
{
// Bits of a state's flag byte. The first two together (0x03) mark a picture, 0x01 alone a design
// number, and the option bit is independent of both.
constexpr uint8_t kDesignFlag = 0x01, kPictureFlag = 0x02, kOptionFlag = CLampStateFileRecord::kOptionBit;
// The design type under which a state's design number is a picture reference and has to be
// translated by the picture manager in both directions.
constexpr int32_t kPictureSource = 1;
constexpr uint8_t kPlainPattern = 0;
// The colour count is stored in one byte, so a longer list has to be cut here before the cast in
// ColoursFromEditor.
constexpr size_t kLargestColourCount = 255;

// The three flags the display block keeps in bit 0 of its first three bytes.
std::array<uint32_t*, 3> DisplayOptions(MultiLampRecord& lamp)
{
    // The position in this array is the index of the display byte, so the order may not change.
    // The pointers lead into the lamp and are used for reading and for writing.
    return {&lamp.m_ApplyToFollowing, &lamp.m_FontTaken, &lamp.m_DefaultStateEdited};
}

// The low byte comes first: 0x2C followed by 0x01 gives 300.
uint16_t Word(const std::array<uint8_t, CMultiLampFileRecord::kDisplayBlockSize>& block, size_t at)
{
    return static_cast<uint16_t>(block[at] | block[at + 1] << 8);
}
// The counterpart of Word, which keeps only the low 16 bits: 300 becomes 0x2C, 0x01.
void SetWord(std::array<uint8_t, CMultiLampFileRecord::kDisplayBlockSize>& block, size_t at, uint32_t value)
{
    block[at] = static_cast<uint8_t>(value);
    block[at + 1] = static_cast<uint8_t>(value >> 8);
}

int32_t PatternCodeOf(uint8_t index)
{
    // Preset to the index, so the index itself is the result if nothing writes a code.
    int32_t code = index;
    SendToSlot(SLOT_CORE, WM_CORE_INDEX_TO_CODE, index, reinterpret_cast<LPARAM>(&code));
    return code;
}
uint8_t PatternIndexOf(int32_t code)
{
    // Preset to 0, the result if nothing writes an index. The code is handed over by address,
    // unlike the index in PatternCodeOf.
    int32_t index = 0;
    SendToSlot(SLOT_CORE, WM_CORE_CODE_TO_INDEX, reinterpret_cast<WPARAM>(&code),
               reinterpret_cast<LPARAM>(&index));
    return static_cast<uint8_t>(index);
}

// A part of the lamp's kind carrying a state's design (as both design numbers) and its colours in
// the first colour set, the words the representation manager builds the design's first list from
// and writes that list back into: the only list a state entry keeps.
PartsRecord DesignCarrier(LampStateRecord& state)
{
    PartsRecord part;
    part.m_TypeCode = CMultiLampFileRecord::kKindCode;
    part.FirstDesignNumber() = part.SecondDesignNumber() = StateDesign(state);
    part.FirstFillForeground() = state.Foreground();
    part.FirstFillBackground() = state.Background();
    part.FirstFillPattern() = state.Pattern();
    return part;
}

bool HasDesign(LampStateRecord& state, int32_t designSource)
{
    // With the picture source a state counts as designed even while its number is 0. Only number 0
    // together with source 0 makes a plain state.
    return StateDesign(state) != 0 || designSource != 0;
}
} // namespace

CPoint CMultiLampFileRecord::LowerRight() const
{
    // Both corners belong to the part, hence the minus one: an anchor of 10 and a width of 100 end
    // at 109. FromEditorObject adds the one back when it stores the size.
    return CPoint(m_Anchor[0] + Word(m_Display, kWidthByte) - 1, m_Anchor[1] + Word(m_Display, kHeightByte) - 1);
}

CByteTripleArrays CMultiLampFileRecord::DesignDataOf(const CLampStateFileRecord& entry)
{
    // The count comes from the head but the items from all entries, so the two can differ: a plain
    // state written by ColoursFromEditor has count 0 and two entries. The byte order in a triple
    // (first colour, second colour, pattern) is the one ColoursFromEditor reads back.
    CByteTripleArrays data;
    data.m_FirstCount = entry.m_Head.m_ColourCount;
    data.m_FirstValue = static_cast<uint16_t>(entry.m_Head.m_DesignNumber);
    for (const LampColourEntry& colours : entry.m_ColourEntries)
    {
        ByteTriple triple;
        triple.m_Bytes[0] = colours.m_FirstColour;
        triple.m_Bytes[1] = colours.m_SecondColour;
        triple.m_Bytes[2] = colours.m_PatternIndex;
        data.m_FirstItems.Add(triple);
    }
    return data;
}

namespace
{
// The design source goes in and out. A state whose design bit is clear keeps the source passed in,
// which StatesToEditor carries over from the state before it.
void StateToEditor(const CLampStateFileRecord& entry, LampStateRecord& state, int32_t& designSource,
                   bool coloursFromDesign)
{
    const uint8_t flags = entry.m_Head.m_StateFlags;
    // The pair of bits is tested first, because a picture state also passes the test for the
    // design bit alone.
    if ((flags & (kDesignFlag | kPictureFlag)) == (kDesignFlag | kPictureFlag))
        designSource = kPictureSource;
    else if (flags & kDesignFlag)
        designSource = 0;
    StateOption(state) = (flags & kOptionFlag) ? 1 : 0;
    StateDesign(state) = 0;
    // A picture's file number is exchanged for the editor's reference. The reference is preset to
    // 0, so a number that gets no answer leaves the state with design 0.
    if (designSource == kPictureSource && entry.m_Head.m_DesignNumber != 0)
    {
        int32_t reference = 0;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER,
                   static_cast<WPARAM>(entry.m_Head.m_DesignNumber), reinterpret_cast<LPARAM>(&reference));
        StateDesign(state) = static_cast<uint32_t>(reference);
    }
    else if (designSource == 0)
        StateDesign(state) = static_cast<uint32_t>(entry.m_Head.m_DesignNumber);
    // The picture source alone is enough to come here. Otherwise a state with design 0 takes its
    // stored colours directly, unless the caller asks for the design's colours in every case.
    if (coloursFromDesign || HasDesign(state, designSource))
    {
        // The design's colours as the representation manager applies the data to a part.
        PartsRecord carrier = DesignCarrier(state);
        CByteTripleArrays data = CMultiLampFileRecord::DesignDataOf(entry);
        // The carrier starts with the state's present colours and pattern, so whatever the call
        // does not change comes back as it was.
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&data),
                   reinterpret_cast<LPARAM>(&carrier));
        state.Foreground() = carrier.FirstFillForeground();
        state.Background() = carrier.FirstFillBackground();
        state.Pattern() = carrier.FirstFillPattern();
    }
    else if (!entry.m_ColourEntries.empty())
    {
        // Only the first entry matters for a plain state. The second one that ColoursFromEditor
        // adds is a default entry.
        const LampColourEntry& first = entry.m_ColourEntries.front();
        state.Foreground() = ColourValueOf(first.m_FirstColour, state.Foreground());
        state.Background() = ColourValueOf(first.m_SecondColour, state.Background());
        state.Pattern() = static_cast<uint32_t>(PatternCodeOf(first.m_PatternIndex));
    }
    StateTextNumber(state) = entry.m_Tail.m_TextNumber;
    StateTextColour(state) = ColourValueOf(entry.m_Tail.m_TextColourCode, StateTextColour(state));
    StateText(state) = entry.m_StateText;
}

// A designed state takes the design data the representation manager gives for its design and
// colours; a plain state its two colours and pattern in the first of two entries.
void ColoursFromEditor(LampStateRecord& state, int32_t designSource, CLampStateFileRecord& entry)
{
    // Plain states are finished in this branch, and neither manager is asked about a design for
    // them.
    if (!HasDesign(state, designSource))
    {
        LampColourEntry colours;
        colours.m_FirstColour = ColourNumberOf(state.Foreground());
        colours.m_SecondColour = ColourNumberOf(state.Background());
        // Pattern 0 is stored as index 0 directly, without asking the core for a conversion.
        colours.m_PatternIndex =
            state.Pattern() != 0 ? PatternIndexOf(static_cast<int32_t>(state.Pattern())) : kPlainPattern;
        // The count stays 0 although two entries are kept, so the count alone does not tell how
        // many entries a state holds.
        entry.m_Head.m_ColourCount = 0;
        entry.m_Head.m_DesignNumber = static_cast<int16_t>(StateDesign(state));
        entry.m_ColourEntries = {colours, LampColourEntry()};
        return;
    }
    PartsRecord carrier = DesignCarrier(state);
    CByteTripleArrays data;
    // Preset with the state's own design, so that number is stored if the answer leaves the value
    // alone.
    data.m_FirstValue = static_cast<uint16_t>(StateDesign(state));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&carrier),
               reinterpret_cast<LPARAM>(&data));
    // As many entries as the count says, and never more than the items answered.
    const size_t count = std::min({static_cast<size_t>(data.m_FirstCount),
                                   static_cast<size_t>(data.m_FirstItems.GetSize()), kLargestColourCount});
    entry.m_ColourEntries.clear();
    for (size_t i = 0; i < count; ++i)
    {
        const ByteTriple& triple = data.m_FirstItems[static_cast<int>(i)];
        // The pattern is the third byte of the triple but the fourth value of the entry. The value
        // between them is set to 0.
        entry.m_ColourEntries.push_back({triple.m_Bytes[0], triple.m_Bytes[1], 0, triple.m_Bytes[2]});
    }
    entry.m_Head.m_ColourCount = static_cast<uint8_t>(count);
    entry.m_Head.m_DesignNumber = static_cast<int16_t>(data.m_FirstValue);
    // A picture overrides what was just stored: the head gets count 0 and the picture's file
    // number, or number 0 if none is given. The entries themselves stay until StateFromEditor
    // resizes them.
    if (designSource == kPictureSource)
    {
        int16_t number = 0;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, StateDesign(state),
                   reinterpret_cast<LPARAM>(&number));
        entry.m_Head.m_ColourCount = 0;
        entry.m_Head.m_DesignNumber = number;
    }
}

// Fills one entry completely from the editor's state. The entry list may only be resized after
// ColoursFromEditor has set both the head and the entries.
void StateFromEditor(LampStateRecord& state, int32_t designSource, CLampStateFileRecord& entry)
{
    entry.m_DesignSource = designSource;
    // The flag byte is assigned whole, so earlier bits do not survive. The design bit is set for a
    // plain state too, so loading it gives source 0 explicitly instead of the preceding state's
    // source.
    entry.m_Head.m_StateFlags = designSource == kPictureSource ? (kDesignFlag | kPictureFlag) : kDesignFlag;
    if (StateOption(state) == 1)
        entry.m_Head.m_StateFlags |= kOptionFlag;
    ColoursFromEditor(state, designSource, entry);
    // Exactly the entries a load reads back.
    entry.m_ColourEntries.resize(entry.StoredColourEntryCount());
    entry.m_Tail.m_TextNumber = static_cast<uint16_t>(StateTextNumber(state));
    entry.m_Tail.m_TextColourCode = ColourNumberOf(StateTextColour(state));
    entry.m_StateText = StateText(state);
}
} // namespace

// The order of the steps matters. The end point must be set before the general design step, which
// saves and restores it, and the states must be in the lamp's list before the general design reads
// the first one and the label fonts are put into them.
void CMultiLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MultiLampRecord& lamp = AsMultiLamp(editorRecord);
    CConditionPartFileRecord::ToEditorObject(lamp);
    lamp.m_TypeCode = kKindCode;
    NumericEditorFields::HeadFlag(lamp) = m_Header.m_HeadFlag == 1 ? 1 : 0;
    lamp.m_Comment = m_ObjectComment;
    StateCountWord(lamp) = m_StateCount.m_Count;
    lamp.m_Selector = m_StateCount.m_OptionFlag != 0 ? 1 : 0;
    // The editor holds a handle to the registered address and not the address itself.
    // FromEditorObject turns the handle back.
    MonitorAddressHandle(lamp) = RegisterTagRef(m_MonitorAddress);
    const auto options = DisplayOptions(lamp);
    // Only bit 0 of each byte is the option; the other bits stay behind in the display block.
    for (size_t option = 0; option < options.size(); ++option)
        *options[option] = m_Display[option] & 1;
    lamp.m_EndPoint = LowerRight();
    TextToEditor(lamp);
    GetLevelPair(lamp);
    StatesToEditor(lamp);
    GeneralDesignToEditor(lamp);
    if (m_LabelFontValid == 1)
        LabelFontsToEditor(lamp);
    DisplayConditionToEditor(lamp.m_Trigger);
}

// The design source runs through the states as a chain. If the lead state has flags 0x03, a
// following state without the design bit is a picture too, and one with 0x01 alone switches the
// source to 0 for itself and its successors. The lamp ends up with the last state's source.
void CMultiLampFileRecord::StatesToEditor(MultiLampRecord& lamp)
{
    int32_t designSource = NumericEditorFields::DesignType(lamp);
    StateToEditor(m_LeadState, lamp.m_DefaultStateText, designSource, ColoursAlwaysFromDesign());
    NumericEditorFields::DesignType(lamp) = designSource;
    // Emptied first, so that converting into a lamp that already has states does not append to
    // them.
    lamp.m_StateTexts.RemoveAll();
    for (size_t i = 0; i < StateCount(); ++i)
    {
        LampStateRecord state;
        StateToEditor(m_States[i], state, designSource, ColoursAlwaysFromDesign());
        lamp.m_StateTexts.Add(state);
        NumericEditorFields::DesignType(lamp) = designSource;
    }
}

// The lamp's own design is its first state's. A single state without a design draws in the kind's
// default design, but keeps its stored colours: the lamp shows them, and a save stores them again.
void CMultiLampFileRecord::GeneralDesignToEditor(MultiLampRecord& lamp)
{
    // Without states there is nothing to take a design from, and the lamp's own design stays as it
    // is.
    if (lamp.m_StateTexts.GetSize() == 0)
        return;
    LampStateRecord& first = lamp.m_StateTexts.ElementAt(0);
    // With two or more states the first state's number is taken even if it is 0. The default
    // design is only for exactly one state with number 0.
    if (StateCount() != 1 || StateDesign(first) != 0)
        lamp.FirstDesignNumber() = lamp.SecondDesignNumber() = StateDesign(first);
    else
    {
        // The default design is applied to the whole lamp, so its position and design type are
        // saved around the call.
        const CPoint start = lamp.m_StartPoint;
        const CPoint end = lamp.m_EndPoint;
        const int32_t designType = NumericEditorFields::DesignType(lamp);
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(&lamp));
        lamp.m_StartPoint = start;
        lamp.m_EndPoint = end;
        NumericEditorFields::DesignType(lamp) = designType;
    }
    // Set after the default design, so that the first state's colours and pattern win over
    // whatever that call put there.
    DesignFirstColour(lamp) = first.Foreground();
    DesignSecondColour(lamp) = first.Background();
    DesignPattern(lamp) = first.Pattern();
}

// Later steps rely on earlier ones. The state count comes before the steps that loop over the
// states, the size before the text is placed inside it, and the text font before anything that
// depends on the label font being in use.
void CMultiLampFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MultiLampRecord& lamp = AsMultiLamp(editorRecord);
    CConditionPartFileRecord::FromEditorObject(lamp);
    // The record holds 16 states, as many as the editor's dialogs allow.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(lamp.StateCount(), 0)), kMaxStates);
    // The smallest of the lamp's count, the limit and the texts really present: a count of 20 with
    // 18 texts gives 16, a count of 5 with 3 texts gives 3, and a negative count gives 0.
    m_StateCount.m_Count =
        static_cast<uint8_t>(std::min<size_t>(count, static_cast<size_t>(lamp.m_StateTexts.GetSize())));
    FontsFromEditor(lamp);
    m_ObjectComment = lamp.m_Comment;
    m_Header.m_HeadFlag = NumericEditorFields::HeadFlag(lamp) == 1 ? 1 : 0;
    m_StateCount.m_OptionFlag = lamp.m_Selector != 0 ? 1 : 0;
    const UsedTagEntry address = TagRefFromAddress(MonitorAddressHandle(lamp));
    // The address is replaced as a whole, so its reserved byte is carried over from the stored
    // one.
    const uint8_t fourth = m_MonitorAddress.m_Reserved;
    m_MonitorAddress = address;
    m_MonitorAddress.m_Reserved = fourth;
    const auto options = DisplayOptions(lamp);
    // The other seven bits of each byte are kept: 0x85 with the option off becomes 0x84.
    for (size_t option = 0; option < options.size(); ++option)
        m_Display[option] = static_cast<uint8_t>((m_Display[option] & ~1u) | (*options[option] & 1));
    // The absolute difference allows the corners in either order. Scaling works on the difference,
    // and the one is added afterwards: corners 10 and 109 give 99, stored as 100 when no scaling
    // applies.
    std::array<int32_t, 2> size = {std::abs(lamp.m_EndPoint.x - lamp.m_StartPoint.x),
                                   std::abs(lamp.m_EndPoint.y - lamp.m_StartPoint.y)};
    ScaleWhileConverting(size);
    SetWord(m_Display, kWidthByte, static_cast<uint32_t>(size[0] + 1));
    SetWord(m_Display, kHeightByte, static_cast<uint32_t>(size[1] + 1));
    // Filled by TextFontFromEditor and passed on, because for message texts the font type byte in
    // the display block can differ from the type of the editor's font.
    uint8_t fontType = 0;
    const PanelFontDescription font = TextFontFromEditor(lamp, fontType);
    PlaceTextFromEditor(lamp, font, fontType);
    ScalesFromEditor(lamp, fontType);
    m_Display[kTextSourceByte] = TextSource(lamp) == 1 ? 1 : 0;
    // The lamp has one level, which is stored as both halves of the pair.
    const int32_t level = NumericEditorFields::LevelB(lamp);
    SetLevelPair(level, level);
    StatesFromEditor(lamp);
    DisplayConditionFromEditor(lamp.m_Trigger);
}

void CMultiLampFileRecord::StatesFromEditor(MultiLampRecord& lamp)
{
    // Any design type other than the picture source is stored as 0.
    const int32_t designSource = NumericEditorFields::DesignType(lamp) == kPictureSource ? kPictureSource : 0;
    StateFromEditor(lamp.m_DefaultStateText, designSource, m_LeadState);
    // The limit itself, one past the last state index, stands for the lead text. Rendering follows
    // the conversion because it works on the text just put into the entry.
    RenderText(kMaxStates);
    for (size_t i = 0; i < StateCount(); ++i)
    {
        StateFromEditor(lamp.m_StateTexts[static_cast<int>(i)], designSource, m_States[i]);
        RenderText(i);
    }
}
