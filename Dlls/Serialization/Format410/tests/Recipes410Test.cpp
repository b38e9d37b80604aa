// The recipe files of format 4.10 and of the Rask formats 4.50 and 4.70, which keep 4.10's layout, through
// each installed serializer: the recipe file byte for byte from its layout tables (1054, 1055), damaged files
// that leave the settings as they were, and the numbered recipe data files (1056, 1057) with their
// widths, deletions and the value bound.
#include "RecipeFiles410Fixture.h"

#include "DataFiles410Goldens.h"

#include <random>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Project/RecipeSettings.h"
#include "SeededMutation.h"
#include "SlotTable.h"

namespace Recipes410Tests
{
struct RecipeFormatRow
{
    const char* name;
    const char* library;
    // The stored number of address 20 of device 2, whose address kind is 2: moved into the upper word by
    // the current format's address rule, which format 4.10 writes, and as it stands in the Rask 4.50 one.
    uint32_t kind2StoredNumber;
    int slot; // the slot the serializer answers in
};

const RecipeFormatRow kFormats[] = {
    {"Format410", "Rask\\RaskSerialization_410.dll", 20u << 16, SLOT_SERIALIZER},
    {"RaskFormat420", "Rask\\RaskSerialization_420.dll", 20u << 16, SLOT_SERIALIZER},
    {"RaskFormat450", "Rask\\RaskSerialization_450.dll", 20u, SLOT_SERIALIZER},
    // the Rask series' current format keeps the recipe files of its format 4.50
    {"RaskFormat470", "Rask\\RaskSerialization.dll", 20u, SLOT_CURRENT_SERIALIZER},
};

class Recipes410Test : public RecipeFiles410Fixture, public ::testing::WithParamInterface<RecipeFormatRow>
{
protected:
    Recipes410Test() : RecipeFiles410Fixture(GetParam().library) {}

    // A request to the row's serializer.
    static LRESULT Ask(UINT request, const void* wParam, const void* lParam)
    {
        return SendToSlot(GetParam().slot, request, reinterpret_cast<WPARAM>(wParam),
                          reinterpret_cast<LPARAM>(lParam));
    }
};

TEST_P(Recipes410Test, TheRecipeFileIsTheLayoutByteForByteAndLoadsAndSavesBackTheSame)
{
    CRecipeSettings settings;
    FillOneBlock(settings);
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &settings), 1);
    const std::string golden = golden410::RecipeFile();
    ASSERT_EQ(TempFolder::Read(File("PRJ.rcp")), golden);

    CRecipeSettings loaded;
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
    EXPECT_EQ(loaded.m_BlocksInUse, 1u);
    const CRecipeChannelRecord& block = loaded.m_Blocks[0];
    EXPECT_EQ(block.m_FileMode, 1u);
    EXPECT_EQ(block.m_DeviceUseMode, 3u);
    EXPECT_EQ(block.m_Reference1, m_blockAddress);
    const CRecipeBlockRecord& item = block.m_Items[0];
    EXPECT_EQ(item.m_Reference, m_itemAddress);
    EXPECT_EQ(item.m_NotUsed, 0u);
    EXPECT_EQ(item.m_DataType, 1u);
    EXPECT_EQ(item.m_DisplayFormat, 1u);
    EXPECT_STREQ(item.m_Name, "Fill");
    EXPECT_EQ(item.m_TextCount, 3u);
    EXPECT_EQ(item.m_Texts.size(), 3u);
    EXPECT_EQ(block.m_Items[1].m_NotUsed, 1u);

    ::DeleteFileA(File("PRJ.rcp").c_str());
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &loaded), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.rcp")), golden);
}

// The address of a device of address kind 2 follows the format's address rule both ways.
TEST_P(Recipes410Test, AnAddressOfKindTwoIsStoredByTheFormatsRuleAndLoadsBackToItsAddress)
{
    const uint32_t kindTwo = m_addresses.Add(2, 0, 20, 255);
    CRecipeSettings settings;
    FillOneBlock(settings);
    settings.m_Blocks[0].m_Items[0].m_Reference = kindTwo;
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &settings), 1);
    const std::string bytes = TempFolder::Read(File("PRJ.rcp"));
    ASSERT_EQ(bytes.size(), golden410::RecipeFile().size());
    EXPECT_EQ(bytes.substr(12 + 88, 8),
              ExpectedBytes().U8(2).U8(0).U8(255).U8(0).U32(GetParam().kind2StoredNumber).Bytes());

    // The address read back is device 2's number 20 (the upper-word reading registers it under its kind).
    CRecipeSettings loaded;
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
    const uint32_t handle = loaded.m_Blocks[0].m_Items[0].m_Reference;
    ASSERT_GE(handle, kindTwo);
    const DeviceAddress& back = m_addresses.m_addresses.at(handle - 1);
    EXPECT_EQ(back.m_DeviceNumber, 2);
    EXPECT_EQ(back.m_AddressNumber, 20u);
}

