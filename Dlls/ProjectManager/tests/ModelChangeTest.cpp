// A project adapted to a changed panel model or protocol (the hub's copy conversion) through slot 2:
// the order of the components' steps, the checked stations, the tag files the new protocol no longer
// uses, the host-link defaults, and a failing step that skips the rest but not the clean-up.
#include <gtest/gtest.h>

#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "HostLinkDefaults.h"
#include "ModelChangeFixture.h"
#include "ModelChangeProgress.h"
#include "Records/RecordListCopy.h"

namespace
{
// A folder counts as existing too, and a path whose attributes can't be read counts as missing.
bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class ModelChange : public ModelChangeFixture
{
};

TEST_F(ModelChange, StationsOfALinkSwitchedOffAreCheckedInScopeSixAndEverythingIsMarkedModified)
{
    m_new.m_LinkFlag = 0;
    // The 3 is a marker: it must come back below as the value the stations are checked against.
    m_window.Settings().m_HostLinkValue2 = 3;
    EXPECT_EQ(SyncTagFiles(), 1);

    EXPECT_TRUE(ReceivedInOrder(m_devices, {WM_DM_OPEN, WM_DM_TAKE_OVER_DEVICE_FILE,
                                            WM_DM_SET_ADDRESS_STATIONS, WM_DM_CLEAR_ADDRESS_STATIONS,
                                            WM_DM_ENTER_SCOPE, WM_DM_ENTER_SCOPE, WM_DM_LEAVE_SCOPE,
                                            WM_DM_LEAVE_SCOPE, WM_DM_SET_MODIFIED, WM_DM_GET_STATE_FLAG}));
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_TAKE_OVER_DEVICE_FILE), std::vector<WPARAM>{47});
    // The index counts from the start of the run, so it holds only while WM_DM_OPEN and the device
    // file's take-over are the sole messages before it. The order check above does not by itself
    // prove that.
    const RecordingWindow::Message& stations = m_devices.Received()[2];
    EXPECT_EQ(stations.wParam, 1u) << "the stations are checked, not shifted";
    // The pointer is followed after the request has returned. That works because it names link
    // value 2 in the manager's settings, which outlive the call.
    EXPECT_EQ(*reinterpret_cast<const uint16_t*>(stations.lParam), 3u) << "link value 2";
    EXPECT_EQ(m_scripts.WParamsOf(WM_SCRIPT_LOAD_FILE), std::vector<WPARAM>{SCRIPT_LOAD_STATION_LIMITS});
    EXPECT_EQ(m_serializer.Count(WM_SER_READ_BINARY_SETTINGS), 1);
    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_PROJECT_FILE), 1);
    EXPECT_EQ(m_representation.Count(WM_REP_SET_MODIFIED), 1);
    EXPECT_EQ(m_window.IsProjectModified(), 1);

    // The size is 100 divided by the number of screens plus one, so no screens give 100 / 1.
    EXPECT_EQ(m_stepSizes, std::vector<float>{100.0f}) << "no screens: one step of 100";
    // ASSERT ends the test here if lines are missing, before the indexing below would read past
    // the end.
    ASSERT_GE(m_progressLines.size(), 2u);
    EXPECT_EQ(m_progressLines[0], "Converting " + std::string(m_window.Settings().m_ProjectName));
    EXPECT_EQ(m_progressLines[1], "text 120");
    const std::vector<WPARAM> commands = m_progress.WParamsOf(WM_USER);
    ASSERT_GE(commands.size(), 2u);
    // Only the last two commands are compared, because the number of progress messages before them
    // is not part of the rule. Command 1036 closes the window and must come last.
    EXPECT_EQ(std::vector<WPARAM>(commands.end() - 2, commands.end()), (std::vector<WPARAM>{1031, 1036}));
    // With no unresolved tags the success text is the one box. The failing run further down shows
    // the unresolved count instead and no success text.
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "text 248");
    EXPECT_EQ(m_mainWindow.Count(WM_CORE_MAIN_UPDATE_PROJECT_INFO), 1);
    // SetUp filled this text with "Library", so an empty one proves that the run cleared it.
    EXPECT_TRUE(m_window.Settings().m_LibraryProtocolText.IsEmpty());
    EXPECT_EQ(m_window.Settings().SaveMode(), 137u);
    EXPECT_EQ(m_window.Settings().m_OperationCode, 24u);
}

