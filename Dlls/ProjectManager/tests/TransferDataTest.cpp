// The download of WM_PM_BUILD_TRANSFER_DATA through slot 2: the download dialog, the project file
// written once more, the files saved since the last download sent to the device communication
// stand-in (copied with its panels' folder into a program folder of the test's own), and what a
// transfer refuses or cleans up.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CScreenListWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "PanelLinkProgramFolder.h"
#include "NumberedTexts.h"
#include "SeriesTableNamed.h"
#include "ProjectManagerFixture.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "TempFolder.h"

namespace TransferDataTests
{
// Any path the system returns attributes for counts, folders included, which lets a test also
// check that the "PANEL" folder was never created.
bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The kinds of project file a whole project's list names that the test projects have.
const UINT kPresent[] = {WM_PDB_GET_TRANSFER_FILE_EXTENSION,   WM_PDB_GET_PACKED_CONTAINER_EXTENSION,
                         WM_PDB_GET_DESIGN_FILE_EXTENSION,     WM_PDB_GET_TAG_ARCHIVE_EXTENSION,
                         WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, WM_PDB_GET_SCRIPT_FILE_EXTENSION,
                         WM_PDB_GET_COMM_SETTINGS_EXTENSION,   WM_PDB_GET_LOGGING_SETTINGS_EXTENSION};

// Places a recording double in each slot the download talks to and keeps the answers in members.
// The scripts capture this and read those members when a message arrives, so a test can change
// m_operation, m_downloadAnswer, m_communicateWith or m_pictures after SetUp, right up to the call
// of BuildTransferData.
class TransferData : public ProjectManagerFixture
{
protected:
    explicit TransferData(const ProjectManagerSeries& series = SevaProjectManagerSeries()) : ProjectManagerFixture(series) {}
    // Prepares the window first, then scripts the doubles, and only then puts them into their
    // slots, so no double is reachable before it can answer. A failed ASSERT here leaves only this
    // function; gtest then skips the test body.
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        ASSERT_TRUE(InstallPanelLink(m_program));
        m_window.SetProgramFolder(m_program.Path().c_str());
        CString folder = m_project.Path().c_str();
        Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&folder));
        // The project name is the stem of the project's files: with an extension of "e1142" the
        // whole project's list asks for "Line.e1142".
        m_window.Settings().m_ProjectName = "Line";
        m_window.TrendChannelSettings().m_EntryCount = 0;
        m_window.CreateSubHandlers();

        m_core.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The port set here decides where the panel's files end up: "COM4" is the folder
                // that PanelFile looks in, so the two have to change together.
                if (message == WM_CORE_LOAD_COMM_SETTINGS)
                {
                    auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
                    settings->m_PortName = "COM4";
                    settings->m_CommunicateWith = m_communicateWith;
                }
                return 1;
            });
        m_loader.SetScript(
            [this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
            {
                // The progress dialog is answered with the handle of m_progress, narrowed to the
                // record's 32 bits. Window handles carry no more than 32 significant bits, so a
                // 64-bit build loses nothing. This is how a test sees the progress codes as
                // WParams of WM_USER.
                if (code == DLG_COMM_PROGRESS)
                {
                    reinterpret_cast<CommProgressRecord*>(lParam)->m_Window =
                        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_progress.Handle()));
                    return 1;
                }
                if (code != DLG_DOWNLOAD)
                    return 0;
                // The operation is written before the answer is returned, so the record carries it
                // even when the dialog is cancelled.
                reinterpret_cast<CommunicationSettings*>(lParam)->m_TransferOperation = m_operation;
                return m_downloadAnswer;
            });
        m_serializer.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Adds bare file names, without the library folder. With m_pictures empty the list
                // stays as it came and the message is still answered 1.
                if (message == WM_SER_SYNC_PICTURE_LIBRARY)
                    for (const char* name : m_pictures)
                        reinterpret_cast<CStringArray*>(lParam)->Add(name);
                // The font file is really created in the project folder and its path handed back,
                // because the download copies it: the first test finds FONT.BIN among the panel's
                // files.
                if (message == WM_SER_WRITE_FONT_DOWNLOAD_FILE)
                    reinterpret_cast<FontDownloadRequest*>(lParam)->m_FilePath = m_project.Write("FONT.BIN", "f").c_str();
                return 1;
            });
        m_scripts.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The result goes through the int32_t behind lParam, not the return value; 1
                // reports the scripts as compiled, so a test needs no scripts of its own.
                if (message == WM_SCRIPT_ALL_COMPILED)
                    *reinterpret_cast<int32_t*>(lParam) = 1;
                return 1;
            });
        // Only the check of the link area addresses is answered with 1. Every other question to
        // the device manager gets 0.
        m_device.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                           { return message == WM_DM_CHECK_LINK_AREA_ADDRESSES ? 1 : 0; });
        // The hub also registers the device communication library's window as it loads.
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Registrations go on to the real slot table, as otherwise a library loaded by the
                // download would never appear in its slot. Passing on the unregistration as well
                // lets the first test expect SLOT_DEVICE_COMM to be empty afterwards.
                if (message == WM_HUB_REGISTER_SLOT)
                    return m_process.Table().RegisterSlot(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
                if (message == WM_HUB_UNREGISTER_SLOT)
                    return m_process.Table().UnregisterSlot(reinterpret_cast<HWND>(lParam));
                // Only the request is recorded; the folder stays on the disk. A file missing from
                // "Temp" after a transfer was therefore not removed by this message.
                if (message == WM_HUB_DELETE_FOLDER)
                    m_deletedFolders.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
                if (message == WM_HUB_GET_MAIN_WINDOW)
                    *reinterpret_cast<HWND*>(lParam) = m_mainWindow.Handle();
                // The path comes in wParam here, whereas the folder to delete comes in lParam. The
                // answer is taken from the disk, so files that a test writes or deletes count at
                // once.
                if (message == WM_HUB_PATH_EXISTS)
                    return Exists(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam))) ? 1 : 0;
                return 1;
            });
        // Text 212 gets a place for a path, which is why the tests expect "M212 " followed by the
        // file's full name.
        m_strings.SetScript(NumberedTexts({{212, " %s"}}));
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_DIALOG_LOADER, m_loader);
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts);
        PutDouble(SLOT_DEVICE_MANAGER, m_device);
        PutDouble(SLOT_HUB, m_hub);
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        // The count belongs to the class and outlives the window. A finished download leaves -2
        // and a cancelled one -1, so each test has to start from -1 whatever ran before it.
        CProjectManagerWnd::NewProjectCount() = -1;
    }
    // The tests expect 1 for a finished download, 0 for one that was refused or had nothing to
    // send, and -101 for a cancelled dialog.
    LRESULT BuildTransferData(LPARAM mode = 0) { return Send(WM_PM_BUILD_TRANSFER_DATA, 0, mode); }
    std::string PanelFile(const char* name) const
    {
        return m_program.File(std::string("PANEL\\COM4\\FILES\\") + name);
    }

    // Members are destroyed in reverse order of declaration, so both folders outlast the doubles
    // below, whose scripts write into m_project.
    TempFolder m_program, m_project;
    RecordingWindow m_core, m_loader, m_serializer, m_scripts, m_device, m_hub, m_strings, m_progress, m_mainWindow;
    RecordingWindow m_database; // in the slot only where a test names the project files' extensions
    MessageBoxAnswerer m_boxes;
    // The defaults describe a download of the changed files to a panel, confirmed with OK; a test
    // sets only what differs.
    BYTE m_operation = DEVCOMM_OP_DOWNLOAD_CHANGED;
    LRESULT m_downloadAnswer = IDOK;
    uint32_t m_communicateWith = DEVCOMM_PARTNER_PANEL;
    std::vector<const char*> m_pictures;
    std::vector<std::string> m_deletedFolders;
};

