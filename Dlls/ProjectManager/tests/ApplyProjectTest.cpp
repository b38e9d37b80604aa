// Applying and showing a project through slot 2: the order in which the components are asked, the
// serializer each read goes to, the refusal of a newer project, the removal of only a copy the editor
// made, the status and modified state the components learn, and the show step's sends.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CTime.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "ConversionChooserAnswer.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "MessageBoxAnswerer.h"
#include "ProjectManagerFixture.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "TempFolder.h"

namespace
{
using Sent = std::pair<int, UINT>; // slot and message

constexpr int kDoubledSlots[] = {SLOT_HUB,           SLOT_PROJECT_DB,      SLOT_CURRENT_SERIALIZER,
                                 SLOT_SERIALIZER,    SLOT_DEVICE_MANAGER,  SLOT_MESSAGE_MANAGER,
                                 SLOT_PICTURE_MANAGER, SLOT_REPRESENTATION, SLOT_SCRIPT_MANAGER,
                                 SLOT_PROTOCOL_MANAGER, SLOT_USER_MANAGER, SLOT_SOUND_MANAGER,
                                 SLOT_STRING_RESOURCES, SLOT_DIALOG_LOADER, SLOT_CORE};

__time64_t FixedClock()
{
    return 1700000000;
}

// Every component is a double that notes what it was sent, in one journal for all, and answers 1
// unless the test scripts it otherwise.
class ApplyProject : public ProjectManagerFixture
{
protected:
    explicit ApplyProject(const ProjectManagerSeries& series = SevaProjectManagerSeries())
        : ProjectManagerFixture(series)
    {
    }
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        for (int slot : kDoubledSlots)
        {
            auto window = std::make_unique<RecordingWindow>(
                [this, slot](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                {
                    m_journal.emplace_back(slot, message);
                    return Answer(slot, message, wParam, lParam);
                });
            PutDouble(slot, *window);
            m_doubles[slot] = std::move(window);
        }
        m_record.m_ProjectFolder = m_project.Path().c_str();
        m_record.m_ProjectName = "Line";
        m_record.m_ProtocolName = "Native";
        m_record.m_FormatVersionText = "4.7000";
        m_mainFrame.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                const auto* status = reinterpret_cast<const MainStatusRequest*>(lParam);
                if (message == WM_CORE_MAIN_SHOW_STATUS && status->m_Kind == 26 && status->m_TextNumber == 402)
                    m_statuses.push_back(status->m_Value);
                return 1;
            });
    }
    void TearDown() override
    {
        CTime::SetClock(nullptr);
        ProjectManagerFixture::TearDown();
    }

    LRESULT Answer(int slot, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto scripted = m_answers.find({slot, message});
        if (slot == SLOT_PROJECT_DB && message == WM_PDB_GET_VERSION)
            *reinterpret_cast<float*>(lParam) = 4.7f;
        if (slot == SLOT_CURRENT_SERIALIZER && message == WM_SER_READ_TRANSFER_PROJECT)
        {
            auto& stored = reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings;
            stored.m_FormatVersionText = m_storedVersion;
            stored.m_LinkFlag = m_storedLinkFlag;
        }
        if (slot == SLOT_DEVICE_MANAGER && message == WM_DM_OPEN)
            m_linkFlagAtDeviceOpen = m_window.Settings().m_LinkFlag;
        if (slot == SLOT_HUB && message == WM_HUB_GET_TEMP_FOLDER)
            *reinterpret_cast<CString*>(lParam) = m_working.Path().c_str();
        if (slot == SLOT_HUB && message == WM_HUB_DELETE_FOLDER)
            m_deleted.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
        if (slot == SLOT_HUB && message == WM_HUB_GET_MAIN_WINDOW)
            *reinterpret_cast<HWND*>(lParam) = m_mainFrame.Handle();
        if (slot == SLOT_STRING_RESOURCES && message == WM_STR_GET_MESSAGE_TEXT && wParam == 208)
            *reinterpret_cast<CString*>(lParam) = "Format %s is newer";
        if (slot == SLOT_USER_MANAGER && message == WM_SEC_GET_SECURITY_RECORD)
        {
            auto& security = *reinterpret_cast<AddressListSetting*>(lParam);
            security.m_ListFlag5 = 1; // text mode without a text: nothing to ask
        }
        if (slot == SLOT_DEVICE_MANAGER && message == WM_DM_MOVE_ADDRESS_BLOCK)
            m_movedBlock = static_cast<LPCSTR>(reinterpret_cast<ProjectSettings*>(lParam)->m_BlockMoveOldStartText);
        return scripted != m_answers.end() ? scripted->second : 1;
    }

    LRESULT Apply(WPARAM operation)
    {
        return Send(WM_PM_APPLY_PROJECT_SETTINGS, operation, reinterpret_cast<LPARAM>(&m_record));
    }
    int SentCount(int slot, UINT message) const { return m_doubles.at(slot)->Count(message); }
    // Each listed send came, in this order, among the others.
    bool SentInOrder(const std::vector<Sent>& expected) const
    {
        size_t next = 0;
        for (const auto& sent : m_journal)
            if (next < expected.size() && sent == expected[next])
                ++next;
        return next == expected.size();
    }
    std::vector<LPARAM> LParamsOf(int slot, UINT message) const
    {
        std::vector<LPARAM> values;
        for (const auto& received : m_doubles.at(slot)->Received())
            if (received.message == message)
                values.push_back(received.lParam);
        return values;
    }

    TempFolder m_project;
    TempFolder m_working;
    ProjectOpenRecord m_record;
    CString m_storedVersion = "4.7000";
    uint32_t m_storedLinkFlag = 0;
    uint32_t m_linkFlagAtDeviceOpen = 99;
    std::map<int, std::unique_ptr<RecordingWindow>> m_doubles;
    std::map<Sent, LRESULT> m_answers;
    std::vector<Sent> m_journal;
    std::vector<std::string> m_deleted;
    std::string m_movedBlock;
    RecordingWindow m_mainFrame;
    std::vector<int32_t> m_statuses;
    MessageBoxAnswerer m_boxes;
};

