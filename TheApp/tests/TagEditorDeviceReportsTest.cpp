// The tag editor stand-in's device reports end to end: the program started by the link writes its
// item file and sends the report to the hub, which relays it to the installed device manager; and
// the same report from a process that is not the running tag editor changes nothing.
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "ExternalLinkFixture.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"

#include <gtest/gtest.h>

#include <map>

using namespace linktest;

namespace
{
class TagEditorDeviceReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host.slots.Table().UnregisterSlot(m_host.deviceManager->Handle());
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_DEVICE_MANAGER), m_host.deviceManager->Handle());
        m_host.tagEditorPath = CopyBuiltFile("PLUGINS\\TagEditor.exe", m_host.folder.Path() + "TagEditor\\");
        m_host.link.TagEditor().SetTimings(60000, 10000);
        ASSERT_TRUE(m_host.link.LaunchTagEditor());
        m_tagEditor = GetSlotWindow(SLOT_TAG_EDITOR);
        ASSERT_TRUE(IsWindow(m_tagEditor));
    }
    void TearDown() override
    {
        m_host.link.CloseTagEditor();
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    void Report(const std::string& command)
    {
        COPYDATASTRUCT data = {0, static_cast<DWORD>(command.size()), const_cast<char*>(command.data())};
        SendMessageA(m_tagEditor, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    // The device manager's host tags by key.
    std::map<std::string, std::string> HostTags()
    {
        DeviceFileRecord data;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_DEVICE_DATA, 0, reinterpret_cast<LPARAM>(&data));
        std::map<std::string, std::string> tags;
        for (int i = 0; i < data.m_Addresses.GetSize(); ++i)
        {
            const auto* record = static_cast<AddressUseRecord*>(data.m_Addresses[i]);
            tags[static_cast<LPCSTR>(record->m_KeyText)] = static_cast<LPCSTR>(record->m_TagName);
        }
        return tags;
    }

    ExternalLinkHost m_host;
    HINSTANCE m_library = nullptr;
    HWND m_tagEditor = nullptr;
};

TEST_F(TagEditorDeviceReportsTest, AnUpdateReportOfTheTagEditorReachesTheDeviceManager)
{
    Report("6034\titem\tAllocationNo=;Key=5;Tag=Pump");
    EXPECT_EQ(HostTags(), (std::map<std::string, std::string>{{"5", "Pump"}}));
    Report("6034\titem\tAllocationNo=;Key=5;Tag=");
    EXPECT_TRUE(HostTags().empty());
}

TEST_F(TagEditorDeviceReportsTest, AnUpdateFileClaimingTheLauncherIsRefusedWhileNoLauncherRuns)
{
    m_host.slots.Table().UnregisterSlot(m_host.launcher->Handle());
    Report("6034\titem\tAllocationNo=;Key=7;Tag=Intruder;Originator=WCF");
    EXPECT_TRUE(HostTags().empty());
}
} // namespace
