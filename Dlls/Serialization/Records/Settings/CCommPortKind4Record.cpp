#include "Records/Settings/CCommPortKind4Record.h"

#include <cstddef>
#include <cstring>

namespace
{
constexpr int32_t kDefaultPortNumber = 80;
constexpr int16_t kDefaultCount = 5;
constexpr int kOnFlagValue = 5; // the port value of byte 52

// Bytes 0 to 52, which stand alike in both layouts.
template <typename To, typename From>
void CopySharedHead(To& to, const From& from)
{
    static_assert(offsetof(To, m_Option) == 52 && offsetof(From, m_Option) == 52, "the shared 53 bytes");
    to.m_Head = from.m_Head;
    memcpy(to.m_Bytes4, from.m_Bytes4, sizeof to.m_Bytes4);
    for (int i = 0; i < 3; ++i)
        to.m_Values36[i] = from.m_Values36[i];
    to.m_Byte48 = from.m_Byte48;
    to.m_Byte49 = from.m_Byte49;
    memcpy(to.m_Reserved50, from.m_Reserved50, sizeof to.m_Reserved50);
    to.m_Option = from.m_Option;
}
} // namespace

int CCommPortKind4Record::Serialize(CArchive& ar)
{
    if (ar.IsStoring() && m_shortStore)
    {
        FoldShortBlock();
        return SerializeBytes(ar, &m_shortBlock, sizeof m_shortBlock);
    }
    if (ar.IsStoring() || !m_shortLayout)
        return SerializeBytes(ar, &m_block, sizeof m_block);
    const int result = SerializeBytes(ar, &m_shortBlock, sizeof m_shortBlock);
    if (result != 0)
        SpreadShortBlock();
    return result;
}

void CCommPortKind4Record::SpreadShortBlock()
{
    CopySharedHead(m_block, m_shortBlock);
    memcpy(m_block.m_Bytes118, m_shortBlock.m_Bytes53, sizeof m_block.m_Bytes118);
    memcpy(m_block.m_Interface, m_shortBlock.m_Interface, sizeof m_block.m_Interface);
    m_block.m_Value124 = m_shortBlock.m_Values60[0];
    for (int i = 0; i < 3; ++i)
        m_block.m_Addresses[i] = m_shortBlock.m_Values60[i + 1];
    m_block.m_Byte140 = m_shortBlock.m_Byte76;
    memcpy(m_block.m_Bytes141, m_shortBlock.m_Bytes77, sizeof m_block.m_Bytes141);
    m_block.m_Value144 = m_shortBlock.m_Value80;
}

// The inverse of the spreading: the short block from the long one's fields, what the short one
// alone holds kept.
void CCommPortKind4Record::FoldShortBlock()
{
    CopySharedHead(m_shortBlock, m_block);
    memcpy(m_shortBlock.m_Bytes53, m_block.m_Bytes118, sizeof m_block.m_Bytes118);
    memcpy(m_shortBlock.m_Interface, m_block.m_Interface, sizeof m_block.m_Interface);
    m_shortBlock.m_Values60[0] = m_block.m_Value124;
    for (int i = 0; i < 3; ++i)
        m_shortBlock.m_Values60[i + 1] = m_block.m_Addresses[i];
    m_shortBlock.m_Byte76 = m_block.m_Byte140;
    memcpy(m_shortBlock.m_Bytes77, m_block.m_Bytes141, sizeof m_block.m_Bytes141);
    m_shortBlock.m_Value80 = m_block.m_Value144;
}

void CCommPortKind4Record::ToEditorObject(PortEntry* entry)
{
    if (entry == nullptr)
        return;
    if (m_addressesOnly)
    {
        for (int i = 0; i < 3; ++i)
            entry->PortValue(i + 1) = m_block.m_Addresses[i];
        if (m_onFlagExchanged)
            entry->PortValue(kOnFlagValue) = m_block.m_Option == 1 ? 1 : 0;
        return;
    }
    entry->PortValue(5) = m_block.m_Option;
    switch (m_block.m_Choice)
    {
    case 2:
        entry->PortValue(6) = 1;
        entry->PortValue(8) = 0;
        break;
    case 1:
        entry->PortValue(7) = 1;
        entry->PortValue(8) = 0;
        break;
    case 0:
        entry->PortValue(8) = 1;
        break;
    default:
        break;
    }
    for (int i = 0; i < 3; ++i)
        entry->PortValue(i + 1) = m_block.m_Addresses[i];
    entry->PortValue(10) = ResetFlag ? kDefaultPortNumber : m_block.m_PortNumber;
    entry->PortValue(9) = ResetFlag ? kDefaultCount : m_block.m_Count;
}

void CCommPortKind4Record::FromEditorObject(const PortEntry* entry)
{
    if (entry == nullptr)
        return;
    for (int i = 0; i < 3; ++i)
        m_block.m_Addresses[i] = entry->PortValue(i + 1);
    if (m_addressesOnly)
    {
        if (m_onFlagExchanged)
            m_block.m_Option = entry->PortValue(kOnFlagValue) == 1 ? 1 : 0;
        return;
    }
    m_block.m_Option = static_cast<uint8_t>(entry->PortValue(5));
    if (entry->PortValue(6) == 1)
        m_block.m_Choice = 2;
    else if (entry->PortValue(7) == 1)
        m_block.m_Choice = 1;
    else if (entry->PortValue(8) == 1)
        m_block.m_Choice = 0;
    m_block.m_PortNumber = entry->PortValue(10);
    m_block.m_Count = static_cast<int16_t>(entry->PortValue(9));
}

CCommPortRecord& CCommPortKind4Record::AssignAll(const CCommPortRecord& other)
{
    Assign(other);
    const auto* net = dynamic_cast<const CCommPortKind4Record*>(&other);
    if (net == nullptr || net == this)
        return *this;
    m_block = net->m_block;
    m_block.m_Byte53 = 0;
    m_block.m_Byte55 = 0;
    memset(m_block.m_Values60, 0, sizeof m_block.m_Values60);
    m_block.m_Word80 = 0;
    return *this;
}
