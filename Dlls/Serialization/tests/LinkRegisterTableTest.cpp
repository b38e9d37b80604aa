// The link register table of a sub-host device table through both installed serializers: requests
// 1097 and 1098 with their file dialogs and questions, the separator of the filter chosen, the whole
// table of 65 lines, and the device manager's word on every address read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFileDialog.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DeviceManagerDouble.h"
#include "FileDialogAnswerer.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Devices/SubHostDeviceTable.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace LinkRegisterTableTests
{
constexpr int kEntries = 64;
constexpr int kSlots[] = {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

class LinkRegisterTable : public ::testing::Test
{
protected:
    LinkRegisterTable()
    {
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                    return 0;
                reinterpret_cast<CString*>(lParam)->Format(message == WM_STR_GET_UI_TEXT ? "T%u" : "M%u",
                                                           static_cast<UINT>(wParam));
                return 1;
            });
        m_projects.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_FILE_FOLDER)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        // Entry n's address is device 1 (130 from entry 32 on), station 2, address n. Sub-host device 1
        // counts in words, where the main device of its number counts in bits; 130 is known to the
        // main table only, in double words.
        m_devices.m_subHostUnits = {{1, 1}};
        m_devices.m_deviceFlags = {{1, 0}, {130, 3}};
        for (int n = 0; n < kEntries; ++n)
        {
            const uint8_t device = n < 32 ? 1 : 130;
            char text[32];
            wsprintfA(text, "2:%s %04X", device == 1 ? "RX" : "DX", n);
            m_devices.Add(device, 2, static_cast<uint32_t>(n), 255, text);
        }
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
    }

    ~LinkRegisterTable() override
    {
        AfxFreeLibrary(m_version470);
        AfxFreeLibrary(m_current);
    }

    // A table of entries that each hold an old address: "OLD<n>", handle 100 + n, the cleared mark.
    static void FillOld(SubHostDeviceTable& table, int count = kEntries)
    {
        for (int n = 0; n < count; ++n)
        {
            auto* entry = new FourTextRecord;
            entry->m_AddressText.Format("OLD%d", n);
            entry->m_Handle = 100 + n;
            entry->m_Unit = 2;
            entry->m_StateBits = SUBHOST_ENTRY_CLEARED;
            table.m_Addresses.Add(TakeOwnership(entry));
        }
    }
    static FourTextRecord& Entry(const SubHostDeviceTable& table, int n)
    {
        return *static_cast<FourTextRecord*>(table.m_Addresses.GetAt(n));
    }
    static bool IsOld(const FourTextRecord& entry, int n)
    {
        CString old;
        old.Format("OLD%d", n);
        return entry.m_AddressText == old && entry.m_Handle == static_cast<uint32_t>(100 + n) &&
               entry.m_StateBits == SUBHOST_ENTRY_CLEARED;
    }
    // The file's lines that name entry n by its address in lower case, as an engineer may type it.
    static std::vector<std::string> AddressLines(int count = kEntries, const char* separator = ",")
    {
        std::vector<std::string> lines;
        for (int n = 0; n < count; ++n)
        {
            char line[48];
            wsprintfA(line, "LLR%d%s2:%s %04x", n, separator, n < 32 ? "rx" : "dx", n);
            lines.emplace_back(line);
        }
        return lines;
    }

    static LRESULT Send(int slot, UINT request, SubHostDeviceTable& table)
    {
        return SendToSlot(slot, request, 0, reinterpret_cast<LPARAM>(&table));
    }
    std::string File(const char* name) const { return m_folder.File(name); }

    SlotTableProcess m_process;
    RecordingWindow m_strings;
    RecordingWindow m_projects;
    DeviceManagerDouble m_devices{m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    FileDialogAnswerer m_dialogs;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version470 = nullptr;
};

