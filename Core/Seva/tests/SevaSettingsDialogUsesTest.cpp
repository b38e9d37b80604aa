// A settings dialog's edit through the installed libraries as the core loads them: the project manager
// runs the potentiometer dialog (the dialog library is a double that edits the copy), and the installed
// device manager counts the addresses the edit takes and releases under the potentiometer settings.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "ComponentLibraries.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "RecordingWindow.h"
#include "Records/Monitor/MonitorAddressMap.h"
#include "Records/Project/OptionsSetting.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
const SeriesLibrary kLibraries[] = {
    {"Seva\\SevaDeviceManager.dll", SLOT_DEVICE_MANAGER},
    {"Seva\\SevaProjectManager.dll", SLOT_PROJECT_MANAGER},
};
const int32_t kOrder[] = {1, 0};
constexpr WPARAM kPotentiometerDialog = 131;
constexpr uint32_t kPotentiometerUses = 13;

SeriesTable DeviceAndProjectManagers()
{
    SeriesTable series = {};
    series.name = "Seva";
    series.folder = "Seva\\";
    series.libraries = kLibraries;
    series.libraryCount = 2;
    series.freeOrder = kOrder;
    return series;
}

AddressHandle Register(const char* text)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    AddressHandle handle = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request),
               reinterpret_cast<LPARAM>(&handle));
    return handle;
}

// The address texts the device manager lists as used by the potentiometer settings.
std::set<std::string> PotentiometerAddresses()
{
    UsedAddressesRequest request;
    request.m_UsageKind = kPotentiometerUses;
    MonitorAddressMap used;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_USED_ADDRESSES, reinterpret_cast<WPARAM>(&request),
               reinterpret_cast<LPARAM>(&used));
    std::set<std::string> texts;
    for (POSITION at = used.m_Entries.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorAddressEntry* entry = nullptr;
        used.m_Entries.GetNextAssoc(at, key, entry);
        texts.insert(static_cast<LPCSTR>(entry->m_AddressText));
    }
    return texts;
}
} // namespace

TEST(SevaSettingsDialogUses, APotentiometerEditMovesTheUsesTheDeviceManagerCounts)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    std::function<void(RecordArraySetting&)> edit;
    RecordingWindow dialogs(
        [&](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            if (code != kPotentiometerDialog || !edit)
                return IDCANCEL;
            edit(*reinterpret_cast<RecordArraySetting*>(lParam));
            return IDOK;
        });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, dialogs.Handle());
    {
        ComponentLibraries libraries(DeviceAndProjectManagers(), InstallationFolder().c_str());
        ASSERT_TRUE(libraries.Load());
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        const AddressHandle first = Register("D100");
        const AddressHandle second = Register("D200");
        const AddressHandle third = Register("D300");
        ASSERT_NE(first, 0u);
        ASSERT_NE(second, 0u);
        const std::set<std::string> none;
        EXPECT_EQ(PotentiometerAddresses(), none);

        edit = [&](RecordArraySetting& record)
        {
            record.m_Options.SetSize(2);
            record.m_Options.ElementAt(0).PotentiometerWord(0) = first;
            record.m_Options.ElementAt(1).PotentiometerWord(0) = second;
        };
        ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_POTENTIOMETER_DIALOG, 0, 0), IDOK);
        const std::set<std::string> both = PotentiometerAddresses();
        EXPECT_EQ(both.size(), 2u);

        // One entry fewer, and the one that stays takes another address.
        edit = [&](RecordArraySetting& record)
        {
            record.m_Options.SetSize(1);
            record.m_Options.ElementAt(0).PotentiometerWord(0) = third;
        };
        ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_POTENTIOMETER_DIALOG, 0, 0), IDOK);
        const std::set<std::string> after = PotentiometerAddresses();
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(both.count(*after.begin()), 0u) << "neither earlier address is still counted";

        edit = nullptr;
        EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_POTENTIOMETER_DIALOG, 0, 0), IDCANCEL);
        EXPECT_EQ(PotentiometerAddresses(), after) << "a cancelled dialog moves nothing";
    }
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
}
