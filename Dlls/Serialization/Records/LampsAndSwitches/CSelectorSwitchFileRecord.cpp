/*
 * Loads and saves a selector switch and supplies its size, object number, tag references, cross
 * references and design rectangles. SerializeKindPart is the one path for both directions, and
 * GetRecordSize repeats its layout term by term, so a change to one needs the same change in the
 * other. Tests on the switch decide which lever sets and addresses are present, and the format
 * profile decides the length of the option block and whether library groups are stored. The kind
 * counter is shared by all switches, so it has to be reset before a new numbering begins.
 */
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"

#include <algorithm>

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/PartBases/SecurityGroupPair.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;

int32_t CSelectorSwitchFileRecord::s_KindCounter = 0;

namespace
{
// Positions are indexed 0, 1 and 2; a two-position switch uses the outer ones.
constexpr int kMiddle = 1;
constexpr uint32_t kOptionHeadSize = 4; // the mode, the flag and the value
} // namespace

// Members are listed by hand, so a new field must be added here or copies will not carry it. The
// kind's number is copied as well, so a copy shares it with its source until AssignObjectNumber is
// called.
CSelectorSwitchFileRecord::CSelectorSwitchFileRecord(const CSelectorSwitchFileRecord& source)
    : CConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Options(source.m_Options),
      m_LibraryGroups(source.m_LibraryGroups), m_Body(source.m_Body), m_BodyList1(source.m_BodyList1),
      m_BodyList2(source.m_BodyList2), m_Levers(source.m_Levers), m_Positions(source.m_Positions),
      m_PositionTexts(source.m_PositionTexts), m_AddressOptions(source.m_AddressOptions),
      m_Addresses(source.m_Addresses), m_Tail(source.m_Tail), m_DesignOffset(source.m_DesignOffset)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

int CSelectorSwitchFileRecord::ModeClass(uint8_t mode)
{
    // Modes 1 and 2 give class 1, modes 0 and 3 to 6 give class 2, and anything from 7 up gives 0.
    if (mode == 1 || mode == 2)
        return 1;
    return mode <= 6 ? 2 : 0;
}

void CSelectorSwitchFileRecord::ReadOlderLeverSets(CArchive& ar)
{
    for (size_t set = 0; set < m_Levers.size(); ++set)
    {
        // An unused set takes no bytes from the archive and its member is left as it was.
        if (set == 0 ? !UsesLeverSet1() : !UsesLeverSet2())
            continue;
        SelectorLeverSet& lever = m_Levers[set];
        lever.Serialize(ar);
        // The rectangle's left edge is replaced by the second copy of it in the block, which is
        // available only after the set has been read.
        lever.m_Block.m_Rect.m_Left = lever.m_Block.m_LeftAgain;
    }
}

void CSelectorSwitchFileRecord::ReadOlderPositionAddresses(CArchive& ar, uint32_t count)
{
    // Cleared first, so that entries beyond the count do not keep earlier values: with a count of
    // 2, index 2 stays at its default.
    m_AddressOptions.fill(SelectorAddressOption());
    m_Addresses.fill(UsedTagEntry());
    for (uint32_t index = 0; index < count && index < kPositions; ++index)
    {
        ar.ReadExact(&m_AddressOptions[index], sizeof m_AddressOptions[index]);
        ar.ReadExact(&m_Addresses[index], sizeof m_Addresses[index]);
    }
}

void CSelectorSwitchFileRecord::MarkedAddressToEditor(SelectorSwitchRecord& selector, uint32_t count) const
{
    constexpr uint8_t kMarked = 1;
    // The first marked entry wins and is reported counting from 1, so a mark at index 1 gives 2.
    // Without a mark the selection stays as it was.
    for (uint32_t entry = 0; entry < count && entry < kPositions; ++entry)
        if (m_AddressOptions[entry].m_Bytes[1] == kMarked)
        {
            selector.m_SelectionByte = static_cast<uint8_t>(entry + 1);
            return;
        }
}

// The middle block of a two-position mode is kept empty, in the file and in the record.
void CSelectorSwitchFileRecord::SerializePosition(CArchive& ar, int index)
{
    if (index == kMiddle && !UsesMiddlePosition())
    {
        SelectorPositionBlock& empty = m_Positions[kMiddle];
        empty = {};
        empty.m_TextTop = 0;
        empty.m_Reserved1 = 0;
        empty.m_FontSelector = {};
    }
    Exchange(ar, &m_Positions[index], sizeof m_Positions[index]);
    // On loading, the previous text is dropped before the stored one is read.
    if (!ar.IsStoring())
        m_PositionTexts[index].Empty();
    ExchangePaddedString(ar, m_PositionTexts[index]);
}

