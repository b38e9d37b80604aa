// The format-3.30 codec of the logging-settings file, over the 4.10 one: a 20-byte header with the
// logging list's own address, twenty entries of 64 bytes and their 4-byte items, the alarm section of
// the 4.10 alarm log without its offsets and texts (its addresses in stored order, each group's head
// followed by its addresses), then two words an alarm bit. No operation log, no header texts, no
// channel block. The alarm image and the write beside the old file are the 4.10 codec's; the entries
// and the header convert straight between the editor's logging settings and their 3.30 blocks.
// The entry's roles as the editor keeps them: the first extra address is control address 1, the second
// control 3, the third control 2, the fourth control 4; the further flag is the source option; the
// item flag is the entry's numeric-names flag, an item's value its number and its marker its display flag.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "Format330/Files/LoggingBlocks330.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"

class LogSettings;

namespace ser330
{
class CLoggingSettingsCodec330 : public ser410::CLoggingSettingsCodec410
{
public:
    static constexpr uint32_t kMostItems = 128;
    static constexpr uint32_t kHeaderAndEntries = 1300; // the header and the twenty entries without items
    static constexpr uint32_t kAlarmFixed = 104;

    // What a format that shares this layout stores otherwise (format 2.90): the item type codes, the
    // addresses of the alarm section after its head, whether the section's flag quad keeps the state
    // flags and the fourth address's switch in its first two bytes (else both 0), the bits always set in
    // the first output quad's first byte (a read drops them), whether the second output quad's third
    // byte is always 59, and whether both output quads end in a zero word (format 2.80: their third byte
    // 0); a fixed third byte is not read, the settings keeping their own.
    struct Layout
    {
        uint8_t (*itemTypeCode)(int32_t dataType, int32_t marker);
        int32_t (*itemTypeOf)(uint8_t code);
        size_t alarmAddresses;
        bool alarmStateFlags;
        uint8_t firstOutputSetBits;
        bool secondOutputThirdFixed;
        bool outputQuadsEndInZeroWord = false;
    };
    static const Layout kLayout330;

    explicit CLoggingSettingsCodec330(const Layout& layout = kLayout330);

    // A project without a folder converts its settings and writes nothing: the conversion's answer (1
    // but for settings the image cannot hold). Otherwise as the 4.10 codec.
    int WriteSettingsFile(ProjectSettingsBundle* bundle) override;
    // 0, nothing stored, for an entry of more than 128 items or an alarm log of more than 64 groups.
    int FromProjectSettings(ProjectSettingsBundle& bundle) override;
    // The editor holds exactly twenty entries afterwards.
    int ToProjectSettings(ProjectSettingsBundle& bundle) override;
    uint32_t StoredSize() const override;
    // 0 for a file of more groups or items than the image holds, or one that ends early; a file error
    // goes on to the caller.
    int Serialize(CArchive& ar) override;
    // Each entry's source, its trigger when it samples by one, its first extra address when flagged and
    // its second always (use kind 3), the list's own address when flagged; the alarm log's fourth address,
    // its first and second outputs' when flagged, the first, second and third, and every group's (use
    // kind 2); every alarm bit's first value as a message number. 1.
    int CollectAddressUses(CCrossRefRegistry& collector) const override;
    // The settings table's two logging rows: the 4.10 alarm-log row, and device-log rows of only the
    // source, the event and the four control addresses (labelled as the 4.10 outputs from the second on).
    int WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;
    int ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;

    // The 3.30 item types: 0 -> 2, 1 -> 3, 4 -> 1, others 0, the marker in bit 4; back by the low four
    // bits: 2 -> 0, 3 -> 1, bit 0 alone of bits 0 to 2 -> 4, others -1.
    static uint8_t ItemTypeCode(int32_t dataType, int32_t marker);
    static int32_t ItemTypeOf(uint8_t code);

    // the 3.30 image
    LoggingHeader330 m_Header330;
    std::array<LoggingEntry330, kGroupCount> m_Entries330 = {};
    std::array<std::vector<LoggingItem330>, kGroupCount> m_Items330;
    // the two addresses after the alarm log's first output address, never set
    std::array<UsedTagEntry, 2> m_AlarmReserved;

private:
    bool SerializeEntries(CArchive& ar);
    bool SerializeAlarmSection(CArchive& ar);
    void ExportHeader(const ProjectSettingsBundle& bundle);
    void ImportHeader(ProjectSettingsBundle& bundle) const;
    bool ExportEntry(const LogSettings& entry, int index);
    void ImportEntry(int index, LogSettings& entry) const;
    uint32_t ItemTotal() const;
    uint32_t AlarmFixedSize() const;

    const Layout* m_layout;
};

// A fresh 3.30 codec behind the shared interface, for the profile's layout row.
std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv330();
} // namespace ser330
