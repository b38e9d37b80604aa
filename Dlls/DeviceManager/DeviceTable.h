// The project's devices by device number, owned. Walked in the map's documented order (bucket
// (number >> 4) % 17 upward, each bucket newest first): the symbol lookup takes the first match.
#pragma once

#include <functional>
#include <memory>

#include "CDevice.h"
#include "CMap.h"

class DeviceTable
{
public:
    DeviceTable() = default;
    ~DeviceTable();
    DeviceTable(const DeviceTable&) = delete;
    DeviceTable& operator=(const DeviceTable&) = delete;

    int GetCount() const { return m_map.GetCount(); }
    // The device of the low 8 bits of the number, or null.
    CDevice* Find(uint32_t deviceNumber) const;
    // Takes the device; one already under its number is freed.
    void Add(std::unique_ptr<CDevice> device);
    void RemoveAll();
    // Calls visit for every device in map order until it answers false.
    void ForEach(const std::function<bool(CDevice&)>& visit) const;

private:
    CMap<uint32_t, uint32_t, CDevice*, CDevice*> m_map;
};
