// The save sequence, saving into another folder and closing, through slot 2: the components write in
// their order only when they hold changes, the project's settings files stop at the first failed
// write, a full disk or a failed packing fails the save and keeps the packed project file, and a save
// into a chosen folder keeps that folder's other files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "CScreenListWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "NumberedTexts.h"
#include "ProjectManagerFixture.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "TempFolder.h"

namespace SaveSequenceTests
{
// The project database's extension requests of the saved files; each answers "e" and its number.
const std::set<UINT> kExtensionRequests = {1028, 1030, 1031, 1032, 1036, 1118, 1127, 1142, 1145, 1433, 1437};

// A component that reports changes through an int and answers its other requests 1.
struct ChangingComponent
{
    // The reported change comes from m_changed alone. Other requests, such as the one that resets
    // the modified mark, get 1 and leave it as it is, so the component goes on reporting a change
    // until the test sets it back. The script captures this, so the object has to stay where it
    // was built.
    explicit ChangingComponent(UINT hasChanges) : m_hasChanges(hasChanges)
    {
        m_window.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != m_hasChanges)
                    return 1;
                *reinterpret_cast<int32_t*>(lParam) = m_changed;
                return 1;
            });
    }
    UINT m_hasChanges;
    int32_t m_changed = 0;
    RecordingWindow m_window;
};

