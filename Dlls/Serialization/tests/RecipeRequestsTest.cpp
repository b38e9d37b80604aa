// The recipe files through both installed serializers: the value list of one recipe (1052, 1053),
// the settings file (1054, 1055) and the recipe data files (1056, 1057), each byte for byte, with the
// damaged files and names each kind meets; the room test through the worker with a volume of its own.
#include <gtest/gtest.h>

#include <cstring>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "NamedProjectFixture.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/RecipeSettings.h"
#include "CCrossRefRegistry.h"
#include "SideFiles/CRecipeFile.h"
#include "SideFiles/RecipeListFile.h"

namespace RecipeRequestsTests
{
struct FixedVolume : IFreeSpaceQuery
{
    // The room the volume reports, whatever path is asked about; 0 until a test sets it.
    uint64_t bytes = 0;
    uint64_t FreeBytesAt(const CString&) const override { return bytes; }
};

// The hub's checks: a decimal integer (an optional sign, at least one digit) and hexadecimal digits
// (none at all passes).
bool IsInteger(const CString& text)
{
    // Only a minus is skipped as a sign, so "+5" fails. A lone "-" leaves no digits and fails too,
    // while "-2147483648" passes; the size of the number is not checked.
    const char* digits = text[0] == '-' ? static_cast<LPCSTR>(text) + 1 : static_cast<LPCSTR>(text);
    return *digits != '\0' && std::strspn(digits, "0123456789") == std::strlen(digits);
}

bool IsHex(const CString& text)
{
    // The leading run of hexadecimal digits must cover the whole text. A minus ends the run at
    // once, so "-1" fails, and an empty text compares 0 with 0 and passes.
    return std::strspn(text, "0123456789abcdefABCDEF") == static_cast<size_t>(text.GetLength());
}

class RecipeRequestsTest : public NamedProjectFixture
{
protected:
    // The version library can be chosen so that a derived class can run an older format in the
    // version serializer's slot.
    explicit RecipeRequestsTest(const char* versionLibrary = kVersion470Library)
        : NamedProjectFixture(versionLibrary),
          m_database(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The text to fill is read from lParam before the message is known; it is
                  // written to just for the two extension requests.
                  CString& text = *reinterpret_cast<CString*>(lParam);
                  if (message == WM_PDB_GET_RECIPE_EXTENSION)
                      text = "F2F";
                  else if (message == WM_PDB_GET_RECIPE_SETTINGS_EXTENSION)
                      text = "rcs";
                  else if (message != WM_PDB_GET_TRANSFER_TEXT)
                      return 0;
                  return 1; // the prefix stays "RCP"
              }),
          m_hub(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // The text to check comes in wParam and the verdict goes out through lParam. The
                  // return value says merely that the check was made, so a refused text still
                  // returns 1.
                  const CString& text = *reinterpret_cast<CString*>(wParam);
                  if (message == WM_HUB_VALIDATE_INTEGER)
                      *reinterpret_cast<int32_t*>(lParam) = IsInteger(text) ? 1 : 0;
                  else if (message == WM_HUB_VALIDATE_HEX)
                      *reinterpret_cast<int32_t*>(lParam) = IsHex(text) ? 1 : 0;
                  else
                      return 0;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        // The four numbers reappear in the settings file in another order: Add(1, 0, 10, 255) is
        // stored as the bytes 1, 0, 255, 0 and then the 32-bit 10. GoldenSettingsFile depends on
        // both calls.
        m_blockAddress = m_devices.Add(1, 0, 10, 255);
        m_channelAddress = m_devices.Add(1, 1, 20, 4);
    }
    // The process's own hub window goes back into the slot before m_hub is destroyed, so the slot
    // does not name a dead window while the base class is torn down.
    ~RecipeRequestsTest() override { m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow()); }

    // Puts one recipe in use with a value count that matches its texts. The returned reference
    // points into the settings, so a test can change a single field afterwards, such as the file
    // name, the state or the count.
    static CRecipeBlockRecord& Recipe(CRecipeSettings& settings, int block, int recipe, uint32_t type,
                                      std::initializer_list<const char*> values, uint32_t hex = 0)
    {
        CRecipeBlockRecord& entry = settings.m_Blocks[block].m_Items[recipe];
        entry.m_NotUsed = 0;
        entry.m_DataType = type;
        entry.m_DisplayFormat = hex;
        entry.m_TextCount = static_cast<uint16_t>(values.size());
        entry.m_Texts.assign(values.begin(), values.end());
        return entry;
    }

    RecordingWindow m_database;
    RecordingWindow m_hub;
    uint32_t m_blockAddress = 0;
    uint32_t m_channelAddress = 0;
};

