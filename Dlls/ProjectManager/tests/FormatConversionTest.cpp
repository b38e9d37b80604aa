// Converting a project of an older format: the working copy under the chosen name, the questions and
// their refusals, the progress window's commands, and the conversion message's clean-up, which removes
// only the working folder the conversion made.
#include <gtest/gtest.h>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "ProjectMoveFixture.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/UserSettingsRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "CScreenListWnd.h"
#include "ConversionMarker.h"
#include "Contracts/Hub/WorkingFolderMarks.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace FormatConversionTests
{
constexpr WPARAM kProgressStepSize = 1037;
constexpr WPARAM kProgressStart = 1030;
constexpr WPARAM kProgressFirstLine = 1025;
constexpr WPARAM kProgressStep = 1038;
constexpr WPARAM kProgressAskCancelled = 1027;
constexpr WPARAM kProgressClose = 1036;

class FormatConversion : public ProjectMoveFixture
{
protected:
    void SetUp() override
    {
        ProjectMoveFixture::SetUp();
        m_bundle.m_Settings.m_FormatVersionText = "4.40";
        m_progress.SetScript(
            [this](UINT, WPARAM command, LPARAM lParam) -> LRESULT
            {
                if (command == kProgressAskCancelled)
                    *reinterpret_cast<int*>(lParam) = m_cancelled;
                if (command == kProgressStepSize)
                    m_stepSize = *reinterpret_cast<float*>(lParam);
                return 1;
            });
        m_dialogs = [this](WPARAM code, LPARAM record) -> LRESULT
        {
            if (code == DLG_COMM_PROGRESS)
            {
                reinterpret_cast<CommProgressRecord*>(record)->m_Window =
                    static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_progress.Handle()));
                return 1;
            }
            if (code == DLG_CONVERT_PROJECT_CONFIRM)
            {
                m_question = *reinterpret_cast<CString*>(record);
                return m_confirmAnswer;
            }
            if (code == DLG_PROJECT_CHOOSER)
            {
                auto& chooser = *reinterpret_cast<UserSettingsRecord*>(record);
                m_chooserPurpose = chooser.m_PurposeCode;
                chooser.m_WorkingFolder = m_chosenFolder.c_str();
                chooser.m_ProjectName = m_chosenName;
                return m_chooserAnswer;
            }
            return 0;
        };
        m_chosenFolder = m_chosen.Path();
    }
    int Prepare() { return m_window.PrepareFormatConversion(m_bundle); }
    std::vector<WPARAM> ProgressCommands() const { return m_progress.WParamsOf(WM_USER); }
    // The prepared conversion stopped as the user stops it, and its working copy deleted (the
    // fixture's hub deletes nothing), so that the next preparation copies into a folder of the same
    // name; false when the folder stays.
    bool EndAndRemoveWorkingCopy()
    {
        ProjectOpenRecord caller;
        m_cancelled = 1;
        Send(WM_PM_CONVERT_PROJECT_FORMAT, 0, reinterpret_cast<LPARAM>(&caller));
        m_cancelled = 0;
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA((WorkingCopy() + "*.*").c_str(), &found);
        while (search != INVALID_HANDLE_VALUE)
        {
            ::DeleteFileA((WorkingCopy() + found.cFileName).c_str());
            if (!::FindNextFileA(search, &found))
                break;
        }
        ::FindClose(search);
        return ::RemoveDirectoryA(WorkingCopy().c_str()) != FALSE;
    }

    ProjectSettingsBundle m_bundle;
    RecordingWindow m_progress;
    TempFolder m_chosen;
    std::string m_chosenFolder;
    int m_cancelled = 0;
    float m_stepSize = 0;
    CString m_question;
    LRESULT m_confirmAnswer = 1;
    LRESULT m_chooserAnswer = 1;
    const char* m_chosenName = "Plant2";
    uint32_t m_chooserPurpose = 0;
};

