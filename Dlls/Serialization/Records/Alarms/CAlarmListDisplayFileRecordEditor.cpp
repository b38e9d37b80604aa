// The alarm list display between its stored blocks and the editor's record: the header and texts,
// the line height with the text scales, the colours, the list area cut to whole lines, the
// notification address and list options, the alarm words with their masks, addresses and values,
// the design with its attribute lists and the tail block.
#include <algorithm>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Alarms/AlarmPartSteps.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "SlotTable.h"

using namespace AlarmListFields;
using namespace AlarmPartFields;

namespace
{
// Bit positions, not masks. The first two share m_DisplayFlags, so both set give 3; the last
// belongs to m_TextFlags, where it gives 2.
constexpr int kDisplayFlagBit = 0, kLineHeightModeBit = 1, kTextFlagBit = 1;
constexpr uint32_t kFlagsPerMask = 16;

AlarmListDisplayRecord& AsList(const ScreenObjectRecord& editorRecord)
{
    // Const is dropped because the field accessors give references that can be written through.
    // The way to the file does change the record in one place: ListAreaFromEditor scales the two
    // corner points in it.
    return const_cast<AlarmListDisplayRecord&>(static_cast<const AlarmListDisplayRecord&>(editorRecord));
}

uint8_t BitOf(bool set, int bit)
{
    return static_cast<uint8_t>(set ? 1u << bit : 0u);
}

bool TestBit(uint8_t byte, int bit)
{
    return (byte >> bit & 1u) != 0;
}

uint8_t OneOrZero(uint32_t value)
{
    // Only exactly 1 counts as set; a 2 from the editor is stored as 0.
    return value == 1 ? 1 : 0;
}

// Editor list options 2 to 4 are stored as 1 to 3, anything else as 0; back, anything else reads 1.
uint8_t ListOption2ToFile(uint32_t option)
{
    return option >= 2 && option <= 4 ? static_cast<uint8_t>(option - 1) : 0;
}

uint32_t ListOption2ToEditor(uint8_t stored)
{
    // Reverses ListOption2ToFile for 1 to 4: 3 is stored as 2 and comes back as 3. A 7 is stored
    // as 0 and comes back as 1.
    return stored >= 1 && stored <= 3 ? stored + 1u : 1u;
}

uint16_t MaskOf(const std::array<uint8_t, 16>& flags)
{
    // Flag k goes to bit k and a nonzero flag counts as set, so flags 0 and 4 give 1 + 16 = 17.
    uint16_t mask = 0;
    for (uint32_t k = 0; k < kFlagsPerMask; ++k)
        if (flags[k] != 0)
            mask = static_cast<uint16_t>(mask | 1u << k);
    return mask;
}

void FlagsOf(uint16_t mask, std::array<uint8_t, 16>& flags)
{
    // Writes all sixteen flags, so nothing of the table's earlier content remains; 17 sets flags 0
    // and 4 to 1.
    for (uint32_t k = 0; k < kFlagsPerMask; ++k)
        flags[k] = (mask >> k & 1u) != 0 ? 1 : 0;
}

} // namespace

void CAlarmListDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    AlarmListDisplayRecord& list = AsList(editorRecord);
    // The base class goes first: the name it leaves in m_ObjectName enters the header length
    // computed below.
    CNoConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = list.m_Comment;
    m_Class.m_Head.m_Length =
        StoredBlockLength(sizeof m_Class + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Class.m_CommentFlag = CommentCheck(list) == 1 ? 1 : 0;
    DisplayFromEditor(list);
    // Stored whether or not the address is enabled, so switching it off does not lose it.
    m_NotifyAddress = TagRefFromAddress(Address(list));
    m_List.m_FirstNumber = FirstNumber(list);
    m_List.m_ListOption1 = OneOrZero(ListOption1(list));
    m_List.m_AddressEnabled = OneOrZero(AddressEnabled(list));
    m_List.m_ListOption2 = ListOption2ToFile(ListOption2(list));
    m_List.m_ListOption3 = OneOrZero(ListOption3(list));
    m_List.m_ListOption4 = OneOrZero(ListOption4(list));
    EntriesFromEditor(list);
    AlarmPartSteps::LayerDesignFromEditor(*this, list, m_Design);
    // LayoutOffset needs the header length and the entry count, TailOffset also the two attribute
    // counts from LayerDesignFromEditor. Computed any earlier, the offsets would rest on counts of
    // the previous content and OffsetsAgree could fail.
    m_Offsets.m_DesignOffset = LayoutOffset();
    m_Offsets.m_NextOffset = TailOffset();
    TailFromEditor(list);
}