TEST_F(ModelChange, TheScriptsLearnWhatChanged)
{
    struct Case
    {
        const char* newProtocol;
        int32_t newCode;
        // With the protocol unchanged and a code of 5 the tags are converted. Another protocol
        // name, or a code of -1 under the same name, is each enough to ask for a rewrite.
        WPARAM expected;
    } cases[] = {{"Serial A", 5, SCRIPT_LOAD_CONVERT_TAGS},
                 {"Serial B", 5, SCRIPT_LOAD_REWRITE},
                 {"Serial A", -1, SCRIPT_LOAD_REWRITE}};
    for (const Case& c : cases)
    {
        m_scripts.Clear();
        m_new.m_ProtocolName = c.newProtocol;
        m_new.m_HostProtocolCode = c.newCode;
        // Both requests must make the same choice from the same records.
        for (UINT message : {WM_PM_SYNC_TAG_FILES, WM_PM_COMPLETE_COPY_CONVERSION})
        {
            // The comparison below wants exactly one load, so what the previous request recorded
            // has to go first.
            m_scripts.Clear();
            EXPECT_EQ(SendRecords(message), 1);
            EXPECT_EQ(m_scripts.WParamsOf(WM_SCRIPT_LOAD_FILE), std::vector<WPARAM>{c.expected})
                << c.newProtocol << " code " << c.newCode << " message " << message;
        }
    }
}

TEST_F(ModelChange, TagFilesTheNewProtocolNoLongerUsesAreDeleted)
{
    // Host0 and Host15 are samples of the numbered host files, and New.ntt takes its extension
    // from the database double.
    const char* nativeFiles[] = {"New.ABTag.DAT", "New.Host0.tag", "New.Host15.tag", "New.ntt"};
    // The files are written anew before each run, since the first run deletes them.
    auto writeAll = [&]
    {
        for (const char* name : nativeFiles)
            m_root.Write(std::string("New\\") + name, "x");
    };
    writeAll();
    // In the first run the old source kind 2 and the new operation code 47 remove all four files.
    m_old.m_TagSourceKind = 2;
    m_new.m_OperationCode = 47;
    SyncTagFiles();
    for (const char* name : nativeFiles)
        EXPECT_FALSE(Exists(m_root.File(std::string("New\\") + name))) << name;

    writeAll();
    m_root.Write("New\\New.host1.tag", "x");
    // In the second run the kind goes from 1 to 2. The same four files now stay, and New.host1.tag
    // is the one to go. Windows normally ignores case in file names, so it differs from Host0 and
    // Host15 by its number, not by its small letter.
    m_old.m_TagSourceKind = 1;
    m_new.m_TagSourceKind = 2;
    SyncTagFiles();
    for (const char* name : nativeFiles)
        EXPECT_TRUE(Exists(m_root.File(std::string("New\\") + name))) << name;
    EXPECT_FALSE(Exists(m_root.File("New\\New.host1.tag")));
}