TEST_F(ApplyProject, OpeningTheCurrentFormatReadsEverythingThroughTheCurrentSerializerInOrder)
{
    m_record.m_field113 = 0;
    EXPECT_EQ(Apply(26), 1);
    EXPECT_TRUE(SentInOrder({{SLOT_CURRENT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS},
                             {SLOT_PROJECT_DB, WM_PDB_SELECT_PROJECT_MODEL},
                             {SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_MODEL_BYTE},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS_2},
                             {SLOT_DEVICE_MANAGER, WM_DM_OPEN},
                             {SLOT_DEVICE_MANAGER, WM_DM_TAKE_OVER_DEVICE_FILE},
                             {SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES},
                             {SLOT_PICTURE_MANAGER, WM_PIC_NEXT_TAKE_OVER_SCREEN},
                             {SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_FILE},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE},
                             {SLOT_USER_MANAGER, WM_SEC_LOAD_PROJECT},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_ABTAG_FILE},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_REPRESENTATION_DATA},
                             {SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE},
                             {SLOT_PROTOCOL_MANAGER, WM_PROTO_LOAD_FILES},
                             {SLOT_DEVICE_MANAGER, WM_DM_SET_MODIFIED},
                             {SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD}}));
    EXPECT_TRUE(m_doubles[SLOT_SERIALIZER]->Received().empty()) << "the version serializer's slot is never asked";
    EXPECT_EQ(LParamsOf(SLOT_DEVICE_MANAGER, WM_DM_SET_MODIFIED), std::vector<LPARAM>{0}) << "opened: unmodified";
    EXPECT_EQ(m_window.IsProjectModified(), 0);
    EXPECT_EQ(m_window.Settings().m_OperationCode, 24u) << "read";
    EXPECT_EQ(m_record.m_ConversionPending, 0u);
    EXPECT_EQ(SentCount(SLOT_PROJECT_DB, WM_PDB_FILL_DEVICE_SETTINGS), 1) << "no conversion pending: asked once";
    // The status line names each step of an opened project.
    EXPECT_EQ(m_statuses, (std::vector<int32_t>{403, 407, 404, 405, 408, 406}));
    EXPECT_EQ(m_mainFrame.Count(WM_CORE_MAIN_REFRESH_PANES), 1);
}

