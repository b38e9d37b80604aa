// The address comment files: the three kinds read into entries with their device names mapped, and
// the tab kind written once per address.
#include <gtest/gtest.h>

#include "CPtrArray.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "SideFiles/CAddressCommentFile.h"
#include "TempFolder.h"

namespace CAddressCommentFileTests
{
class CAddressCommentFileTest : public ::testing::Test
{
protected:
    CAddressCommentFileTest() { m_mapping.Add({"X", 0, 99}, {"IN", 0, 99}); }
    ~CAddressCommentFileTest() override
    {
        for (int i = 0; i < m_entries.GetSize(); ++i)
            delete static_cast<BrowserAddressEntry*>(m_entries[i]);
    }

    LRESULT Import(const std::string& name, const std::string& bytes, int stationPrefix = 0)
    {
        const std::string path = m_folder.Write(name, bytes);
        return CAddressCommentFile(m_entries, m_mapping, stationPrefix).Import(path.c_str());
    }
    const BrowserAddressEntry& Entry(int index) const
    {
        return *static_cast<const BrowserAddressEntry*>(m_entries[index]);
    }

    TempFolder m_folder;
    DeviceNameMapping m_mapping;
    CPtrArray m_entries;
};

TEST_F(CAddressCommentFileTest, FixedKindWithHeadSkipsFortyBytes)
{
    const std::string head = std::string(36, ' ') + "HEAD";
    // six blanks at 8; the device field "X12.3" follows; the comment starts 14 after the blanks
    const std::string bit = "00000001      X12.3 Motor on           ";
    const std::string word = "00000002      D0042 Speed              ";
    const std::string shortLine = "too short";
    ASSERT_EQ(Import("tool.lst", head + bit + "\r\n" + word + "\r\n" + shortLine + "\r\n"), 1);
    ASSERT_EQ(m_entries.GetSize(), 3);
    EXPECT_EQ(Entry(0).m_AddressText, "IN 12-3");
    EXPECT_EQ(Entry(0).m_Comment, bit.substr(22).c_str());
    EXPECT_EQ(Entry(1).m_AddressText, "D 42");
    EXPECT_EQ(Entry(2).m_AddressText, "");
    EXPECT_EQ(Entry(2).m_Comment, "");
}

TEST_F(CAddressCommentFileTest, FixedKindFromTheFirstByteCutsLongComments)
{
    const std::string line = std::string(28, 'x').replace(0, 4, "0001") + "X0050 " + std::string(100, 'c');
    ASSERT_EQ(Import("tool.dat", line + "\r\n"), 1);
    ASSERT_EQ(m_entries.GetSize(), 1);
    EXPECT_EQ(Entry(0).m_AddressText, "IN 50");
    EXPECT_EQ(Entry(0).m_Comment, std::string(80, 'c').c_str());
}

TEST_F(CAddressCommentFileTest, TabKindWithAndWithoutStation)
{
    ASSERT_EQ(Import("plain.txt", "X1\tX12.3\tfirst\r\n\tD5\tempty\r\nD7\tD7\tword\r\n"), 1);
    ASSERT_EQ(m_entries.GetSize(), 3);
    EXPECT_EQ(Entry(0).m_AddressText, "IN 12-3");
    EXPECT_EQ(Entry(0).m_Comment, "first");
    EXPECT_EQ(Entry(1).m_AddressText, "") << "a line starting with a tab";
    EXPECT_EQ(Entry(2).m_AddressText, "D 7");

    EXPECT_EQ(Import("mixed.txt", "2:D7\tD7\tok\r\nD8\tD8\tno station\r\nD9\tD9\tnot read\r\n", 1), 0);
    ASSERT_EQ(m_entries.GetSize(), 4) << "the entries before the refused line stay";
    EXPECT_EQ(Entry(3).m_AddressText, "2:D 7");
    EXPECT_EQ(Import("station.txt", "2:D7\tD7\tx\r\n", 0), 0);
}

TEST_F(CAddressCommentFileTest, ExportWritesEachAddressOnceWithNamesReplaced)
{
    DeviceNameMapping exportMapping;
    exportMapping.Add({"IN", 0, 99}, {"X", 0, 99});
    auto add = [this](const char* device, const char* text, uint32_t number, const char* comment)
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_DeviceText = device;
        entry->m_AddressText = text;
        entry->m_Address.m_AddressNumber = number;
        entry->m_Comment = comment;
        m_entries.Add(entry);
    };
    add("IN", "1:IN 12-3", 0x12, "motor");
    add("IN", "2:IN 12-3", 0x12, "same address");
    add("D", "D 100", 100, "speed");
    add("IN", "IN 200", 0x200, "out of range"); // 0x200 reads back as 200
    const std::string path = m_folder.File("out.txt");
    EXPECT_EQ(CAddressCommentFile(m_entries, exportMapping, 0).Export(path.c_str()), 1);
    EXPECT_EQ(TempFolder::Read(path),
              "X12.3\tX12.3\tmotor\r\nD100\tD100\tspeed\r\nIN200\tIN200\tout of range\r\n");
    EXPECT_EQ(Entry(0).m_AddressText, "1:IN 12-3") << "the entries are not changed";

    m_entries.RemoveAll();
    m_entries.Add(new BrowserAddressEntry);
    EXPECT_EQ(Import("out.txt", TempFolder::Read(path)), 1);
}

TEST_F(CAddressCommentFileTest, MappingFromTheDefinitionFile)
{
    const std::string file = m_folder.Write("Devices.ini", "[PLC_IMPORT]\r\nItems=2\r\n1=X,0,9,IN,0,9\r\n"
                                                           "2=X,10,99,EX,10,99\r\n");
    DeviceNameMapping mapping;
    EXPECT_FALSE(mapping.Load("", "PLC_IMPORT"));
    ASSERT_TRUE(mapping.Load(file.c_str(), "PLC_IMPORT"));
    EXPECT_EQ(mapping.Mapped("x", 5), "IN");
    EXPECT_EQ(mapping.Mapped("X", 50), "EX");
    EXPECT_EQ(mapping.Mapped("X", 500), "X");
    EXPECT_EQ(mapping.Mapped("D", 5), "D");
}
} // namespace CAddressCommentFileTests
