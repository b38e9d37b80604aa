/*
 * Converts a video display between the editor's record and its stored blocks, and reads, writes
 * and measures those blocks. FromEditorObject gathers the settings, mode, layout and design before
 * a save, with the layout and design supplied by the representation manager; after a load
 * ToEditorObject sets the editor's values and sends the design back. Serialize and GetRecordSize
 * must agree on the layout, including the library block that only some screens have. Numbers
 * within the kind come from a static counter that stays in use until ResetObjectNumbers clears it.
 */
#include "Records/InputsAndDisplays/CVideoDisplayFileRecord.h"

#include <cstdlib>

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;

int32_t CVideoDisplayFileRecord::s_KindCounter = 0;

namespace
{
// The 4 * 4 stands for the four offsets and the 64 for the reserved bytes. The library block, the
// texts and the list items vary and are added in GetRecordSize.
constexpr uint32_t kFixedSize = sizeof(VideoKindBlock) + 4 * 4 + sizeof(VideoBlock) + 64 + sizeof(VideoDesignBlock);
constexpr uint32_t kLibraryBlockSize = 8;
constexpr uint32_t kKindBlockSize = 8;
// The offsets count from the kind block as in a base screen, also where the library block lies
// before the blocks they name: the panel reads them so.
constexpr uint32_t kDesignOffset = 208;
// The 64 reserved bytes begin here and end where the design block starts, 144 + 64 = 208, so the
// two offsets have to be changed together.
constexpr uint32_t kReservedOffset = 144;
constexpr uint8_t kModeVariant = 2;
constexpr uint8_t kMode3 = 3;
constexpr uint8_t kMode4 = 4;

// An unchecked cast that also drops const: the record passed in must be a VideoDisplayRecord, and
// writes through the result reach the caller's object.
VideoDisplayRecord& AsVideo(const ScreenObjectRecord& editorRecord)
{
    return const_cast<VideoDisplayRecord&>(static_cast<const VideoDisplayRecord&>(editorRecord));
}

// Reduces a group number to the four bits it has in the shared byte. Zero and values that are
// negative as signed numbers, such as 0xFFFFFFFF, give 0; 18 keeps only its low bits and gives 2.
uint8_t Nibble(uint32_t group)
{
    return static_cast<int32_t>(group) > 0 ? static_cast<uint8_t>(group & 0x0F) : 0;
}
} // namespace

CVideoDisplayFileRecord::CVideoDisplayFileRecord(const CVideoDisplayFileRecord& source)
    : CNoConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Offsets(source.m_Offsets),
      m_Video(source.m_Video)
{
    m_ObjectComment = source.m_ObjectComment;
}

// The sequence of exchanges is the file layout for both directions. The design block has to come
// before the lists, since a load takes their counts from it.
void CVideoDisplayFileRecord::Serialize(CArchive& ar)
{
    CNoConditionPartFileRecord::Serialize(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    // A load starts from empty texts, so nothing from an earlier use of the record is left in
    // them.
    if (!ar.IsStoring())
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, m_Offsets.data(), sizeof m_Offsets);
    Exchange(ar, &m_Video, sizeof m_Video);
    if (KeepsLibraryGroupNumbers())
        Exchange(ar, m_LibraryGroups.data(), sizeof m_LibraryGroups);
    Exchange(ar, m_Reserved.data(), m_Reserved.size());
    Exchange(ar, &m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_CountA, m_Design.m_CountB);
}

// Mirrors Serialize: the fixed blocks, both padded texts, four bytes for each design list item,
// and eight bytes more where the two library group words are stored.
uint32_t CVideoDisplayFileRecord::GetRecordSize() const
{
    return kFamilyBlockSize + kFixedSize + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           4 * (m_Design.m_CountA + m_Design.m_CountB) + (KeepsLibraryGroupNumbers() ? kLibraryBlockSize : 0);
}

void CVideoDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CNoConditionPartFileRecord::FromEditorObject(editorRecord);
    VideoDisplayRecord& video = AsVideo(editorRecord);
    m_ObjectComment = video.m_Comment;
    // Needs both texts in their final form. The offsets set further down are built on this length,
    // so it must be known before them.
    m_Kind.m_Head.m_Length =
        StoredBlockLength(kKindBlockSize + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Kind.m_CommentFlag = video.m_CommentFlag == 1 ? 1 : 0;
    m_Video.m_SettingsBytes = video.SettingsBytes();
    ModeFromEditor(editorRecord);
    m_Video.m_DesignSetting = static_cast<int16_t>(video.FirstDesignNumber());
    // Stored the other way round: an option value of 0 is written as 1, and every other value as
    // 0.
    m_Video.m_InvertedOptionA = video.OptionA() == 0 ? 1 : 0;
    m_Video.m_OptionB = static_cast<uint8_t>(video.OptionB());
    m_Video.m_OptionC = static_cast<uint8_t>(video.OptionC());
    m_Video.m_OptionD = static_cast<uint8_t>(video.OptionD());
    m_Video.m_SettingsValue = video.SettingsValue();
    m_Video.m_ColourNumber = ColourNumberOf(video.PartColour());
    LayoutFromEditor(editorRecord);
    SetSecurityNumbers(video.m_FirstUserGroup, video.m_SecondUserGroup);
    // Both offsets start after the kind block and its texts: with a length of 40 the design offset
    // is 248 and the reserved offset 184. The other two entries are zero.
    m_Offsets = {m_Kind.m_Head.m_Length + kDesignOffset, 0, m_Kind.m_Head.m_Length + kReservedOffset, 0};
    DesignFromEditor(editorRecord);
}

