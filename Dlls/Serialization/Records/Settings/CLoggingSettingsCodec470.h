// The format-4.70 codec of the logging-settings file, the file in memory: its header, the general block, the
// twenty logging groups, the operation log, the alarm log and the condition list, each in the packed form of
// the file and stored or loaded in file order. Its shared encodings are written once here for every block
// that uses them: padded texts and text items, the width masks of flagged addresses, the format byte of a
// data item and the code maps between the editor's settings and the file, over the file's field
// routines (LoggingSettingsFileFields).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "CArchive.h"
#include "CDWordArray.h"
#include "CString.h"
#include "Records/Settings/CLoggingSettingsCsv.h"
#include "Records/Settings/LoggingBuildRow.h"
#include "Records/Settings/LoggingHeaderTexts.h"
#include "Records/Settings/LoggingRowLayout.h"
#include "Records/Settings/LoggingSettingsFileFields.h"
#include "Records/Settings/LoggingSettingsSections.h"

class CCsvFile;
class CCrossRefRegistry;
class ProjectSettings;
class ProjectSettingsBundle;

class CLoggingSettingsCodec470 : public CLoggingSettingsCsv, public LoggingSettingsFileFields
{
public:
    static constexpr int kGroupCount = 20;
    static constexpr int kOutputNameItems = 6;

    // construction: a fresh image with its fixed item lists, for the build of the row
    explicit CLoggingSettingsCodec470(const LoggingBuildRow& row = LoggingBuildRows::kSeva470);

    // The request bodies. Writing converts the bundle and writes the file beside the old one, which
    // it replaces only when complete: 1 when written or when the project has no folder yet, 0 when
    // the bundle cannot be stored (more alarm channels than the file holds), the volume lacks room
    // for the whole file, or the file cannot be written. Reading answers 1 once the whole file has
    // been read and converted into the bundle; a missing, short or damaged file answers 0 and leaves
    // the bundle as it was.
    int WriteSettingsFile(ProjectSettingsBundle* bundle) override;
    int ReadSettingsFile(ProjectSettingsBundle* bundle) override;
    // The conversions: the image from the bundle with its offsets, and the bundle from the image. The
    // image holds what the build's row stores; what it does not store stays in the bundle on the way
    // back. 0, nothing converted, when the bundle holds more than the image has room for: more alarm
    // channels than the file holds, an entry in use with more columns than its 16-bit item count
    // counts, or more condition records than the list's 16-bit count. An empty alarm-log file name
    // takes its default in the bundle as well where the row stores the names.
    virtual int FromProjectSettings(ProjectSettingsBundle& bundle);
    virtual int ToProjectSettings(ProjectSettingsBundle& bundle);
    // The bytes the image stores.
    virtual uint32_t StoredSize() const;
    // The project folder, the project name, a point and the project database's extension; empty
    // without an extension.
    static CString PathOf(const ProjectSettings& settings);

    // The header probe: the first two values of a file's project block into the bundle's two size
    // values and its link-area pair, reading no further than the 32-byte header; what a short file lacks
    // keeps the fresh image's values. 0, the bundle untouched, when the file does not open.
    int ProbeHeader(const CString& path, ProjectSettingsBundle* bundle) override;
    // The rebuild's pass over an image read back: every stored device address of the logging and
    // alarm-log settings into the collector's tag uses (use kinds 3 and 2, screen 0, object -1) and
    // the alarm channels' message numbers into its message uses. 1.
    int CollectAddressUses(CCrossRefRegistry& collector) const override;

    // Stores or loads the image in file order: 1, or 0 when anything but a file error is thrown or the
    // image is refused (an alarm-channel count above the limit, item lists that disagree with their
    // counts); a file error goes on to the caller.
    virtual int Serialize(CArchive& ar);

    // The settings table's two logging rows: the alarm log's addresses, then the device logs'. Writing
    // answers 1 when both rows were written; reading expects exactly the pairs the current settings
    // use, registers the addresses into them and answers 1, or gives back what it registered and 0.
    int WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;
    int ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;
    // An address text checked and registered for its kind: the handle, 0 when refused.
    uint32_t RegisterAddressText(const CString& text, int addressKind);
    void ReleaseRegisteredAddresses();
    const CDWordArray& RegisteredAddresses() const override { return m_registeredAddresses; }

