// The format-2.70 project-file worker: the binary project file of 1420 fixed bytes followed by the
// alarm-log blocks the alarm-log header counts (each with one address, or sixteen when the header's
// flag bit 6 asks for an address a channel) and their sixteen channel values a block. Format 2.80's
// file is the same without the device logs' list and the alarm log: 464 bytes, nothing counted. A write goes
// beside the old file after the room test and replaces it only when complete; a file naming more
// alarm-log blocks than the format allows, or one cut short or grown, is refused whole.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CDWordArray.h"
#include "CString.h"
#include "Format270/Files/ProjectFileBlocks270.h"
#include "Records/Settings/CParamItemBlock.h"

class CArchive;
class CCrossRefRegistry;
class CCsvFile;
class CellTableSetting;
class LogSettingsTable;
class ProjectSettings;
class ProjectSettingsBundle;
class TextCsvExchange;
struct FormatProfile;
struct SettingsTableFormat;
struct SerializerSeries;

namespace ser270
{
struct AlarmLogEntry
{
    AlarmLogBlockRecord record;
    std::array<TagRefSpec, 16> addresses; // the first alone unless every channel has its own
};

class CProjectDatFile
{
public:
    static constexpr int32_t FIXED_FILE_SIZE = 1420;
    static constexpr int MOST_ALARM_LOG_BLOCKS = 64;
    static constexpr int CHANNELS_PER_BLOCK = 16;
    static constexpr int LIST_ENTRIES = 20;

    CProjectDatFile();
    // The worker of a profile's build: the blocks its project file keeps (FormatSwitches).
    explicit CProjectDatFile(const FormatProfile& profile);

    // Every block in file order. Loading refuses (0) more alarm-log blocks than the format allows;
    // archive and file errors pass on.
    int Serialize(CArchive& ar);
    bool HasChannelAddresses() const;
    // The bytes the file takes with the image's alarm-log blocks.
    int32_t FileSize() const;
    // Whether the file holds the device logs' list and the alarm log (else the 464 bytes of format 2.80).
    bool KeepsLogs() const { return m_keepsLogs; }
    // Where the project information block stands in the file.
    int32_t InfoBlockOffset() const;
    // What the header stores as the room a save needs: 28 below the file's size, as the panel counts.
    uint16_t SizeEstimate() const;

    // The image whole to the path beside the old file when the volume has room for the header's
    // estimate (1); 0 otherwise, the old file as it was.
    int WriteWhenRoom(const CString& path);
    int WriteFile(const CString& path);
    // The image from the file: 0 for a missing file, one refused by Serialize, or one whose length is
    // not that of its alarm-log blocks; the image then at its defaults.
    int ReadFile(const CString& path);

    // Request 1038's first half: the bundle into the image, then the image beside the old project file
    // when the volume has room; an empty project folder writes nothing and answers 1.
    int WriteSettingsFile(ProjectSettingsBundle* bundle, const FormatProfile& profile);
    // Request 1039's first half: the project file into the image, then the image into the bundle; 0 for
    // a missing or refused file, the bundle then as it was.
    int ReadSettingsFile(ProjectSettingsBundle* bundle, const FormatProfile& profile);

    // The bundle into the image, every address asked of the device manager, the message format of the
    // message manager and the trigger's condition of the trigger-condition library; the expansion area
    // from the settings' expansion units when they list any.
    void FromProjectSettings(ProjectSettingsBundle& bundle, const FormatProfile& profile);
    // The image into the bundle: the stored addresses registered, the message format and the trigger's
    // condition handed to their components, the security lists given the groups and the one default user a
    // project of this format opens with.
    void ToProjectSettings(ProjectSettingsBundle& bundle, const FormatProfile& profile);

    // The rebuild of an older folder's "Project.dat": the project named after the folder's last
    // component, its model and model byte from the header of the project file the project manager names,
    // the keys only "Project.dat" holds kept from the file it replaces, the two serial counters given
    // (object, second) written one higher. 0 without a readable project file or counters, "Project.dat"
    // then as it was.
    static int RebuildProjectDat(const CString& folder, const int32_t* counters,
                                 const FormatProfile& profile);
    // The device addresses the image uses, each told to the collector at its current position: those of
    // the serial, link, option and station blocks, the device logs and the alarm log with its blocks,
    // each where the setting that governs it is on.
    void CollectReferences(CCrossRefRegistry& collector, const SerializerSeries& series) const;
    // "AOB" and "AOSS" of the bundle's "Project.dat" as the two counters plus 1; 0 (with message 264) when
    // either cannot be written.
    static int WriteSerialCounters(const ProjectSettingsBundle& bundle, const int32_t* counters,
                                   const FormatProfile& profile);

