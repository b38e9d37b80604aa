#include "Frame/SeriesRequests.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Frame/DialogLibraryState.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
// The number under which the series' component answers the request; 0 where it answers none (the
// number would reach another request there, as the older device managers' 1158 does).
UINT SeriesNumber(const MessageRoutes* routes, UINT message)
{
    if (routes == nullptr)
        return message;
    const UINT number = routes->SeriesNumberOf(message);
    uint32_t reached = number;
    return routes->Route(reached) && reached == message ? number : 0;
}

LRESULT SendUnderSeriesNumber(int slot, const MessageRoutes* routes, UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT number = SeriesNumber(routes, message);
    return number == 0 ? 0 : SendToSlot(slot, number, wParam, lParam);
}
} // namespace

LRESULT SendToProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendUnderSeriesNumber(SLOT_PROJECT_MANAGER, DialogLibraryState::Series().projectManagerMessages, message,
                                 wParam, lParam);
}

LRESULT SendToDeviceManager(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendUnderSeriesNumber(SLOT_DEVICE_MANAGER, DialogLibraryState::Series().deviceManagerMessages, message,
                                 wParam, lParam);
}

LRESULT SendToCurrentSerializer(UINT message, WPARAM wParam, LPARAM lParam)
{
    const SerializerSeries* serializer = DialogLibraryState::Series().currentSerializer;
    const UINT number = serializer != nullptr ? serializer->NumberOf(message) : message;
    return number == 0 ? 0 : SendToSlot(SLOT_CURRENT_SERIALIZER, number, wParam, lParam);
}

void AskTagProtocolKind(int32_t& kind)
{
    if (DialogLibraryState::Series().addressTags)
        SendToDeviceManager(WM_DM_GET_TAG_PROTOCOL_KIND, reinterpret_cast<WPARAM>(&kind), 0);
}

void AskTagProtocolKind(uint32_t& kind)
{
    if (DialogLibraryState::Series().addressTags)
        SendToDeviceManager(WM_DM_GET_TAG_PROTOCOL_KIND, reinterpret_cast<WPARAM>(&kind), 0);
}