TEST_F(ModelChange, AChangedProtocolTakesTheProtocolsHostLinkDefaults)
{
    ProjectSettings& settings = m_window.Settings();
    // These starting values differ from the expected 0 and 5, so a value left untouched would
    // show.
    settings.m_HostLinkValue1 = 40;
    settings.m_HostLinkValue3 = 9;
    settings.HostLinkValue6() = 0;
    settings.m_PendingSettingsMarker = 1;
    m_new.m_ProtocolName = "Serial B";
    int cellsRead = 0;
    // The replacement notes the table's size before the read is answered, then leaves the answer
    // to Serializer. The table must already have its 128 x 16 = 2048 cells when the read is
    // requested, not afterwards.
    m_serializer.SetScript(
        [this, &cellsRead](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SER_LOAD_PROJECT_FILE)
                cellsRead = reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_CellTable.m_Cells.GetSize();
            return Serializer(message, lParam, m_read);
        });
    EXPECT_EQ(SyncTagFiles(), 1);
    EXPECT_EQ(cellsRead, 2048) << "the settings are read again into an alarm table of 128 x 16 addresses";
    EXPECT_EQ(settings.m_PendingSettingsMarker, 0u);
    EXPECT_EQ(settings.m_HostLinkValue2, 15) << "17 in radix 8";
    EXPECT_EQ(settings.HostLinkValue7(), 255) << "FF in radix 16";
    // Item 3 is "100" in radix 16, which is 256. Parsing accepts it, as HostLinkItemText shows, so
    // the limit is applied after parsing. The result is 0 and not the earlier 40, so the values
    // are reset before the items are applied.
    EXPECT_EQ(settings.m_HostLinkValue1, 0) << "0x100 is too large: the constructed value stays";
    EXPECT_EQ(settings.m_HostLinkValue3, 5);
    EXPECT_EQ(settings.m_HostLinkValue4, 20);
    EXPECT_EQ(settings.HostLinkValue6(), 0u) << "item 4 reads 0";
    // The 9 is the byte Database writes for WM_PDB_GET_PROTOCOL_MODEL_BYTE.
    EXPECT_EQ(settings.m_PortKind, 9);
}

TEST_F(ModelChange, WithoutStationDefaultsEveryStationLosesItsAddress)
{
    // An entry far from the start gets the text, so a loop that stopped early would leave it
    // behind.
    m_window.Settings().StationTable()[31].m_Text = "10.0.0.1";
    m_stationDefaultsAnswer = 0;
    SyncTagFiles();
    for (const HostTextEntry& station : m_window.Settings().StationTable())
        EXPECT_EQ(station.m_Text, CString("0.0.0.0"));

    // With defaults available the station keeps its own text and takes only the port, 7, from the
    // database's entry.
    m_stationDefaultsAnswer = 1;
    m_window.Settings().StationTable()[0].m_Text = "10.0.0.1";
    SyncTagFiles();
    EXPECT_EQ(m_window.Settings().StationTable()[0].m_Text, CString("10.0.0.1"));
    EXPECT_EQ(m_window.Settings().StationTable()[0].m_Port, 7);
}

TEST_F(ModelChange, AFailedStepSkipsTheRestButTheCleanUpRuns)
{
    // This file is here to be deleted: its absence at the end proves that the clean-up ran
    // although the run failed.
    m_root.Write("New\\New.csv", "x");
    m_unresolvedTags = 3;
    m_new.m_LinkFlag = 0;
    // Refusing the open stops the run before the device file's take-over and the script load,
    // while the unresolved count is still asked for and reported.
    m_openAnswer = 0;
    EXPECT_EQ(SyncTagFiles(), 0);
    EXPECT_EQ(m_devices.Count(WM_DM_TAKE_OVER_DEVICE_FILE), 0);
    EXPECT_EQ(m_scripts.Count(WM_SCRIPT_LOAD_FILE), 0);
    // The counts are compared with each other and not with a fixed number. Whatever scopes the
    // failed run entered, it must have left, and entering none satisfies the rule too.
    EXPECT_EQ(m_devices.Count(WM_DM_ENTER_SCOPE), m_devices.Count(WM_DM_LEAVE_SCOPE)) << "scope 6 left";
    EXPECT_EQ(m_window.IsProjectModified(), 0);
    EXPECT_EQ(m_progress.WParamsOf(WM_USER).back(), 1036u) << "the progress window closed";
    EXPECT_FALSE(Exists(m_root.File("New\\New.csv")));
    ASSERT_EQ(m_boxes.Count(), 1u) << "no success message";
    EXPECT_EQ(m_boxes.Last().text, "3 tags unresolved");
}