// The flags are tested in order and the first one equal to 1 wins. Modes 1 and 2 share the stored
// display mode 2 and differ only in the variant, 1 or 0. Fields that a branch does not set keep
// their value, and with no flag at 1 nothing changes.
void CVideoDisplayFileRecord::ModeFromEditor(const ScreenObjectRecord& editorRecord)
{
    VideoDisplayRecord& video = AsVideo(editorRecord);
    if (video.ModeFlag1() == 1)
    {
        m_Video.m_DisplayMode = kModeVariant;
        m_Video.m_Mode2Variant = 1;
    }
    else if (video.ModeFlag2() == 1)
    {
        m_Video.m_DisplayMode = kModeVariant;
        m_Video.m_Mode2Variant = 0;
        m_Video.m_ChannelNumber = static_cast<uint8_t>(video.ChannelNumber());
    }
    else if (video.ModeFlag3() == 1)
    {
        m_Video.m_DisplayMode = kMode3;
        m_Video.m_Mode2Variant = 0;
        m_Video.m_Mode3Marker = 1;
    }
    else if (video.ModeFlag4() == 1)
    {
        m_Video.m_DisplayMode = kMode4;
        m_Video.m_Mode2Variant = 0;
    }
}

void CVideoDisplayFileRecord::LayoutFromEditor(const ScreenObjectRecord& editorRecord)
{
    int32_t layout[4] = {};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_LAYER, reinterpret_cast<WPARAM>(&editorRecord),
               reinterpret_cast<LPARAM>(layout));
    for (int i = 0; i < 4; ++i)
        m_Video.m_LayoutRect[i] = static_cast<int16_t>(layout[i]);
    // The corners are inclusive, so a layout from 10 to 109 is 100 wide. The rectangle is stored
    // twice, as corners and as position with size, and both forms come from the same answer.
    m_Video.m_LayoutWidth = static_cast<int16_t>(layout[2] - layout[0] + 1);
    m_Video.m_LayoutHeight = static_cast<int16_t>(layout[3] - layout[1] + 1);
    m_Video.m_LayoutLeft = static_cast<int16_t>(layout[0]);
    m_Video.m_LayoutTop = static_cast<int16_t>(layout[1]);
}

// The design as the representation manager gives it; more items than a list holds refuse the part.
void CVideoDisplayFileRecord::DesignFromEditor(const ScreenObjectRecord& editorRecord)
{
    const auto& part = static_cast<const PartsRecord&>(editorRecord);
    // The absolute difference makes the size independent of which corner is the start point: x
    // values of 120 and 20 give 101 either way.
    m_Design.m_Width = static_cast<uint16_t>(std::abs(part.m_EndPoint.x - part.m_StartPoint.x) + 1);
    m_Design.m_Height = static_cast<uint16_t>(std::abs(part.m_EndPoint.y - part.m_StartPoint.y) + 1);
    CByteTripleArrays design;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_LAYER_ATTRIBUTES, reinterpret_cast<WPARAM>(&editorRecord),
               reinterpret_cast<LPARAM>(&design));
    // Called for the check alone, as the result is dropped; both counts must pass before the lists
    // are filled from them.
    StoredTableCount(design.m_FirstCount, kDesignListEntries);
    StoredTableCount(design.m_SecondCount, kDesignListEntries);
    m_Design.m_DesignValue = design.m_FirstValue;
    DesignListsFromAttributes(design, m_Design.m_CountA, m_Design.m_CountB);
}

