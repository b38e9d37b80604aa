// The project manager's movie list in the project folder, the requests that hand out its settings
// records, the settings dialogs it runs and the bulk modified mark, through slot 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "ReceivedUse.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "ProjectManagerFixture.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SettingUses.h"
#include "Records/Project/RecipeSettings.h"
#include "TempFolder.h"

namespace ProjectManagerRequestsTests
{
// Drives the window with requests and direct calls, with a temporary folder as its project folder,
// and checks the answers, the records or files left behind and the messages that reach other
// slots. The movie list tests work on real files under MLIB. Tests that involve other components
// put doubles in their slots first, because messages find their receivers through the slot table,
// and the scripts read records passed by pointer while the send is still running. Where requests
// share a double or a list, it is cleared wherever older messages would disturb the next check.
template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

class ProjectManagerRequests : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        CString folder = m_project.Path().c_str();
        ASSERT_EQ(Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&folder)), 1);
        ::CreateDirectoryA(m_project.File("MLIB").c_str(), nullptr);
    }
    // Starts from a list holding kept.mpg, so a load that leaves the list alone can be told from
    // one that empties it. Its number 1 also satisfies the check below when nothing is loaded.
    std::vector<std::string> LoadedNames()
    {
        SizeLimitsSetting settings;
        SizeLimitEntry kept;
        kept.m_Number = 1;
        kept.m_FileName = "kept.mpg";
        settings.m_Entries.Add(kept);
        m_window.LoadMovieLists(settings);
        std::vector<std::string> names;
        for (int i = 0; i < settings.m_Entries.GetSize(); ++i)
        {
            // Numbers count the accepted names, not the raw lines: good.mpg stands on the fifth
            // line of its file behind four refused names and still gets 1.
            EXPECT_EQ(settings.m_Entries[i].m_Number, i + 1) << "numbers are the line positions";
            names.push_back(static_cast<const char*>(settings.m_Entries[i].m_FileName));
        }
        return names;
    }
    // The numbers run 5, 9 and so on, so a reload that gives 1, 2 shows that the file keeps names
    // and order but no numbers. A call without names leaves an empty list.
    void SetMovieList(std::initializer_list<const char*> names)
    {
        m_window.MovieSettings().m_Entries.RemoveAll();
        int32_t number = 5;
        for (const char* name : names)
        {
            SizeLimitEntry entry;
            entry.m_Number = number;
            number += 4;
            entry.m_FileName = name;
            m_window.MovieSettings().m_Entries.Add(entry);
        }
    }
    bool Exists(const char* name) const
    {
        return ::GetFileAttributesA(m_project.File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    TempFolder m_project;
};

std::string Lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "clip" + std::to_string(i) + ".mpg\r\n";
    return text;
}

// Each case writes its files and compares the names loaded. The movie list wins when both files
// exist, and the play list counts only in its absence. A file without a complete line leaves the
// earlier list standing, just as no file does.
TEST_F(ProjectManagerRequests, MovieListsLoadFromTheMovieListElseThePlayList)
{
    struct Case
    {
        const char* label;
        const char* movieList; // nullptr: no file
        const char* playList;
        std::vector<std::string> expected;
    };
    // The cases keep bare pointers into this string and badNames, so both must outlive the loop.
    const std::string seventy = Lines(70);
    // Four refused names stand before one good one: a parent folder, a C drive path, a subfolder
    // and 300 characters. The last shows that a refused line does not end the load.
    const std::string badNames =
        "..\\secret.mpg\r\nC:\\x.mpg\r\nsub/y.mpg\r\n" + std::string(300, 'n') + "\r\ngood.mpg\r\n";
    std::vector<std::string> firstSixtyFour;
    for (int i = 1; i <= 64; ++i)
        firstSixtyFour.push_back("clip" + std::to_string(i) + ".mpg");
    // In the second case b.mpg has no line end and is dropped. In the last one full paths on drive
    // A are accepted, with or without the MOVIE folder, while the same form on drive B is refused.
    const Case cases[] = {
        {"seventy lines", seventy.c_str(), nullptr, firstSixtyFour},
        {"last line without its end", "a.mpg\r\nb.mpg", nullptr, {"a.mpg"}},
        {"both files", "movie.mpg\r\n", "play.mpg\r\n", {"movie.mpg"}},
        {"only the play list", nullptr, "play.mpg\r\n", {"play.mpg"}},
        {"neither file", nullptr, nullptr, {"kept.mpg"}},
        {"no line feed at all", "a.mpg", nullptr, {"kept.mpg"}},
        {"paths and over-long names", badNames.c_str(), nullptr, {"good.mpg"}},
        {"the panel's paths the movie sheet writes", "A:\\MOVIE\\intro.mp4\r\nA:\\line5.mp4\r\nB:\\x.mp4\r\n",
         nullptr, {"A:\\MOVIE\\intro.mp4", "A:\\line5.mp4"}},
    };
    // Both files are deleted first because the folder is shared by all the cases; a movie.lst left
    // over would hide the play list.
    for (const Case& entry : cases)
    {
        ::DeleteFileA(m_project.File("MLIB\\movie.lst").c_str());
        ::DeleteFileA(m_project.File("MLIB\\play.lst").c_str());
        if (entry.movieList != nullptr)
            m_project.Write("MLIB\\movie.lst", entry.movieList);
        if (entry.playList != nullptr)
            m_project.Write("MLIB\\play.lst", entry.playList);
        EXPECT_EQ(LoadedNames(), entry.expected) << entry.label;
    }
}

