// Screens from another project through slot 2: the other project's model while it is read, its
// summary's library dialog, its lock file, the screen list's take-over, and the removal of an unpacked
// copy only where the editor made it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/DialogLibrary/SecurityEntriesRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBoxAnswerer.h"
#include "ProjectManagerFixture.h"
#include "Records/Project/AddressListSetting.h"
#include "TempFolder.h"

namespace LibraryProjectTests
{
// Opens a second project, m_other, through the real project manager window, while recording
// windows stand in for the serializer, project database, hub, dialog loader and string resources.
// A test changes m_other, the summary fields or the dialog answer, calls Open, and then reads what
// the doubles recorded. The scripts read those fields when a message arrives, so changes made
// after SetUp still count.
class LibraryProject : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        Send(WM_PM_APPLY_PROJECT_SETTINGS); // the screen list
        // Differs from the other project's 48 below, so that the switch to its model and back
        // shows up in the recorded messages.
        m_window.Settings().m_ModelCode = 52;
        m_serializer.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SER_READ_PROJECT_SETTINGS)
                    reinterpret_cast<ProjectSettings*>(lParam)->m_ProtocolName = "Native";
                if (message == WM_SER_READ_PROJECT_SUMMARY)
                {
                    auto& summary = *reinterpret_cast<AddressListSetting*>(lParam);
                    summary.m_ListFlag5 = m_summaryMode;
                    for (const char* name : m_summaryEntries)
                    {
                        // Allocated for each entry and handed over through TakeOwnership, so the
                        // script keeps no pointer to delete.
                        auto* entry = new IndexedNameSetting;
                        entry->m_Index = 2;
                        entry->m_Name = name;
                        summary.m_Names.Add(TakeOwnership(entry));
                    }
                }
                // Captured while the screens file is being loaded, because the text is empty again
                // once Open returns.
                if (message == WM_SER_LOAD_SCREENS_FILE)
                    m_protocolWhileTaking = m_window.Settings().m_LibraryProtocolText;
                // Loading the screens file fails on purpose: the take-over is still recorded, but
                // no real screen list is needed.
                return message == WM_SER_LOAD_SCREENS_FILE ? 0 : 1;
            });
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // This extension becomes part of the lock file's name, ~Plantvqz.tmp, which the
                // lock test writes.
                if (message == WM_PDB_GET_PROJECT_EXTENSIONS)
                    reinterpret_cast<CStringArray*>(lParam)->Add("vqz");
                return 1;
            });
        m_hub.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The working folder is kept apart from m_parent, so a test places a project
                // inside or outside it by its path alone.
                if (message == WM_HUB_GET_TEMP_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_working.Path().c_str();
                // Deletions are only noted here; nothing is removed from the disk.
                if (message == WM_HUB_DELETE_FOLDER)
                    m_deleted.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
                return 1;
            });
        m_loader.SetScript([this](UINT, WPARAM, LPARAM) -> LRESULT { return m_dialogAnswer; });
        m_strings.SetScript(
            [](UINT message, WPARAM number, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_MESSAGE_TEXT || number != 5012)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "%s is locked by %s";
                return 1;
            });
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_HUB, m_hub);
        PutDouble(SLOT_DIALOG_LOADER, m_loader);
        m_other.m_ModelCode = 48;
        m_other.m_ProjectName = "Plant";
        m_other.m_ProjectPath = m_parent.Path().c_str();
        m_other.m_ProjectFolder = m_parent.File("Plant\\").c_str();
        m_summaryMode = 1; // a text-mode summary without a text: usable without a dialog
    }
    LRESULT Open()
    {
        return Send(WM_PM_OPEN_LIBRARY_SCREEN, 0, reinterpret_cast<LPARAM>(&m_other));
    }
    // Counts over the serializer's whole record, so a test that opens again after a take-over must
    // clear it first.
    bool ScreenListTookOver() const { return m_serializer.Count(WM_SER_LOAD_SCREENS_FILE) == 1; }

    RecordingWindow m_serializer, m_database, m_hub, m_loader, m_strings;
    TempFolder m_parent, m_working;
    ProjectSettings m_other;
    uint32_t m_summaryMode = 0;
    std::vector<const char*> m_summaryEntries;
    LRESULT m_dialogAnswer = 1;
    CString m_protocolWhileTaking;
    std::vector<std::string> m_deleted;
    MessageBoxAnswerer m_boxes;
};

