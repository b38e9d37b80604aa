// Codes that the Seva workspace's project sequences put into the project chooser's record; the
// requests they send are in the components' contracts.
#pragma once
#include <cstdint>

// Purpose codes of the project chooser's UserSettingsRecord and the result kind it cannot use.
constexpr uint32_t CHOOSER_TRANSFER_IMPORT = 87;
constexpr uint32_t CHOOSER_COMPARISON = 196;
constexpr uint32_t CHOOSER_RESULT_UNUSABLE = 88;
