/*
 * Keeps the where-used table as two map levels, handle and then usage kind, that end in reference
 * lists. The table owns the inner maps and the lists: AddUse creates them on demand, and removing,
 * dropping, merging or clearing frees them. A second index, m_handlesByKind, gains handles through
 * NoteKind and loses them only in RemoveAll, so FindObjectUses checks each candidate against the
 * table. Code that files a list under a handle must also call NoteKind, or FindObjectUses will
 * miss it.
 */
#include "AddressReferences.h"

#include "AddressRegistry.h"

AddressReferences::AddressReferences()
{
    // The bucket count has to be set while the map is still empty.
    m_map.InitHashTable(AddressRegistry::kBuckets);
}

AddressReferences::~AddressReferences()
{
    RemoveAll();
}

CObjectGroupList* AddressReferences::NewReferenceList()
{
    auto* list = new CObjectGroupList(TRUE);
    list->SetLayout({4, 0, 0, 0, 0, 0});
    return list;
}

// Frees the lists as well as the map, so the caller must take the map out of m_map or clear m_map
// afterwards.
void AddressReferences::FreeUsageMap(UsageMap* usages)
{
    for (POSITION at = usages->GetStartPosition(); at;)
    {
        uint32_t kind = 0;
        CObjectGroupList* list = nullptr;
        usages->GetNextAssoc(at, kind, list);
        delete list;
    }
    delete usages;
}

UsageMap* AddressReferences::Find(AddressHandle handle) const
{
    UsageMap* usages = nullptr;
    return m_map.Lookup(handle, usages) ? usages : nullptr;
}

int AddressReferences::AddUse(AddressHandle handle, uint32_t usageKind, const CObjectGroupItem& item,
                              uint32_t section, bool& modified, bool& inserted)
{
    inserted = true;
    UsageMap* usages = Find(handle);
    CObjectGroupList* list = nullptr;
    if (usages != nullptr && usages->Lookup(usageKind, list))
    {
        if (usageKind >= kFirstScreenKey)
        {
            // An object re-created under a new reference keeps its place in the screen's list.
            const uint32_t objectNumber = static_cast<uint32_t>(item.m_Value) >> 16;
            // The upper 16 bits of an item's value are its object number: 0x00050001 and
            // 0x00050003 both belong to object 5. A match under another reference changes only
            // that reference; value and section stay, and modified is not set. Object number 0
            // skips the search, so such items are always inserted.
            for (int i = 0; objectNumber != 0 && i < list->GetItemCount(); ++i)
            {
                if ((static_cast<uint32_t>(list->GetItemValue(i)) >> 16) == objectNumber &&
                    list->GetItemReference(i) != item.m_Reference)
                {
                    list->SetItemReference(i, item.m_Reference);
                    inserted = false;
                    return 0;
                }
            }
        }
        auto* copy = new CObjectGroupItem(item);
        const BOOL added = list->InsertAt(copy, section, -1);
        // A copy the list refuses still belongs to this method and must be deleted here.
        if (!added)
            delete copy;
        modified = true;
        return added ? 1 : 0;
    }
    if (usages == nullptr)
    {
        usages = new UsageMap;
        m_map[handle] = usages;
    }
    list = NewReferenceList();
    auto* copy = new CObjectGroupItem(item);
    if (!list->InsertAt(copy, section, -1))
        delete copy;
    usages->SetAt(usageKind, list);
    NoteKind(handle, usageKind);
    modified = true;
    return 1;
}

int AddressReferences::RemoveUse(AddressHandle handle, uint32_t usageKind, uint32_t subKind, bool& modified)
{
    UsageMap* usages = Find(handle);
    if (usages == nullptr)
        return 0;
    CObjectGroupList* list = nullptr;
    if (!usages->Lookup(usageKind, list))
        return 1;
    if (subKind != 0)
        list->RemoveObject(subKind);
    // HasUses asks only whether a map exists, so an emptied list and then an emptied map must go
    // at once, or the address would still count as used.
    if (list->GetItemCount() == 0)
    {
        usages->RemoveKey(usageKind);
        delete list;
    }
    if (usages->IsEmpty())
    {
        m_map.RemoveKey(handle);
        delete usages;
    }
    modified = true;
    return 1;
}

void AddressReferences::Drop(AddressHandle handle)
{
    if (UsageMap* usages = Find(handle))
    {
        m_map.RemoveKey(handle);
        FreeUsageMap(usages);
    }
}

