/*
 * Converts the picture display's record between its stored form, the editor's object and the
 * registries of addresses, pictures and security groups. Saving and loading share one sequence of
 * exchanges, with the archive deciding the direction, so the order of those calls is the format
 * itself. Editor values come in through FromEditorObject, which rebuilds the picture tables, and
 * go back out through ToEditorObject. The switching mode decides whether the switching reference's
 * bytes mean an address or an interval, so code that interprets that reference tests the mode
 * first.
 */
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"

#include <cstdlib>
#include <cstring>

#include "CCrossRefRegistry.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "FetchedProjectSettings.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;

// Static, so all records of this class draw their kind numbers from one sequence until
// ResetObjectNumbers starts it again.
int32_t CPictureDisplayFileRecord::s_KindCounter = 0;

namespace
{
constexpr uint8_t kPictureFlagBit = 0x80;
constexpr uint8_t kDisplayFlagBit = 0x01, kDisplayOptionOneBit = 0x02;
constexpr uint8_t kFirstPairBit = 0x01, kSecondPairBit = 0x02;
// Sets bits 0 and 4. Bit 0 is also kFrameOptionBit, so this value has to be assigned before the
// frame option is applied, or it would overwrite it.
constexpr uint8_t kConvertedGeometryFlags = 0x11;
constexpr uint8_t kFrameOptionBit = 0x01;
// Includes the table head and the default entry; GetRecordSize takes them off again for tables
// without a head.
constexpr uint32_t kFixedBlocksSize = 100;
constexpr uint32_t kTablesPerPicture = sizeof(PictureTableEntry) + sizeof(PictureEntry);
constexpr uint32_t kTableHeadSize = sizeof(PictureTableEntry) + sizeof(PictureEntry); // head and default entry
constexpr int32_t kPictureSource = 1;
// The older models show only the pictures' first display option; on a series whose rows know the
// later models, those show only the second.
const int32_t kFirstOptionModels[] = {2, 3, 6, 13, 14, 15, 16, 17, 19, 21, 23, 36, 38, 40, 42};
const int32_t kSecondOptionModels[] = {48, 52, 54};

// The cast is unchecked, so the caller must pass a PictureDisplayRecord. It also drops const: the
// result is the editor's own object, and a write through it would change that object.
PictureDisplayRecord& AsPictureDisplay(const ScreenObjectRecord& editorRecord)
{
    return const_cast<PictureDisplayRecord&>(static_cast<const PictureDisplayRecord&>(editorRecord));
}

// Counterpart of StoreInterval: copies the reference's first four bytes into an integer, which
// gives the same number back on a little-endian platform. For 300 tenths (0x012C) those bytes are
// 2C 01 00 00.
uint32_t StoredInterval(const UsedTagEntry& reference)
{
    uint32_t tenths = 0;
    memcpy(&tenths, &reference, sizeof tenths);
    return tenths;
}

// The interval in place of the reference's first four bytes, low byte first; its address stays.
void StoreInterval(UsedTagEntry& reference, uint32_t tenths)
{
    reference.m_DeviceNumber = static_cast<uint8_t>(tenths);
    reference.m_StationNumber = static_cast<uint8_t>(tenths >> 8);
    reference.m_BitNumber = static_cast<uint8_t>(tenths >> 16);
    reference.m_Reserved = static_cast<uint8_t>(tenths >> 24);
}

// Replaces an option the project's model does not show. On a series with later models, model 52
// turns option 1 into 2, and 0 passes through as 0. On the others, model 14 turns option 2 into 1,
// and 0 becomes 1 on any model.
uint8_t StoredDisplayOption(uint32_t option, const SerializerSeries& series)
{
    const FetchedProjectSettings settings;
    if (series.pictureKindByLaterModels)
    {
        for (int32_t model : kSecondOptionModels)
            if (settings->m_ModelCode == model && option == 1)
                return 2;
        return static_cast<uint8_t>(option);
    }
    for (int32_t model : kFirstOptionModels)
        if (settings->m_ModelCode == model && option == 2)
            return 1;
    return option == 0 ? 1 : static_cast<uint8_t>(option);
}

void SetBit(uint8_t& flags, uint8_t bit, bool set)
{
    flags = static_cast<uint8_t>(set ? flags | bit : flags & ~bit);
}

// Takes the new address but keeps the stored fourth byte, so converting from the editor does not
// lose what the record held there.
UsedTagEntry KeepFourthByte(const UsedTagEntry& stored, UsedTagEntry fresh)
{
    fresh.m_Reserved = stored.m_Reserved;
    return fresh;
}
} // namespace

