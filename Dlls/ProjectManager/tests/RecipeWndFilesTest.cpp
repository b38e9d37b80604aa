// The recipe window's files with the serializer, project database, hub and device manager as recording
// doubles: load and save of the recipe data, the changed and existing files, the CSV exports and the
// device reference checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectManagerFixture.h"
#include "RecordingWindow.h"
#include "SevaProjectManagerSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace RecipeWndFilesTests
{
// Runs the recipe window against recording doubles, and once against the installed device manager.
// Settings go in through the apply request, files are put into a temporary project folder, and the
// window's lists, sizes, marks and checks are compared with both. Most tests start from the
// settings of TwoBlocks, whose third channels are named and marked as edited but not in use, so
// each operation has to show that it passes them over. The doubles answer from fixture members and
// file names, which lets a test choose where a request fails.
std::vector<std::string> Texts(const CStringArray& array)
{
    std::vector<std::string> texts;
    for (int i = 0; i < array.GetSize(); ++i)
        texts.push_back(static_cast<const char*>(array[i]));
    return texts;
}

// A project database that names recipe files "rcp" and "f2f" (the recipe window writes them upper
// case), a hub that measures files, a serializer that answers by the test's flags.
class RecipeFiles : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_TRANSFER_TEXT)
                    *reinterpret_cast<CString*>(lParam) = "rcp";
                else if (message == WM_PDB_GET_RECIPE_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "f2f";
                return 1;
            });
        m_hub.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_HUB_GET_FILE_SIZE)
                    return 1;
                // The path comes in through wParam and the size goes out through lParam. A file
                // without bytes answers 0, the same as a failure.
                std::string bytes =
                    TempFolder::Read(static_cast<const char*>(*reinterpret_cast<CString*>(wParam)));
                *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(bytes.size());
                return bytes.empty() ? 0 : 1;
            });
        m_serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SER_SAVE_RECIPE_LIST)
                {
                    CString path = *reinterpret_cast<CString*>(lParam);
                    // The answer depends on the file name, so within one export the channel
                    // "Refused" can fail while the others succeed.
                    return path.Find("Refused") < 0 ? 1 : 0;
                }
                // Marks the settings as loaded: a 7 found in the window's settings can only have
                // come through this request.
                if (message == WM_SER_LOAD_RECIPE_BLOCK)
                    reinterpret_cast<CRecipeSettings*>(lParam)->m_BlocksInUse = 7;
                return m_serializerAnswer;
            });
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
        PutDouble(SLOT_DEVICE_MANAGER, m_device);
        PutDouble(SLOT_HUB, m_hub);
        // Has to come before the first call of Recipes(), which dereferences the window's recipe
        // window.
        m_window.CreateSubHandlers();
        Recipes().SetProjectFolder(m_project.Path().c_str());
    }
    CRecipeWnd& Recipes() { return *m_window.RecipeWindow(); }
    // Works on a copy because the request takes a pointer to settings that are not const. The
    // ASSERT_EQ leaves only this method when it fails; the calling test goes on.
    void Apply(const CRecipeSettings& settings)
    {
        CRecipeSettings copy = settings;
        ASSERT_EQ(Send(WM_PM_APPLY_RECIPE_SETTINGS, 0, reinterpret_cast<LPARAM>(&copy)), 1);
    }
    // Block 0 keeps numbered files, block 1 a file per channel; only the first channels are in use.
    CRecipeSettings TwoBlocks()
    {
        CRecipeSettings settings;
        settings.m_BlocksInUse = 2;
        settings.m_ChannelsPerBlock = 3;
        settings.m_Blocks[1].m_FileMode = 0;
        const char* names[2][3] = {{"A", "B", "C"}, {"Mix", "Refused", "Skipped"}};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j)
            {
                settings.m_Blocks[i].m_Items[j].m_Name = names[i][j];
                settings.m_Blocks[i].m_Items[j].m_ValuesEdited = 1;
                settings.m_Blocks[i].m_Items[j].m_NotUsed = 0;
                // Gives each channel a number of its own, for example 101 for the second channel
                // of block 0 and 110 for the first of block 1, so a test can single out one
                // channel by its reference.
                settings.m_Blocks[i].m_Items[j].m_Reference = 100 + 10 * i + j;
            }
        // The third channel of both blocks stays named and edited but is out of use.
        settings.m_Blocks[0].m_Items[2].m_NotUsed = 1;
        settings.m_Blocks[1].m_Items[2].m_NotUsed = 1;
        return settings;
    }

    TempFolder m_project;
    RecordingWindow m_database;
    RecordingWindow m_serializer;
    RecordingWindow m_device;
    RecordingWindow m_hub;
    LRESULT m_serializerAnswer = 1;
};

