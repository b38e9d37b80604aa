// The Seva format-4.20 codec of the logging-settings file: the 4.10 file with the card output of
// each entry, of the operation log and of both alarm files in their own blocks. Where 4.10 keeps a
// 4-byte word after the seventh address (an entry's, the operation log's) or after the alarm flags
// and first output addresses, this format keeps the 8-byte output record (its length counts the file
// names); after the output's three addresses follows the file-name pair. An entry or the operation
// log is 168 bytes after its head plus its file names, the alarm log 128 plus its four file names, and
// each alarm channel keeps its 8-byte unit and then its addresses. The 4.10 option bytes of an entry
// (the period and source options, the fifth to seventh address switches) live in bits 8 to 12 of its
// settings block's first word.
#pragma once
#include <memory>

#include "Format410/Files/CLoggingSettingsCodec410.h"

namespace ser420
{
class CLoggingSettingsCodec420 : public ser410::CLoggingSettingsCodec410
{
public:
    static constexpr uint32_t kSectionBody = 168;
    static constexpr uint32_t kAlarmLogFixed = 128;
    static constexpr uint32_t kOutputRecordSize = 36; // an output record's length without its names

    CLoggingSettingsCodec420();

    // A project without a folder yet writes nothing and answers 1; otherwise as format 4.10.
    int WriteSettingsFile(ProjectSettingsBundle* bundle) override;
    int FromProjectSettings(ProjectSettingsBundle& bundle) override;
    // 0 for a file whose alarm channel count exceeds 64, whose counts disagree with its tables, or
    // that ends early; a file error goes on to the caller.
    int Serialize(CArchive& ar) override;

private:
    void FillOffsets420();
    bool SerializeEntry(CArchive& ar, int index);
    bool SerializeOperationLog(CArchive& ar);
    bool SerializeAlarmLog(CArchive& ar);
    // The settings block with the entry's 4.10 option bytes packed into its first word, and back.
    void ExchangeMode(CArchive& ar, int index);
};

// A fresh Seva 4.20 codec behind the shared interface.
std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv420();
} // namespace ser420