// The question switched off ("do not show this again") is taken as answered yes: the chooser still
// names where the converted project goes, so that it is never written over the older project.
TEST_F(FormatConversion, WithoutTheQuestionTheChooserStillNamesTheConvertedProject)
{
    m_parent.Write("Plant\\Plant.x1036", "packed tags"); // the tag archive
    EXPECT_EQ(Prepare(), 1);
    EXPECT_TRUE(Exists(WorkingCopy() + "Plant2.x1028"));
    EXPECT_FALSE(Exists(WorkingCopy() + "Plant2.Host0.tag")) << "the save writes the tag files anew";
    EXPECT_TRUE(Exists(m_projectFolder + "Plant.Host0.tag")) << "the old project is never changed";
    EXPECT_EQ(m_window.Settings().m_ProjectFolder, CString(WorkingCopy().c_str()));
    EXPECT_EQ(m_window.Settings().m_TargetFolder, CString(WorkingCopy().c_str()));
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Plant2"));
    EXPECT_EQ(m_window.Settings().m_ProjectPath, CString(m_chosenFolder.c_str()));
    EXPECT_EQ(m_window.Settings().m_PreConversionName, CString("Plant"));
    EXPECT_EQ(m_window.Settings().SaveMode(), 137u);
    EXPECT_EQ(m_chooserPurpose, 86u);
    EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG),
              (std::vector<WPARAM>{DLG_PROJECT_CHOOSER, DLG_COMM_PROGRESS}));
    EXPECT_EQ(ProgressCommands(), (std::vector<WPARAM>{kProgressStepSize, kProgressStart, kProgressFirstLine,
                                                       kProgressStep, kProgressStep}));
    EXPECT_FLOAT_EQ(m_stepSize, 100.0f / 12) << "no screen files, twelve fixed steps";
}

// The tag files the copy holds go only where its tag archive stands beside them, from which the open
// unpacks them again: a folder without one keeps its tags in these files alone.
TEST_F(FormatConversion, TheCopysTagFilesGoOnlyWhereItsTagArchiveHoldsThem)
{
    const struct
    {
        const char* name;
        bool archive;
        bool tagFilesKept;
    } cases[] = {{"with the tag archive", true, false}, {"without it", false, true}};
    m_chosenName = "Plant"; // each case's copy keeps the project's name
    for (const auto& c : cases)
    {
        UseProjectFolder(m_projectFolder); // the preparation moved the project to its copy
        ::DeleteFileA((m_projectFolder + "Plant.x1036").c_str());
        if (c.archive)
            m_parent.Write("Plant\\Plant.x1036", "packed tags");
        m_parent.Write("Plant\\Plant.Qen.tag", "internal tags");
        EXPECT_EQ(Prepare(), 1) << c.name;
        EXPECT_EQ(Exists(WorkingCopy() + "Plant.Host0.tag"), c.tagFilesKept) << c.name;
        EXPECT_EQ(Exists(WorkingCopy() + "Plant.Qen.tag"), c.tagFilesKept) << c.name;
        EXPECT_EQ(Exists(WorkingCopy() + "Plant.x1036"), c.archive) << c.name;
        // The next case's copy goes to a folder of the same name.
        ASSERT_TRUE(EndAndRemoveWorkingCopy()) << c.name;
    }
}

TEST_F(FormatConversion, TheQuestionOffersTheShortVersionAndTheChooserSetsNameAndFolder)
{
    m_mustConfirm = 1;
    struct Case
    {
        const char* stored;
        const char* offered;
    };
    for (const Case& test : {Case{"4.40", "4.4"}, Case{"4.44", "4.44"}, Case{"4.400000", "4.4000"}})
    {
        m_bundle.m_Settings.m_FormatVersionText = test.stored;
        m_confirmAnswer = 0;
        EXPECT_EQ(Prepare(), -101) << "declined";
        EXPECT_EQ(m_question, CString("text 207: ") + test.offered + " 4.70");
    }
    EXPECT_EQ(m_hub.Count(WM_HUB_COPY_FOLDER), 0);

    m_confirmAnswer = 1;
    EXPECT_EQ(Prepare(), 1);
    EXPECT_EQ(m_chooserPurpose, 86u);
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Plant2"));
    EXPECT_EQ(m_window.Settings().m_ProjectPath, CString(m_chosenFolder.c_str()));
    EXPECT_EQ(m_window.Settings().m_NameDiffers, 1u);
    EXPECT_TRUE(Exists(WorkingCopy() + "Plant2.x1028"));
}

