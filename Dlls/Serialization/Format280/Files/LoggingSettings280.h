// The format-2.80 logging-settings file: the 2.90 codec's layout, but that the alarm log's two output
// quads hold their two flag bytes and a zero word (no bit always set, no 59 in their third byte).
#pragma once
#include <memory>

class CLoggingSettingsCsv;

namespace ser280
{
// A fresh 2.80 codec behind the shared interface, for the profile's layout row.
std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv280();
} // namespace ser280
