// The format-4.50 request tables against the format-4.70 tables of the same series, the profiles'
// rows, and the installed libraries beside the 4.10 one and the current serializer, each window in its
// own slot.
#include <gtest/gtest.h>

#include "Records/Settings/CCommSettingsFile.h"

#include <map>
#include <memory>
#include <set>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Documents/ScreenDocumentFormat.h"
#include "Format450/Files/CLoggingSettingsCodec450.h"
#include "Format450/Serializer450Builds.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/Serializer470Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "Service/CProjectFilesRebuilder.h"
#include "Service/CSerializerWnd.h"
#include "Service/OlderScreenLoads.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer450BuildsTest
{
std::map<UINT, SerializerRequest> RowsOf(const SerializerBuild& build)
{
    std::map<UINT, SerializerRequest> rows;
    for (int32_t i = 0; i < build.requestCount; ++i)
        EXPECT_TRUE(rows.emplace(build.requests[i].number, build.requests[i]).second)
            << build.name << " lists " << build.requests[i].number << " twice";
    return rows;
}

// The numbers whose handler differs from the later build's of the series.
std::set<UINT> DifferingNumbers(const SerializerBuild& build, const SerializerBuild& later)
{
    std::map<UINT, SerializerRequest> rows = RowsOf(build);
    std::map<UINT, SerializerRequest> laterRows = RowsOf(later);
    EXPECT_EQ(rows.size(), laterRows.size()) << build.name;
    std::set<UINT> differing;
    for (const auto& [number, row] : rows)
    {
        EXPECT_EQ(laterRows.count(number), 1u) << build.name << " " << number;
        if (row.handler != laterRows[number].handler || row.worker != laterRows[number].worker)
        {
            differing.insert(number);
            // the loads inside the device manager's reading scope
            EXPECT_TRUE(
                (number == WM_SER_LOAD_SCREEN && row.worker == &OlderScreenLoads::LoadScreen) ||
                (number == WM_SER_LOAD_SCREEN_QUIET && row.worker == &OlderScreenLoads::LoadScreenQuiet))
                << number;
        }
    }
    return differing;
}

// The screen loads run in the device manager's reading scope; every other number keeps the later build's
// handler: the pictures, communication and logging settings, their probe, the settings table, the font
// download, tag, recipe and controller station files (1033, 1035, 1094, 1095, 1077, 1078, 1091, 1081,
// 1082, the Rask 1111 and the Seva 1112, 1071, 1072, 1029, 1044, 1045, 1054 to 1057, 1106, 1107) read
// the profile's rows.
TEST(Serializer450Builds, EachSeriesAnswersItsLaterSetWithTheScreenLoadsInTheReadingScope)
{
    const std::set<UINT> screenLoads = {1026, 1030};
    EXPECT_EQ(DifferingNumbers(ser450::Rask450Build(), Rask470Build()), screenLoads);
    EXPECT_EQ(DifferingNumbers(ser450::Seva450Build(), Seva470Build()), screenLoads);
    EXPECT_EQ(ser450::Rask450Build().requestCount, 78);
    EXPECT_EQ(ser450::Seva450Build().requestCount, 88);
    EXPECT_EQ(ser450::Rask450Build().slot, SLOT_SERIALIZER);
    EXPECT_EQ(ser450::Seva450Build().slot, SLOT_SERIALIZER);
    // The Rask 1100 writes the empty sound library of the U2F file; 1101 lists the object files.
    std::map<UINT, SerializerRequest> rows = RowsOf(ser450::Rask450Build());
    EXPECT_TRUE(rows[WM_SER_LOAD_SCREEN_LIBRARY].handler == &CSerializerWnd::OnWriteDefaultScreenLibraryFile);
    EXPECT_TRUE(rows[WM_SER_SAVE_SCREEN_LIBRARY].handler == &CSerializerWnd::OnListObjectFiles);
}

TEST(Serializer450Builds, EachBuildNamesItsProfileAndItsSeriesRows)
{
    const struct
    {
        const FormatProfile* profile;
        const SerializerBuild* build;
        const SerializerSeries* series;
        const ScreensFile::Layout* screens;
        const FontImageLayout* fonts;
        bool closingOptionBytes;
    } builds[] = {
        {&ser450::kRask450Profile, &ser450::Rask450Build(), &kRaskSerializerSeries, &ScreensFile::kLayout410,
         &CFontDownloadFile::kLayout410, false},
        {&ser450::kSeva450Profile, &ser450::Seva450Build(), &kSevaSerializerSeries, &ScreensFile::kLayout470,
         &CFontDownloadFile::kLayout470, true},
    };
    for (const auto& b : builds)
    {
        EXPECT_EQ(b.build->profile, b.profile) << b.build->name;
        EXPECT_EQ(&b.profile->Requests(), b.build) << b.build->name;
        EXPECT_EQ(b.profile->series, b.series) << b.build->name;
        EXPECT_EQ(450, b.profile->versionNumber);
        EXPECT_EQ(b.profile->layouts.screensFile, b.screens) << b.build->name;
        EXPECT_EQ(b.profile->layouts.fontImage, b.fonts) << b.build->name;
        EXPECT_EQ(b.profile->layouts.commSettings, &CCommSettingsFile::kLayout450) << b.build->name;
        EXPECT_EQ(&b.profile->layouts.Pictures(), &PictureLibraryFiles::kLayout450) << b.build->name;
        ASSERT_NE(b.profile->layouts.projectFile, nullptr);
        EXPECT_TRUE(b.profile->layouts.projectFile->OneTrigger());
        EXPECT_EQ(b.profile->layouts.projectFile->closingOptionBytes, b.closingOptionBytes) << b.build->name;
        CSerializerWnd window(*b.build);
        EXPECT_EQ(&window.Profile(), b.profile) << b.build->name;
        // The documents' table names the same profile and tells its records.
        const ScreenDocumentFormat& documents = Format450Documents(*b.series);
        EXPECT_EQ(&documents.Profile(), b.profile);
        std::unique_ptr<CFileRecord> record(documents.CreateRecord(TYPE_NUM_DISPLAY, 1));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(&record->Profile(), b.profile);
        EXPECT_EQ(1, record->GetScreenKind());
    }
    // Header models: the Rask codes 36, 38, 40 and 42 from 4.50 on, the Seva codes 48, 52 and 54.
    for (uint8_t model : {36, 38, 40, 42})
        EXPECT_EQ(model, ser450::kRask450Profile.ModelOfHeader(model));
    for (uint8_t model : {48, 52, 54})
    {
        EXPECT_EQ(model, ser450::kSeva450Profile.ModelOfHeader(model));
        EXPECT_EQ(-1, ser450::kRask450Profile.ModelOfHeader(model));
    }
}

// Both builds read and write the logging settings and the settings table's logging rows in the 4.50
// layout, and so does their rebuild's logging step.
TEST(Serializer450Builds, BothProfilesNameThe450LoggingCodec)
{
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
    {
        const std::unique_ptr<CLoggingSettingsCsv> codec = profile->layouts.loggingSettings();
        EXPECT_NE(dynamic_cast<ser450::CLoggingSettingsCodec450*>(codec.get()), nullptr);
        EXPECT_NE(profile->rebuild, nullptr);
    }
}

// The video display is a Seva part: only the Seva table makes its records.
TEST(Serializer450Builds, TheVideoDisplayIsASevaRecordAlone)
{
    std::unique_ptr<CFileRecord> seva(ser450::kSeva450Profile.records.makeRecord(TYPE_VIDEO_DISPLAY, 0));
    EXPECT_NE(seva, nullptr);
    EXPECT_EQ(ser450::kRask450Profile.records.makeRecord(TYPE_VIDEO_DISPLAY, 0), nullptr);
    EXPECT_EQ(ser450::kRask450Profile.records.makeEditorRecord(TYPE_VIDEO_DISPLAY), nullptr);
    EXPECT_TRUE(kSevaSerializerSeries.videoDisplay);
    EXPECT_FALSE(kRaskSerializerSeries.videoDisplay);
}

TEST(Serializer450Builds, TheInstalledLibrariesAnswerInSlot19BesideTheCurrentSerializer)
{
    for (const char* library : {"Rask\\RaskSerialization_450.dll", "Seva\\SevaSerialization_450.dll"})
    {
        SCOPED_TRACE(library);
        SlotTableProcess process;
        ASSERT_TRUE(process.IsReady());
        HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        HINSTANCE version450 = AfxLoadLibrary(InstalledFile(library).c_str());
        ASSERT_NE(current, nullptr);
        ASSERT_NE(version450, nullptr);
        HWND serializer = GetSlotWindow(SLOT_SERIALIZER);
        ASSERT_NE(serializer, nullptr);
        EXPECT_NE(serializer, GetSlotWindow(SLOT_CURRENT_SERIALIZER));
        ProjectSettings library450;
        library450.m_ProjectFolder = "C:\\Library\\";
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 2,
                             reinterpret_cast<LPARAM>(&library450)),
                  1);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, 2, 0), 1);
        // A request without its record answers 0.
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_WRITE_FONT_DOWNLOAD_FILE, 0, 0), 0);
        AfxFreeLibrary(version450);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr);
        AfxFreeLibrary(current);
    }
}
} // namespace Serializer450BuildsTest