// Types 0, 1 and 4 take two bytes a value, the others four, and the file is filled with zeros to a
// multiple of four: three 16-bit values are 6 bytes and become 8, two are 4 and stay 4.
TEST_F(RecipeRequestsTest, DataFilesHoldTheValuesAtTheirTypesWidthAndLoadBackAsTheirTypeWidensThem)
{
    const struct
    {
        uint32_t type, hex;
        std::initializer_list<const char*> values;
        std::string bytes;
        // The texts after loading differ from those saved where a signed 16-bit value is shown in
        // hexadecimal: "FFFF" is -1, widened to 32 bits, and comes back as "FFFFFFFF".
        std::vector<std::string> loaded;
    } cases[] = {
        {0,
         0,
         {"1", "2", "65535"},
         ExpectedBytes().U16(1).U16(2).U16(65535).U16(0).Bytes(),
         {"1", "2", "65535"}},
        {1, 0, {"-1", "7"}, ExpectedBytes().I16(-1).I16(7).Bytes(), {"-1", "7"}},
        {1, 1, {"FFFF"}, ExpectedBytes().U16(0xFFFF).U16(0).Bytes(), {"FFFFFFFF"}},
        {2, 0, {"1", "2", "70000"}, ExpectedBytes().U32(1).U32(2).U32(70000).Bytes(), {"1", "2", "70000"}},
        {3, 1, {"80000000"}, ExpectedBytes().U32(0x80000000).Bytes(), {"80000000"}},
        {4, 0, {"-26215"}, ExpectedBytes().U16(0x9999).U16(0).Bytes(), {"-26215"}},
        {4, 1, {"9999"}, ExpectedBytes().U16(0x9999).U16(0).Bytes(), {"FFFF9999"}},
        {5, 1, {"12345678"}, ExpectedBytes().U32(0x12345678).Bytes(), {"12345678"}},
        // a real as an IEEE single: 1.5 and -0.25
        {6, 0, {"1.5", "-0.25"}, ExpectedBytes().U32(0x3FC00000).U32(0xBE800000).Bytes(), {"1.5", "-0.25"}},
    };
    for (int slot : kSerializerSlots)
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << slot << " type " << c.type << " hex " << c.hex);
            CRecipeSettings settings;
            // Two blocks in use, so that the block with index 1 is within the range the request
            // goes through.
            settings.m_BlocksInUse = 2;
            Recipe(settings, 1, 2, c.type, c.values, c.hex);
            ASSERT_EQ(Ask(slot, WM_SER_SAVE_RECIPE_BLOCK, 0, &settings), 1);
            // The file number counts 16 recipes to a block, from 1: 1 * 16 + 2 + 1 = 19.
            EXPECT_EQ(TempFolder::Read(m_folder.File("RCP0019.F2F")), c.bytes) << "block 1, recipe 2";

            // The texts are spoiled first; otherwise a load that did nothing would pass wherever
            // the loaded text equals the saved one.
            for (CString& value : settings.m_Blocks[1].m_Items[2].m_Texts)
                value = "changed";
            ASSERT_EQ(Ask(slot, WM_SER_LOAD_RECIPE_BLOCK, 0, &settings), 1);
            const std::vector<CString>& loaded = settings.m_Blocks[1].m_Items[2].m_Texts;
            // The size is asserted because the loop below indexes both lists.
            ASSERT_EQ(loaded.size(), c.loaded.size());
            for (size_t i = 0; i < loaded.size(); ++i)
                EXPECT_EQ(std::string(loaded[i]), c.loaded[i]) << i;
        }
}

