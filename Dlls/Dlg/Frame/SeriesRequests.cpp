#include "Frame/SeriesRequests.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Frame/DialogLibraryState.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
UINT SeriesNumber(const MessageRoutes* routes, UINT message)
{
    return routes != nullptr ? routes->SeriesNumberOf(message) : message;
}
} // namespace

LRESULT SendToProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_PROJECT_MANAGER, SeriesNumber(DialogLibraryState::Series().projectManagerMessages, message),
                      wParam, lParam);
}

LRESULT SendToDeviceManager(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_DEVICE_MANAGER, SeriesNumber(DialogLibraryState::Series().deviceManagerMessages, message),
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