// A project stored with its host link as a network of stations opens as one from the start: the
// project database gives the link's radix, and the device manager opens with the station network
// known, so that the addresses read afterwards take their stations; nothing asks for an address shift.
TEST_F(ApplyProject, TheStoredStationNetworkIsTheSettingsBeforeTheDeviceManagerOpens)
{
    for (uint32_t stored : {1u, 0u})
    {
        SCOPED_TRACE(stored);
        m_storedLinkFlag = stored;
        m_doubles[SLOT_PROJECT_DB]->Clear();
        EXPECT_EQ(Apply(26), 1);
        EXPECT_EQ(m_linkFlagAtDeviceOpen, stored);
        EXPECT_EQ(SentCount(SLOT_PROJECT_DB, WM_PDB_GET_LINK_RADIX), stored == 1 ? 1 : 0);
        EXPECT_EQ(m_window.Settings().m_LinkFlag, stored);
    }
}

// The Rask core loads no sound manager, so slot 30 is empty while its projects open: the open goes on
// past the sounds and never asks for them. A Seva open still needs its sounds loaded.
class RaskApplyProject : public ApplyProject
{
protected:
    RaskApplyProject() : ApplyProject(RaskProjectManagerSeries()) {}
};

TEST_F(RaskApplyProject, AnOpenGoesOnWithoutASoundManagerAndAsksNone)
{
    EXPECT_EQ(Apply(26), 1) << "a sound manager double in slot 30";
    EXPECT_EQ(SentCount(SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT), 0);
    m_process.Table().RegisterSlot(SLOT_SOUND_MANAGER, nullptr);
    EXPECT_EQ(Apply(26), 1) << "slot 30 empty";
    EXPECT_TRUE(SentInOrder({{SLOT_PICTURE_MANAGER, WM_PIC_NEXT_TAKE_OVER_SCREEN},
                             {SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE},
                             {SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE},
                             {SLOT_PROTOCOL_MANAGER, WM_PROTO_LOAD_FILES}}))
        << "the steps after the sounds ran";
}

TEST_F(ApplyProject, AnOpenWhoseSoundsDoNotLoadFails)
{
    for (LRESULT soundAnswer : {LRESULT{0}, LRESULT{-1}})
    {
        m_answers[{SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT}] = soundAnswer;
        const int scriptLoads = SentCount(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE);
        EXPECT_NE(Apply(26), 1) << soundAnswer;
        EXPECT_EQ(SentCount(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE), scriptLoads) << "nothing after the sounds";
    }
    m_answers.erase({SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT});
    m_process.Table().RegisterSlot(SLOT_SOUND_MANAGER, nullptr);
    EXPECT_NE(Apply(26), 1) << "slot 30 empty";
}

TEST_F(ApplyProject, ANewProjectStartsModifiedWithItsPictureLibraryUnlessTheOperationSaysOtherwise)
{
    const struct
    {
        uint32_t operation;
        int libraries;
    } cases[] = {{22, 1}, {43, 1}, {46, 0}, {47, 0}};
    for (const auto& c : cases)
    {
        m_record.m_OperationCode = c.operation;
        const int32_t countBefore = CProjectManagerWnd::NewProjectCount();
        const int before = SentCount(SLOT_PICTURE_MANAGER, WM_PIC_CREATE_LIBRARY);
        EXPECT_EQ(Apply(25), 1) << c.operation;
        EXPECT_EQ(SentCount(SLOT_PICTURE_MANAGER, WM_PIC_CREATE_LIBRARY) - before, c.libraries) << c.operation;
        EXPECT_EQ(CProjectManagerWnd::NewProjectCount() - countBefore, c.libraries) << c.operation;
    }
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT), 0) << "no stored format to check";
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS_2), 0);
    EXPECT_EQ(m_window.IsProjectModified(), 1);
    EXPECT_EQ(LParamsOf(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_MODIFIED).back(), 1);
    EXPECT_TRUE(m_statuses.empty()) << "status texts belong to opening";
    int32_t flag = 0;
    Send(WM_PM_GET_NEW_PROJECT_FLAG, 0, reinterpret_cast<LPARAM>(&flag));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(SentCount(SLOT_PROJECT_DB, WM_PDB_NOTE_NEW_PROJECT), 4);
}