TEST_F(RecipeRequestsTest, NamedBlocksUseTheRecipesNameAndOnlyRecipesInUseOrDeletedAreTouched)
{
    CRecipeSettings settings;
    settings.m_BlocksInUse = 1;
    // Mode 0 makes the block use each recipe's own file name; mode 1 is the numbered kind.
    settings.m_Blocks[0].m_FileMode = 0;
    Recipe(settings, 0, 0, 0, {"5"}).m_FileName = "Mix";
    Recipe(settings, 0, 1, 0, {"6"}); // no name: the numbered one
    // State 1 removes the recipe's file at a save, state 2 leaves the file alone. Both files are
    // put in the folder beforehand, so that deleting and leaving can be told apart.
    Recipe(settings, 0, 2, 0, {"7"}).m_NotUsed = 1;
    Recipe(settings, 0, 3, 0, {"8"}).m_NotUsed = 2;
    m_folder.Write("RCP0003.F2F", "old");
    m_folder.Write("RCP0004.F2F", "left");
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_BLOCK, 0, &settings), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Mix.F2F")), ExpectedBytes().U16(5).U16(0).Bytes());
    EXPECT_EQ(TempFolder::Read(m_folder.File("RCP0002.F2F")), ExpectedBytes().U16(6).U16(0).Bytes());
    EXPECT_EQ(GetFileAttributesA(m_folder.File("RCP0003.F2F").c_str()), INVALID_FILE_ATTRIBUTES) << "deleted";
    EXPECT_EQ(TempFolder::Read(m_folder.File("RCP0004.F2F")), "left") << "state 2 is not written";

    // Recipe 0 is in use and must be overwritten from "Mix.F2F"; recipe 3 is in state 2 and must
    // keep its text although "RCP0004.F2F" exists.
    settings.m_Blocks[0].m_Items[0].m_Texts = {"changed"};
    settings.m_Blocks[0].m_Items[3].m_Texts = {"kept"};
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_RECIPE_BLOCK, 0, &settings), 1);
    EXPECT_EQ(settings.m_Blocks[0].m_Items[1].m_FileName, "RCP0002")
        << "an unnamed recipe keeps its numbered name";
    EXPECT_EQ(settings.m_Blocks[0].m_Items[0].m_Texts[0], "5");
    EXPECT_EQ(settings.m_Blocks[0].m_Items[3].m_Texts[0], "kept") << "state 2 is not read";
}

TEST_F(RecipeRequestsTest, DamagedDataFilesFailTheLoadWhileAMissingOneDoesNot)
{
    auto settingsWith = [&](uint16_t count)
    {
        CRecipeSettings settings;
        settings.m_BlocksInUse = 1;
        Recipe(settings, 0, 0, 2, {"1", "2"}).m_TextCount = count;
        // The first texts stay "1" and "2" and the added ones are "0", so the check for an
        // unchanged first value holds for each count.
        settings.m_Blocks[0].m_Items[0].m_Texts.resize(count, "0");
        Recipe(settings, 0, 1, 0, {"3"});
        return settings;
    };
    const struct
    {
        const char* label;
        uint16_t count;
        bool firstFile;    // recipe 1 has a file (recipe 2 never has one)
        std::string bytes; // the file's bytes
        // A file that does not exist counts as success, a damaged one as failure. In the second
        // case the recipe after the damaged one has no file, and its success must not hide the
        // earlier failure.
        LRESULT answer;
    } cases[] = {
        {"both missing", 2, false, "", 1},
        {"shorter than its count, the next one missing", 2, true, std::string("\1\0\0\0", 4), 0},
        {"a count above the buffers", 8193, true, std::string(8193 * 4, '\0'), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The folder is shared by the cases, so the file of the case before has to go first.
        DeleteFileA(m_folder.File("RCP0001.F2F").c_str());
        if (c.firstFile)
            m_folder.Write("RCP0001.F2F", c.bytes);
        CRecipeSettings settings = settingsWith(c.count);
        EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_BLOCK, 0, &settings), c.answer);
        EXPECT_EQ(settings.m_Blocks[0].m_Items[0].m_Texts[0], "1") << "values unchanged";
    }
    // The last case left its file here; without the deletion the check that the refused save
    // writes nothing would fail.
    DeleteFileA(m_folder.File("RCP0001.F2F").c_str());
    CRecipeSettings tooMany = settingsWith(8193);
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_BLOCK, 0, &tooMany), 0);
    EXPECT_EQ(GetFileAttributesA(m_folder.File("RCP0001.F2F").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The name would lead to the parent folder. The load's 0 comes from the name and not from the
// absent file, since a recipe whose file does not exist loads with 1.
TEST_F(RecipeRequestsTest, ARecipeNameThatWouldLeaveTheFolderIsRefused)
{
    CRecipeSettings settings;
    settings.m_BlocksInUse = 1;
    // Needed for the test to mean anything: a numbered block does not use the recipe's name for
    // its file.
    settings.m_Blocks[0].m_FileMode = 0;
    Recipe(settings, 0, 0, 0, {"5"}).m_FileName = "..\\outside";
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_BLOCK, 0, &settings), 0);
    EXPECT_EQ(GetFileAttributesA((m_folder.Path() + "..\\outside.F2F").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_BLOCK, 0, &settings), 0);
}

