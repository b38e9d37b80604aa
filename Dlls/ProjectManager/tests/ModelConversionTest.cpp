// The last steps of the hub's conversions to another model, kind or series kind through slot 2: the
// old project's settings read by the source series' serializer and carried over, the conversion
// source set only while the screens convert, the sound folder, and what a kind conversion clears.
#include <gtest/gtest.h>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "ModelChangeFixture.h"
#include "SettingsAddressFill.h"

namespace
{
// The source project gets recognisable values, and the picture double samples the manager's
// settings in the middle of a run. The tests can then tell which settings were carried over and
// what held only while the screens were converting.
class ModelConversion : public ModelChangeFixture
{
protected:
    void SetUp() override
    {
        ModelChangeFixture::SetUp();
        m_oldRead.m_HostProtocolCode = 12;
        // Index i holds i + 1, so a value found in the new settings tells which address it came
        // from.
        FillSettingsAddresses(m_oldRead, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        // The project's own trigger runs script 33 and entry 5 of the table runs script 44. The
        // two numbers show which of them a conversion kept.
        m_oldRead.m_Trigger.m_ScriptNumber = 33;
        m_oldRead.m_Trigger.m_EnableFlag = 1;
        m_oldRead.m_Trigger.m_EntryNumber = 0;
        m_oldRead.m_TriggerTable.m_Entries[5].m_ScriptNumber = 44;
        m_oldRead.m_TriggerTable.m_Entries[5].m_EnableFlag = 1;
        m_oldRead.m_TriggerTable.m_Entries[5].m_EntryNumber = 0;
        m_pictures.SetScript(
            [this](UINT message, WPARAM, LPARAM) -> LRESULT
            {
                if (message == WM_PIC_CHECK_CONVERTED_MODEL)
                {
                    // The source is reset before the request returns, so it can be seen only from
                    // inside this message.
                    m_sourceWhileConverting = m_window.Settings().m_SourceModelCode;
                    m_stateWhileConverting = m_window.Settings().ProjectStateWord();
                }
                return 1;
            });
    }
    // A failed attribute query counts as no folder.
    bool SoundFolderExists() const
    {
        return ::GetFileAttributesA(m_root.File("New\\SLIB").c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // Zero differs from the values the tests expect, so a conversion message that never came would
    // fail the checks.
    int32_t m_sourceWhileConverting = 0;
    uint32_t m_stateWhileConverting = 0;
};

TEST_F(ModelConversion, TheOldSettingsAreReadInTheirOwnFormatAndTheSourceIsSetOnlyWhileConverting)
{
    m_old.m_ModelCode = 48;
    EXPECT_EQ(SendRecords(WM_PM_COMPLETE_MODEL_CONVERSION), 1);
    EXPECT_EQ(m_owner.Count(WM_SER_LOAD_PROJECT_FILE), 1) << "the source series' serializer reads it";
    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_PROJECT_FILE), 0);
    const ProjectSettings& settings = m_window.Settings();
    EXPECT_EQ(settings.m_HostProtocolCode, 12);
    // Index 4 is the last address carried over, with the value 4 + 1 = 5. Index 5 starts the third
    // group and stays 0 although the source holds 6 there.
    EXPECT_EQ(settings.SettingsAddress(4), 5u);
    EXPECT_EQ(settings.SettingsAddress(5), 0u) << "the third group is not carried over";
    EXPECT_EQ(settings.m_TriggerTable.m_Entries[5].m_ScriptNumber, 44u) << "model 48 keeps its global scripts";
    EXPECT_EQ(m_scripts.WParamsOf(WM_SCRIPT_LOAD_FILE), std::vector<WPARAM>{SCRIPT_LOAD_BUILD_REFERENCES});
    ASSERT_EQ(m_importColours.size(), 1u);
    EXPECT_EQ(m_importColours[0].m_ColourA, 0xFEFEFEu);
    EXPECT_EQ(m_importColours[0].m_ColourB, 0xFF04FFu);

    // The source code is 48 while the screens convert and -1 once the request has returned. A
    // value left set would make later work look like a conversion.
    EXPECT_EQ(m_sourceWhileConverting, 48);
    EXPECT_EQ(m_stateWhileConverting, 26u);
    EXPECT_EQ(settings.m_SourceModelCode, -1);
    EXPECT_EQ(settings.m_ConversionScaleMode, 1u);
    EXPECT_EQ(settings.m_SettingsKind, 22u);
    EXPECT_FALSE(SoundFolderExists()) << "model 48 has no sound folder";
}

// Scale mode 3 scales the settings' and the alarm log's positions between the panels (Brax to 48:
// twice as large), kept within 16 bits; the new panel's text kind decides a text-kind option of 3.
TEST_F(ModelConversion, PositionsAreScaledBetweenThePanelsAndTheTextKindOptionFollowsThePanel)
{
    m_old.m_ModelCode = 13;
    ProjectSettings& settings = m_window.Settings();
    settings.m_ModelCode = 48;
    settings.m_ConversionScaleMode = 3;
    // Doubled, 40000 would be 80000, which does not fit in 16 bits and is held at 65535. The 50
    // becomes 100, so one pair shows both the limit and the plain scaling.
    settings.m_CoordinatePair = {40000, 50};
    settings.m_TextKindOption = 3;
    m_panelTextKind = 1;
    // The alarm positions belong to the cell table, which Serializer leaves alone. They are set
    // first and the settings are filled afterwards.
    m_owner.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SER_LOAD_PROJECT_FILE)
            {
                CellTableSetting& alarms = reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_CellTable;
                alarms.m_AlarmValueB = 10;
                alarms.m_AlarmValueC = 20;
            }
            return Serializer(message, lParam, m_oldRead);
        });

    EXPECT_EQ(SendRecords(WM_PM_COMPLETE_MODEL_CONVERSION), 1);

    EXPECT_EQ(settings.m_CoordinatePair, (std::array<uint16_t, 2>{65535, 100}));
    // The source's 10 and 20 are doubled to 20 and 40, so the alarm log is scaled by the same
    // factor as the settings.
    EXPECT_EQ(m_window.AlarmLogSettings().m_AlarmValueB, 20) << "the alarm log's position";
    EXPECT_EQ(m_window.AlarmLogSettings().m_AlarmValueC, 40);
    EXPECT_EQ(settings.m_TextKindOption, 1u);
    EXPECT_EQ(settings.m_PanelTextKind, 1);
}

