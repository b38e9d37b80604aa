// Where the installed format-2.30 libraries of the four series differ, one row a series: the Mivo build's
// screen save goes as far as the save (the picture manager told, a library screen's bracket around it)
// and then writes nothing and answers 0, with no saved-screen notification; the other builds do not
// answer the save at all. The Cimo build writes the recipe value list at 1052 ("%d," a line for a
// hexadecimal recipe's value, else the text and ","), replacing an old list only when written; the other
// builds answer 1 there and leave the file.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace SeriesSwitches230Tests
{
struct SeriesRow
{
    const char* series;
    bool saveGoesAsFarAsTheSave; // the Mivo no-save switch
    bool writesRecipeListAt1052; // the Cimo recipe list writer
};

const SeriesRow kSeries[] = {
    {"Lobi", false, false},
    {"Brax", false, false},
    {"Cimo", false, true},
    {"Mivo", true, false},
};

constexpr UINT kSaveScreen = 1025;
constexpr UINT kRecipeListAt1052 = 1052;

class SeriesSwitches230Test : public ::testing::TestWithParam<SeriesRow>
{
protected:
    SeriesSwitches230Test()
    {
        m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_entities.Handle());
        const std::string series = GetParam().series;
        m_library = AfxLoadLibrary(InstalledFile(series + "\\" + series + "Serialization_230.dll").c_str());
    }
    ~SeriesSwitches230Test() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_NE(m_library, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    }
    static LRESULT Ask(UINT request, const void* wParam, const void* lParam)
    {
        return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(wParam),
                          reinterpret_cast<LPARAM>(lParam));
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_pictures;
    RecordingWindow m_devices;
    RecordingWindow m_entities;
    HINSTANCE m_library = nullptr;
};

// A base and a library screen whose files exist: every build answers 0 and leaves the file; only the
// Mivo build tells the picture manager of the save, and of a library screen the device and picture
// managers before and after it; no build tells anyone the screen was saved.
TEST_P(SeriesSwitches230Test, TheScreenSaveWritesNothing)
{
    const bool told = GetParam().saveGoesAsFarAsTheSave;
    for (int kind : {0, 2})
    {
        const std::string file = m_folder.Write("S" + std::to_string(kind) + ".scr", "stored screen");
        ScreenFileRequest request;
        request.m_ScreenKind = kind;
        request.m_FilePath = file.c_str();
        m_pictures.Clear();
        m_devices.Clear();
        EXPECT_EQ(Ask(kSaveScreen, nullptr, &request), 0) << kind;
        EXPECT_EQ(TempFolder::Read(file), "stored screen") << kind;
        EXPECT_EQ(m_pictures.Count(WM_PIC_SCREEN_SAVING), told ? 1 : 0) << kind;
        EXPECT_EQ(m_pictures.Count(WM_PIC_SCREEN_SAVED), 0) << kind;
        EXPECT_EQ(m_entities.Count(WM_SE_SAVE_STATE), 0) << kind;
        const int bracket = told && kind == 2 ? 1 : 0;
        EXPECT_EQ(m_pictures.Count(WM_PIC_BEGIN_BATCH), bracket) << kind;
        EXPECT_EQ(m_pictures.Count(WM_PIC_END_BATCH), bracket) << kind;
        EXPECT_EQ(m_devices.Count(WM_DM_ENTER_SCOPE), bracket) << kind;
        EXPECT_EQ(m_devices.Count(WM_DM_LEAVE_SCOPE), bracket) << kind;
    }
}

// The recipe of block 1, channel 2 (the settings' current ones).
CRecipeBlockRecord& CurrentRecipe(CRecipeSettings& settings)
{
    settings.m_CurrentBlock = 1;
    settings.m_CurrentChannel = 2;
    return settings.m_Blocks[1].m_Items[2];
}

struct RecipeListCase
{
    uint32_t displayFormat;
    std::vector<const char*> values;
    const char* written;
};

// A hexadecimal recipe's values as decimal numbers, another's as their texts; no values, an empty file.
TEST_P(SeriesSwitches230Test, The1052RecipeListIsWrittenByCimoAlone)
{
    const RecipeListCase cases[] = {
        {1, {"1F", "A", "0"}, "31,\r\n10,\r\n0,\r\n"},
        {0, {"12", "-3"}, "12,\r\n-3,\r\n"},
        {0, {}, ""},
    };
    for (const RecipeListCase& list : cases)
    {
        const std::string file = m_folder.Write("recipe.csv", "old list");
        CRecipeSettings settings;
        CRecipeBlockRecord& recipe = CurrentRecipe(settings);
        recipe.m_DisplayFormat = list.displayFormat;
        recipe.m_TextCount = static_cast<uint16_t>(list.values.size());
        recipe.m_Texts.assign(list.values.begin(), list.values.end());
        const CString path = file.c_str();
        EXPECT_EQ(Ask(kRecipeListAt1052, &settings, &path), 1) << list.written;
        EXPECT_EQ(TempFolder::Read(file), GetParam().writesRecipeListAt1052 ? list.written : "old list")
            << list.written;
    }
}

// A recipe the current block does not reach, or no settings, writes nothing; a list that cannot take
// the old one's place (another program holds it) leaves the old one whole.
TEST_P(SeriesSwitches230Test, ARecipeListThatCannotBeWrittenKeepsTheOldOne)
{
    if (!GetParam().writesRecipeListAt1052)
        GTEST_SKIP() << "the build answers 1052 without writing";
    const std::string file = m_folder.Write("recipe.csv", "old list");
    const CString path = file.c_str();
    CRecipeSettings settings;
    settings.m_CurrentBlock = static_cast<uint32_t>(settings.m_Blocks.size());
    EXPECT_EQ(Ask(kRecipeListAt1052, &settings, &path), 0);
    EXPECT_EQ(Ask(kRecipeListAt1052, nullptr, &path), 0);
    CRecipeSettings written;
    CurrentRecipe(written).m_Texts[0] = "5";
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Ask(kRecipeListAt1052, &written, &path), 0);
    CloseHandle(held);
    EXPECT_EQ(TempFolder::Read(file), "old list");
}

INSTANTIATE_TEST_SUITE_P(Series, SeriesSwitches230Test, ::testing::ValuesIn(kSeries),
                         [](const ::testing::TestParamInfo<SeriesRow>& row) { return row.param.series; });
} // namespace SeriesSwitches230Tests
