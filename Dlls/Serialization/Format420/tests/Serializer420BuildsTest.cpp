// The format-4.20 request tables against the format-4.10 table, the profiles' rows, and the installed
// libraries beside the later serializers of their series, each window in its own slot.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Files/CPictureTransferFiles.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "Format410/Files/PictureFileRequests.h"
#include "Format410/Files/ProjectFileBlocks410.h"
#include "Format410/Serializer410Builds.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "Format420/Serializer420Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer420BuildsTest
{
std::map<UINT, SerializerRequest> RowsOf(const SerializerBuild& build)
{
    std::map<UINT, SerializerRequest> rows;
    for (int32_t i = 0; i < build.requestCount; ++i)
        EXPECT_TRUE(rows.emplace(build.requests[i].number, build.requests[i]).second)
            << build.name << " lists " << build.requests[i].number << " twice";
    return rows;
}

// The numbers whose row differs from the 4.10 table's, or which the 4.10 table lacks.
std::set<UINT> DifferingNumbers(const SerializerBuild& build)
{
    std::map<UINT, SerializerRequest> base = RowsOf(ser410::Rask410Build());
    std::set<UINT> differing;
    for (const auto& [number, row] : RowsOf(build))
    {
        const auto found = base.find(number);
        if (found == base.end() || row.handler != found->second.handler || row.worker != found->second.worker)
            differing.insert(number);
    }
    return differing;
}

// What the request table of the format marks "4.20 worker" (the project file and Project.dat, the
// rebuild, the font download, the pictures, the communication settings' apply step, the logging
// settings) or "new" (1032, 1100, 1101).
const std::set<UINT> kMarked420 = {1029, 1032, 1033, 1035, 1038, 1039, 1042, 1043, 1045, 1049, 1066, 1071,
                                   1072, 1077, 1081, 1082, 1088, 1091, 1092, 1093, 1094, 1095, 1100, 1101};

TEST(Serializer420Builds, EachBuildDiffersFromThe410TableOnlyInTheRowsMarkedFor420)
{
    const struct
    {
        const SerializerBuild& build;
        int32_t count;
        std::set<UINT> differing; // each answered by a handler of its own
    } builds[] = {
        // the Seva build: every marked row but those whose 4.20 worker reads the profile's rows in the
        // shared handler (the project file's 1038, 1039, 1042, 1043, 1049, 1066, 1071, 1072, 1088, 1092,
        // 1093, the font download's 1029, the pictures' 1033, 1035, 1094, 1095, the tag files' 1045, the
        // communication settings' 1077 and 1091 and the logging settings' 1081 and 1082)
        {ser420::Seva420Build(), 77, {1032, 1100, 1101}},
        // the Rask build: 1100 is its own; it keeps the 4.10 logging settings and pictures and answers
        // neither 1032 nor 1101
        {ser420::Rask420Build(), 75, {1100}},
    };
    EXPECT_EQ(ser410::Rask410Build().requestCount, 74);
    for (const auto& b : builds)
    {
        SCOPED_TRACE(b.build.name);
        EXPECT_EQ(b.build.requestCount, b.count);
        EXPECT_EQ(b.build.slot, SLOT_SERIALIZER);
        const std::set<UINT> differing = DifferingNumbers(b.build);
        EXPECT_EQ(differing, b.differing);
        for (UINT number : differing)
            EXPECT_EQ(kMarked420.count(number), 1u) << number;
        std::map<UINT, SerializerRequest> rows = RowsOf(b.build);
        for (const auto& [number, row] : rows)
            EXPECT_TRUE(row.handler != &CSerializerWnd::OnWorkerNotBuilt) << number;
    }
    // The Seva sound library is the later formats' file.
    std::map<UINT, SerializerRequest> seva = RowsOf(ser420::Seva420Build());
    EXPECT_TRUE(seva[WM_SER_SYNC_PICTURE_LIBRARY].worker == &ser410::ListCardPictures);
    EXPECT_TRUE(seva[WM_SER_LOAD_SCREEN_LIBRARY].handler == &CSerializerWnd::OnLoadSoundLibrary);
    EXPECT_TRUE(seva[WM_SER_SAVE_SCREEN_LIBRARY].handler == &CSerializerWnd::OnSaveSoundLibrary);
    // The Rask 1100 writes the default screen library file of the project.
    std::map<UINT, SerializerRequest> rask = RowsOf(ser420::Rask420Build());
    EXPECT_TRUE(rask[WM_SER_LOAD_SCREEN_LIBRARY].handler == &CSerializerWnd::OnWriteDefaultScreenLibraryFile);
    EXPECT_EQ(rask.count(WM_SER_SYNC_PICTURE_LIBRARY), 0u);
    EXPECT_EQ(rask.count(WM_SER_SAVE_SCREEN_LIBRARY), 0u);
    // 1077 and 1091 are one handler in both builds.
    for (const SerializerBuild* build : {&ser420::Seva420Build(), &ser420::Rask420Build()})
    {
        std::map<UINT, SerializerRequest> rows = RowsOf(*build);
        EXPECT_TRUE(rows[WM_SER_READ_BINARY_SETTINGS].handler == rows[WM_SER_READ_BINARY_SETTINGS_2].handler);
        EXPECT_TRUE(rows[WM_SER_READ_BINARY_SETTINGS].worker == rows[WM_SER_READ_BINARY_SETTINGS_2].worker);
    }
}

TEST(Serializer420Builds, EachBuildNamesItsProfileAndItsSeriesRow)
{
    const struct
    {
        const FormatProfile* profile;
        const SerializerBuild* build;
        const SerializerSeries* series;
        bool popupMode;
        const FontImageLayout* fontImage;
        const RecipeFilesFormat* recipeFiles;
        bool seva;
        const ser410::ProjectFileLayout410* projectFile;
    } builds[] = {
        {&ser420::kSeva420Profile, &ser420::Seva420Build(), &kSevaSerializerSeries, true,
         &CFontDownloadFile::kLayout470, &RecipeFilesFormat::kSevaFormat420, true, &ser410::kProjectFileLayout420},
        {&ser420::kRask420Profile, &ser420::Rask420Build(), &kRaskSerializerSeries, false,
         &CFontDownloadFile::kLayout410, &RecipeFilesFormat::kFormat410, false, &ser410::kRaskProjectFileLayout420},
    };
    for (const auto& b : builds)
    {
        SCOPED_TRACE(b.build->name);
        EXPECT_EQ(b.build->profile, b.profile);
        EXPECT_EQ(&b.profile->Requests(), b.build);
        EXPECT_EQ(b.profile->series, b.series);
        EXPECT_EQ(420, b.profile->versionNumber);
        EXPECT_STREQ("4.20", b.profile->version);
        EXPECT_EQ(b.profile->layouts.olderProjectFile, b.projectFile);
        EXPECT_TRUE(b.profile->rebuild->hostOrQenTagNames);
        EXPECT_EQ(b.profile->rebuild->pictureStep, ser410::kRebuild410.pictureStep);
        EXPECT_EQ(b.profile->layouts.fontImage, b.fontImage);
        EXPECT_EQ(b.profile->layouts.recipeFiles, b.recipeFiles);
        const ser410::CPictureTransferFiles::Layout& pictures = ser410::CPictureTransferFiles::LayoutOf(*b.profile);
        EXPECT_EQ(pictures.dat.keyColourKey, b.seva);
        EXPECT_EQ(pictures.namedRecords, b.seva);
        CSerializerWnd window(*b.build);
        EXPECT_EQ(&window.Profile(), b.profile);
        // The documents' table names the same profile and tells its records.
        const ser420::ScreenDocumentFormat420& documents = ser420::Format420Documents(*b.series);
        EXPECT_EQ(&documents.Profile(), b.profile);
        EXPECT_EQ(documents.StoresPopupMode(), b.popupMode);
        std::unique_ptr<CFileRecord> record(b.profile->records.makeRecord(TYPE_NUM_DISPLAY, 1));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(&record->Profile(), b.profile);
        EXPECT_EQ(1, record->GetScreenKind());
    }
    // Header models of format 4.20: the Seva codes 52 and 54, the Rask codes 36 and 40.
    for (uint8_t model : {52, 54})
    {
        EXPECT_EQ(model, ser420::kSeva420Profile.ModelOfHeader(model));
        EXPECT_EQ(-1, ser420::kRask420Profile.ModelOfHeader(model));
    }
    EXPECT_EQ(-1, ser420::kSeva420Profile.ModelOfHeader(48));
    for (uint8_t model : {36, 40})
        EXPECT_EQ(model, ser420::kRask420Profile.ModelOfHeader(model));
}

// Each installed 4.20 library registers its own window in slot 19 beside the series' later serializers
// (the Seva current serializer in slot 5, the Seva 4.70 or the Rask 4.10 version serializer loaded before
// it and given up again) and keeps the entered library screen.
TEST(Serializer420Builds, TheInstalledLibrariesAnswerInSlot19BesideTheLaterSerializers)
{
    const struct
    {
        const char* library;
        const char* earlier;
    } cases[] = {{"Seva\\SevaSerialization_420.dll", "Seva\\SevaSerialization_470.dll"},
                 {"Rask\\RaskSerialization_420.dll", "Rask\\RaskSerialization_410.dll"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.library);
        SlotTableProcess process;
        ASSERT_TRUE(process.IsReady());
        HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        ASSERT_NE(current, nullptr);
        HINSTANCE earlier = AfxLoadLibrary(InstalledFile(c.earlier).c_str());
        ASSERT_NE(earlier, nullptr);
        HWND earlierWindow = GetSlotWindow(SLOT_SERIALIZER);
        ASSERT_NE(earlierWindow, nullptr);
        // The numbers only the Seva 4.20 build adds go unanswered by the Rask 4.10 build.
        if (c.earlier == std::string("Rask\\RaskSerialization_410.dll"))
        {
            for (UINT number : {WM_SER_SYNC_PICTURE_LIBRARY, WM_SER_LOAD_SCREEN_LIBRARY, WM_SER_SAVE_SCREEN_LIBRARY})
            {
                EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, 0), 0) << number;
            }
        }
        AfxFreeLibrary(earlier);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr);

        HINSTANCE version420 = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(version420, nullptr);
        HWND serializer = GetSlotWindow(SLOT_SERIALIZER);
        ASSERT_NE(serializer, nullptr);
        EXPECT_NE(serializer, GetSlotWindow(SLOT_CURRENT_SERIALIZER));
        ProjectSettings library;
        library.m_ProjectFolder = "C:\\Library\\";
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 2, reinterpret_cast<LPARAM>(&library)),
                  1);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, 2, 0), 1);
        // The single keys of "Project.dat" answer 1 even where no project file is there to read.
        ProjectSettings keys;
        keys.m_ProjectFolder = "C:\\NoSuchProject\\";
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_KEYS, 0, reinterpret_cast<LPARAM>(&keys)), 1);
        AfxFreeLibrary(version420);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr);
        AfxFreeLibrary(current);
    }
}
} // namespace Serializer420BuildsTest