TEST_F(ModelConversion, AnOlderSeriesKeepsOnlyItsProjectTriggerAsFirstScriptAndGetsASoundFolder)
{
    // For model 19 the project's trigger becomes entry 0 with script 33, and the table's own
    // script 44 is dropped. Model 48 above keeps it.
    m_old.m_ModelCode = 19;
    EXPECT_EQ(SendRecords(WM_PM_COMPLETE_MODEL_CONVERSION), 1);
    const SixteenEntryTable& scripts = m_window.Settings().m_TriggerTable;
    EXPECT_EQ(scripts.m_Entries[0].m_ScriptNumber, 33u);
    EXPECT_EQ(scripts.m_Entries[5].m_ScriptNumber, 0u);
    EXPECT_TRUE(SoundFolderExists());
}

TEST_F(ModelConversion, AFailedReadKeepsTheNewSettingsAndResetsTheSource)
{
    // Only the project file read fails, and the bundle is left unfilled. The other serializer
    // messages succeed, so the result 0 comes from that read.
    m_owner.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                      { return message == WM_SER_LOAD_PROJECT_FILE ? 0 : 1; });
    // The 3 is neither the source's 12 nor an untouched default, so it survives only if the bundle
    // is not applied.
    m_window.Settings().m_HostProtocolCode = 3;
    EXPECT_EQ(SendRecords(WM_PM_COMPLETE_MODEL_CONVERSION), 0);
    EXPECT_EQ(m_window.Settings().m_HostProtocolCode, 3);
    EXPECT_EQ(m_security.Count(WM_SEC_LOAD_PROJECT), 0) << "nothing of the failed read is applied";
    EXPECT_EQ(m_pictures.Count(WM_PIC_CHECK_CONVERTED_MODEL), 0);
    // The source and the settings kind end as they do after a successful run: the reset does not
    // depend on the read.
    EXPECT_EQ(m_window.Settings().m_SourceModelCode, -1);
    EXPECT_EQ(m_window.Settings().m_SettingsKind, 22u);
    EXPECT_EQ(m_progress.WParamsOf(WM_USER).back(), 1036u);
}

