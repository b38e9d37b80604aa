// The part designs' side file through both installed serializers' slots: a golden file from the
// layout table (designs in ascending number whatever order they are listed in, names padded to a
// four-byte boundary, the index offsets), the usage pairs read back from each entry's last six bytes,
// the answers when the representation manager does not know a design, a full disk, and a table of
// damaged files that restore nothing.
#include "InstalledSerializers.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/Designs/DesignDataRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Service/CTextFileWorker.h"
#include "SideFiles/RepresentationSideFile.h"

namespace RepresentationSideFileTests
{
// Drives saves and loads of the design side file against windows that play the project database,
// the string texts and the representation manager. A save asks the design double for its list and
// then for the records, and the file is compared byte for byte with one built by hand. A load
// sends the usage pairs to the double, which gathers them in m_restored; that list grows from load
// to load, so tests that load in a loop clear it first. The last fixture puts the installed
// manager in the double's place.
struct Design
{
    uint16_t valueA;
    uint16_t valueB;
    const char* name;
    // The word and the value are the usage pair that closes a design's entry. They reach the
    // record in different steps: the value with the header in Fill, the word with the figures in
    // FillFigures, so a save that skipped the second step would write a wrong pair.
    int16_t usageWord;
    int32_t usageValue;
    std::vector<uint32_t> firstKinds;
};

// The representation manager as the side file sees it: the designs in use in the order it lists them,
// each filled in two steps as the real one does (kinds and header, then the figures and usage word).
class RepresentationDouble
{
public:
    RepresentationDouble()
        : m_window(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // For WM_REP_SET_DESIGN_USE lParam is a plain number and not an address, so this
                  // pointer may be followed only in the record and figures branches below.
                  auto* design = reinterpret_cast<DesignDataRecord*>(lParam);
                  if (message == WM_REP_LIST_USED_DESIGNS)
                  {
                      for (const auto& [number, unused] : m_listed)
                          reinterpret_cast<CDWordArray*>(wParam)->Add(number);
                      return m_listAnswer;
                  }
                  if (message == WM_REP_SET_DESIGN_USE)
                  {
                      m_restored.emplace_back(static_cast<uint32_t>(wParam), static_cast<int32_t>(lParam));
                      return 1;
                  }
                  const Design* known = Find(static_cast<uint32_t>(wParam));
                  if (known == nullptr)
                      return 0;
                  if (message == WM_REP_GET_DESIGN_RECORD)
                      return Fill(*known, *design);
                  if (message == WM_REP_GET_DESIGN_FIGURES)
                      return FillFigures(*known, *design);
                  return 0;
              })
    {
    }
    const Design* Find(uint32_t number) const
    {
        // The list hands out the full 32-bit number, but a design is found by its low 16 bits: the
        // one listed as 0x10003 answers to 3, and a request for 0x10003 itself finds nothing.
        for (const auto& [listed, design] : m_listed)
            if ((listed & 0xFFFF) == number && design.name != nullptr)
                return &design;
        return nullptr;
    }
    static LRESULT Fill(const Design& known, DesignDataRecord& design)
    {
        design.m_ValueA = known.valueA;
        design.m_ValueB = known.valueB;
        design.m_Text = known.name;
        design.m_NumberA = known.usageValue;
        design.m_ByteA = static_cast<uint8_t>(known.firstKinds.size());
        for (uint32_t kind : known.firstKinds)
            design.m_FirstKinds.Add(kind);
        return 1;
    }
    static LRESULT FillFigures(const Design& known, DesignDataRecord& design)
    {
        design.m_NumberB = known.usageWord;
        // Fill adds kinds but no figures, so the figure records must have been put into the array
        // between the two requests. The cast holds because the one kind in these tests that gets a
        // record, 0, is a line.
        for (int i = 0; i < design.m_FirstFigures.GetSize(); ++i)
        {
            auto* line = static_cast<ColouredFigureRecord*>(design.m_FirstFigures[i]);
            line->m_DesignX = 5;
            line->m_DesignY = 6;
            line->m_DesignWidth = 21;
            line->m_DesignHeight = 11;
            line->m_DesignFlags = 0x80;
            line->m_DesignAttributeA = 0xA1;
            line->m_DesignAttributeB = 0xB2;
            line->m_DesignAttributeC = 0xC3;
            line->m_StartPoint = CPoint(30, 40);
            line->m_EndPoint = CPoint(-3, 4);
        }
        return 1;
    }

