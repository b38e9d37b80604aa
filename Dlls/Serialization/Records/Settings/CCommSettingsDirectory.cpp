#include "Records/Settings/CCommSettingsDirectory.h"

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
const UseRecord kRecordOfUse[] = {{1, 0}, {2, 1}, {4, 1}, {8, 2}, {256, 3}, {16, 4}, {32, 5}, {64, 6}};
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

int CCommSettingsDirectory::SettingsRecordOfUse(int32_t use)
{
    for (const UseRecord& row : kRecordOfUse)
        if (row.use == use)
            return row.record;
    return -1;
}

void CCommSettingsDirectory::SetPortEntry(int index, int32_t kind, bool hasPortSettings, int32_t use,
                                          int32_t ethernetEnabled, uint32_t recordOffset)
{
    PortDirectoryEntry& entry = m_Entries[index];
    entry = PortDirectoryEntry();
    entry.m_PortCode = PortDirectoryEntry::PortCodeOfKind(kind);
    entry.m_RecordOffset = recordOffset;
    if (!hasPortSettings)
        return;
    entry.m_Use = PortDirectoryEntry::KnownUse(use);
    entry.m_Enabled = PortDirectoryEntry::EnabledFlagOf(kind, ethernetEnabled);
}

void CCommSettingsDirectory::SetSettingsOffsets(const uint32_t* settingsOffsets, int settingsCount)
{
    for (PortDirectoryEntry& entry : m_Entries)
    {
        const int record = SettingsRecordOfUse(entry.m_Use);
        entry.m_SettingsOffset = record >= 0 && record < settingsCount ? settingsOffsets[record] : 0;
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
    return SerializeRaw(ar, m_Entries.data(), static_cast<UINT>(entryCount * sizeof(PortDirectoryEntry)));
}

int CCommSettingsDirectory::CheckOffsets(int entryCount, uint32_t portRecordBytes, uint32_t recordBytes) const
{
    for (int i = 0; i < entryCount; ++i)
    {
        const PortDirectoryEntry& entry = m_Entries[i];
        if (entry.m_RecordOffset >= portRecordBytes && portRecordBytes != 0)
            return 0;
        if (entry.m_SettingsOffset != 0 &&
            (entry.m_SettingsOffset < portRecordBytes || entry.m_SettingsOffset >= recordBytes))
            return 0;
    }
    return 1;
}