TEST_F(ApplyProject, ANewProjectMadeByAConversionIsNoNewProject)
{
    m_answers[{SLOT_HUB, WM_HUB_GET_CONVERSION_ACTIVE}] = 1;
    m_doubles[SLOT_HUB]->SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_GET_CONVERSION_ACTIVE)
                *reinterpret_cast<int32_t*>(lParam) = 1;
            return Answer(SLOT_HUB, message, wParam, lParam);
        });
    EXPECT_EQ(Apply(25), 1);
    int32_t flag = 0;
    Send(WM_PM_GET_NEW_PROJECT_FLAG, 0, reinterpret_cast<LPARAM>(&flag));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(SentCount(SLOT_PROJECT_DB, WM_PDB_NOTE_NEW_PROJECT), 0);
}

// A new project takes its tag kinds from its host protocol, in the settings and in the caller's record:
// the native-tag protocol's from the start, and a copy of a project of tags made for another protocol
// (a conversion) the plain kinds again; a project of no tags keeps its own.
TEST_F(ApplyProject, ANewProjectsTagKindsAreThoseOfItsHostProtocol)
{
    const struct
    {
        const char* protocol;
        uint32_t kindBefore;
        uint32_t sourceBefore;
        uint32_t kind;
        uint32_t source;
    } cases[] = {
        {"Ethernet/IP(Logix Native Tag)", 1, 1, 2, 2},
        {"ethernet/ip(logix native tag)", 1, 1, 2, 2},
        {"MODBUS TCP", 2, 2, 1, 1},
        {"MODBUS TCP", 1, 1, 1, 1},
        {"MODBUS TCP", 0, 1, 0, 1},
    };
    for (const auto& c : cases)
    {
        m_record.m_ProtocolName = c.protocol;
        m_record.m_TagProtocolKind = c.kindBefore;
        m_record.m_TagSourceKind = c.sourceBefore;
        EXPECT_EQ(Apply(25), 1) << c.protocol;
        EXPECT_EQ(m_window.Settings().m_TagProtocolKind, c.kind) << c.protocol << " from " << c.kindBefore;
        EXPECT_EQ(m_window.Settings().m_TagSourceKind, c.source) << c.protocol << " from " << c.sourceBefore;
        EXPECT_EQ(m_record.m_TagProtocolKind, c.kind) << c.protocol << ": the caller's record";
        EXPECT_EQ(m_record.m_TagSourceKind, c.source) << c.protocol << ": the caller's record";
    }
}

// A newer project is refused with its version cut to what the user wrote; its folder stays unless it
// is the copy the editor unpacked into its working folder.
TEST_F(ApplyProject, ANewerProjectIsRefusedAndOnlyAnUnpackedCopyIsRemoved)
{
    const struct
    {
        const char* stored;
        const char* shown;
        bool unpacked;
    } cases[] = {{"5.1000", "Format 5.10 is newer", false},
                 {"4.9510", "Format 4.951 is newer", true},
                 {"4.9500", "Format 4.95 is newer", false}};
    for (const auto& c : cases)
    {
        m_storedVersion = c.stored;
        const std::string folder = c.unpacked ? m_working.Path() + "Unpacked\\" : m_project.Path();
        m_record.m_ProjectFolder = folder.c_str();
        m_deleted.clear();
        EXPECT_EQ(Apply(26), -101) << c.stored;
        EXPECT_EQ(m_boxes.Last().text, c.shown);
        EXPECT_EQ(m_deleted, c.unpacked ? std::vector<std::string>{folder} : std::vector<std::string>{})
            << c.stored;
        EXPECT_EQ(SentCount(SLOT_DEVICE_MANAGER, WM_DM_OPEN), 0) << "nothing further is read";
    }
    EXPECT_NE(m_window.ScreenList(), nullptr) << "the sub-handlers exist whatever the result";
}

