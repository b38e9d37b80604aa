/*
 * Sizes, writes and reads the multi lamp's record, numbers it and reports its references. A save
 * settles the font flag, the texts, their renderings and the state count before anything is
 * measured, then writes the lamp blocks, the offset table and the states' data. A load follows the
 * same order and checks each stored offset against the size of what it has read. StateDataSize is
 * the one measure behind the record size, the offsets and that check, and StoredStates gives these
 * passes one order.
 */
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"

// Shared by all multi lamp records: AssignObjectNumber counts it on and ResetObjectNumbers starts
// it again at 0.
int32_t CMultiLampFileRecord::s_MultiLampCounter = 0;

namespace
{
// Each state's data offset is stored in the low half of a 32-bit word.
constexpr uint32_t kOffsetSize = 4;
// The last kOffsetSize is the lead state's offset, stored even when the count is 0; GetRecordSize
// adds the numbered states' offsets itself.
constexpr uint32_t kFixedLampBlock = sizeof(MultiLampHeader) + sizeof(MultiLampStateCount) +
                                     sizeof(UsedTagEntry) + CMultiLampFileRecord::kDisplayBlockSize +
                                     kOffsetSize;

[[noreturn]] void ThrowDamaged()
{
    AfxThrowArchiveException(CArchiveException::badIndex);
}
} // namespace

CMultiLampFileRecord::CMultiLampFileRecord()
{
    // m_Display starts all zero, so its font type byte is not 16 and the flag must start at 0 to
    // agree.
    m_LabelFontValid = 0;
    m_ObjectComment.Empty();
}

// Gathers one state's label parts so that RecordLabelSteps handles lead and numbered states alike.
// The lead state's index, 16, is one past the end of m_States and its sister tables, so it is told
// apart before they are indexed; m_Rendered has a 17th entry for it.
LabelSlot CMultiLampFileRecord::TextSlot(size_t state)
{
    if (state == kMaxStates)
        return {m_LeadState.m_StateText, m_LeadFaceName,  m_LeadFont,
                m_LeadImageByteCount,    m_LeadImageSize, m_Rendered[kMaxStates]};
    return {m_States[state].m_StateText,   m_StateFaceNames[state],  m_StateFonts[state],
            m_StateImageByteCounts[state], m_StateImageSizes[state], m_Rendered[state]};
}

// A count of 3 gives 16, 0, 1, 2, which is also the order of the offsets and the data in the
// archive.
std::vector<size_t> CMultiLampFileRecord::StoredStates() const
{
    std::vector<size_t> states = {kMaxStates};
    for (size_t i = 0; i < StateCount() && i < kMaxStates; ++i)
        states.push_back(i);
    return states;
}

// Depends on the font flag, the rendered byte count and the text as they stand now, so all three
// must be in their stored form before the size is asked for.
uint32_t CMultiLampFileRecord::StateDataSize(size_t state) const
{
    const CLampStateFileRecord& entry = StateAt(state);
    uint32_t size = entry.GetEntrySize() + PaddedSize(entry.m_StateText);
    if (m_LabelFontValid == 1)
    {
        const int32_t length = state == kMaxStates ? m_LeadImageByteCount : m_StateImageByteCounts[state];
        const CString& faceName = state == kMaxStates ? m_LeadFaceName : m_StateFaceNames[state];
        size += RecordLabelSteps::BitmapPartSize(length, faceName);
    }
    return size;
}

std::vector<uint32_t> CMultiLampFileRecord::DataOffsets() const
{
    std::vector<uint32_t> offsets;
    // With 3 states the table takes 4 * (1 + 3) = 16 bytes, so the lead state's data starts at 16;
    // if that data takes 100 bytes, state 0 starts at 116.
    uint32_t offset = kOffsetSize * (1 + static_cast<uint32_t>(StateCount()));
    for (size_t state : StoredStates())
    {
        offsets.push_back(offset);
        offset += StateDataSize(state);
    }
    return offsets;
}

uint32_t CMultiLampFileRecord::GetRecordSize() const
{
    uint32_t size = CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() +
                    kFixedLampBlock + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
                    kOffsetSize * static_cast<uint32_t>(StateCount());
    for (size_t state : StoredStates())
        size += StateDataSize(state);
    if (StoresLibraryBlock())
        size += sizeof m_LibraryLevel;
    return size;
}

void CMultiLampFileRecord::RenderTexts()
{
    for (size_t state : StoredStates())
        RecordLabelSteps::Render(*this, TextSlot(state));
}

void CMultiLampFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    if (!ar.IsStoring())
    {
        ReadStates(ar);
        return;
    }
    // The texts are read as the font type byte says, so they are written so too.
    m_LabelFontValid = m_Display[kFontTypeByte] == kLabelFontType ? 1 : 0;
    // Texts are stored without carriage returns, and the record keeps them so.
    for (size_t state : StoredStates())
        StateAt(state).m_StateText = RemoveCarriageReturns(StateAt(state).m_StateText);
    bool stale = false;
    for (size_t state : StoredStates())
        stale = stale || RecordLabelSteps::IsRenderingStale(TextSlot(state));
    // One stale text renders all of them again. This must come before DataOffsets, because the
    // sizes include the rendered byte counts.
    if (m_LabelFontValid == 1 && stale)
        RenderTexts();
    // Set before the blocks go out: the count is written with them, and the offsets and the state
    // loop below take their number of states from it.
    m_StateCount.m_Count = StoredTableCount(StateCount(), kMaxStates);
    WriteLampBlocks(ar);
    for (uint32_t offset : DataOffsets())
        ar << offset;
    for (size_t state : StoredStates())
    {
        StateAt(state).Serialize(ar);
        RecordLabelSteps::Write(ar, *this, TextSlot(state));
    }
}

