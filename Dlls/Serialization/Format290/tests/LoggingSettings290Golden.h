// The format-2.90 logging-settings file of the settings the logging tests design, byte for byte from
// the file's layout tables: two channels in use, the global block with the given number of device
// logs (one address each), their entries and value table; the addresses' numbers those given, by their
// places.
#pragma once
#include <cstdint>
#include <string>

#include "LoggingDesignNumbers.h"

namespace golden290
{
std::string LoggingSettingsFile290(uint8_t deviceLogs, const LoggingDesignNumbers& numbers = LoggingDesignNumbers());
} // namespace golden290