TEST_F(ProjectManagerRequests, SavingWritesEveryNameWithItsLineEndAndAnEmptyListOnlyRemovesTheFile)
{
    TempFolder::RemoveTree(m_project.File("MLIB"));
    SetMovieList({"one.mpg", "two.mpg"});
    ASSERT_TRUE(m_window.SaveMovieList());
    EXPECT_EQ(TempFolder::Read(m_project.File("MLIB\\movie.lst")), "one.mpg\r\ntwo.mpg\r\n")
        << "the folder is made when missing";
    // The save goes through a side file of this name, as the next test shows by blocking it; none
    // may remain after success.
    EXPECT_FALSE(Exists("MLIB\\movie.lst.new"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"one.mpg", "two.mpg"})) << "renumbered from 1";

    m_project.Write("MLIB\\play.lst", "play.mpg\r\n");
    // The movie.lst of the first save is still there, so its absence afterwards is the work of the
    // empty save, which counts as a success.
    SetMovieList({});
    EXPECT_TRUE(m_window.SaveMovieList());
    EXPECT_FALSE(Exists("MLIB\\movie.lst"));
    EXPECT_EQ(TempFolder::Read(m_project.File("MLIB\\play.lst")), "play.mpg\r\n")
        << "the play list is never touched";
}

TEST_F(ProjectManagerRequests, AListThatCannotBeWrittenLeavesTheOldFile)
{
    m_project.Write("MLIB\\movie.lst", "old.mpg\r\n");
    ::CreateDirectoryA(m_project.File("MLIB\\movie.lst.new").c_str(), nullptr);
    // A folder now holds the name movie.lst.new, so no file can be created there. The save has to
    // fail before it touches movie.lst, or the old names would be lost.
    SetMovieList({"new.mpg"});
    EXPECT_FALSE(m_window.SaveMovieList());
    EXPECT_EQ(TempFolder::Read(m_project.File("MLIB\\movie.lst")), "old.mpg\r\n");
}

TEST_F(ProjectManagerRequests, ProjectInformationCopiesTheSettingsRecordsAndAsksTheSecurityComponent)
{
    RecordingWindow security;
    security.SetUnscriptedAnswer(1);
    PutDouble(SLOT_USER_MANAGER, security);
    m_window.Settings().m_ProjectName = "Plant";
    SetMovieList({"one.mpg"});
    // A text in one cell shows that the contents are copied and not just the 128 * 16 = 2048
    // places.
    m_window.AlarmLogSettings().m_Cells[17].m_AddressText = "cell";
    ProjectSettingsBundle bundle;
    EXPECT_EQ(Send(WM_PM_GET_PROJECT_INFO, 0, Ptr(&bundle)), 1);
    EXPECT_EQ(bundle.m_Settings.m_ProjectName, "Plant");
    EXPECT_EQ(bundle.m_CellTable.m_RowCount, 128u);
    ASSERT_EQ(bundle.m_CellTable.m_Cells.GetSize(), 128 * 16);
    EXPECT_EQ(bundle.m_CellTable.m_Cells[17].m_AddressText, "cell");
    ASSERT_EQ(bundle.m_SizeLimits.m_Entries.GetSize(), 1);
    EXPECT_EQ(bundle.m_LoggingSettings.m_EntryCount, 20u);
    ASSERT_EQ(security.Count(WM_SEC_GET_SECURITY_RECORD), 1);
    EXPECT_EQ(security.Received()[0].wParam, 1u);
    EXPECT_EQ(security.Received()[0].lParam, Ptr(&bundle.m_UserAccountSettings));
    EXPECT_EQ(Send(WM_PM_GET_PROJECT_INFO, 0, 0), 0);

    CellTableSetting alarmLog(0, 0);
    EXPECT_EQ(Send(WM_PM_GET_DEVICE_RECORD, 0, Ptr(&alarmLog)), 1);
    EXPECT_EQ(alarmLog.m_Cells.GetSize(), 128 * 16);
    EXPECT_EQ(Send(WM_PM_GET_DEVICE_RECORD, 0, 0), 0);
}

