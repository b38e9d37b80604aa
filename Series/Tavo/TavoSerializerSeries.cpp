#include "SerializerSeries.h"

namespace
{
// The Tavo builds keep the model 23 in every format from 3.10 on.
const int32_t kTavoModels[] = {23};
const SerializerModelRow kTavoModelRows[] = {{310, kTavoModels, 1}};
} // namespace

// The Tavo builds ask the project database for the library screens of the panel's orientation, and
// keep the project option in the project file's header byte 22.
// clang-format off
constexpr SerializerSeries kTavoSerializerSeries = []
{
    SerializerSeries series = {
        "Tavo",
        kTavoModelRows, 1, 23,
        nullptr, 0, nullptr, 0, nullptr, 0,
        false, false,
        true};
    series.headerOptionByte22 = true;
    return OfDeviceAddressesOnly(series);
}();
// clang-format on
