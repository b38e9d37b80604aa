#include "Records/Settings/LoggingSettingsSections.h"

namespace
{
constexpr int kGroupTailAddresses = 7;
constexpr int kGroupReservedBytes = 24;
constexpr int kOperationLogReservedBytes = 32;

template <typename Block> void SerializeBlock(CArchive& ar, Block& block)
{
    if (ar.IsStoring())
        ar.Write(&block, sizeof block);
    else
        ar.ReadExact(&block, sizeof block);
}

template <typename Block, size_t Count> void SerializeBlocks(CArchive& ar, std::array<Block, Count>& blocks, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        SerializeBlock(ar, blocks[i]);
}

// 0 when an image to be stored holds another number of items than its head announces.
int SerializeItems(CArchive& ar, LogTextItemList& items, size_t count)
{
    if (!ar.IsStoring())
        items.assign(count, LogTextItem());
    if (items.size() != count)
        return 0;
    for (LogTextItem& item : items)
        item.Serialize(ar);
    return 1;
}
} // namespace

int LogSectionImage::Serialize(CArchive& ar, bool operationLog)
{
    SerializeBlock(ar, m_Head);
    if (operationLog ? m_Head.m_Kind == 0 : !m_Head.IsInUse())
        return 1;
    SerializeBlock(ar, m_ItemOffsets);
    SerializeBlock(ar, m_Mode);
    SerializeBlock(ar, m_Address1);
    SerializeBlock(ar, m_Flags1);
    SerializeBlock(ar, m_Address2);
    SerializeBlock(ar, m_Flags2);
    SerializeBlock(ar, m_Sources);
    SerializeBlock(ar, m_Output);
    SerializeBlock(ar, m_OutputAddresses);
    SerializeBlock(ar, m_Signals);
    m_FileNames.Serialize(ar);
    SerializeBlock(ar, m_Auxiliary);
    SerializeBlocks(ar, m_AuxiliaryAddresses, operationLog ? kGroupTailAddresses - 1 : kGroupTailAddresses);
    const UINT reserved = operationLog ? kOperationLogReservedBytes : kGroupReservedBytes;
    if (ar.IsStoring())
        ar.Write(m_Reserved.data(), reserved);
    else
        ar.ReadExact(m_Reserved.data(), reserved);
    return SerializeItems(ar, m_Items, operationLog ? LogSectionImage::kOperationLogItems : m_Head.m_LastItem + 1u);
}

int AlarmLogImage::Serialize(CArchive& ar)
{
    SerializeBlock(ar, m_ItemOffsets);
    SerializeBlock(ar, m_Head);
    if (m_Head.m_GroupCount > AlarmLogHead::kMaxGroups)
        return 0;
    SerializeBlock(ar, m_Addresses);
    SerializeBlock(ar, m_Flags);
    SerializeBlock(ar, m_Output1);
    SerializeBlock(ar, m_OutputAddresses1);
    SerializeBlock(ar, m_Signals1);
    m_FileNames1.Serialize(ar);
    SerializeBlock(ar, m_Output2);
    SerializeBlock(ar, m_OutputAddresses2);
    SerializeBlock(ar, m_Signals2);
    m_FileNames2.Serialize(ar);
    const size_t groups = m_Head.m_GroupCount;
    const size_t perGroup = static_cast<size_t>(m_Head.AddressesPerGroup());
    if (!ar.IsStoring())
    {
        m_Groups.assign(groups, AlarmGroupHead());
        m_GroupAddresses.assign(groups * perGroup, UsedTagEntry());
        m_ItemWords.assign(groups * kItemsPerGroup, AlarmItemWords());
    }
    if (m_Groups.size() != groups || m_GroupAddresses.size() != groups * perGroup ||
        m_ItemWords.size() != groups * kItemsPerGroup)
        return 0; // an image whose tables disagree with its count is not stored
    for (size_t g = 0; g < groups; ++g)
    {
        SerializeBlock(ar, m_Groups[g]);
        for (size_t a = 0; a < perGroup; ++a)
            SerializeBlock(ar, m_GroupAddresses[g * perGroup + a]);
    }
    for (AlarmItemWords& words : m_ItemWords)
        SerializeBlock(ar, words);
    return SerializeItems(ar, m_Texts, kTextItems);
}