TEST_P(Recipes410Test, ValueKindsTakeTheFormatsCodesAndABlockOutOfUseIsMarked)
{
    const struct
    {
        uint32_t kind;
        uint16_t code;
        uint32_t readBack;
    } cases[] = {{0, 2, 0}, {1, 3, 1}, {2, 10, 2}, {3, 11, 3}, {4, 1, 4}, {5, 9, 5}, {6, 2, 0}};
    for (const auto& c : cases)
    {
        CRecipeSettings settings;
        FillOneBlock(settings);
        settings.m_Blocks[0].m_FileMode = 0;
        settings.m_Blocks[0].m_Items[0].m_DataType = c.kind;
        ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &settings), 1);
        const std::string bytes = TempFolder::Read(File("PRJ.rcp"));
        ASSERT_EQ(bytes.size(), golden410::RecipeFile().size());
        EXPECT_EQ(bytes.substr(12, 2), std::string("\xFF\xFF", 2)) << "a block out of use";
        EXPECT_EQ(bytes.substr(12 + 88 + 10, 2), ExpectedBytes().U16(c.code).Bytes()) << c.kind;
        CRecipeSettings loaded;
        ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
        EXPECT_EQ(loaded.m_Blocks[0].m_Items[0].m_DataType, c.readBack) << c.kind;
        EXPECT_EQ(loaded.m_Blocks[0].m_FileMode, 0u);
    }
    // A code this format does not store reads as kind 0.
    std::string foreign = golden410::RecipeFile();
    foreign.replace(12 + 88 + 10, 2, ExpectedBytes().U16(13).Bytes());
    m_folder.Write("PRJ.rcp", foreign);
    CRecipeSettings loaded;
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
    EXPECT_EQ(loaded.m_Blocks[0].m_Items[0].m_DataType, 0u);
}

TEST_P(Recipes410Test, ADamagedRecipeFileLeavesTheSettingsAsTheyWere)
{
    const std::string golden = golden410::RecipeFile();
    auto patched = [&](size_t offset, const std::string& bytes)
    { return golden.substr(0, offset) + bytes + golden.substr(offset + bytes.size()); };
    const struct
    {
        const char* label;
        std::string file;
    } cases[] = {
        {"cut inside the head", golden.substr(0, 6)},
        {"more blocks than the file holds", patched(4, ExpectedBytes().U8(3).Bytes())},
        {"a value count above 8,192", patched(12 + 88 + 8, ExpectedBytes().U16(8193).Bytes())},
        {"cut inside an entry", golden.substr(0, golden.size() - 30)},
    };
    for (const auto& c : cases)
    {
        m_folder.Write("PRJ.rcp", c.file);
        CRecipeSettings settings;
        settings.m_BlocksInUse = 5;
        settings.m_Blocks[0].m_Items[0].m_Name = "kept";
        EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &settings), 0) << c.label;
        EXPECT_EQ(settings.m_BlocksInUse, 5u) << c.label;
        EXPECT_STREQ(settings.m_Blocks[0].m_Items[0].m_Name, "kept") << c.label;
    }
    ::DeleteFileA(File("PRJ.rcp").c_str());
    CRecipeSettings settings;
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &settings), 0) << "a missing file";
    // The file of another project, given by its path, is read the same.
    m_folder.Write("Other.rcp", golden);
    const CString other = File("Other.rcp").c_str();
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, &other, &settings), 1);
    EXPECT_STREQ(settings.m_Blocks[0].m_Items[0].m_Name, "Fill");
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, nullptr), 1) << "no record";
}

TEST_P(Recipes410Test, DataFilesAreNumberedAndHoldTheValuesAtTheirKindsWidth)
{
    CRecipeSettings settings;
    settings.m_BlocksInUse = 2;
    settings.m_Blocks[0].m_FileMode = 0; // the later format's named files: this format numbers them still
    Item(settings, 0, 0, 1, {"1", "-2", "3"}).m_FileName = "Mine";
    Item(settings, 0, 1, 0, {"FFFF"}, 1);
    Item(settings, 1, 0, 3, {"-5", "70000"});
    settings.m_Blocks[1].m_Items[1].m_NotUsed = 1;
    m_folder.Write("RCP0018.dat", "deleted");
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_BLOCK, nullptr, &settings), 1);
    EXPECT_EQ(TempFolder::Read(File("RCP0001.dat")), ExpectedBytes().I16(1).I16(-2).I16(3).U16(0).Bytes());
    EXPECT_EQ(TempFolder::Read(File("RCP0002.dat")), ExpectedBytes().U16(0xFFFF).U16(0).Bytes());
    EXPECT_EQ(TempFolder::Read(File("RCP0017.dat")), ExpectedBytes().I32(-5).I32(70000).Bytes());
    EXPECT_EQ(::GetFileAttributesA(File("RCP0018.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesA(File("Mine.dat").c_str()), INVALID_FILE_ATTRIBUTES);

    CRecipeSettings loaded = settings;
    for (int block : {0, 1})
        for (CRecipeBlockRecord& item : loaded.m_Blocks[block].m_Items)
            item.m_Texts.assign(item.m_Texts.size(), "");
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_BLOCK, nullptr, &loaded), 1);
    const std::vector<CString> first = {"1", "-2", "3"};
    EXPECT_EQ(loaded.m_Blocks[0].m_Items[0].m_Texts, first);
    EXPECT_EQ(loaded.m_Blocks[0].m_Items[1].m_Texts, std::vector<CString>{"FFFF"});
    const std::vector<CString> wide = {"-5", "70000"};
    EXPECT_EQ(loaded.m_Blocks[1].m_Items[0].m_Texts, wide);
}