// Lists the fields by hand, so a field added to the class must be added here too, or copies get
// its default. The name and comment are inherited members and cannot stand in the initializer
// list, so the body assigns them.
CPictureDisplayFileRecord::CPictureDisplayFileRecord(const CPictureDisplayFileRecord& source)
    : CConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Pictures(source.m_Pictures),
      m_Geometry(source.m_Geometry), m_SwitchingRef(source.m_SwitchingRef), m_ExtraRefs(source.m_ExtraRefs),
      m_LibrarySecurity(source.m_LibrarySecurity), m_Reserved(source.m_Reserved),
      m_Security(source.m_Security), m_Offsets(source.m_Offsets), m_TableHeader(source.m_TableHeader),
      m_DefaultEntry(source.m_DefaultEntry), m_Entries(source.m_Entries),
      m_TablesWithoutHead(source.m_TablesWithoutHead)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

void CPictureDisplayFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    SerializeKindPart(ar);
}

void CPictureDisplayFileRecord::SerializeKindPart(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The count goes out with the list block, well before the tables, so it has to be brought
        // up to date first. The offsets are resized to match, giving one offset for each entry.
        m_Pictures.m_Count = StoredTableCount(static_cast<uint32_t>(m_Entries.size()), kLargestBlockLength);
        m_Offsets.resize(m_Entries.size());
    }
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!ar.IsStoring())
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Pictures, sizeof m_Pictures);
    Exchange(ar, &m_SwitchingRef, sizeof m_SwitchingRef);
    Exchange(ar, &m_Geometry, sizeof m_Geometry);
    Exchange(ar, m_ExtraRefs.data(), sizeof m_ExtraRefs);
    Exchange(ar, m_Reserved.data(), m_Reserved.size());
    Exchange(ar, &m_Security, sizeof m_Security);
    // Nothing read here tells whether this block is present; the screen and the format profile
    // decide. Both must answer the same on load as on save, or the tables after it are read from
    // the wrong place.
    if (StoresLibraryBlock())
        Exchange(ar, &m_LibrarySecurity, sizeof m_LibrarySecurity);
    SerializeTables(ar);
}

// The tables take as many entries as the count names, cleared before they are read; a save has written
// the count the tables hold, so the two never disagree.
void CPictureDisplayFileRecord::SerializeTables(CArchive& ar)
{
    if (!ar.IsStoring())
    {
        // The count was read with the list block just before. A count of 0 leaves both tables
        // empty, and the exchanges below then move no bytes for them.
        m_Offsets.assign(m_Pictures.m_Count, PictureTableEntry());
        m_Entries.assign(m_Pictures.m_Count, PictureEntry{0, 0, 0, {}}); // every byte 0, the flags too
    }
    if (!m_TablesWithoutHead)
        Exchange(ar, &m_TableHeader, sizeof m_TableHeader);
    Exchange(ar, m_Offsets.data(), m_Offsets.size() * sizeof(PictureTableEntry));
    if (!m_TablesWithoutHead)
        Exchange(ar, &m_DefaultEntry, sizeof m_DefaultEntry);
    Exchange(ar, m_Entries.data(), m_Entries.size() * sizeof(PictureEntry));
}

// Has to follow what Serialize writes: a block added there must be counted here. One picture adds
// one offset and one entry, and the 8 stands for the library block, under the same test that
// stores it.
uint32_t CPictureDisplayFileRecord::GetRecordSize() const
{
    const uint32_t fixed = m_TablesWithoutHead ? kFixedBlocksSize - kTableHeadSize : kFixedBlocksSize;
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() + fixed +
           PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           kTablesPerPicture * static_cast<uint32_t>(m_Entries.size()) + (StoresLibraryBlock() ? 8 : 0);
}

// Rebuilds both tables from the editor's picture numbers, dropping the old contents. The offset
// arithmetic assumes offsets of 4 bytes and entries of 12, so it must change if either structure
// does.
void CPictureDisplayFileRecord::PicturesFromEditor(const CDWordArray& numbers, bool pictureFlag)
{
    const uint32_t count = StoredTableCount(static_cast<uint32_t>(numbers.GetSize()), kLargestBlockLength);
    m_Pictures.m_Count = static_cast<uint8_t>(count);
    m_Offsets.assign(count, PictureTableEntry());
    // Entries start from their type's own defaults here, not from the zero bytes used before a
    // load, and SetBit below changes just the picture flag on top of them.
    m_Entries.assign(count, PictureEntry());
    m_DefaultEntry = PictureEntry();
    // The distance from the table head to the default entry: a 4-byte head plus 4 bytes per
    // offset. Three pictures give 4 * 3 + 4 = 16.
    const uint16_t tables = static_cast<uint16_t>(4 * count + 4);
    m_TableHeader = {tables, 0};
    for (uint32_t i = 0; i < count; ++i)
    {
        // Stays 0 unless the picture manager writes a file number into it.
        int16_t reference = 0;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, numbers[static_cast<int>(i)],
                   reinterpret_cast<LPARAM>(&reference));
        m_Entries[i].m_Reference = reference;
        SetBit(m_Entries[i].m_Flags, kPictureFlagBit, pictureFlag);
        // With a head, offsets count from that head and skip the default entry: three pictures
        // give 28, 40 and 52. Without one they count from the first offset: 12, 24 and 36.
        m_Offsets[i].m_Offset =
            static_cast<uint16_t>(m_TablesWithoutHead ? 4 * count + 12 * i : tables + 12 * (i + 1));
    }
}

void CPictureDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    PictureDisplayRecord& display = AsPictureDisplay(editorRecord);
    m_ObjectComment = display.m_Comment;
    // Must follow the comment's assignment, because the block length includes the padded size of
    // both texts.
    m_Kind.m_Head.m_Length = StoredBlockLength(8 + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    PicturesFromEditor(display.m_PictureNumbers, display.m_PictureFlag == 1);
    SetBit(m_Pictures.m_DisplayFlags, kDisplayFlagBit, display.DisplayFlag() == 1);
    const uint8_t option = StoredDisplayOption(display.DisplayOption(), Series());
    // Any other option leaves the stored bit as it was, since one bit can tell just 1 (set) from 2
    // (clear).
    if (option == 1 || option == 2)
        SetBit(m_Pictures.m_DisplayFlags, kDisplayOptionOneBit, option == 1);
    // Mode 2 stores the interval in tenths, so 3 becomes 30; modes 0 and 1 store the address. A
    // higher mode changes neither the reference here nor the stored mode below.
    const uint32_t mode = display.SwitchingMode();
    if (mode == kIntervalMode)
        StoreInterval(m_SwitchingRef, display.Interval() * 10);
    else if (mode <= 1)
        m_SwitchingRef = KeepFourthByte(m_SwitchingRef, TagRefFromAddress(display.m_ReferenceHandle));
    m_Geometry.m_Flags = kConvertedGeometryFlags;
    if (KeepsFrameOption())
        SetBit(m_Geometry.m_Flags, kFrameOptionBit, display.m_FrameOption == 1);
    // The corners may come in either order, hence the absolute differences.
    std::array<int32_t, 2> size = {std::abs(display.m_EndPoint.x - display.m_StartPoint.x),
                                   std::abs(display.m_EndPoint.y - display.m_StartPoint.y)};
    ScaleWhileConverting(size);
    // Stored sizes count both edge pixels. Unscaled, x from 10 to 109 differs by 99 and is stored
    // as 100; ToEditorObject takes the 1 off again.
    m_Geometry.m_Width = static_cast<uint16_t>(size[0] + 1);
    m_Geometry.m_Height = static_cast<uint16_t>(size[1] + 1);
    for (int i = 0; i < 4; ++i)
        m_ExtraRefs[i] = KeepFourthByte(m_ExtraRefs[i], TagRefFromAddress(display.ExtraAddress(i)));
    if (mode <= kIntervalMode)
        m_Pictures.m_SwitchingMode = static_cast<uint8_t>(mode);
    SetBit(m_Pictures.m_PairFlags, kFirstPairBit, display.FirstPairFlag() == 1);
    SetBit(m_Pictures.m_PairFlags, kSecondPairBit, display.SecondPairFlag() == 1);
    m_Kind.m_CommentFlag = NumericEditorFields::HeadFlag(display) == 1 ? 1 : 0;
    SetSecurityNumbers(display.m_FirstUserGroup, 0);
    DisplayConditionFromEditor(display.m_Trigger);
}

void CPictureDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    PictureDisplayRecord& display = AsPictureDisplay(editorRecord);
    display.m_AppearanceMode = kPictureSource;
    display.m_Comment = m_ObjectComment;
    display.m_TypeCode = kKindCode;
    display.m_PictureNumbers.RemoveAll();
    // The editor has one picture flag for the whole list, so the last entry's flag is the one that
    // stays. With no entries the editor's flag is left unchanged.
    for (const PictureEntry& entry : m_Entries)
    {
        int32_t number = 0;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER,
                   static_cast<WPARAM>(entry.m_Reference), reinterpret_cast<LPARAM>(&number));
        display.m_PictureNumbers.Add(static_cast<DWORD>(number));
        display.m_PictureFlag = (entry.m_Flags & kPictureFlagBit) ? 1 : 0;
    }
    display.m_EndPoint.x = m_Anchor[0] + m_Geometry.m_Width - 1;
    display.m_EndPoint.y = m_Anchor[1] + m_Geometry.m_Height - 1;
    display.DisplayFlag() = (m_Pictures.m_DisplayFlags & kDisplayFlagBit) ? 1 : 0;
    display.DisplayOption() = (m_Pictures.m_DisplayFlags & kDisplayOptionOneBit) ? 1 : 2;
    // The mode has to be tested before the reference is read. The interval goes back by
    // whole-number division, so 35 tenths become 3. With a mode above 2 the editor keeps its own
    // mode, interval and address.
    if (m_Pictures.m_SwitchingMode == kIntervalMode)
        display.Interval() = StoredInterval(m_SwitchingRef) / 10;
    else if (m_Pictures.m_SwitchingMode <= 1)
        display.m_ReferenceHandle = RegisterTagRef(m_SwitchingRef);
    if (m_Pictures.m_SwitchingMode <= kIntervalMode)
        display.SwitchingMode() = m_Pictures.m_SwitchingMode;
    display.FirstPairFlag() = (m_Pictures.m_PairFlags & kFirstPairBit) ? 1 : 0;
    display.SecondPairFlag() = (m_Pictures.m_PairFlags & kSecondPairBit) ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        display.ExtraAddress(i) = RegisterTagRef(m_ExtraRefs[i]);
    if (KeepsFrameOption())
        display.m_FrameOption = (m_Geometry.m_Flags & kFrameOptionBit) ? 1 : 0;
    NumericEditorFields::HeadFlag(display) = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    uint32_t groups = 0, unused = 0;
    GetSecurityNumbers(groups, unused);
    display.m_FirstUserGroup = groups;
    DisplayConditionToEditor(display.m_Trigger);
}

// Reports what this object uses. The extra addresses are forwarded whether or not their pair flag
// is set, and the switching reference is left out in interval mode, where its bytes are a time and
// not an address.
BOOL CPictureDisplayFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    const bool switchedByAddress = m_Pictures.m_SwitchingMode != kIntervalMode;
    if (switchedByAddress)
        ForwardAddress(registry, m_SwitchingRef);
    ForwardAddress(registry, m_ExtraRefs[0]);
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    // The second pair goes out in reverse, as in CollectUsedTagRefs; changing the sequence changes
    // the order in which the registry receives the addresses.
    for (int i : {1, 3, 2})
        ForwardAddress(registry, m_ExtraRefs[i]);
    for (const PictureEntry& entry : m_Entries)
        registry.ForwardPictureReference({entry.m_Reference, m_ObjectName});
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    CheckTagRefLimits({m_Anchor[0] + m_Geometry.m_Width - 1, m_Anchor[1] + m_Geometry.m_Height - 1}, summary);
    if (switchedByAddress)
        CollectAddressRange(m_SwitchingRef, 1, registry, 1);
    // A group number of 0 means that there is no group to report.
    if (m_Security.m_Groups != 0)
        registry.ForwardSecurityReference(
            {static_cast<int16_t>(m_Security.m_Groups), CString(), m_ObjectName});
    return TRUE;
}

void CPictureDisplayFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    for (int i : {0, 1, 3, 2})
        AddUsedTagRef(m_ExtraRefs[i], usedTags, 1, 1);
    if (m_Pictures.m_SwitchingMode != kIntervalMode)
        AddUsedTagRef(m_SwitchingRef, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
}

int32_t CPictureDisplayFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The kind number comes on top of the numbering the base class does, and the 16-bit value kept
    // in the block head is the one returned.
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CPictureDisplayFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CPictureDisplayFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number,
                       GetDisplayConditionSize());
}

// This kind has a single group number, so the second result is set to 0. Which block supplies the
// first depends on the same test that SetSecurityNumbers uses.
BOOL CPictureDisplayFileRecord::GetSecurityNumbers(uint32_t& first, uint32_t& second) const
{
    first = KeepsLibraryGroupNumbers() ? m_LibrarySecurity.m_Groups : m_Security.m_Groups;
    second = 0;
    return TRUE;
}

bool CPictureDisplayFileRecord::KeepsFrameOption() const
{
    return Series().pictureFrameOption;
}

bool CPictureDisplayFileRecord::StoresLibraryBlock() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CPictureDisplayFileRecord::SetSecurityNumbers(uint32_t first, uint32_t)
{
    // In a format without security levels the stored numbers stay untouched, whatever the editor
    // holds.
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
        m_LibrarySecurity.m_Groups = first;
    else
        m_Security.m_Groups = static_cast<uint8_t>(first);
}
