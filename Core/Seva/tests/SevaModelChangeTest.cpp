// A project brought to a changed panel model or protocol as the hub sends it, through the installed
// project manager, serializer, device manager and the managers beside them: a new project is saved,
// the hub copies its folder, opens the copy under the new record and sends the last request of its
// conversion (1039 for a copy under a changed protocol, 1036, 1070 and 1071 for a conversion to another
// model, another kind or a kind of the same series). The old project's folder must come out of each
// byte for byte as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Communication/HostTextEntry.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Values/TextEntryListRecord.h"
#include "SevaProjectSequenceFixture.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace SevaModelChangeTests
{
using namespace SevaProjectTest;

class SevaModelChange : public SevaProjectSequence
{
protected:
    void SetUp() override
    {
        SevaProjectSequence::SetUp();
        if (HasFatalFailure())
            return;
        m_new = m_old;
        m_new.m_ProjectFolder = m_root.File("LineNew\\").c_str();
        m_new.m_ProjectName = "LineNew";
    }
    void TearDown() override
    {
        m_currentOwner.reset();
        SevaProjectSequence::TearDown();
    }
    // What the hub does before its last request: the saved project's folder copied and the new record
    // opened as a new project, the copy's files named as the old project's until the request renames
    // them. A copy conversion opens before it copies, a model conversion after.
    void OpenHubCopy(bool copyFirst)
    {
        SaveNewProject();
        if (HasFatalFailure())
            return;
        m_oldFiles = FolderContents(WithSlash(m_old.m_ProjectFolder));
        const std::string folder = WithSlash(m_new.m_ProjectFolder);
        if (copyFirst)
            ASSERT_TRUE(CopyFolderTree(WithSlash(m_old.m_ProjectFolder), folder));
        else
            ::CreateDirectoryA(folder.c_str(), nullptr);
        ASSERT_EQ(ApplyAndShow(25, m_new), 1);
        if (!copyFirst)
        {
            ASSERT_TRUE(CopyFolderTree(WithSlash(m_old.m_ProjectFolder), folder));
        }
    }
    int DeviceCount()
    {
        TextEntryListRecord devices;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_DEVICES, 0, reinterpret_cast<LPARAM>(&devices));
        return devices.m_Entries.GetSize();
    }
    // The source series' serializer, which the hub made claim the current-owner slot: here the current
    // format's, whose read of the old project gives a protocol code of its own.
    void ClaimCurrentOwner()
    {
        const HWND serializer = GetSlotWindow(SLOT_CURRENT_SERIALIZER);
        m_currentOwner = std::make_unique<RecordingWindow>(
            [serializer](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                const LRESULT answer = ::SendMessageA(serializer, message, wParam, lParam);
                if (message == WM_SER_LOAD_PROJECT_FILE && answer == 1)
                    reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.m_HostProtocolCode = 7;
                return answer;
            });
        m_process.Table().RegisterSlot(SLOT_CURRENT_OWNER, m_currentOwner->Handle());
    }
    std::string NewFile(const std::string& name) const { return WithSlash(m_new.m_ProjectFolder) + name; }
    void ExpectOldProjectUntouched()
    {
        EXPECT_EQ(FolderContents(WithSlash(m_old.m_ProjectFolder)), m_oldFiles) << "the old project's folder";
    }

    ProjectOpenRecord m_new;
    std::map<std::string, std::string> m_oldFiles;
    std::unique_ptr<RecordingWindow> m_currentOwner;
};

TEST_F(SevaModelChange, TheHubsCopyUnderAnotherProtocolTakesItsDeviceTypesNameAndStations)
{
    m_old.m_HostTexts[0].m_Text = "10.0.0.7"; // kept in the old project's communication settings
    m_new.m_HostTexts[0].m_Text = "";
    m_new.m_ProtocolName = "MODBUS RTU";
    m_new.m_OperationCode = 47;
    OpenHubCopy(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Settings().m_HostTexts[0].m_Text, "");
    const int newProjectDevices = DeviceCount();
    m_database.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_HOST_TEXT)
            {
                reinterpret_cast<HostTextEntry*>(lParam)->m_Port = 502; // the protocol's station number
                return 1;
            }
            return ProjectDatabase(m_userProtocols.Path(), message, wParam, lParam);
        });
    const size_t boxesBefore = m_boxes.Count();

    EXPECT_EQ(Send(WM_PM_SYNC_TAG_FILES, reinterpret_cast<WPARAM>(&m_old), reinterpret_cast<LPARAM>(&m_new)), 1);

    EXPECT_TRUE(Exists(NewFile("LineNew.t2f"))) << "the copy's files carry the new name";
    EXPECT_FALSE(Exists(NewFile("Line.t2f")));
    EXPECT_EQ(DeviceCount(), newProjectDevices) << "the device types of the new protocol, opened again";
    EXPECT_GT(DeviceCount(), 8) << "more than the old protocol's eight";
    const ProjectSettings adapted = Settings();
    EXPECT_EQ(adapted.m_ProjectName, "LineNew");
    EXPECT_EQ(adapted.m_HostTexts[0].m_Text, "10.0.0.7") << "the settings read again from the copy";
    int defaultStations = 0;
    for (const HostTextEntry& station : adapted.m_HostTexts)
        defaultStations += station.m_Port == 502 ? 1 : 0;
    EXPECT_EQ(defaultStations, 32) << "every station takes the protocol's number";
    EXPECT_EQ(adapted.m_SourceKind, 137u) << "the adapted project is saved packed";
    EXPECT_EQ(Modified(), 1) << "everything is written at the next save";
    ASSERT_EQ(m_boxes.Count(), boxesBefore + 1);
    EXPECT_EQ(m_boxes.Last().text, "message 248") << "the note that the project was changed";
    ExpectOldProjectUntouched();
}

