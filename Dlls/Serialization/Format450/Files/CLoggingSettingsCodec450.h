// The format-4.50 codec of the logging-settings file: the 4.70 image stored without the blocks format
// 4.70 added. A 32-byte header; the general block of two addresses and its switch bytes (no group-bit
// block) and six name items; twenty entries, an entry out of use being its four zero head bytes, and
// the operation log (four zero bytes when off), each 208 bytes after its head and its names: the
// sampling block, the source and five value slots, an output record of 36 and its names' sizes with
// three output addresses, the names, the extension switches with six addresses and 32 zero bytes, then
// its items; the alarm log of 128 bytes before its names and groups (three addresses an output, no
// signals), then every group's head, every group's addresses (one or sixteen a group) and two words an
// alarm, then its twelve texts; the option records.
// The editor's records come from the 4.70 conversions, held to the build's row (LoggingBuildRow): the
// format stores no fourth output, signals or group-bit address, and the Rask build no names, address
// options, alarm order choice or operation-log output; what is not stored stays in the settings as it
// was, and an entry's header names its logging number as it stands. Addresses of a device of address
// kind 2 keep their number as it stands.
#pragma once
#include <cstdint>
#include <memory>

#include "Records/Settings/CLoggingSettingsCodec470.h"

class LogSettings;

namespace ser450
{
class CLoggingSettingsCodec450 : public CLoggingSettingsCodec470
{
public:
    static constexpr uint32_t kGeneralFixed = 20;  // the general block up to its name items
    static constexpr uint32_t kSectionBody = 208;  // an entry's or the operation log's bytes after its head
    static constexpr uint32_t kAlarmLogFixed = 128; // the alarm log up to its groups
    static constexpr uint32_t kOutputRecordSize = 36;

    explicit CLoggingSettingsCodec450(const LoggingBuildRow& row = LoggingBuildRows::kRask450);

    // 0, nothing stored, when the alarm log has more groups than the image holds.
    int FromProjectSettings(ProjectSettingsBundle& bundle) override;
    int ToProjectSettings(ProjectSettingsBundle& bundle) override;
    uint32_t StoredSize() const override;
    // 0 for a file whose alarm group count exceeds the image's, whose counts disagree with its tables or
    // that ends early; a file error goes on to the caller.
    int Serialize(CArchive& ar) override;
    // Each entry's source and first output address (use kind 3), used or not; the logging list's address
    // when its flag is set (3); the alarm log's third address when flagged, the first address of each
    // output when its flag is set, its first, second and fourth addresses, and every group's or alarm's
    // address (2); every alarm's first value as a message number. The numbers as they are stored. 1.
    int CollectAddressUses(CCrossRefRegistry& collector) const override;
    // The settings table's rows of this format: no group-bit pair; a reading expects the pairs a writing
    // writes and changes the settings only once both rows were read whole.
    int WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;
    int ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;

    // A column's attribute byte: the data formats 0, 1, 2 and 4 as 0x02, 0x03, 0x0A and 0x01, any other
    // as 0x00, the flag in bit 5. Back by bits 0-3: 0x02, 0x03 and 0x0A give 0, 1 and 2, bit 0 without
    // bits 1 and 2 gives 4, any other -1.
    static uint8_t DataFormatCode(int32_t dataFormat, int32_t flag);
    static int32_t DataFormatOf(uint8_t attribute);

private:
    void TrimEntry(const LogSettings& entry, LogSectionImage& image) const;
    void TrimAlarmLog();
    void TrimConditions(const ProjectSettingsBundle& bundle);
    void ExchangeNames(CArchive& ar, TextPair& names) const;
    bool SerializeSection(CArchive& ar, LogSectionImage& section, bool operationLog);
    bool SerializeAlarmLog(CArchive& ar);
    void SerializeConditions(CArchive& ar);
};

// A fresh 4.50 codec behind the shared interface, for the profile's layout row: the Rask build's, and
// the Seva build's with the Seva panels' names and output bits.
std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv450();
std::unique_ptr<CLoggingSettingsCsv> NewSevaLoggingSettingsCsv450();
} // namespace ser450
