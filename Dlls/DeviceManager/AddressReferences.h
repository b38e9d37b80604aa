// Where each registered address is used: by handle, a map from the usage kind (a screen key from 29
// up, a settings area below) to a reference list of four sections, one per unit (section 0 also for
// foreign addresses). Both map levels are created on first use and freed when they empty.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CMap.h"
#include "Records/Devices/DeviceAddress.h"
#include "UsageMap.h"

class AddressReferences
{
public:
    static constexpr uint32_t kFirstScreenKey = 29;

    AddressReferences();
    ~AddressReferences();
    AddressReferences(const AddressReferences&) = delete;
    AddressReferences& operator=(const AddressReferences&) = delete;

    // The handle's usage map, or null when the address has no uses.
    UsageMap* Find(AddressHandle handle) const;
    bool HasUses(AddressHandle handle) const { return Find(handle) != nullptr; }
    // Records one use; answers as the where-used table does (1 added, 0 refused or an object's
    // reference replaced) and sets modified when the table changed by an insert.
    int AddUse(AddressHandle handle, uint32_t usageKind, const CObjectGroupItem& item, uint32_t section,
               bool& modified, bool& inserted);
    // Withdraws the use of the sub-kind under the usage kind. A usage kind the address does not have
    // removes nothing: the other uses stay. Answers 1 when the handle had uses, else 0.
    int RemoveUse(AddressHandle handle, uint32_t usageKind, uint32_t subKind, bool& modified);
    // Frees every use of the handle.
    void Drop(AddressHandle handle);
    // Gives every use of the object reference under the usage kind, of every handle, the value;
    // answers how many uses changed.
    int SetObjectValue(uint32_t usageKind, uint32_t reference, int32_t value);
    // Where every object reference stands in the usage kind's lists, gathered in one walk of the
    // kind's addresses, so that numbering all of a screen's objects walks them once, not once per
    // object. Valid until a use of the kind is added, moved or removed.
    using ObjectUses = std::unordered_map<uint32_t, std::vector<std::pair<CObjectGroupList*, int>>>;
    ObjectUses FindObjectUses(uint32_t usageKind) const;
    // Gives each of the reference's found uses the value; answers how many uses changed.
    static int SetObjectValue(const ObjectUses& uses, uint32_t reference, int32_t value);
    // Files every use of one handle under another, appending to the lists the other has already.
    void MoveUses(AddressHandle from, AddressHandle to);
    // Files the uses of one usage kind of one handle under another, appending to the other's list of
    // that kind when it has one; the source's map goes when it empties.
    void MoveUsageKind(AddressHandle from, AddressHandle to, uint32_t usageKind);
    void RemoveAll();
    int GetCount() const { return m_map.GetCount(); }

private:
    static CObjectGroupList* NewReferenceList();
    static void FreeUsageMap(UsageMap* usages);
    // Stores the list under the kind of the target, or appends its items to the list there (and frees it).
    static void AppendList(UsageMap& target, uint32_t kind, CObjectGroupList* list);
    void NoteKind(AddressHandle handle, uint32_t usageKind) { m_handlesByKind[usageKind].insert(handle); }

    CMap<AddressHandle, AddressHandle, UsageMap*, UsageMap*> m_map;
    // Every handle that has, or once had, a list under each usage kind: a screen's objects are
    // numbered without walking every address of the project. Entries that went stale are checked
    // against the map.
    std::unordered_map<uint32_t, std::unordered_set<AddressHandle>> m_handlesByKind;
};