TEST_F(TransferData, TheChangedFilesReachThePanelOnceAndASecondDownloadHasNothingToSend)
{
    // Writing a file is not enough for a changes download: its path has to be noted as saved,
    // which puts it on the list to send.
    m_window.NoteSavedFile(m_project.Write("Line.DAT", "project").c_str());
    EXPECT_EQ(BuildTransferData(), 1);
    EXPECT_EQ(TempFolder::Read(PanelFile("Line.DAT")), "project");
    EXPECT_TRUE(Exists(PanelFile("FONT.BIN"))) << "the font download file goes along";
    EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_PROJECT_FILE), 1) << "the project file is written once more";
    EXPECT_EQ(CProjectManagerWnd::NewProjectCount(), -2);
    // The device communication library has left its slot again once the download is over.
    EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_COMM), nullptr);
    EXPECT_EQ(m_boxes.Count(), 0u);
    // The comparison covers every request the main window received, so the timer is stopped once
    // and started once, in that order.
    EXPECT_EQ(m_mainWindow.Requests(),
              (std::vector<UINT>{WM_CORE_MAIN_STOP_AUTOSAVE_TIMER, WM_CORE_MAIN_START_AUTOSAVE_TIMER}));

    // Nothing was saved since the first download, which used up the list. The count of one box
    // below belongs to this call alone, since the first call showed none.
    EXPECT_EQ(BuildTransferData(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "M243");
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_FALSE(m_window.IsFerrolinkLoaded());
}