void CSelectorSwitchFileRecord::Serialize(CArchive& ar)
{
    // The order of these three parts is the order in the file.
    CConditionPartFileRecord::Serialize(ar);
    SerializeOperationCondition(ar);
    SerializeKindPart(ar, false);
}

void CSelectorSwitchFileRecord::SerializeKindPart(CArchive& ar, bool secondListsZeroed)
{
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!ar.IsStoring())
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    // The length depends on the profile. When the short form is loaded, the rest of the option
    // block keeps the values it already had.
    Exchange(ar, &m_Options, OptionBlockSize());
    if (StoresLibraryBlock())
        Exchange(ar, m_LibraryGroups.data(), sizeof m_LibraryGroups);
    // The body must come before its two lists, because it holds the counts they are read with.
    Exchange(ar, &m_Body, sizeof m_Body);
    m_BodyList1.Serialize(ar, m_Body.m_Count1);
    m_BodyList2.Serialize(ar, m_Body.m_Count2, secondListsZeroed);
    if (UsesLeverSet1())
        m_Levers[0].Serialize(ar, secondListsZeroed);
    if (UsesLeverSet2())
        m_Levers[1].Serialize(ar, secondListsZeroed);
    for (int index = 0; index < kPositions; ++index)
        SerializePosition(ar, index);
    // The addresses follow after all three positions, each as an option and address pair, and only
    // for positions in use.
    for (int index = 0; index < kPositions; ++index)
        if (IsAddressInUse(index))
        {
            Exchange(ar, &m_AddressOptions[index], sizeof m_AddressOptions[index]);
            Exchange(ar, &m_Addresses[index], sizeof m_Addresses[index]);
        }
    Exchange(ar, &m_Tail, sizeof m_Tail);
    Exchange(ar, m_DisplayConditionSize.data(), sizeof m_DisplayConditionSize);
    SerializeDisplayCondition(ar);
}

uint32_t CSelectorSwitchFileRecord::OptionBlockSize() const
{
    // Shared by reading, writing and the size calculation, so the three agree on the short and the
    // long form.
    return Profile().recordFields.selectorOptionTail ? sizeof m_Options : kOptionHeadSize;
}

uint32_t CSelectorSwitchFileRecord::GetRecordSize() const
{
    // Each element of the two body lists takes 4 bytes, so counts of 3 and 2 add 20.
    uint32_t size = CConditionPartFileRecord::GetRecordSize() + StoredOperationConditionSize() +
                    StoredDisplayConditionSize() + sizeof m_Kind + PaddedSize(m_ObjectName) +
                    PaddedSize(m_ObjectComment) + OptionBlockSize() + sizeof m_Body +
                    4 * (m_Body.m_Count1 + m_Body.m_Count2) + sizeof m_Tail + sizeof m_DisplayConditionSize;
    if (StoresLibraryBlock())
        size += sizeof m_LibraryGroups;
    if (UsesLeverSet1())
        size += m_Levers[0].StoredSize();
    if (UsesLeverSet2())
        size += m_Levers[1].StoredSize();
    // All three positions count, even an unused middle one, because its empty block is written
    // too.
    for (int index = 0; index < kPositions; ++index)
        size += sizeof(SelectorPositionBlock) + PaddedSize(m_PositionTexts[index]);
    // This has to match the positions for which IsAddressInUse holds while writing.
    const uint32_t addresses = UsesMiddlePosition() ? 3 : 2;
    return size + addresses * (sizeof(SelectorAddressOption) + sizeof(UsedTagEntry));
}

void CSelectorSwitchFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    for (int index = 0; index < kPositions; ++index)
        if (IsAddressInUse(index))
        {
            AddUsedTagRef(m_Addresses[index], usedTags, 0, 1);
            // With the address option at 0 the same address is entered a second time, differing
            // only in the third argument.
            if (m_Tail.m_AddressOption == 0)
                AddUsedTagRef(m_Addresses[index], usedTags, 1, 1);
        }
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}

int32_t CSelectorSwitchFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The base class assigns its own number first, and its result is not used here. The kind
    // number is cut to 16 bits, and the cut value is what the caller gets.
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CSelectorSwitchFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CSelectorSwitchFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number, GetOperationConditionSize());
}