// A null record counts as nothing to do for these four requests, and they answer 1, unlike the
// list requests with a block out of range, which answer 0.
TEST_F(RecipeRequestsTest, NoRecordAnswersOneForTheFileRequests)
{
    for (int slot : kSerializerSlots)
        for (UINT request : {WM_SER_SAVE_RECIPE_FILE, WM_SER_LOAD_RECIPE_FILE, WM_SER_SAVE_RECIPE_BLOCK,
                             WM_SER_LOAD_RECIPE_BLOCK})
            EXPECT_EQ(Ask(slot, request, 0, nullptr), 1) << slot << " " << request;
}

// The settings file of one numbered block whose first channel is in use, from the layout tables: the
// header, the offset table and the block (its fixed part, then 16 channels of 20 bytes).
std::string GoldenSettingsFile()
{
    // Twelve bytes in front of the block: the block count is the byte at offset 4, and the 32-bit
    // 12 at offset 8 is where the one block starts.
    ExpectedBytes b;
    b.U32(12).U8(1).U8(0).U8(0).U8(0).U32(12);
    // The file's 0 for numbered files is m_FileMode 1 in the record, so the two must not be
    // compared directly. The two -1 values go with m_DeviceUseMode 3.
    b.U16(0).I16(-1).I16(-1).U16(1);     // numbered, both block addresses, channel 0 in use
    b.U8(1).U8(0).U8(255).U8(0).U32(10); // first block address
    b.U8(0).U8(0).U8(255).U8(0).U32(0);  // no second one
    // Channel offsets count from the start of the block: its fixed part is 8 + 8 + 8 + 64 = 88
    // bytes, so channel 1 is at 108 and channel 15 at 388.
    for (uint32_t i = 0; i < 16; ++i)
        b.U32(88 + 20 * i);
    // The address bytes 1, 1, 4, 0 and 20 are those of m_channelAddress, and the next 16-bit value
    // is the count of 3, at offset 8 in the channel. The empty text takes the last 4 of the 20
    // bytes.
    b.U8(1).U8(1).U8(4).U8(0).U32(20).U16(3).U16(3).U8(0).U8(0).U16(0).PaddedText("");
    // Unused channels are written in full as well, so the file of one block has 12 + 88 + 16 * 20
    // = 420 bytes.
    for (int i = 1; i < 16; ++i)
        b.U8(0).U8(0).U8(255).U8(0).U32(0).U16(10).U16(2).U8(1).U8(0).U16(0).PaddedText("");
    return b.Bytes();
}

// Fill and GoldenSettingsFile describe the same block, once as a record and once as bytes; a
// change to either needs the matching change in the other.
class RecipeSettingsFileTest : public RecipeRequestsTest
{
protected:
    explicit RecipeSettingsFileTest(const char* versionLibrary = kVersion470Library)
        : RecipeRequestsTest(versionLibrary)
    {
    }
    // The settings file written again without the channel names: the same bytes, and the serializer
    // holds no name but what the project's extra file gives.
    void ForgetNames(const CRecipeSettings& named)
    {
        // A copy is emptied, so the caller's settings keep their names.
        CRecipeSettings unnamed = named;
        for (CRecipeBlockRecord& channel : unnamed.m_Blocks[0].m_Items)
            channel.m_Name.Empty();
        // Read before the save, which writes the same path again.
        const std::string before = TempFolder::Read(ProjectFile(".rcs"));
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_FILE, 0, &unnamed), 1);
        ASSERT_EQ(TempFolder::Read(ProjectFile(".rcs")), before);
    }

    // The block gets its first address alone, and channel 0 three values of type 1. The file mode
    // is not set here: the golden file and the load both show it as numbered.
    void Fill(CRecipeSettings& settings) const
    {
        settings.m_BlocksInUse = 1;
        CRecipeChannelRecord& block = settings.m_Blocks[0];
        block.m_DeviceUseMode = 3;
        block.m_Reference1 = m_blockAddress;
        Recipe(settings, 0, 0, 1, {"1", "2", "3"}).m_Reference = m_channelAddress;
    }
};