    // The project settings table from its fifth line on, six blocks of address pairs a line: the
    // project's addresses, the alarm log with its blocks or channels, the device logs, the recipe list
    // block, the project trigger and the message block (the last three as the later formats keep
    // them). Written from the request's records, or read back into them: 1, or 0 at the first block
    // that fails. The handles a reading registers anew stay in m_registeredHandles.
    int WriteSettingsTable(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file);
    int ReadSettingsTable(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file);
    // This format's table: four block titles and the six blocks.
    static const SettingsTableFormat kSettingsTable;
    // The six blocks under the block titles given (a later older format names a fifth).
    static SettingsTableFormat SettingsTableTitled(const UINT* titles, int titleCount);

    // the stored blocks, in file order
    ProjectFileHeader m_header;
    SystemBlock m_system;
    SerialBlock1 m_serial1;
    SerialBlock2Head m_serial2;
    TagRefSpec m_serial2Address;
    ReservedTwelve m_serial2Tail;
    LinkBlockHead m_link;
    TagRefSpec m_linkAddress;
    ReservedFour m_linkTail;
    OptionWordBlock m_optionWord;
    ExtensionBlock m_extension;
    NetworkBlock m_network;
    ExpansionArea m_expansion;
    OptionBlock m_option;
    TagRefSpec m_optionAddress;
    ser410::NameOptionBlock m_station;
    CodeBlock m_code;
    TagRefSpec m_listAddress;
    ListFlags m_listFlags;
    std::array<ListEntry, LIST_ENTRIES> m_list;
    ProjectInfoBlock m_info;
    MessageFormatBlock m_messageFormat;
    ser410::ProjectScriptBlock m_trigger;
    AlarmLogBlocks m_alarmLog;
    std::vector<AlarmLogEntry> m_alarmLogEntries;
    std::vector<ChannelValues> m_channelValues;
    // The expansion area as the settings' expansion units, when they list any; else the raw bytes.
    CParamItemBlock m_units;
    bool m_usesUnits = false;
    CDWordArray m_registeredHandles; // by a settings table's reading

private:
    bool m_keepsLogs = true;
    // What the header stores as its length and a save needs as room: the estimate, or the file's size
    // where the file has no alarm log.
    uint16_t StoredLength() const;
    // The alarm log's and device logs' rows, or the logging settings codec's entry where the profile says.
    static int WriteLoggingRows(const FormatProfile& profile, ProjectSettingsBundle& bundle, CCsvFile& file);
    int ReadLoggingRows(const FormatProfile& profile, ProjectSettingsBundle& bundle, CCsvFile& file);
    static int WriteAddressBlock(ProjectSettings& settings, CCsvFile& file);
    int ReadAddressBlock(ProjectSettings& settings, CCsvFile& file);
    static int WriteAlarmLogBlock(ProjectSettingsBundle& bundle, CCsvFile& file);
    int ReadAlarmLogBlock(ProjectSettingsBundle& bundle, CCsvFile& file);
    static int WriteDeviceLogBlock(LogSettingsTable& logs, CCsvFile& file);
    int ReadDeviceLogBlock(LogSettingsTable& logs, CCsvFile& file);
    void ResetImage();
    void SerializeFixedPart(CArchive& ar);
    void SerializeAlarmLogBlocks(CArchive& ar);
    int AddressesPerBlock() const;
    void ExpansionFromSettings(ProjectSettings& settings);
    void BlocksFromSettings(const ProjectSettings& settings, const SerializerSeries& series);
    void BlocksToSettings(ProjectSettings& settings, const SerializerSeries& series) const;
    // A panel of version 5, 23, 2: its network link's address and port from the expansion area into the
    // first station entry.
    void NetworkLinkToSettings(ProjectSettings& settings) const;
    void DeviceLogsFromSettings(const LogSettingsTable& logs, const ProjectSettings& settings,
                                const SerializerSeries& series);
    void DeviceLogsToSettings(LogSettingsTable& logs, ProjectSettings& settings,
                              const SerializerSeries& series) const;
    void AlarmLogFromSettings(CellTableSetting& alarmLog, const ProjectSettings& settings,
                              const SerializerSeries& series);
    void AlarmLogToSettings(CellTableSetting& alarmLog, ProjectSettings& settings,
                            const SerializerSeries& series) const;
};
} // namespace ser270
