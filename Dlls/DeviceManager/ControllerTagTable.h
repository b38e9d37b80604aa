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
    // The host's list, made on first use; null for a host outside 0 to 31.
    std::vector<TagEntry>* ListOf(int32_t host);
    const std::vector<TagEntry>* FindList(int32_t host) const;

    std::map<int32_t, std::vector<TagEntry>> TagLists;
    std::map<int32_t, std::vector<int32_t>> KeyUsage;
    std::array<int32_t, kControllerTagHosts> LastKeys;
    TagEntry CurrentTag;
    CString TagWordType;
    CString TagParent;
    int32_t TagBitNumber = 255;
    int32_t TagBitLimit = 0;

    ControllerTagTable() { LastKeys.fill(1); }
};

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
