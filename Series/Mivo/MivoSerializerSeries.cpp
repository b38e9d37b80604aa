#include "SerializerSeries.h"

namespace
{
// The Mivo builds keep the model 19 in every format from 2.20 on.
const int32_t kMivoModels[] = {19};
const SerializerModelRow kMivoModelRows[] = {{220, kMivoModels, 1}};
} // namespace

// clang-format off
const SerializerSeries kMivoSerializerSeries = {
    "Mivo",
    kMivoModelRows, 1, 19,
    nullptr, 0, nullptr, 0, nullptr, 0,
    false, false};
// clang-format on