// An entry with the cleared mark is written by its label alone; the second filter writes with ";".
// The save dialog starts in the project file folder under its title and filters; the engineer is
// asked before the file is written.
TEST_F(LinkRegisterTable, AnExportWritesALineForEveryEntryWithTheFiltersSeparator)
{
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(m_version470, nullptr);
    for (int slot : kSlots)
    {
        SubHostDeviceTable table;
        FillOld(table, 3);
        Entry(table, 0).m_StateBits = SUBHOST_ENTRY_SET;
        Entry(table, 2).m_StateBits = 0;
        const std::string path = File(slot == SLOT_SERIALIZER ? "old.csv" : "current.csv");
        m_dialogs.Choose(path, 2);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Send(slot, WM_SER_EXPORT_CSV_WITH_DIALOG, table), 0) << slot;
        EXPECT_EQ(TempFolder::Read(path), "LLR0;OLD0\r\nLLR1\r\nLLR2;OLD2\r\n") << slot;
        ASSERT_EQ(m_boxes.Count(), before + 1) << slot;
        EXPECT_EQ(m_boxes.Last().text, "M25004");
        EXPECT_EQ(m_boxes.Last().type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    }
    const std::vector<FileDialogAnswerer::Dialog> dialogs = m_dialogs.Dialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(dialogs[0].open);
    EXPECT_EQ(dialogs[0].title, "T20206");
    EXPECT_EQ(dialogs[0].initialFolder, m_folder.Path());
    EXPECT_EQ(dialogs[0].filter, "T20264|*.csv|T20265|*.csv|T20294|*.txt|");
    EXPECT_EQ(dialogs[0].defaultExtension, "csv");
    EXPECT_EQ(dialogs[0].fileName, "");
    EXPECT_EQ(dialogs[0].flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER));
}

// A cancelled dialog asks nothing; a no writes nothing.
TEST_F(LinkRegisterTable, AnExportTheEngineerCancelsOrRefusesWritesNoFile)
{
    ASSERT_NE(m_current, nullptr);
    SubHostDeviceTable table;
    FillOld(table, 3);
    m_dialogs.Cancel();
    EXPECT_EQ(Send(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_CSV_WITH_DIALOG, table), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
    m_dialogs.Choose(File("refused.csv"));
    m_boxes.Queue(IDNO);
    EXPECT_EQ(Send(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_CSV_WITH_DIALOG, table), 0);
    EXPECT_EQ(GetFileAttributesA(File("refused.csv").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_CSV_WITH_DIALOG, 0, 0), 0);
    EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_CSV_WITH_DIALOG, 0, 0), 0);
    EXPECT_EQ(m_dialogs.Count(), 2u) << "a request without a table opens no dialog";
}

// Every address read is the device manager's: its record, its text and its device's flag (the
// sub-host device's unit, the main table's only for a device the sub-host tables do not know); the
// entry is marked as set. What the first serializer wrote from the read table, the second reads back.
TEST_F(LinkRegisterTable, AnImportTakesEachAddressAsTheDeviceManagerGivesItAndReadsBackWhatWasWritten)
{
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(m_version470, nullptr);
    m_folder.Write("typed.csv", Joined(AddressLines(kEntries, ";")));
    SubHostDeviceTable table;
    FillOld(table);
    m_dialogs.Choose(File("typed.csv"), 2);
    EXPECT_EQ(Send(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_CSV_WITH_DIALOG, table), 0);
    for (int n : {0, 31, 32, 63})
    {
        const FourTextRecord& entry = Entry(table, n);
        char text[16];
        wsprintfA(text, "2:%s %04X", n < 32 ? "RX" : "DX", n);
        EXPECT_EQ(entry.m_AddressText, text) << n;
        EXPECT_EQ(entry.m_Address.m_DeviceNumber, n < 32 ? 1 : 130) << n;
        EXPECT_EQ(entry.m_Address.m_StationNumber, 2) << n;
        EXPECT_EQ(entry.m_Address.m_AddressNumber, static_cast<uint32_t>(n)) << n;
        EXPECT_EQ(entry.m_Unit, n < 32 ? 1 : 3) << n;
        EXPECT_EQ(entry.m_StateBits, SUBHOST_ENTRY_SET) << n;
        EXPECT_EQ(entry.m_Handle, static_cast<uint32_t>(100 + n)) << n << ": registered by the page later";
    }
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "M25005");

    m_dialogs.Choose(File("written.csv"), 1);
    EXPECT_EQ(Send(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_CSV_WITH_DIALOG, table), 0);
    SubHostDeviceTable again;
    FillOld(again);
    m_dialogs.Choose(File("written.csv"), 1);
    EXPECT_EQ(Send(SLOT_SERIALIZER, WM_SER_IMPORT_CSV_WITH_DIALOG, again), 0);
    for (int n = 0; n < kEntries; ++n)
        EXPECT_EQ(Entry(again, n).m_AddressText, Entry(table, n).m_AddressText) << n;

    const std::vector<FileDialogAnswerer::Dialog> dialogs = m_dialogs.Dialogs();
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_TRUE(dialogs[0].open);
    EXPECT_EQ(dialogs[0].title, "T20205");
    EXPECT_EQ(dialogs[0].defaultExtension, "csv");
    EXPECT_EQ(dialogs[0].flags,
              static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER));
}

