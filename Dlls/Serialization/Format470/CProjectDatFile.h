// The worker of the project-file requests: the stored blocks of the binary project file with their
// defaults, where it keeps each of them for ProjectBodyStream, which writes and reads them in file
// order by the layout's body column, the format-version text of the header, and
// the user accounts and group names of the user password settings. A write goes beside the old file
// and replaces it only when complete; a read that finds the file cut short or grown, or its length
// words disagreeing with its account count, answers 0.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <windows.h>

#include "CDWordArray.h"
#include "CString.h"
#include "Format470/ProjectBodyStream.h"
#include "Format470/ProjectFileBlocks.h"

struct SettingsTableFormat;
class CArchive;
class CIniFile;
class AddressListSetting;
class CCsvFile;
class CMessageTextList;
class CRecipeSettings;
class DeviceAddress;
class FigureTextRecord;
struct FormatProfile;
struct SerializerSeries;
class LargeOptionsSetting;
class ProjectSettings;
class ProjectSettingsBundle;
class ProjectTriggerSetting;
class RecordArraySetting;
class TextCsvExchange;

// What the tag-file packing's scan of a project folder found: the project's name and the highest
// object numbers of both counters.
struct ProjectScanNumbers
{
    CString projectName;
    int32_t highestObject = 0;
    int32_t highestSecond = 0;
};

class CProjectDatFile
{
public:
    static constexpr int TRIGGER_ENTRIES = 16;
    static constexpr int GROUP_SLOTS = 16;
    // The panel keeps at most this many user accounts.
    static constexpr int MAX_ACCOUNTS = 15;
    // Format 4.70's layout: sixteen trigger entries, 884 bytes without the accounts; the Rask series'
    // keeps no settings in the closing block's bytes 4 and 8.
    static const ProjectFileLayout kLayout470;
    static const ProjectFileLayout kRaskLayout470;

    // construction: for the build whose profile gives the models a header keeps; without one, the
    // Seva current format's
    CProjectDatFile();
    explicit CProjectDatFile(const FormatProfile& profile);
    virtual ~CProjectDatFile();
    CProjectDatFile(const CProjectDatFile&) = delete;
    CProjectDatFile& operator=(const CProjectDatFile&) = delete;

    // operations
    // Writes every block in file order when storing (the account count and the length fields from
    // the accounts held), reads them when loading. 0 for a stored count of more accounts than the list
    // holds; archive and file errors pass on; else 1.
    int Serialize(CArchive& ar);
    // The column's length without accounts + 28 per account; also kept in m_fileSize.
    int32_t GetFileSize();
    // The layout row of the worker's profile.
    const ProjectFileLayout& Layout() const;
    // The header's version as "%X.%02X%02X" (bytes 6, 4, 5) without leading zeros.
    CString FormatVersion() const;
    // Header bytes 4 to 7 from the decimal number at the start of the text, its digits taken as hex.
    void ParseVersion(const CString& text);
    // The header's model byte for the settings' model: 0 for a model the build does not keep; the model
    // itself where the series keeps its codes in the format; else the project database's stored code
    // of the model's name (0 when the database answers none).
    static uint8_t ModelByteOf(int32_t model, const FormatProfile& profile);

    // The accounts of the list in stored order (the first members of groups 1, 2 and 3 first), group
    // slot 0 from the given text and slots 1 to 15 from the list's names, texts cut to their fields
    // and missing names left empty. False, with nothing changed, for more accounts than the panel keeps.
    bool StoreAccounts(const AddressListSetting& list, const CString& firstGroupName);
    // Appends the 15 group names and the accounts to the list, then orders the accounts by number.
    void LoadAccounts(AddressListSetting& list) const;
    using GroupNames = std::array<GroupNameSlot, GROUP_SLOTS>;
    static void LoadAccounts(const GroupNames& names, const std::vector<AccountBlock>& accounts,
                             AddressListSetting& list);
    // Slot 0 from the given text, slots 1 to 15 from the list's names (missing ones empty), each cut to
    // its field, or to the whole field where the format needs no terminating zero.
    static void StoreGroupNames(GroupNames& names, const AddressListSetting& list, const CString& firstGroupName,
                                bool fillsFields);
    // The stored accounts appended to the list in file order.
    static void AppendAccounts(const std::vector<AccountBlock>& accounts, AddressListSetting& list);
    // The list header's flags 1 to 5, its two values and two addresses, from the list and back into
    // it (the addresses registered anew); the list header of every format that has one.
    static void ListHeaderFromList(EntryListBlock& block, AddressListSetting& list, const SerializerSeries& series);
    static void ListHeaderToList(const EntryListBlock& block, AddressListSetting& list,
                                 const SerializerSeries& series);

    // The file written whole through Serialize; 0 when it cannot be written (the old file stays).
    int WriteFile(const CString& path);
    // The blocks read from the file; 0 when it is missing or unreadable, or not of the size its account
    // count and length words give.
    int ReadFile(const CString& path);

