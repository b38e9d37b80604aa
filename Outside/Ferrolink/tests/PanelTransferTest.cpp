// The stand-in's own rules, without the library: which target names a record may give its panel
// folder, and how a transfer replaces the panel's files only when complete.
#include <gtest/gtest.h>

#include <windows.h>

#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "PanelFolder.h"
#include "PanelTransfer.h"
#include "TempFolder.h"

namespace
{

// Each record fills in only what its own route or partner reads, so a name taken from the wrong
// field would come out empty or different.
TEST(PanelFolderTest, NamesTheTargetFromTheRecord)
{
    CommunicationSettings serial;
    serial.m_PortName = "COM3";
    CommunicationSettings usb;
    usb.m_RouteCode = DEVCOMM_PORT_USB;
    CommunicationSettings ethernet;
    ethernet.m_RouteCode = DEVCOMM_PORT_ETHERNET;
    auto* entry = new NetworkAddressSetting;
    entry->m_IpAddress = "192.168.1.20";
    ethernet.m_AddressList.m_Entries.Add(TakeOwnership(entry));
    CommunicationSettings noAddress;
    noAddress.m_RouteCode = DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    CommunicationSettings slave;
    slave.m_CommunicateWith = DEVCOMM_PARTNER_SLAVE;
    slave.m_Ethernet.m_MasterIpAddress = "10.1.1.1";
    slave.m_Ethernet.m_SlaveNumbers[0] = 12;
    CommunicationSettings otherPartner;
    otherPartner.m_CommunicateWith = 1;

    PanelFolder panels("C:\\P\\");
    EXPECT_EQ(panels.FolderFor(serial), "C:\\P\\COM3\\");
    EXPECT_EQ(panels.FolderFor(usb), "C:\\P\\USB\\");
    EXPECT_EQ(panels.FolderFor(ethernet), "C:\\P\\192.168.1.20\\");
    // Without an address the result is empty, not the bare root "C:\P\", which would be shared by
    // all panels.
    EXPECT_EQ(panels.FolderFor(noAddress), "");
    EXPECT_EQ(panels.FolderFor(slave), "C:\\P\\10.1.1.1_12\\");
    EXPECT_EQ(panels.FolderFor(otherPartner), "");
}

// "." and ".." fail although each character in them is allowed. "x y" fails because a space is
// outside the allowed set.
TEST(PanelFolderTest, RefusesNamesThatCouldStepOutOrAreNoName)
{
    const std::pair<const char*, BOOL> cases[] = {
        {"COM1", TRUE}, {"10.0.0.1_3", TRUE}, {"a-b", TRUE},  {"", FALSE},    {".", FALSE},
        {"..", FALSE},  {"..\\x", FALSE},     {"a/b", FALSE}, {"C:x", FALSE}, {"x y", FALSE},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(PanelFolder::IsSafeName(entry.first), entry.second) << entry.first;
}

TEST(PanelTransferTest, AnInterruptedSwapGetsTheEarlierFilesBackBeforeTheNextTransfer)
{
    TempFolder panel;
    TempFolder sources;
    // Cut short after the earlier files were moved aside, before the staged ones took their place.
    CreateDirectoryA(panel.File("FILES.old").c_str(), nullptr);
    // This is the only complete copy at this point, since there is no "FILES" folder; removing it
    // as a leftover would lose the panel's files.
    panel.Write("FILES.old\\EARLIER.CSV", "earlier");
    CreateDirectoryA(panel.File("FILES.new").c_str(), nullptr);
    panel.Write("FILES.new\\HALF.CSV", "half");

    // With a null progress window the transfer runs without sending reports.
    PanelTransfer transfer(panel.Path().c_str(), nullptr);
    CStringArray missing;
    // The first transfer is made to fail on purpose: it puts no files of its own in place, so what
    // "FILES" holds afterwards can only come from the recovery.
    missing.Add(sources.File("MISSING.CSV").c_str());
    EXPECT_FALSE(transfer.SendFiles(missing));
    EXPECT_EQ(TempFolder::Read(panel.File("FILES\\EARLIER.CSV")), "earlier");
    // The half-filled staging folder is cleared and not built upon, and the replaced folder is
    // gone because it was renamed back to "FILES".
    EXPECT_EQ(GetFileAttributesA(panel.File("FILES.new").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(panel.File("FILES.old").c_str()), INVALID_FILE_ATTRIBUTES);

    CStringArray present;
    present.Add(sources.Write("NEW.CSV", "new").c_str());
    // keepEarlier is left at FALSE, so the recovered file gives way to the new one. It also shows
    // that the failed attempt left nothing behind that blocks the next.
    EXPECT_TRUE(transfer.SendFiles(present));
    EXPECT_EQ(TempFolder::Read(panel.File("FILES\\NEW.CSV")), "new");
    EXPECT_EQ(GetFileAttributesA(panel.File("FILES\\EARLIER.CSV").c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