TEST_F(ProjectManagerRequests, SettingsDialogsTakeTheirResultOnlyWhenConfirmed)
{
    RecordingWindow loader;
    RecordingWindow device;
    std::vector<uint32_t> useKinds;
    device.SetScript(
        [&useKinds](UINT, WPARAM, LPARAM lParam) -> LRESULT
        {
            useKinds.push_back(reinterpret_cast<const ReferenceUse*>(lParam)->m_UsageKind);
            return 1;
        });
    LRESULT answer = 1;
    uint32_t sheetSelectMode = 9;
    loader.SetScript(
        [&answer, &sheetSelectMode](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            // The sheet writes address 9 into the record whatever it answers. That makes the
            // cancelled case meaningful, since the change must then be thrown away.
            if (code == 139)
            {
                sheetSelectMode = reinterpret_cast<SizeLimitsSetting*>(lParam)->m_SelectMode;
                reinterpret_cast<SizeLimitsSetting*>(lParam)->m_ControlAddress = 9;
            }
            return answer;
        });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    PutDouble(SLOT_DEVICE_MANAGER, device);
    struct Case
    {
        LRESULT dialogAnswer;
        LRESULT gridResult;
        uint32_t controlAddress;
        int modified;
        size_t useMessages;
    };
    // With answer 2 the address stays 5, nothing is marked and no use moves. With answer 1 it
    // becomes 9 and two messages follow, the release of the old address and the registration of
    // the new. The cancelled case has to come first because the modified mark is not reset between
    // the two.
    for (const Case& entry : {Case{2, 0, 5, 0, 0}, Case{1, 1, 9, 1, 2}})
    {
        answer = entry.dialogAnswer;
        m_window.MovieSettings().m_ControlAddress = 5;
        m_window.MovieSettings().m_SelectMode = 1;
        m_window.MovieSettings().m_VideoMode = 1;
        device.Clear();
        EXPECT_EQ(Send(WM_PM_GRID_SETUP_DIALOG, 0, 0), entry.gridResult) << entry.dialogAnswer;
        EXPECT_EQ(Send(WM_PM_MOVIE_SETTINGS_DIALOG), entry.dialogAnswer);
        EXPECT_EQ(m_window.MovieSettings().m_ControlAddress, entry.controlAddress) << entry.dialogAnswer;
        EXPECT_EQ(m_window.MovieSettings().m_SelectMode, 0u) << "cleared in every case";
        EXPECT_EQ(m_window.MovieSettings().m_VideoMode, 1u) << "the video mode is kept";
        EXPECT_EQ(m_window.IsProjectModified(), entry.modified) << entry.dialogAnswer;
        EXPECT_EQ(device.Received().size(), entry.useMessages);
    }
    EXPECT_TRUE(ReceivedInOrder(device, {WM_DM_REMOVE_ADDRESS_USE, WM_DM_ADD_ADDRESS_USE}));
    EXPECT_EQ(device.WParamsOf(WM_DM_ADD_ADDRESS_USE), (std::vector<WPARAM>{9}));
    EXPECT_EQ(useKinds, (std::vector<uint32_t>{27, 27}));
    // A caller asks for the picker before the sheet: the sheet runs on it once.
    const int32_t picker = 1;
    // The setting travels by pointer to a 32-bit value. The sheet sees 1 during the dialog and the
    // window clears it afterwards, even though the dialog is cancelled.
    EXPECT_EQ(Send(WM_PM_SET_PROJECT_SETTING_F, 0, reinterpret_cast<LPARAM>(&picker)), 1);
    answer = 2;
    Send(WM_PM_MOVIE_SETTINGS_DIALOG);
    EXPECT_EQ(sheetSelectMode, 1u);
    EXPECT_EQ(m_window.MovieSettings().m_SelectMode, 0u);
    EXPECT_EQ(m_window.MovieSettings().m_VideoMode, 1u);
    answer = 1;

    loader.Clear();
    EXPECT_EQ(Send(WM_PM_PROJECT_NUMBER_DIALOG), 1);
    EXPECT_EQ(loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG), (std::vector<WPARAM>{121}));
}