// The copy of the old project file must be in the new folder before anything reads it: when it does
// not unpack, the screen list's reload after it does not make the run a success.
TEST_F(ModelChange, AnOldProjectFileThatDoesNotUnpackFailsTheRun)
{
    ::CreateDirectoryA(m_root.File("Old").c_str(), nullptr);
    // The file exists under the project's extension but can't be unpacked, and that fails the run.
    // A missing old file does not: the successful runs in these tests have none.
    m_root.Write("Old\\Old.vqz", "not an archive");
    EXPECT_EQ(SyncTagFiles(), 0);
    // No device open shows that the copy is unpacked before the components are touched.
    EXPECT_EQ(m_devices.Count(WM_DM_OPEN), 0);
    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_SCREENS_FILE), 1) << "the screen list is reloaded all the same";
}

// The hub opens the new project in its copy of the folder before the request, and that open writes
// files of the new name (its scripts) beside the copied ones of the old name.
TEST_F(ModelChange, TheCopiedFilesReplaceWhatTheNewProjectsOpenWroteUnderTheNewName)
{
    m_database.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Only the script extension is answered here. The other queries still go to Database,
            // whose values the run needs.
            if (message != WM_PDB_GET_SCRIPT_FILE_EXTENSION)
                return Database(message, wParam, lParam);
            *reinterpret_cast<CString*>(lParam) = "scp";
            return 1;
        });
    for (UINT request : {WM_PM_SYNC_TAG_FILES, WM_PM_COMPLETE_COPY_CONVERSION, WM_PM_COMPLETE_MODEL_CONVERSION})
    {
        // The files are written again for each request, because the run before has already moved
        // Old.scp onto New.scp. New.own has no counterpart of the old name, so it must stay as it
        // is.
        m_root.Write("New\\Old.scp", "the project's scripts");
        m_root.Write("New\\New.scp", "the new project's empty scripts");
        m_root.Write("New\\New.own", "a file of the new project alone");
        EXPECT_EQ(SendRecords(request), 1) << request;
        EXPECT_EQ(TempFolder::Read(m_root.File("New\\New.scp")), "the project's scripts") << request;
        EXPECT_FALSE(Exists(m_root.File("New\\Old.scp"))) << request;
        EXPECT_EQ(TempFolder::Read(m_root.File("New\\New.own")), "a file of the new project alone") << request;
    }
}

// Across models a copied file takes the new model's extension too, where the open wrote its own.
TEST_F(ModelChange, AModelConversionsCopiedFileReplacesTheNewModelsFileOfTheNewName)
{
    CString selected;
    m_database.SetScript(
        [this, &selected](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The model text comes through wParam. Remembering the last one lets the extension
            // depend on the model selected when it is asked for.
            if (message == WM_PDB_SET_MODEL_TEXTS)
                selected = *reinterpret_cast<const CString*>(wParam);
            if (message != WM_PDB_GET_SCRIPT_FILE_EXTENSION)
                return Database(message, wParam, lParam);
            *reinterpret_cast<CString*>(lParam) = selected == "Old model" ? "so" : "sn";
            return 1;
        });
    // The old text must equal the literal the script compares with, or both models would answer
    // "sn". With it, Old.so has to become New.sn.
    m_old.m_ModelTypeText = "Old model";
    m_new.m_ModelTypeText = "New model";
    m_root.Write("New\\Old.so", "the project's scripts");
    m_root.Write("New\\New.sn", "the new project's empty scripts");
    EXPECT_EQ(SendRecords(WM_PM_COMPLETE_MODEL_CONVERSION), 1);
    EXPECT_EQ(TempFolder::Read(m_root.File("New\\New.sn")), "the project's scripts");
    EXPECT_FALSE(Exists(m_root.File("New\\Old.so")));
}