// Without its version serializer an older project is refused; the current one never reads it.
TEST_F(ApplyProject, AnOlderProjectWhoseSerializerCannotLoadIsRefused)
{
    m_storedVersion = "2.6000";
    EXPECT_EQ(Apply(26), -101);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_window.Settings().m_StoredVersionText, "2.6000");
    EXPECT_FALSE(m_window.HasVersionSerializer());
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS), 0);
    EXPECT_EQ(SentCount(SLOT_DEVICE_MANAGER, WM_DM_OPEN), 0);
    EXPECT_TRUE(m_doubles[SLOT_SERIALIZER]->Received().empty());
    EXPECT_TRUE(m_deleted.empty()) << "the project folder is the user's";
    int32_t loading = 1;
    EXPECT_EQ(Send(WM_PM_IS_CONVERSION_LOAD, 0, reinterpret_cast<LPARAM>(&loading)), 1);
    EXPECT_EQ(loading, 0) << "cleared at the end";
}

TEST_F(ApplyProject, AFailedReadSkipsTheRestButTheEndingStillRuns)
{
    m_answers[{SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS}] = 0;
    EXPECT_EQ(Apply(26), 0);
    EXPECT_EQ(SentCount(SLOT_PROJECT_DB, WM_PDB_SELECT_PROJECT_MODEL), 0);
    EXPECT_EQ(SentCount(SLOT_DEVICE_MANAGER, WM_DM_OPEN), 0);
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE), 0);
    EXPECT_NE(m_window.ScreenList(), nullptr);
    EXPECT_NE(m_window.RecipeWindow(), nullptr);
    EXPECT_EQ(m_mainFrame.Count(WM_CORE_MAIN_REFRESH_PANES), 1);
    EXPECT_EQ(Send(WM_PM_APPLY_PROJECT_SETTINGS, 26, 0), 0) << "no record";
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT), 1) << "nothing read for it";
    EXPECT_EQ(m_mainFrame.Count(WM_CORE_MAIN_REFRESH_PANES), 2) << "the ending runs whatever the result";
}

TEST_F(ApplyProject, ASecurityDialogCancelledCancelsTheOpen)
{
    m_doubles[SLOT_USER_MANAGER]->SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SEC_GET_SECURITY_RECORD)
            {
                auto& security = *reinterpret_cast<AddressListSetting*>(lParam);
                security.m_ListFlag5 = 1;
                security.m_GroupChoiceName = "secret";
            }
            return 1;
        });
    m_answers[{SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG}] = 2;
    EXPECT_EQ(Apply(26), -101);
    m_answers[{SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG}] = 1;
    EXPECT_EQ(Apply(26), 1);
}

TEST_F(ApplyProject, TheHostProtocolNameOfRocTagsIsComparedWithoutCase)
{
    const struct
    {
        const char* protocol;
        uint32_t kind;
    } cases[] = {{"ROC Protocol", 3}, {"roc PROTOCOL", 3}, {"ROC Protocol 2", 0}};
    m_doubles[SLOT_CURRENT_SERIALIZER]->SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SER_READ_BINARY_SETTINGS_2)
                reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = 0;
            return Answer(SLOT_CURRENT_SERIALIZER, message, wParam, lParam);
        });
    for (const auto& c : cases)
    {
        m_record.m_ProtocolName = c.protocol;
        EXPECT_EQ(Apply(26), 1) << c.protocol;
        EXPECT_EQ(m_window.Settings().m_TagProtocolKind, c.kind) << c.protocol;
    }
}

// The panel's ports, as the project database lists them, each have a settings entry of their kind by
// the time the communication settings are read, so that the file's port values have a place; an entry
// the record already names keeps its place and values.
TEST_F(ApplyProject, ThePanelsPortsHaveTheirEntriesWhenTheCommunicationSettingsAreRead)
{
    m_doubles[SLOT_PROJECT_DB]->SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_PROTOCOL_TYPES)
                for (int32_t kind : {1, 0, 4})
                    reinterpret_cast<OwnedRecordArray*>(lParam)->m_Links.Add(TakeOwnership(LinkSetting::Create(kind)));
            return Answer(SLOT_PROJECT_DB, message, wParam, lParam);
        });
    std::vector<std::pair<int32_t, int32_t>> read; // kind and use of each named entry
    m_doubles[SLOT_CURRENT_SERIALIZER]->SetScript(
        [this, &read](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SER_READ_BINARY_SETTINGS)
                for (const PortEntry& entry : reinterpret_cast<ProjectSettings*>(lParam)->m_PortEntries)
                    if (entry.m_PortKind != -1)
                        read.emplace_back(entry.m_PortKind, entry.m_Use);
            return Answer(SLOT_CURRENT_SERIALIZER, message, wParam, lParam);
        });
    m_record.m_PortEntries[1].m_PortKind = 4;
    m_record.m_PortEntries[1].m_Use = 8;
    ASSERT_EQ(Apply(26), 1);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 0}, {4, 8}, {0, 0}};
    EXPECT_EQ(read, expected);
}