    // The blocks from the bundle (every table's save direction), asking the project database, the
    // message manager, the trigger conditions and the string resources for what the file keeps of
    // theirs; changes only the bundle's FormatVersionText. 0 when the accounts cannot be stored.
    int FromSettings(ProjectSettingsBundle& bundle);
    // The bundle from the blocks (load direction): registers the stored addresses, hands the trigger
    // conditions and the message format to their components, appends names and accounts.
    int ToSettings(ProjectSettingsBundle& bundle);
    // Free bytes of the drive plus the size of the file it replaces against m_fileSize; message 264
    // and 0 when they are too few.
    int CheckDiskSpace();
    // folder + name + "." + the project file extension of the project database.
    static CString BinaryFilePath(const ProjectSettings& settings);

    // Step 1 of the project-file save and load requests.
    int SaveProjectFile(ProjectSettingsBundle* bundle);
    int LoadProjectFile(ProjectSettingsBundle* bundle);

    // "Project.dat": written beside the old one from the bundle and the components' counters, and
    // read back into the bundle and the components.
    int WriteProjectDat(ProjectSettingsBundle* bundle);
    int ReadProjectDat(WPARAM hostNumberContext, ProjectSettingsBundle* bundle);
    int ReadProjectName(ProjectSettings* settings);
    // For the tag-file packing: "Project.dat" of a folder rebuilt from a fresh bundle and the project
    // file's header, the counters following the scan's highest numbers. 0 without a project file.
    int RebuildProjectDat(const CString& folder, const ProjectScanNumbers& scan);
    // The rebuild's "Project.dat" from settings that name the folder, the project and its model: the
    // keys only "Project.dat" holds (comment, the two project values, download list, slaves, master
    // address) come from the file it replaces, the counters follow the scan. Answers the counters' write;
    // 0, with neither written, when "Project.dat" cannot be written.
    int RewriteProjectDat(ProjectSettingsBundle& bundle, const ProjectScanNumbers& scan);
    int WriteObjectCounters(const ProjectSettings& settings, const ProjectScanNumbers& scan);

    // The queries on a stored project file.
    int ReadHeaderFile(ProjectSettings* settings);
    int ReadEntryList(ProjectSettings* settings, AddressListSetting* list);
    int ReadStartBlocks(const CString& path, ProjectSettings* settings);
    // The two words at 108 and 110 into the bundle's link-area sizes, the pair the device manager
    // takes its link areas from.
    int ReadWordPair(const CString& path, ProjectSettingsBundle* bundle);
    // For the tag-file packing: the whole file, the stored addresses it uses, and the file again under
    // the bundle's project name.
    int ReadBlocks(ProjectSettingsBundle& bundle);
    int CollectAddresses(const std::function<void(const DeviceAddress&)>& recordUse) const;
    int RewriteWithName(ProjectSettingsBundle& bundle);

    // The controller-native tag stations beside the project (".ABTag.DAT", not scrambled).
    int SaveAbTagFile(ProjectSettings* settings);
    int LoadAbTagFile(ProjectSettingsBundle* bundle);

    // The project settings table from line 5 on: its eight blocks in order, written from the request's
    // records and read back into them (1 or 0 at the first block that fails). The addresses a reading
    // registers anew stay in m_registeredHandles until the table is taken over or they are released.
    int WriteSettingsTable(TextCsvExchange& request, CCsvFile& file);
    // The table of this format: its five block titles and eight blocks.
    static const SettingsTableFormat kSettingsTable;
    // Whether the format's settings table holds the system address of the row.
    bool HoldsSystemRow(size_t row) const;
    int ReadSettingsTable(TextCsvExchange& request, CCsvFile& file);
    int WriteSystemBlock(const ProjectSettings& settings, CCsvFile& file);
    int ReadSystemBlock(ProjectSettings& settings, CCsvFile& file);
    int WriteLargeOptionsBlock(const LargeOptionsSetting& options, CCsvFile& file);
    int ReadLargeOptionsBlock(LargeOptionsSetting& options, CCsvFile& file);
    int WriteEntryArrayBlock(const RecordArraySetting& entries, CCsvFile& file);
    int ReadEntryArrayBlock(RecordArraySetting& entries, CCsvFile& file);
    int WriteListBlock(const CRecipeSettings& recipes, CCsvFile& file);
    int ReadListBlock(CRecipeSettings& recipes, CCsvFile& file);
    int WriteTriggerBlock(const ProjectTriggerSetting& trigger, CCsvFile& file);
    int ReadTriggerBlock(ProjectTriggerSetting& trigger, CCsvFile& file);
    int WriteAddressListBlock(AddressListSetting& passwords, CCsvFile& file);
    int ReadAddressListBlock(AddressListSetting& passwords, CCsvFile& file);
    int WriteOptionBlock(const CMessageTextList& messages, CCsvFile& file);
    int ReadOptionBlock(CMessageTextList& messages, CCsvFile& file);
    // The device manager's text of a handle (empty without one); a text checked and registered for its
    // use (0 when refused); a text registered as it stands (1, 0 when refused, or the manager's answer).
    static CString AddressToText(uint32_t handle);
    uint32_t TextToAddress(const CString& text, int useCode);
    LRESULT RegisterAddressText(int useCode, const CString& text, uint32_t& handle);
    // The device addresses of a trigger condition registered in order: 1, or 0 at the first refused.
    int RegisterConditionAddresses(FigureTextRecord& condition);
    // A trigger kind 0 to 7 by its name, and back (-1 for a name that is none of the eight).
    static CString TriggerKindText(int32_t kind);
    static int32_t ParseTriggerKind(const CString& text);
    void ReleaseRegisteredHandles();

