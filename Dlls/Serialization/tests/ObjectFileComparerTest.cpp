// The object file comparison (1105) through both installed serializers' slots: the entries of the
// project and compare folders by kind and number, their colours and icons, files told apart by their
// last byte, unreadable files counted as differing, and base screens told by the file name alone.
#include "InstalledSerializers.h"

#include <tuple>
#include <vector>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Screens/ObjectFileComparison.h"

namespace ObjectFileComparerTests
{
// An object file: its 56-byte header with the number at offset 2, then a body byte.
std::string ObjectFile(uint16_t number, char body)
{
    return ExpectedBytes()
        .U8(1)
        .U8(0)
        .U16(number)
        .Raw(std::string(52, '\0'))
        .Raw(std::string(1, body))
        .Bytes();
}

using Row =
    std::tuple<std::string, int32_t, int32_t, int32_t, COLORREF>; // number text, kind, sequence, icon, colour

class ObjectFileComparerTest : public InstalledSerializers
{
protected:
    ObjectFileComparerTest()
        : m_hub(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_HUB_GET_COMPARE_FOLDER || m_compareFolder.empty())
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = m_compareFolder.c_str();
                  return 1;
              })
    {
    }
    // The libraries register through the process's hub first; then the hub's compare folder is ours.
    void SetUp() override
    {
        InstalledSerializers::SetUp();
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    }
    std::vector<Row> Compare(int slot)
    {
        ObjectFileComparison list;
        EXPECT_EQ(SendTo(slot, WM_SER_LIST_OBJECT_FILES, nullptr, &list), 1) << slot;
        std::vector<Row> rows;
        for (int i = 0; i < list.GetCount(); ++i)
        {
            const ObjectFileCompareEntry& entry = list.At(i);
            rows.emplace_back(static_cast<LPCSTR>(entry.m_NumberText), entry.m_Kind, entry.m_Sequence,
                              entry.m_Icon, entry.m_Colour);
        }
        return rows;
    }

    TempFolder m_other;
    std::string m_compareFolder = m_other.Path();
    RecordingWindow m_hub;
};

const COLORREF kBlue = 16711680;
const COLORREF kGreen = 65280;
const COLORREF kRed = 255;

TEST_F(ObjectFileComparerTest, EntriesStandByKindAndNumberWithTheirResultsColours)
{
    m_project.Write("BS0002.o2f", ObjectFile(2, 'a'));
    m_project.Write("BS0001.o2f", ObjectFile(1, 'a'));
    m_other.Write("BS0001.o2f", ObjectFile(1, 'a'));
    m_other.Write("PS0001.o2f", ObjectFile(1, 'a'));
    const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
    const std::vector<Row> expected = {{"1", 0, 1, 2, kBlue}, {"2", 0, 2, 9, kGreen}, {"1", 1, 3, 10, grey}};
    for (int slot : kSlots)
        EXPECT_EQ(Compare(slot), expected) << slot;
}

