// The profiles of the builds: each names its request table and the table its profile, the window hands
// its build's profile to the workers, the series rows keep their header models by format and swap
// their numbers, and a build's headers keep the models its profile names.
#include <gtest/gtest.h>

#include <memory>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "Format410/Records/CNumDisplayFileRecord.h"
#include "Format410/Serializer410Builds.h"
#include "Format470/Serializer470Builds.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SlotTable.h"

TEST(FormatProfiles, EachBuildNamesItsProfileAndItsWindowHandsItOn)
{
    const struct
    {
        const FormatProfile* profile;
        const SerializerBuild* build;
    } builds[] = {{&kSeva470Profile, &Seva470Build()},
                  {&kRask470Profile, &Rask470Build()},
                  {&kSevaCurrentProfile, &SevaCurrentBuild()},
                  {&kRaskCurrentProfile, &RaskCurrentBuild()},
                  {&ser410::kRask410Profile, &ser410::Rask410Build()}};
    for (const auto& b : builds)
    {
        EXPECT_EQ(b.build->profile, b.profile) << b.build->name;
        EXPECT_EQ(&b.profile->Requests(), b.build) << b.build->name;
        CSerializerWnd window(*b.build);
        EXPECT_EQ(&window.Profile(), b.profile) << b.build->name;
    }
    const SerializerBuild withoutProfile = {"test", SLOT_SERIALIZER, nullptr, 0};
    EXPECT_EQ(&CSerializerWnd(withoutProfile).Profile(), &kSeva470Profile);
    EXPECT_EQ(kSevaCurrentProfile.series, &kSevaSerializerSeries);
    EXPECT_EQ(kRaskCurrentProfile.series, &kRaskSerializerSeries);
    EXPECT_EQ(kRask470Profile.series, &kRaskSerializerSeries);
    EXPECT_EQ(ser410::kRask410Profile.series, &kRaskSerializerSeries);
}

// A build's header keeps its series' models in its format, the current format's builds too: a Rask
// project is stored through the Rask current serializer, a Seva project through the Seva one.
TEST(FormatProfiles, ABuildsHeaderKeepsItsSeriesModelsInTheCurrentFormatToo)
{
    const struct
    {
        const FormatProfile* profile;
        uint8_t stored;
        int32_t kept;
    } cases[] = {{&kSeva470Profile, 52, 52},         {&kSeva470Profile, 36, -1},
                 {&kRask470Profile, 38, 38},         {&kRask470Profile, 42, 42},
                 {&kRask470Profile, 48, -1},         {&ser410::kRask410Profile, 40, 40},
                 {&ser410::kRask410Profile, 42, -1}, {&ser410::kRask410Profile, 52, -1},
                 {&kSevaCurrentProfile, 48, 48},     {&kSevaCurrentProfile, 36, -1},
                 {&kSevaCurrentProfile, 40, -1},     {&kSevaCurrentProfile, 42, -1},
                 {&kSevaCurrentProfile, 23, -1},     {&kSevaCurrentProfile, 0, -1},
                 {&kRaskCurrentProfile, 36, 36},     {&kRaskCurrentProfile, 38, 38},
                 {&kRaskCurrentProfile, 40, 40},     {&kRaskCurrentProfile, 42, 42},
                 {&kRaskCurrentProfile, 52, -1},     {&kRaskCurrentProfile, 48, -1},
                 {&kRaskCurrentProfile, 0, -1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.kept, c.profile->ModelOfHeader(c.stored))
            << c.profile->Requests().name << " " << int(c.stored);
        EXPECT_EQ(c.kept != -1, c.profile->KeepsHeaderModel(c.stored)) << c.profile->Requests().name;
    }
}

TEST(FormatProfiles, TheRowsOfFormat410AreItsOwnLayoutsAndRecords)
{
    const FormatProfile& profile = ser410::kRask410Profile;
    EXPECT_EQ(410, profile.versionNumber);
    EXPECT_EQ(profile.layouts.commSettings, &CCommSettingsFile::kLayout410);
    EXPECT_EQ(profile.layouts.fontImage, &CFontDownloadFile::kLayout410);
    EXPECT_EQ(profile.layouts.screensFile, &ScreensFile::kLayout410);
    EXPECT_EQ(profile.layouts.deviceFiles, &DeviceTagFiles::kFormat410);
    EXPECT_EQ(profile.rebuild, &ser410::kRebuild410);
    EXPECT_EQ(kSeva470Profile.layouts.commSettings, &CCommSettingsFile::kLayout470);
    EXPECT_EQ(kSeva470Profile.layouts.deviceFiles, &DeviceTagFiles::kFormat470);
    EXPECT_EQ(nullptr, kSeva470Profile.rebuild) << "the later format's steps";
    EXPECT_FALSE(profile.switches.closingBreakAddsLine);
    EXPECT_TRUE(kSeva470Profile.switches.closingBreakAddsLine);

    // The same type code makes each format's own record class, told the screen kind.
    std::unique_ptr<CFileRecord> record410(profile.records.makeRecord(515, 2));
    std::unique_ptr<CFileRecord> record470(kSeva470Profile.records.makeRecord(515, 1));
    ASSERT_NE(nullptr, dynamic_cast<ser410::CNumDisplayFileRecord*>(record410.get()));
    ASSERT_NE(nullptr, dynamic_cast<CNumDisplayFileRecord*>(record470.get()));
    EXPECT_EQ(nullptr, dynamic_cast<ser410::CNumDisplayFileRecord*>(record470.get()));
    EXPECT_EQ(2, record410->GetScreenKind());
    EXPECT_EQ(1, record470->GetScreenKind());
    for (const FormatProfile* each : {&profile, &kSeva470Profile})
    {
        std::unique_ptr<ScreenObjectRecord> editor(each->records.makeEditorRecord(515));
        ASSERT_NE(nullptr, dynamic_cast<NumDisplayRecord*>(editor.get())) << each->version;
        EXPECT_EQ(515, static_cast<NumDisplayRecord&>(*editor).m_TypeCode) << each->version;
        EXPECT_EQ(nullptr, each->records.makeRecord(9999, 0)) << each->version;
        EXPECT_EQ(nullptr, each->records.makeEditorRecord(9999)) << each->version;
    }
}