TEST_F(LibraryProject, AFreeProjectIsReadUnderItsModelAndItsFolderProjectKeepsItsFiles)
{
    EXPECT_EQ(Open(), 0) << "the screen list's answer: the other list could not be read";
    EXPECT_TRUE(ScreenListTookOver());
    const std::vector<WPARAM> models = m_database.WParamsOf(WM_PDB_SET_DEFAULT_MODEL);
    // Stops the test before begin() + 2 could run past the end of a shorter list.
    ASSERT_GE(models.size(), 2u);
    EXPECT_EQ(std::vector<WPARAM>(models.begin(), models.begin() + 2), (std::vector<WPARAM>{48, 52}))
        << "read under the other project's model, then back before the screen list takes over";
    EXPECT_EQ(m_protocolWhileTaking, CString("Native"));
    EXPECT_TRUE(m_window.Settings().m_LibraryProtocolText.IsEmpty());
    EXPECT_TRUE(m_deleted.empty()) << "a project kept as a folder keeps its files";
    EXPECT_EQ(Send(WM_PM_OPEN_LIBRARY_SCREEN, 0, 0), 0);
}

TEST_F(LibraryProject, OnlyAnUnpackedCopyInTheWorkingFolderIsRemoved)
{
    // With the same save mode in both opens, only the folder's place differs: under m_parent it
    // stays, under the working folder its deletion is asked for. The single entry expected at the
    // end also shows that the first open added none.
    m_other.SaveMode() = 137;
    Open();
    EXPECT_TRUE(m_deleted.empty()) << "the packed project's folder is not the editor's copy";
    m_other.m_ProjectFolder = m_working.File("Plant\\").c_str();
    Open();
    EXPECT_EQ(m_deleted, std::vector<std::string>{m_working.File("Plant\\")});
}

TEST_F(LibraryProject, ALockedOrRefusedProjectIsNotTakenOver)
{
    // A lock file another editor holds open cannot be deleted.
    const std::string lock = m_parent.Write("~Plantvqz.tmp", "OTHER-DESK-0001xyz");
    // Sharing for reading but not for deletion lets the lock's text be read while DeleteFile
    // fails, as with an editor still running.
    HANDLE held = ::CreateFileA(lock.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // A refused project and a taken-over one both answer 0 here, so the recorded take-over has to
    // tell them apart.
    EXPECT_EQ(Open(), 0);
    ::CloseHandle(held);
    EXPECT_FALSE(ScreenListTookOver());
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Last().text.find("OTHER-DESK-0001"), std::string::npos);
    // The name takes 15 characters, so a cut at 16 can let the x through but never the whole xyz.
    EXPECT_EQ(m_boxes.Last().text.find("xyz"), std::string::npos) << "16 characters of the lock";

    // A lock left behind is deleted and the project used.
    EXPECT_EQ(Open(), 0);
    EXPECT_TRUE(ScreenListTookOver());
    EXPECT_EQ(::GetFileAttributesA(lock.c_str()), INVALID_FILE_ATTRIBUTES);

    // A summary whose shown entries the library dialog refuses.
    m_summaryMode = 0;
    // One entry with mode 0 brings up the library dialog, which mode 1 with no entries did not.
    m_summaryEntries = {"Recipes"};
    m_dialogAnswer = 0;
    // Drops the take-over recorded by the open before, which would otherwise be counted for this
    // one.
    m_serializer.Clear();
    EXPECT_EQ(Open(), 0);
    EXPECT_FALSE(ScreenListTookOver());
    // The loader's record is not cleared, so the single dialog also proves that the two earlier
    // opens showed none.
    EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG), std::vector<WPARAM>{DLG_SECURITY_ENTRIES});
}
} // namespace LibraryProjectTests
