// The format-4.10 request table, its window dispatching a row that names a free function, and the
// installed library beside the current serializer, each window in its own slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "Format410/Serializer410Builds.h"
#include "Format470/Serializer470Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
std::map<UINT, SerializerRequest> RowsOf(const SerializerBuild& build)
{
    std::map<UINT, SerializerRequest> rows;
    for (int32_t i = 0; i < build.requestCount; ++i)
        EXPECT_TRUE(rows.emplace(build.requests[i].number, build.requests[i]).second)
            << build.name << " lists " << build.requests[i].number << " twice";
    return rows;
}

TEST(Serializer410Builds, AnswersTheNumbersFrom1025To1099But1032InSlot19)
{
    const SerializerBuild& build = ser410::Rask410Build();
    std::map<UINT, SerializerRequest> rows = RowsOf(build);
    EXPECT_EQ(build.slot, SLOT_SERIALIZER);
    EXPECT_EQ(rows.size(), 74u);
    for (UINT number = 1025; number <= 1099; ++number)
        EXPECT_EQ(rows.count(number), number == 1032 ? 0u : 1u) << number;
    EXPECT_TRUE(rows[WM_SER_READ_BINARY_SETTINGS].handler == rows[WM_SER_READ_BINARY_SETTINGS_2].handler);
}

TEST(Serializer410Builds, KeepsTheHandlerOfEveryRequestOfTheSameMeaning)
{
    std::map<UINT, SerializerRequest> rows = RowsOf(ser410::Rask410Build());
    std::map<UINT, SerializerRequest> rask470 = RowsOf(Rask470Build());
    // The binary project file, the transfer header, the pictures and the screens to import have 4.10
    // layouts: their rows name the format's own workers. A file that differs only in its layout (the
    // screen list, the tag files, the font bitmaps, the number list's room, the rebuild's steps, the
    // recipe files, the communication settings file, the font image, the project settings table's
    // logging rows) keeps the later format's handler, which reads the profile's rows
    // (TheProfileNamesTheFormatsOwnRows).
    const UINT ownWorkers[] = {
        WM_SER_SAVE_PROJECT_FILE, WM_SER_LOAD_PROJECT_FILE, WM_SER_READ_PROJECT_SETTINGS,
        WM_SER_READ_TRANSFER_PROJECT, WM_SER_READ_PROJECT_SUMMARY, WM_SER_READ_TRANSFER_PROJECT_INFO,
        WM_SER_LOAD_PROJECT_WORKER_A, WM_SER_LOAD_PROJECT_WORKER_B,
        // the picture files
        WM_SER_SAVE_PICTURE_LIBRARY, WM_SER_LOAD_PICTURE_LIBRARY, WM_SER_IMPORT_PICTURES,
        WM_SER_EXPORT_PICTURES,
        // the screen import
        WM_SER_IMPORT_SCREEN_FILES, WM_SER_COPY_SCREEN_FILE,
        // the objects file's figures and their version
        WM_SER_EXPORT_OBJECTS_FILE, WM_SER_IMPORT_OBJECTS_FILE, WM_SER_READ_FILE_VERSION,
        // "Script.dat" in the 4.10 keys
        WM_SER_LOAD_SCRIPT_FILE, WM_SER_SAVE_SCRIPT_FILE,
        // the logging-settings file's layout
        WM_SER_IMPORT_LOGGING_SETTINGS_CSV, WM_SER_EXPORT_LOGGING_SETTINGS_CSV,
        // quoted settings list texts, decimal item lists, device-data codes
        WM_SER_IMPORT_PROJECT_SETTINGS_CSV, WM_SER_EXPORT_PROJECT_SETTINGS_CSV, WM_SER_READ_ITEM_LIST,
        WM_SER_WRITE_ITEM_LIST, WM_SER_READ_TEMPLATE_FILES, WM_SER_WRITE_TEMPLATE_FILE,
        WM_SER_IMPORT_CSV_WITH_DIALOG,
        // the screen loads inside the device manager's reading scope
        WM_SER_LOAD_SCREEN, WM_SER_LOAD_SCREEN_QUIET};
    for (const auto& [number, row] : rows)
    {
        if (std::find(std::begin(ownWorkers), std::end(ownWorkers), number) != std::end(ownWorkers))
            EXPECT_TRUE(row.handler == nullptr && row.worker != nullptr) << number;
        else
            EXPECT_TRUE(row.handler == rask470[number].handler && row.worker == nullptr) << number;
    }
}

