// An installed older-format serializer with a screen-object library: stand-ins for the project, picture
// and user managers, which a screen's save and load ask, the request of the one base screen the tests
// save and load in their own folder, and a screen of one lamp saved and loaded through the libraries.
#pragma once
#include "InstalledPair.h"

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "TempFolder.h"

class OlderScreenPair : public InstalledPair
{
protected:
    static constexpr uint32_t kScreenKey = 30;

    // The stand-ins take their slots; the libraries are the test's.
    void StandIns()
    {
        Stand(SLOT_PROJECT_MANAGER, m_projects);
        Stand(SLOT_PICTURE_MANAGER, m_pictures);
        Stand(SLOT_USER_MANAGER, m_users);
    }

    // Base screen 3 "MAIN", 320 x 240, its parts in section 1.
    void Describe(ScreenFileRequest& request) const
    {
        DescribeMainScreen(request, m_folder.File("B0003.scr"), kScreenKey);
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    }

    // The device manager's text of a handle.
    static CString AddressText(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return text;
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
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 1);
        ASSERT_EQ(
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&request)),
            1);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_RELEASE_ADDRESS, handle, 0);
        DeviceAddress gone;
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&gone)),
                  0)
            << "the device manager still holds the address";
    }

    // The address text of the loaded lamp's handle (empty when it holds none).
    CString LoadedLampAddress(UINT loadRequest)
    {
        ScreenFileRequest request;
        Describe(request);
        if (SendToSlot(SLOT_SERIALIZER, loadRequest, 0, reinterpret_cast<LPARAM>(&request)) != 1)
            return "(not loaded)";
        if (request.m_Objects.GetObjectCount() != 1)
            return ("(" + std::to_string(request.m_Objects.GetObjectCount()) + " parts of " +
                    std::to_string(request.m_Objects.GetItemCount()) + " items)")
                .c_str();
        uint32_t reference = 0;
        for (int i = 0; i < request.m_Objects.GetItemCount() && reference == 0; ++i)
            reference = request.m_Objects.GetObjectReference(i);
        LampRecord lamp;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&lamp)) !=
            1)
            return "(no record)";
        return lamp.m_ReferenceHandle == 0 ? CString() : AddressText(lamp.m_ReferenceHandle);
    }

    TempFolder m_folder;

private:
    RecordingWindow m_projects{[](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }};
    RecordingWindow m_pictures{TakesOnly(WM_PIC_SCREEN_SAVED)};
    RecordingWindow m_users{TakesOnly(WM_UM_SCREEN_SAVED)};
};