TEST_F(RecipeSettingsFileTest, TheSettingsFileIsTheLayoutByteForByteAndLoadsBack)
{
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        CRecipeSettings settings;
        Fill(settings);
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_RECIPE_FILE, 0, &settings), 1);
        EXPECT_EQ(TempFolder::Read(ProjectFile(".rcs")), GoldenSettingsFile());

        CRecipeSettings loaded;
        // A value the load must not reset: the file has no display format, so the 1 set here has
        // to survive.
        loaded.m_Blocks[0].m_Items[0].m_DisplayFormat = 1;
        ASSERT_EQ(Ask(slot, WM_SER_LOAD_RECIPE_FILE, 0, &loaded), 1);
        EXPECT_EQ(loaded.m_BlocksInUse, 1u);
        const CRecipeChannelRecord& block = loaded.m_Blocks[0];
        EXPECT_EQ(block.m_FileMode, 1u);
        EXPECT_EQ(block.m_DeviceUseMode, 3u);
        // The file holds the address itself, not the reference number; the load has to lead back
        // to the same registered address.
        EXPECT_EQ(block.m_Reference1, m_blockAddress);
        EXPECT_EQ(block.m_Items[0].m_Reference, m_channelAddress);
        EXPECT_EQ(block.m_Items[0].m_NotUsed, 0u);
        EXPECT_EQ(block.m_Items[0].m_DataType, 1u);
        EXPECT_EQ(block.m_Items[0].m_TextCount, 3u);
        EXPECT_EQ(block.m_Items[0].m_DisplayFormat, 1u) << "what the file does not hold is kept";
        EXPECT_EQ(block.m_Items[1].m_NotUsed, 1u);
    }
}

// The names of a numbered block's channels are not the settings file's: its bytes stay the layout's
// whatever the names. The project's extra settings file keeps them (word 800: the count, then each
// name's block, channel and text), so that they come back with the project; a project whose extra file
// holds none gives the channels no name, whatever an earlier project left. (The program row
// ProjectSettingsDialogsProgramTest.ARecipeChannelsNameInABlockOfNumberedFilesIsKept restarts the program.)
TEST_F(RecipeSettingsFileTest, ANumberedBlocksChannelNamesStayOutOfTheFileAndComeBackThroughTheExtraFile)
{
    CRecipeSettings settings;
    Fill(settings);
    settings.m_Blocks[0].m_Items[0].m_Name = "FlowB";
    // Channel 5 has a name without being in use, which shows that a name is kept apart from the
    // channel's state.
    settings.m_Blocks[0].m_Items[5].m_Name = "Seven";
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_RECIPE_FILE, 0, &settings), 1);
        EXPECT_EQ(TempFolder::Read(ProjectFile(".rcs")), GoldenSettingsFile()) << "no name texts";
    }
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    // The order matters: the recipe saves above hand the names to the serializer, and this save of
    // the project file writes them to "ProjectExtra.dat".
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    // The length after the word number is 30: 4 for the count, 8 for each name's block, channel
    // and text length, and 5 + 5 characters.
    const std::string names = ExpectedBytes()
                                  .U16(800)
                                  .U32(4 + 2 * 8 + 10)
                                  .U32(2)
                                  .U16(0).U16(0).U32(5).Raw("FlowB")
                                  .U16(0).U16(5).U32(5).Raw("Seven")
                                  .Bytes();
    const std::string extraFile = TempFolder::Read(m_folder.File("ProjectExtra.dat"));
    // The word is searched for rather than the whole file compared, so other words may stand
    // beside it.
    EXPECT_NE(extraFile.find(names), std::string::npos) << "the names' word";

    // After this the serializer has no names left in memory, so those found by the next load must
    // come from the extra file. ForgetNames also checks that the settings file stays the same
    // without them.
    ASSERT_NO_FATAL_FAILURE(ForgetNames(settings));
    auto openAndRead = [&]
    {
        CRecipeSettings loaded;
        EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_FILE, 0, &loaded), 1);
        return loaded;
    };
    CRecipeSettings loaded = openAndRead();
    EXPECT_EQ(loaded.m_Blocks[0].m_FileMode, 1u) << "numbered files";
    EXPECT_EQ(std::string(loaded.m_Blocks[0].m_Items[0].m_Name), "FlowB");
    EXPECT_EQ(std::string(loaded.m_Blocks[0].m_Items[5].m_Name), "Seven");
    EXPECT_TRUE(loaded.m_Blocks[0].m_Items[1].m_Name.IsEmpty());
    EXPECT_EQ(loaded.m_Blocks[0].m_Items[0].m_TextCount, 3u);

    // An extra file of a project saved before the names were kept: its head and no words.
    m_folder.Write("ProjectExtra.dat", ExpectedBytes().Raw("VQXS").U32(1).U32(0).U32(0).Bytes());
    // The same settings file is read a second time; with no names in the extra file, those of the
    // read before must not linger.
    loaded = openAndRead();
    EXPECT_TRUE(loaded.m_Blocks[0].m_Items[0].m_Name.IsEmpty());
    EXPECT_TRUE(loaded.m_Blocks[0].m_Items[5].m_Name.IsEmpty());
}