TEST_F(ProjectManagerRequests, MarkingAllModifiedReachesEveryComponentWithChanges)
{
    RecordingWindow sound, device, script, security;
    std::vector<int32_t> pointedFlags;
    // The sound and user managers get a pointer to the flag, the device and script managers get
    // the 1 itself in lParam. The pointer is read during the send, as the sender's value need not
    // outlast it.
    auto readPointedFlag = [&pointedFlags](UINT, WPARAM, LPARAM lParam) -> LRESULT
    {
        pointedFlags.push_back(*reinterpret_cast<int32_t*>(lParam));
        return 1;
    };
    sound.SetScript(readPointedFlag);
    security.SetScript(readPointedFlag);
    PutDouble(SLOT_SOUND_MANAGER, sound);
    PutDouble(SLOT_DEVICE_MANAGER, device);
    PutDouble(SLOT_SCRIPT_MANAGER, script);
    PutDouble(SLOT_USER_MANAGER, security);
    m_window.CreateSubHandlers();
    EXPECT_EQ(Send(WM_PM_MARK_ALL_MODIFIED), 1);
    EXPECT_TRUE(ReceivedInOrder(sound, {WM_SND_SET_MODIFIED}));
    EXPECT_TRUE(ReceivedInOrder(security, {WM_SEC_SET_MODIFIED}));
    EXPECT_EQ(pointedFlags, (std::vector<int32_t>{1, 1}));
    ASSERT_TRUE(ReceivedInOrder(device, {WM_DM_SET_MODIFIED}));
    EXPECT_EQ(device.Received()[0].lParam, 1);
    ASSERT_TRUE(ReceivedInOrder(script, {WM_SCRIPT_SET_MODIFIED}));
    EXPECT_EQ(script.Received()[0].lParam, 1);
    EXPECT_EQ(m_window.IsProjectModified(), 1);
    EXPECT_EQ(m_window.ScreenList()->IsModified(), 1);
    EXPECT_EQ(m_window.RecipeWindow()->GetModifiedFlag(), 1);
}

TEST_F(ProjectManagerRequests, AnotherProjectsSettingsAreReadFromItsProjectFile)
{
    RecordingWindow database, serializer;
    database.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                *reinterpret_cast<CString*>(lParam) = "VQP";
            return 1;
        });
    CString received;
    serializer.SetScript(
        [&received](UINT, WPARAM wParam, LPARAM) -> LRESULT
        {
            received = *reinterpret_cast<const CString*>(wParam);
            return 7;
        });
    PutDouble(SLOT_PROJECT_DB, database);
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    ProjectSettings settings;
    // The folder name has a dot too. Only the extension of the file name may be exchanged, so a
    // cut at the first dot, giving C:\Projects\Old.VQP, would fail.
    CString path = "C:\\Projects\\Old.v2\\Plant.dat";
    EXPECT_EQ(Send(WM_PM_READ_OTHER_PROJECT_SETTINGS, reinterpret_cast<WPARAM>(&path), Ptr(&settings)), 7);
    EXPECT_EQ(received, "C:\\Projects\\Old.v2\\Plant.VQP");
    EXPECT_EQ(serializer.Received()[0].message, WM_SER_LOAD_PROJECT_WORKER_A);
    EXPECT_EQ(serializer.Received()[0].lParam, Ptr(&settings));
    EXPECT_EQ(Send(WM_PM_READ_OTHER_PROJECT_SETTINGS, 0, Ptr(&settings)), 0);
}

