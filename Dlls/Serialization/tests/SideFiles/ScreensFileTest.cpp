// The screen list file through both installed serializers' slots: 1040 writes "Screens.dat" from a
// screen list, 1041 reads it back and hands the screens to the project manager (a recording window
// that keeps a copy of what it is given); the font manager turns font numbers into codes and back.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "CIniFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "UnscrambledIniFile.h"

namespace
{
// Saves screen lists to a scrambled ini file in a temporary folder and loads them again, with
// windows playing the project manager and the font manager. Fill builds a list of three groups,
// Save and Load send it through a serializer's slot, and the project manager's window copies what
// a load hands over into m_added, where the tests look at it. Other tests read the unscrambled
// keys directly, or write damaged files with WriteScrambled and check that nothing is handed on.
constexpr int kFontCodeOffset = 100; // the font manager double's code of font n is n + 100

using Line = std::tuple<const char*, const char*, const char*>; // section, key, value

// Sets up the slots first and then loads both serializers, so that the two windows are in place
// before a serializer can ask for them.
class ScreensFileTest : public ::testing::Test
{
protected:
    ScreensFileTest()
        : m_projects(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PM_GET_PROJECT_FOLDER)
                      *reinterpret_cast<CString*>(lParam) = m_projectFolder.c_str();
                  else if (message == WM_PM_ADD_SCREENS)
                      m_added.CopyFrom(*reinterpret_cast<CScreenIndexRecord*>(lParam));
                  else
                      return 0;
                  // Both messages give this answer. With m_addAnswer at 0 the folder request also
                  // returns 0, although its string has been filled in.
                  return m_addAnswer;
              }),
          m_fonts(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_FONT_DESCRIBE_FONT_TYPE)
                  {
                      // The record is changed in place: font number 3 goes in and code 103 comes
                      // out in its stead. The code is cut to one byte, so this double serves font
                      // numbers up to 155.
                      auto& request = *reinterpret_cast<ScreenRecord*>(lParam);
                      PanelFontRequest::WriteFontType(
                          request,
                          static_cast<uint8_t>(PanelFontRequest::FontNumber(request) + kFontCodeOffset));
                      return 1;
                  }
                  if (message != WM_FONT_FIND_NUMBER_OF_TYPE)
                      return 0;
                  *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - kFontCodeOffset;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
    }
    // The members are destroyed after this body, so the serializers are unloaded while the slot
    // table and the windows still exist.
    ~ScreensFileTest() override
    {
        AfxFreeLibrary(m_version470);
        AfxFreeLibrary(m_current);
    }

    LRESULT Save(int slot, const CScreenIndexRecord& list)
    {
        return SendToSlot(slot, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list));
    }
    LRESULT Load(int slot)
    {
        CString folder = m_folder.Path().c_str();
        // Emptied before each load, so that a load which hands nothing on cannot be mistaken for a
        // good one by the list an earlier load left here.
        m_added = CScreenIndexRecord();
        return SendToSlot(slot, WM_SER_LOAD_SCREENS_FILE, 26, reinterpret_cast<LPARAM>(&folder));
    }
    std::string FilePath() const { return m_folder.File("Screens.dat"); }
    // Lines are written in order, and the damage cases need a later line with the same section and
    // key to replace the earlier value. An ASSERT that fails here leaves this helper but not the
    // calling test.
    void WriteScrambled(const std::vector<Line>& lines) const
    {
        CIniFile file(FilePath().c_str(), 1);
        file.SetWholeFileMode(TRUE);
        ASSERT_TRUE(file.Open(TRUE));
        for (const auto& [section, key, value] : lines)
            file.WriteString(key, value, section);
        file.Save();
    }

    static ScreenFileRequest* Screen(int32_t kind, int32_t number)
    {
        auto* screen = new ScreenFileRequest;
        screen->m_ScreenKind = kind;
        screen->m_ScreenNumber = number;
        // The width and the file name follow from the number, so a screen that came back in the
        // wrong place would show: number 1 gives 641 and "B0001.dat". Numbers start again at 1 for
        // the popups, so the first popup shares both with the first base screen.
        screen->m_Width = 640 + number;
        screen->m_Height = 480;
        screen->m_Font = 3;
        screen->m_FileName.Format("B%04d.dat", number);
        return screen;
    }
    // Groups of base screens, popups and one library screen.
    static void Fill(CScreenIndexRecord& list, int baseScreens)
    {
        // A group start is the index of the group's first screen, so it must be added before that
        // group's screens are. With 450 base screens the starts are 0, 450 and 452, and the total
        // is 453.
        list.m_GroupStarts.Add(0);
        for (int i = 1; i <= baseScreens; ++i)
            list.AddScreen(Screen(0, i));
        list.m_GroupStarts.Add(static_cast<DWORD>(list.GetCount()));
        list.AddScreen(Screen(1, 1));
        list.AddScreen(Screen(1, 2));
        list.m_GroupStarts.Add(static_cast<DWORD>(list.GetCount()));
        list.AddScreen(Screen(2, 0));
        list.m_Total = static_cast<uint32_t>(list.GetCount());
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    // Initialised from m_folder, which therefore has to be declared above it. Tests that need a
    // project without a folder empty this string.
    std::string m_projectFolder = m_folder.Path();
    RecordingWindow m_projects;
    RecordingWindow m_fonts;
    CScreenIndexRecord m_added;
    LRESULT m_addAnswer = 1;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version470 = nullptr;
};