TEST_F(ApplyProject, ListedRecipeCsvFilesAreImportedOnlyWhenTheProjectAsks)
{
    m_record.m_RecipeCsvList.Add("C:\\Recipes\\one.csv");
    m_record.m_RecipeCsvList.Add("C:\\Recipes.CSV\\notes.txt");
    m_record.m_RecipeCsvImport = 0;
    EXPECT_EQ(Apply(26), 1);
    const int loadsWithoutImport = SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_FILE);
    m_record.m_RecipeCsvImport = 1;
    Apply(26);
    EXPECT_GT(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_RECIPE_FILE), 2 * loadsWithoutImport)
        << "the import reads the recipe settings besides the load";
}

// Showing: host tags sorted for every number of the range, the block moved after a settings change,
// the times stamped, the open mode set and the screen list's answer given.
TEST_F(ApplyProject, ShowingStampsTheProjectAndMovesTheAddressBlockAfterASettingsChange)
{
    CTime::SetClock(&FixedClock);
    m_record.m_NumberRangeLast = 3;
    m_record.m_BlockMoveOldStartText = "D100";
    m_record.m_OpenCode = 153;
    m_record.SavedTime() = 77;
    ASSERT_EQ(Apply(26), 1);
    EXPECT_EQ(Send(WM_PM_SHOW_PROJECT, 177), 1);
    EXPECT_EQ(m_doubles[SLOT_DEVICE_MANAGER]->Count(WM_DM_SORT_HOST_TAGS), 4);
    EXPECT_EQ(m_movedBlock, "D100");
    const ProjectSettings& shown = m_window.Settings();
    EXPECT_EQ(shown.m_ValueCT, 77u) << "the previous saved time";
    EXPECT_EQ(shown.m_AccessTime, 1700000000u);
    EXPECT_EQ(shown.m_SettingsKind, 22u);
    EXPECT_EQ(SentCount(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SAVE_FILE), 1);
    EXPECT_EQ(Send(WM_PM_SHOW_PROJECT, 0), 1);
    EXPECT_EQ(m_doubles[SLOT_DEVICE_MANAGER]->Count(WM_DM_MOVE_ADDRESS_BLOCK), 1) << "only after a settings change";
}

TEST_F(ApplyProject, ShowingAProjectTheMainProgramOpenedPacksMissingTagFilesOnce)
{
    m_doubles[SLOT_PROJECT_DB]->SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_TAG_ARCHIVE_EXTENSION)
                *reinterpret_cast<CString*>(lParam) = "tgz";
            return Answer(SLOT_PROJECT_DB, message, wParam, lParam);
        });
    ASSERT_EQ(Apply(26), 1);
    Send(WM_PM_SHOW_PROJECT, 43);
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES), 1);
    m_project.Write("Line.tgz", "packed");
    Send(WM_PM_SHOW_PROJECT, 43);
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES), 1) << "present: not packed again";
    EXPECT_EQ(SentCount(SLOT_SOUND_MANAGER, WM_SND_TAKE_FOUND_FILES), 2);
}

