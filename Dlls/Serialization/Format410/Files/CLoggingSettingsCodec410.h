// The format-4.10 codec of the logging-settings file: the 4.70 image's members in the 4.10 order and
// widths. A 32-byte header with the five section offsets and six limits; the general block of two
// addresses, its switch bytes and six name items; twenty entries, an entry out of use being its four
// zero head bytes; the operation-log block (4 zero bytes when off); the alarm log of at most 64
// groups, their 8-byte units first, then their addresses (one or sixteen a group), then two words a
// channel; the channel block. A used entry or the operation log is 160 bytes after its head, then
// its items; the alarm log 112 bytes, then 80 or 200 a group, then its twelve texts.
// Words 4.70 keeps elsewhere or not at all are this format's own members, each with its one step
// to and from the image; the editor records still come from the 4.70 conversions.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "Records/Settings/CLoggingSettingsCodec470.h"

class CellTableSetting;

namespace ser410
{
class CLoggingSettingsCodec410 : public CLoggingSettingsCodec470
{
public:
    static constexpr uint8_t kMaxAlarmGroups = 64; // the room the panel's image has
    static constexpr uint32_t kSectionBody = 160;  // an entry's or the operation log's bytes after its head
    static constexpr uint32_t kAlarmLogFixed = 112;
    static constexpr uint32_t kGeneralFixed = 20;   // the general block up to its name items

    CLoggingSettingsCodec410();

    // An empty project folder writes nothing and answers 0; otherwise as the 4.70 codec, the volume
    // checked for the whole file this layout stores.
    int WriteSettingsFile(ProjectSettingsBundle* bundle) override;
    // 0, nothing stored, when the alarm log has more groups than the image holds.
    int FromProjectSettings(ProjectSettingsBundle& bundle) override;
    int ToProjectSettings(ProjectSettingsBundle& bundle) override;
    uint32_t StoredSize() const override;
    // The settings table's rows of this format: no group-bit pair, at most 64 groups or 112 channels,
    // a reading that expects the pairs a writing writes and changes the settings only when whole.
    int WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;
    int ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;
    // The addresses of an image read from a file: each entry's source and fifth optional address and
    // the first logging address when its flag is set (use kind 3); the alarm log's first, second and
    // fourth addresses, its third when flagged, the first optional address of its two further groups
    // when switched on, and every group or channel address (use kind 2); the channels' first values as
    // message numbers. 1.
    int CollectAddressUses(CCrossRefRegistry& collector) const override;
    // 0 for a file whose alarm group count exceeds 64, whose counts disagree with its tables, or that
    // ends early; a file error goes on to the caller.
    int Serialize(CArchive& ar) override;

    // The 4.10 item data types: 0 -> 2, 1 -> 3, 2 -> 10, 4 -> 1, others 0, the flag in bit 5; back
    // 3 -> 1, 1 -> 4, 2 -> 0, 10 -> 2, others -1.
    static uint8_t LogDataTypeCode(int32_t dataType, int32_t flag);
    static int32_t LogDataTypeOf(uint8_t code);

    // this format's own words
    // per entry, option bytes A: the period and source option bits, then the switches of the fifth,
    // sixth and seventh optional addresses, then 0
    std::array<std::array<uint8_t, 4>, kGroupCount> m_OptionBytesA = {};
    // the operation log's tail after its seven addresses: a zero word, three addresses, a zero word,
    // six addresses
    std::array<UsedTagEntry, 9> m_OperationLogTail;
    std::array<uint32_t, 2> m_OperationLogTailWords = {};
    // the alarm log's two switch quads after its flags and after its first addresses
    std::array<uint8_t, 4> m_AlarmOutputBytes1 = {};
    std::array<uint8_t, 4> m_AlarmOutputBytes2 = {0, 0, 4, 0};

protected:
    // A group stored with code 2, which the later format's reading takes as 0, keeps it in its cells.
    void KeepGroupCodesTwo(CellTableSetting& alarms) const;
    // The channel list: its count and its records, a loading ending at the file's end.
    void SerializeChannels(CArchive& ar);

private:
    void FillOffsets410();
    bool SerializeEntry(CArchive& ar, int index);
    bool SerializeOperationLog(CArchive& ar);
    bool SerializeAlarmLog(CArchive& ar);
    void ExportEntry410(const LogSettings& entry, int index, const LoggingHeaderTexts& texts);
    void ImportEntry410(int index, LogSettings& entry) const;
};

// A fresh 4.10 codec behind the shared interface, for the requests of the 4.10 build.
std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv();
} // namespace ser410