// A Seva 4.20 project's recipe settings file keeps a channel's name as the channel's text, in a block
// of numbered files too: converted, the name goes to the extra settings file at the first save and
// comes back with the project.
class OlderRecipeSettingsFileTest : public RecipeSettingsFileTest
{
protected:
    // The 4.20 library takes the place of the default version serializer; the current serializer
    // stays, so one test can convert from one to the other.
    OlderRecipeSettingsFileTest() : RecipeSettingsFileTest("Seva\\SevaSerialization_420.dll") {}
};

// The name travels from the 4.20 file into the record, through the current serializer's save into
// its memory, with the project save into the extra file, and from there back into a new record.
TEST_F(OlderRecipeSettingsFileTest, AConvertedProjectsNumberedBlockNamesComeThrough)
{
    CRecipeSettings older;
    Fill(older);
    older.m_Blocks[0].m_Items[0].m_Name = "FlowB";
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_RECIPE_FILE, 0, &older), 1);
    CRecipeSettings converted;
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_RECIPE_FILE, 0, &converted), 1);
    ASSERT_EQ(std::string(converted.m_Blocks[0].m_Items[0].m_Name), "FlowB") << "the older file keeps it";
    // The block must still be of numbered files, as this is the case in which the current format
    // leaves names out of its settings file.
    ASSERT_EQ(converted.m_Blocks[0].m_FileMode, 1u);

    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_FILE, 0, &converted), 1);
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    // Without this step the last load could find the name in the serializer's memory and would
    // prove nothing about the extra file.
    ASSERT_NO_FATAL_FAILURE(ForgetNames(converted));
    CRecipeSettings loaded;
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_FILE, 0, &loaded), 1);
    EXPECT_EQ(std::string(loaded.m_Blocks[0].m_Items[0].m_Name), "FlowB");
}

TEST_F(RecipeSettingsFileTest, ADamagedSettingsFileLeavesTheSettingsAsTheyWere)
{
    const std::string golden = GoldenSettingsFile();
    // Replaces bytes in place, so the file keeps its length and just the patched field is wrong.
    auto patched = [&](size_t offset, const std::string& bytes)
    { return golden.substr(0, offset) + bytes + golden.substr(offset + bytes.size()); };
    std::string manyBlocks = patched(4, ExpectedBytes().U8(65).Bytes());
    // With enough room in the file, the count of 65 has to be refused for itself and not because
    // the data runs out.
    manyBlocks += std::string(65 * 420, '\0'); // room for every block
    const struct
    {
        const char* label;
        std::string file;
    } cases[] = {
        {"missing", ""},
        {"cut inside the header", golden.substr(0, 6)},
        {"more blocks than the file holds", patched(4, ExpectedBytes().U8(3).Bytes())},
        {"more blocks than the settings hold", manyBlocks},
        {"a value count above the buffers", patched(12 + 88 + 8, ExpectedBytes().U16(8193).Bytes())},
        {"cut inside a channel", golden.substr(0, golden.size() - 30)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        if (c.file.empty())
            DeleteFileA(ProjectFile(".rcs").c_str());
        else
            m_folder.Write("Line.rcs", c.file);
        CRecipeSettings settings;
        // Both values differ from the 1 and the numbered mode that the file would give. A load
        // that stored anything before it had checked the whole file would change them.
        settings.m_BlocksInUse = 5;
        settings.m_Blocks[0].m_FileMode = 0;
        EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_RECIPE_FILE, 0, &settings), 0);
        EXPECT_EQ(settings.m_BlocksInUse, 5u);
        EXPECT_EQ(settings.m_Blocks[0].m_FileMode, 0u);
    }
}

