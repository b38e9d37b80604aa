/*
 * Keeps a two-level map from item number to owner to a heap-allocated list, and creates and frees
 * the levels on demand. Add builds the missing levels or updates a reference in place, while
 * Remove deletes a list, and then its owner map, as each runs empty. Pointers from Owners and List
 * therefore last only until Remove or RemoveAll frees what they point to.
 */
#include "Records/ScreenObjects/ObjectUseRegistry.h"

const OwnerUseMap* ObjectUseRegistry::Owners(uint32_t number) const
{
    OwnerUseMap* owners = nullptr;
    return m_Items.Lookup(number, owners) ? owners : nullptr;
}

CObjectGroupList* ObjectUseRegistry::List(uint32_t number, int32_t owner) const
{
    const OwnerUseMap* owners = Owners(number);
    CObjectGroupList* list = nullptr;
    return owners != nullptr && owners->Lookup(owner, list) ? list : nullptr;
}

int ObjectUseRegistry::Add(uint32_t number, int32_t owner, const CObjectGroupItem& item)
{
    CObjectGroupList* list = List(number, owner);
    // Tried before the append, so a screen object that comes back under a new reference keeps its
    // existing entry.
    if (list != nullptr && owner >= FIRST_SCREEN_OWNER && TakeNewReference(*list, item))
        return 0;
    if (list == nullptr)
    {
        OwnerUseMap* owners = m_Items[number];
        if (owners == nullptr)
            m_Items[number] = owners = new OwnerUseMap;
        (*owners)[owner] = list = NewList();
    }
    auto* copy = new CObjectGroupItem(item);
    // The list takes over the copy only when InsertAt succeeds; otherwise it is deleted here.
    if (list->InsertAt(copy, 0, -1))
        return 1;
    delete copy;
    return 0;
}

BOOL ObjectUseRegistry::TakeNewReference(CObjectGroupList& list, const CObjectGroupItem& item)
{
    // The cast comes before the shift so that the sign is not extended: 0x00050002 gives object 5,
    // and -65536 (0xFFFF0000) gives 65535.
    const uint32_t object = static_cast<uint32_t>(item.GetValue()) >> 16;
    if (object == 0)
        return FALSE;
    for (int i = 0; i < list.GetItemCount(); ++i)
    {
        CObjectGroupItem present;
        list.GetAt(i, present);
        if (static_cast<uint32_t>(present.GetValue()) >> 16 == object &&
            present.GetReference() != item.GetReference())
            return list.SetItemReference(i, item.GetReference());
    }
    return FALSE;
}

BOOL ObjectUseRegistry::Remove(uint32_t number, int32_t owner, uint32_t reference)
{
    CObjectGroupList* list = List(number, owner);
    if (list == nullptr)
        return FALSE;
    list->RemoveObject(reference);
    if (list->GetItemCount() > 0)
        return TRUE;
    // List has already found the number, so operator[] only fetches the writable map and adds no
    // entry.
    OwnerUseMap* owners = m_Items[number];
    delete list;
    owners->RemoveKey(owner);
    if (owners->IsEmpty())
    {
        delete owners;
        m_Items.RemoveKey(number);
    }
    // TRUE says that the owner had a list, not that the reference was found in it.
    return TRUE;
}

BOOL ObjectUseRegistry::Rebind(int32_t owner, uint32_t reference, int32_t value)
{
    BOOL changed = FALSE;
    for (POSITION at = m_Items.GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        OwnerUseMap* owners = nullptr;
        m_Items.GetNextAssoc(at, number, owners);
        CObjectGroupList* list = nullptr;
        // GetNextAssoc has already advanced the position, so skipping a number without this owner
        // cannot stall the loop.
        if (!owners->Lookup(owner, list))
            continue;
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetObjectReference(i) == reference && list->SetItemValue(i, value))
                changed = TRUE;
    }
    return changed;
}

void ObjectUseRegistry::RemoveAll()
{
    for (POSITION at = m_Items.GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        OwnerUseMap* owners = nullptr;
        m_Items.GetNextAssoc(at, number, owners);
        for (POSITION inner = owners->GetStartPosition(); inner != nullptr;)
        {
            int32_t owner = 0;
            CObjectGroupList* list = nullptr;
            owners->GetNextAssoc(inner, owner, list);
            delete list;
        }
        delete owners;
    }
    m_Items.RemoveAll();
}

CObjectGroupList* ObjectUseRegistry::NewList() const
{
    auto* list = new CObjectGroupList;
    if (m_SectionCount != 0)
        list->SetLayout(ObjectGroupLayout{m_SectionCount, 0, 0, 0, 0, 0});
    return list;
}