    // A listed design without a name is one the manager does not know.
    std::vector<std::pair<uint32_t, Design>> m_listed;
    LRESULT m_listAnswer = 1;
    std::vector<std::pair<uint32_t, int32_t>> m_restored;
    // Declared last, so the lists its callback uses are built before the window and destroyed
    // after it.
    RecordingWindow m_window;
};

class RepresentationSideFileTest : public InstalledSerializers
{
protected:
    // The database double supplies the extension that makes the side file's name end in "dsg". The
    // string double puts the requested number into its text, so a test can tell from a message box
    // which text was asked for.
    RepresentationSideFileTest()
        : m_database(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_DESIGN_FILE_EXTENSION)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = "dsg";
                  return 1;
              }),
          m_strings(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_STR_GET_MESSAGE_TEXT)
                      return 0;
                  reinterpret_cast<CString*>(lParam)->Format("text %u", static_cast<unsigned>(wParam));
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.m_window.Handle());
    }
    std::string File() const { return m_project.File("Line4.dsg"); }
    void ListThreeDesigns()
    {
        // Listed as 12, 7 and 3 so that a save which kept the listing order would fail. The name
        // lengths 4, 1 and 2 need different padding, and design 3 brings the only elements.
        m_designs.m_listed = {{12, {0x0102, 0x0304, "Pump", 6, -9, {}}},
                              {7, {1, 2, "X", 4, 0x01020304, {}}},
                              {0x10003, {0x1234, 0xFFFE, "Ab", 2, 5, {0, 77}}}};
    }

    RecordingWindow m_database;
    RecordingWindow m_strings;
    RepresentationDouble m_designs;
};

// Designs 3 ("Ab", one line and an element kind without a record), 7 ("X") and 12 ("Pump").
std::string ThreeDesignsFile()
{
    // The head size counts itself and the index: 4 + 3 * 8 = 28. An index entry is the number, a
    // zero word and an offset counted from the end of the head. Design 3 takes 12 fixed bytes, 32
    // for its line and 12 for name and usage pair, so design 7 starts at 56; that one takes 12 + 8
    // = 20, so design 12 starts at 76.
    ExpectedBytes bytes;
    bytes.I32(28).I16(3).I16(0).I32(0).I16(7).I16(0).I32(56).I16(12).I16(0).I32(76);
    // 0xFFFE is written here as -2, the same 16 bits. Of the two kinds listed only the line is
    // counted, hence 1.
    bytes.I16(3).U8(1).U8(2).I16(0x1234).I16(-2).U8(1).U8(0).I16(0);
    bytes.I32(28).U8(2).U8(2).U8(1).U8(1).I16(5).I16(6).I16(21).I16(11).I16(14).U8(0x80).U8(0);
    bytes.U8(0xA1).U8(0xB2).U8(0).U8(0xC3).I16(30).I16(40).I16(-3).I16(4);
    // The padding is chosen so that the name, its terminator and the six usage bytes together fill
    // a multiple of four: "Ab" gives 3 + 3 + 6 = 12, while "X" gives 2 + 6 = 8 and needs none.
    bytes.Raw("Ab").U32(0).I16(2).I32(5); // a terminator and three padding bytes
    bytes.I16(7).U8(1).U8(2).I16(1).I16(2).U8(0).U8(0).I16(0);
    bytes.Raw("X").U8(0).I16(4).I32(0x01020304); // the terminator alone
    bytes.I16(12).U8(1).U8(2).I16(0x0102).I16(0x0304).U8(0).U8(0).I16(0);
    bytes.Raw("Pump").U16(0).I16(6).I32(-9);
    return bytes.Bytes();
}

// Designs 2 ("B") and 9 ("A"), without elements.
std::string DesignsTwoAndNineFile()
{
    // Two index entries make the head 4 + 2 * 8 = 20. The second offset is also 20, the length of
    // the first entry: 12 fixed bytes, 2 for the name and 6 for the usage pair.
    ExpectedBytes bytes;
    bytes.I32(20).I16(2).I16(0).I32(0).I16(9).I16(0).I32(20);
    bytes.I16(2).U8(1).U8(2).I16(2).I16(2).U8(0).U8(0).I16(0).Raw("B").U8(0).I16(1).I32(1);
    bytes.I16(9).U8(1).U8(2).I16(1).I16(1).U8(0).U8(0).I16(0).Raw("A").U8(0).I16(0).I32(0);
    return bytes.Bytes();
}

