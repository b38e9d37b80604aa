// The device manager's reading scope: while it is open, addresses that a file names and the device
// manager does not hold yet are registered instead of refused. Closed on every path.
#pragma once

class DeviceReadingScope
{
public:
    DeviceReadingScope();
    ~DeviceReadingScope();
    DeviceReadingScope(const DeviceReadingScope&) = delete;
    DeviceReadingScope& operator=(const DeviceReadingScope&) = delete;
};