// The target the download dialog confirmed is in the project file written once more, and another one
// than the project held is a change of the project, which its save keeps for a new start.
TEST_F(TransferData, TheConfirmedTargetIsInTheProjectFileWrittenAfterTheDialogAndAChange)
{
    // Takes a copy of the fixture's script before it is replaced, so the new one can change the
    // address list and leave all other answers to the old.
    const auto script = m_loader.GetScript();
    bool typed = false;
    m_loader.SetScript(
        [&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
        {
            if (code == DLG_DOWNLOAD && typed)
            {
                auto target = std::make_unique<NetworkAddressSetting>();
                target->m_IpAddress = "192.168.0.77";
                auto& list = reinterpret_cast<CommunicationSettings*>(lParam)->m_AddressList;
                // The list is emptied first, so the new address replaces the targets the project
                // held instead of joining them. The entry is moved in, and target is empty
                // afterwards.
                list.RemoveAll();
                list.m_Entries.Add(std::move(target));
            }
            return script(message, code, lParam);
        });
    std::vector<std::string> written;
    const auto serializer = m_serializer.GetScript();
    m_serializer.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SER_SAVE_PROJECT_FILE)
            {
                // The addresses are copied out while the save message is being handled, so written
                // shows what the project file would hold at that moment rather than what the
                // settings hold later.
                const auto& targets = reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.DownloadTargets();
                for (int i = 0; i < targets.m_Entries.GetSize(); ++i)
                    written.push_back(static_cast<LPCSTR>(
                        static_cast<const NetworkAddressSetting*>(targets.m_Entries[i])->m_IpAddress));
            }
            return serializer(message, wParam, lParam);
        });
    // Asks the window through its own message; flag starts at 0, so a message that goes unanswered
    // reads as unmodified.
    const auto modified = [&]
    {
        int32_t flag = 0;
        Send(WM_PM_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&flag));
        return flag;
    };
    m_window.NoteSavedFile(m_project.Write("Line.DAT", "project").c_str());
    EXPECT_EQ(BuildTransferData(), 1);
    // The project held no targets and the dialog added none, so the save had no address to
    // collect.
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(modified(), 0) << "the targets the project held, confirmed unchanged";
    typed = true;
    // The first download used up the list of saved files, so the file is noted again; without it
    // the second call would end with the "nothing to send" box.
    m_window.NoteSavedFile(m_project.Write("Line.DAT", "project").c_str());
    EXPECT_EQ(BuildTransferData(), 1);
    // One address, not two, also shows that the second download saved the project file just once
    // after the dialog.
    EXPECT_EQ(written, std::vector<std::string>{"192.168.0.77"});
    EXPECT_EQ(modified(), 1) << "another target";
}

