#include <gtest/gtest.h>

#include "CAddressListReportWriter.h"
#include "CPictureListReportWriter.h"
#include "Records/Values/CPictureLibrary.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "ReportFixture.h"
#include "SlotTable.h"

namespace
{
class SectionWritersTest : public ReportFixture
{
protected:
    SectionWritersTest()
        : m_manager(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PM_GET_LINK_FLAG_AND_BASE)
                      *reinterpret_cast<int32_t*>(wParam) = m_grouping;
                  if (message == WM_PM_GET_PROJECT_SETTING_A)
                      *reinterpret_cast<int32_t*>(lParam) = m_names;
                  return 1;
              })
    {
        PutDouble(SLOT_PROJECT_MANAGER, m_manager);
    }
    BrowserAddressEntry& Add(uint8_t device, uint8_t connection, uint32_t address, int32_t kind,
                             int16_t suffix = 255)
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_Address.m_DeviceNumber = device;
        entry->m_Address.m_StationNumber = connection;
        entry->m_Address.m_AddressNumber = address;
        entry->m_Address.m_BitNumber = suffix;
        entry->m_Unit = kind;
        entry->m_DisplayText = "Entry";
        m_list.m_Items.Add(TakeOwnership(entry));
        return *entry;
    }
    std::vector<std::string> Matching(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& call : RecordingOutputDevice::Journal())
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }

    RecordingWindow m_manager;
    int32_t m_grouping = 1;
    int32_t m_names = 0;
    MonitorListRecord m_list;
};

TEST_F(SectionWritersTest, AddressesAreGroupedByConnectionAndTheInternalDevicesOnce)
{
    Add(1, 2, 0x1F, 0);
    Add(5, 2, 0x20, 1, 3);
    Add(7, 4, 0x21, 2);
    Add(120, 0, 0x22, 3);
    Add(241, 0, 0x23, 1);
    CAddressListReportWriter().Write(m_list);
    EXPECT_EQ(Matching("PrintTextLine(\"T1009"),
              (std::vector<std::string>{R"(PrintTextLine("T1009",0))", R"(PrintTextLine("T1009",0))"}));
    EXPECT_EQ(Matching("PrintTextIdLine(1010"), std::vector<std::string>{"PrintTextIdLine(1010,0)"});
    EXPECT_EQ(
        Matching("PrintTextIdValue(1002"),
        (std::vector<std::string>{R"(PrintTextIdValue(1002,"1F",0))", R"(PrintTextIdValue(1002,"20-3",0))",
                                  R"(PrintTextIdValue(1002,"21",0))", R"(PrintTextIdValue(1002,"22",0))",
                                  R"(PrintTextIdValue(1002,"23",0))"}));
    EXPECT_EQ(Matching("PrintTextIdValue(1003")[1], R"(PrintTextIdValue(1003,"T3064",2))");

    m_grouping = 0;
    RecordingOutputDevice::Journal().clear();
    CAddressListReportWriter().Write(m_list);
    EXPECT_TRUE(Matching("PrintTextLine(\"T1009").empty());
    EXPECT_TRUE(Matching("PrintTextIdLine(1010").empty());
}

TEST_F(SectionWritersTest, NamesComeFromTheSecondPieceOfTheAddressText)
{
    m_names = 1;
    Add(1, 0, 1, 0).m_AddressText = "D 0100";
    Add(1, 0, 2, 1, 4).m_AddressText = "W 0200-04";
    Add(1, 0, 3, 0).m_AddressText = "D0300";
    CAddressListReportWriter().Write(m_list);
    EXPECT_EQ(
        Matching("PrintTextIdValue(1002"),
        (std::vector<std::string>{R"(PrintTextIdValue(1002,"0100",0))",
                                  R"(PrintTextIdValue(1002,"0200-4",0))", R"(PrintTextIdValue(1002,"",0))"}));
}

TEST_F(SectionWritersTest, UsageGroupsWalkOnlyTheTextsThatExist)
{
    BrowserAddressEntry& entry = Add(1, 0, 1, 0);
    const char* texts[] = {"T1008", " Screen 1", "Lamp", "Button", "Screen 2", "Meter"};
    for (const char* text : texts)
        entry.m_ReferenceTexts.Add(text);
    for (DWORD start : {0u, 1u, 4u, 9u, 2u, 3u})
        entry.m_SectionStarts.Add(start); // 4 to 9 runs past the texts, 9 to 2 backwards
    CAddressListReportWriter().Write(m_list);
    EXPECT_EQ(Matching("PrintLabelValue("),
              (std::vector<std::string>{R"(PrintLabelValue("T1006,T1005","T1008",2))",
                                        R"(PrintLabelValue("T1006,T1005","Screen 1,Lamp,Button",2))",
                                        R"(PrintLabelValue("T1006,T1005","Screen 2,Meter",2))",
                                        R"(PrintLabelValue("T1006,T1005","Lamp,",2))"}));
}

// A list with null entries prints the entries that exist around them.
TEST_F(SectionWritersTest, NullEntriesOfTheAddressListAreSkipped)
{
    m_list.m_Items.Add(nullptr);
    Add(1, 0, 0x10, 0).m_DisplayText = "First";
    m_list.m_Items.Add(nullptr);
    Add(1, 0, 0x20, 0).m_DisplayText = "Second";
    CAddressListReportWriter().Write(m_list);
    EXPECT_EQ(Matching("PrintTextLine(\"First"), (std::vector<std::string>{R"(PrintTextLine("First",0))"}));
    EXPECT_EQ(Matching("PrintTextIdValue(1002"),
              (std::vector<std::string>{R"(PrintTextIdValue(1002,"10",0))", R"(PrintTextIdValue(1002,"20",0))"}));
}

TEST_F(SectionWritersTest, AnEmptyListPrintsItsLine)
{
    CAddressListReportWriter().Write(m_list);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(),
                         {"NewPage()", "DrawRule(3)", "PrintTextIdLine(1001,0)", "DrawRule(2)", "NewLines(1)",
                          "PrintTextIdLine(1007,0)", "DrawRule(1)"}));
    RecordingOutputDevice::Journal().clear();
    CPictureLibrary pictures;
    CPictureListReportWriter(m_settings).Write(&pictures);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(),
                         {"NewPage()", "DrawRule(3)", "PrintTextIdLine(2001,0)", "DrawRule(2)", "NewLines(1)",
                          "PrintTextIdLine(2005,0)", "DrawRule(1)"}));
}

TEST_F(SectionWritersTest, EachPictureHasItsTableHeadingAndPictureWithoutAPictureManager)
{
    CPictureLibrary pictures;
    auto* entry = new CPictureEntry;
    entry->m_PictureName = "Logo";
    entry->m_SecondText = "bmp";
    pictures.m_Pictures.Add(TakeOwnership(entry));
    CPictureListReportWriter(m_settings).Write(&pictures);
    const std::vector<std::string>& calls = RecordingOutputDevice::Journal();
    const std::vector<std::string> tail(calls.begin() + 5, calls.end());
    EXPECT_TRUE(CallsAre(tail, {"DrawRule(1)", "BeginTable()", R"(PrintTextIdValue(2002,"Logo",0))",
                                R"(PrintTextIdValue(2506,"T2508",1))", R"(PrintTextIdValue(2003,"bmp",0))",
                                "EndTable()", "DrawRule(1)", "PrintTextIdLine(2004,0)", "NewLines(1)",
                                "DrawPicture(null,1.00,2)", "NewLines(3)"}));
}
} // namespace