    // Padded texts: the characters, then 1 to 4 zero bytes to the next multiple of four.
    static void WritePaddedString(CArchive& ar, const CString& text);
    static void ReadPaddedString(CArchive& ar, CString& text);
    static uint32_t PaddedStringSize(const CString& text);
    // A text item: its four head bytes and its padded text.
    static uint32_t TextItemSize(const CString& text) { return TextEntrySize(text); }

    // The mask of a width 1 to 6 (its lowest bits set) into the byte; another width leaves it.
    static void WidthToMask(int32_t width, uint8_t& mask);
    // 1, 3, 7, 15, 31, 63 give the widths 1 to 6; any other byte 0.
    static int32_t MaskToWidth(uint8_t mask);

    // The format byte of a data item from its data type 0-6 and its display flag (bit 5), and back:
    // 255 for bits that name no type.
    static uint8_t EncodeItemFormat(int32_t dataType, int32_t displayFlag);
    static int32_t DecodeItemFormat(uint8_t format);
    static int32_t DisplayFlagOf(uint8_t format) { return (format & kDisplayBit) != 0 ? 1 : 0; }

    // The code maps: the stored value keeps the upper bytes of the word it is put into.
    static uint32_t LoggingCodeToRecord(uint32_t word, int32_t code);
    static int32_t LoggingCodeToModel(int32_t code);
    static uint8_t FlagToByte(int32_t flag) { return LogFlagIsSet(flag); }
    static int32_t ByteToFlag(uint8_t value);
    static uint32_t ModeToCode(uint32_t word, int32_t mode);
    static int32_t CodeToMode(uint8_t code);
    static uint32_t AlarmCodeToRecord(uint32_t word, int32_t code);
    static int32_t AlarmCodeToModel(uint8_t code) { return LogCodeFromByte(code); }
    static uint32_t ChannelCodeToRecord(uint32_t word, int32_t code);
    static int32_t ChannelCodeToModel(uint8_t code) { return LogInvertedFlagFromByte(code); }

    // the image
    std::array<uint32_t, 5> m_BlockOffsets = {};
    LogValueBlock m_SizeValues;
    UsedTagEntry m_LoggingListAddress;
    UsedTagEntry m_OperationLogAddress;
    LogHeadOptions m_HeadOptions;
    EntryBitSet m_GroupBits;
    LogTextItemList m_OutputNames;
    std::array<LogSectionImage, kGroupCount> m_Groups;
    LogSectionImage m_OperationLog;
    AlarmLogImage m_AlarmLog;
    ListCountHead m_ConditionHead;
    std::vector<ConditionListEntry> m_Conditions;

    CString m_Path; // set while writing

protected:
    // The 4.70 rows: up to 128 groups or channels, the group-bit pair, the reading's own conditions, in
    // place.
    static const LoggingRowLayout kRows470;
    // One stored address into the collector's tag uses (screen 0, no object): its address number as
    // the device's address kind counts it.
    static void EnterAddress(CCrossRefRegistry& collector, const UsedTagEntry& stored, int32_t useKind);
    // Every alarm-log group's addresses into the tag uses, and each alarm's first value as a message
    // number, as every format stores them.
    void EnterAlarmGroupUses(CCrossRefRegistry& collector, int32_t useKind) const;
    // The alarm log's uses as the older formats enter them: its third address when the alarm flags
    // switch it on, each output's first address when its first flag is set, the first, second and fourth
    // addresses always, then the groups' (EnterAlarmGroupUses).
    void EnterAlarmLogUses(CCrossRefRegistry& collector, int32_t useKind) const;
    int WriteRows(ProjectSettingsBundle& bundle, CCsvFile& file, const LoggingRowLayout& layout);
    int ReadRows(ProjectSettingsBundle& bundle, CCsvFile& file, const LoggingRowLayout& layout);

    // What the build stores, and the header lines' layout of the format the image is converted for.
    const LoggingBuildRow& m_row;
    LogHeaderLayout m_headerLayout;

private:
    CDWordArray m_registeredAddresses;
    void FillBlockOffsets();
    void SerializeHead(CArchive& ar);
    void SerializeConditions(CArchive& ar);
};

// A fresh 4.70 codec behind the shared interface, for the builds over the 4.70 layouts: the Seva
// build's, and the Rask build's without the Seva panels' names and output bits.
std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv470();
std::unique_ptr<CLoggingSettingsCsv> NewRaskLoggingSettingsCsv470();
