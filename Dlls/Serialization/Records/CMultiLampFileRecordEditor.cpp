// The multi lamp's conversion to and from the editor's record: name, comment and head flag, the
// state count and option, the monitored address, the display options, the part's size, the level,
// the text source and colour, and each state's design source, picture or design number, plain
// colours and pattern, option, text number, text colour and text.
#include "Records/CMultiLampFileRecord.h"

#include <cstdlib>

#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Records/NumericEditorFields.h"
#include "Records/RecordColours.h"
#include "Records/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

using namespace MultiLampEditorFields;

namespace
{
// Design flag alone (0x01) means source 0, and design with picture (0x03) means source 1. Without
// the design flag an entry names no source of its own.
constexpr uint8_t kDesignFlag = 0x01, kPictureFlag = 0x02, kOptionFlag = CLampStateFileRecord::kOptionBit;
constexpr int32_t kPictureSource = 1;
// Offsets into m_Display. Width and height are two-byte words, at bytes 8 to 9 and 10 to 11; the
// text source is a single byte.
constexpr size_t kWidthByte = 8, kHeightByte = 10, kTextSourceByte = 60;
constexpr uint8_t kPlainPattern = 0;

// Low byte first, whatever the machine's own order: bytes 0x2C, 0x01 give 0x012C, which is 300.
uint16_t Word(const std::array<uint8_t, CMultiLampFileRecord::kDisplayBlockSize>& block, size_t at)
{
    return static_cast<uint16_t>(block[at] | block[at + 1] << 8);
}
// The counterpart of Word. Only the low 16 bits are kept, so 65536 would be stored as 0.
void SetWord(std::array<uint8_t, CMultiLampFileRecord::kDisplayBlockSize>& block, size_t at, uint32_t value)
{
    block[at] = static_cast<uint8_t>(value);
    block[at + 1] = static_cast<uint8_t>(value >> 8);
}

int32_t PatternCodeOf(uint8_t index)
{
    // Preset to the index, which is what the caller gets if the core slot writes nothing back.
    int32_t code = index;
    SendToSlot(SLOT_CORE, WM_CORE_INDEX_TO_CODE, index, reinterpret_cast<LPARAM>(&code));
    return code;
}
uint8_t PatternIndexOf(int32_t code)
{
    // Preset to 0 for the same reason; the result is then cut to the one byte the record has for
    // it.
    int32_t index = 0;
    SendToSlot(SLOT_CORE, WM_CORE_CODE_TO_INDEX, reinterpret_cast<WPARAM>(&code),
               reinterpret_cast<LPARAM>(&index));
    return static_cast<uint8_t>(index);
}

// designSource is both input and output: an entry without the design flag leaves it alone, so the
// state takes over the source of the one converted before it.
void StateToEditor(const CLampStateFileRecord& entry, LampStateRecord& state, int32_t& designSource)
{
    const uint8_t flags = entry.m_Head.m_StateFlags;
    if ((flags & (kDesignFlag | kPictureFlag)) == (kDesignFlag | kPictureFlag))
        designSource = kPictureSource;
    else if (flags & kDesignFlag)
        designSource = 0;
    state.Flag3127() = (flags & kOptionFlag) ? 1 : 0;
    // Cleared first because neither branch below may apply: a picture source with number 0, or a
    // source other than 0 and 1, ends with design number 0.
    state.DesignNumber() = 0;
    if (designSource == kPictureSource && entry.m_Head.m_DesignNumber != 0)
    {
        // The file holds a picture's file number, the editor a reference to the picture, so the
        // picture manager translates. Without an answer the reference stays 0.
        int32_t reference = 0;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER,
                   static_cast<WPARAM>(entry.m_Head.m_DesignNumber), reinterpret_cast<LPARAM>(&reference));
        state.DesignNumber() = static_cast<uint32_t>(reference);
    }
    else if (designSource == 0)
        state.DesignNumber() = static_cast<uint32_t>(entry.m_Head.m_DesignNumber);
    if (!entry.m_ColourEntries.empty())
    {
        // Only the first colour entry reaches the editor; with an empty list the state keeps the
        // colours and pattern it already has.
        const LampColourEntry& first = entry.m_ColourEntries.front();
        state.Foreground() = ColourValueOf(first.m_FirstColour, state.Foreground());
        state.Background() = ColourValueOf(first.m_SecondColour, state.Background());
        state.Pattern() = static_cast<uint32_t>(PatternCodeOf(first.m_PatternIndex));
    }
    StateTextNumber(state) = entry.m_Tail.m_TextNumber;
    StateTextColour(state) = ColourValueOf(entry.m_Tail.m_TextColourCode, StateTextColour(state));
    state.m_StateText = entry.m_StateText;
}