TEST_F(RepresentationSideFileTest, DesignsAreWrittenInAscendingNumberAndTheirUsagePairsReadBack)
{
    ListThreeDesigns();
    for (int slot : kSlots)
    {
        m_designs.m_restored.clear();
        ASSERT_EQ(SendTo(slot, WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1) << slot;
        EXPECT_EQ(TempFolder::Read(File()), ThreeDesignsFile()) << slot;

        ASSERT_EQ(SendTo(slot, WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr), 1) << slot;
        // The design number travels in the high word and the usage word in the low word of one
        // argument, the usage value in the other. Design 3 with word 2 therefore arrives as 3 *
        // 65536 + 2.
        const std::vector<std::pair<uint32_t, int32_t>> expected = {
            {3 * 65536 + 2, 5}, {7 * 65536 + 4, 0x01020304}, {12 * 65536 + 6, -9}};
        EXPECT_EQ(m_designs.m_restored, expected) << slot;
    }
}

// Format 2.20 orders the index by the signed design number: 0x8001 (-32767) comes before 3 and 7, where
// the later formats put it last. A design listed twice is written twice, next to each other.
TEST_F(RepresentationSideFileTest, TheSignedOrderPutsTheHighNumbersFirst)
{
    m_designs.m_listed = {{7, {1, 2, "X", 4, 1, {}}}, {0x8001, {1, 1, "N", 0, 0, {}}}, {3, {2, 2, "B", 1, 1, {}}},
                          {7, {1, 2, "X", 4, 1, {}}}};
    DesignFigureLayout signedOrder;
    signedOrder.ordersSignedNumbers = true;
    for (bool isSigned : {true, false})
    {
        ASSERT_EQ(RepresentationSideFile(File().c_str(), isSigned ? signedOrder : DesignFigureLayout()).Save(), 1);
        const std::string written = TempFolder::Read(File());
        std::vector<int16_t> numbers;
        // Walks the four index entries that follow the four-byte head size and takes the number
        // from the first two bytes of each. The low byte is made unsigned first, since a char of
        // 0x80 or more could otherwise be widened with ones and spoil the high byte.
        for (size_t at = 4; at < 4 + 4 * 8; at += 8)
            numbers.push_back(static_cast<int16_t>(static_cast<uint8_t>(written[at]) | (written[at + 1] << 8)));
        EXPECT_EQ(numbers, isSigned ? (std::vector<int16_t>{-32767, 3, 7, 7}) : (std::vector<int16_t>{3, 7, 7, -32767}));
    }
}

TEST_F(RepresentationSideFileTest, NoDesignsInUseWriteAFileHoldingFourThatRestoresNothing)
{
    ASSERT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1);
    // Four is the head size of an empty index, 4 + 0 * 8, so the file is valid and loading it
    // succeeds.
    EXPECT_EQ(TempFolder::Read(File()), ExpectedBytes().I32(4).Bytes());
    EXPECT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr), 1);
    EXPECT_TRUE(m_designs.m_restored.empty());
}

// The answer for the last design number decides; a design the manager does not know is left out.
TEST_F(RepresentationSideFileTest, AnUnknownDesignIsLeftOutAndFailsTheSaveOnlyWhenItIsTheLast)
{
    // A design given as {} has a null name, which Find treats as unknown. "Last" means the highest
    // number after sorting, not the last one listed: in the first case 5 lies between 2 and 9 and
    // is dropped, and in the second 9 is the highest and the save answers 0. A refused save must
    // leave the old file's bytes alone.
    const struct
    {
        const char* label;
        std::vector<std::pair<uint32_t, Design>> listed;
        LRESULT listAnswer;
        LRESULT answer;
        std::string written;
    } cases[] = {
        {"the middle one unknown",
         {{9, {1, 1, "A", 0, 0, {}}}, {5, {}}, {2, {2, 2, "B", 1, 1, {}}}},
         1,
         1,
         DesignsTwoAndNineFile()},
        {"the last one unknown", {{2, {2, 2, "B", 1, 1, {}}}, {9, {}}}, 1, 0, "old file"},
        {"no list", {}, 0, 0, "old file"},
    };
    for (const auto& test : cases)
    {
        m_project.Write("Line4.dsg", "old file");
        m_designs.m_listed = test.listed;
        m_designs.m_listAnswer = test.listAnswer;
        EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), test.answer)
            << test.label;
        EXPECT_EQ(TempFolder::Read(File()), test.written) << test.label;
    }
}

