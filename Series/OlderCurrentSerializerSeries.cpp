#include "OlderCurrentSerializerSeries.h"

#include <iterator>

#include "Contracts/Serializer/SerializerMessages.h"

namespace
{
template <typename Row, size_t Count> constexpr int32_t CountOf(const Row (&)[Count])
{
    return static_cast<int32_t>(Count);
}

// The models a header keeps, in every format the current serializer reads.
const int32_t kTavoModels[] = {23};
const int32_t kLobiModels[] = {21};
const int32_t kMivoModels[] = {19};
const int32_t kCimoModels[] = {15, 16};
const int32_t kBraxModels[] = {13, 14};
const SerializerModelRow kTavoRows[] = {{200, kTavoModels, CountOf(kTavoModels)}};
const SerializerModelRow kLobiRows[] = {{200, kLobiModels, CountOf(kLobiModels)}};
const SerializerModelRow kMivoRows[] = {{200, kMivoModels, CountOf(kMivoModels)}};
const SerializerModelRow kCimoRows[] = {{200, kCimoModels, CountOf(kCimoModels)}};
const SerializerModelRow kBraxRows[] = {{200, kBraxModels, CountOf(kBraxModels)}};

// The Lobi and Mivo senders number 1048 to 1057 in the order of format 3.30 (their project managers'
// serializer requests): the summary and the representation data one place down, the recipe files two
// places down, the header read and the transfer import after them.
const SerializerRequestPair kLobiNumbering[] = {
    {1048, WM_SER_READ_PROJECT_SUMMARY},  {1049, WM_SER_LOAD_REPRESENTATION_DATA},
    {1050, WM_SER_SAVE_RECIPE_LIST},      {1051, WM_SER_LOAD_RECIPE_LIST},
    {1052, WM_SER_SAVE_RECIPE_FILE},      {1053, WM_SER_LOAD_RECIPE_FILE},
    {1054, WM_SER_SAVE_RECIPE_BLOCK},     {1055, WM_SER_LOAD_RECIPE_BLOCK},
    {1056, WM_SER_READ_TRANSFER_PROJECT}, {1057, WM_SER_READ_TRANSFER_PROJECT_INFO},
};
// The Cimo senders read the header at 1049, and the summary, whose number that takes, at the header's.
const SerializerRequestPair kCimoNumbering[] = {{1049, WM_SER_READ_TRANSFER_PROJECT},
                                                {1048, WM_SER_READ_PROJECT_SUMMARY}};
} // namespace

// clang-format off
const SerializerSeries kTavoCurrentSerializerSeries = OfDeviceAddressesOnly({
    "Tavo", kTavoRows, CountOf(kTavoRows), 23,
    nullptr, 0, nullptr, 0, nullptr, 0,
    false, false});
const SerializerSeries kLobiCurrentSerializerSeries = OfDeviceAddressesOnly({
    "Lobi", kLobiRows, CountOf(kLobiRows), 21,
    nullptr, 0, kLobiNumbering, CountOf(kLobiNumbering), nullptr, 0,
    false, false});
const SerializerSeries kMivoCurrentSerializerSeries = OfDeviceAddressesOnly({
    "Mivo", kMivoRows, CountOf(kMivoRows), 19,
    nullptr, 0, kLobiNumbering, CountOf(kLobiNumbering), nullptr, 0,
    false, false});
const SerializerSeries kCimoCurrentSerializerSeries = OfDeviceAddressesOnly({
    "Cimo", kCimoRows, CountOf(kCimoRows), 15,
    nullptr, 0, kCimoNumbering, CountOf(kCimoNumbering), nullptr, 0,
    false, false});
const SerializerSeries kBraxCurrentSerializerSeries = OfDeviceAddressesOnly({
    "Brax", kBraxRows, CountOf(kBraxRows), 13,
    nullptr, 0, nullptr, 0, nullptr, 0,
    false, false});
// clang-format on