// First the requests a save sends under different flags, then what a save of two blocks leaves
// behind for the change list and the CSV exports. The second half depends on its order, since the
// lists reflect the save before them.
TEST_F(RecipeFiles, SavingWritesWhenAskedAndNotesTheChangedFilesThatExist)
{
    struct Case
    {
        const char* name;
        uint32_t blocks;
        uint32_t writeFlag;
        BOOL force;
        LRESULT serializer;
        LRESULT answer;
        std::vector<UINT> requests;
    };
    // Blocks are written only after the recipe file was accepted and only if one is in use: with 2
    // blocks and a refused file the second request is missing, and with 0 blocks it is not sent
    // either. With the write flag off and no force, nothing is sent and the answer is still 1.
    const Case cases[] = {
        {"no block in use", 0, 1, FALSE, 1, 1, {WM_SER_SAVE_RECIPE_FILE}},
        {"write flag off", 2, 0, FALSE, 1, 1, {}},
        {"write flag off, forced", 0, 0, TRUE, 1, 1, {WM_SER_SAVE_RECIPE_FILE}},
        {"refused", 2, 1, FALSE, 0, 0, {WM_SER_SAVE_RECIPE_FILE}},
        {"blocks", 1, 1, FALSE, 1, 1, {WM_SER_SAVE_RECIPE_FILE, WM_SER_SAVE_RECIPE_BLOCK}},
    };
    for (const Case& entry : cases)
    {
        CRecipeSettings settings;
        settings.m_BlocksInUse = entry.blocks;
        settings.m_WriteFlag = entry.writeFlag;
        Apply(settings);
        // Cleared after applying the settings, so that the list holds the save's requests alone.
        m_serializer.Clear();
        m_serializerAnswer = entry.serializer;
        EXPECT_EQ(Recipes().SaveRecipeData(entry.force), entry.answer) << entry.name;
        EXPECT_EQ(m_serializer.Requests(), entry.requests) << entry.name;
    }

    m_serializerAnswer = 1;
    Apply(TwoBlocks());
    // The name is the database's text, a four-digit number and the extension, in upper case.
    // Channel A has number 1 and its file exists; channel B would be RCP0002.F2F, which is left
    // missing on purpose.
    m_project.Write("RCP0001.F2F", "12345");
    m_project.Write("Mix.F2F", "mix");
    ASSERT_EQ(Recipes().SaveRecipeData(FALSE), 1);
    CStringArray changed;
    Recipes().ListChangedNumberedFiles(changed);
    EXPECT_EQ(Texts(changed), (std::vector<std::string>{"RCP0001.F2F"})) << "RCP0002.F2F was not written";
    // Saving clears the edited mark of a channel in use.
    EXPECT_EQ(Recipes().Settings().m_Blocks[0].m_Items[0].m_ValuesEdited, 0u);
    EXPECT_EQ(Recipes().Settings().m_Blocks[0].m_Items[2].m_ValuesEdited, 1u) << "a skipped channel is left alone";

    CStringArray exported;
    // Covers the block with a file per channel. Of its three channels the serializer double turns
    // down Refused and Skipped is not in use, which leaves Mix; block 0 with its numbered files
    // contributes nothing.
    Recipes().ExportChangedNamedChannels(exported);
    EXPECT_EQ(Texts(exported), (std::vector<std::string>{m_project.Path() + "Temp\\Mix.CSV"}));
    // The export must not leave another block selected than before.
    EXPECT_EQ(Recipes().Settings().m_CurrentBlock, 0u);
    CStringArray all;
    // Takes both kinds of block, so A and B are added to Mix. C and Skipped are missing because
    // they are not in use.
    Recipes().ExportChannelsToCsv(all, 155);
    EXPECT_EQ(Texts(all),
              (std::vector<std::string>{m_project.Path() + "Temp\\A.CSV", m_project.Path() + "Temp\\B.CSV",
                                        m_project.Path() + "Temp\\Mix.CSV"}))
        << "a refused file is left out";
    CRecipeSettings escaping = TwoBlocks();
    // Joined to the Temp folder, this name would lead back up into the project folder.
    escaping.m_Blocks[1].m_Items[0].m_Name = "..\\Mix";
    Apply(escaping);
    CStringArray kept;
    Recipes().ExportChannelsToCsv(kept, 155);
    // The two left are A and B; Refused is still turned down by the double.
    EXPECT_EQ(kept.GetSize(), 2) << "a channel name that leaves the folder is not written";
    Recipes().ClearNumberedChangeSet();
    // The array is emptied as well, so its size tells only what the next listing adds.
    changed.RemoveAll();
    Recipes().ListChangedNumberedFiles(changed);
    EXPECT_EQ(changed.GetSize(), 0);
}

