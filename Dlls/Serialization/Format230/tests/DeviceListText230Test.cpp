// The comma-separated device list text of format 2.30, read through a loading archive: one device a
// line, its name and its comment without the enclosing quotes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CArchive.h"
#include "CFile.h"
#include "Format230/Files/DeviceListText.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "TempFolder.h"

namespace
{
struct LineCase
{
    const char* line;
    const char* name;
    const char* comment;
};

// A quoted comment keeps its commas; a line of no name keeps its comment as the comment; a missing
// closing quote loses nothing.
const LineCase kLines[] = {
    {"Pump,\"main pump\"", "Pump", "main pump"},
    {"Valve", "Valve", ""},
    {"", "", ""},
    {"Fan,\"left, upper\"", "Fan", "left, upper"},
    {",\"spare\"", "", "spare"},
    {"Heater,plain,extra", "Heater", "plain"},
    {"Mixer,\"open", "Mixer", "open"},
    {"Lamp,", "Lamp", ""},
};

TEST(DeviceListText230Test, EachLineGivesItsNameAndComment)
{
    for (const LineCase& c : kLines)
    {
        AddressUseRecord device;
        device.m_Comment = "before";
        ser230::DeviceListText::ReadLine(c.line, device);
        EXPECT_STREQ(device.m_TagName, c.name) << c.line;
        EXPECT_STREQ(device.m_Comment, c.comment) << c.line;
    }
}

// Lines end at LF with or without CR; an empty line is an empty device, and the break that ends the
// text adds none. The devices join those the list holds.
TEST(DeviceListText230Test, TheArchiveGivesOneDeviceALineAppendedToTheList)
{
    TempFolder folder;
    const std::string path = folder.Write("Devices.txt", "Pump,\"main, left\"\r\n\r\nValve\nFan,\"top\"\r\n");
    DeviceFileRecord devices;
    devices.m_Addresses.Add(TakeOwnership(new AddressUseRecord));
    {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive archive(&file, CArchive::load);
        ser230::DeviceListText::Read(archive, devices);
    }
    ASSERT_EQ(devices.m_Addresses.GetSize(), 5);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Pump", "main, left"}, {"", ""}, {"Valve", ""}, {"Fan", "top"}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& device = *static_cast<const AddressUseRecord*>(devices.m_Addresses[static_cast<int>(i) + 1]);
        EXPECT_EQ(std::string(device.m_TagName), expected[i].first) << i;
        EXPECT_EQ(std::string(device.m_Comment), expected[i].second) << i;
    }
}
} // namespace
