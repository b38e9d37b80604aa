// The format-2.90 codec of the logging-settings file, which format 2.80 keeps too: the 3.30 layout (an
// 8-byte head with the global block's offset, then the first address and the option quad; twenty
// channel blocks of 64 bytes, each with its 4-byte items; the 96-byte global block of the device logs,
// their entries with one or sixteen addresses, and their value table) with this format's item format
// codes and three addresses in the global block, whose flag quad keeps no state flags.
#pragma once
#include <cstdint>
#include <memory>

#include "Format330/Files/CLoggingSettingsCodec330.h"

namespace ser290
{
class CLoggingSettingsCodec290 : public ser330::CLoggingSettingsCodec330
{
public:
    static const Layout kLayout290;

    explicit CLoggingSettingsCodec290(const Layout& layout = kLayout290) : CLoggingSettingsCodec330(layout) {}

    // The item format codes: editor format 0 -> 4, 1 -> 5, 4 -> 1, others 0, bit 4 set for an option
    // other than 0. Back: bit 0 with bits 1 and 3 clear gives 4 (1 with bit 2 set); bit 2 with bits 0
    // and 1 clear gives 0 (-1 with bit 3 set); any other -1.
    static uint8_t ItemFormatCode(int32_t format, int32_t option);
    static int32_t ItemFormatOf(uint8_t code);

    // The settings table's logging entry is the alarm log's row alone, with the three addresses the file
    // keeps before its count; the table holds no row of the device logs.
    int WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;
    int ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file) override;
};

// A fresh 2.90 codec behind the shared interface, for the profile's layout row.
std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv290();
} // namespace ser290
