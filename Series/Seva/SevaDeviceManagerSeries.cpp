#include "SevaDeviceManagerSeries.h"

namespace
{
const DeviceNumberMapping kMappings[] = {{14, 3}, {154, 131}, {155, 144}};
// A model change of these models (and -1, no model) reads the link areas through the format check.
const int32_t kPlainModelCodes[] = {36, 38, 40, 42, 48, 52, 54, -1};

const DeviceManagerSeriesTable kSeva = {
    "Seva",
    true,
    true,
    "Ethernet/IP(Logix Native Tag)",
    "ROC Protocol",
    "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)",
    "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)",
    kMappings,
    static_cast<int32_t>(sizeof(kMappings) / sizeof(kMappings[0])),
    kPlainModelCodes,
    static_cast<int32_t>(sizeof(kPlainModelCodes) / sizeof(kPlainModelCodes[0])),
    &kAddressFormatCodes,
    "SevaInternal",
    nullptr,
    false,
    true,
    true,
    false,
    nullptr,
};
} // namespace

const DeviceManagerSeriesTable& SevaDeviceManagerSeries()
{
    return kSeva;
}