TEST_F(TransferData, ACancelledDownloadDialogAnswersMinus101AndWritesNothing)
{
    m_downloadAnswer = IDCANCEL;
    m_window.NoteSavedFile(m_project.Write("Line.DAT", "project").c_str());
    // The file list is not empty here, so the answer can only come from the dialog and not from a
    // lack of files.
    EXPECT_EQ(BuildTransferData(), -101);
    EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_PROJECT_FILE), 0);
    EXPECT_EQ(CProjectManagerWnd::NewProjectCount(), -1);
    EXPECT_FALSE(Exists(m_program.File("PANEL")));
}

// A file of the list that is not there is named, and the panel keeps what it had.
TEST_F(TransferData, AMissingFileIsNamedAndNothingReachesThePanel)
{
    m_window.NoteSavedFile(m_project.Write("Line.DAT", "project").c_str());
    // This first download gives the panel a known content, "project", against which the refused
    // one is measured.
    ASSERT_EQ(BuildTransferData(), 1);
    const std::string missing = m_project.File("Line.SCR");
    m_window.NoteSavedFile(missing.c_str());
    // The second file does exist and is noted too. That the panel still reads "project" and not
    // "changed" shows that the refusal covers the whole list, not just the missing entry.
    m_window.NoteSavedFile(m_project.Write("Line.DAT", "changed").c_str());
    EXPECT_EQ(BuildTransferData(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "M212 " + missing);
    EXPECT_EQ(TempFolder::Read(PanelFile("Line.DAT")), "project");
}

TEST_F(TransferData, AFolderTransferOfTheSpecialModelsWaitsForTheUsersYes)
{
    m_window.Settings().m_ModelCode = 54;
    m_communicateWith = DEVCOMM_PARTNER_FOLDER;
    m_window.NoteSavedFile(m_project.Write("Line.DAT", "project").c_str());
    // The answer must be queued beforehand, as the box opens and closes inside BuildTransferData.
    m_boxes.Queue(IDNO);
    EXPECT_EQ(BuildTransferData(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "M25070");
    // The progress window is closed after a refusal too: a No still passes through the first line
    // and the result line to the close.
    EXPECT_EQ(m_progress.WParamsOf(WM_USER),
              (std::vector<WPARAM>{PROGRESS_SET_FIRST_LINE, PROGRESS_SET_RESULT_LINE, PROGRESS_CLOSE}));
    EXPECT_FALSE(m_window.IsFerrolinkLoaded());
}

// With the recipe option the recipe copies of the transfer go; a CSV file of the picture library is
// the user's and stays.
TEST_F(TransferData, TheCleanUpKeepsTheUsersCsvFiles)
{
    m_window.Settings().m_OptionWords[0] = 1;
    ::CreateDirectoryA(m_project.File("Lib").c_str(), nullptr);
    const std::string chart = m_project.Write("Lib\\chart.csv", "user data");
    // The picture is listed by its bare name; its file is in the project's "Lib" folder, from
    // where it reaches the panel.
    m_pictures = {"chart.csv"};
    m_window.NoteSavedFile(m_project.Write("Line.DAT", "project").c_str());
    EXPECT_EQ(BuildTransferData(), 1);
    // Reads the library's original after the clean-up, while the next check reads the panel's
    // copy: the file was sent and still not removed at its source.
    EXPECT_EQ(TempFolder::Read(chart), "user data");
    EXPECT_TRUE(Exists(PanelFile("chart.csv")));
    EXPECT_EQ(m_deletedFolders, std::vector<std::string>{m_project.File("Temp\\")});
}

// The whole project lists every kind of project file: a kind the project does not have (no sounds, no
// picture container) is left out, but a project file that is gone stops the download, and the panel
// keeps what it had.
TEST_F(TransferData, TheWholeProjectLeavesOutTheKindsItLacksButNotAMissingProjectFile)
{
    m_database.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // These two kinds get an extension although no such file is written, which makes them
            // the kinds the project lacks. The kinds in kPresent get both an extension and a file.
            bool extension = message == WM_PDB_GET_PICTURE_CONTAINER_EXTENSION ||
                             message == WM_PDB_GET_SOUND_LIBRARY_EXTENSION;
            for (UINT kind : kPresent)
                extension = extension || message == kind;
            if (!extension)
                return 0;
            reinterpret_cast<CString*>(lParam)->Format("e%u", message); // one extension per kind
            return 1;
        });
    PutDouble(SLOT_PROJECT_DB, m_database);
    m_operation = DEVCOMM_OP_DOWNLOAD_ALL;
    // The names repeat what the database double formats: a message numbered 1142 gives the
    // extension "e1142" and the file "Line.e1142".
    for (UINT kind : kPresent)
        m_project.Write("Line.e" + std::to_string(kind), "data");
    // No file is noted as saved: the whole project's list comes from the kinds of file, not from
    // what was saved.
    EXPECT_EQ(BuildTransferData(), 1);
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(TempFolder::Read(PanelFile("Line.e1142")), "data");
    EXPECT_FALSE(Exists(PanelFile("Line.e1433"))) << "no sound library";

    const std::string settings = m_project.File("Line.e1142");
    // The deletion is asserted, since with the file still there the refusal expected next would
    // have no cause.
    ASSERT_TRUE(::DeleteFileA(settings.c_str()));
    EXPECT_EQ(BuildTransferData(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "M212 " + settings);
    EXPECT_EQ(TempFolder::Read(PanelFile("Line.e1142")), "data") << "the panel keeps its files";
}

// A project that keeps pictures on the memory card ("Line.k2f", its flag set), of every kind of
// project file, with one picture of its library, transferred by each series' project manager.
class SeriesTransferData : public ::testing::WithParamInterface<const char*>, public TransferData
{
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam can already choose
    // the series table here.
    SeriesTransferData() : TransferData(SeriesTableNamed(GetParam())) {}
    void SetUp() override
    {
        // The base goes first, because the lines below rely on its doubles and window and replace
        // m_pictures, which its serializer script reads.
        TransferData::SetUp();
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                CString& extension = *reinterpret_cast<CString*>(lParam);
                if (message == WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION)
                    extension = "k2f";
                else if (std::find(std::begin(kPresent), std::end(kPresent), message) != std::end(kPresent) ||
                         message == WM_PDB_GET_PICTURE_CONTAINER_EXTENSION)
                    extension.Format("e%u", message);
                else
                    return 0;
                return 1;
            });
        PutDouble(SLOT_PROJECT_DB, m_database);
        m_pictureManager.SetScript(
            [this](UINT message, WPARAM, LPARAM) -> LRESULT
            {
                // The content tells the containers apart: "written" comes from the picture
                // manager, "card" from a test that supplied the file itself.
                if (message == WM_PIC_SAVE_PICTURES)
                    m_project.Write("Line.k2f", "written");
                return 1;
            });
        PutDouble(SLOT_PICTURE_MANAGER, m_pictureManager);
        for (UINT kind : kPresent)
            m_project.Write("Line.e" + std::to_string(kind), "data");
        ::CreateDirectoryA(m_project.File("Lib").c_str(), nullptr);
        m_project.Write("Lib\\chart.bmp", "picture");
        m_pictures = {"chart.bmp"};
        m_window.Settings().m_CardContainerFlag = 1;
    }
    bool SendsCardContainerCopy() const { return IsOlderSeries(GetParam()); }
    // Runs one changes transfer and can be repeated: it notes the file anew and first removes the
    // panel's PROJECT.k2f, so one found afterwards was sent by this call. On the first call there
    // is nothing to remove, which does no harm.
    LRESULT TransferChanges()
    {
        m_window.NoteSavedFile(m_project.Write("Line.DAT", "project").c_str());
        ::DeleteFileA(PanelFile("PROJECT.k2f").c_str());
        return BuildTransferData();
    }

    RecordingWindow m_pictureManager;
};

