/*
 * Builds, stores and checks the table that tells where each port's record and the settings record
 * of its use stand. For a write, SetPortEntry must run before SetSettingsOffsets, which looks up
 * the use left in each entry, and Serialize comes last. For a load, Serialize fills the entries
 * and CheckOffsets then tests them against sizes the caller has measured. The layout switches have
 * to be set before all of this, since they change the entry size, the port codes and the meaning
 * of the second offset.
 */
#include "Records/Settings/CCommSettingsDirectory.h"

#include <cstring>

#include "Records/Settings/StoredBlockGuard.h"

namespace
{
constexpr int32_t kShortLayoutModel = 47;
// The variants of that model whose files already have the full layout; -1 is a project without one.
const int32_t kFullLayoutVariants[] = {0x34, 0x36, 0x24, 0x28, 0x26, 0x2A, 0x30, -1};
const int32_t kFullLayoutVariants450[] = {36, 40, 48, 52, 54, -1};

struct UseRecord
{
    int32_t use;
    int record;
};
// The indexes are those of a file with the address table; uses 2 and 4 share record 1.
const UseRecord kRecordOfUse[] = {{1, 0}, {2, 1}, {4, 1}, {8, 2}, {256, 3}, {16, 4}, {32, 5}, {64, 6}};
constexpr int kAddressTableRecord = 3;
constexpr int kCompactKinds = 6; // the compact entry knows the port kinds 0 to 5
constexpr int32_t kCompactLastUse = 64;
} // namespace

const CCommSettingsDirectory::OlderModelRule CCommSettingsDirectory::kOlderModels470 = {
    kFullLayoutVariants, static_cast<int>(sizeof kFullLayoutVariants / sizeof kFullLayoutVariants[0])};
const CCommSettingsDirectory::OlderModelRule CCommSettingsDirectory::kOlderModels450 = {
    kFullLayoutVariants450, static_cast<int>(sizeof kFullLayoutVariants450 / sizeof kFullLayoutVariants450[0])};

bool CCommSettingsDirectory::OlderModelRule::IsOlderModel(int32_t lineCode, int32_t secondModel) const
{
    if (lineCode != kShortLayoutModel)
        return false;
    for (int i = 0; i < count; ++i)
        if (fullLayoutModels[i] == secondModel)
            return false;
    return true;
}

int CCommSettingsDirectory::EntryCountFor(int32_t modelValue, int32_t variantValue, const OlderModelRule& rule)
{
    return rule.IsOlderModel(modelValue, variantValue) ? kShortEntryCount : kEntryCount;
}

int CCommSettingsDirectory::SettingsRecordOfUse(int32_t use, bool hasAddressTable)
{
    for (const UseRecord& row : kRecordOfUse)
    {
        if (row.use != use)
            continue;
        // Use 16 gives record 4 with the address table and 3 without it; use 256 gives 3 or -1;
        // use 8 gives 2 either way.
        if (hasAddressTable || row.record < kAddressTableRecord)
            return row.record;
        return row.record == kAddressTableRecord ? -1 : row.record - 1;
    }
    return -1;
}

int CCommSettingsDirectory::EntrySize() const
{
    return m_compact ? kCompactEntrySize : static_cast<int>(sizeof(PortDirectoryEntry));
}

void CCommSettingsDirectory::SetPortEntry(int index, int32_t kind, bool hasPortSettings, int32_t use,
                                          int32_t ethernetEnabled, uint32_t recordOffset)
{
    PortDirectoryEntry& entry = m_Entries[index];
    // Starting from a fresh entry drops the use, flag and offsets of an earlier write with the
    // same object.
    entry = PortDirectoryEntry();
    if (m_compact && !m_compactPortCodes)
        entry.m_PortCode = kind >= 0 && kind < kCompactKinds ? static_cast<uint16_t>(kind) : 0;
    else
        entry.m_PortCode = PortDirectoryEntry::PortCodeOfKind(kind);
    entry.m_RecordOffset = recordOffset;
    if (!hasPortSettings)
    {
        // The compact entries (2.90, 2.80, 2.70) mark the ports 0, 1 and 5 in use also where the project
        // has no such port; the full ones only a port the project has.
        if (m_compact)
            entry.m_Enabled = PortDirectoryEntry::EnabledFlagOf(kind, 0);
        return;
    }
    entry.m_Use = PortDirectoryEntry::KnownUse(use);
    // Use 256 does not fit the single byte of a compact entry; clearing it here keeps the entry in
    // memory equal to what the file will hold.
    if (m_compact && entry.m_Use > kCompactLastUse)
        entry.m_Use = 0;
    entry.m_Enabled = PortDirectoryEntry::EnabledFlagOf(kind, ethernetEnabled);
}

