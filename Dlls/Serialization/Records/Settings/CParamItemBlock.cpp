/*
 * Pairs the entries of the typed-value list with parameter items and moves values between the list
 * and the block. Build comes first: the items hold entry indexes, so the list must keep its order
 * until the next Build. TakeFrom is needed before a load too, because a text item learns its width
 * only there. Serialize and LoadWholeItems count the items they handle, and ApplyTo goes by that
 * count.
 */
#include "Records/Settings/CParamItemBlock.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Records/Settings/CParamItemType6Record.h"

TypedSetting* CParamItemBlock::EntryAt(const RecordPointerList& list, int index)
{
    return static_cast<TypedSetting*>(list.m_Settings.GetAt(index));
}

void CParamItemBlock::Build(const RecordPointerList& list)
{
    m_items.clear();
    m_inBlock = 0;
    for (int i = 0; i < list.m_Settings.GetSize(); ++i)
    {
        const TypedSetting* entry = EntryAt(list, i);
        if (entry == nullptr)
            continue;
        if (auto item = CParamItemRecord::Create(entry->m_Kind))
            m_items.push_back({i, std::move(item)});
    }
}

void CParamItemBlock::TakeFrom(const RecordPointerList& list)
{
    for (Item& item : m_items)
        item.item->FromEditorObject(*EntryAt(list, item.entryIndex));
}

void CParamItemBlock::ApplyTo(RecordPointerList& list)
{
    for (int i = 0; i < m_inBlock; ++i)
        m_items[i].item->ToEditorObject(*EntryAt(list, m_items[i].entryIndex));
}

int CParamItemBlock::Serialize(CArchive& ar)
{
    int used = 0;
    m_inBlock = 0;
    for (Item& item : m_items)
    {
        // The room must be set before GetSize, which depends on it: with 24 bytes used, a text 20
        // wide shrinks to 8.
        if (auto* text = dynamic_cast<CParamItemType6Record*>(item.item.get()))
            text->SetRoom(kBlockSize - used);
        const int size = item.item->GetSize();
        // With 30 bytes used, a 4-byte item ends the loop and 2 bytes of padding follow; stopping
        // here keeps the handled items a prefix of m_items.
        if (used + size > kBlockSize)
            break;
        if (item.item->Serialize(ar) == 0)
            return 0;
        used += size;
        ++m_inBlock;
    }
    return SerializePadding(ar, kBlockSize - used);
}

int CParamItemBlock::LoadWholeItems(CArchive& ar, int& length)
{
    int used = 0;
    m_inBlock = 0;
    for (Item& item : m_items)
    {
        if (used >= kBlockSize)
            break;
        if (auto* text = dynamic_cast<CParamItemType6Record*>(item.item.get()))
            text->SetRoom(INT_MAX);
        const int size = item.item->GetSize();
        if (item.item->Serialize(ar) == 0)
            return 0;
        used += size;
        ++m_inBlock;
    }
    // Seven 4-byte items and a text 20 wide give 48 and no padding; three 4-byte items give 32,
    // with 20 bytes of padding read.
    length = std::max(used, static_cast<int>(kBlockSize));
    return used < kBlockSize ? SerializePadding(ar, kBlockSize - used) : 1;
}

int CParamItemBlock::SerializePadding(CArchive& ar, int length)
{
    if (length == 0)
        return 1;
    std::string padding(length, '\0');
    return SerializeRaw(ar, &padding[0], static_cast<UINT>(length));
}
