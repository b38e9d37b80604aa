#include "CCrossRefRegistry.h"

#include "Records/Values/CPictureLibraryList.h"

namespace
{
// Device, station, bit and address in one key: two equal keys are one device address.
uint64_t TagKey(const TagUseRef& reference)
{
    return (static_cast<uint64_t>(reference.m_DeviceNumber) << 56) |
           (static_cast<uint64_t>(reference.m_StationNumber) << 48) |
           (static_cast<uint64_t>(static_cast<uint16_t>(reference.m_BitNumber)) << 32) |
           reference.m_AddressNumber;
}
} // namespace

void CCrossRefRegistry::SetPosition(int16_t screenNumber, int32_t screenKind)
{
    m_ScreenNumber = screenNumber;
    m_ScreenKind = screenKind;
}

void CCrossRefRegistry::ForwardTagReference(const TagUseRef& reference)
{
    AddUse(m_ScreenNumber, m_ScreenKind, m_ObjectNumber, reference);
}

void CCrossRefRegistry::ForwardPictureReference(const NumberUseRef& reference)
{
    AddPictureUse(m_ScreenNumber, m_ScreenKind, m_ObjectNumber, reference);
}

void CCrossRefRegistry::ForwardMessageReference(const NumberUseRef& reference)
{
    AddMessageUse(m_ScreenNumber, m_ScreenKind, m_ObjectNumber, reference);
}

void CCrossRefRegistry::ForwardScriptReference(const NumberUseRef& reference)
{
    AddScriptUse(m_ScreenNumber, m_ScreenKind, m_ObjectNumber, reference);
}

void CCrossRefRegistry::ForwardSecurityReference(const SecurityUseRef& reference)
{
    AddSecurityUse(m_ScreenNumber, m_ScreenKind, m_ObjectNumber, reference);
}

void CCrossRefRegistry::ForwardSecurityGroup(int32_t groupNumber, const CString& partName)
{
    const auto held = static_cast<int16_t>(groupNumber);
    if (held == groupNumber)
        ForwardSecurityReference({held, CString(), partName});
    else
        m_RefusedSecurityGroups.push_back({groupNumber, partName});
}

void CCrossRefRegistry::AddUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                               const TagUseRef& reference)
{
    TextArrayRecord& entry =
        m_TagUses.FindOrAdd(TagKey(reference),
                            [&]
                            {
                                auto created = std::make_unique<TextArrayRecord>();
                                created->m_Address.m_DeviceNumber = reference.m_DeviceNumber;
                                created->m_Address.m_StationNumber = reference.m_StationNumber;
                                created->m_Address.m_AddressNumber = reference.m_AddressNumber;
                                created->m_Address.m_BitNumber = reference.m_BitNumber;
                                return created;
                            });
    entry.m_Uses.push_back(UsageItem::Make(screenNumber, screenKind, objectNumber, reference.m_PartName));
}

void CCrossRefRegistry::AddNumberedUse(NumberedList& list, int16_t screenNumber, int32_t screenKind,
                                       int32_t objectNumber, const NumberUseRef& reference)
{
    NumberedUseEntry& entry = list.FindOrAdd(reference.m_Number,
                                             [&]
                                             {
                                                 auto created = std::make_unique<NumberedUseEntry>();
                                                 created->m_Number = reference.m_Number;
                                                 return created;
                                             });
    entry.m_Uses.push_back(UsageItem::Make(screenNumber, screenKind, objectNumber, reference.m_PartName));
}

void CCrossRefRegistry::AddPictureUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                                      const NumberUseRef& reference)
{
    AddNumberedUse(m_PictureUses, screenNumber, screenKind, objectNumber, reference);
}

void CCrossRefRegistry::AddMessageUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                                      const NumberUseRef& reference)
{
    AddNumberedUse(m_MessageUses, screenNumber, screenKind, objectNumber, reference);
}

void CCrossRefRegistry::AddScriptUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                                     const NumberUseRef& reference)
{
    AddNumberedUse(m_ScriptUses, screenNumber, screenKind, objectNumber, reference);
}

void CCrossRefRegistry::AddSecurityUse(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                                       const SecurityUseRef& reference)
{
    SecurityGroupUseEntry& entry =
        m_SecurityUses.FindOrAdd(reference.m_GroupNumber,
                                 [&]
                                 {
                                     auto created = std::make_unique<SecurityGroupUseEntry>();
                                     created->m_GroupNumber = reference.m_GroupNumber;
                                     created->m_GroupName = " ";
                                     return created;
                                 });
    entry.m_Uses.push_back(UsageItem::Make(screenNumber, screenKind, objectNumber, reference.m_PartName));
}

void CCrossRefRegistry::RaiseMinimum(int32_t value)
{
    if (value > m_HighestAob)
        m_HighestAob = value;
}

void CCrossRefRegistry::RaiseMinimum2(int32_t value)
{
    if (value > m_HighestAoss)
        m_HighestAoss = value;
}

BOOL CCrossRefRegistry::FindEntry(const NumberedList& list, int16_t number, int& index)
{
    auto found = list.index.find(number);
    if (found == list.index.end())
        return FALSE;
    index = static_cast<int>(found->second);
    return TRUE;
}

BOOL CCrossRefRegistry::MergeInto(CPictureLibraryList& libraries) const
{
    for (int l = 0; l < libraries.m_Libraries.GetSize(); ++l)
    {
        const CPictureLibrary* library = libraries.GetLibrary(l);
        for (int p = 0; library != nullptr && p < library->m_Pictures.GetSize(); ++p)
        {
            auto* picture = static_cast<CPictureEntry*>(library->m_Pictures.GetAt(p));
            int index = 0;
            if (picture == nullptr ||
                !FindPictureEntry(static_cast<int16_t>(picture->m_PictureNumber), index))
                continue;
            for (const auto& use : m_PictureUses.entries[static_cast<size_t>(index)]->m_Uses)
                picture->m_References.Add(std::make_unique<IndexedTextRecord>(*use));
        }
    }
    return TRUE;
}

// The uses move to the target, so no item ever has two owners, however often a list is merged.
void CCrossRefRegistry::HandOver(NumberedList& list, std::vector<NumberedUseEntry>& targets)
{
    for (NumberedUseEntry& target : targets)
    {
        NumberedUseEntry* entry = list.Find(target.m_Number);
        if (entry == nullptr)
            continue;
        for (auto& use : entry->m_Uses)
            target.m_Uses.push_back(std::move(use));
        entry->m_Uses.clear();
    }
}

BOOL CCrossRefRegistry::MergeMessageUses(std::vector<NumberedUseEntry>& messages)
{
    HandOver(m_MessageUses, messages);
    return TRUE;
}

BOOL CCrossRefRegistry::MergeScriptUses(std::vector<NumberedUseEntry>& scripts)
{
    HandOver(m_ScriptUses, scripts);
    return TRUE;
}