TEST_F(ScreensFileTest, EachSerializerReadsBackTheListItWrote)
{
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(m_version470, nullptr);
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        CScreenIndexRecord list;
        Fill(list, 450);
        // Indexes count from 0 over the whole list, so 450 is the first popup, right behind the
        // 450 base screens.
        ScreenFileRequest& popup = *list.GetScreen(450);
        popup.m_Title = " Line, 2  east ";
        popup.m_ZoomFactor = 1.5f;
        popup.m_TitleFromText = 1;
        popup.m_TitleTextId = 40123;
        popup.m_ObjectLists.m_field1[COUNT_CALD] = 2;
        popup.m_ObjectLists.m_field1[COUNT_CPA] = 17;
        popup.m_ObjectLists.m_field6[0] = 9;      // "CVT"
        popup.m_ObjectLists.m_field3 = 4;         // "CTS"
        popup.m_ObjectLists.m_field2 = "Lamp, 3"; // "VPN"
        // The map is keyed by part type and holds counts. Types 526 and 501 have a stored index
        // and return as themselves; 999 has none, so its count of 1 survives but its type comes
        // back as -1.
        popup.m_ValueMap.SetAt(526, 12);
        popup.m_ValueMap.SetAt(501, 3);
        popup.m_ValueMap.SetAt(999, 1);
        ASSERT_EQ(Save(slot, list), 1) << slot;

        ASSERT_EQ(Load(slot), 1) << slot;
        ASSERT_EQ(m_added.GetCount(), 453) << slot;
        EXPECT_EQ(m_added.m_Total, 453u);
        ASSERT_EQ(m_added.m_GroupStarts.GetSize(), 3);
        EXPECT_EQ(m_added.m_GroupStarts[1], 450u);
        EXPECT_EQ(m_added.m_GroupStarts[2], 452u);
        for (int i = 0; i < 450; ++i)
        {
            const ScreenFileRequest& back = *m_added.GetScreen(i);
            ASSERT_EQ(back.m_ScreenNumber, i + 1) << "the write-outs after 200 and 400 screens lose none";
            EXPECT_EQ(back.m_Width, 641 + i);
        }
        const ScreenFileRequest& back = *m_added.GetScreen(450);
        EXPECT_EQ(back.m_ScreenKind, 1);
        EXPECT_STREQ(back.m_Title, " Line, 2  east ") << "a name with commas and blanks stays whole";
        EXPECT_FLOAT_EQ(back.m_ZoomFactor, 1.5f);
        EXPECT_EQ(back.m_Font, 3u);
        EXPECT_EQ(back.m_TitleFromText, 1u);
        EXPECT_EQ(back.m_TitleTextId, 40123u);
        EXPECT_EQ(back.m_ObjectLists.m_field1[COUNT_CALD], 2u);
        EXPECT_EQ(back.m_ObjectLists.m_field1[COUNT_CPA], 17u);
        EXPECT_EQ(back.m_ObjectLists.m_field6[0], 9u);
        EXPECT_EQ(back.m_ObjectLists.m_field3, 4u);
        EXPECT_STREQ(back.m_ObjectLists.m_field2, "Lamp, 3");
        EXPECT_STREQ(back.m_FileName, "B0001.dat");
        // Lookup fills this in only when the key is present, so it is read after the call has
        // succeeded.
        uint16_t count = 0;
        EXPECT_TRUE(back.m_ValueMap.Lookup(526, count) && count == 12);
        EXPECT_TRUE(back.m_ValueMap.Lookup(501, count) && count == 3);
        EXPECT_TRUE(back.m_ValueMap.Lookup(static_cast<uint32_t>(-1), count) && count == 1)
            << "a type without a stored index comes back unknown";
        EXPECT_EQ(m_added.GetScreen(451)->m_Title, CString()) << "the title of one screen is its own";
        EXPECT_EQ(m_added.GetScreen(452)->m_ScreenKind, -1) << "a library group reads back without a kind";
    }
}