// Sends the project window its save and close messages and judges them by the requests that
// reached the doubles and by the files in temporary folders. The serializer double writes no
// files: a settings file counts as written when its request is answered 1, and a test makes it
// fail through m_serializerAnswers. The packing does run, with the packer from the installation
// folder, and leaves its result in m_parent. Changes start at 0 in all seven components, so a test
// switches on just those it needs.
class SaveSequenceTest : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        m_strings.SetScript(NumberedTexts({{261, " %s"}, {306, " %s"}}));
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Version 4.7 and model 52 agree with the settings made below, so the project
                // starts as a current one. Requests without a branch here, the limit queries among
                // them, are answered 0.
                if (message == WM_PDB_GET_VERSION)
                    *reinterpret_cast<float*>(lParam) = 4.7f;
                else if (message == WM_PDB_GET_MODEL)
                    *reinterpret_cast<int32_t*>(lParam) = 52;
                else if (message == WM_PDB_GET_PROJECT_EXTENSIONS)
                    reinterpret_cast<CStringArray*>(lParam)->Add("vqz");
                else if (kExtensionRequests.count(message) != 0)
                    reinterpret_cast<CString*>(lParam)->Format("e%u", message);
                else
                    return 0;
                return 1;
            });
        m_serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM) -> LRESULT
            {
                // A message without an entry succeeds with 1, so a test lists just the request
                // that has to fail.
                auto answer = m_serializerAnswers.find(message);
                return answer == m_serializerAnswers.end() ? 1 : answer->second;
            });
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Deleting and copying a folder are written down and nothing on disk changes, so
                // the tests can compare the paths without the folders being touched. The paths are
                // copied into strings, as the caller's CString may be gone when they are compared.
                if (message == WM_HUB_GET_MAIN_WINDOW)
                    *reinterpret_cast<HWND*>(lParam) = m_mainWindow.Handle();
                else if (message == WM_HUB_GET_TEMP_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_hubTemporary.Path().c_str();
                else if (message == WM_HUB_DELETE_FOLDER)
                    m_deletedFolders.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
                else if (message == WM_HUB_COPY_FOLDER)
                    m_copies.emplace_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)),
                                          static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
                else if (message != WM_HUB_GET_FILE_SIZE)
                    // Registrations of the components loaded meanwhile (the archive packer).
                    return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
                // The file size request is the one handled here that is answered 0; the others
                // above count as done.
                return message == WM_HUB_GET_FILE_SIZE ? 0 : 1;
            });
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
        PutDouble(SLOT_HUB, m_hub);
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages.m_window);
        PutDouble(SLOT_PICTURE_MANAGER, m_pictures.m_window);
        PutDouble(SLOT_SOUND_MANAGER, m_sounds.m_window);
        PutDouble(SLOT_REPRESENTATION, m_designs.m_window);
        PutDouble(SLOT_DEVICE_MANAGER, m_devices.m_window);
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts.m_window);
        PutDouble(SLOT_USER_MANAGER, m_security.m_window);
        // The packing takes its packer from this folder. The test of a failed packing points it to
        // an empty folder instead.
        m_window.SetProgramFolder(InstallationFolder().c_str());
        // Reads m_freeBytes at each query, so a test can make the disk full between two saves
        // without touching the real one.
        m_window.SetFreeSpaceQuery(
            [this](const CString&, uint64_t& freeBytes)
            {
                freeBytes = m_freeBytes;
                return true;
            });
        m_window.TrendChannelSettings().m_EntryCount = 0;
        ProjectSettings& settings = m_window.Settings();
        // The packed file's name is made of this name and the database's extension, Line1 and vqz,
        // and the project path below is the folder it goes to. PackedFile has to agree with both.
        settings.m_ProjectName = "Line1";
        settings.m_ModelCode = 52;
        settings.m_FormatVersionText = "4.7000";
        settings.SaveMode() = 137;
        settings.m_ProjectPath = m_parent.Path().c_str();
        // These 8 bytes are the whole content of the project folder, as the serializer double adds
        // no files. The full-disk test measures its free space against them.
        m_project.Write("Line1.e1028", "settings");
        CString folder = m_project.Path().c_str();
        Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&folder));
        m_window.CreateSubHandlers();
    }
    std::string PackedFile() const { return m_parent.File("Line1.vqz"); }
    std::vector<UINT> SerializerWrites() const
    {
        std::vector<UINT> writes;
        // The read request is left out because it writes nothing; what remains keeps the order of
        // arrival, which the tests compare as a whole.
        for (UINT message : m_serializer.Requests())
            if (message != WM_SER_READ_TRANSFER_PROJECT)
                writes.push_back(message);
        return writes;
    }

    RecordingWindow m_strings, m_database, m_serializer, m_hub, m_core, m_mainWindow;
    // Each component is built with the request by which it is asked for changes, so one script
    // serves all seven.
    ChangingComponent m_messages{WM_MSGM_GET_MODIFIED}, m_pictures{WM_PIC_GET_MODIFIED}, m_sounds{WM_SND_GET_MODIFIED},
        m_designs{WM_REP_GET_MODIFIED}, m_devices{WM_DM_GET_MODIFIED}, m_scripts{WM_SCRIPT_GET_MODIFIED},
        m_security{WM_SEC_GET_MODIFIED};
    MessageBoxAnswerer m_boxes;
    // m_project is the folder the project is worked on in, m_parent takes the packed file, and
    // m_hubTemporary is what the hub names as its temporary folder.
    TempFolder m_project, m_parent, m_hubTemporary;
    std::map<UINT, LRESULT> m_serializerAnswers;
    uint64_t m_freeBytes = 1u << 30;
    std::vector<std::string> m_deletedFolders;
    std::vector<std::pair<std::string, std::string>> m_copies;
};

TEST_F(SaveSequenceTest, WithoutChangesNothingIsWrittenButTheFolderIsStillPacked)
{
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT), 1);
    // The settings files are missing from the list, so they are written only when there is a
    // change, while the screen list's step and the packing do not depend on one.
    EXPECT_EQ(SerializerWrites(), std::vector<UINT>{WM_SER_SAVE_SCREENS_FILE}) << "only the screen list's step";
    EXPECT_TRUE(::GetFileAttributesA(PackedFile().c_str()) != INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_mainWindow.Count(WM_CORE_MAIN_SHOW_PROJECT_SIZE), 1);
}

