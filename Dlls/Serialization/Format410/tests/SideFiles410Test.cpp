// The format-4.10 text side files through the installed serializer: the settings list CSV (1047 and
// 1046) with its quoted names and reference texts, the item lists (1073 and 1074) with the
// definition file's name table, and the CSV lists (1059 and 1060). Files are compared by their cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CPtrArray.h"
#include "CStringArray.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Project/ProjectSettings.h"

namespace SideFiles410Tests
{
using Cells = std::vector<std::vector<std::string>>;

// The cells of a comma-separated text, read as any spreadsheet reads them: a cell in double quotes
// may hold commas and doubled quotes. Every line must end with CR LF.
Cells CellsOf(const std::string& text)
{
    Cells lines;
    size_t at = 0;
    while (at < text.size())
    {
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (; at < text.size(); ++at)
        {
            const char ch = text[at];
            if (quoted && ch == '"' && at + 1 < text.size() && text[at + 1] == '"')
                cell += text[++at];
            else if (ch == '"')
                quoted = !quoted;
            else if (!quoted && ch == ',')
                cells.push_back(std::move(cell)), cell.clear();
            else if (!quoted && ch == '\r')
                break;
            else
                cell += ch;
        }
        EXPECT_EQ(text.compare(at, 2, "\r\n"), 0) << "each line ends with CR LF";
        at += 2;
        cells.push_back(std::move(cell));
        lines.push_back(std::move(cells));
    }
    return lines;
}

BrowserAddressEntry* NewEntry(const char* key, const char* name, std::vector<DWORD> bounds,
                              std::vector<const char*> items)
{
    auto* entry = new BrowserAddressEntry;
    entry->m_AddressText = key;
    entry->m_Comment = name;
    for (DWORD bound : bounds)
        entry->m_SectionStarts.Add(bound);
    for (const char* item : items)
        entry->m_ReferenceTexts.Add(item);
    return entry;
}

BrowserAddressEntry& EntryAt(const CPtrArray& entries, int index)
{
    return *static_cast<BrowserAddressEntry*>(entries[index]);
}

void Free(CPtrArray& entries)
{
    for (int i = 0; i < entries.GetSize(); ++i)
        delete static_cast<BrowserAddressEntry*>(entries[i]);
    entries.RemoveAll();
}

class SideFiles410 : public DataFiles410Fixture
{
protected:
    SideFiles410()
    {
        m_projectManager.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_SETTINGS)
                    reinterpret_cast<ProjectSettings*>(lParam)->m_ControllerName = "PLC";
                else if (message == WM_PM_GET_LINK_FLAG_AND_BASE)
                    *reinterpret_cast<int32_t*>(wParam) = m_stationFlag;
                else
                    return 0;
                return 1;
            });
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_DEVICE_NAME_FILE)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = m_definitionFile.c_str();
                return 1;
            });
        m_devices.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_VALIDATE_ADDRESS)
                    return 0;
                return reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "D100" ? 1 : 2;
            });
        m_stationFlag = 0;
        m_definitionFile = m_folder.Write("names.ini", "[PLC_IMPORT]\r\nItems=2\r\n1=D,0,99,DM,0,99\r\n"
                                                       "2=D,100,200,DX,100,200\r\n"
                                                       "[PLC_EXPORT]\r\nItems=1\r\n1=D,20,30,DW,20,30\r\n");
    }

    std::string m_definitionFile;
};

// Names are quoted when they hold a comma or a quote, reference texts likewise; the groups follow one
// another with their trailing empty texts left out; an entry without two bounds has no groups.
TEST_F(SideFiles410, TheSettingsListIsWrittenLineByLineWithQuotedNamesAndTexts)
{
    CPtrArray entries;
    entries.Add(NewEntry("K1", "Pump", {0, 2, 3}, {"a", "b", "c"}));
    entries.Add(NewEntry("K2", "A,B", {0, 3}, {"a", "", ""}));
    entries.Add(NewEntry("K3", "say \"hi\"", {0}, {"unused"}));
    entries.Add(NewEntry("K4", "", {}, {}));
    entries.Add(NewEntry("K5", "N", {0, 1, 2}, {"x,y", ""}));
    const CString path = File("settings.csv").c_str();
    ASSERT_EQ(Ask(WM_SER_EXPORT_PROJECT_SETTINGS_CSV, &path, &entries), 1);

    const std::string text = TempFolder::Read(File("settings.csv"));
    EXPECT_EQ(text, "K1,Pump,a,b,c\r\nK2,\"A,B\",a\r\nK3,\"say \"\"hi\"\"\"\r\nK4,\r\nK5,N,\"x,y\"\r\n");
    EXPECT_EQ(CellsOf(text), (Cells{{"K1", "Pump", "a", "b", "c"},
                                    {"K2", "A,B", "a"},
                                    {"K3", "say \"hi\""},
                                    {"K4", ""},
                                    {"K5", "N", "x,y"}}));
    Free(entries);

    // Read back and written again, the same bytes.
    ASSERT_EQ(Ask(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &path, &entries), 1);
    ASSERT_EQ(entries.GetSize(), 5);
    ASSERT_EQ(Ask(WM_SER_EXPORT_PROJECT_SETTINGS_CSV, &path, &entries), 1);
    EXPECT_EQ(TempFolder::Read(File("settings.csv")), text);
    Free(entries);

    ASSERT_EQ(Ask(WM_SER_EXPORT_PROJECT_SETTINGS_CSV, &path, &entries), 1);
    EXPECT_EQ(TempFolder::Read(File("settings.csv")), "") << "an empty list, an empty file";
}

