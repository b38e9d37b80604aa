// The multi lamp's states as the older formats (4.10, 4.50) store them: no lead state, an offset a state
// and each state with exactly the entries its head counts.
#include "CArchiveException.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"

namespace
{
constexpr uint32_t kOffsetSize = 4;
// The blocks of fixed length. Name and comment are added where the size is computed, since their
// padded lengths vary.
constexpr uint32_t kLampBlocksSize = sizeof(MultiLampHeader) + sizeof(MultiLampStateCount) +
                                     sizeof(UsedTagEntry) + CMultiLampFileRecord::kDisplayBlockSize;
} // namespace

void CMultiLampFileRecord::UseOlderStates()
{
    // The mark is set on the lead state and on every element of the state table, whatever the
    // present state count is.
    m_LeadState.m_CountedEntriesOnly = true;
    for (CLampStateFileRecord& state : m_States)
        state.m_CountedEntriesOnly = true;
}

std::vector<uint32_t> CMultiLampFileRecord::OlderStateOffsets() const
{
    std::vector<uint32_t> offsets;
    // Offsets count from the start of the offset table, so the first state stands right behind it:
    // with three states at 12, and if that state takes 40 bytes, the second at 52.
    uint32_t offset = kOffsetSize * static_cast<uint32_t>(StateCount());
    for (size_t state = 0; state < StateCount() && state < kMaxStates; ++state)
    {
        offsets.push_back(offset);
        offset += StateDataSize(state);
    }
    return offsets;
}

uint32_t CMultiLampFileRecord::OlderLampAndStatesSize() const
{
    uint32_t size = kLampBlocksSize + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
                    kOffsetSize * static_cast<uint32_t>(StateCount());
    for (size_t state = 0; state < StateCount() && state < kMaxStates; ++state)
        size += StateDataSize(state);
    // The library level is counted only in records that store it.
    if (StoresLibraryBlock())
        size += sizeof m_LibraryLevel;
    return size;
}

void CMultiLampFileRecord::WriteOlderLampAndStates(CArchive& ar)
{
    m_StateCount.m_Count = StoredTableCount(StateCount(), kMaxStates);
    // Derived again from the font type byte, since it decides below whether the texts are
    // rendered.
    m_LabelFontValid = m_Display[kFontTypeByte] == kLabelFontType ? 1 : 0;
    bool stale = false;
    for (size_t state = 0; state < StateCount(); ++state)
    {
        // Carriage returns go before the offsets are computed, so that the measured texts are the
        // written ones.
        m_States[state].m_StateText = RemoveCarriageReturns(m_States[state].m_StateText);
        stale = stale || RecordLabelSteps::IsRenderingStale(TextSlot(state));
    }
    // One stale rendering is enough to render all states again.
    if (m_LabelFontValid == 1 && stale)
        for (size_t state = 0; state < StateCount(); ++state)
            RecordLabelSteps::Render(*this, TextSlot(state));
    WriteLampBlocks(ar);
    for (uint32_t offset : OlderStateOffsets())
        ar << offset;
    for (size_t state = 0; state < StateCount(); ++state)
    {
        m_States[state].Serialize(ar);
        RecordLabelSteps::Write(ar, *this, TextSlot(state));
        // the record keeps the texts a load of these bytes gives
        m_States[state].m_StateText = ExpandLineFeeds(m_States[state].m_StateText);
    }
}

void CMultiLampFileRecord::ReadOlderLampAndStates(CArchive& ar)
{
    ReadLampBlocks(ar);
    // The number of offsets is known only once the lamp blocks have been read.
    std::vector<uint32_t> stored(StateCount());
    for (uint32_t& offset : stored)
        ar >> offset;
    // each state must stand where its offset says, measured by what was read before it
    uint32_t expected = kOffsetSize * static_cast<uint32_t>(stored.size());
    for (size_t state = 0; state < StateCount(); ++state)
    {
        // Only the low 16 bits of the stored offset are compared; a mismatch ends the load with an
        // exception.
        if ((stored[state] & 0xFFFF) != expected)
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_States[state].Serialize(ar);
        RecordLabelSteps::Read(ar, *this, TextSlot(state));
        // Measured before the line feeds are expanded, because the offsets count the text as
        // stored.
        expected += StateDataSize(state);
        m_States[state].m_StateText = ExpandLineFeeds(m_States[state].m_StateText);
    }
}