TEST_F(ProjectManagerRequests, EachOwnerGetsItsUseRecordAndZeroReferencesAreNeverSent)
{
    RecordingWindow device, messages, scripts;
    std::vector<std::pair<UINT, std::vector<uint32_t>>> received;
    // One list for all three doubles keeps the messages in order. Each entry holds the message,
    // the reference and the two values ReceivedUse reads from the record.
    auto record = [&received](UINT message, WPARAM reference, LPARAM lParam) -> LRESULT
    {
        const std::vector<uint32_t> use = ReceivedUse(message, lParam);
        received.push_back({message, {static_cast<uint32_t>(reference), use[0], use[1]}});
        return 1;
    };
    device.SetScript(record);
    messages.SetScript(record);
    scripts.SetScript(record);
    PutDouble(SLOT_DEVICE_MANAGER, device);
    PutDouble(SLOT_MESSAGE_MANAGER, messages);
    PutDouble(SLOT_SCRIPT_MANAGER, scripts);
    struct Case
    {
        UseOwner owner;
        UINT release, take;
        uint32_t ownerKind;
    };
    for (const Case& entry :
         {Case{UseOwner::DeviceAddresses, WM_DM_REMOVE_ADDRESS_USE, WM_DM_ADD_ADDRESS_USE, 8},
          Case{UseOwner::MessageTexts, WM_MSGM_REMOVE_SCREEN_REFERENCE, WM_MSGM_ADD_SCREEN_REFERENCE, 8},
          Case{UseOwner::Scripts, WM_SCRIPT_REMOVE_USE, WM_SCRIPT_REGISTER_USE, 1}})
    {
        received.clear();
        // From 3 to 4 releases 3 and takes 4, in that order. From 4 to 4 sends nothing yet still
        // answers 1. From 0 to 5 has nothing to release and only takes 5. Three messages are left
        // from three moves.
        EXPECT_EQ(SettingUses::Move(entry.owner, 3, 4, 8), 1);
        EXPECT_EQ(SettingUses::Move(entry.owner, 4, 4, 8), 1);
        EXPECT_EQ(SettingUses::Move(entry.owner, 0, 5, 8), 1);
        using Received = std::pair<UINT, std::vector<uint32_t>>;
        EXPECT_EQ(received, (std::vector<Received>{{entry.release, {3, entry.ownerKind, 8}},
                                                   {entry.take, {4, entry.ownerKind, 8}},
                                                   {entry.take, {5, entry.ownerKind, 8}}}))
            << static_cast<int>(entry.owner);
    }
}

TEST_F(ProjectManagerRequests, RebuildsDropTheUsesAndHaveTheScreensAndOwnersRegisterTheirsAgain)
{
    RecordingWindow core, entities, protocols, scripts, security, messages, sound, device;
    core.SetUnscriptedAnswer(1);
    entities.SetUnscriptedAnswer(1);
    PutDouble(SLOT_CORE, core);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    PutDouble(SLOT_PROTOCOL_MANAGER, protocols);
    PutDouble(SLOT_SCRIPT_MANAGER, scripts);
    PutDouble(SLOT_USER_MANAGER, security);
    PutDouble(SLOT_MESSAGE_MANAGER, messages);
    PutDouble(SLOT_SOUND_MANAGER, sound);
    PutDouble(SLOT_DEVICE_MANAGER, device);
    m_window.CreateSubHandlers();
    for (int32_t number : {1, 2})
    {
        ScreenFileRequest screen;
        screen.m_ScreenKind = SCREEN_KIND_BASE;
        screen.m_ScreenNumber = number;
        ASSERT_TRUE(m_window.ScreenList()->AddScreen(screen, FALSE));
    }
    // Its title comes from message text 77, so the popup itself holds a use besides those of its
    // objects.
    ScreenFileRequest titled;
    titled.m_ScreenKind = SCREEN_KIND_POPUP;
    titled.m_ScreenNumber = 1;
    titled.m_TitleFromText = 1;
    titled.m_TitleTextId = 77;
    ASSERT_TRUE(m_window.ScreenList()->AddScreen(titled, FALSE));

    EXPECT_EQ(Send(WM_PM_REFRESH_ALL), 1);
    // The clearing has to come first. Sent after a registration, it would wipe out uses that had
    // just been recorded.
    EXPECT_EQ(device.Requests().front(), WM_DM_CLEAR_ADDRESS_USES);
    EXPECT_EQ(entities.Count(WM_SE_RECALCULATE), 3) << "every base and popup screen";
    EXPECT_TRUE(ReceivedInOrder(protocols, {WM_PROTO_REREGISTER_ADDRESSES}));
    EXPECT_TRUE(ReceivedInOrder(scripts, {WM_SCRIPT_REREGISTER_ADDRESSES}));
    EXPECT_TRUE(ReceivedInOrder(security, {WM_SEC_REGISTER_USES}));
    EXPECT_TRUE(ReceivedInOrder(messages, {WM_MSGM_REFRESH_LANGUAGE_DEVICE}));
    EXPECT_TRUE(ReceivedInOrder(sound, {WM_SND_REGISTER_USES}));

    scripts.Clear();
    EXPECT_EQ(Send(WM_PM_REGISTER_SCRIPT_USES), 1);
    EXPECT_TRUE(ReceivedInOrder(scripts, {WM_SCRIPT_CLEAR_USES}));
    // The entities double is not cleared. Each rebuild reaches the screens with its own message,
    // so three here still means once for each screen.
    EXPECT_EQ(entities.Count(WM_SE_PREPARE_OBJECTS), 3);

    messages.Clear();
    EXPECT_EQ(Send(WM_PM_REGISTER_TEXT_USES), 1);
    EXPECT_TRUE(ReceivedInOrder(messages, {WM_MSGM_CLEAR_REFERENCES, WM_MSGM_ADD_SCREEN_REFERENCE}))
        << "the popup titled by a message text records that use";
    EXPECT_EQ(messages.WParamsOf(WM_MSGM_ADD_SCREEN_REFERENCE), (std::vector<WPARAM>{77}));
    EXPECT_EQ(entities.Count(WM_SE_VALIDATE_OBJECTS), 3);
    // Taken over all three requests: a screen whose objects are loaded for the walk must be
    // released again, or the counts differ.
    EXPECT_EQ(core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS));
}