TEST_F(SaveSequenceTest, ChangedComponentsWriteInTheirOrderAndTheSavedFilesAreKept)
{
    // Security is left unchanged, yet its file is expected below: the settings files are written
    // as a group once something has changed.
    for (ChangingComponent* component : {&m_messages, &m_pictures, &m_sounds, &m_designs, &m_devices, &m_scripts})
        component->m_changed = 1;
    m_window.Settings().m_FormatVersionText = "4.5000";
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT), 1);
    // The project file appears twice, before the logging settings and again after the security
    // file. Pictures and sounds are not in this list, because their own managers are asked to save
    // them.
    EXPECT_EQ(SerializerWrites(),
              (std::vector<UINT>{WM_SER_SAVE_MESSAGE_FILE, WM_SER_SAVE_REPRESENTATION_DATA, WM_SER_PACK_TAG_FILES,
                                 WM_SER_WRITE_BINARY_SETTINGS, WM_SER_SAVE_PROJECT_FILE,
                                 WM_SER_EXPORT_LOGGING_SETTINGS_CSV, WM_SER_SAVE_SECURITY_FILE,
                                 WM_SER_SAVE_PROJECT_FILE, WM_SER_SAVE_ABTAG_FILE, WM_SER_SAVE_SCREENS_FILE}));
    EXPECT_EQ(m_window.Settings().m_FormatVersionText, "4.7000") << "stamped with the current version";
    EXPECT_EQ(m_pictures.m_window.Count(WM_PIC_SAVE_PICTURES), 1);
    EXPECT_EQ(m_sounds.m_window.Count(WM_SND_SAVE_SOUNDS), 1);
    EXPECT_EQ(m_devices.m_window.Count(WM_DM_SET_MODIFIED), 1);
    // The doubles still report their changes at this point, so the 0 shows that this value is the
    // window's own and is not gathered from the components.
    EXPECT_EQ(m_window.IsProjectModified(), 0);
    CStringArray saved;
    m_window.CollectSavedFiles(saved);
    // The set makes the check independent of the order in which the files were collected; it shows
    // that a name is present, not how often.
    std::set<std::string> names;
    for (INT_PTR i = 0; i < saved.GetSize(); ++i)
        names.insert(static_cast<LPCSTR>(saved[i]));
    for (const char* name : {"Line1.e1032", "Line1.e1433", "Line1.e1030", "Line1.e1036", "Line1.e1127",
                             "Line1.e1142", "Line1.e1028", "Line1.e1145"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

TEST_F(SaveSequenceTest, AFailedSettingsFileWriteIsTheAnswerAndNothingAfterItIsWritten)
{
    for (UINT failing : {WM_SER_WRITE_BINARY_SETTINGS, WM_SER_SAVE_PROJECT_FILE, WM_SER_EXPORT_LOGGING_SETTINGS_CSV})
    {
        // Forgets the requests of the round before, so the counts below belong to one failing
        // file. The answers are replaced as a whole as well, which lets the file that failed last
        // succeed again.
        m_serializer.Clear();
        m_serializerAnswers = {{failing, 0}};
        m_parent.Write("Line1.vqz", "the previous packed project");
        // Without a change the settings files would not be written and nothing could fail. The
        // change sits in the security component because its file follows the three tested ones.
        m_security.m_changed = 1;
        EXPECT_EQ(Send(WM_PM_SAVE_PROJECT), 0) << failing << ": the security file's answer does not hide it";
        EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_SECURITY_FILE), 0) << failing;
        EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_SCREENS_FILE), 0) << failing;
        EXPECT_EQ(TempFolder::Read(PackedFile()), "the previous packed project") << failing;
        // The security component is not told that it is saved, so its change is still marked for
        // the next save.
        EXPECT_EQ(m_security.m_window.Count(WM_SEC_SET_MODIFIED), 0) << failing;
    }
}

