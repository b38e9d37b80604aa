// The project's communication settings file: a header value, a directory of ten port entries, the
// ten port records and the settings records (host communication, O/I link, printer, the use 256 and
// one user communication per use the panel offers). A save is written beside the old file and takes
// its place only when complete; a load changes the project settings only once the whole file has
// been read and its directory found sound (or, where the layout applies a short file, once the file's
// end has been read).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "Records/Settings/CCommPortRecord.h"
#include "Records/Settings/CCommSettingsDirectory.h"
#include "Records/Settings/CStoredSettingList.h"
#include "Records/Settings/CommSettingsLayout.h"

class CCrossRefRegistry;
class CNetworkBlockRecord;
class CPrinterSettingsRecord;
class ProjectSettings;

struct SerializerSeries;

class CCommSettingsFile
{
public:
    // The uses that have a user-communication record of their own, in record order.
    static constexpr int32_t kUserCommUses[] = {16, 32, 64};

    // The file of format 4.70, whose entries follow the project's model, and the file of format 4.10,
    // which always holds the six ports and the short records an older model's 4.70 file holds, and is
    // written so as well.
    static const CommSettingsLayout kLayout470;
    static const CommSettingsLayout kLayout410;
    static const CommSettingsLayout kLayout330; // format 4.10's with a node table of 16 entries
    static const CommSettingsLayout kLayout310; // format 3.30's without the address table of use 256
    static const CommSettingsLayout kLayout450; // format 4.70's with the older models and rules of 4.50
    // Format 2.70: six ports in compact entries, the host link, O/I link and printer records, and the
    // interface records of the types 16, 32 and 64 in the form of the format's template files.
    static const CommSettingsLayout kLayout270;
    // Format 2.90: format 3.10's with the network record of 16 node entries of 8 bytes.
    static const CommSettingsLayout kLayout290;
    // Format 2.80: format 2.70's with the extra interface records in the later formats' form (their
    // header with its version) and the device data items' third option.
    static const CommSettingsLayout kLayout280;

    // construction: both record lists of the format's layout, the user-communication records for the
    // uses the project database says the panel offers.
    // The series, when given, names the address rule of the user-communication commands' condition
    // addresses (none: the current format's).
    explicit CCommSettingsFile(ProjectSettings* settings, const CommSettingsLayout& layout = kLayout470,
                               const SerializerSeries* addressSeries = nullptr);
    CCommSettingsFile(const CCommSettingsFile&) = delete;
    CCommSettingsFile& operator=(const CCommSettingsFile&) = delete;

    // operations
    // 1 when written; 0 when the disk lacks room (message 264) or the file cannot be written, the old
    // file then kept as it was.
    int Write(ProjectSettings* settings);
    // 1 when read into the settings; 0 for a missing or damaged file, the settings unchanged. A short
    // file is read as far as it goes and applied where the layout says so, else refused.
    int Read(ProjectSettings* settings);
    // Reads the file a project of that name has in the given folder, without putting it into any
    // settings, and hands the folder to every settings record for the uses they report: what a
    // backup of the project collects. 1 when read; 0 for a missing, short or damaged file.
    int ReadForFolder(const CString& folder, const ProjectSettings& project, CCrossRefRegistry& registry);
    // Stores or loads the header, the directory and the records; 0 when a record fails, a file error
    // goes on to the caller.
    int SerializeGuarded(CArchive& ar, ProjectSettings* settings);

    // attributes
    // The project folder, the project name, a point and the project database's extension.
    static CString PathOf(const ProjectSettings& settings);
    int GetUserCommCount() const { return static_cast<int>(m_userCommCount); }
    const CCommSettingsDirectory& Directory() const { return m_directory; }
    // The bytes a save writes with the records as they stand.
    uint32_t StoredSize() const { return HeaderValue() + m_recordBytes; }

private:
    // Keeps the settings and names the file from them; false without a name.
    bool TakeProject(ProjectSettings* settings);
    void TakePortRecords(ProjectSettings& settings);
    int TakeSettingsRecords(ProjectSettings& settings);
    void FillSettingsOffsets();
    int Load(CArchive& ar, ProjectSettings& settings);
    int LoadSettingsRecords(CArchive& ar, ProjectSettings& settings);
    // The stored bytes of the first settings records.
    uint32_t SettingsRecordBytes(int count) const;
    // Opens the file of m_path and loads it; 0 when it cannot be read whole.
    int LoadFile(ProjectSettings& settings);
    void ApplyPortRecords(ProjectSettings& settings);
    int ApplySettingsRecords(ProjectSettings& settings);
    void SetConvertedEverywhere(uint8_t converted);
    void TakeLayout(CNetworkBlockRecord& network, CPrinterSettingsRecord& printer);
    uint32_t PortRecordBytes(int count) const;
    int EntryCountOfProject() const;
    int EntryCountStored() const;
    const CCommSettingsDirectory::OlderModelRule& OlderModels() const;
    // The byte offset of the first record: the header value and the stored entries.
    uint32_t HeaderValue() const;
    // The settings records before the user communications.
    int FixedSettingsRecords() const;

    CCommSettingsDirectory m_directory;
    uint32_t m_headerValue = CCommSettingsDirectory::kHeaderValue;
    uint32_t m_portRecordBytes = 0;
    uint32_t m_recordBytes = 0;
    uint32_t m_userCommCount = 0;
    int m_loadedEntryCount = 0; // the entries and port records the last load read
    int m_loadedUserCommCount = 0; // the user-communication records the last load read
    const CommSettingsLayout& m_layout;
    const SerializerSeries* m_addressSeries;
    std::vector<std::unique_ptr<CCommPortRecord>> m_portRecords;
    CStoredSettingList m_settingsRecords;
    CString m_path;
    ProjectSettings* m_settings = nullptr;
};