TEST_F(RecipeFiles, TheExistingNumberedFilesAreListedAndMeasured)
{
    Apply(TwoBlocks());
    m_project.Write("RCP0002.F2F", "1234567890");
    // This file exists, but its channel C is not in use, so it must appear neither in the list nor
    // in the size.
    m_project.Write("RCP0003.F2F", "skipped channel");
    CStringArray existing;
    Recipes().ListExistingNumberedFiles(existing);
    EXPECT_EQ(Texts(existing), (std::vector<std::string>{"RCP0002.F2F"}));
    // The 10 is the length of RCP0002.F2F. The 15 bytes of RCP0003.F2F are left out.
    EXPECT_EQ(Recipes().GetRecipeFilesSize(), 10u + 8u) << "a missing file adds nothing";
}

TEST_F(RecipeFiles, ALoadReplacesTheSettingsOnlyWhenBothFilesRead)
{
    // Cleared first, so that the 1 checked at the end must come from the successful load.
    Recipes().SetModifiedFlag(0);
    m_serializerAnswer = 0;
    EXPECT_EQ(Recipes().LoadRecipeData(3), 0);
    EXPECT_EQ(Recipes().Settings().m_BlocksInUse, 0u);
    EXPECT_EQ(Recipes().GetModifiedFlag(), 0);
    m_serializerAnswer = 1;
    EXPECT_EQ(Recipes().LoadRecipeData(3), 1);
    EXPECT_EQ(Recipes().Settings().m_BlocksInUse, 7u);
    EXPECT_EQ(Recipes().GetModifiedFlag(), 1);
    // Two loads, but one block request: the first load stopped when the recipe file was refused
    // and never asked for the block.
    EXPECT_EQ(m_serializer.WParamsOf(WM_SER_LOAD_RECIPE_BLOCK), (std::vector<WPARAM>{3}));
}