// An item holding a comma and a quote comes back as one text, the name as it was.
TEST_F(SideFiles410, AQuotedItemRoundTripsThroughTheSettingsList)
{
    CPtrArray written;
    written.Add(NewEntry("D100", "Level, \"high\"", {0, 2}, {"S1 \"A\", B", "plain"}));
    const CString path = File("settings.csv").c_str();
    ASSERT_EQ(Ask(WM_SER_EXPORT_PROJECT_SETTINGS_CSV, &path, &written), 1);

    CPtrArray read;
    ASSERT_EQ(Ask(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &path, &read), 1);
    ASSERT_EQ(read.GetSize(), 1);
    const BrowserAddressEntry& entry = EntryAt(read, 0);
    EXPECT_STREQ(entry.m_AddressText, "D100");
    EXPECT_STREQ(entry.m_Comment, "Level, \"high\"");
    ASSERT_EQ(entry.m_ReferenceTexts.GetSize(), 2);
    EXPECT_STREQ(entry.m_ReferenceTexts[0], "S1 \"A\", B");
    EXPECT_STREQ(entry.m_ReferenceTexts[1], "plain");
    ASSERT_EQ(entry.m_SectionStarts.GetSize(), 2) << "the texts read as one group";
    EXPECT_EQ(entry.m_SectionStarts[1], 2u);
    Free(read);
    Free(written);
}

// The value is plain up to the next comma or quoted; an open quote gives an empty value; a line
// without a key ends the import with 0 and gives the requester none of the file's entries.
TEST_F(SideFiles410, TheSettingsListReaderTakesPlainAndQuotedValuesAndStopsWithoutAKey)
{
    const std::string lines = "Speed,100\r\n\r\nTitle,\"A \"\"B\"\" C\",x\nOpen,\"open\r\n";
    m_folder.Write("in.csv", lines + "Bare\r\nLater,1\r\n");
    const CString path = File("in.csv").c_str();
    CPtrArray read;
    read.Add(NewEntry("Held", "", {}, {}));
    EXPECT_EQ(Ask(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &path, &read), 0);
    ASSERT_EQ(read.GetSize(), 1) << "the requester's own entry only";
    Free(read);

    m_folder.Write("in.csv", lines);
    ASSERT_EQ(Ask(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &path, &read), 1);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "Speed");
    EXPECT_STREQ(EntryAt(read, 0).m_Comment, "100");
    EXPECT_STREQ(EntryAt(read, 1).m_Comment, "A \"B\" C");
    ASSERT_EQ(EntryAt(read, 1).m_ReferenceTexts.GetSize(), 1);
    EXPECT_STREQ(EntryAt(read, 1).m_ReferenceTexts[0], "x");
    EXPECT_STREQ(EntryAt(read, 2).m_AddressText, "Open");
    EXPECT_STREQ(EntryAt(read, 2).m_Comment, "");
    Free(read);
}

// A list that cannot be read or written is shown as a file error and answers 0.
TEST_F(SideFiles410, AFileThatCannotBeOpenedIsShownAsAFileError)
{
    const CString missing = File("missing.csv").c_str();
    const CString unwritable = File("no folder\\out.csv").c_str();
    CPtrArray entries;
    struct Case
    {
        UINT request;
        const CString* path;
    };
    for (const Case& c :
         {Case{WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &missing}, Case{WM_SER_READ_ITEM_LIST, &missing},
          Case{WM_SER_EXPORT_PROJECT_SETTINGS_CSV, &unwritable}, Case{WM_SER_WRITE_ITEM_LIST, &unwritable}})
    {
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Ask(c.request, c.path, &entries), 0) << c.request;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.request;
        EXPECT_NE(m_boxes.Last().text.find(static_cast<LPCSTR>(*c.path)), std::string::npos)
            << m_boxes.Last().text;
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(entries.GetSize(), 0);
    }
}

