// The address kind of a device, as the stored forms of an address need it (a number in the upper word,
// bits 16 to 31 folded): asked of the device manager (WM_DM_GET_DEVICE_ADDRESS_KIND) where the series'
// device manager has that query. The older series' managers have none (their number answers another
// request) and every address of their projects is a device address, so their serializers leave the
// kind at the sender's preset, which takes the device-address path.
#pragma once
#include <cstdint>

struct SerializerSeries;

namespace DeviceAddressKind
{
// Fills kind with the device's address kind when the series asks for it; answers whether the device
// manager answered. Otherwise kind keeps the value the caller preset.
bool Ask(const SerializerSeries& series, uint8_t device, int32_t& kind);
// The same for the series of the serializer request that runs (RequestSeries), for the senders that
// are not told their series; outside a request the Seva row's rule holds.
bool Ask(uint8_t device, int32_t& kind);
// The kind as Ask leaves it over the preset.
int32_t Of(const SerializerSeries& series, uint8_t device, int32_t preset);
int32_t Of(uint8_t device, int32_t preset);

// While one lives, the serializer requests of this series run (the window opens one per request).
// Scopes nest; the requests run on one thread.
class RequestSeries
{
public:
    explicit RequestSeries(const SerializerSeries* series); // none: the Seva row
    ~RequestSeries();
    RequestSeries(const RequestSeries&) = delete;
    RequestSeries& operator=(const RequestSeries&) = delete;

    static const SerializerSeries& Running();

private:
    const SerializerSeries* m_outer;
};
} // namespace DeviceAddressKind