// Fills the editor's record from the stored blocks. The design number is set before the
// representation manager is asked for the current design, and the stored design is applied last,
// when mode, colour and size are in place.
void CVideoDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CNoConditionPartFileRecord::ToEditorObject(editorRecord);
    VideoDisplayRecord& video = AsVideo(editorRecord);
    video.m_AppearanceMode = 0;
    video.m_TypeCode = kKindCode;
    video.m_Comment = m_ObjectComment;
    // Any flag other than 1 becomes 0, in this record as well as in the editor's.
    m_Kind.m_CommentFlag = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    video.m_CommentFlag = m_Kind.m_CommentFlag;
    ModeToEditor(editorRecord);
    video.SettingsBytes() = m_Video.m_SettingsBytes;
    // The detour through int32_t extends the sign, so a stored -1 becomes 0xFFFFFFFF and not
    // 65535.
    video.SecondDesignNumber() = static_cast<uint32_t>(static_cast<int32_t>(m_Video.m_DesignSetting));
    video.FirstDesignNumber() = video.SecondDesignNumber();
    video.OptionA() = m_Video.m_InvertedOptionA != 1 ? 1 : 0;
    video.OptionB() = m_Video.m_OptionB;
    video.OptionC() = m_Video.m_OptionC;
    video.OptionD() = m_Video.m_OptionD;
    video.SettingsValue() = m_Video.m_SettingsValue;
    CByteTripleArrays current;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_LAYER_ATTRIBUTES, reinterpret_cast<WPARAM>(&video),
               reinterpret_cast<LPARAM>(&current));
    // Compares the design value that the editor's record now yields with the stored one. Only when
    // they differ is the stored value set as an explicit number; otherwise both number fields stay
    // as they are.
    if (current.m_FirstValue != m_Design.m_DesignValue)
    {
        video.m_NumberEnabled = 1;
        video.m_Number = m_Design.m_DesignValue;
    }
    video.PartColour() = ColourValueOf(m_Video.m_ColourNumber, video.PartColour());
    uint32_t groupA = 0, groupB = 0;
    GetSecurityNumbers(groupA, groupB);
    video.m_FirstUserGroup = groupA;
    video.m_SecondUserGroup = groupB;
    // Reverses the + 1 in DesignFromEditor: an anchor at 20 and a width of 101 put the end point
    // at 120.
    video.m_EndPoint.x = m_Anchor[0] + m_Design.m_Width - 1;
    video.m_EndPoint.y = m_Anchor[1] + m_Design.m_Height - 1;
    CByteTripleArrays design =
        DesignAttributesFromLists(m_Design.m_CountA, m_Design.m_CountB, m_Design.m_DesignValue);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_LAYER_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&video));
}

// Reads the mode back from display mode and variant. Mode 2 with variant 1 sets flag 1; any other
// nonzero variant leaves the flags alone. With variant 0, flag 1 is cleared and the display mode
// picks flag 2, 3 or 4, so mode 2 with channel 3 sets flag 2 and channel 3.
void CVideoDisplayFileRecord::ModeToEditor(ScreenObjectRecord& editorRecord) const
{
    VideoDisplayRecord& video = AsVideo(editorRecord);
    if (m_Video.m_DisplayMode == kModeVariant && m_Video.m_Mode2Variant == 1)
    {
        video.ModeFlag1() = 1;
        return;
    }
    if (m_Video.m_Mode2Variant != 0)
        return;
    video.ModeFlag1() = 0;
    if (m_Video.m_DisplayMode == kModeVariant)
    {
        video.ModeFlag2() = 1;
        video.ChannelNumber() = m_Video.m_ChannelNumber;
    }
    else if (m_Video.m_DisplayMode == kMode3)
        video.ModeFlag3() = 1;
    else if (m_Video.m_DisplayMode == kMode4)
        video.ModeFlag4() = 1;
}

BOOL CVideoDisplayFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    ++summary.VideoDisplayCount();
    // Entries 2 and 3 are the right and bottom edges from LayoutFromEditor, the corner furthest
    // from the origin.
    CheckTagRefLimits({m_Video.m_LayoutRect[2], m_Video.m_LayoutRect[3]}, summary);
    // The low half is group A and the high half group B; 0x20 forwards only group 2, because a
    // half of 0 means no group.
    for (uint8_t group : {uint8_t(m_Video.m_SecurityGroups & 0x0F), uint8_t(m_Video.m_SecurityGroups >> 4)})
        if (group != 0)
            registry.ForwardSecurityReference({static_cast<int16_t>(group), CString(), CString()});
    return TRUE;
}

// The base number is assigned first, then the number within this kind, which is kept in 16 bits
// and returned.
int32_t CVideoDisplayFileRecord::AssignObjectNumber()
{
    CNoConditionPartFileRecord::AssignObjectNumber();
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CVideoDisplayFileRecord::ResetObjectNumbers()
{
    CNoConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CVideoDisplayFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number);
}

// A library screen holds each group as a full word, other screens hold both in one byte.
// SetSecurityNumbers makes the same choice, so a pair is read from where it was written.
BOOL CVideoDisplayFileRecord::GetSecurityNumbers(uint32_t& groupA, uint32_t& groupB) const
{
    if (KeepsLibraryGroupNumbers())
    {
        groupA = m_LibraryGroups[0];
        groupB = m_LibraryGroups[1];
    }
    else
    {
        groupA = m_Video.m_SecurityGroups & 0x0F;
        groupB = m_Video.m_SecurityGroups >> 4;
    }
    return TRUE;
}

// Outside a library screen, groups 3 and 5 are packed as 0x53. Only the place that applies to the
// screen is written, and the other keeps its content.
void CVideoDisplayFileRecord::SetSecurityNumbers(uint32_t groupA, uint32_t groupB)
{
    if (KeepsLibraryGroupNumbers())
        m_LibraryGroups = {groupA, groupB};
    else
        m_Video.m_SecurityGroups = static_cast<uint8_t>(Nibble(groupA) | (Nibble(groupB) << 4));
}