TEST_F(ScreensFileTest, TheFileHoldsTheGroupsAndScreensUnderTheirKeys)
{
    CScreenIndexRecord list;
    Fill(list, 2);
    // With two base screens, index 2 is the first popup, which is the first screen of group 2 and
    // so section "T2-1".
    list.GetScreen(2)->m_Title = "Alarm";
    list.GetScreen(2)->m_ZoomFactor = 1.5f;
    list.GetScreen(2)->m_ValueMap.SetAt(526, 7);
    ASSERT_EQ(Save(SLOT_CURRENT_SERIALIZER, list), 1);

    const UnscrambledIniFile file(FilePath());
    ASSERT_TRUE(file.read);
    // Five screens are two base screens, two popups and one library screen, in three groups. A
    // group stores its kind as a code: base kind 0 as 1, popup kind 1 as 7 and library kind 2 as
    // 0. That 0 is why a library group reads back without a kind.
    EXPECT_EQ(file.sections.at("SCR"), (UnscrambledIniFile::Keys{{"SC", "5"}, {"STC", "3"}}));
    EXPECT_EQ(file.sections.at("T1"), (UnscrambledIniFile::Keys{{"C", "2"}, {"STV", "1"}}));
    EXPECT_EQ(file.Value("T2", "STV"), "7");
    EXPECT_EQ(file.Value("T3", "STV"), "0");
    // The whole section is compared, so an additional key fails the test as much as a missing one.
    // Font 3 is stored as its code 103, and "25,7" is the stored index of part type 526 followed
    // by its count.
    const UnscrambledIniFile::Keys popup = {
        {"SNO", "1"},    {"ST", "Alarm"}, {"ZF", "1.5"},        {"Width", "641"}, {"Height", "480"},
        {"Font", "103"}, {"UTB", "0"},    {"TEXTID", "0"},      {"SD", "0"},      {"CVD", "0"},
        {"CVT", "0"},    {"COOS", "0"},   {"CSS", "0"},         {"CPM", "0"},     {"CLD", "0"},
        {"CND", "0"},    {"CALD", "0"},   {"CALGD", "0"},       {"CVIDD", "0"},   {"CCIAE", "0"},
        {"CICI", "0"},   {"CINI", "0"},   {"CIND", "0"},        {"CNIAE", "0"},   {"CP", "0"},
        {"CPA", "0"},    {"CRD", "0"},    {"CWD", "0"},         {"CTD", "0"},     {"CTS", "0"},
        {"VPN", ""},     {"CPT", "1"},    {"SFN", "B0001.dat"}, {"CPT-1", "25,7"}};
    EXPECT_EQ(file.sections.at("T2-1"), popup);
    EXPECT_FALSE(file.Has("T1-1", "ST")) << "an empty name is not written";
    EXPECT_EQ(file.sections.count("T4"), 0u);
}

TEST(ScreensFileIndexes, PartTypesAndTheirStoredIndexes)
{
    // The stored indexes run on without a gap where the type numbers skip: 524 has 24 and 526 has
    // 25, because 525 is no part type. An index that moved would give the parts in existing files
    // another type.
    const struct
    {
        uint32_t type;
        int32_t index;
    } cases[] = {{501, 1}, {524, 24}, {526, 25}, {530, 26}, {531, 27}, {535, 28}, {536, 29}, {543, 30}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(ScreensFile::IndexOfPartType(c.type), c.index) << c.type;
        EXPECT_EQ(ScreensFile::PartTypeOfIndex(c.index), c.type) << c.index;
    }
    // Types outside the table or in its gap give 0, and 0 is not a valid index either, so such a
    // type turns into -1 on the way back.
    for (uint32_t type : {0u, 500u, 525u, 544u})
        EXPECT_EQ(ScreensFile::IndexOfPartType(type), 0) << type;
    for (int32_t index : {0, 31, -1})
        EXPECT_EQ(ScreensFile::PartTypeOfIndex(index), static_cast<uint32_t>(-1)) << index;
}

TEST_F(ScreensFileTest, AMissingFileIsAnEmptyListAndIsNotMade)
{
    EXPECT_EQ(Load(SLOT_SERIALIZER), 1);
    // The load answers 1 although no screens were handed over, so the answer alone does not tell a
    // missing file from a loaded list.
    EXPECT_EQ(m_projects.Count(WM_PM_ADD_SCREENS), 0);
    EXPECT_EQ(GetFileAttributesA(FilePath().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ScreensFileTest, WithoutAProjectFolderNothingIsWrittenOrRead)
{
    CScreenIndexRecord list;
    Fill(list, 1);
    // Saves take the folder from the project manager, and so does the load below, which passes a
    // null folder. An empty folder must stop both, since the bare file name would point into the
    // current directory.
    m_projectFolder.clear();
    EXPECT_EQ(Save(SLOT_CURRENT_SERIALIZER, list), 0);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 26, 0), 0);
    EXPECT_EQ(GetFileAttributesA("Screens.dat"), INVALID_FILE_ATTRIBUTES) << "nothing in the current folder";
}