// The value that belongs to the link flag stays only with the link on, and only a written settings
// file clears it.
TEST_F(SaveSequenceTest, TheLinkMemberIsClearedOnceTheSettingsAreWrittenWithTheLinkOff)
{
    const struct
    {
        uint32_t linkFlag;
        LRESULT settingsWrite;
        // A member of 7 with the link off and a written file becomes 0. It stays 7 with the link
        // on, and also with the link off when the write is answered 0.
        uint32_t expected;
    } cases[] = {{0, 1, 0}, {1, 1, 7}, {0, 0, 7}};
    for (const auto& c : cases)
    {
        m_serializerAnswers = {{WM_SER_WRITE_BINARY_SETTINGS, c.settingsWrite}};
        // A change is needed to get the settings written at all, as a save without one skips them.
        m_security.m_changed = 1;
        m_window.Settings().m_LinkFlag = c.linkFlag;
        m_window.Settings().m_LinkMember = 7;
        Send(WM_PM_SAVE_PROJECT);
        EXPECT_EQ(m_window.Settings().m_LinkMember, c.expected) << c.linkFlag << "/" << c.settingsWrite;
    }
}

TEST_F(SaveSequenceTest, AFullDiskOrAFailedPackingFailsTheSaveAndKeepsThePackedFile)
{
    m_parent.Write("Line1.vqz", "the previous packed project");
    // 3 bytes free are fewer than the 8 needed, so the save ends with M264 before the packed file
    // is touched.
    m_freeBytes = 3; // the folder holds 8 bytes
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT), 0);
    EXPECT_EQ(m_boxes.Last().text, "M264");
    EXPECT_EQ(TempFolder::Read(PackedFile()), "the previous packed project");
    // Exactly the 8 bytes needed are enough: the save gets past the space check and fails at the
    // missing packer, which the different message M40903 shows.
    m_freeBytes = 8;
    TempFolder noPacker;
    m_window.SetProgramFolder(noPacker.Path().c_str());
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT), 0) << "a failed packing is no success";
    EXPECT_EQ(TempFolder::Read(PackedFile()), "the previous packed project");
    EXPECT_EQ(m_boxes.Last().text, "M40903") << "the user is told the project file was not written";
    // No component reports a change here, so the 1 comes from the failed save itself.
    int32_t modified = 0;
    EXPECT_EQ(Send(WM_PM_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified)), 1);
    EXPECT_EQ(modified, 1) << "closing asks to save again";
}

TEST_F(SaveSequenceTest, AModelChangeKeepsTheDevicesMarkedAndAConversionSkipsTheLimits)
{
    m_devices.m_changed = 1;
    // Mode 47 is the model change: the device data is written, but the device manager is not told
    // that it is unmodified, whereas an ordinary save with changed devices tells it once.
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT, 47), 1);
    EXPECT_EQ(m_serializer.Count(WM_SER_PACK_TAG_FILES), 1);
    EXPECT_EQ(m_devices.m_window.Count(WM_DM_SET_MODIFIED), 0);
    // Forgets the first save's requests, so the count of limit queries covers the conversion, mode
    // 86, alone.
    m_database.Clear();
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT, 86), 1);
    EXPECT_EQ(m_database.Count(WM_PDB_GET_SCREEN_TOTAL_LIMIT), 0);
}

// The saved time of the save before becomes the previous saved time at an ordinary save and a model
// change; a conversion keeps the previous value the older project brought, and a silent save (closing)
// keeps both.
TEST_F(SaveSequenceTest, AnOrdinarySaveKeepsTheSaveBeforeItAsThePreviousSave)
{
    const struct
    {
        WPARAM mode;
        bool restamped;
        // The value expected in FirstSavedTime, which starts at 3 while SavedTime starts at 5.
        // Mode 0 moves the 5 over; mode 86 stamps a new time but keeps the 3; mode -1 leaves both.
        uint32_t previous;
    } cases[] = {{0, true, 5}, {47, true, 5}, {86, true, 3}, {static_cast<WPARAM>(-1), false, 3}};
    for (const auto& c : cases)
    {
        m_window.Settings().FirstSavedTime() = 3;
        m_window.Settings().SavedTime() = 5;
        m_scripts.m_changed = 1;
        EXPECT_EQ(Send(WM_PM_SAVE_PROJECT, c.mode), 1) << "mode " << static_cast<int>(c.mode);
        EXPECT_EQ(m_window.Settings().FirstSavedTime(), c.previous) << "mode " << static_cast<int>(c.mode);
        // The new time is the current one and not known beforehand, so the check is whether the 5
        // has gone.
        EXPECT_EQ(m_window.Settings().SavedTime() != 5u, c.restamped) << "mode " << static_cast<int>(c.mode);
    }
}