int AddressReferences::SetObjectValue(uint32_t usageKind, uint32_t reference, int32_t value)
{
    return SetObjectValue(FindObjectUses(usageKind), reference, value);
}

AddressReferences::ObjectUses AddressReferences::FindObjectUses(uint32_t usageKind) const
{
    ObjectUses uses;
    const auto candidates = m_handlesByKind.find(usageKind);
    if (candidates == m_handlesByKind.end())
        return uses;
    // A candidate may be stale because its uses were dropped, removed or moved to another handle,
    // so a missing map or list is simply passed over.
    for (const AddressHandle handle : candidates->second)
    {
        const UsageMap* usages = Find(handle);
        CObjectGroupList* list = nullptr;
        if (usages == nullptr || !usages->Lookup(usageKind, list))
            continue;
        // The entry stores a position in the list, so an object used at several places gets one
        // entry for each.
        for (int i = 0; i < list->GetItemCount(); ++i)
            uses[list->GetObjectReference(i)].emplace_back(list, i);
    }
    return uses;
}

int AddressReferences::SetObjectValue(const ObjectUses& uses, uint32_t reference, int32_t value)
{
    const auto found = uses.find(reference);
    if (found == uses.end())
        return 0;
    int changed = 0;
    // Only uses for which SetItemValue reports success are counted, so the result can be smaller
    // than the number of uses found.
    for (const auto& [list, index] : found->second)
        if (list->SetItemValue(index, value))
            ++changed;
    return changed;
}

void AddressReferences::MoveUses(AddressHandle from, AddressHandle to)
{
    UsageMap* moved = Find(from);
    if (moved == nullptr || from == to)
        return;
    // Removing the key leaves the map itself alive, since m_map holds only a pointer to it.
    m_map.RemoveKey(from);
    UsageMap* target = Find(to);
    for (POSITION at = moved->GetStartPosition(); at;)
    {
        uint32_t kind = 0;
        CObjectGroupList* list = nullptr;
        moved->GetNextAssoc(at, kind, list);
        NoteKind(to, kind);
        if (target != nullptr)
            AppendList(*target, kind, list);
    }
    // Without a target the whole map changes its handle, and the loop above has only noted its
    // kinds.
    if (target == nullptr)
    {
        m_map[to] = moved;
        return;
    }
    // The lists now belong to the target or were freed by AppendList, so only the shell is
    // deleted; FreeUsageMap would destroy lists still in use.
    delete moved;
}

void AddressReferences::MoveUsageKind(AddressHandle from, AddressHandle to, uint32_t usageKind)
{
    UsageMap* moved = Find(from);
    CObjectGroupList* list = nullptr;
    if (moved == nullptr || from == to || !moved->Lookup(usageKind, list))
        return;
    // The list is detached before its map may be deleted, and from here until AppendList takes it
    // over this method alone holds it.
    moved->RemoveKey(usageKind);
    if (moved->IsEmpty())
    {
        m_map.RemoveKey(from);
        delete moved;
    }
    UsageMap* target = Find(to);
    if (target == nullptr)
    {
        target = new UsageMap;
        m_map[to] = target;
    }
    AppendList(*target, usageKind, list);
    NoteKind(to, usageKind);
}

// Takes over the list in either case, so callers must not use the pointer afterwards.
void AddressReferences::AppendList(UsageMap& target, uint32_t kind, CObjectGroupList* list)
{
    CObjectGroupList* kept = nullptr;
    if (!target.Lookup(kind, kept))
    {
        target.SetAt(kind, list);
        return;
    }
    for (int i = 0; i < list->GetItemCount(); ++i)
    {
        CObjectGroupItem item;
        list->GetAt(i, item);
        auto* copy = new CObjectGroupItem(item);
        // Each item keeps its section, so a use from section 2 lands in section 2 of the kept list
        // and stays with its unit. Copies are inserted because the source list is deleted below.
        if (!kept->InsertAt(copy, list->FindSection(i), -1))
            delete copy;
    }
    delete list;
}

void AddressReferences::RemoveAll()
{
    // The maps are freed before m_map is cleared, because clearing it discards the pointers
    // without deleting what they point to.
    for (POSITION at = m_map.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        UsageMap* usages = nullptr;
        m_map.GetNextAssoc(at, handle, usages);
        FreeUsageMap(usages);
    }
    m_map.RemoveAll();
    m_handlesByKind.clear();
}
