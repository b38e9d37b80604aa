// While the library makes the objects of one loaded screen in one request, the address uses those
// objects register are gathered and handed to the device manager in one request at the end, in the
// order they were made, and the screen's dimensions are asked once: the device manager's answer to an
// object's use goes nowhere during a load, and the screen's size cannot change while the request runs.
// Only the thread that opened the batch gathers; every other caller asks at once, as outside a batch.
#pragma once

#include <cstdint>

#include "Contracts/DeviceManager/ObjectAddressUses.h"
#include "Figures/HeldScreenSizes.h"

class ScreenObjectRecord;

class LoadedScreenBatch
{
public:
    LoadedScreenBatch();
    ~LoadedScreenBatch();
    LoadedScreenBatch(const LoadedScreenBatch&) = delete;
    LoadedScreenBatch& operator=(const LoadedScreenBatch&) = delete;

    // The batch open on the calling thread, or null.
    static LoadedScreenBatch* Current();

    // Keeps the use that one WM_DM_ADD_OBJECT_ADDRESS_USE with this record would register: the
    // screen's key and the record's first item. A record without an item registers nothing there
    // either.
    void AddObjectAddressUse(uint32_t handle, const ScreenObjectRecord& record);
    // Hands the gathered uses over in one request; the batch gathers anew afterwards.
    void SendAddressUses();

private:
    ObjectAddressUses m_uses;
    HeldScreenSizes::Run m_screenSizes;
    LoadedScreenBatch* m_outer = nullptr;
};