// A converted project's folder still holds the older format's picture library file: the conversion's
// save has the current serializer write it anew from the picture manager's libraries, right before the
// picture manager saves its pictures (whose data then stands over the library's packed container); an
// ordinary save leaves it to the picture manager. A refused write fails the save before the folder is
// packed.
TEST_F(SaveSequenceTest, AConversionWritesThePictureLibraryAnewAndARefusalFailsTheSave)
{
    m_pictures.m_changed = 1;
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT), 1);
    EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_PICTURE_LIBRARY), 0) << "an ordinary save";

    m_serializer.Clear();
    m_pictures.m_window.Clear();
    m_pictures.m_changed = 1;
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT, 86), 1);
    // Calling front on an empty vector is undefined, so the test ends here if nothing was written.
    ASSERT_FALSE(SerializerWrites().empty());
    EXPECT_EQ(SerializerWrites().front(), WM_SER_SAVE_PICTURE_LIBRARY);
    // One stored copy serves both searches, as their iterators have to belong to the same vector.
    const std::vector<UINT> asked = m_pictures.m_window.Requests();
    const auto listed = std::find(asked.begin(), asked.end(), WM_PIC_GET_LIBRARY_LIST);
    // Searching from the library request onwards proves the order. If that request was not made,
    // listed is already the end, the second search finds nothing and the check fails too.
    EXPECT_NE(std::find(listed, asked.end(), WM_PIC_SAVE_PICTURES), asked.end())
        << "the pictures are saved after the libraries are written";

    m_parent.Write("Line1.vqz", "the previous packed project");
    m_serializerAnswers = {{WM_SER_SAVE_PICTURE_LIBRARY, 0}};
    m_pictures.m_changed = 1;
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT, 86), 0);
    EXPECT_EQ(TempFolder::Read(PackedFile()), "the previous packed project");
    // The serializer was last cleared before the successful conversion, so the 1 is that save's
    // screen list and the refused save added none.
    EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_SCREENS_FILE), 1) << "the refused save writes no screen list";
}

TEST_F(SaveSequenceTest, ARecoveredProjectAsksFirstAndIsSavedAfterwards)
{
    // An open code of 154 makes an ordinary save ask first. After the save that goes through, the
    // code is 26, and the Cancel before it ends the wait cursor although nothing was written.
    m_window.Settings().m_OpenCode = 154;
    m_boxes.Queue(IDCANCEL);
    m_messages.m_changed = 1;
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT), 0);
    EXPECT_EQ(m_boxes.Last().text, "M413");
    EXPECT_TRUE(m_serializer.Requests().empty()) << "nothing is written after Cancel";
    EXPECT_EQ(m_hub.Count(WM_HUB_END_WAIT_CURSOR), 1);
    // Mode -1 is the silent save. No answer is queued for it, as no question is due.
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT, static_cast<WPARAM>(-1)), 1) << "the silent save does not ask";
    EXPECT_EQ(m_window.Settings().m_OpenCode, 26u);
}