void CMultiLampFileRecord::WriteLampBlocks(CArchive& ar)
{
    // The stored length covers the head, the name and the comment; the state count and the blocks
    // after it lie outside.
    m_Header.m_Head.m_Length =
        StoredBlockLength(sizeof(MultiLampHeader) + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    ar.Write(&m_Header, sizeof m_Header);
    WritePaddedString(ar, m_ObjectName);
    WritePaddedString(ar, m_ObjectComment);
    ar.Write(&m_StateCount, sizeof m_StateCount);
    ar.Write(&m_MonitorAddress, sizeof m_MonitorAddress);
    ar.Write(m_Display.data(), sizeof m_Display);
    if (StoresLibraryBlock())
        ar.Write(m_LibraryLevel.data(), sizeof m_LibraryLevel);
}

void CMultiLampFileRecord::ReadLampBlocks(CArchive& ar)
{
    ar.ReadExact(&m_Header, sizeof m_Header);
    ReadPaddedString(ar, m_ObjectName);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_StateCount, sizeof m_StateCount);
    // The states are a fixed table: a count beyond it would read past it.
    if (m_StateCount.m_Count > kMaxStates)
        ThrowDamaged();
    ar.ReadExact(&m_MonitorAddress, sizeof m_MonitorAddress);
    ar.ReadExact(m_Display.data(), sizeof m_Display);
    if (StoresLibraryBlock())
        ar.ReadExact(m_LibraryLevel.data(), sizeof m_LibraryLevel);
    // Needed before the states are read, since StateDataSize counts the label-font part by this
    // flag.
    m_LabelFontValid = m_Display[kFontTypeByte] == kLabelFontType ? 1 : 0;
}

void CMultiLampFileRecord::ReadStates(CArchive& ar)
{
    ReadLampBlocks(ar);
    // ReadLampBlocks has refused counts over 16, so this table is as long as StoredStates and
    // index stays inside it. A count of 2 gives three offsets, the first of which must be 12.
    std::vector<uint32_t> stored(1 + StateCount());
    for (uint32_t& offset : stored)
        ar >> offset;
    // Each state's data must stand where its offset says, measured by what was read before it.
    uint32_t expected = kOffsetSize * static_cast<uint32_t>(stored.size());
    size_t index = 0;
    for (size_t state : StoredStates())
    {
        // The high half of the stored word is ignored. Data that would start at 65536 or later can
        // therefore never match and fails the load.
        if ((stored[index++] & 0xFFFF) != expected)
            ThrowDamaged();
        CLampStateFileRecord& entry = StateAt(state);
        entry.Serialize(ar);
        RecordLabelSteps::Read(ar, *this, TextSlot(state));
        // Measured before the line feeds are expanded, because the offsets count the text as
        // stored.
        expected += StateDataSize(state);
        entry.m_StateText = ExpandLineFeeds(entry.m_StateText);
    }
}

int32_t CMultiLampFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The base class has numbered the part in its own way; this is the lamp's separate number,
    // kept in 16 bits, and the one returned.
    m_Header.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_MultiLampCounter));
    return m_Header.m_Head.m_Number;
}

void CMultiLampFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_MultiLampCounter = 0;
}

void CMultiLampFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kCategory, m_Header.m_Head.m_Number, StoredDisplayConditionSize());
}

bool CMultiLampFileRecord::StoresLibraryBlock() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CMultiLampFileRecord::SetLevelPair(int32_t, int32_t second)
{
    // Formats without levels ignore the call. Otherwise only the second value is used: whole in
    // m_LibraryLevel, or cut to its low 8 bits in the display byte.
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevel[0] = second;
    else
        m_Display[kLevelByte] = static_cast<uint8_t>(second);
}

void CMultiLampFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    NumericEditorFields::LevelB(static_cast<PartsRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? m_LibraryLevel[0] : m_Display[kLevelByte];
}

void CMultiLampFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_MonitorAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
}

// The condition's use, the monitored word (its use, the part's extent checked against the screen's,
// then the word in the second map or the part counted without an address), the picture states, the
// security group and the condition's addresses.
BOOL CMultiLampFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CConditionPartFileRecord::AddCrossReferences(unused, registry);
    ForwardAddress(registry, m_MonitorAddress);
    const CPoint corner = LowerRight();
    CheckTagRefLimits({corner.x, corner.y}, registry.m_ScreenSummary);
    CollectAddressRange(m_MonitorAddress, 2, registry, 1);
    constexpr uint8_t kPictureState = 0x03;
    // Both low bits must be set for the design number to count as a picture: flags 0x07 pass, 0x02
    // do not.
    for (size_t state : StoredStates())
        if ((StateAt(state).m_Head.m_StateFlags & kPictureState) == kPictureState)
            registry.ForwardPictureReference({StateAt(state).m_Head.m_DesignNumber, m_ObjectName});
    if (m_Display[kLevelByte] != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Display[kLevelByte]), CString(), m_ObjectName});
    AddDisplayConditionCrossRefs(registry);
    return TRUE;
}