TEST(FormatProfiles, ASeriesRowKeepsItsModelsByFormatAndAnswersItsNumbers)
{
    const struct
    {
        const SerializerSeries* series;
        int32_t version;
        uint8_t stored;
        int32_t kept;
    } models[] = {{&kSevaSerializerSeries, 470, 48, 48}, {&kSevaSerializerSeries, 470, 52, 52},
                  {&kSevaSerializerSeries, 450, 54, 54}, {&kSevaSerializerSeries, 470, 36, -1},
                  {&kSevaSerializerSeries, 420, 48, -1}, {&kSevaSerializerSeries, 420, 52, 52},
                  {&kSevaSerializerSeries, 410, 52, -1}, {&kRaskSerializerSeries, 410, 36, 36},
                  {&kRaskSerializerSeries, 410, 40, 40}, {&kRaskSerializerSeries, 410, 38, -1},
                  {&kRaskSerializerSeries, 420, 42, -1}, {&kRaskSerializerSeries, 342, 36, 36},
                  {&kRaskSerializerSeries, 330, 36, -1}, {&kRaskSerializerSeries, 450, 38, 38},
                  {&kRaskSerializerSeries, 470, 42, 42}, {&kRaskSerializerSeries, 470, 52, -1},
                  {&kRaskSerializerSeries, 470, 0, -1},  {&kRaskSerializerSeries, 470, 255, -1}};
    for (const auto& m : models)
        EXPECT_EQ(m.kept, m.series->ModelOfHeader(m.stored, m.version))
            << m.series->name << " " << m.version << " " << int(m.stored);
    EXPECT_EQ(36, kRaskSerializerSeries.newHeaderModel);
    EXPECT_EQ(52, kSevaSerializerSeries.newHeaderModel);

    EXPECT_TRUE(kRaskSerializerSeries.Drops(WM_SER_SYNC_PICTURE_LIBRARY));
    EXPECT_FALSE(kSevaSerializerSeries.Drops(WM_SER_SYNC_PICTURE_LIBRARY));
    EXPECT_EQ(WM_SER_LIST_OBJECT_FILES, kRaskSerializerSeries.AnsweredAs(WM_SER_SAVE_SCREEN_LIBRARY));
    EXPECT_EQ(WM_SER_SAVE_SCREEN_LIBRARY, kSevaSerializerSeries.AnsweredAs(WM_SER_SAVE_SCREEN_LIBRARY));
    // A sender finds the number of a request in the series: the Rask builds list the object files at
    // 1101, the Seva builds at 1105; a dropped request has none.
    EXPECT_EQ(1101u, kRaskSerializerSeries.NumberOf(WM_SER_LIST_OBJECT_FILES));
    EXPECT_EQ(1105u, kSevaSerializerSeries.NumberOf(WM_SER_LIST_OBJECT_FILES));
    EXPECT_EQ(0u, kRaskSerializerSeries.NumberOf(WM_SER_SYNC_PICTURE_LIBRARY));
    EXPECT_EQ(0u, kRaskSerializerSeries.NumberOf(WM_SER_SAVE_SCREEN_LIBRARY)) << "1101 lists the object files";
    EXPECT_EQ(WM_SER_WRITE_TAG_INFO_XML, kRaskSerializerSeries.NumberOf(WM_SER_WRITE_TAG_INFO_XML));

    // A series that numbers two requests the other way round answers each with the other's handler.
    const SerializerRequestPair swapped[] = {{1048, 1049}};
    SerializerSeries series = kSevaSerializerSeries;
    series.swappedRequests = swapped;
    series.swappedRequestCount = 1;
    EXPECT_EQ(1049u, series.AnsweredAs(1048));
    EXPECT_EQ(1048u, series.AnsweredAs(1049));
    EXPECT_EQ(1050u, series.AnsweredAs(1050));
    EXPECT_EQ(1049u, series.NumberOf(1048));
    EXPECT_EQ(1048u, series.NumberOf(1049));
}
