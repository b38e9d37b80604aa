/*
 * Stores and loads one recipe block as a fixed head followed by its sixteen channels. Before a
 * store, SetLayout, the conversion from the editor and ComputeSize must run in that order, because
 * Serialize writes the offsets ComputeSize left in the record. A load reads the offsets but takes
 * the channels one after another, so the layout must be set before it as well.
 */
#include "Records/SideFileRecords/CRecipeBlockFileRecord.h"

#include "CArchiveException.h"
#include "Records/SideFileRecords/RecipeNameTexts.h"

namespace
{
void ReadAddress(CArchive& ar, UsedTagEntry& address)
{
    UsedTagEntry read;
    if (ar.Read(&read, sizeof read) != sizeof read)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    address = read;
}
} // namespace

void CRecipeBlockFileRecord::SetLayout(RecipeChannelLayout layout, const SerializerSeries& addressSeries)
{
    m_AddressSeries = &addressSeries;
    for (CRecipeChannelFileRecord& channel : m_Channels)
    {
        channel.m_Layout = layout;
        channel.m_AddressSeries = &addressSeries;
    }
}

uint32_t CRecipeBlockFileRecord::ComputeSize(const RecipeNameTexts& names, int block)
{
    // Four 2-byte words and sixteen 4-byte offsets make 72 of the 88 head bytes; the two addresses
    // take the rest. If channel 0 needs 24 bytes, channel 1 starts at 112.
    uint32_t size = HEAD_SIZE;
    for (int channel = 0; channel < CHANNELS; ++channel)
    {
        m_ChannelOffsets[channel] = size;
        size += m_Channels[channel].ComputeSize(names, block, channel);
    }
    return size;
}

void CRecipeBlockFileRecord::Serialize(CArchive& ar, RecipeNameTexts& names, int block)
{
    if (ar.IsStoring())
    {
        ar << m_BlockFlagWord << m_ModeWord1 << m_ModeWord2 << m_ChannelMask;
        ar.Write(&m_FirstAddress, sizeof m_FirstAddress);
        ar.Write(&m_SecondAddress, sizeof m_SecondAddress);
        for (uint32_t offset : m_ChannelOffsets)
            ar << offset;
    }
    else
    {
        ar >> m_BlockFlagWord >> m_ModeWord1 >> m_ModeWord2 >> m_ChannelMask;
        ReadAddress(ar, m_FirstAddress);
        ReadAddress(ar, m_SecondAddress);
        for (uint32_t& offset : m_ChannelOffsets)
            ar >> offset;
    }
    for (int channel = 0; channel < CHANNELS; ++channel)
        m_Channels[channel].Serialize(ar, names, block, channel);
}