TEST_F(SaveSequenceTest, SavingIntoAMissingParentFolderStopsWithItsMessageAndAutoSaveOff)
{
    // The folder gone is not created, which makes the parent missing. The message shows its path
    // without the trailing backslash.
    m_window.Settings().m_ProjectPath = (m_parent.Path() + "gone\\").c_str();
    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT_AS), 0);
    EXPECT_EQ(m_boxes.Last().text, "M261 " + m_parent.Path() + "gone");
    EXPECT_EQ(m_mainWindow.Count(WM_CORE_MAIN_STOP_AUTOSAVE_TIMER), 1);
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_SET_VALUE), std::vector<WPARAM>{56});
    EXPECT_TRUE(SerializerWrites().empty());
    // Starts at 1, so the 0 expected below has to come from the answer: a stopped save-as must not
    // leave the project marked as saving as.
    int32_t savingAs = 1;
    Send(WM_PM_IS_SAVING_AS, 0, reinterpret_cast<LPARAM>(&savingAs));
    EXPECT_EQ(savingAs, 0);
}

TEST_F(SaveSequenceTest, ACopyIntoAChosenFolderKeepsItsFilesAndAWorkingCopyIsRenewed)
{
    struct
    {
        // The first target lies in an ordinary folder and is not emptied; the second lies in the
        // hub's temporary folder, and there one folder is deleted before the copy.
        std::string target;
        bool emptiedFirst;
    } cases[] = {{m_parent.File("Chosen\\"), false}, {m_hubTemporary.File("~20261220\\"), true}};
    for (const auto& c : cases)
    {
        m_deletedFolders.clear();
        m_copies.clear();
        // Kept because the next messages change the project folder; the screen list is compared
        // with it, and the round ends by setting it back.
        const CString oldFolder = m_project.Path().c_str();
        CString target = c.target.c_str();
        // The copy is requested, then the target folder is set, and the save-as carries the copy
        // out through the hub.
        Send(WM_PM_REQUEST_FOLDER_COPY);
        Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&target));
        EXPECT_EQ(Send(WM_PM_SAVE_PROJECT_AS), 1) << c.target;
        const std::string bareTarget = c.target.substr(0, c.target.size() - 1);
        EXPECT_EQ(m_deletedFolders.size(), c.emptiedFirst ? 1u : 0u) << c.target;
        ASSERT_EQ(m_copies.size(), 1u);
        EXPECT_EQ(m_copies[0].second, bareTarget);
        EXPECT_EQ(m_window.ScreenList()->GetProjectFolder(), oldFolder) << "the screen list is pointed back";
        // Points the project back to its own folder, so that the second round does not start from
        // the first round's target.
        CString restored = oldFolder;
        Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&restored));
    }
}

// Before the screens close, every open base and popup screen's frame hears that its document is
// unmodified (after the close has asked the frames whether they hold changes); a library screen's
// frame does not.
TEST_F(SaveSequenceTest, ClosingFirstTellsEveryOpenBaseAndPopupFrameItIsUnmodified)
{
    RecordingWindow baseFrame, popupFrame, libraryFrame;
    const std::pair<int32_t, RecordingWindow*> open[] = {
        {SCREEN_KIND_BASE, &baseFrame}, {SCREEN_KIND_POPUP, &popupFrame}, {SCREEN_KIND_LIBRARY, &libraryFrame}};
    for (const auto& screen : open)
    {
        ScreenFileRequest record;
        record.m_ScreenKind = screen.first;
        record.m_ScreenNumber = 1;
        // The record holds the window handle in 32 bits. Windows handles carry no more than that
        // even in a 64-bit process, so the cast loses nothing.
        record.m_Window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(screen.second->Handle()));
        ASSERT_TRUE(m_window.ScreenList()->AddScreen(record, TRUE));
    }
    // Clears the list's own mark after the screens were added, so the list itself gives the close
    // no reason to save.
    m_window.ScreenList()->SetModifiedFlag(0);

    Send(WM_PM_CLOSE_PROJECT);

    for (RecordingWindow* frame : {&baseFrame, &popupFrame})
    {
        // Skips the questions whether the frame is modified and looks at the first other message,
        // which has to be the reset with lParam 0. Any message sent before the reset would fail
        // the check.
        auto told = std::find_if(frame->Received().begin(), frame->Received().end(),
                                 [](const RecordingWindow::Message& m)
                                 { return m.message != WM_CORE_FRAME_IS_MODIFIED; });
        ASSERT_NE(told, frame->Received().end());
        EXPECT_EQ(told->message, WM_CORE_FRAME_SET_MODIFIED);
        EXPECT_EQ(told->lParam, 0);
    }
    EXPECT_EQ(libraryFrame.Count(WM_CORE_FRAME_SET_MODIFIED), 0);
}

