// The controller tags of a native-tag project and the ROC tags of a flow-computer project, as the
// device manager keeps them beside its registered addresses. The tag files fill the lists; the
// searches leave their result in the current-tag slots.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "CString.h"
#include "Records/Tags/RocTagRecord.h"
#include "HostTagRunTurns.h"
#include "Records/Tags/TagEntry.h"

// Flags of key 0 to 65533 per host: 0 free, 1 used.
constexpr int32_t kTagKeyCount = 0xFFFE;
constexpr int32_t kControllerTagHosts = 32; // native tags: hosts 0 to 31
constexpr int32_t kRocTagHosts = 16;        // ROC tags: hosts 0 to 15

class ControllerTagTable
{
public:
    // The key flags of every host of a tag protocol kind (2 native tags, 3 ROC), all free.
    void CreateKeyUsage(int32_t tagFileKind);
    bool HostInRange(int32_t host) const { return host >= 0 && host < kControllerTagHosts; }
    // The host's list to change, made on first use; null for a host outside 0 to 31.
    std::vector<TagEntry>* ListOf(int32_t host);
    // The host's list to change; null when it has none.
    std::vector<TagEntry>* EditList(int32_t host);
    // The host's list to read; null when it has none.
    const std::vector<TagEntry>* FindList(int32_t host) const;

    // The tag-use step: the first entry of the host's list with the key that the test accepts, and
    // the same entry, replaced by its counted copy, moved to the list's end with the list put back in
    // the exchange sort's order (HostTagListOrder). Uses of tags of a list in key order cost the run
    // of their own key, not the list.
    template <class Accept> const TagEntry* FindListed(int32_t host, int32_t key, Accept accept);
    void MoveToEndInOrder(int32_t host, const TagEntry* listed, const TagEntry& counted);
    std::map<int32_t, std::vector<int32_t>> KeyUsage;
    std::array<int32_t, kControllerTagHosts> LastKeys;
    TagEntry CurrentTag;
    CString TagWordType;
    CString TagParent;
    int32_t TagBitNumber = 255;
    int32_t TagBitLimit = 0;

    ControllerTagTable() { LastKeys.fill(1); }

private:
    struct HostList
    {
        std::vector<TagEntry> entries;
        HostTagRunTurns turns;
    };
    // Every turn the list owes applied; keepIndex when the caller only reads.
    std::vector<TagEntry>& UpToDate(HostList& list, bool keepIndex) const;

    mutable std::map<int32_t, HostList> m_lists;
};

template <class Accept> const TagEntry* ControllerTagTable::FindListed(int32_t host, int32_t key, Accept accept)
{
    const auto found = m_lists.find(host);
    if (found == m_lists.end())
        return nullptr;
    HostList& list = found->second;
    if (!list.turns.Built())
        list.turns.Build(list.entries);
    size_t begin = 0, end = list.entries.size();
    if (list.turns.Built())
    {
        const size_t run = list.turns.BringRunUpToDate(list.entries, key);
        if (run == HostTagRunTurns::kNoRun)
            return nullptr;
        begin = list.turns.RunBegin(run);
        end = list.turns.RunEnd(run);
    }
    for (size_t i = begin; i < end; ++i)
    {
        if (list.entries[i].m_Key == key && accept(list.entries[i]))
            return &list.entries[i];
    }
    return nullptr;
}

class RocTagTable
{
public:
    // Stores a copy under a new handle of its own source and answers the handle.
    uint32_t Add(const RocTagRecord& tag);
    RocTagRecord* Find(uint32_t handle) const;
    bool Remove(uint32_t handle);
    void Clear() { RocTags.clear(); }
    // The handle of a record that is the same ROC tag (device, address number, index, bit and host
    // equal); 0 for none.
    uint32_t FindSame(const RocTagRecord& tag) const;
    // The first record, in handle order, whose name equals the text ignoring case (and whose host is
    // the given one, unless it is -1).
    RocTagRecord* FindByName(const CString& name, int32_t host = -1) const;

    std::map<uint32_t, std::unique_ptr<RocTagRecord>> RocTags;
    RocTagRecord CurrentRocTag;

private:
    uint32_t m_nextHandle = 1;
};