TEST_F(FormatConversion, ALaunchedEditorConvertsBesideTheOldProjectWithoutTheChooser)
{
    m_mustConfirm = 1;
    m_launched = 1;
    EXPECT_EQ(Prepare(), 1);
    EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG),
              (std::vector<WPARAM>{DLG_CONVERT_PROJECT_CONFIRM, DLG_COMM_PROGRESS}));
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Plant"));
    EXPECT_EQ(m_window.Settings().m_ProjectPath, CString(m_parent.Path().c_str()));
}

TEST_F(FormatConversion, ACancelledChooserShowsItsTextAndCopiesNothing)
{
    m_mustConfirm = 1;
    m_chooserAnswer = 2;
    EXPECT_EQ(Prepare(), -101);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text.rfind("text 487", 0), 0u);
    EXPECT_EQ(m_hub.Count(WM_HUB_COPY_FOLDER), 0);
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Plant"));
}

TEST_F(FormatConversion, AFailedCopyRemovesOnlyAWorkingFolderTheConversionMade)
{
    m_copyAnswer = 0;
    EXPECT_EQ(Prepare(), 0);
    EXPECT_EQ(m_deleted, std::vector<std::string>{WorkingCopy()});
    EXPECT_EQ(m_boxes.Last().text.rfind("text 264", 0), 0u);

    // A target that names no folder is the user's: it is used as it stands and never emptied.
    m_deleted.clear();
    m_mustConfirm = 1;
    m_chosenFolder = m_chosen.Path() + "Target";
    EXPECT_EQ(Prepare(), 0);
    EXPECT_TRUE(m_deleted.empty());
    EXPECT_EQ(m_window.Settings().m_ProjectFolder, CString(m_projectFolder.c_str()));
}

// Where no chooser runs (a launched editor converts beside the older project).
TEST_F(FormatConversion, AProjectDatabaseWithoutTheCurrentVersionStopsThePreparation)
{
    m_launched = 1;
    m_versionAnswer = 0;
    EXPECT_EQ(Prepare(), 0);
    EXPECT_EQ(m_hub.Count(WM_HUB_COPY_FOLDER), 0);
}