TEST_F(SaveSequenceTest, ClosingSavesSilentlyOnlyWhenSomethingChanged)
{
    m_window.ScreenList()->SetModifiedFlag(0);
    EXPECT_EQ(Send(WM_PM_CLOSE_PROJECT), 1) << "the screen list's answer";
    // A save begins by showing the wait cursor, so a count of 0 tells that none was started.
    EXPECT_EQ(m_hub.Count(WM_HUB_BEGIN_WAIT_CURSOR), 0) << "no save without changes";
    m_scripts.m_changed = 1;
    m_window.Settings().SavedTime() = 5;
    EXPECT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
    EXPECT_EQ(m_scripts.m_window.Count(WM_SCRIPT_SAVE_FILE), 1);
    // An ordinary save would have replaced the 5, so this shows that the close used the silent
    // mode.
    EXPECT_EQ(m_window.Settings().SavedTime(), 5u) << "a silent save leaves the saved time";
    EXPECT_EQ(m_core.Count(WM_CORE_DIAGRAM_SCREEN_TO_PROJECT), 0);
}
// The user's No: the open screens' frames are told they are unmodified before they close (so none
// asks a question of its own), and nothing is saved however much changed; the project counts as
// changed while an open screen's document does, without that being kept.
TEST_F(SaveSequenceTest, ClosingWithoutSavingWritesNothingAndAsksTheFramesNothing)
{
    RecordingWindow baseFrame(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // The answer goes through lParam, which is checked first because the request may come
            // without a place for it.
            if (message == WM_CORE_FRAME_IS_MODIFIED && lParam != 0)
                *reinterpret_cast<int32_t*>(lParam) = 1;
            return 1;
        });
    ScreenFileRequest record;
    record.m_ScreenKind = SCREEN_KIND_BASE;
    record.m_ScreenNumber = 1;
    record.m_Window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(baseFrame.Handle()));
    ASSERT_TRUE(m_window.ScreenList()->AddScreen(record, TRUE));
    m_window.ScreenList()->SetModifiedFlag(0);
    // The list's mark is 0 and no component reports a change, so the 1 can come only from the open
    // frame.
    int32_t modified = 0;
    Send(WM_PM_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
    EXPECT_EQ(modified, 1) << "a dragged part of an open screen is a change";
    // Now the list, the scripts and the frame all report changes; a close that still saved on
    // changes would show itself in the counts below.
    m_window.ScreenList()->SetModifiedFlag(1);
    m_scripts.m_changed = 1;

    Send(WM_PM_CLOSE_WITHOUT_SAVE);

    auto told = std::find_if(baseFrame.Received().begin(), baseFrame.Received().end(),
                             [](const RecordingWindow::Message& m)
                             { return m.message != WM_CORE_FRAME_IS_MODIFIED; });
    ASSERT_NE(told, baseFrame.Received().end());
    EXPECT_EQ(told->message, WM_CORE_FRAME_SET_MODIFIED);
    EXPECT_EQ(told->lParam, 0);
    EXPECT_EQ(m_hub.Count(WM_HUB_BEGIN_WAIT_CURSOR), 0) << "no save";
    EXPECT_EQ(m_scripts.m_window.Count(WM_SCRIPT_SAVE_FILE), 0);
    // The list's mark was set to 1 before the close, so the discarded changes do not stay marked.
    EXPECT_EQ(m_window.ScreenList()->IsModified(), 0);
}
} // namespace SaveSequenceTests
