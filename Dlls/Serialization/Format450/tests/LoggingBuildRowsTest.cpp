// The logging-settings file of the four builds over formats 4.50 and 4.70 and the Seva and Rask series,
// through requests 1082 and 1081 of each installed library. The table below is what each build stores;
// each point in which the builds differ is one case: a project marked with it is saved and read back
// into a fresh project, which gets the marked value where the build stores it and keeps its own where
// it does not. A project the image has no room for is refused, the old file kept.
#include "Format410/tests/SideFiles410Fixture.h"

#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format450/tests/LoggingSettings450Golden.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SeededMutation.h"

namespace LoggingBuildRowsTests
{
// What a build's file holds, column by column.
struct LoggingBuild
{
    const char* label;
    const char* library;
    uint32_t recordSizeBase;
    const char* versionText; // the header's version field; the project database here answers none
    bool blankHeaderLine;
    bool slotNumberForZero;
    bool outputNames;
    bool unnamedColumnsNamed;
    bool extraTag;
    bool slot2Constant;
    bool extensionGroups;
    bool operationLogOutput;
    bool addressOptions;
    bool exclusiveChoice;
};

void PrintTo(const LoggingBuild& build, std::ostream* out)
{
    *out << build.label;
}

// clang-format off
const LoggingBuild kBuilds[] = {
    // label      library                             base version   blank  slot#  names  Data00 extra  slot2  ext    oplog  opts   choice
    {"Seva450", "Seva\\SevaSerialization_450.dll", 36, "0.0000", true,  false, true,  true,  false, false, false, true,  true,  true},
    {"Seva470", "Seva\\SevaSerialization_470.dll", 68, "0.0000", true,  true,  true,  true,  true,  true,  true,  true,  true,  true},
    {"Rask450", "Rask\\RaskSerialization_450.dll", 36, "V1.00",  false, false, false, false, false, false, false, false, false, false},
    {"Rask470", "Rask\\RaskSerialization_470.dll", 68, "V1.00",  false, true,  false, false, true,  true,  false, false, false, false},
};
// clang-format on

const char kSuffix[] = "text 40414"; // the string resources' text of the names' suffix

class LoggingBuildRowsTest : public SideFiles410Fixture, public ::testing::WithParamInterface<LoggingBuild>
{
protected:
    LoggingBuildRowsTest() : SideFiles410Fixture(GetParam().library) {}

    std::string Path() const { return File("PRJ.log"); }

    // Slot 0 in use, sampled every 10 seconds, with one named column; the twenty entries the file holds.
    ProjectSettingsBundle Plain() const
    {
        ProjectSettingsBundle bundle = LoggingProject();
        bundle.m_LoggingSettings.m_Entries.SetSize(20);
        LogSettings& entry = bundle.m_LoggingSettings.m_Entries[0];
        entry.m_LoggingCode = 0;
        entry.m_SamplingPeriod = 10;
        LogItemSetting column;
        column.m_ItemName = "Flow";
        entry.m_LogItems.Add(column);
        return bundle;
    }

    // The marked project saved, then read into a fresh one: the file and the project read. (A copy of
    // an entry would keep only the words its modes choose.)
    std::string SaveAndReadBack(ProjectSettingsBundle& marked, ProjectSettingsBundle& loaded)
    {
        EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &marked), 1);
        loaded = Plain();
        EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &loaded), 1);
        return TempFolder::Read(Path());
    }

    LogSettings& Entry(ProjectSettingsBundle& bundle) const { return bundle.m_LoggingSettings.m_Entries[0]; }

    DeviceManagerDouble m_devices{m_process};
    uint32_t m_d100 = m_devices.Add(1, 0, 100, 255, "D100");
    uint32_t m_d101 = m_devices.Add(1, 0, 101, 255, "D101");
    uint32_t m_d102 = m_devices.Add(1, 0, 102, 255, "D102");
};

bool Holds(const std::string& file, const std::string& text)
{
    return file.find(text) != std::string::npos;
}

std::string Quoted(const std::string& a, const std::string& b)
{
    return "\"" + a + "\",\"" + b + "\"";
}

