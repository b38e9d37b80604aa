#include <iterator>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceManagerSeriesTable.h"
#include "SerializerSeries.h"

namespace
{
const DeviceNumberMapping kMappings[] = {{14, 3}, {154, 131}, {155, 144}};
const int32_t kPlainModelCodes[] = {36, 38, 40, 42, 48, 52, 54, -1};

// Rask answers the link-area check at 1168, where the newest build imports controller tags, and none
// of the native-tag requests.
const MessageRow kRows[] = {{1168, WM_DM_CHECK_LINK_AREA_LIMIT}};
const uint32_t kUnanswered[] = {1165, 1169, 1170, 1171, 1197, 1200, 1203, 1204,
                                1206, 1207, 1209, 1212, 1214, 1215, 1217};
const MessageRoutes kRoutes = {kRows, static_cast<int32_t>(std::size(kRows)), kUnanswered,
                               static_cast<int32_t>(std::size(kUnanswered))};

// Tags of tag files and ROC host tags, no native controller tags; the newest build's 26 format codes.
const DeviceManagerSeriesTable kRask = {
    "Rask",
    false,
    true,
    "Ethernet/IP(Logix Native Tag)",
    "ROC Protocol",
    "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)",
    "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)",
    kMappings,
    static_cast<int32_t>(std::size(kMappings)),
    kPlainModelCodes,
    static_cast<int32_t>(std::size(kPlainModelCodes)),
    &kAddressFormatCodes,
    "SevaInternal",
    &kRoutes,
    true,
    false,
    true,
    false,
    // Its serializer reads the logging file's link areas at 1111 and knows no device-tag refresh.
    &kRaskSerializerSeries,
};
} // namespace

const DeviceManagerSeriesTable& RaskDeviceManagerSeries()
{
    return kRask;
}
