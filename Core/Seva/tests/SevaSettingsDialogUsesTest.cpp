// A settings dialog's edit through the installed libraries as the core loads them: the project manager
// runs the potentiometer dialog (the dialog library is a double that edits the copy), and the installed
// device manager counts the addresses the edit takes and releases under the potentiometer settings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "ComponentLibraries.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "RecordingWindow.h"
#include "RegisteredAddresses.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/OptionsSetting.h"
#include "SevaProjectLibraries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "UsedAddressTexts.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace SevaSettingsDialogUsesTests
{
const SeriesLibrary kLibraries[] = {
    {"Seva\\SevaDeviceManager.dll", SLOT_DEVICE_MANAGER},
    {"Seva\\SevaProjectManager.dll", SLOT_PROJECT_MANAGER},
};
const int32_t kOrder[] = {1, 0};
constexpr uint32_t kPotentiometerUses = 13;
constexpr WPARAM kTrendChannelDialog = 48;
constexpr uint32_t kTrendChannelUses = 3;

SeriesTable DeviceAndProjectManagers()
{
    return SevaProjectTest::SevaSeries(kLibraries, kOrder);
}

std::set<std::string> PotentiometerAddresses()
{
    return UsedAddressTexts(kPotentiometerUses);
}

// The installed device and project managers as the core loads them, a device type opened, and a dialog
// library double that runs the test's edit on the record of one dialog code (any other is cancelled).
class SevaSettingsDialogUses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, m_dialogs.Handle());
        m_libraries = std::make_unique<ComponentLibraries>(DeviceAndProjectManagers(), InstallationFolder().c_str());
        ASSERT_TRUE(m_libraries->Load());
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
    }
    void TearDown() override
    {
        m_libraries.reset();
        m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
    }
    // No edit: the dialog is cancelled.
    template <class Record> void Edit(WPARAM code, std::function<void(Record&)> edit)
    {
        m_code = code;
        m_edit = edit ? [edit](void* record) { edit(*static_cast<Record*>(record)); } : std::function<void(void*)>();
    }

    SlotTableProcess m_process;
    WPARAM m_code = 0;
    std::function<void(void*)> m_edit;
    RecordingWindow m_dialogs{[this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
                              {
                                  if (code != m_code || !m_edit)
                                      return IDCANCEL;
                                  m_edit(reinterpret_cast<void*>(lParam));
                                  return IDOK;
                              }};
    std::unique_ptr<ComponentLibraries> m_libraries;
};

TEST_F(SevaSettingsDialogUses, APotentiometerEditMovesTheUsesTheDeviceManagerCounts)
{
    const uint32_t first = RegisteredAddress("D100");
    const uint32_t second = RegisteredAddress("D200");
    const uint32_t third = RegisteredAddress("D300");
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    const std::set<std::string> none;
    EXPECT_EQ(PotentiometerAddresses(), none);

    Edit<RecordArraySetting>(DLG_LINK_ENTRY_TABLE,
                             [&](RecordArraySetting& record)
                             {
                                 record.m_Options.SetSize(2);
                                 record.m_Options.ElementAt(0).m_FirstAddress = first;
                                 record.m_Options.ElementAt(1).m_FirstAddress = second;
                             });
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_POTENTIOMETER_DIALOG, 0, 0), IDOK);
    const std::set<std::string> both = PotentiometerAddresses();
    EXPECT_EQ(both.size(), 2u);

    // One entry fewer, and the one that stays takes another address.
    Edit<RecordArraySetting>(DLG_LINK_ENTRY_TABLE,
                             [&](RecordArraySetting& record)
                             {
                                 record.m_Options.SetSize(1);
                                 record.m_Options.ElementAt(0).m_FirstAddress = third;
                             });
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_POTENTIOMETER_DIALOG, 0, 0), IDOK);
    const std::set<std::string> after = PotentiometerAddresses();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(both.count(*after.begin()), 0u) << "neither earlier address is still counted";

    Edit<RecordArraySetting>(DLG_LINK_ENTRY_TABLE, nullptr);
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_POTENTIOMETER_DIALOG, 0, 0), IDCANCEL);
    EXPECT_EQ(PotentiometerAddresses(), after) << "a cancelled dialog moves nothing";
}

// The trend-channel dialog names its channels' addresses by text: the installed device manager resolves
// them, and counts exactly the addresses the channels use after each edit.
TEST_F(SevaSettingsDialogUses, TrendChannelTextsAreResolvedAndTheirUsesCountedByTheDeviceManager)
{
    EXPECT_TRUE(UsedAddressTexts(kTrendChannelUses).empty());
    // The first channel samples on an event word; the others are switched off.
    auto named = [](const char* main, const char* second, const char* type)
    {
        return [=](LogSettingsTable& record)
        {
            for (CStringArray& list : record.m_TextLists)
                list.RemoveAll();
            record.m_TextLists[0].Add(main);
            record.m_TextLists[1].Add(type);
            record.m_TextLists[2].Add("");
            record.m_TextLists[3].Add(second);
            for (int i = 1; i < record.m_Entries.GetSize(); ++i)
                record.m_Entries.ElementAt(i).m_LoggingCode = 1;
            LogSettings& channel = record.m_Entries.ElementAt(0);
            channel.m_LoggingCode = 0;
            channel.m_SamplingMethod = 2;
            channel.m_Control1Enabled = 1; // the second address is a use while its flag is on
        };
    };
    Edit<LogSettingsTable>(kTrendChannelDialog, named("D100", "D200", "D300"));
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_MODE, 0), IDOK);
    const std::set<std::string> first = UsedAddressTexts(kTrendChannelUses);
    EXPECT_EQ(first.size(), 3u);

    // The second text emptied and the main one changed: one address goes, one is replaced.
    Edit<LogSettingsTable>(kTrendChannelDialog, named("D110", "", "D300"));
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_MODE, 0), IDOK);
    const std::set<std::string> after = UsedAddressTexts(kTrendChannelUses);
    EXPECT_EQ(after.size(), 2u);
    std::set<std::string> kept;
    for (const std::string& text : after)
        if (first.count(text) != 0)
            kept.insert(text);
    EXPECT_EQ(kept.size(), 1u) << "only the type address is still the one used before";
}
} // namespace SevaSettingsDialogUsesTests
