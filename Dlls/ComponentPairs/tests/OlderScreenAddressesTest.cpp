// The installed format-4.10 serializer with the installed device manager and screen-object library:
// an older screen names its parts' addresses itself, and the device manager holds none of them when
// the screen is read during a conversion. The load must register them, so that the loaded part keeps
// an address handle that names the stored address.
#include "OlderScreenPair.h"

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace OlderScreenAddressesTests
{

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

CString AddressText(uint32_t handle)
{
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, Ptr(&text));
    return text;
}

class OlderScreenAddresses : public OlderScreenPair
{
protected:
    void SetUp() override
    {
        StandIns();
        Load({"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll", "Rask\\RaskSerialization_410.dll"});
        OpenDeviceType();
    }

    // A base screen of the older format with one lamp on the address text; afterwards the device
    // manager no longer holds the address, as at the start of a conversion.
    void SaveScreenWithLampOn(const char* addressText)
    {
        const uint32_t handle = RegisterAddress(addressText);
        ASSERT_NE(handle, 0u);
        LampRecord lamp = MonitoringLamp(kScreenKey, handle);
        const uint32_t reference = CreateFromRecord(lamp, 7 << 16);
        ASSERT_NE(reference, 0u);
        ScreenFileRequest request;
        Describe(request);
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 7 << 16, CString()), 1, -1);
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(&request)), 1);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, Ptr(&request)), 1);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_RELEASE_ADDRESS, handle, 0);
        DeviceAddress gone;
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, Ptr(&gone)), 0)
            << "the device manager still holds the address";
    }

    // The address text of the loaded lamp's handle (empty when it holds none).
    CString LoadedLampAddress(UINT loadRequest)
    {
        ScreenFileRequest request;
        Describe(request);
        if (SendToSlot(SLOT_SERIALIZER, loadRequest, 0, Ptr(&request)) != 1)
            return "(not loaded)";
        if (request.m_Objects.GetObjectCount() != 1)
            return ("(" + std::to_string(request.m_Objects.GetObjectCount()) + " parts of " +
                    std::to_string(request.m_Objects.GetItemCount()) + " items)")
                .c_str();
        uint32_t reference = 0;
        for (int i = 0; i < request.m_Objects.GetItemCount() && reference == 0; ++i)
            reference = request.m_Objects.GetObjectReference(i);
        LampRecord lamp;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(&lamp)) != 1)
            return "(no record)";
        return lamp.m_ReferenceHandle == 0 ? CString() : AddressText(lamp.m_ReferenceHandle);
    }

};

// The device manager's text of "D300".
const char* const kStoredAddress = "D 00300";

TEST_F(OlderScreenAddresses, ALoadedPartKeepsTheAddressTheScreenNames)
{
    SaveScreenWithLampOn("D300");
    if (!HasFatalFailure())
    {
        EXPECT_STREQ(LoadedLampAddress(WM_SER_LOAD_SCREEN), kStoredAddress);
    }
}

TEST_F(OlderScreenAddresses, AQuietlyLoadedPartKeepsTheAddressTheScreenNames)
{
    SaveScreenWithLampOn("D300");
    if (!HasFatalFailure())
    {
        EXPECT_STREQ(LoadedLampAddress(WM_SER_LOAD_SCREEN_QUIET), kStoredAddress);
    }
}
} // namespace OlderScreenAddressesTests
