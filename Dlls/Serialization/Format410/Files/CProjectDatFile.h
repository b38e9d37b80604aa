// The format-4.10 project-file worker: the binary project file of 584 bytes plus 28 per user entry
// (header, options, names, message format, the one project script, the user list and 16 group
// names), converted from and into the project settings, and the queries on a stored file. A write goes
// beside the old file and replaces it only when complete; a file cut short or grown, one whose length
// words disagree with its user count, or one naming more user entries than the image holds is refused
// whole. "Project.dat" keeps the later format's keys and is written and read by its worker. The
// profile's layout row names the body column (ProjectFileBlocks410.h, ProjectBodyColumns.h), which
// gives the blocks format 4.20 adds (a body of 600 bytes plus 28 per user entry, then the trailing
// section's entries, whose length and count the whole-file check takes too) and the short system blocks
// of formats 2.90 and 3.10; the body is stored and read through ProjectBodyStream.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <windows.h>

#include "CString.h"
#include "Format410/Files/ProjectFileBlocks410.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/ProjectBodyStream.h"
#include "Format470/SystemBlockConversions.h"

class CArchive;
class CCrossRefRegistry;
class AddressListSetting;
class ProjectSettings;
class ProjectSettingsBundle;
struct FormatProfile;
struct ProjectScanNumbers;

namespace ser410
{
class CProjectDatFile
{
public:
    static constexpr int MAX_USER_ENTRIES = ProjectBody::kMostListEntries;

    // construction: the image at the layout's defaults, for the build whose profile gives the models a
    // header keeps
    explicit CProjectDatFile(const FormatProfile& profile);
    virtual ~CProjectDatFile();
    CProjectDatFile(const CProjectDatFile&) = delete;
    CProjectDatFile& operator=(const CProjectDatFile&) = delete;

    // operations
    // Every block in file order; loading refuses (0) a user count above the image's 16 entries and a
    // trailing section of a negative count. Archive and file errors pass on.
    int Serialize(CArchive& ar);
    // The body length: the layout's fixed size + 28 per user entry; also kept in m_fileSize.
    int32_t GetFileSize();
    CString FormatVersion() const;

    // Request 1038's first half: the settings into the image, then the image beside the old file.
    // An empty project folder writes nothing and answers 1.
    int WriteBinaryProjectFile(ProjectSettingsBundle* bundle);
    // Request 1039's first half: the file into the image, then the image into the settings.
    int ReadBinaryProjectFile(ProjectSettingsBundle* bundle);
    // Request 1042: the 24 header bytes into the settings.
    int ReadHeaderFile(ProjectSettings* settings);
    // Request 1049: the stored user entries, in stored order, in place of the list's entries.
    int ReadUserEntries(ProjectSettings* settings, AddressListSetting* list);
    // Requests 1092 and 1093: the flag of word 64 and the words at 108 and 110; 0 when the file cannot
    // be read (the flag then 0).
    int ReadFlagAtPath(const CString& path, uint32_t* flag);
    int ReadWordsAtPath(const CString& path, uint16_t* words);
    // The cross-reference rebuild's "Project.dat" of a folder: model and sub-code from this format's
    // header, the keys only "Project.dat" holds kept from the file it replaces, the counters after the
    // scan's highest numbers. 0 without a readable project file (Project.dat then as it was).
    int ResaveProjectDat(const CString& folder, const ProjectScanNumbers& scan);

    // The cross-reference rebuild's steps. The image of the bundle's project file, the bundle then
    // named as the file names its project (the answer of the read, 0 for a missing or damaged file).
    int ReadStoredProject(ProjectSettingsBundle& bundle);
    // The device addresses the image uses, to the collector: 1.
    int CollectReferences(CCrossRefRegistry& collector) const;
    // The image under the bundle's project name, written to the bundle's project file when the disk
    // has room; 0 otherwise, the old file then kept.
    int RewriteWithProjectName(ProjectSettingsBundle& bundle);

    // The settings into the image and back; FromSettings answers 0 for more user entries than the
    // image holds (with message 25190), ToSettings replaces the group names and user entries.
    int FromSettings(ProjectSettingsBundle& bundle);
    int ToSettings(ProjectSettingsBundle& bundle);

    // The image whole to the path beside the old file (1), or 0 with the old file kept.
    int WriteFile(const CString& path);
    // The image from the file: 0 for a missing file or one not of the size its user count and length
    // words give, the image then at its defaults.
    int ReadFile(const CString& path);
    static CString BinaryFilePath(const ProjectSettings& settings);

    // the stored blocks, in file order
    ProjectFileHeader m_header;
    SystemBlock1 m_options;
    TagRefSpec m_address56;
    ShortOptionBlock m_option64;
    OptionPairBlock m_optionPair;
    TagRefSpec m_address80;
    SystemBlock3 m_system88;
    NameOptionBlock m_system112;
    StationTailBlock m_stationTail; // the layout's station tail only
    ProjectTextBlock m_names;
    MessageFormatBlock m_messageFormat;
    ProjectScriptBlock m_script;
    EntryListBlock m_userList;
    std::vector<AccountBlock> m_users;
    ::CProjectDatFile::GroupNames m_groupNames;
    TrailingSectionHead m_trailing; // the layout's trailing section only

    CString m_filePath;
    int32_t m_fileSize = 0;

private:
    const FormatProfile& m_profile;

    const ProjectFileLayout410& Layout() const;
    SystemBlockConversions::FirstBlockForm FirstBlockFormOf() const;
    void ResetImage();
    void ZeroFreshImage();
    // After a read: the file's length and both length words are those of the stored user count, and
    // the trailing section's length word that of its count.
    bool IsWholeFileOf(ULONGLONG length);
    // The image to m_filePath when the disk has room for it (1); 0 otherwise, the old file kept.
    int WriteWhenRoom();
    // The user count and the length words of the users held, as a write stores them.
    void SetLengthFields();
    // The body by the layout's column, and where this worker keeps its blocks (the short system
    // blocks as the parts they store, the one project script as the trigger word and block).
    ProjectBodyStream BodyStream() const;
    ProjectBodyBlocks BodyBlocks();
    std::vector<BodyBytes> SystemBlocks();
    void StationTailFromSettings(const ProjectSettings& settings);
    void StationTailToSettings(ProjectSettings& settings) const;
    void HeaderFromSettings(ProjectSettings& settings);
    void OptionsFromSettings(const ProjectSettings& settings);
    void OptionsToSettings(ProjectSettings& settings) const;
    // The fewer short options: what the blocks do not hold cleared (a read keeps the settings' own).
    void DropUnstoredOptions(const ProjectSettings& settings);
    void MessageFormatFromManager();
    void MessageFormatToManager() const;
    void ScriptFromSettings(ProjectSettings& settings);
    void ScriptToSettings(ProjectSettings& settings);
    bool UsersFromList(const AddressListSetting& list);
    void UserListToSettings(AddressListSetting& list) const;
};
} // namespace ser410
