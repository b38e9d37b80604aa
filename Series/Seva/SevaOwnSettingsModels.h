// The Seva models whose font manager reads the model's own settings file (the project database names
// it) instead of "VQ.INI": the core's table and the dialog library's row both list them.
#pragma once

#include <cstdint>

inline constexpr int32_t kSevaOwnSettingsModels[] = {54, 52, 48};
inline constexpr int32_t kSevaOwnSettingsModelCount = 3;