// What a file may not be, and what is left of the table: a file of another length changes nothing;
// an invalid address, or an entry past the file's last line, ends the reading there and keeps what
// was read before; an empty cell empties its entry and the reading goes on (the empty line after the
// last line end is such a cell).
TEST_F(LinkRegisterTable, AnImportStopsAtTheFirstFaultAndKeepsWhatItReadBefore)
{
    ASSERT_NE(m_current, nullptr);
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        int entries;
        int firstOld;    // the first entry left as it was (entries: none)
        int emptied;     // an entry the file emptied, -1 for none
        std::string box; // the error shown after the question, empty for none
    };
    std::vector<std::string> invalidAt5 = AddressLines();
    invalidAt5[5] = "LLR5,9:ZZ 0000";
    std::vector<std::string> emptyAt2 = AddressLines();
    emptyAt2[2] = "LLR2,";
    std::vector<std::string> oneMore = AddressLines();
    oneMore.emplace_back("LLR64,2:RX 0001");
    const Case cases[] = {
        {"63 lines", AddressLines(63), kEntries, 0, -1, "M5128"},
        {"65 lines", oneMore, kEntries, 0, -1, "M5128"},
        {"an invalid address on line 5", invalidAt5, kEntries, 5, -1, "M191"},
        {"an empty cell on line 2", emptyAt2, kEntries, kEntries, 2, ""},
        {"a table longer than the file", AddressLines(), kEntries + 2, kEntries + 1, kEntries, "M25010"},
    };
    for (const Case& c : cases)
    {
        m_folder.Write("table.csv", Joined(c.lines));
        SubHostDeviceTable table;
        FillOld(table, c.entries);
        m_dialogs.Choose(File("table.csv"));
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Send(SLOT_SERIALIZER, WM_SER_IMPORT_CSV_WITH_DIALOG, table), 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        ASSERT_EQ(boxes.size(), before + (c.box.empty() ? 1 : 2)) << c.name;
        if (!c.box.empty())
        {
            EXPECT_EQ(boxes.back().text, c.box) << c.name;
        }
        for (int n = 0; n < c.entries; ++n)
        {
            const FourTextRecord& entry = Entry(table, n);
            if (n == c.emptied)
            {
                EXPECT_TRUE(entry.m_AddressText.IsEmpty()) << c.name;
                EXPECT_EQ(entry.m_Handle, 0u) << c.name;
            }
            else
                EXPECT_EQ(IsOld(entry, n), n >= c.firstOld) << c.name << ": entry " << n;
        }
    }
}

// Nothing is read before the engineer says yes, nor when the dialog is cancelled.
TEST_F(LinkRegisterTable, AnImportTheEngineerCancelsOrRefusesChangesNothing)
{
    ASSERT_NE(m_current, nullptr);
    m_folder.Write("table.csv", Joined(AddressLines()));
    SubHostDeviceTable table;
    FillOld(table);
    m_dialogs.Cancel();
    EXPECT_EQ(Send(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_CSV_WITH_DIALOG, table), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
    m_dialogs.Choose(File("table.csv"));
    m_boxes.Queue(IDNO);
    EXPECT_EQ(Send(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_CSV_WITH_DIALOG, table), 0);
    EXPECT_EQ(m_boxes.Count(), 1u);
    for (int n = 0; n < kEntries; ++n)
        EXPECT_TRUE(IsOld(Entry(table, n), n)) << n;
    EXPECT_EQ(m_devices.m_window.Count(WM_DM_SUBHOST_VALIDATE), 0);
}
} // namespace LinkRegisterTableTests
