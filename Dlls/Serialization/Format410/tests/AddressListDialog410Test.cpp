// The address list of a sub-host table through the installed format-4.10 serializer and its file
// dialogs (1097 and 1098): an emptied entry written by its label alone, a list read back whole, and
// a file of the wrong length or with a refused address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "DeviceManagerDouble.h"
#include "FileDialogAnswerer.h"
#include "Records/Devices/SubHostDeviceTable.h"

namespace AddressListDialog410Tests
{
constexpr int kEntries = 64;

class AddressListDialog410 : public DataFiles410Fixture
{
protected:
    AddressListDialog410()
    {
        // Entry n: device 130 (the main table's only, its flag 3), station 2, address n.
        m_devices130.m_deviceFlags = {{130, 3}};
        for (int n = 0; n < kEntries; ++n)
        {
            char text[16];
            wsprintfA(text, "2:DX %04X", n);
            m_devices130.Add(130, 2, static_cast<uint32_t>(n), 255, text);
        }
    }
    void Clear()
    {
        m_table.m_Addresses.DeleteAll();
    }

    void FillOld(int count = kEntries)
    {
        for (int n = 0; n < count; ++n)
        {
            auto* entry = new FourTextRecord;
            entry->m_AddressText.Format("OLD%d", n);
            entry->m_Handle = 100 + n;
            entry->m_StateBits = SUBHOST_ENTRY_CLEARED;
            m_table.m_Addresses.Add(TakeOwnership(entry));
        }
    }
    FourTextRecord& Entry(int n) { return *static_cast<FourTextRecord*>(m_table.m_Addresses.GetAt(n)); }
    static std::string Lines(int count)
    {
        std::string text;
        for (int n = 0; n < count; ++n)
        {
            char line[32];
            wsprintfA(line, "LLR%d,2:dx %04x\r\n", n, n);
            text += line;
        }
        return text;
    }
    LRESULT Send(UINT request) { return Ask(request, nullptr, &m_table); }

    DeviceManagerDouble m_devices130{m_process};
    FileDialogAnswerer m_dialogs;
    SubHostDeviceTable m_table;
};

TEST_F(AddressListDialog410, AnEmptiedEntryIsWrittenByItsLabelAloneAndTheListReadsBack)
{
    FillOld(3);
    Entry(0).m_StateBits = SUBHOST_ENTRY_SET;
    Entry(2).m_StateBits = 0;
    m_dialogs.Choose(File("list.csv"), 1);
    EXPECT_EQ(Send(WM_SER_EXPORT_CSV_WITH_DIALOG), 0);
    EXPECT_EQ(TempFolder::Read(File("list.csv")), "LLR0,OLD0\r\nLLR1\r\nLLR2,OLD2\r\n");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "text 25004");

    m_folder.Write("full.csv", Lines(kEntries));
    Clear();
    FillOld();
    m_dialogs.Choose(File("full.csv"), 1);
    EXPECT_EQ(Send(WM_SER_IMPORT_CSV_WITH_DIALOG), 0);
    ASSERT_EQ(m_boxes.Count(), 2u) << "the question only";
    EXPECT_EQ(m_boxes.Last().text, "text 25005");
    for (int n : {0, 1, 63})
    {
        char text[16];
        wsprintfA(text, "2:DX %04X", n);
        EXPECT_STREQ(Entry(n).m_AddressText, text) << n;
        EXPECT_EQ(Entry(n).m_Address.m_AddressNumber, static_cast<uint32_t>(n));
        EXPECT_EQ(Entry(n).m_Unit, 3) << n;
        EXPECT_EQ(Entry(n).m_StateBits, SUBHOST_ENTRY_SET) << n;
    }
}

// 64 lines (the table wants 65, the last line end opening one more) change nothing; an address the
// device manager refuses stops the reading there with message 191, and no entry changes.
TEST_F(AddressListDialog410, AFileOfAnotherLengthOrARefusedAddressStopsTheImport)
{
    FillOld();
    m_folder.Write("short.csv", Lines(kEntries - 1));
    m_dialogs.Choose(File("short.csv"), 1);
    EXPECT_EQ(Send(WM_SER_IMPORT_CSV_WITH_DIALOG), 0);
    EXPECT_EQ(m_boxes.Last().text, "text 5128");
    for (int n = 0; n < kEntries; ++n)
        ASSERT_STREQ(Entry(n).m_AddressText, CString("OLD") + std::to_string(n).c_str()) << n;

    std::string lines = Lines(kEntries);
    lines.replace(lines.find("LLR2,2:dx 0002"), 14, "LLR2,9:ZZ 0002");
    lines.replace(lines.find("LLR1,2:dx 0001"), 14, "LLR1,");
    m_folder.Write("bad.csv", lines);
    m_dialogs.Choose(File("bad.csv"), 1);
    EXPECT_EQ(Send(WM_SER_IMPORT_CSV_WITH_DIALOG), 0);
    EXPECT_EQ(m_boxes.Last().text, "text 191");
    for (int n = 0; n < kEntries; ++n)
    {
        ASSERT_STREQ(Entry(n).m_AddressText, CString("OLD") + std::to_string(n).c_str()) << n;
        ASSERT_EQ(Entry(n).m_Handle, static_cast<uint32_t>(100 + n)) << n;
    }

    // Without the refused address the file is taken, its empty cell emptying its entry.
    lines.replace(lines.find("LLR2,9:ZZ 0002"), 14, "LLR2,2:dx 0002");
    m_folder.Write("bad.csv", lines);
    m_dialogs.Choose(File("bad.csv"), 1);
    EXPECT_EQ(Send(WM_SER_IMPORT_CSV_WITH_DIALOG), 0);
    EXPECT_STREQ(Entry(0).m_AddressText, "2:DX 0000");
    EXPECT_STREQ(Entry(1).m_AddressText, "");
    EXPECT_EQ(Entry(1).m_Handle, 0u);
    EXPECT_STREQ(Entry(2).m_AddressText, "2:DX 0002");
}
} // namespace AddressListDialog410Tests