// The older series send the card container as "PROJECT.k2f" in place of the library files; the copy
// goes after the transfer and the project's own container stays. Without the flag nothing is copied.
TEST_P(SeriesTransferData, TheOlderSeriesSendTheCardContainerAsProject)
{
    const bool older = SendsCardContainerCopy();
    m_project.Write("Line.k2f", "card");
    ASSERT_EQ(TransferChanges(), 1);
    EXPECT_EQ(Exists(PanelFile("PROJECT.k2f")), older);
    if (older)
    {
        EXPECT_EQ(TempFolder::Read(PanelFile("PROJECT.k2f")), "card");
    }
    EXPECT_EQ(Exists(PanelFile("chart.bmp")), !older) << "the picture library's files";
    EXPECT_FALSE(Exists(m_project.File("Temp\\PROJECT.k2f"))) << "the copy goes after the transfer";
    // The project's own container is read after the clean-up, so removing the copy in "Temp" has
    // not touched its source.
    EXPECT_EQ(TempFolder::Read(m_project.File("Line.k2f")), "card");
    EXPECT_EQ(m_pictureManager.Count(WM_PIC_SAVE_PICTURES), 0) << "a changes transfer writes no container";
    if (older)
    {
        EXPECT_EQ(m_deletedFolders, std::vector<std::string>{m_project.File("Temp\\")});
    }

    m_window.Settings().m_CardContainerFlag = 0;
    ASSERT_EQ(TransferChanges(), 1);
    EXPECT_FALSE(Exists(PanelFile("PROJECT.k2f"))) << "no card pictures kept";
}