// The header of slot 0 numbered 0 without a label file: every label empty.
TEST_P(LoggingBuildRowsTest, TheHeaderShowsTheVersionTheLinesAndTheNumberOfTheBuild)
{
    const LoggingBuild& build = GetParam();
    ProjectSettingsBundle saved = Plain(), loaded;
    const std::string file = SaveAndReadBack(saved, loaded);
    const std::string header = "\"\",\"PRJ\",\"" + std::string(build.versionText) + "\"\r\n" + Quoted("", "") +
                               "\r\n" + (build.blankHeaderLine ? "\r\n" : "") +
                               Quoted("", build.slotNumberForZero ? "1" : "0") + "\r\n" + Quoted("", "") +
                               "\r\n" + Quoted("", "") + "\r\n" + Quoted("", "10");
    EXPECT_TRUE(Holds(file, header + '\0')) << file;
    EXPECT_EQ(Entry(loaded).m_LoggingNumber, 0u) << "the number is not part of the file";
}

// Each point in which the builds differ: what the marked project stores, and what a fresh project
// reads back.
TEST_P(LoggingBuildRowsTest, EachDifferenceIsStoredOrLeftAsTheBuildsColumnSays)
{
    const LoggingBuild& b = GetParam();
    const struct
    {
        const char* name;
        // a build that does not store the point writes the plain project's file
        bool unstoredAsPlain;
        std::function<void(ProjectSettingsBundle&)> mark;
        std::function<void(const std::string& file, const ProjectSettingsBundle& saved, ProjectSettingsBundle& loaded)>
            check;
    } cases[] = {
        {"entry output name and record size", false,
         [&](ProjectSettingsBundle& p)
         {
             Entry(p).m_FileName1Enabled = 1;
             Entry(p).m_FileName1 = "TREND";
         },
         [&](const std::string& file, const ProjectSettingsBundle&, ProjectSettingsBundle& loaded)
         {
             EXPECT_EQ(Holds(file, std::string("TREND") + kSuffix + '\0'), b.outputNames);
             EXPECT_EQ(std::string(Entry(loaded).m_FileName1), b.outputNames ? "TREND" : "");
             EXPECT_EQ(Entry(loaded).m_FileName1Enabled, 1u);
             // the output record of slot 0: after its head, offsets, sampling block and seven addresses
             const uint32_t entries = ValueAt<uint32_t>(file, 4);
             EXPECT_EQ(ValueAt<uint32_t>(file, entries + 4 + 8 + 16 + 8 + 4 + 8 + 4 + 5 * 8),
                       b.recordSizeBase + (b.outputNames ? 16u : 0u));
         }},
        {"unnamed data column", false,
         [&](ProjectSettingsBundle& p) { Entry(p).m_LogItems[0].m_ItemName.Empty(); },
         [&](const std::string& file, const ProjectSettingsBundle&, ProjectSettingsBundle& loaded)
         {
             EXPECT_EQ(Holds(file, std::string("Data000") + '\0'), b.unnamedColumnsNamed);
             EXPECT_EQ(std::string(Entry(loaded).m_LogItems[0].m_ItemName), b.unnamedColumnsNamed ? "Data000" : "");
         }},
        {"extra tag", !b.extraTag,
         [&](ProjectSettingsBundle& p)
         {
             Entry(p).m_GroupBitEnabled = 1;
             Entry(p).m_GroupBitTag = m_d100;
         },
         [&](const std::string&, const ProjectSettingsBundle&, ProjectSettingsBundle& loaded)
         {
             EXPECT_EQ(Entry(loaded).m_GroupBitEnabled, b.extraTag ? 1u : 0u);
             EXPECT_EQ(Entry(loaded).m_GroupBitTag, b.extraTag ? m_d100 : 0u);
         }},
        {"value slot 2 with value switch 2 and flag F", false,
         [&](ProjectSettingsBundle& p)
         {
             LogSettings& e = Entry(p);
             e.m_AuxValuesTagged = 1;
             e.m_AuxFlag1 = 1;
             e.m_AuxValue2 = 7;
             e.m_AuxValue2Tag = m_d101;
             e.m_AuxValue3Tag = m_d102;
         },
         [&](const std::string&, const ProjectSettingsBundle&, ProjectSettingsBundle& loaded)
         {
             const LogSettings& e = Entry(loaded);
             EXPECT_EQ(e.m_AuxFlag1, 1u);
             EXPECT_EQ(e.m_AuxValue3Tag, m_d102);
             EXPECT_EQ(e.m_AuxValue2, b.slot2Constant ? 7u : LogSettings().m_AuxValue2);
             EXPECT_EQ(e.m_AuxValue2Tag, b.slot2Constant ? 0u : m_d101);
         }},
        {"extension groups and the third extension flag", !b.extensionGroups,
         [&](ProjectSettingsBundle& p)
         {
             Entry(p).m_Signal1Enabled = 1;
             Entry(p).m_Signal1Tag = m_d100;
             Entry(p).m_Signal1Width = 3;
             Entry(p).m_OutputOption4 = 1;
             Entry(p).m_OutputTag4 = m_d101;
             p.m_CellTable.m_Signal2Enabled = 1;
             p.m_CellTable.m_Signal2Tag = m_d102;
         },
         [&](const std::string&, const ProjectSettingsBundle&, ProjectSettingsBundle& loaded)
         {
             EXPECT_EQ(Entry(loaded).m_Signal1Tag, b.extensionGroups ? m_d100 : 0u);
             EXPECT_EQ(Entry(loaded).m_Signal1Width, b.extensionGroups ? 3u : 0u);
             EXPECT_EQ(Entry(loaded).m_OutputTag4, b.extensionGroups ? m_d101 : 0u);
             EXPECT_EQ(loaded.m_CellTable.m_Signal2Tag, b.extensionGroups ? m_d102 : 0u);
         }},
        {"operation-log output", false,
         [&](ProjectSettingsBundle& p)
         {
             LargeOptionsSetting& log = p.m_OperationLogSettings;
             log.m_OpLogEnabled = 1;
             log.m_FileName1Enabled = 1;
             log.m_FileName1 = "OPS";
             log.m_OutputOption2 = 1;
             log.m_OutputTag2 = m_d100;
         },
         [&](const std::string& file, const ProjectSettingsBundle&, ProjectSettingsBundle& loaded)
         {
             const LargeOptionsSetting& log = loaded.m_OperationLogSettings;
             EXPECT_EQ(log.m_OpLogEnabled, 1u);
             EXPECT_EQ(log.m_FileName1Enabled, b.operationLogOutput ? 1u : 0u);
             EXPECT_EQ(std::string(log.m_FileName1), b.operationLogOutput ? "OPS" : "");
             EXPECT_EQ(log.m_OutputTag2, b.operationLogOutput ? m_d100 : 0u);
             EXPECT_EQ(Holds(file, std::string("OPS") + kSuffix), b.operationLogOutput);
         }},
        {"source and trigger options", !b.addressOptions,
         [&](ProjectSettingsBundle& p)
         {
             Entry(p).m_PeriodOption = 1;
             Entry(p).m_SourceOption = 1;
         },
         [&](const std::string&, const ProjectSettingsBundle&, ProjectSettingsBundle& loaded)
         {
             EXPECT_EQ(Entry(loaded).m_PeriodOption, b.addressOptions ? 1u : 0u);
             EXPECT_EQ(Entry(loaded).m_SourceOption, b.addressOptions ? 1u : 0u);
             EXPECT_EQ(Entry(loaded).m_LogItems[0].m_SourceOptionCopy, b.addressOptions ? 1u : 0u);
         }},
        {"exclusive choice of the first alarm output", !b.exclusiveChoice,
         [&](ProjectSettingsBundle& p)
         {
             p.m_CellTable.m_OrderFlagA = 0;
             p.m_CellTable.m_OrderFlagB = 1;
         },
         [&](const std::string&, const ProjectSettingsBundle&, ProjectSettingsBundle& loaded)
         {
             EXPECT_EQ(loaded.m_CellTable.m_OrderFlagB, b.exclusiveChoice ? 1u : 0u);
             EXPECT_EQ(loaded.m_CellTable.m_OrderFlagA, b.exclusiveChoice ? 0u : 1u);
         }},
        {"alarm-log output name left empty", false,
         [&](ProjectSettingsBundle& p) { p.m_CellTable.m_FileName1Enabled = 1; },
         [&](const std::string& file, const ProjectSettingsBundle& saved, ProjectSettingsBundle& loaded)
         {
             const std::string name = b.outputNames ? "text 40412" : "";
             EXPECT_EQ(std::string(saved.m_CellTable.m_FileName1), name) << "the default in the project";
             EXPECT_EQ(std::string(loaded.m_CellTable.m_FileName1), name);
             EXPECT_EQ(Holds(file, "text 40412" + std::string(kSuffix)), b.outputNames);
         }},
    };
    const std::string plain = [&]
    {
        ProjectSettingsBundle saved = Plain(), loaded;
        return SaveAndReadBack(saved, loaded);
    }();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProjectSettingsBundle marked = Plain();
        c.mark(marked);
        ProjectSettingsBundle loaded;
        const std::string file = SaveAndReadBack(marked, loaded);
        c.check(file, marked, loaded);
        if (c.unstoredAsPlain)
        {
            EXPECT_TRUE(file == plain);
        }
    }
}