TEST_F(ScreensFileTest, TheLoadAnswersWhatTheProjectManagerAnswers)
{
    CScreenIndexRecord list;
    Fill(list, 1);
    ASSERT_EQ(Save(SLOT_SERIALIZER, list), 1);
    m_addAnswer = 0;
    EXPECT_EQ(Load(SLOT_SERIALIZER), 0);
    // The count shows that the 0 is the project manager's own answer to the screens and not an
    // earlier refusal by the load.
    EXPECT_EQ(m_projects.Count(WM_PM_ADD_SCREENS), 1);
}

TEST_F(ScreensFileTest, ADamagedFileAnswers0AndHandsNothingOn)
{
    // The smallest list that covers all the counts: one group of two screens, the second with one
    // part entry. "1,4" is stored index 1, type 501, counted four times.
    const std::vector<Line> good = {{"SCR", "SC", "2"},   {"SCR", "STC", "1"},     {"T1", "C", "2"},
                                    {"T1", "STV", "1"},   {"T1-1", "SNO", "1"},    {"T1-2", "SNO", "2"},
                                    {"T1-2", "CPT", "1"}, {"T1-2", "CPT-1", "1,4"}};
    // The change lines override or add to the good file. Three screens are claimed where two
    // sections exist, a group of 3 stands in a list of 2, "CPT" promises a second entry that is
    // not there, and the entry "1" lacks the count behind its comma.
    const struct
    {
        const char* what;
        std::vector<Line> change;
    } cases[] = {
        {"the list counts more screens than its sections", {{"SCR", "SC", "3"}}},
        {"a group counts more screens than the list", {{"T1", "C", "3"}, {"SCR", "SC", "2"}}},
        {"a negative group count", {{"T1", "C", "-1"}}},
        {"a negative list count", {{"SCR", "STC", "-4"}}},
        {"more part counts than entries", {{"T1-2", "CPT", "2"}}},
        {"a part count without its count", {{"T1-2", "CPT-1", "1"}}},
    };
    WriteScrambled(good);
    ASSERT_EQ(Load(SLOT_CURRENT_SERIALIZER), 1) << "the undamaged file reads";
    EXPECT_EQ(m_added.GetCount(), 2);
    for (const auto& c : cases)
    {
        std::vector<Line> lines = good;
        lines.insert(lines.end(), c.change.begin(), c.change.end());
        // Without this the keys of the previous case could stay in the file and a case would fail
        // for the wrong reason.
        DeleteFileA(FilePath().c_str());
        WriteScrambled(lines);
        // Forgets the hand-over of the undamaged file, which would otherwise be counted below.
        m_projects.Clear();
        for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
            EXPECT_EQ(Load(slot), 0) << c.what;
        EXPECT_EQ(m_projects.Count(WM_PM_ADD_SCREENS), 0) << c.what;
    }
}

TEST_F(ScreensFileTest, ASaveThatCannotFinishKeepsTheOldFile)
{
    CScreenIndexRecord list;
    Fill(list, 3);
    ASSERT_EQ(Save(SLOT_SERIALIZER, list), 1);
    const std::string before = TempFolder::Read(FilePath());
    ASSERT_FALSE(before.empty());

    // Makes the new list differ from the saved one, so that a save which did go through would
    // change the file's bytes.
    list.GetScreen(0)->m_ScreenNumber = 77;
    ASSERT_TRUE(CreateDirectoryA((FilePath() + ".new").c_str(), nullptr)) << "the side file cannot be made";
    MessageBoxAnswerer boxes;
    EXPECT_EQ(Save(SLOT_SERIALIZER, list), 0);
    EXPECT_EQ(boxes.Count(), 1u) << "the file error is told";
    // Removed before the next save, so that the refusal below comes from the group start and not
    // from the blocked side file.
    RemoveDirectoryA((FilePath() + ".new").c_str());
    EXPECT_EQ(TempFolder::Read(FilePath()), before);

    // The list holds 3 + 2 + 1 = 6 screens, so a group starting at 99 has no first screen.
    list.m_GroupStarts.Add(99);
    EXPECT_EQ(Save(SLOT_SERIALIZER, list), 0) << "a group starting past the list";
    EXPECT_EQ(TempFolder::Read(FilePath()), before);
}
} // namespace