    // The header's own members of a settings record: length, model (the profile's models kept, any
    // other byte -1), version and the option bytes 8 and 17 to 20; the transfer file header shares them.
    static void HeaderToSettings(const ProjectFileHeader& header, const FormatProfile& profile,
                                 ProjectSettings& settings);
    static CString FormatVersion(const ProjectFileHeader& header);
    // The first bytes of a file; false when it cannot be opened or is shorter.
    static bool ReadFileStart(const CString& path, void* bytes, UINT size);
    static bool ReadHeaderOf(const CString& path, ProjectFileHeader& header);
    // The header's first bytes that a shorter file holds, over what the header held; false when the file
    // cannot be opened or is empty.
    static bool ReadHeaderStartOf(const CString& path, ProjectFileHeader& header);

    // the stored blocks, in file order
    ProjectFileHeader m_header;
    SystemBlock1 m_system1;
    TagRefSpec m_addressA1;
    SystemBlock2 m_system2;
    OptionPairBlock m_optionPair;
    TagRefSpec m_addressA2;
    SystemBlock3 m_system3;
    SystemBlock4 m_system4;
    ProjectTextBlock m_texts;
    MessageFormatBlock m_messageFormat;
    TriggerWordPair m_triggerWords;
    std::array<TriggerEntryBlock, TRIGGER_ENTRIES> m_triggers;
    EntryListBlock m_entryList;
    std::vector<AccountBlock> m_accounts;
    GroupNames m_groupNames;
    TrailerBlock m_trailer;
    FinalBlock m_final;

    CString m_filePath;
    int32_t m_fileSize = 0;
    CDWordArray m_registeredHandles;

private:
    const FormatProfile& m_profile;

    // The keys of "Project.dat" that only the settings hold: comment, the two project values (the value
    // "CT" only when asked), the download list (in place of the settings' own), slaves and master address.
    static void ReadProjectKeys(CIniFile& file, ProjectSettings& settings, bool readsValueCT,
                                bool readsValueAT);
    // The download list, slaves and master address of those keys.
    static void ReadNetworkKeys(CIniFile& file, ProjectSettings& settings);
    // The account count and the length words of the accounts held, as a write stores them.
    void SetLengthFields();
    // The body by the layout's column, and where this worker keeps its blocks: the trigger word and
    // block given, or the sixteen entries.
    ProjectBodyStream BodyStream() const;
    ProjectBodyBlocks BodyBlocks(BodyBytes triggerWord, BodyBytes trigger);
    ProjectBodyBlocks BodyBlocks();
    // The one trigger of format 4.50, the first entry's fields without its number and switch, as it is
    // stored and taken back.
    struct OneTriggerForm
    {
        TriggerSwitchBlock onOff;
        OneTriggerBlock trigger;
    };
    static OneTriggerForm OneTriggerOf(const TriggerEntryBlock& first);
    static void TakeOneTrigger(const OneTriggerForm& one, TriggerEntryBlock& first);
    void HeaderFromSettings(ProjectSettings& settings);
    void SystemBlocksFromSettings(const ProjectSettings& settings);
    void SystemBlocksToSettings(ProjectSettings& settings) const;
    void MessageFormatFromManager();
    void MessageFormatToManager() const;
    void StoreTrigger(int index, ProjectSettings& settings);
    // False when the trigger loop stops.
    bool LoadTrigger(int index, ProjectSettings& settings);
    // The triggers the layout stores: sixteen entries, or the one project trigger, the first entry,
    // whose switch decides whether it is converted.
    void TriggersFromSettings(ProjectSettings& settings);
    void TriggersToSettings(ProjectSettings& settings);
    void EntryListFromSettings(AddressListSetting& list, const ProjectSettings& settings);
    void EntryListToSettings(AddressListSetting& list, ProjectSettings& settings);
    void TailFromSettings(const ProjectSettings& settings);
    void TailToSettings(ProjectSettings& settings) const;
};