TEST_F(ModelChange, ASerialPortWhoseOldFunctionIsNoLongerOfferedTakesTheFirstOffered)
{
    // The port is created with new and handed to a list through TakeOwnership. DeleteAll empties
    // the lists before the next case.
    auto serialPort = [](int32_t function)
    {
        auto* port = new LinkSetting1;
        port->Function() = function;
        return port;
    };
    struct Case
    {
        int32_t oldFunction;
        // The database offers 1 and then 0. An old function of 4 is not among them, so the port
        // takes 1. An old function of 0 is offered and kept, although the new record says 1.
        int32_t expected;
    } cases[] = {{4, 1}, {0, 0}};
    for (const Case& c : cases)
    {
        // All three lists are emptied so that index 0 is this case's port and not the previous
        // one's.
        for (ProjectSettings* settings : std::initializer_list<ProjectSettings*>{&m_old, &m_new, &m_window.Settings()})
            settings->PortList().m_Links.DeleteAll();
        m_old.PortList().m_Links.Add(TakeOwnership(serialPort(c.oldFunction)));
        m_new.PortList().m_Links.Add(TakeOwnership(serialPort(1)));
        m_window.Settings().PortList().m_Links.Add(TakeOwnership(serialPort(0)));
        SyncTagFiles();
        auto* port = static_cast<LinkSetting*>(m_window.Settings().PortList().m_Links.GetAt(0));
        EXPECT_EQ(port->Function(), c.expected) << "old function " << c.oldFunction;
    }
}

TEST(HostLinkItemText, ReadInTheItemsRadix)
{
    struct Case
    {
        const char* text;
        int radix;
        bool read;
        // "17" in radix 8 is 1 x 8 + 7 = 15. A sign, an empty text and letters outside the radix
        // are refused, while 256 is accepted: range limits are not this function's concern.
        unsigned int value;
    } cases[] = {{"17", 8, true, 15},  {"FF", 16, true, 255}, {"100", 16, true, 256}, {"42", 10, true, 42},
                 {"-3", 10, false, 0}, {"", 16, false, 0},    {"zz", 16, false, 0}};
    for (const Case& c : cases)
    {
        unsigned int value = 0;
        EXPECT_EQ(HostLinkDefaults::ParseItemText(c.text, c.radix, value), c.read) << c.text;
        // After a refusal the value is not looked at, so the test makes no promise about what it
        // holds then.
        if (c.read)
        {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ModelChangeProgressSteps, OneStepPerScreenAndOneMoreInWholePercent)
{
    std::vector<float> sizes;
    RecordingWindow window(
        [&](UINT, WPARAM command, LPARAM value) -> LRESULT
        {
            if (command == 1037)
                sizes.push_back(*reinterpret_cast<const float*>(value));
            return 1;
        });
    // This test does without the fixture: a slot table with a loader in it is enough for
    // ModelChangeProgress to find its window.
    SlotTableProcess process;
    RecordingWindow loader(
        [&](UINT, WPARAM, LPARAM lParam) -> LRESULT
        {
            reinterpret_cast<CommProgressRecord*>(lParam)->m_Window =
                static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window.Handle()));
            return 1;
        });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    ModelChangeProgress progress;
    EXPECT_EQ(progress.Open(269, 270, 127), 1);
    for (int screens : {0, 3, 199})
        progress.SetStepSizeForScreens(screens);
    // 100 / 1 is 100 and 100 / 4 is 25, but 100 / 200 is 0.5 and is cut to 0, because the steps
    // are whole percents.
    EXPECT_EQ(sizes, (std::vector<float>{100.0f, 25.0f, 0.0f}));
    progress.Finish();
    // Advance is called on purpose after Finish. If it still sent something, 1036 would no longer
    // be the last command.
    progress.Advance();
    EXPECT_EQ(window.WParamsOf(WM_USER).back(), 1036u) << "nothing is sent once the window is closed";
    // The slot is emptied while the loader still exists, so the table never names a destroyed
    // window.
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
}
} // namespace