// The whole project's transfer has a missing container written first; a changes transfer names the
// missing copy and sends nothing, rather than leaving the panel without its card pictures.
TEST_P(SeriesTransferData, AMissingCardContainerIsWrittenForTheWholeProjectOnly)
{
    const bool older = SendsCardContainerCopy();
    // Line.k2f does not exist yet. The older series need it for their copy and answer 0; the
    // others send the library files instead and finish with 1.
    EXPECT_EQ(TransferChanges(), older ? 0 : 1);
    if (older)
    {
        ASSERT_EQ(m_boxes.Count(), 1u);
        EXPECT_EQ(m_boxes.Last().text, "M212 " + m_project.File("Temp\\PROJECT.k2f"));
    }

    m_operation = DEVCOMM_OP_DOWNLOAD_ALL;
    EXPECT_EQ(BuildTransferData(), 1);
    // The count spans both transfers, so a 1 also shows that the refused changes transfer did not
    // ask for a container.
    EXPECT_EQ(m_pictureManager.Count(WM_PIC_SAVE_PICTURES), older ? 1 : 0);
    EXPECT_EQ(Exists(PanelFile("PROJECT.k2f")), older);
    if (older)
    {
        EXPECT_EQ(TempFolder::Read(PanelFile("PROJECT.k2f")), "written");
    }
    EXPECT_FALSE(Exists(m_project.File("Temp\\PROJECT.k2f")));
}

// Each name runs both tests, 14 in all. It serves as the key for SeriesTableNamed and for
// IsOlderSeries, so a new series has to be known to both.
INSTANTIATE_TEST_SUITE_P(EverySeries, SeriesTransferData,
                         ::testing::Values("Seva", "Rask", "Lobi", "Mivo", "Brax", "Cimo", "Tavo"));
} // namespace TransferDataTests