void CCommSettingsDirectory::SetSettingsOffsets(const uint32_t* settingsOffsets, int settingsCount,
                                                uint32_t recordsEnd)
{
    for (PortDirectoryEntry& entry : m_Entries)
    {
        const int record = SettingsRecordOfUse(entry.m_Use, !m_compact && m_hasAddressTable);
        // The offset of record k is also the byte count of everything before it, so one array
        // serves both meanings. They differ only at k == settingsCount: with 3 records, k = 3
        // gives recordsEnd as a data end and 0 otherwise, while k = 4 gives 0 in both.
        if (record >= 0 && record < settingsCount)
            entry.m_SettingsOffset = settingsOffsets[record];
        else
            entry.m_SettingsOffset = m_dataEnd && record == settingsCount ? recordsEnd : 0;
    }
}

int CCommSettingsDirectory::Serialize(CArchive& ar, int entryCount)
{
    const int result = RunGuarded(
        [&]
        {
            if (ar.IsStoring())
                ar << m_HeaderValue;
            else
                ar >> m_HeaderValue;
        });
    if (result == 0)
        return 0;
    if (m_compact)
        return SerializeCompact(ar, entryCount);
    // Full entries go through as raw memory, so the layout of PortDirectoryEntry is itself the
    // file format. The count is not checked here and must not exceed kEntryCount.
    return SerializeRaw(ar, m_Entries.data(), static_cast<UINT>(entryCount * sizeof(PortDirectoryEntry)));
}

int CCommSettingsDirectory::SerializeCompact(CArchive& ar, int entryCount)
{
    for (int i = 0; i < entryCount; ++i)
    {
        PortDirectoryEntry& entry = m_Entries[i];
        uint8_t bytes[kCompactEntrySize] = {};
        if (ar.IsStoring())
        {
            memcpy(bytes, &entry.m_PortCode, 2);
            bytes[2] = static_cast<uint8_t>(entry.m_Use);
            bytes[3] = entry.m_Enabled;
            memcpy(bytes + 4, &entry.m_RecordOffset, 4);
            memcpy(bytes + 8, &entry.m_SettingsOffset, 4);
        }
        // A failure stops at once; on a load the entries before it already hold the new values.
        if (SerializeRaw(ar, bytes, kCompactEntrySize) == 0)
            return 0;
        if (ar.IsStoring())
            continue;
        // Resets the fields that have no place in the 12 bytes, so nothing from before the load
        // survives in them.
        entry = PortDirectoryEntry();
        memcpy(&entry.m_PortCode, bytes, 2);
        entry.m_Use = bytes[2];
        entry.m_Enabled = bytes[3];
        memcpy(&entry.m_RecordOffset, bytes + 4, 4);
        memcpy(&entry.m_SettingsOffset, bytes + 8, 4);
    }
    return 1;
}

// Tests ranges only, not whether an offset meets the start of a record; entries from entryCount on
// are not looked at.
int CCommSettingsDirectory::CheckOffsets(int entryCount, uint32_t portRecordBytes, uint32_t recordBytes) const
{
    for (int i = 0; i < entryCount; ++i)
    {
        const PortDirectoryEntry& entry = m_Entries[i];
        if (entry.m_RecordOffset >= portRecordBytes && portRecordBytes != 0)
            return 0;
        const bool pastRecords =
            m_dataEnd ? entry.m_SettingsOffset > recordBytes : entry.m_SettingsOffset >= recordBytes;
        // Zero stands for no settings record and passes. With 400 port bytes and 1000 in all, 399
        // is refused, 400 to 999 pass, and 1000 passes only as a data end.
        if (entry.m_SettingsOffset != 0 && (entry.m_SettingsOffset < portRecordBytes || pastRecords))
            return 0;
    }
    return 1;
}
