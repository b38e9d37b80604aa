// Reports to the device manager which project settings use which address handles: one use record
// per reference, a handle 0 never sent.
#pragma once

#include <windows.h>

#include <cstdint>

class AddressUses
{
public:
    // The device manager's answer; 1 for handle 0.
    static LRESULT Take(uint32_t handle, uint32_t kind);
    static LRESULT Release(uint32_t handle, uint32_t kind);
    // Releases old and takes new when they differ; the AND of the answers, 1 when nothing was sent.
    static LRESULT Move(uint32_t oldHandle, uint32_t newHandle, uint32_t kind);

private:
    static LRESULT Send(UINT message, uint32_t handle, uint32_t kind);
};
