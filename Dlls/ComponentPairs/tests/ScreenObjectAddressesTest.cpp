// The device manager with the installed screen-object library: a part that registers its references
// files its address under its screen's key with its own list item (object reference, object number),
// and releasing it takes exactly that use away.
#include "InstalledPair.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace ScreenObjectAddressesTests
{
constexpr uint32_t kScreenKey = 30;
constexpr uint32_t kObjectNumber = 7;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// How many of the handle's uses the device manager lists under the usage kind.
int UsesUnder(uint32_t usageKind)
{
    UsedAddressesRequest request;
    request.m_UsageKind = usageKind;
    ValueMapRecord used;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_USED_ADDRESSES, reinterpret_cast<WPARAM>(&request), Ptr(&used));
    return static_cast<int>(used.m_Values.GetCount());
}

class ScreenObjectAddresses : public InstalledPair
{
protected:
    void SetUp() override
    {
        Load({"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll"});
        OpenDeviceType();
        m_handle = RegisterAddress("D300");
        ASSERT_NE(m_handle, 0u);
    }
    // A lamp on the screen that shows the address; its reference in the library.
    uint32_t CreateLamp()
    {
        LampRecord lamp = MonitoringLamp(kScreenKey, m_handle);
        return CreateFromRecord(lamp, static_cast<int32_t>(kObjectNumber << 16));
    }
    uint32_t m_handle = 0;
};

TEST_F(ScreenObjectAddresses, APartsAddressIsFiledUnderItsScreenWithItsObjectNumber)
{
    const uint32_t lamp = CreateLamp();
    ASSERT_NE(lamp, 0u);
    EXPECT_EQ(UsesUnder(kScreenKey), 1) << "a new part registers its address";
    EXPECT_EQ(ObjectNumbersOfUses(m_handle), (std::vector<int32_t>{static_cast<int32_t>(kObjectNumber)}));

    ScreenObjectRecord list = OnePartList(kScreenKey, lamp, static_cast<int32_t>(kObjectNumber << 16));
    ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, Ptr(&list)), 1);
    EXPECT_EQ(UsesUnder(kScreenKey), 0) << "withdrawn under the same screen and object reference";
    ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_REGISTER_OBJECTS, 0, Ptr(&list)), 1);
    EXPECT_EQ(UsesUnder(kScreenKey), 1);
    EXPECT_EQ(ObjectNumbersOfUses(m_handle), (std::vector<int32_t>{static_cast<int32_t>(kObjectNumber)}));
}
} // namespace ScreenObjectAddressesTests
