// The list files of format 2.70 through the installed Cimo 2.70 library. The item lists (1073, 1074):
// the tab kind with both numbers without their leading zeros and a line without a number kept as
// number 0, the station prefix the project's mode asks for, the fixed kinds, and the tab kind written
// once per address; no name table is asked for. The address list (1046): each line's first field in
// the normal address form of the project's prefix mode, the next CSV field its comment; a field of two
// words refuses the file.
#include <gtest/gtest.h>

#include <string>

#include "CPtrArray.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "Records/Devices/BrowserAddressEntry.h"

namespace
{
const BrowserAddressEntry& EntryAt(const CPtrArray& entries, int index)
{
    return *static_cast<const BrowserAddressEntry*>(entries[index]);
}

void Free(CPtrArray& entries)
{
    for (int i = 0; i < entries.GetSize(); ++i)
        delete static_cast<BrowserAddressEntry*>(entries[i]);
    entries.RemoveAll();
}

class ItemLists270Test : public DataFiles410Fixture
{
protected:
    ItemLists270Test() : DataFiles410Fixture("Cimo\\CimoSerialization_270.dll") { m_stationFlag = 0; }

    LRESULT Read(const std::string& name, const std::string& bytes, CPtrArray& entries,
                 UINT request = WM_SER_READ_ITEM_LIST)
    {
        m_folder.Write(name, bytes);
        const CString path = File(name).c_str();
        return Ask(request, &path, &entries);
    }
};

// The device manager reads a field naming "EM" as device 120, which takes no prefix, any other as 1.
class AddressList270Test : public ItemLists270Test
{
protected:
    AddressList270Test()
    {
        m_devices.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_PARSE_ADDRESS_TEXT)
                    return 0;
                const CString& text = *reinterpret_cast<const CString*>(wParam);
                reinterpret_cast<AddressTextRequest*>(lParam)->m_Address.m_DeviceNumber = text.Find("EM") >= 0 ? 120 : 1;
                return 1;
            });
    }
    LRESULT ReadList(const std::string& bytes, CPtrArray& entries)
    {
        return Read("list.csv", bytes, entries, WM_SER_IMPORT_PROJECT_SETTINGS_CSV);
    }
};

TEST_F(ItemLists270Test, TheTabKindReadsBothNumbersInDecimalAndKeepsALineWithoutANumber)
{
    const std::string comment(100, 'c');
    CPtrArray read;
    ASSERT_EQ(Read("list.txt", "1\tD0100.05\tPump\r\n2\tM\tFlag\n\tstray\r\n3\tD7\t" + comment + "\r\n", read), 1);
    ASSERT_EQ(read.GetSize(), 4);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "D 100-5");
    EXPECT_STREQ(EntryAt(read, 0).m_Comment, "Pump");
    EXPECT_STREQ(EntryAt(read, 1).m_AddressText, "M 0");
    EXPECT_STREQ(EntryAt(read, 2).m_AddressText, "") << "a line opening with a tab";
    EXPECT_STREQ(EntryAt(read, 2).m_Comment, "");
    EXPECT_EQ(std::string(EntryAt(read, 3).m_Comment), comment.substr(0, 80));
    Free(read);
}

// Mode 0 refuses a line with a station prefix, mode 1 one without; a refused file gives none.
TEST_F(ItemLists270Test, AStationPrefixTheModeDoesNotTakeEndsTheRead)
{
    CPtrArray read;
    EXPECT_EQ(Read("list.txt", "x\tD2\tok\r\n1:x\tD1\tc\r\n", read), 0);
    EXPECT_EQ(read.GetSize(), 0);
    m_stationFlag = 1;
    EXPECT_EQ(Read("list.txt", "x\tD2\tno prefix\r\n", read), 0);
    ASSERT_EQ(Read("list.txt", "4:x\tD01.02\tc\r\n", read), 1);
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "4:D 1-2");
    Free(read);
}