TEST_F(ProjectManagerRequests, RefreshingRegistersEachRecipeBlockByItsUseModeAndItsChannels)
{
    RecordingWindow device;
    std::vector<std::vector<uint32_t>> added;
    device.SetScript(
        [&added](UINT message, WPARAM handle, LPARAM lParam) -> LRESULT
        {
            // Only registrations are kept. The clearing message also comes here, so the pointer is
            // dereferenced just for the message that carries a use.
            const auto* use = reinterpret_cast<const ReferenceUse*>(lParam);
            if (message == WM_DM_ADD_ADDRESS_USE)
                added.push_back(
                    {static_cast<uint32_t>(handle), use->m_UsageKind, use->m_Number, use->m_Index});
            return 1;
        });
    PutDouble(SLOT_DEVICE_MANAGER, device);
    m_window.CreateSubHandlers();
    CRecipeSettings recipes;
    recipes.m_BlocksInUse = 2;
    // Mode 3 registers both references, the second before the first. Mode 1 of the other block
    // registers only the first, so 22 never appears.
    recipes.m_Blocks[0].m_DeviceUseMode = 3;
    recipes.m_Blocks[0].m_Reference1 = 11;
    recipes.m_Blocks[0].m_Reference2 = 12;
    recipes.m_Blocks[0].m_Items[0].m_Reference = 13;
    recipes.m_Blocks[0].m_Items[0].m_NotUsed = 0;
    recipes.m_Blocks[0].m_Items[1].m_Reference = 14;
    recipes.m_Blocks[0].m_Items[1].m_NotUsed = 1;
    recipes.m_Blocks[1].m_DeviceUseMode = 1;
    recipes.m_Blocks[1].m_Reference1 = 21;
    recipes.m_Blocks[1].m_Reference2 = 22;
    ASSERT_EQ(Send(WM_PM_APPLY_RECIPE_SETTINGS, 0, Ptr(&recipes)), 1);
    // Applying the settings may register uses of its own; they are dropped so that the list shows
    // the refresh alone.
    added.clear();
    EXPECT_EQ(Send(WM_PM_REFRESH_ALL), 1);
    // Each row is handle, usage kind, number and index. The number is the block's position counted
    // from 1, so block 0 gives 1 and block 1 gives 2.
    EXPECT_EQ(added, (std::vector<std::vector<uint32_t>>{
                         {12, 4, 1, 0}, {11, 4, 1, 0}, {13, 4, 1, 0}, {21, 4, 2, 0}}))
        << "mode 3: the second reference first; a skipped channel and an unused reference are left out";
}
} // namespace ProjectManagerRequestsTests
