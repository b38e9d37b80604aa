// The installed serializer with the installed device manager and screen-object library: a screen load
// takes one reading of the project's settings for all its parts, and the next load must see a setting
// changed in between. The setting here is the project's protocol, under which the device manager maps
// a loaded part's device number (0E to 03) as it registers the part's address.
#include "InstalledPair.h"

#include <algorithm>
#include <cstdio>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "TempFolder.h"

namespace ScreenLoadSettingsTests
{
constexpr uint32_t kScreenKey = 30;
constexpr int32_t kMappedDevice = 14;    // becomes device 3 under the mapped protocols
constexpr int32_t kMappedToDevice = 3;
const char* const kPlainProtocol = "Modbus RTU";
const char* const kMappedProtocol = "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)";

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// The device numbers of the addresses the device manager lists as used under the screen (one address
// is in play, "O300").
std::vector<int32_t> DevicesUsedOnScreen()
{
    UsedAddressesRequest request;
    request.m_UsageKind = kScreenKey;
    ValueMapRecord used;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_USED_ADDRESSES, reinterpret_cast<WPARAM>(&request), Ptr(&used));
    std::vector<int32_t> devices;
    for (POSITION at = used.m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* entry = nullptr;
        used.m_Values.GetNextAssoc(at, key, entry);
        devices.push_back(entry->m_DeviceNumber);
    }
    std::sort(devices.begin(), devices.end());
    return devices;
}

// A device type with the two devices of a mapping: 0E, which the mapped protocols read as 03.
void OpenMappedDevices(const TempFolder& folder)
{
    const std::string path = folder.File("Mapped.def");
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("[PLCDEVICE]\n"
               "1=Work register, W, 03, WORD, RW, RW, R, 5, 0, 9999, 0, 0, 0, 0, 0, 0, 10, 1\n"
               "2=Old register, O, 0E, WORD, RW, RW, R, 5, 0, 9999, 0, 0, 0, 0, 0, 0, 10, 1\n"
               "[HOSTIF]\nPERMIT_NO_SPACE=0\n",
               file);
    std::fclose(file);
    CString definitions = path.c_str();
    ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, Ptr(&definitions)), 1);
}

class ScreenLoadSettings : public InstalledPair
{
protected:
    void SetUp() override
    {
        LoadWithSerializer("Seva\\SevaSerialization.dll", m_projects);
        OpenMappedDevices(m_folder);
    }

    // A base screen with one lamp on the address, saved through the serializer.
    void SaveScreenWithLamp(uint32_t handle)
    {
        LampRecord lamp = MonitoringLamp(kScreenKey, handle);
        const uint32_t reference = CreateFromRecord(lamp, 7 << 16);
        ASSERT_NE(reference, 0u);
        ScreenFileRequest request;
        Describe(request);
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 7 << 16, CString()), 0, -1);
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(&request)), 1);
    }

    void Describe(ScreenFileRequest& request) const
    {
        DescribeMainScreen(request, m_folder.File("B0003.scr"), kScreenKey);
    }

    // Loaded as a project's reading loads it, in which new addresses are registered.
    LRESULT LoadScreen()
    {
        ScreenFileRequest request;
        Describe(request);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_READING, 0);
        const LRESULT answer = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, Ptr(&request));
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_READING, 0);
        return answer;
    }

    LRESULT AnswerProjects(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PM_GET_PROJECT_SETTINGS)
        {
            auto& settings = *reinterpret_cast<ProjectSettings*>(lParam);
            settings.m_ProtocolName = m_protocol;
            settings.m_ConversionScaleMode = 1;
            return 1;
        }
        if (message == WM_PM_GET_PROTOCOL_NAMES && m_answersProtocol)
        {
            *reinterpret_cast<CString*>(wParam) = m_protocol;
            return 1;
        }
        if (message == WM_PM_GET_MODEL_BYTE && m_answersProtocol)
        {
            *reinterpret_cast<uint8_t*>(lParam) = 0;
            return 1;
        }
        return 0;
    }

    // A screen saved under the plain protocol, loaded under it and again after the protocol changed.
    void LoadTwiceAcrossAProtocolChange()
    {
        const uint32_t handle = RegisterAddress("O300");
        ASSERT_NE(handle, 0u);
        SaveScreenWithLamp(handle);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(DevicesUsedOnScreen(), std::vector<int32_t>{kMappedDevice}) << "the saved lamp";
        ASSERT_EQ(LoadScreen(), 1);
        EXPECT_EQ(DevicesUsedOnScreen(), (std::vector<int32_t>{kMappedDevice})) << "the first load";

        m_protocol = kMappedProtocol;
        const int asked = m_projects.Count(WM_PM_GET_PROJECT_SETTINGS);
        ASSERT_EQ(LoadScreen(), 1);
        const std::vector<int32_t> devices = DevicesUsedOnScreen();
        EXPECT_NE(std::find(devices.begin(), devices.end(), kMappedToDevice), devices.end())
            << "the second load registers the lamp's address under the changed protocol";
        m_secondLoadAsked = m_projects.Count(WM_PM_GET_PROJECT_SETTINGS) - asked;
    }

    CString m_protocol = kPlainProtocol;
    bool m_answersProtocol = false;
    int m_secondLoadAsked = 0;
    TempFolder m_folder;
    RecordingWindow m_projects{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                               { return AnswerProjects(message, wParam, lParam); }};
};

// An older project manager answers the whole settings only: both libraries read them there.
TEST_F(ScreenLoadSettings, TheSecondLoadSeesTheProtocolChangedInTheWholeSettings)
{
    LoadTwiceAcrossAProtocolChange();
    EXPECT_GE(m_secondLoadAsked, 1);
}

TEST_F(ScreenLoadSettings, TheSecondLoadSeesTheProtocolChangedThroughTheNarrowRequest)
{
    m_answersProtocol = true;
    LoadTwiceAcrossAProtocolChange();
}
} // namespace ScreenLoadSettingsTests