TEST_F(RecipeFiles, ReferencesAreCheckedByTheBlocksModeAndRemapped)
{
    struct Case
    {
        const char* name;
        uint32_t mode;
        uint32_t reference1, reference2;
        // The reference the device manager double calls foreign. In the rows with 0 it would match
        // the unset first reference or the skipped channel's 0, so the row that passes also shows
        // that neither is held against the block.
        uint32_t foreign;
        BOOL passes;
    };
    // Mode 1 needs the first reference and mode 2 the second; mode 3 fails here with the first at
    // 4 and the second at 0. In the last two rows the required reference is set, and the foreign
    // mark falls on channel B (101) or on the block's second reference (5).
    for (const Case& entry :
         {Case{"mode 2, second set", 2, 0, 5, 0, TRUE}, Case{"mode 1, first missing", 1, 0, 5, 0, FALSE},
          Case{"mode 3, second missing", 3, 4, 0, 0, FALSE}, Case{"a foreign channel", 2, 0, 5, 101, FALSE},
          Case{"a foreign block", 2, 0, 5, 5, FALSE}})
    {
        CRecipeSettings settings = TwoBlocks();
        // Leaves block 1 out, so its references 110 to 112 play no part in the result.
        settings.m_BlocksInUse = 1;
        settings.m_Blocks[0].m_DeviceUseMode = entry.mode;
        settings.m_Blocks[0].m_Reference1 = entry.reference1;
        settings.m_Blocks[0].m_Reference2 = entry.reference2;
        settings.m_Blocks[0].m_Items[2].m_Reference = 0; // skipped: not checked
        Apply(settings);
        m_device.SetScript(
            [&entry](UINT message, WPARAM reference, LPARAM) -> LRESULT
            { return message == WM_DM_IS_FOREIGN_ADDRESS && reference == entry.foreign ? 1 : 0; });
        EXPECT_EQ(Recipes().CheckRecipeReferences(), entry.passes) << entry.name;
    }
    // Works on the settings the last row applied: second reference 5, channels 100 and 101. The
    // map turns 5 into 50 and 100 into 1000, while 101 has no entry and keeps its value. The entry
    // for 102 finds nothing, because channel C's reference was set to 0.
    CMap<uint32_t, uint32_t, uint32_t, uint32_t> remap;
    remap.SetAt(5, 50);
    remap.SetAt(100, 1000);
    remap.SetAt(102, 1020);
    EXPECT_TRUE(Recipes().RemapRecipeReferences(remap));
    EXPECT_EQ(Recipes().Settings().m_Blocks[0].m_Reference2, 50u);
    EXPECT_EQ(Recipes().Settings().m_Blocks[0].m_Items[0].m_Reference, 1000u);
    EXPECT_EQ(Recipes().Settings().m_Blocks[0].m_Items[1].m_Reference, 101u);
}

// With the installed device manager in its slot: the recipe uses reach it, it vouches for references
// it holds no foreign mark for, and the project's modified state asks it.
TEST(ProjectManagerWithDeviceManager, TheRecipeUsesAndChecksReachTheInstalledDeviceManager)
{
    // The slot table has to be ready before the window is initialized, since the requests below
    // find both the window and the device manager through their slots.
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    CProjectManagerWnd window{SevaProjectManagerSeries()};
    ASSERT_TRUE(window.Initialize());
    window.CreateSubHandlers();
    HINSTANCE deviceManager = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
    ASSERT_NE(deviceManager, nullptr);
    // Shows that loading the library has filled the slot. Without this the checks below would say
    // nothing about the installed device manager.
    ASSERT_NE(GetSlotWindow(SLOT_DEVICE_MANAGER), nullptr);
    CRecipeSettings settings;
    settings.m_BlocksInUse = 1;
    settings.m_ChannelsPerBlock = 1;
    settings.m_Blocks[0].m_DeviceUseMode = 1;
    // The block and its channel use the same number, so the check has a single reference to ask
    // about.
    settings.m_Blocks[0].m_Reference1 = 12345;
    settings.m_Blocks[0].m_Items[0].m_Reference = 12345;
    EXPECT_EQ(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_RECIPE_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)),
        1);
    EXPECT_TRUE(window.RecipeWindow()->CheckRecipeReferences());
    // The mode stays 1, which requires the first reference, so the check fails although the
    // channel's own reference is unchanged.
    settings.m_Blocks[0].m_Reference1 = 0;
    EXPECT_EQ(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_RECIPE_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)),
        1);
    EXPECT_FALSE(window.RecipeWindow()->CheckRecipeReferences())
        << "the block's required reference is missing";
    // A start value that the request has to overwrite; if it is still there afterwards, no state
    // was reported.
    int32_t modified = -1;
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified)), 1);
    EXPECT_NE(modified, -1);
    // Balances the AfxLoadLibrary above. The requests that need the device manager have to come
    // before this.
    AfxFreeLibrary(deviceManager);
    window.Unregister();
    window.DestroyWindow();
}
} // namespace RecipeWndFilesTests
