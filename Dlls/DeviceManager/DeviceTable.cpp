#include "DeviceTable.h"

DeviceTable::~DeviceTable()
{
    RemoveAll();
}

CDevice* DeviceTable::Find(uint32_t deviceNumber) const
{
    CDevice* device = nullptr;
    return m_map.Lookup(deviceNumber & 0xFF, device) ? device : nullptr;
}

void DeviceTable::Add(std::unique_ptr<CDevice> device)
{
    CDevice*& slot = m_map[device->m_DeviceNumber];
    delete slot;
    slot = device.release();
}

void DeviceTable::RemoveAll()
{
    ForEach(
        [](CDevice& device)
        {
            delete &device;
            return true;
        });
    m_map.RemoveAll();
}

void DeviceTable::ForEach(const std::function<bool(CDevice&)>& visit) const
{
    for (POSITION at = m_map.GetStartPosition(); at;)
    {
        uint32_t number = 0;
        CDevice* device = nullptr;
        m_map.GetNextAssoc(at, number, device);
        if (!visit(*device))
            return;
    }
}
