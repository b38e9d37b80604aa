// The owner of a side file's stored setting blocks: it owns them, keeps their order (the file order)
// and drives each pass over them. A side file keeps the other contents of the file itself and
// chains the passes: take every block, size them, store them; or load them, spread the conversion
// flag, apply them and clear the flag again.
#pragma once
#include <memory>
#include <vector>

#include "Records/Settings/CStoredSettingRecord.h"

class CStoredSettingList
{
public:
    // construction
    CStoredSettingList() = default;
    CStoredSettingList(const CStoredSettingList&) = delete;
    CStoredSettingList& operator=(const CStoredSettingList&) = delete;

    // attributes
    int GetCount() const { return static_cast<int>(m_records.size()); }
    CStoredSettingRecord& GetAt(int index) const { return *m_records[index]; }
    // The bytes the blocks store in their present state, added up in list order.
    int GetTotalSize() const;
    // True when a block's own load asked for the conversion of an older layout.
    bool AnyConverted() const;

    // operations
    void Add(std::unique_ptr<CStoredSettingRecord> record) { m_records.push_back(std::move(record)); }
    // Every block takes its values before a save; 0 as soon as one refuses its record.
    int TakeFromAll(void* values);
    // Stores or loads every block in list order through the one archive; 0 at the first block
    // that fails, since the blocks after it would stand at the wrong place of the file.
    int SerializeAll(CArchive& ar, void* values);
    void SetConverted(uint8_t converted);
    // Every block gives its values after a load; 0 when any did not.
    int ApplyToAll(void* values);
    // Every block reports its addresses; a failing block does not stop the others.
    void AddCrossReferencesAll(const CString& projectFolder, CCrossRefRegistry& registry);

private:
    std::vector<std::unique_ptr<CStoredSettingRecord>> m_records;
};