// CRecipeFile is used directly here, on a path that is not the project's own settings file.
// ReadFrom has to come before AddCrossReferences, which reports the addresses that were read.
TEST_F(RecipeSettingsFileTest, TheRebuildReadsAnyPathAndCollectsEveryBlockAddress)
{
    const std::string path = m_folder.Write("Other.rcs", GoldenSettingsFile());
    CRecipeFile file;
    ASSERT_EQ(file.ReadFrom(path.c_str()), 1);
    CCrossRefRegistry registry;
    EXPECT_EQ(file.AddCrossReferences(registry), 1);
    // The empty second block address is counted as a use too, so the number is 3 and not 2.
    EXPECT_EQ(registry.TagUses().size(), 3u) << "the channel's, the first block address and the empty one";

    CRecipeFile missing;
    EXPECT_EQ(missing.ReadFrom(m_folder.File("none.rcs").c_str()), 0);
    CCrossRefRegistry none;
    // After a failed read there is nothing to add, and the call still answers 1 and leaves the
    // registry empty.
    EXPECT_EQ(missing.AddCrossReferences(none), 1);
    EXPECT_TRUE(none.TagUses().empty());
}

TEST_F(RecipeRequestsTest, AHexadecimalRecipeIsListedInDecimalAndTakenBackAsHexadecimal)
{
    CRecipeSettings settings;
    // The list requests work on the one recipe chosen by these two indexes, so they must name the
    // recipe filled below.
    settings.m_CurrentBlock = 1;
    settings.m_CurrentChannel = 2;
    Recipe(settings, 1, 2, 3, {"1F", "10", "7"}, 1);
    const CString path = m_folder.File("recipe.csv").c_str();
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_RECIPE_LIST, reinterpret_cast<WPARAM>(&settings), &path), 1);
        // One value to a line with a comma behind it, in decimal although the recipe shows
        // hexadecimal: 1F is 31 and 10 is 16.
        EXPECT_EQ(TempFolder::Read(std::string(path)), "31,\r\n16,\r\n7,\r\n");
        settings.m_Blocks[1].m_Items[2].m_Texts = {"0", "0", "0"};
        ASSERT_EQ(Ask(slot, WM_SER_LOAD_RECIPE_LIST, reinterpret_cast<WPARAM>(&settings), &path), 1);
        EXPECT_EQ(settings.m_Blocks[1].m_Items[2].m_Texts, (std::vector<CString>{"1F", "10", "7"}));

        m_folder.Write("recipe.csv", "255,\r\n\r\n");
        ASSERT_EQ(Ask(slot, WM_SER_LOAD_RECIPE_LIST, reinterpret_cast<WPARAM>(&settings), &path), 1);
        const std::vector<CString>& values = settings.m_Blocks[1].m_Items[2].m_Texts;
        EXPECT_EQ(values[0], "FF");
        EXPECT_EQ(values[1], "10") << "an empty line leaves its value";
        EXPECT_EQ(values[2], "7") << "a shorter list changes only the first values";
        // Puts back the values the next slot's pass expects to write.
        settings.m_Blocks[1].m_Items[2].m_Texts = {"1F", "10", "7"};
    }
}