// More alarm channels than the file holds, or an entry with more columns than its 16-bit count counts:
// 0, and the old file stays.
TEST_P(LoggingBuildRowsTest, AProjectTheImageHasNoRoomForIsRefusedAndTheOldFileStays)
{
    m_folder.Write("PRJ.log", "old");
    ProjectSettingsBundle channels = Plain();
    channels.m_CellTable.m_ChannelCount = 129;
    ProjectSettingsBundle columns = Plain();
    Entry(columns).m_LogItems.SetSize(0xFFFF);
    ProjectSettingsBundle unused = Plain();
    Entry(unused).m_LoggingCode = 1;
    Entry(unused).m_LogItems.SetSize(0xFFFF); // out of use: not stored
    for (ProjectSettingsBundle* refused : {&channels, &columns})
    {
        EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, refused), 0);
        EXPECT_EQ(TempFolder::Read(Path()), "old");
    }
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &unused), 1);
    EXPECT_NE(TempFolder::Read(Path()), "old");
}


class RaskLogging470 : public SideFiles410Fixture
{
protected:
    RaskLogging470() : SideFiles410Fixture("Rask\\RaskSerialization_470.dll") {}
    DeviceManagerDouble m_devices{m_process};
};

// The golden file loads and saves back byte for byte; seeded mutants are read whole or refused with
// nothing changed.
TEST_F(RaskLogging470, TheGoldenFileLoadsAndSavesBackAndItsMutantsAreReadWholeOrRefused)
{
    const std::string golden = golden450::RaskLoggingFile470();
    const std::string path = File("PRJ.log");
    m_folder.Write("PRJ.log", golden);
    ProjectSettingsBundle bundle = LoggingProject();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    ASSERT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 20);
    EXPECT_EQ(std::string(bundle.m_LoggingSettings.m_Entries[0].m_LogItems[0].m_ItemName), "Flow");
    DeleteFileA(path.c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_TRUE(TempFolder::Read(path) == golden);

    std::mt19937 random(4701);
    const int refused = RefusedMutants(golden, random, 200, "",
                                       [&](const std::string& mutant, const std::string& label)
                                       {
                                           m_folder.Write("PRJ.log", mutant);
                                           ProjectSettingsBundle read = LoggingProject();
                                           const LRESULT answer = Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read);
                                           if (answer == 0)
                                           {
                                               EXPECT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 0) << label;
                                           }
                                           return static_cast<int>(answer);
                                       });
    EXPECT_GT(refused, 50);
}

INSTANTIATE_TEST_SUITE_P(Builds, LoggingBuildRowsTest, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<LoggingBuild>& info) { return std::string(info.param.label); });
} // namespace LoggingBuildRowsTests