TEST_F(ObjectFileComparerTest, FilesDifferingInTheirLastByteOrUnreadableDiffer)
{
    m_project.Write("BS0003.o2f", ObjectFile(3, 'a'));
    m_other.Write("BS0003.o2f", ObjectFile(3, 'b'));
    m_project.Write("PS0004.o2f", ObjectFile(4, 'a'));
    m_other.Write("PS0004.o2f", ObjectFile(4, 'a'));
    m_project.Write("System.s2f", ObjectFile(0, 's'));
    m_other.Write("System.s2f", ObjectFile(0, 's'));
    const std::vector<Row> readable = {{"3", 0, 1, 5, kRed}, {"4", 1, 2, 3, kBlue}, {"0", 18, 0, 7, kBlue}};
    EXPECT_EQ(Compare(SLOT_CURRENT_SERIALIZER), readable);

    // Held open without sharing, both copies of the popup and of the settings cannot be read.
    std::vector<HANDLE> held;
    for (const std::string& path :
         {m_project.File("PS0004.o2f"), m_other.File("PS0004.o2f"), m_other.File("System.s2f")})
        held.push_back(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    for (HANDLE file : held)
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const std::vector<Row> unreadable = {{"3", 0, 1, 5, kRed}, {"0", 1, 2, 6, kRed}, {"0", 18, 0, 12, kRed}};
    EXPECT_EQ(Compare(SLOT_SERIALIZER), unreadable);
    for (HANDLE file : held)
        ::CloseHandle(file);
}

TEST_F(ObjectFileComparerTest, OnlyTheFileNameTellsABaseScreen)
{
    ASSERT_TRUE(::CreateDirectoryA(m_project.File("bsProject").c_str(), nullptr));
    m_folder = m_project.File("bsProject\\");
    const std::string popup = m_folder + "PS0003.o2f";
    ASSERT_NE(TempFolder::Read(m_project.Write("bsProject\\PS0003.o2f", ObjectFile(3, 'a'))), "");
    const std::vector<Row> expected = {{"3", 1, 1, 11, kGreen}};
    for (int slot : kSlots)
        EXPECT_EQ(Compare(slot), expected) << slot;
    ::DeleteFileA(popup.c_str());
    ::RemoveDirectoryA(m_folder.c_str());
}

// The Rask current-format serializer lists the same files under its number 1101 and answers no 1105.
TEST_F(ObjectFileComparerTest, TheRaskCurrentSerializerListsThemAt1101)
{
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    UseCurrentSerializer("Rask\\RaskSerialization.dll");
    m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    m_project.Write("BS0001.o2f", ObjectFile(1, 'a'));
    m_other.Write("BS0001.o2f", ObjectFile(1, 'b'));
    const std::vector<Row> expected = {{"1", 0, 1, 5, kRed}};
    ObjectFileComparison list;
    EXPECT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_LIST_OBJECT_FILES, nullptr, &list), 0);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, 1101, nullptr, &list), 1);
    ASSERT_EQ(list.GetCount(), 1);
    const ObjectFileCompareEntry& entry = list.At(0);
    EXPECT_EQ(Row(static_cast<LPCSTR>(entry.m_NumberText), entry.m_Kind, entry.m_Sequence, entry.m_Icon, entry.m_Colour),
              expected[0]);
}

// The screens as a project keeps them, named by the project database ("B" and "W", the number, its
// screen extension), are set beside each other too: the kind by the prefix, the number by the name;
// another file of that extension is no screen.
TEST_F(ObjectFileComparerTest, TheProjectsOwnScreenFilesAreComparedByTheirNames)
{
    RecordingWindow database(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            const char* const prefixes[] = {"B", "W"};
            if (message == WM_PDB_GET_SCREEN_EXTENSION)
                *reinterpret_cast<CString*>(lParam) = "SCS";
            else if (message == WM_PDB_GET_KIND_TEXT && wParam < 2)
                *reinterpret_cast<CString*>(lParam) = prefixes[wParam];
            else
                return 0;
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    m_project.Write("B0001.SCS", "moved part");
    m_other.Write("B0001.SCS", "part");
    m_project.Write("B0002.SCS", "same");
    m_other.Write("B0002.SCS", "same");
    m_other.Write("W0003.SCS", "popup");
    m_project.Write("Other.SCS", "no screen");
    m_project.Write("BS0004.o2f", ObjectFile(4, 'a'));
    const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
    const std::vector<Row> expected = {
        {"1", 0, 2, 5, kRed}, {"2", 0, 3, 2, kBlue}, {"4", 0, 1, 9, kGreen}, {"3", 1, 4, 10, grey}};
    EXPECT_EQ(Compare(SLOT_CURRENT_SERIALIZER), expected);
}

TEST_F(ObjectFileComparerTest, WithoutACompareFolderNothingIsCompared)
{
    m_project.Write("BS0001.o2f", ObjectFile(1, 'a'));
    m_compareFolder.clear();
    ObjectFileComparison list;
    for (int slot : kSlots)
    {
        EXPECT_EQ(SendTo(slot, WM_SER_LIST_OBJECT_FILES, nullptr, &list), 0) << slot;
        EXPECT_EQ(list.GetCount(), 0) << slot;
    }
}
} // namespace ObjectFileComparerTests