TEST_F(RecipeRequestsTest, ListsThatFailTheirCheckChangeNothing)
{
    const CString path = m_folder.File("recipe.csv").c_str();
    const struct
    {
        const char* label;
        uint32_t hex;
        // The good "5" stands before the bad line, so a load that stored values as it read them
        // would change the first text. The negative number is a well-formed integer that the
        // hexadecimal check refuses.
        const char* file; // null: no file
    } cases[] = {
        {"a negative number for a hexadecimal recipe", 1, "-2147483648,\r\n"},
        {"a word for a decimal recipe", 0, "5,\r\nfive,\r\n"},
        {"no file", 0, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        DeleteFileA(std::string(path).c_str());
        if (c.file != nullptr)
            m_folder.Write("recipe.csv", c.file);
        CRecipeSettings settings;
        Recipe(settings, 0, 0, 3, {"1", "2"}, c.hex);
        EXPECT_EQ(
            Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_LIST, reinterpret_cast<WPARAM>(&settings), &path),
            0);
        EXPECT_EQ(settings.m_Blocks[0].m_Items[0].m_Texts[0], "1");
    }
    // This looks at the last box shown, so the case without a file has to stay the last one in the
    // table.
    EXPECT_EQ(m_boxes.Last().text, "message 212") << "a missing list is told";

    CRecipeSettings outOfRange;
    // Index 64 is past the last block; both requests must refuse it before they look up a recipe.
    outOfRange.m_CurrentBlock = 64;
    EXPECT_EQ(
        Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_LIST, reinterpret_cast<WPARAM>(&outOfRange), &path),
        0);
    EXPECT_EQ(
        Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_LIST, reinterpret_cast<WPARAM>(&outOfRange), &path),
        0);
}

TEST_F(RecipeRequestsTest, TooLittleRoomForAListShowsText283AndWritesNothing)
{
    CRecipeSettings settings;
    Recipe(settings, 0, 0, 0, {"1", "2"});
    const CString path = m_folder.File("recipe.csv").c_str();
    // RecipeListFile is called directly because the volume is handed to its constructor, which a
    // request gives no way to do.
    FixedVolume volume;
    // Two values need 2 * 4 = 8 bytes. The four bytes a value hold for this recipe of type 0 as
    // well, though its data file takes two, and 7 is one byte too few.
    volume.bytes = 7;
    EXPECT_EQ(RecipeListFile(volume).Save(settings, path), SER_DISK_FULL);
    EXPECT_EQ(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_boxes.Last().text, "message 283");
    volume.bytes = 8;
    EXPECT_EQ(RecipeListFile(volume).Save(settings, path), 1) << "value count x 4 bytes are enough";
}

// A float recipe's list is read back as it was written: its lines are whole decimal numbers, which an
// integer recipe still refuses, as a float recipe refuses a line with anything after its number.
TEST_F(RecipeRequestsTest, AFloatRecipesListLoadsBackAndOnlyItsTypeTakesFractions)
{
    const CString path = m_folder.File("float.csv").c_str();
    CRecipeSettings settings;
    // A fraction, a number with an exponent and a whole negative number: the three forms must come
    // back as the very same text, not merely as an equal value.
    Recipe(settings, 0, 0, 6, {"1.5", "1.234568E+7", "-2"});
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_LIST, reinterpret_cast<WPARAM>(&settings), &path), 1);
    EXPECT_EQ(TempFolder::Read(std::string(path)), "1.5,\r\n1.234568E+7,\r\n-2,\r\n");
    settings.m_Blocks[0].m_Items[0].m_Texts = {"0", "0", "0"};
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_LIST, reinterpret_cast<WPARAM>(&settings), &path), 1);
    EXPECT_EQ(settings.m_Blocks[0].m_Items[0].m_Texts, (std::vector<CString>{"1.5", "1.234568E+7", "-2"}));

    const struct
    {
        uint32_t type;
        // "1.5" and "2E+3" are good numbers but not for the integer types 0 and 3. "1.5x" starts
        // with a good number, so a reader that stopped at the first bad character would wrongly
        // take it for type 6.
        const char* file;
    } refused[] = {{0, "1.5,\r\n"}, {3, "2E+3,\r\n"}, {6, "1.5x,\r\n"}};
    for (const auto& c : refused)
    {
        m_folder.Write("float.csv", c.file);
        CRecipeSettings other;
        Recipe(other, 0, 0, c.type, {"7"});
        EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_LIST, reinterpret_cast<WPARAM>(&other), &path), 0)
            << c.file << " type " << c.type;
        EXPECT_EQ(other.m_Blocks[0].m_Items[0].m_Texts[0], "7") << c.file;
    }
}
} // namespace RecipeRequestsTests