TEST_F(ModelConversion, AKindConversionClearsTheLinkWordsAndTheStationsWithoutDefaults)
{
    ProjectSettings& settings = m_window.Settings();
    settings.m_ExchangeValue = 5;
    settings.m_Serial2Parameter5 = 6;
    settings.StationTable()[3] = {"10.0.0.4", 4};
    m_oldRead.m_TriggerTable.m_Entries[5].m_ScriptNumber = 44;
    m_oldRead.m_TriggerTable.m_Entries[5].m_EnableFlag = 1;
    m_oldRead.m_TriggerTable.m_Entries[5].m_EntryNumber = 0;
    // Without defaults the station must lose its text and its port. The database double writes
    // port 7 even when it refuses, so the 0 expected below can't come from it.
    m_stationDefaultsAnswer = 0;
    // The panel's text kind replaces an option of 2 here, so the option follows the panel for
    // other values than 3 too.
    settings.m_TextKindOption = 2;
    m_panelTextKind = 0;
    SendRecords(WM_PM_COMPLETE_KIND_CONVERSION);
    EXPECT_EQ(m_database.Count(WM_PDB_GET_TEXT_KIND), 1);
    EXPECT_EQ(settings.m_TextKindOption, 0u) << "a panel of text kind 0";
    EXPECT_EQ(settings.m_ExchangeValue, 0u);
    EXPECT_EQ(settings.m_Serial2Parameter5, 0u);
    EXPECT_EQ(settings.StationTable()[3].m_Text, CString("0.0.0.0"));
    EXPECT_EQ(settings.StationTable()[3].m_Port, 0);
    EXPECT_EQ(settings.m_TriggerTable.m_Entries[5].m_ScriptNumber, 0u) << "no global scripts taken";
    EXPECT_EQ(m_scripts.WParamsOf(WM_SCRIPT_LOAD_FILE), std::vector<WPARAM>{SCRIPT_LOAD_REWRITE});
    EXPECT_EQ(m_sounds.Count(WM_SND_LOAD_PROJECT), 0);
    // This request runs without progress, unlike the model conversion, whose last command closes
    // the window.
    EXPECT_TRUE(m_progress.Received().empty()) << "no progress window";
}

TEST_F(ModelConversion, ACopyConversionKeepsTheFirstGroupsSecondAddress)
{
    // A copy conversion stays within one series, so the current serializer's m_read is filled and
    // not m_oldRead.
    FillSettingsAddresses(m_read, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The 77 differs from the 2 that the read brings for index 1. It must survive while its
    // neighbours at 0 and 4 take the values read, 1 and 5.
    m_window.Settings().SettingsAddress(1) = 77;
    EXPECT_EQ(SendRecords(WM_PM_COMPLETE_COPY_CONVERSION), 1);
    EXPECT_EQ(m_serializer.Count(WM_SER_WRITE_BINARY_SETTINGS), 1);
    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_PROJECT_FILE), 1) << "the same series reads its own copy";
    EXPECT_EQ(m_window.Settings().SettingsAddress(0), 1u);
    EXPECT_EQ(m_window.Settings().SettingsAddress(1), 77u);
    EXPECT_EQ(m_window.Settings().SettingsAddress(4), 5u);
    EXPECT_EQ(m_loader.Count(WM_DLGLOADER_RUN_DIALOG), 0) << "its progress record is never opened";
}
} // namespace