// Ten bytes are too few for the three designs, whose file takes 28 + 56 + 20 + 24 = 128.
uint64_t NoRoom(const CString&)
{
    return 10;
}

TEST_F(RepresentationSideFileTest, TooLittleRoomShowsTextTwoSixtyFourAndKeepsTheOldFile)
{
    ListThreeDesigns();
    m_project.Write("Line4.dsg", "old file");
    // The hook is static and outlives this test, so it is set back right after the save, before
    // the ASSERT below could leave the test early and let later saves see a full disk.
    RepresentationSideFile::s_freeSpace = &NoRoom;
    MessageBoxAnswerer boxes;
    EXPECT_EQ(RepresentationSideFile().Save(), 0);
    RepresentationSideFile::s_freeSpace = &CTextFileWorker::FreeBytesAt;
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "text 264");
    EXPECT_NE(boxes.Last().type & MB_ICONERROR, 0u);
    EXPECT_EQ(TempFolder::Read(File()), "old file");
}

// Every count, offset and length is checked against the file before anything is restored.
TEST_F(RepresentationSideFileTest, DamagedFilesRestoreNothing)
{
    // Ends a file with a complete usage pair, so that the bad offset is the damage in the cases
    // using it and not a missing tail.
    const auto usage = [](ExpectedBytes& bytes) -> ExpectedBytes& { return bytes.I16(2).I32(5); };
    // Each case breaks one bound. The index case claims a head of 4 + 8 * 1000 = 8004 bytes in a
    // file of 12. The offset cases have a sound first entry, so a loader that restored as it went
    // would already have sent design 3 on before meeting 5000 or -30. In the last case four bytes
    // follow the head where a usage pair needs six.
    const struct
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than the head size", ExpectedBytes().I16(4).Bytes()},
        {"a head size below four", ExpectedBytes().I32(0).Raw(std::string(20, '\0')).Bytes()},
        {"a negative head size", ExpectedBytes().I32(-4).Raw(std::string(20, '\0')).Bytes()},
        {"an index past the end", ExpectedBytes().I32(4 + 8 * 1000).I16(3).I16(0).I32(0).Bytes()},
        {"an entry offset past the end",
         usage(ExpectedBytes().I32(20).I16(3).I16(0).I32(0).I16(4).I16(0).I32(5000)).Bytes()},
        {"a negative entry offset",
         usage(ExpectedBytes().I32(20).I16(3).I16(0).I32(0).I16(4).I16(0).I32(-30)).Bytes()},
        {"a last entry too short for its usage pair",
         ExpectedBytes().I32(12).I16(3).I16(0).I32(0).I32(7).Bytes()},
    };
    for (const auto& test : cases)
    {
        m_project.Write("Line4.dsg", test.bytes);
        m_designs.m_restored.clear();
        EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr), 0)
            << test.label;
        EXPECT_TRUE(m_designs.m_restored.empty()) << test.label;
    }
    ::DeleteFileA(File().c_str());
    EXPECT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr), 0)
        << "a missing file";
}

// The installed representation manager in its slot in place of the double.
class RepresentationSideFileWithManagerTest : public RepresentationSideFileTest
{
protected:
    void SetUp() override
    {
        RepresentationSideFileTest::SetUp();
        // The base constructor has already registered the double, so the manager has to be loaded
        // after it to take the slot over.
        m_manager = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_manager, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs when the ASSERT in SetUp failed, and then there is no module to free.
        if (m_manager != nullptr)
            AfxFreeLibrary(m_manager);
        RepresentationSideFileTest::TearDown();
    }
    HINSTANCE m_manager = nullptr;
};

TEST_F(RepresentationSideFileWithManagerTest, TheManagerKeepsTheRestoredUsesAsDesignsInUse)
{
    m_project.Write("Line4.dsg", ThreeDesignsFile());
    ASSERT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr), 1);
    CDWordArray used;
    DesignDataRecord scratch;
    ASSERT_EQ(SendTo(SLOT_REPRESENTATION, WM_REP_LIST_USED_DESIGNS, &used, &scratch), 1);
    std::vector<uint32_t> numbers;
    for (int i = 0; i < used.GetSize(); ++i)
        numbers.push_back(used[i]);
    // The order in which the manager lists its designs is not part of what is tested, so the
    // numbers are sorted before the comparison.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<uint32_t>{3, 7, 12}));
    EXPECT_TRUE(m_designs.m_restored.empty()) << "the double was not asked";
}
} // namespace RepresentationSideFileTests
