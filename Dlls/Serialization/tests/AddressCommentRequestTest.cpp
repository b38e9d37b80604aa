// The address comment requests through the window of both libraries' builds: the definition file of
// the project database, its sections named after the project's controller, the station-prefix flag
// of the project manager, a UTF-16 tab file read and a written file read back.
#include "ServiceWindowFixture.h"

#include <string>

#include "CPtrArray.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/Serializer470Builds.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace AddressCommentRequestTests
{
// Import turns X into IN and export turns IN back into X. The third section belongs to another
// controller and maps X to WRONG, so picking the wrong section shows up in the address text.
const char kDefinitions[] = "[PLC-A_IMPORT]\r\nItems=1\r\n1=X,0,99,IN,0,99\r\n"
                            "[PLC-A_EXPORT]\r\nItems=1\r\n1=IN,0,99,X,0,99\r\n"
                            "[OTHER_IMPORT]\r\nItems=1\r\n1=X,0,99,WRONG,0,99\r\n";

// Little-endian UTF-16 with its byte-order mark, from ASCII text.
std::string Utf16(const std::string& text)
{
    std::string bytes = "\xFF\xFE";
    // Each character becomes itself plus a zero high byte: X is stored as 58 00. The braces build
    // a two-character string, which keeps the zero that a C string would drop. This holds for
    // ASCII only.
    for (char ch : text)
        bytes += std::string{ch, '\0'};
    return bytes;
}

class AddressCommentRequestTest : public ServiceWindowFixture,
                                  public ::testing::WithParamInterface<const SerializerBuild*>
{
protected:
    // Both handlers capture this and read the fields when a message arrives, not at construction.
    // A test can therefore change the definition path or the station flag in its body, before it
    // sends a request.
    AddressCommentRequestTest()
        : ServiceWindowFixture(*GetParam()),
          m_database(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The answer is 1 even when the path copied out is empty, which is how a project
                  // without a definition file is simulated.
                  if (message != WM_PDB_GET_DEVICE_NAME_FILE)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = m_definitionFile.c_str();
                  return 1;
              }),
          m_projects(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // The controller name given here selects the PLC-A sections of the definition
                  // file. The flag and the base go out through two pointers, one in each message
                  // parameter.
                  if (message == WM_PM_GET_PROJECT_SETTINGS)
                      reinterpret_cast<ProjectSettings*>(lParam)->m_ControllerName = "PLC-A";
                  else if (message == WM_PM_GET_LINK_FLAG_AND_BASE)
                  {
                      *reinterpret_cast<int32_t*>(wParam) = m_stationPrefix;
                      *reinterpret_cast<int32_t*>(lParam) = 10;
                  }
                  return 1;
              })
    {
        m_definitionFile = m_folder.Write("Devices.def", kDefinitions);
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
    }
    // Frees the entries added by the test as well as those a read appended, since both end up in
    // the same array.
    ~AddressCommentRequestTest() override
    {
        for (int i = 0; i < m_entries.GetSize(); ++i)
            delete static_cast<BrowserAddressEntry*>(m_entries[i]);
    }

    LRESULT Read(const std::string& path) { return Request(WM_SER_READ_ITEM_LIST, path); }
    LRESULT Write(const std::string& path) { return Request(WM_SER_WRITE_ITEM_LIST, path); }
    // Both requests take a pointer to the path and a pointer to the entry array. The CString is a
    // local, so it is valid only until Send returns.
    LRESULT Request(UINT request, const std::string& path)
    {
        CString text = path.c_str();
        return Send(request, reinterpret_cast<WPARAM>(&text), &m_entries);
    }
    const BrowserAddressEntry& Entry(int index) const
    {
        return *static_cast<const BrowserAddressEntry*>(m_entries[index]);
    }
    void Add(const char* device, const char* text, uint32_t number, const char* comment)
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_DeviceText = device;
        entry->m_AddressText = text;
        entry->m_Address.m_AddressNumber = number;
        entry->m_Comment = comment;
        m_entries.Add(entry);
    }

    TempFolder m_folder;
    std::string m_definitionFile;
    int32_t m_stationPrefix = 0;
    CPtrArray m_entries;
    // Declared after the fields their handlers use, so the windows are destroyed before those
    // fields.
    RecordingWindow m_database;
    RecordingWindow m_projects;
};