// The fixed kinds: after the six-blank marker (a file opening with 40 blanks) the area and number,
// the first number's digits as they stand and the second in decimal; else columns 28 to 32.
TEST_F(ItemLists270Test, TheFixedKindsReadTheirColumns)
{
    const std::string marked = std::string(40, ' ') + "0001      D01.7   Valve one long enough\r\n";
    CPtrArray read;
    ASSERT_EQ(Read("marked.lst", marked, read), 1);
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "D 01-7");
    EXPECT_STREQ(EntryAt(read, 0).m_Comment, "Valve one long enough");
    Free(read);

    const std::string fixed = std::string(28, 'x') + "M0042 Motor running\r\nshort\r\n";
    ASSERT_EQ(Read("fixed.lst", fixed, read), 1);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "M 42");
    EXPECT_STREQ(EntryAt(read, 0).m_Comment, "Motor running");
    EXPECT_STREQ(EntryAt(read, 1).m_AddressText, "") << "a line too short has empty texts";
    Free(read);
}

// One line per address without its station, blanks and with '.' for '-', an address written once;
// read back and written again, the same bytes.
TEST_F(ItemLists270Test, TheTabKindIsWrittenOncePerAddressAndReadsBack)
{
    CPtrArray entries;
    for (const char* address : {"1:D 26", "1:D 26", "X 1-2"})
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_AddressText = address;
        entry->m_DeviceText = address[0] == 'X' ? "X" : "D";
        entry->m_Comment.Format("c%d", entries.GetSize());
        entries.Add(entry);
    }
    const CString path = File("out.txt").c_str();
    ASSERT_EQ(Ask(WM_SER_WRITE_ITEM_LIST, &path, &entries), 1);
    const std::string written = TempFolder::Read(File("out.txt"));
    EXPECT_EQ(written, "D26\tD26\tc0\r\nX1.2\tX1.2\tc2\r\n");
    CPtrArray back;
    ASSERT_EQ(Ask(WM_SER_READ_ITEM_LIST, &path, &back), 1);
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_STREQ(EntryAt(back, 0).m_AddressText, "D 26");
    EXPECT_STREQ(EntryAt(back, 1).m_AddressText, "X 1-2");
    ASSERT_EQ(Ask(WM_SER_WRITE_ITEM_LIST, &path, &back), 1);
    EXPECT_EQ(TempFolder::Read(File("out.txt")), written);
    Free(back);
    Free(entries);
}

TEST_F(AddressList270Test, WithoutPrefixesAFieldTakesTheNormalFormAndAFieldWithOneStands)
{
    CPtrArray read;
    ASSERT_EQ(ReadList("D0100-0120,Pump main\r\n\r\n1:D100,c\r\nD5,\"Valve, \"\"left\"\"\",more\r\nM 7\r\n", read), 1);
    ASSERT_EQ(read.GetSize(), 4);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "D 100-120");
    EXPECT_STREQ(EntryAt(read, 0).m_Comment, "Pump main");
    EXPECT_STREQ(EntryAt(read, 1).m_AddressText, "1:D100") << "a field with a prefix stands in mode 0";
    EXPECT_STREQ(EntryAt(read, 2).m_AddressText, "D 5");
    EXPECT_STREQ(EntryAt(read, 2).m_Comment, "Valve, \"left\"") << "a quoted field keeps its commas";
    EXPECT_STREQ(EntryAt(read, 3).m_AddressText, "M 7");
    EXPECT_STREQ(EntryAt(read, 3).m_Comment, "");
    Free(read);

    read.Add(new BrowserAddressEntry);
    EXPECT_EQ(ReadList("D1,ok\r\nPump Motor,c\r\nD2,later\r\n", read), 0) << "two words are no address";
    EXPECT_EQ(read.GetSize(), 1) << "the requester's own entry only";
    Free(read);
}

TEST_F(AddressList270Test, WithPrefixesTheDevicePartStaysWhereTheDeviceTakesOne)
{
    m_stationFlag = 1;
    CPtrArray read;
    ASSERT_EQ(ReadList("2:D100,a\r\nD100,b\r\nEM100,c\r\n2:EM5-6,d\r\n", read), 1);
    ASSERT_EQ(read.GetSize(), 4);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "2:D 100");
    EXPECT_STREQ(EntryAt(read, 1).m_AddressText, "D100") << "a device with a prefix but none given stands";
    EXPECT_STREQ(EntryAt(read, 2).m_AddressText, "EM 100");
    EXPECT_STREQ(EntryAt(read, 3).m_AddressText, "EM 5-6") << "a device without a prefix drops it";
    Free(read);
}
} // namespace
