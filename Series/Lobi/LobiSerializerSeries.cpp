#include "SerializerSeries.h"

namespace
{
// The Lobi builds keep the model 21 in every format from 2.20 on.
const int32_t kLobiModels[] = {21};
const SerializerModelRow kLobiModelRows[] = {{220, kLobiModels, 1}};
} // namespace

// clang-format off
const SerializerSeries kLobiSerializerSeries = OfDeviceAddressesOnly({
    "Lobi",
    kLobiModelRows, 1, 21,
    nullptr, 0, nullptr, 0, nullptr, 0,
    false, false});
// clang-format on
