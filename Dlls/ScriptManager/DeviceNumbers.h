// Which device numbers name external devices (1 to 111 and 128 to 239); 0 is the panel's own device,
// and 112 to 127 and 240 to 255 are neither.
#pragma once

#include <cstdint>

struct DeviceNumbers
{
    static bool IsExternal(uint32_t device)
    {
        return (device >= 1 && device <= 111) || (device >= 128 && device <= 239);
    }
    static bool IsNeither(uint32_t device) { return (device >= 112 && device <= 127) || device >= 240; }
};