TEST_F(FormatConversion, AFailedScreenConversionRemovesTheWorkingCopyAndEndsTheConversion)
{
    ASSERT_EQ(Prepare(), 1);
    ProjectOpenRecord caller;
    caller.m_ConversionPending = 1;
    m_window.Settings().m_ConversionPending = 1;
    ScreenFileRequest screen;
    screen.m_ScreenKind = 0;
    screen.m_ScreenNumber = 1;
    screen.m_FileName = "B0001.scr";
    ASSERT_TRUE(m_window.ScreenList()->AddScreen(screen, FALSE));
    m_cancelled = 1; // the user cancels in the progress window before the first screen
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Send(WM_PM_CONVERT_PROJECT_FORMAT, 0, reinterpret_cast<LPARAM>(&caller)), -101)
        << "a refusal the user is told of";
    ASSERT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_EQ(m_boxes.Last().text.rfind("text 487", 0), 0u) << "the conversion was cancelled";
    EXPECT_EQ(caller.m_ConversionPending, 0u);
    EXPECT_EQ(m_window.Settings().m_ConversionPending, 0u);
    EXPECT_EQ(caller.m_FormatVersionText, CString("4.700000"));
    EXPECT_EQ(caller.m_ProjectFolder, CString(WorkingCopy().c_str()));
    EXPECT_EQ(m_deleted, std::vector<std::string>{WorkingCopy()});
    ASSERT_FALSE(ProgressCommands().empty());
    EXPECT_EQ(ProgressCommands().back(), kProgressClose);
    EXPECT_EQ(m_window.Settings().m_FormatConverted, 0u);
    EXPECT_EQ(m_scripts.Count(WM_SCRIPT_SET_OLD_FORMAT), 1) << "the old-format mode ends in every case";
}
// The working copy carries the conversion's mark from its preparation to the end of the conversion, held
// as a running editor holds its lock file (the next start's clean-up then leaves the folder alone); the
// conversion removes it whether it converted or stopped, and a stopped one before its folder goes.
TEST_F(FormatConversion, TheWorkingCopyIsMarkedUntilTheConversionEnds)
{
    for (int cancelled : {0, 1})
    {
        UseProjectFolder(m_projectFolder);
        ASSERT_EQ(Prepare(), 1) << cancelled;
        const std::string mark = WorkingCopy() + CONVERSION_MARK_FILE;
        ASSERT_TRUE(Exists(mark)) << cancelled;
        HANDLE other = ::CreateFileA(mark.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(INVALID_HANDLE_VALUE, other) << "held while the conversion runs";
        if (other != INVALID_HANDLE_VALUE)
            ::CloseHandle(other);
        ProjectOpenRecord caller;
        caller.m_ConversionPending = 1;
        m_window.Settings().m_ConversionPending = 1;
        m_cancelled = cancelled;
        Send(WM_PM_CONVERT_PROJECT_FORMAT, 0, reinterpret_cast<LPARAM>(&caller));
        EXPECT_FALSE(Exists(mark)) << cancelled;
        ASSERT_TRUE(EndAndRemoveWorkingCopy()) << cancelled;
    }
}

// A killed conversion lets go of its mark and leaves it: the next start's clean-up can open it.
TEST(ConversionMarkerTest, AMarkLeftBehindCanBeOpenedForWriting)
{
    TempFolder folder;
    const std::string mark = folder.Path() + CONVERSION_MARK_FILE;
    {
        ConversionMarker marker;
        ASSERT_TRUE(marker.Place(folder.Path().c_str()));
    }
    HANDLE file = ::CreateFileA(mark.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, file);
    ::CloseHandle(file);
}

// The refresh of the uses runs around the screens' conversion: every address use is dropped and the
// settings' uses registered before the first screen is loaded, each screen's uses are those its
// conversion's load registers, and the other components register theirs after the last screen. No
// converted screen is loaded a second time.
TEST_F(FormatConversion, EachScreenIsLoadedOnceAndTheUsesAreRefreshedAroundTheConversion)
{
    ASSERT_EQ(Prepare(), 1);
    std::vector<std::string> events;
    RecordingWindow devices(
        [&events](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message == WM_DM_CLEAR_ADDRESS_USES)
                events.push_back("clear uses");
            return 0;
        });
    PutDouble(SLOT_DEVICE_MANAGER, devices);
    m_core.SetScript(
        [&events](UINT message, WPARAM letter, LPARAM) -> LRESULT
        {
            if (message == WM_CORE_LOAD_SCREEN_OBJECTS)
                events.push_back(letter == 'V' ? "load through the version serializer" : "load again");
            return message == WM_CORE_LOAD_SCREEN_OBJECTS || message == WM_CORE_PREVIEW_SCREEN_REQUEST ? 1 : 0;
        });
    m_scripts.SetScript(
        [&events](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message == WM_SCRIPT_REREGISTER_ADDRESSES)
                events.push_back("script uses");
            return 0;
        });
    for (int32_t number : {1, 2})
    {
        ScreenFileRequest screen;
        screen.m_ScreenKind = 0;
        screen.m_ScreenNumber = number;
        screen.m_FileName.Format("B%04d.scr", number);
        ASSERT_TRUE(m_window.ScreenList()->AddScreen(screen, FALSE));
    }
    ProjectOpenRecord caller;
    caller.m_ConversionPending = 1;
    m_window.Settings().m_ConversionPending = 1;
    Send(WM_PM_CONVERT_PROJECT_FORMAT, 0, reinterpret_cast<LPARAM>(&caller));
    EXPECT_EQ(events, (std::vector<std::string>{"clear uses", "load through the version serializer",
                                                "load through the version serializer", "script uses"}));
    EXPECT_EQ(m_window.Settings().m_FormatConverted, 1u);
}
} // namespace FormatConversionTests