// Tab text: the number loses its leading zeros, the device name goes through the import section's
// first matching range, a line opening with a tab is an empty item and a comment keeps 80 characters.
TEST_F(SideFiles410, AnItemListReadsDecimalNumbersAndRenamesDevicesByRange)
{
    const std::string comment(100, 'c');
    m_folder.Write("list.txt", "1\tD007\tPump\r\n2\tD0150.03\tValve\n\tstray\r\n3\tM5\t" + comment + "\r\n");
    const CString path = File("list.txt").c_str();
    CPtrArray read;
    ASSERT_EQ(Ask(WM_SER_READ_ITEM_LIST, &path, &read), 1);
    ASSERT_EQ(read.GetSize(), 4);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "DM 7");
    EXPECT_STREQ(EntryAt(read, 0).m_Comment, "Pump");
    EXPECT_STREQ(EntryAt(read, 1).m_AddressText, "DX 150-03");
    EXPECT_STREQ(EntryAt(read, 2).m_AddressText, "");
    EXPECT_STREQ(EntryAt(read, 2).m_Comment, "");
    EXPECT_STREQ(EntryAt(read, 3).m_AddressText, "M 5");
    EXPECT_EQ(std::string(EntryAt(read, 3).m_Comment), comment.substr(0, 80));
    Free(read);
}

// A station prefix the project does not use, a line without a number and a missing definition file
// each end the read with 0 and give the requester none of the file's entries.
TEST_F(SideFiles410, AnItemListLineTheProjectCannotTakeEndsTheRead)
{
    const CString path = File("list.txt").c_str();
    for (const char* bad : {"1:x\tD1\tc\r\n", "x\tD\tc\r\n"})
    {
        m_folder.Write("list.txt", std::string("x\tD2\tok\r\n") + bad + "x\tD3\tlater\r\n");
        CPtrArray read;
        EXPECT_EQ(Ask(WM_SER_READ_ITEM_LIST, &path, &read), 0) << bad;
        EXPECT_EQ(read.GetSize(), 0) << bad;
    }
    m_stationFlag = 1;
    m_folder.Write("list.txt", "4:x\tD1.2\tc\r\n");
    CPtrArray read;
    ASSERT_EQ(Ask(WM_SER_READ_ITEM_LIST, &path, &read), 1);
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_STREQ(EntryAt(read, 0).m_AddressText, "4:DM 1-2");
    Free(read);

    m_definitionFile.clear();
    EXPECT_EQ(Ask(WM_SER_READ_ITEM_LIST, &path, &read), 0);
    EXPECT_EQ(read.GetSize(), 0);
}

// One line per address without its station, blanks and with '.' for '-'; an address written once;
// the export section renames a device whose number itself lies in the range (26 is 0x1A).
TEST_F(SideFiles410, AnItemListIsWrittenOncePerAddressWithTheExportNames)
{
    CPtrArray entries;
    for (const char* address : {"1:D 26", "1:D 26", "X 1-2"})
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_AddressText = address;
        entry->m_DeviceText = address[0] == 'X' ? "X" : "D";
        entry->m_Address.m_AddressNumber = address[0] == 'X' ? 1 : 26;
        entry->m_Comment.Format("c%d", entries.GetSize());
        entries.Add(entry);
    }
    const CString path = File("out.txt").c_str();
    ASSERT_EQ(Ask(WM_SER_WRITE_ITEM_LIST, &path, &entries), 1);
    const std::string written = TempFolder::Read(File("out.txt"));
    EXPECT_EQ(written, "DW26\tDW26\tc0\r\nX1.2\tX1.2\tc2\r\n");
    // Read back as a tab text (no name of the import section matches) and written again, the same bytes.
    CPtrArray back;
    ASSERT_EQ(Ask(WM_SER_READ_ITEM_LIST, &path, &back), 1);
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_STREQ(EntryAt(back, 0).m_AddressText, "DW 26");
    EXPECT_STREQ(EntryAt(back, 1).m_AddressText, "X 1-2");
    ASSERT_EQ(Ask(WM_SER_WRITE_ITEM_LIST, &path, &back), 1);
    EXPECT_EQ(TempFolder::Read(File("out.txt")), written);
    Free(back);

    m_definitionFile.clear();
    ASSERT_EQ(Ask(WM_SER_WRITE_ITEM_LIST, &path, &entries), 1) << "no table: written as they are";
    EXPECT_EQ(TempFolder::Read(File("out.txt")), "D26\tD26\tc0\r\nX1.2\tX1.2\tc2\r\n");
    Free(entries);
}

// One "%s," line per text; reading drops the trailing commas and keeps what the device manager takes.
TEST_F(SideFiles410, ACsvListWritesOneLinePerTextAndReadsBackTheAcceptedAddresses)
{
    CStringArray texts;
    texts.Add("D100");
    texts.Add("BAD");
    texts.Add("D100");
    const CString path = File("list.csv").c_str();
    ASSERT_EQ(Ask(WM_SER_EXPORT_CSV_FILE, &texts, &path), 1);
    EXPECT_EQ(CellsOf(TempFolder::Read(File("list.csv"))), (Cells{{"D100", ""}, {"BAD", ""}, {"D100", ""}}));

    m_folder.Write("list.csv", "D100,,,\r\n\r\nBAD,\r\n");
    CStringArray read;
    read.Add("old");
    ASSERT_EQ(Ask(WM_SER_IMPORT_CSV_FILE, &read, &path), 1);
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_STREQ(read[0], "D100");
}
} // namespace SideFiles410Tests