// The rows the shared handlers read name this format's layouts: the project settings table (1071,
// 1072) writes and reads its logging rows with the 4.10 codec, which the 4.70 builds do not use.
TEST(Serializer410Builds, TheProfileNamesTheFormatsOwnRows)
{
    const FormatLayouts& own = ser410::kRask410Profile.layouts;
    const FormatLayouts& later = kRask470Profile.layouts;
    ASSERT_NE(own.loggingSettings, nullptr);
    EXPECT_NE(own.loggingSettings, later.loggingSettings);
    EXPECT_NE(own.commSettings, later.commSettings);
    EXPECT_NE(own.screensFile, later.screensFile);
    // The recipe file's hexadecimal switch and numbered data files, which the Rask series' later format
    // keeps with its own address rule; the Seva series' later format's row is none.
    EXPECT_EQ(own.recipeFiles, &RecipeFilesFormat::kFormat410);
    EXPECT_EQ(later.recipeFiles, &RecipeFilesFormat::kRaskSeries);
    EXPECT_EQ(kSeva470Profile.layouts.recipeFiles, nullptr);
    const std::unique_ptr<CLoggingSettingsCsv> codec = own.loggingSettings();
    EXPECT_NE(dynamic_cast<ser410::CLoggingSettingsCodec410*>(codec.get()), nullptr);
    const std::unique_ptr<CLoggingSettingsCsv> laterCodec = later.loggingSettings();
    EXPECT_EQ(dynamic_cast<ser410::CLoggingSettingsCodec410*>(laterCodec.get()), nullptr);
    EXPECT_NE(dynamic_cast<CLoggingSettingsCodec470*>(laterCodec.get()), nullptr);
}

// A format's own worker: it sees the window and the parameters.
LRESULT CountingWorker(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return window.LibraryNesting() * 100 + static_cast<LRESULT>(wParam) * 10 + lParam;
}

TEST(Serializer410Builds, AWindowDispatchesARowThatNamesAFreeFunctionAndLeavesAnEmptyRowUnbound)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    const SerializerRequest requests[] = {
        {WM_SER_ENTER_LIBRARY_SCREEN, &CSerializerWnd::OnEnterLibraryScreen},
        {WM_SER_SAVE_TAG_FILES, nullptr, &CountingWorker},
        {WM_SER_WRITE_TAG_INFO_XML, nullptr},
    };
    const SerializerBuild build = {"test", SLOT_SERIALIZER, requests, 3};
    CSerializerWnd window(build);
    ASSERT_EQ(window.Initialize(), 1);
    ProjectSettings library;
    library.m_ProjectFolder = "C:\\Library\\";
    EXPECT_EQ(window.SendMessage(WM_SER_ENTER_LIBRARY_SCREEN, 2, reinterpret_cast<LPARAM>(&library)), 1);
    EXPECT_EQ(window.SendMessage(WM_SER_SAVE_TAG_FILES, 3, 4), 134);
    EXPECT_EQ(window.SendMessage(WM_SER_WRITE_TAG_INFO_XML, 0, 0), 0);
    window.DestroyWindow();
}

TEST(Serializer410Builds, TheInstalledLibraryAnswersInSlot19BesideTheCurrentSerializer)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    HINSTANCE version410 = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_410.dll").c_str());
    ASSERT_NE(current, nullptr);
    ASSERT_NE(version410, nullptr);
    HWND serializer = GetSlotWindow(SLOT_SERIALIZER);
    ASSERT_NE(serializer, nullptr);
    EXPECT_NE(serializer, GetSlotWindow(SLOT_CURRENT_SERIALIZER));

    ProjectSettings library;
    library.m_ProjectFolder = "C:\\Library\\";
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 2, reinterpret_cast<LPARAM>(&library)),
              1);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, 2, 0), 1);
    // Unbound: 1032 and the numbers above 1099; not built yet: the rebuild.
    for (UINT number : {1032u, 1100u, 1105u, 1112u})
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, 0), 0) << number;
    // The current serializer answers 1100 in its own way; the 4.10 window did not take its slot.
    EXPECT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
    AfxFreeLibrary(version410);
    AfxFreeLibrary(current);
}
} // namespace
