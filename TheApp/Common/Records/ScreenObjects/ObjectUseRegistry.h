// Which objects use which numbered item (a message, a script): item number -> owner number -> the
// list of the owner's objects. Owners below 29 are project-level users; from 29 up they are screens,
// whose items carry the object number in the high 16 bits of their value. The registry owns its
// lists and maps.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "Records/ScreenObjects/CObjectGroupList.h"

constexpr int32_t FIRST_SCREEN_OWNER = 29;

using OwnerUseMap = CMap<int32_t, int32_t, CObjectGroupList*, CObjectGroupList*>;
using ItemUseMap = CMap<uint32_t, uint32_t, OwnerUseMap*, OwnerUseMap*>;

class ObjectUseRegistry
{
public:
    // construction: new lists get sectionCount sections (0: the list's default layout)
    explicit ObjectUseRegistry(uint32_t sectionCount = 0) : m_SectionCount(sectionCount) {}
    ~ObjectUseRegistry() { RemoveAll(); }
    ObjectUseRegistry(const ObjectUseRegistry&) = delete;
    ObjectUseRegistry& operator=(const ObjectUseRegistry&) = delete;

    // attributes
    const OwnerUseMap* Owners(uint32_t number) const;
    CObjectGroupList* List(uint32_t number, int32_t owner) const;
    const ItemUseMap& Items() const { return m_Items; }

    // operations
    // Appends a copy of item to the owner's list (1). On a screen, an item with the same nonzero
    // object number but another reference takes the new reference instead and nothing is added (0).
    int Add(uint32_t number, int32_t owner, const CObjectGroupItem& item);
    // Removes the owner's ungrouped object with reference; empty lists and maps go. 0 when the
    // number has no list for the owner.
    BOOL Remove(uint32_t number, int32_t owner, uint32_t reference);
    // Every item of the owner (in all numbers) with reference takes value; TRUE when one changed.
    BOOL Rebind(int32_t owner, uint32_t reference, int32_t value);
    void RemoveAll();

private:
    CObjectGroupList* NewList() const;
    static BOOL TakeNewReference(CObjectGroupList& list, const CObjectGroupItem& item);

    uint32_t m_SectionCount;
    ItemUseMap m_Items;
};