void StateFromEditor(LampStateRecord& state, int32_t designSource, CLampStateFileRecord& entry)
{
    entry.m_DesignSource = designSource;
    entry.m_Head.m_StateFlags = designSource == kPictureSource ? (kDesignFlag | kPictureFlag) : kDesignFlag;
    if (state.Flag3127() == 1)
        entry.m_Head.m_StateFlags |= kOptionFlag;
    entry.m_Head.m_ColourCount = 0;
    // Right for a plain design only; for a picture the value is replaced below by the file number,
    // or by 0 if the picture manager gives none.
    entry.m_Head.m_DesignNumber = static_cast<int16_t>(state.DesignNumber());
    if (designSource == kPictureSource)
    {
        int16_t number = 0;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, state.DesignNumber(),
                   reinterpret_cast<LPARAM>(&number));
        entry.m_Head.m_DesignNumber = number;
    }
    // Two colour entries: the state's colours and pattern, then an empty one.
    LampColourEntry colours;
    colours.m_FirstColour = ColourNumberOf(state.Foreground());
    colours.m_SecondColour = ColourNumberOf(state.Background());
    // Pattern 0 skips the core lookup and is stored directly as index 0.
    colours.m_PatternIndex =
        state.Pattern() != 0 ? PatternIndexOf(static_cast<int32_t>(state.Pattern())) : kPlainPattern;
    entry.m_ColourEntries = {colours, LampColourEntry()};
    // The entry itself says how many colour entries it stores. A count below two drops entries
    // from the end, the empty one first; a larger count appends default entries.
    entry.m_ColourEntries.resize(entry.StoredColourEntryCount());
    entry.m_Tail.m_TextNumber = static_cast<uint16_t>(StateTextNumber(state));
    entry.m_Tail.m_TextColourCode = ColourNumberOf(StateTextColour(state));
    entry.m_StateText = state.m_StateText;
}
} // namespace

void CMultiLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MultiLampRecord& lamp = AsMultiLamp(editorRecord);
    CConditionPartFileRecord::ToEditorObject(lamp);
    lamp.m_TypeCode = kKindCode;
    NumericEditorFields::HeadFlag(lamp) = m_Header.m_HeadFlag == 1 ? 1 : 0;
    lamp.m_Comment = m_ObjectComment;
    lamp.m_field3 = m_StateCount.m_Count;
    StateOptionFlag(lamp) = m_StateCount.m_OptionFlag != 0 ? 1 : 0;
    MonitorAddressHandle(lamp) = RegisterTagRef(m_MonitorAddress);
    // Only the lowest bit of a display byte is the option; FromEditorObject leaves the other bits
    // as they were.
    for (size_t option = 0; option < lamp.m_field6.size(); ++option)
        lamp.m_field6[option] = m_Display[option] & 1;
    // The end point is the last pixel inside the part, hence the - 1: an anchor at 100 with width
    // 50 ends at 149.
    lamp.m_EndPoint =
        CPoint(m_Anchor[0] + Word(m_Display, kWidthByte) - 1, m_Anchor[1] + Word(m_Display, kHeightByte) - 1);
    TextSource(lamp) = m_Display[kTextSourceByte] == 1 ? 1 : 0;
    GetLevelPair(lamp);
    // One source is passed through the lead state and then the states in order, starting from the
    // lamp's own design type. The editor has a single DesignType, so the last entry with a design
    // flag decides it.
    int32_t designSource = NumericEditorFields::DesignType(lamp);
    StateToEditor(m_LeadState, lamp.m_DefaultStateText, designSource);
    NumericEditorFields::DesignType(lamp) = designSource;
    // Emptied first, or converting into a record that already has states would append to them.
    lamp.m_StateTexts.RemoveAll();
    for (size_t i = 0; i < StateCount(); ++i)
    {
        LampStateRecord state;
        StateToEditor(m_States[i], state, designSource);
        lamp.m_StateTexts.Add(state);
        NumericEditorFields::DesignType(lamp) = designSource;
    }
    DisplayConditionToEditor(lamp.m_Trigger);
}

void CMultiLampFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MultiLampRecord& lamp = AsMultiLamp(editorRecord);
    CConditionPartFileRecord::FromEditorObject(lamp);
    m_ObjectComment = lamp.m_Comment;
    m_Header.m_HeadFlag = NumericEditorFields::HeadFlag(lamp) == 1 ? 1 : 0;
    // The record holds 16 states, as many as the editor's dialogs allow.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(lamp.StateCount(), 0)), kMaxStates);
    // Limited three ways: a negative count becomes 0, then kMaxStates applies, then the number of
    // texts present. With 20 states and 5 texts the steps give 16, then 5.
    m_StateCount.m_Count =
        static_cast<uint8_t>(std::min<size_t>(count, static_cast<size_t>(lamp.m_StateTexts.GetSize())));
    m_StateCount.m_OptionFlag = StateOptionFlag(lamp) != 0 ? 1 : 0;
    const UsedTagEntry address = TagRefFromAddress(MonitorAddressHandle(lamp));
    // The new reference replaces the whole entry, so this byte is saved before and put back after
    // the assignment.
    const uint8_t fourth = m_MonitorAddress.m_Reserved;
    m_MonitorAddress = address;
    m_MonitorAddress.m_Reserved = fourth;
    // Replaces the lowest bit alone: 0xA4 with the option set becomes 0xA5.
    for (size_t option = 0; option < lamp.m_field6.size(); ++option)
        m_Display[option] = static_cast<uint8_t>((m_Display[option] & ~1u) | (lamp.m_field6[option] & 1));
    // The absolute value allows an end point left of or above the start point. Scaling works on
    // the distance, and the 1 for the inclusive end is added afterwards: unscaled, 100 to 149
    // gives 49 and is stored as 50.
    std::array<int32_t, 2> size = {std::abs(lamp.m_EndPoint.x - lamp.m_StartPoint.x),
                                   std::abs(lamp.m_EndPoint.y - lamp.m_StartPoint.y)};
    ScaleWhileConverting(size);
    SetWord(m_Display, kWidthByte, static_cast<uint32_t>(size[0] + 1));
    SetWord(m_Display, kHeightByte, static_cast<uint32_t>(size[1] + 1));
    m_Display[kTextSourceByte] = TextSource(lamp) == 1 ? 1 : 0;
    const int32_t level = NumericEditorFields::LevelA(lamp);
    SetLevelPair(level, level);
    // Anything but a picture is written as source 0, and the lead state and the states all get
    // this same source.
    const int32_t designSource = NumericEditorFields::DesignType(lamp) == kPictureSource ? kPictureSource : 0;
    StateFromEditor(lamp.m_DefaultStateText, designSource, m_LeadState);
    for (size_t i = 0; i < StateCount(); ++i)
        StateFromEditor(lamp.m_StateTexts[static_cast<int>(i)], designSource, m_States[i]);
    DisplayConditionFromEditor(lamp.m_Trigger);
}