TEST_F(SevaModelChange, AModelConversionCarriesOverWhatTheSourceSeriesReadAndEndsItsConversionSource)
{
    OpenHubCopy(true);
    ASSERT_FALSE(HasFatalFailure());
    ClaimCurrentOwner();
    m_old.m_ModelCode = 19; // an older series' model, whose projects keep a sound folder
    m_new.m_ModelCode = 54;

    EXPECT_EQ(Send(WM_PM_COMPLETE_MODEL_CONVERSION, reinterpret_cast<WPARAM>(&m_old),
                   reinterpret_cast<LPARAM>(&m_new)),
              1);

    EXPECT_EQ(m_currentOwner->Count(WM_SER_IMPORT_LOGGING_SETTINGS_CSV), 1);
    EXPECT_EQ(m_currentOwner->Count(WM_SER_LOAD_PROJECT_FILE), 1);
    const ProjectSettings converted = Settings();
    EXPECT_EQ(converted.m_HostProtocolCode, 7) << "carried over from the old project's read";
    EXPECT_EQ(converted.m_SourceModelCode, -1) << "the conversion source ends with the run";
    EXPECT_EQ(converted.m_ConversionScaleMode, 1u);
    EXPECT_EQ(converted.m_SettingsKind, 22u) << "the project state after the conversion";
    EXPECT_TRUE(Exists(NewFile("LineNew.t2f"))) << "the converted files carry the new name";
    EXPECT_FALSE(Exists(NewFile("Line.t2f")));
    EXPECT_TRUE(Exists(NewFile("SLIB"))) << "the sound folder of a project from an older series";
    EXPECT_EQ(Modified(), 1);
    ExpectOldProjectUntouched();
}

TEST_F(SevaModelChange, ACopyConversionRenamesTheCopyAndKeepsTheNewProjectsCommunicationSettings)
{
    m_old.m_HostTexts[0].m_Text = "10.0.0.7";
    m_new.m_HostTexts[0].m_Text = "10.0.0.9"; // the new record's, written before the copy's files are read
    OpenHubCopy(false);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(Send(WM_PM_COMPLETE_COPY_CONVERSION, reinterpret_cast<WPARAM>(&m_old),
                   reinterpret_cast<LPARAM>(&m_new)),
              1);

    EXPECT_TRUE(Exists(NewFile("LineNew.t2f")));
    EXPECT_FALSE(Exists(NewFile("Line.t2f")));
    EXPECT_EQ(DeviceCount(), 8) << "the protocol's device types";
    const ProjectSettings converted = Settings();
    EXPECT_EQ(converted.m_ProjectName, "LineNew");
    EXPECT_EQ(converted.m_HostTexts[0].m_Text, "10.0.0.9");
    EXPECT_EQ(Modified(), 1);
    ExpectOldProjectUntouched();
    ExpectNoMessageBox();
}

TEST_F(SevaModelChange, AKindConversionReadsTheOldSettingsAndClearsTheStationsOfAProtocolWithoutDefaults)
{
    m_old.m_HostTexts[0].m_Text = "10.0.0.7";
    OpenHubCopy(true);
    ASSERT_FALSE(HasFatalFailure());
    ClaimCurrentOwner();
    m_database.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_HOST_TEXT)
                return 0; // the protocol has no station defaults
            return ProjectDatabase(m_userProtocols.Path(), message, wParam, lParam);
        });

    // The user's dialogs: the new screen's sheet is cancelled.
    RecordingWindow dialogs;
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, dialogs.Handle());

    const LRESULT converted = Send(WM_PM_COMPLETE_KIND_CONVERSION, reinterpret_cast<WPARAM>(&m_old),
                                   reinterpret_cast<LPARAM>(&m_new));

    EXPECT_EQ(dialogs.WParamsOf(WM_DLGLOADER_RUN_DIALOG), std::vector<WPARAM>{DLG_SCREEN_PROP_PSHEET})
        << "the conversion ends with the screen list's offer of a first screen";
    EXPECT_EQ(converted, 0) << "the answer of that last step";

    EXPECT_EQ(m_currentOwner->Count(WM_SER_LOAD_PROJECT_FILE), 1);
    const ProjectSettings settings = Settings();
    EXPECT_EQ(settings.m_HostProtocolCode, 7) << "carried over from the old project's read";
    int clearedStations = 0;
    for (const HostTextEntry& station : settings.m_HostTexts)
        clearedStations += station.m_Text == "0.0.0.0" && station.m_Port == 0 ? 1 : 0;
    EXPECT_EQ(clearedStations, 32);
    EXPECT_TRUE(Exists(NewFile("LineNew.t2f")));
    EXPECT_FALSE(Exists(NewFile("Line.t2f")));
    EXPECT_EQ(Modified(), 1);
    ExpectOldProjectUntouched();
}
} // namespace SevaModelChangeTests