// An older project is read through its version serializer (a fixture library stands in for the 4.44
// one) and the caller learns that a conversion must follow.
class OlderProject : public ApplyProject
{
protected:
    void SetUp() override
    {
        ApplyProject::SetUp();
        ::CreateDirectoryA(m_program.File("Seva").c_str(), nullptr);
        ASSERT_TRUE(::CopyFileA((TestProgramFolder() + "ModuleFixtureA.dll").c_str(),
                                m_program.File("Seva\\SevaSerialization_444.dll").c_str(), FALSE));
        m_window.SetProgramFolder(m_program.Path().c_str());
        m_storedVersion = "4.4400";
        m_progress.SetScript(
            [this](UINT message, WPARAM command, LPARAM lParam) -> LRESULT
            {
                if (message != WM_USER)
                    return 0;
                if (command == 1027 && m_cancel)
                    *reinterpret_cast<int*>(lParam) = 1;
                m_progressCommands.push_back(command);
                return 1;
            });
        // The conversion opens its progress window through the dialog loader and copies the project
        // into a working folder for the target folder given.
        m_doubles[SLOT_DIALOG_LOADER]->SetScript(
            [this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
            {
                if (code == DLG_COMM_PROGRESS)
                    reinterpret_cast<CommProgressRecord*>(lParam)->m_Window =
                        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_progress.Handle()));
                // "Select Project": the user keeps the older project's folder and name.
                if (code == DLG_PROJECT_CHOOSER)
                    ChooseOlderFolderAndName(*reinterpret_cast<UserSettingsRecord*>(lParam), m_target.Path());
                return 1;
            });
        m_record.m_ProjectPath = m_target.Path().c_str();
    }
    void TearDown() override
    {
        m_window.FreeVersionSerializer();
        m_window.SetProgressWindow(nullptr);
        ApplyProject::TearDown();
    }

    TempFolder m_program;
    TempFolder m_target;
    RecordingWindow m_progress;
    std::vector<WPARAM> m_progressCommands;
    bool m_cancel = false; // the user's answer in the progress window
};

TEST_F(OlderProject, IsReadThroughItsVersionSerializerAndLeftForConversion)
{
    m_record.m_field113 = 0; // the protocol's device settings not filled yet
    EXPECT_EQ(Apply(26), 1);
    const std::vector<LPARAM> fills = LParamsOf(SLOT_PROJECT_DB, WM_PDB_FILL_DEVICE_SETTINGS);
    ASSERT_EQ(fills.size(), 2u) << "asked again for the settings the project files are read with";
    EXPECT_NE(fills[1], reinterpret_cast<LPARAM>(&m_window.Settings()));
    EXPECT_TRUE(SentInOrder({{SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS},
                             {SLOT_PROJECT_DB, WM_PDB_SELECT_PROJECT_MODEL},
                             {SLOT_DEVICE_MANAGER, WM_DM_OPEN},
                             {SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES},
                             {SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS},
                             {SLOT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS_2},
                             {SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE},
                             {SLOT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV},
                             {SLOT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS},
                             {SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE},
                             {SLOT_SCRIPT_MANAGER, WM_SCRIPT_REREGISTER_ADDRESSES}}));
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS), 0);
    EXPECT_EQ(SentCount(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE), 0);
    EXPECT_EQ(m_doubles[SLOT_SCRIPT_MANAGER]->WParamsOf(WM_SCRIPT_LOAD_FILE), std::vector<WPARAM>{1});
    // The user protocol files are read as for any open: the one-file read would take the settings for
    // a protocol entry.
    EXPECT_EQ(m_doubles[SLOT_PROTOCOL_MANAGER]->WParamsOf(WM_PROTO_LOAD_FILES), std::vector<WPARAM>{0});
    EXPECT_EQ(LParamsOf(SLOT_PROTOCOL_MANAGER, WM_PROTO_LOAD_FILES), std::vector<LPARAM>{0});
    EXPECT_EQ(m_record.m_ConversionPending, 1u);
    EXPECT_EQ(m_record.m_TargetFolder, m_record.m_ProjectFolder) << "from 2.8 on the copy is made beside it";
    EXPECT_EQ(m_window.Settings().m_PreviousVersionText, "4.4400");
    EXPECT_EQ(m_window.Settings().m_PreConversionName, "Line");
    EXPECT_TRUE(m_statuses.empty()) << "a conversion shows its progress window instead";
    EXPECT_EQ(m_doubles[SLOT_SERIALIZER]->WParamsOf(WM_SER_SAVE_TAG_FILES),
              std::vector<WPARAM>{reinterpret_cast<WPARAM>(&m_window.Settings())});
}