// The address comes from the second column: the first line says X1, then X12.3, and the entry
// reads IN 12-3. X is renamed by the import section and the dot becomes a hyphen. D has no rule
// and keeps its name.
TEST_P(AddressCommentRequestTest, AUtf16TabFileIsReadWithTheControllersImportSection)
{
    const std::string path = m_folder.Write("Tool.txt", Utf16("X1\tX12.3\tMotor on\r\nD7\tD7\tSpeed\r\n"));
    ASSERT_EQ(Read(path), 1);
    ASSERT_EQ(m_entries.GetSize(), 2);
    EXPECT_EQ(Entry(0).m_AddressText, "IN 12-3");
    EXPECT_EQ(Entry(0).m_DeviceText, "IN");
    EXPECT_EQ(Entry(0).m_Comment, "Motor on");
    EXPECT_EQ(Entry(1).m_AddressText, "D 7");

    const std::string ansi = m_folder.Write("Ansi.txt", "X1\tX12.3\tMotor on\r\n");
    ASSERT_EQ(Read(ansi), 1);
    // Reading appends to the array instead of replacing it, so the single line of the ANSI file
    // lands at index 2.
    ASSERT_EQ(m_entries.GetSize(), 3);
    EXPECT_EQ(Entry(2).m_AddressText, "IN 12-3");
}

TEST_P(AddressCommentRequestTest, AWrittenFileReadsBackToTheSameAddresses)
{
    Add("IN", "IN 12-3", 0x12, "Motor on");
    Add("D", "D 100", 100, "Speed");
    const std::string path = m_folder.File("Out.txt");
    ASSERT_EQ(Write(path), 1);
    // The export section turns IN back into X, and the same address text fills both of the first
    // two columns.
    EXPECT_EQ(TempFolder::Read(path), "X12.3\tX12.3\tMotor on\r\nD100\tD100\tSpeed\r\n");

    ASSERT_EQ(Read(path), 1);
    // Two entries added by hand plus two read back; the copies start at index 2.
    ASSERT_EQ(m_entries.GetSize(), 4);
    EXPECT_EQ(Entry(2).m_AddressText, "IN 12-3");
    EXPECT_EQ(Entry(2).m_Comment, "Motor on");
    EXPECT_EQ(Entry(3).m_AddressText, "D 100");
}

// The two directions differ without definitions: reading answers 0 and adds nothing, while writing
// succeeds and keeps the device name, so IN 12-3 is written as IN12.3 and not as X12.3.
TEST_P(AddressCommentRequestTest, WithoutADefinitionFileTheReadFailsAndTheWriteKeepsTheNames)
{
    m_definitionFile.clear();
    const std::string path = m_folder.Write("Tool.txt", "X1\tX12.3\tMotor on\r\n");
    EXPECT_EQ(Read(path), 0);
    EXPECT_EQ(m_entries.GetSize(), 0);

    Add("IN", "IN 12-3", 0x12, "Motor on");
    ASSERT_EQ(Write(path), 1);
    EXPECT_EQ(TempFolder::Read(path), "IN12.3\tIN12.3\tMotor on\r\n");
}

TEST_P(AddressCommentRequestTest, TheStationPrefixFlagOfTheProjectRefusesLinesWithoutAStation)
{
    m_stationPrefix = 1;
    const std::string path = m_folder.Write("Tool.txt", "3:X1\tX12.3\tMotor on\r\nD7\tD7\tSpeed\r\n");
    EXPECT_EQ(Read(path), 0);
    // A refused line makes the answer 0 but does not undo earlier ones: the entry from the first
    // line, which has station 3, stays in the array. An answer of 0 therefore does not mean the
    // array is unchanged.
    ASSERT_EQ(m_entries.GetSize(), 1);
    EXPECT_EQ(Entry(0).m_AddressText, "3:IN 12-3");
}

// The read lacks its path and the write lacks its entry array, so each request is tried with a
// different parameter missing.
TEST_P(AddressCommentRequestTest, MissingParametersAnswerZero)
{
    EXPECT_EQ(Send(WM_SER_READ_ITEM_LIST, 0, &m_entries), 0);
    CString path = m_folder.File("None.txt").c_str();
    EXPECT_EQ(Send(WM_SER_WRITE_ITEM_LIST, reinterpret_cast<WPARAM>(&path), nullptr), 0);
}

// The suffix is chosen by comparing addresses, which relies on Seva470Build returning the same
// object on each call.
INSTANTIATE_TEST_SUITE_P(BothLibraries, AddressCommentRequestTest,
                         ::testing::Values(&Seva470Build(), &SevaCurrentBuild()),
                         [](const ::testing::TestParamInfo<const SerializerBuild*>& info)
                         { return info.param == &Seva470Build() ? "Version470" : "Current"; });
} // namespace AddressCommentRequestTests