BOOL CSelectorSwitchFileRecord::GetSecurityNumbers(uint32_t& first, uint32_t& second) const
{
    // The flag selects whether the pair comes from the library groups or from the option block.
    // SetSecurityNumbers passes the same flag, so both use the same place.
    ReadSecurityGroupPair(KeepsLibraryGroupNumbers(), m_LibraryGroups, m_Options.m_SecurityGroups, first, second);
    return TRUE;
}

bool CSelectorSwitchFileRecord::StoresLibraryBlock() const
{
    // Both conditions are needed: a record that keeps library group numbers still writes no block
    // in a format without security levels.
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CSelectorSwitchFileRecord::SetSecurityNumbers(uint32_t first, uint32_t second)
{
    // In a format without security levels the call changes nothing.
    if (!Profile().recordFields.securityLevels)
        return;
    WriteSecurityGroupPair(KeepsLibraryGroupNumbers(), m_LibraryGroups, m_Options.m_SecurityGroups, first, second);
}

BOOL CSelectorSwitchFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    for (int index = 0; index < kPositions; ++index)
        if (IsAddressInUse(index))
        {
            ForwardAddress(registry, m_Addresses[index]);
            // The option value is reported once, with the first position.
            if (index == 0)
                registry.RaiseMinimum2(m_Options.m_OptionValue);
        }
    ++summary.SelectorSwitchCount();
    // The limits are checked at the last point inside the face: an anchor of 100, a face left of 5
    // and a width of 40 give 144.
    CheckTagRefLimits({m_Anchor[0] + m_Tail.m_FaceLeft + m_Tail.m_FaceWidth - 1,
                       m_Anchor[1] + m_Tail.m_FaceTop + m_Tail.m_FaceHeight - 1},
                      summary);
    // Addresses with device number 0 are left out of the range collection, though they were
    // forwarded above.
    for (int index = 0; index < kPositions; ++index)
        if (IsAddressInUse(index) && m_Addresses[index].m_DeviceNumber != 0)
            CollectTagRefRange(m_Addresses[index], 2, registry, 1);
    AddDisplayConditionCrossRefs(registry);
    AddOperationConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    AddOperationConditionReference(registry);
    // One byte holds two groups of four bits each: 0x21 gives group 1 and group 2. Group 0
    // produces no reference.
    const uint8_t groups[2] = {static_cast<uint8_t>(m_Options.m_SecurityGroups & 0x0F),
                               static_cast<uint8_t>(m_Options.m_SecurityGroups >> 4)};
    for (uint8_t group : groups)
        if (group != 0)
            registry.ForwardSecurityReference({static_cast<int16_t>(group), CString(), m_ObjectName});
    return TRUE;
}

BOOL CSelectorSwitchFileRecord::RegisterDesignRects(const ScreenObjectRecord& editorRecord)
{
    const int32_t x = m_Anchor[0];
    const int32_t y = m_Anchor[1];
    DesignRectList rects;
    DesignRectItem body;
    body.m_ElementNumber = m_Body.m_DesignValue;
    body.m_Left = x;
    body.m_Top = y;
    // The right and bottom edges are inclusive: an anchor of 100 and a width of 50 end at 149.
    body.m_Right = x + m_Body.m_Width - 1;
    body.m_Bottom = y + m_Body.m_Height - 1;
    rects.m_Items.Add(body);
    for (int set = 0; set < 2; ++set)
    {
        if (set == 0 ? !UsesLeverSet1() : !UsesLeverSet2())
            continue;
        const PotentioKnobBlock& lever = m_Levers[set].m_Block;
        DesignRectItem item;
        item.m_ElementNumber = lever.m_FirstValue;
        // A lever's rectangle is relative to the anchor and already holds its right and bottom
        // edges, so nothing is subtracted as it is for the body.
        item.m_Left = x + lever.m_Rect.m_Left;
        item.m_Top = y + lever.m_Rect.m_Top;
        item.m_Right = x + lever.m_Rect.m_Right;
        item.m_Bottom = y + lever.m_Rect.m_Bottom;
        rects.m_Items.Add(item);
    }
    // The list is a local object, so the pointer is valid only during this call. The constness of
    // the editor's record is cast away because the message parameter cannot carry it, and the
    // answer is returned as the result.
    return static_cast<BOOL>(SendToSlot(SLOT_REPRESENTATION, WM_REP_BUILD_LAYOUT_FROM_RECTS,
                                        reinterpret_cast<WPARAM>(&rects),
                                        reinterpret_cast<LPARAM>(&const_cast<ScreenObjectRecord&>(editorRecord))));
}
