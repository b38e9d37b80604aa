// The installed format-4.50 serializer of the Rask series with the installed Rask device manager and
// screen-object library: a screen the 4.50 library saves names its part's address, and the load
// registers that address again with the Rask device manager, so that the loaded part keeps a handle that
// names the stored address, whether the load tells the other components or not.
#include "OlderScreenPair.h"

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace Rask450ScreenAddressesTests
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

class Rask450ScreenAddresses : public OlderScreenPair
{
protected:
    void SetUp() override
    {
        StandIns();
        Load({"Rask\\RaskDeviceManager.dll", "Rask\\RaskScreenEntities.dll",
              "Rask\\RaskSerialization_450.dll"});
        OpenDeviceType();
    }

    void SaveScreenWithLampOn(const char* addressText)
    {
        const uint32_t handle = RegisterAddress(addressText);
        ASSERT_NE(handle, 0u);
        ASSERT_STREQ(AddressText(handle), "D 00300");
        LampRecord lamp = MonitoringLamp(kScreenKey, handle);
        const uint32_t reference = CreateFromRecord(lamp, 7 << 16);
        ASSERT_NE(reference, 0u);
        ScreenFileRequest request;
        Describe(request);
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 7 << 16, CString()), 1, -1);
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(&request)), 1);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, Ptr(&request)), 1);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_RELEASE_ADDRESS, handle, 0);
    }

    CString LoadedLampAddress(UINT loadRequest)
    {
        ScreenFileRequest request;
        Describe(request);
        if (SendToSlot(SLOT_SERIALIZER, loadRequest, 0, Ptr(&request)) != 1)
            return "(not loaded)";
        if (request.m_Objects.GetObjectCount() != 1)
            return ("(" + std::to_string(request.m_Objects.GetObjectCount()) + " parts)").c_str();
        uint32_t reference = 0;
        for (int i = 0; i < request.m_Objects.GetItemCount() && reference == 0; ++i)
            reference = request.m_Objects.GetObjectReference(i);
        LampRecord lamp;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(&lamp)) != 1)
            return "(no record)";
        if (lamp.m_ReferenceHandle == 0)
            return "(no handle)";
        return AddressText(lamp.m_ReferenceHandle);
    }
};

TEST_F(Rask450ScreenAddresses, ALoadedPartKeepsTheAddressTheScreenNames)
{
    for (UINT load : {WM_SER_LOAD_SCREEN, WM_SER_LOAD_SCREEN_QUIET})
    {
        SaveScreenWithLampOn("D300");
        if (HasFatalFailure())
            return;
        EXPECT_STREQ(LoadedLampAddress(load), "D 00300") << load;
    }
}
} // namespace Rask450ScreenAddressesTests
