// The head of the communication settings file: the header value (the byte offset of the first
// record) and the ten directory entries, one per port record in file order. It fills the entries
// from the port records and the uses of the ports, finds the settings record of each use, and on a
// load refuses a directory whose offsets point outside the records the file holds.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "Records/Settings/PortDirectoryEntry.h"

class CCommSettingsDirectory
{
public:
    static constexpr int kEntryCount = 10;
    static constexpr int kShortEntryCount = 6; // the file of an older model
    static constexpr uint32_t kHeaderValue = 4 + kEntryCount * sizeof(PortDirectoryEntry);
    // The settings records after the four fixed ones: one per user-communication use.
    static constexpr int kFixedSettingsRecords = 4;

    // Which projects' files are of an older model's layout, a row of a format's layout: those of line
    // 47 but for the second model codes that already keep every port.
    struct OlderModelRule
    {
        const int32_t* fullLayoutModels;
        int count;
        bool IsOlderModel(int32_t lineCode, int32_t secondModel) const;
    };
    static const OlderModelRule kOlderModels470;
    static const OlderModelRule kOlderModels450; // 38 and 42 still read the older layout

    // The number of entries (and port records) the file of a project holds: six only for an older
    // model of the rule.
    static int EntryCountFor(int32_t modelValue, int32_t variantValue,
                             const OlderModelRule& rule = kOlderModels470);
    // The settings record that serves a use, as its index in the settings-record list (host
    // communication, O/I link, printer, use 256, then the user communications); -1 for none. A file
    // without the record of use 256 has the user communications one place earlier.
    static int SettingsRecordOfUse(int32_t use, bool hasAddressTable = true);
    // The 12-byte entry of formats 2.70 to 2.90: the port kind (2.70 as it stands, 2.90 as the file's port
    // code), the use in one byte, the on-flag and the two offsets; that file has no record of use 256
    // either.
    static constexpr int kCompactEntrySize = 12;
    void SetCompact(bool compact) { m_compact = compact; }
    void SetCompactPortCodes(bool portCodes) { m_compactPortCodes = portCodes; }
    // The older formats' second offset is the data end of the use: the bytes of the ports and of the
    // first k settings records, k the use's record, so it is defined also when the file holds exactly k
    // of them. The current format's is the offset of record k itself, 0 when the file has no such record.
    void SetDataEndOffsets(bool dataEnd) { m_dataEnd = dataEnd; }
    // Whether the file holds the address table of use 256 (a compact file never does).
    void SetAddressTable(bool hasAddressTable) { m_hasAddressTable = hasAddressTable; }
    int EntrySize() const;

    // Fills entry i for a port record of the kind at the given offset from the first record;
    // without port settings in the project the use and the enabled flag stay 0.
    void SetPortEntry(int index, int32_t kind, bool hasPortSettings, int32_t use, int32_t ethernetEnabled,
                      uint32_t recordOffset);
    // Fills the second offset of every entry from the offsets of the settings records in list order and
    // the offset just past the last of them.
    void SetSettingsOffsets(const uint32_t* settingsOffsets, int settingsCount, uint32_t recordsEnd);

    // Stores or loads the header value and the given number of entries; 1, or 0 when the file ends
    // early. A load takes the header value as it stands.
    int Serialize(CArchive& ar, int entryCount);
    // 1 when every loaded entry's offsets stand inside the records' bytes (a data end also at their end).
    int CheckOffsets(int entryCount, uint32_t portRecordBytes, uint32_t recordBytes) const;

    uint32_t m_HeaderValue = kHeaderValue;
    std::array<PortDirectoryEntry, kEntryCount> m_Entries;

private:
    int SerializeCompact(CArchive& ar, int entryCount);

    bool m_compact = false;
    bool m_compactPortCodes = false;
    bool m_dataEnd = false;
    bool m_hasAddressTable = true;
};
