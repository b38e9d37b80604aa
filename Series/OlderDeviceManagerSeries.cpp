#include "OlderDeviceManagerSeries.h"

#include <iterator>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"

namespace
{
const DeviceNumberMapping kMappings[] = {{14, 3}, {154, 131}, {155, 144}};
const int32_t kPlainModelCodes[] = {-1};

// The 32 requests of the newest build that no older build answers.
constexpr uint32_t kUnanswered[] = {1059, 1063, 1151, 1159, 1160, 1161, 1162, 1163, 1164, 1165, 1167,
                                    1168, 1169, 1170, 1171, 1194, 1195, 1196, 1197, 1198, 1199, 1200,
                                    1203, 1204, 1206, 1207, 1208, 1209, 1212, 1214, 1215, 1217};
constexpr MessageRow kBraxRows[] = {{1158, WM_DM_CHECK_LINK_AREA_LIMIT}};
// The Lobi, Mivo and Cimo builds order the four requests from 1096 on otherwise: the take-over mode
// and the counter take their numbers from the table of the project manager's requests, and the request
// whose number the take-over mode took moves to the counter's 1097.
constexpr MessageRow kLobiRows[] = {{1158, WM_DM_CHECK_LINK_AREA_LIMIT},
                                    {1099, WM_DM_SET_TAKEOVER_MODE},
                                    {1096, WM_DM_GET_STATE_FLAG},
                                    {1097, WM_DM_STEP_ADDRESS}};
constexpr MessageRow kCimoRows[] = {{1158, WM_DM_CHECK_LINK_AREA_LIMIT},
                                    {1098, WM_DM_SET_TAKEOVER_MODE},
                                    {1096, WM_DM_GET_STATE_FLAG},
                                    {1097, WM_DM_LIST_ALL_ADDRESSES}};

template <class T, size_t N> constexpr int32_t Count(const T (&)[N])
{
    return static_cast<int32_t>(N);
}
} // namespace

const MessageRoutes kBraxDeviceManagerRoutes = {kBraxRows, Count(kBraxRows), kUnanswered, Count(kUnanswered)};
const MessageRoutes kLobiDeviceManagerRoutes = {kLobiRows, Count(kLobiRows), kUnanswered, Count(kUnanswered)};
const MessageRoutes kCimoDeviceManagerRoutes = {kCimoRows, Count(kCimoRows), kUnanswered, Count(kUnanswered)};

DeviceManagerSeriesTable OlderDeviceManagerTable(const char* name, const MessageRoutes& routes)
{
    return {name,
            false,
            false,
            "Ethernet/IP(Logix Native Tag)",
            "ROC Protocol",
            "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)",
            "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)",
            kMappings,
            Count(kMappings),
            kPlainModelCodes,
            Count(kPlainModelCodes),
            &kOlderAddressFormatCodes,
            "SevaInternal",
            &routes,
            false,
            false,
            false,
            true,
            nullptr};
}
