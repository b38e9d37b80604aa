#include "DeviceAddressKind.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
const SerializerSeries* s_running = nullptr;
} // namespace

namespace DeviceAddressKind
{
bool Ask(const SerializerSeries& series, uint8_t device, int32_t& kind)
{
    if (!series.asksAddressKind)
        return false;
    return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_ADDRESS_KIND, device,
                      reinterpret_cast<LPARAM>(&kind)) != 0;
}

bool Ask(uint8_t device, int32_t& kind)
{
    return Ask(RequestSeries::Running(), device, kind);
}

int32_t Of(const SerializerSeries& series, uint8_t device, int32_t preset)
{
    int32_t kind = preset;
    Ask(series, device, kind);
    return kind;
}

int32_t Of(uint8_t device, int32_t preset)
{
    return Of(RequestSeries::Running(), device, preset);
}

RequestSeries::RequestSeries(const SerializerSeries* series) : m_outer(s_running)
{
    s_running = series;
}

RequestSeries::~RequestSeries()
{
    s_running = m_outer;
}

const SerializerSeries& RequestSeries::Running()
{
    return s_running != nullptr ? *s_running : kSevaSerializerSeries;
}
} // namespace DeviceAddressKind