void CAlarmListDisplayFileRecord::DisplayFromEditor(AlarmListDisplayRecord& list)
{
    m_Display.m_DesignNumber = AlarmPartFields::StoredDesignNumber(list);
    // Scales and line height come from one call because the line height is adjusted to the change
    // of scale. m_LineHeight must be set before ListAreaFromEditor, which cuts the list with it.
    const AlarmPartSteps::TextScales scales =
        AlarmPartSteps::TextScalesFromEditor(TextWidthScale(list), TextHeightScale(list),
                                             static_cast<int16_t>(LineHeight(list)), LineHeightMode(list));
    m_Display.m_LineHeight = scales.lineHeight;
    m_Display.m_HeightScale = scales.height;
    m_Display.m_WidthScale = scales.width;
    m_Display.m_DisplayFlags =
        BitOf(DisplayFlag(list) == 1, kDisplayFlagBit) | BitOf(LineHeightMode(list) != 0, kLineHeightModeBit);
    m_Display.m_Colour1 = ColourNumberOf(PartColour(list));
    m_Display.m_Colour2 = ColourNumberOf(Colour2(list));
    ListAreaFromEditor(list);
    m_Display.m_Colour3 = ColourNumberOf(Colour3(list));
    // DisplayToEditor takes the colour from m_Colour1 alone; this copy only has to follow it.
    m_Display.m_Colour1Copy = m_Display.m_Colour1;
    m_Display.m_TextKind = AlarmPartSteps::TextKindToFile(TextKind(list));
    m_Display.m_TextFlags = BitOf(TextFlag(list) == 1, kTextFlagBit);
}

// The part is laid out at its converted corners; the list keeps at least one whole line.
void CAlarmListDisplayFileRecord::ListAreaFromEditor(AlarmListDisplayRecord& list)
{
    // Changes the editor's record itself, so the layout request below and LayerDesignFromEditor
    // later both see the converted corners.
    AlarmPartSteps::ScalePoint(list.m_StartPoint);
    AlarmPartSteps::ScalePoint(list.m_EndPoint);
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_LAYER, reinterpret_cast<WPARAM>(&list),
               reinterpret_cast<LPARAM>(area));
    // Left, top and right are taken as they come, and the bottom is replaced by the cut one below.
    // An area that starts at 10, 20 gets the inner corner 11, 21.
    for (int i = 0; i < 3; ++i)
        m_Display.m_ListArea[i] = static_cast<int16_t>(area[i]);
    m_Display.m_ListArea[3] = AlarmPartSteps::ListBottomOfDisplay(area[1], area[3], m_Display.m_LineHeight);
    m_Display.m_ListLeftInner = static_cast<int16_t>(area[0] + 1);
    m_Display.m_ListTopInner = static_cast<int16_t>(area[1] + 1);
}

// More alarm words than the list holds refuse the part; words the editor counts but keeps no table
// for take the default masks and no address.
void CAlarmListDisplayFileRecord::EntriesFromEditor(AlarmListDisplayRecord& list)
{
    m_List.m_ListEnabled = OneOrZero(ListEnabled(list));
    // m_ListEnabled has to be set before this line; a list switched off stores no words, whatever
    // EntryCount says.
    const uint32_t count = m_List.m_ListEnabled == 1 ? StoredTableCount(EntryCount(list), kMostEntries) : 0;
    m_Display.m_EntryCount = static_cast<uint8_t>(count);
    // Clears all 64 slots, since the record may still hold words from an earlier load or
    // conversion.
    m_Masks.fill(AlarmWordMasks());
    m_EntryAddresses.fill(UsedTagEntry());
    // Both limits are needed: a count of 5 with three tables fills words 0 to 2 and leaves 3 and 4
    // at their defaults.
    for (uint32_t i = 0; i < count && i < static_cast<uint32_t>(list.m_FlagTables.GetSize()); ++i)
    {
        FlagTable& table = list.m_FlagTables[static_cast<int>(i)];
        m_Masks[i].m_MaskA = MaskOf(table.UsedFlags());
        m_Masks[i].m_MaskB = MaskOf(table.SecondFlags());
        m_EntryAddresses[i] = TagRefFromAddress(table.WordAddressHandle());
    }
    m_Values.fill(0);
    // Two words take up to 32 values; if the editor holds only 20, the other 12 stay 0.
    const uint32_t values =
        std::min<uint32_t>(count * kValuesPerEntry, static_cast<uint32_t>(list.m_Values.GetSize()));
    for (uint32_t i = 0; i < values; ++i)
        m_Values[i] = static_cast<uint16_t>(list.m_Values[static_cast<int>(i)]);
}

void CAlarmListDisplayFileRecord::TailFromEditor(AlarmListDisplayRecord& list)
{
    const uint32_t option1 = DesignOption1(list);
    m_Tail.m_DesignOption1 = option1 == 1 || option1 == 2 ? static_cast<uint8_t>(option1) : 0;
    m_Tail.m_DesignOption2 = OneOrZero(DesignOption2(list));
    SetLevelPair(0, static_cast<int32_t>(SecurityNumber(list)));
    m_Tail.m_SizeCode = static_cast<uint8_t>(SizeCode(list) & 0xFF);
    // The editor keeps the point in unsigned fields, and the cast to int16_t brings the sign back,
    // so 0xFFFFFFFB becomes -5. Unlike the corners, the point scaled here is a local copy and the
    // editor's fields stay as they are.
    CPoint point(static_cast<int16_t>(DesignPointX(list)), static_cast<int16_t>(DesignPointY(list)));
    AlarmPartSteps::ScalePoint(point);
    m_Tail.m_DesignPointX = static_cast<int16_t>(point.x);
    m_Tail.m_DesignPointY = static_cast<int16_t>(point.y);
}

void CAlarmListDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    AlarmListDisplayRecord& list = AsList(editorRecord);
    CNoConditionPartFileRecord::ToEditorObject(editorRecord);
    list.m_AppearanceMode = 0;
    list.m_TypeCode = kKindCode;
    list.m_Comment = m_ObjectComment;
    CommentCheck(list) = m_Class.m_CommentFlag == 1 ? 1 : 0;
    DisplayToEditor(list);
    Address(list) = RegisterTagRef(m_NotifyAddress);
    FirstNumber(list) = m_List.m_FirstNumber;
    ListOption1(list) = m_List.m_ListOption1 == 1 ? 1 : 0;
    ListOption4(list) = m_List.m_ListOption4 == 1 ? 1 : 0;
    AddressEnabled(list) = m_List.m_AddressEnabled == 1 ? 1 : 0;
    ListOption3(list) = m_List.m_ListOption3 == 1 ? 1 : 0;
    ListOption2(list) = ListOption2ToEditor(m_List.m_ListOption2);
    EntriesToEditor(list);
    AlarmPartSteps::LayerDesignToEditor(*this, m_Design, list);
    DesignOption1(list) =
        m_Tail.m_DesignOption1 == 1 || m_Tail.m_DesignOption1 == 2 ? m_Tail.m_DesignOption1 : 0u;
    DesignOption2(list) = m_Tail.m_DesignOption2 == 1 ? 1 : 0;
    GetLevelPair(editorRecord);
    SizeCode(list) = m_Tail.m_SizeCode;
    // Widened with its sign first, so -5 becomes 0xFFFFFFFB, which TailFromEditor turns back into
    // -5.
    DesignPointX(list) = static_cast<uint32_t>(static_cast<int32_t>(m_Tail.m_DesignPointX));
    DesignPointY(list) = static_cast<uint32_t>(static_cast<int32_t>(m_Tail.m_DesignPointY));
}

void CAlarmListDisplayFileRecord::DisplayToEditor(AlarmListDisplayRecord& list) const
{
    AlarmPartFields::TakeStoredDesignNumber(list, m_Display.m_DesignNumber);
    EntryCount(list) = m_Display.m_EntryCount;
    DisplayFlag(list) = TestBit(m_Display.m_DisplayFlags, kDisplayFlagBit) ? 1 : 0;
    LineHeightMode(list) = TestBit(m_Display.m_DisplayFlags, kLineHeightModeBit) ? 1 : 0;
    // Goes through uint16_t so that the sign is not spread over higher bits: -1 is handed over as
    // 65535, and the cast to int16_t in DisplayFromEditor makes it -1 again.
    LineHeight(list) = static_cast<uint16_t>(m_Display.m_LineHeight);
    PartColour(list) = ColourValueOf(m_Display.m_Colour1, PartColour(list));
    Colour2(list) = ColourValueOf(m_Display.m_Colour2, Colour2(list));
    Colour3(list) = ColourValueOf(m_Display.m_Colour3, Colour3(list));
    TextKind(list) = AlarmPartSteps::TextKindToEditor(m_Display.m_TextKind);
    TextHeightScale(list) =
        static_cast<uint32_t>(NumericPartSteps::MagnificationToEditor(m_Display.m_HeightScale));
    TextWidthScale(list) =
        static_cast<uint32_t>(NumericPartSteps::MagnificationToEditor(m_Display.m_WidthScale));
    TextFlag(list) = TestBit(m_Display.m_TextFlags, kTextFlagBit) ? 1 : 0;
}

// The alarm words are rebuilt from the stored ones, and the values of those words with them.
void CAlarmListDisplayFileRecord::EntriesToEditor(AlarmListDisplayRecord& list) const
{
    ListEnabled(list) = m_List.m_ListEnabled == 1 ? 1 : 0;
    const uint32_t count = std::min<uint32_t>(m_Display.m_EntryCount, kMostEntries);
    // A part with its list switched off keeps the tables it had; only its values are replaced.
    if (ListEnabled(list) == 1)
    {
        list.m_FlagTables.RemoveAll();
        for (uint32_t i = 0; i < count; ++i)
        {
            FlagTable table;
            FlagsOf(m_Masks[i].m_MaskA, table.UsedFlags());
            FlagsOf(m_Masks[i].m_MaskB, table.SecondFlags());
            table.WordAddressHandle() = RegisterTagRef(m_EntryAddresses[i]);
            list.m_FlagTables.Add(table);
        }
    }
    // Runs whether or not the list is on: a count of 0 leaves the values empty, 2 words bring
    // exactly 32.
    list.m_Values.RemoveAll();
    for (uint32_t i = 0; i < count * kValuesPerEntry; ++i)
        list.m_Values.Add(m_Values[i]);
}
