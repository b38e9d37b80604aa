/*
 * Translates logging item formats to and from a code byte and exchanges the logging settings as
 * CSV rows. kLayout290 carries the two translating functions, which must stay inverse for formats
 * 0, 1 and 4. Writing and reading pass the same kRows290, so a changed row rule applies to both
 * directions.
 */
#include "Format290/Files/CLoggingSettingsCodec290.h"

#include <new>

#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "Records/Settings/LoggingRowLayout.h"

namespace ser290
{
namespace
{
constexpr uint8_t kOptionBit = 0x10;
constexpr size_t kGlobalAddresses = 3;
constexpr uint8_t kFirstOptionAlwaysSet = 0x04;

// At most 64 groups of one address each or 112 channels, read as written and taken over only whole.
constexpr LoggingRowLayout kRows290 = []
{
    LoggingRowLayout rows = {ser410::CLoggingSettingsCodec410::kMaxAlarmGroups, 112, false, true, true,
                             LogPairSet::Six};
    rows.leadingAddresses = static_cast<int32_t>(kGlobalAddresses);
    rows.deviceLogRow = false;
    return rows;
}();
} // namespace

const CLoggingSettingsCodec290::Layout CLoggingSettingsCodec290::kLayout290 = {
    &ItemFormatCode, &ItemFormatOf, kGlobalAddresses, false, kFirstOptionAlwaysSet, true};

// Any other format leaves the low bits 0, which ItemFormatOf answers with -1. Format 1 with a
// nonzero option gives 5 | 0x10 = 0x15.
uint8_t CLoggingSettingsCodec290::ItemFormatCode(int32_t format, int32_t option)
{
    uint8_t code = 0;
    if (format == 0)
        code = 4;
    else if (format == 1)
        code = 5;
    else if (format == 4)
        code = 1;
    return static_cast<uint8_t>(code | (option != 0 ? kOptionBit : 0));
}

// Bits 4 to 7 are not looked at, so the option bit does not change the format: 0x15 gives 1, as
// 0x05 does.
int32_t CLoggingSettingsCodec290::ItemFormatOf(uint8_t code)
{
    const bool bit0 = (code & 0x01) != 0;
    const bool bit1 = (code & 0x02) != 0;
    const bool bit2 = (code & 0x04) != 0;
    const bool bit3 = (code & 0x08) != 0;
    if (bit0 && !bit1 && !bit3)
        return bit2 ? 1 : 4;
    if (!bit0 && !bit1 && bit2)
        return bit3 ? -1 : 0;
    return -1;
}

int CLoggingSettingsCodec290::WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return WriteRows(bundle, file, kRows290);
}

int CLoggingSettingsCodec290::ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return ReadRows(bundle, file, kRows290);
}

// The pointer is empty when the allocation fails, as nothrow new throws no exception.
std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv290()
{
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec290());
}
} // namespace ser290