TEST_P(Recipes410Test, MoreThan8192ValuesAreRefusedAndAShortDataFileFailsTheLoad)
{
    CRecipeSettings settings;
    settings.m_BlocksInUse = 1;
    CRecipeBlockRecord& item = Item(settings, 0, 0, 0, {});
    item.m_TextCount = 8193;
    item.m_Texts.assign(8193, "1");
    EXPECT_EQ(Ask(WM_SER_SAVE_RECIPE_BLOCK, nullptr, &settings), 0);
    EXPECT_EQ(::GetFileAttributesA(File("RCP0001.dat").c_str()), INVALID_FILE_ATTRIBUTES);

    item.m_TextCount = 4;
    m_folder.Write("RCP0001.dat", ExpectedBytes().U16(7).Bytes());
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_BLOCK, nullptr, &settings), 0);
    ::DeleteFileA(File("RCP0001.dat").c_str());
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_BLOCK, nullptr, &settings), 1) << "a missing data file";

    // A damaged file keeps the answer 0 though a later recipe's file is only missing.
    Item(settings, 0, 1, 0, {"1"});
    m_folder.Write("RCP0001.dat", ExpectedBytes().U16(7).Bytes());
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_BLOCK, nullptr, &settings), 0) << "a damaged file before a missing one";
    ::DeleteFileA(File("RCP0001.dat").c_str());
    settings.m_Blocks[0].m_Items[1].m_NotUsed = 1;

    // Without a project folder nothing is read, from this folder or any other.
    m_folder.Write("RCP0001.dat", ExpectedBytes().U16(7).Bytes());
    m_folderAnswer = 0;
    item.m_Texts.assign(4, "5");
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_BLOCK, nullptr, &settings), 1);
    EXPECT_EQ(item.m_Texts, std::vector<CString>(4, "5"));
    EXPECT_EQ(Ask(WM_SER_SAVE_RECIPE_BLOCK, nullptr, &settings), 0) << "nothing could be written";
}

TEST_P(Recipes410Test, EveryMutantOfTheGoldenRecipeFileLoadsWholeOrChangesNothing)
{
    const std::string golden = golden410::RecipeFile();
    std::mt19937 random(1055);
    for (int i = 0; i < 400; ++i)
    {
        m_folder.Write("PRJ.rcp", Mutate(golden, random));
        CRecipeSettings settings;
        settings.m_BlocksInUse = 70;
        settings.m_Blocks[0].m_Items[0].m_Name = "kept";
        const LRESULT answer = Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &settings);
        ASSERT_TRUE(answer == 0 || answer == 1) << i;
        if (answer == 0)
        {
            ASSERT_EQ(settings.m_BlocksInUse, 70u) << i;
            ASSERT_STREQ(settings.m_Blocks[0].m_Items[0].m_Name, "kept") << i;
        }
        else
        {
            ASSERT_LE(settings.m_BlocksInUse, static_cast<uint32_t>(CRecipeSettings::kBlocks)) << i;
            for (const CRecipeBlockRecord& item : settings.m_Blocks[0].m_Items)
                ASSERT_LE(item.m_TextCount, 8192) << i;
        }
    }
}

TEST_P(Recipes410Test, TheCurrentItemsValuesAreListedAndTakenBackOnlyWhenEveryLinePasses)
{
    CRecipeSettings settings;
    settings.m_CurrentBlock = 1;
    settings.m_CurrentChannel = 2;
    Item(settings, 1, 2, 1, {"-3", "40"});
    const CString path = File("values.csv").c_str();
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_LIST, &settings, &path), 1);
    EXPECT_EQ(TempFolder::Read(File("values.csv")), "-3,\r\n40,\r\n");

    m_folder.Write("values.csv", "7,\r\n9,\r\n5,\r\n");
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_LIST, &settings, &path), 1);
    const std::vector<CString> taken = {"7", "9"};
    EXPECT_EQ(settings.m_Blocks[1].m_Items[2].m_Texts, taken) << "the value count's lines";

    m_folder.Write("values.csv", "1,\r\nx,\r\n");
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_LIST, &settings, &path), 0);
    EXPECT_EQ(settings.m_Blocks[1].m_Items[2].m_Texts, taken);
}
INSTANTIATE_TEST_SUITE_P(Formats, Recipes410Test, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<RecipeFormatRow>& row) { return row.param.name; });
} // namespace Recipes410Tests