// A format-2.00 project converts (1043) with the open's progress window in place of the settings.
TEST_F(OlderProject, AFormat200ProjectConvertsWithTheOpensProgressWindow)
{
    ASSERT_TRUE(::CopyFileA((TestProgramFolder() + "ModuleFixtureA.dll").c_str(),
                            m_program.File("Seva\\SevaSerialization_200.dll").c_str(), FALSE));
    m_storedVersion = "2.0000";
    EXPECT_EQ(Apply(26), 1);
    EXPECT_EQ(m_doubles[SLOT_SERIALIZER]->WParamsOf(WM_SER_SAVE_TAG_FILES),
              std::vector<WPARAM>{reinterpret_cast<WPARAM>(m_progress.Handle())});
}

// A cancelled conversion answers -101, closes its progress window with the cancel texts and removes
// the working copy the editor made, never the user's project folder.
TEST_F(OlderProject, ACancelledConversionRemovesOnlyTheEditorsWorkingCopy)
{
    m_cancel = true;
    EXPECT_EQ(Apply(26), -101);
    ASSERT_EQ(m_deleted.size(), 1u);
    EXPECT_EQ(m_deleted[0].rfind(m_working.Path(), 0), 0u) << m_deleted[0] << " lies in the working folder";
    ASSERT_FALSE(m_progressCommands.empty());
    EXPECT_EQ(m_progressCommands.back(), 1036u) << "closed";
    EXPECT_EQ(SentCount(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE), 0);
    EXPECT_NE(::GetFileAttributesA(m_project.Path().c_str()), INVALID_FILE_ATTRIBUTES);
}
} // namespace

namespace
{
// A conversion whose older project fails to read leaves nothing pending: its progress window closes,
// its version serializer goes and the caller is not told to convert.
TEST_F(OlderProject, AFailedReadClosesTheProgressAndLeavesNoConversionPending)
{
    m_answers[{SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE}] = 0;
    EXPECT_EQ(Apply(26), 0);
    ASSERT_FALSE(m_progressCommands.empty());
    EXPECT_EQ(m_progressCommands.back(), 1036u) << "closed";
    EXPECT_EQ(m_record.m_ConversionPending, 0u);
    EXPECT_EQ(m_window.Settings().m_ConversionPending, 0u);
    EXPECT_FALSE(m_window.HasVersionSerializer());
}

// A new project reads no settings files: it must not keep the log channels, the potentiometer entries
// and the operation log and movie settings of the project open before it, which it would show and save
// as its own; the new form of a project the hub converts takes them from the converted project.
TEST_F(ApplyProject, ANewProjectStartsWithNoneOfTheSettingsOfTheProjectBefore)
{
    const auto holdEarlierProjects = [this]
    {
        m_window.PotentiometerSettings().m_Options.Add(OptionsSetting());
        m_window.TrendChannelSettings().m_Entries[0].m_LoggingCode = 0;
        m_window.AlarmLogSettings().RowsInUse() = 3;
        m_window.OperationLogSettings().m_Signal2Enabled = 1;
        m_window.MovieSettings().m_SelectMode = 1;
    };
    holdEarlierProjects();
    ASSERT_EQ(Apply(25), 1);
    EXPECT_EQ(m_window.PotentiometerSettings().m_Options.GetSize(), 0);
    ASSERT_EQ(m_window.TrendChannelSettings().m_Entries.GetSize(), 20);
    EXPECT_EQ(m_window.TrendChannelSettings().m_Entries[0].m_LoggingCode, 1u);
    EXPECT_EQ(m_window.AlarmLogSettings().RowsInUse(), CellTableSetting(128, 16).RowsInUse());
    EXPECT_EQ(m_window.OperationLogSettings().m_Signal2Enabled, 0u);
    EXPECT_EQ(m_window.MovieSettings().m_SelectMode, 0u);

    holdEarlierProjects();
    m_doubles[SLOT_HUB]->SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_GET_COPY_CONVERSION_ACTIVE)
                *reinterpret_cast<int32_t*>(lParam) = 1;
            return Answer(SLOT_HUB, message, wParam, lParam);
        });
    ASSERT_EQ(Apply(25), 1);
    EXPECT_EQ(m_window.PotentiometerSettings().m_Options.GetSize(), 1) << "a conversion's new project";
    EXPECT_EQ(m_window.TrendChannelSettings().m_Entries[0].m_LoggingCode, 0u);
}
} // namespace
