// Where the recipe sheet (code 60) and the recipe overview (code 59) of the builds differ, each build
// through its installed library: the data types listed, the channel's file name (edited or the
// recipe's numbered file) and the overview's hidden file-name column; and the older builds' export,
// which writes every channel in use of a block of named files as "<prefix><number>.CSV" through the
// installed current-format serializer of its series.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaRecipeDialogIds.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/RecipeSettings.h"
#include "RecipeSheetFixture.h"
#include "SlotTable.h"
#include "TempFolder.h"
#include "WindowPicture.h"

namespace
{
using RecipeBuildsTest = RecipeSheetFixture;

struct Build
{
    const char* library;
    int types;          // the data types the channel page lists
    bool namesFiles;    // the Block page edits the channel's file name
    int columns;        // the overview's columns, the hidden file name's among them
    bool olderPages;    // the older series' Block page, with its note
    bool hexDisplay;    // the channel page offers hexadecimal display, which the series' recipe file keeps
};
const Build kBuilds[] = {{"Seva\\SevaDlg.dll", 7, true, 12, false, false},
                         {"Rask\\RaskDlg.dll", 6, false, 11, false, true},
                         {"Lobi\\LobiDlg.dll", 6, false, 11, true, false}};

std::string SeriesOf(const Build& build)
{
    const std::string library = build.library;
    return library.substr(0, library.find('\\'));
}

int HeaderColumns(HWND list)
{
    return static_cast<int>(::SendMessageA(ListView_GetHeader(list), HDM_GETITEMCOUNT, 0, 0));
}

bool IsReadOnly(HWND page, int control)
{
    return (::GetWindowLongA(::GetDlgItem(page, control), GWL_STYLE) & ES_READONLY) != 0;
}
} // namespace

// A channel stored with the real type shows the first type where the build lacks it, and is stored
// so; the Block page shows the channel's file name to edit, or the recipe's numbered file, read only,
// which OK leaves the channel's stored name and naming as they came.
TEST_F(RecipeBuildsTest, EachBuildListsItsDataTypesAndNamesTheChannelsFile)
{
    for (const Build& build : kBuilds)
    {
        m_series = build.library;
        CRecipeSettings record = NamedBlock(2, 5);
        CRecipeBlockRecord& channel = record.m_Blocks[2].m_Items[5];
        channel.m_NotUsed = 0;
        channel.m_DataType = 6;
        channel.m_FileName = "KEEP";
        channel.m_BlockFileNaming = 7;
        int types = 0;
        std::string type, file;
        bool readOnly = false, noteShown = false;
        std::string refusal = "?", pageNote;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            HWND page = Page(sheet);
            types = static_cast<int>(::SendDlgItemMessageA(page, IDC_RCPCHAN_TYPE, CB_GETCOUNT, 0, 0));
            type = Text(page, IDC_RCPCHAN_TYPE);
            DialogDriver::SetControlText(page, IDC_RCPCHAN_ADDRESS, "D5");
            DialogDriver::ShowPage(sheet, 0);
            page = Page(sheet);
            file = Text(page, IDC_RCPBLOCK_FILE_NAME);
            WindowPicture::Save(sheet.GetSafeHwnd(), "recipe-block-page-" + SeriesOf(build));
            readOnly = IsReadOnly(page, IDC_RCPBLOCK_FILE_NAME);
            noteShown = IsShown(page, IDC_RCPBLOCK_FILE_NOTE);
            pageNote = ::GetDlgItem(page, IDC_ORCPBLOCK_NOTE) != nullptr ? Text(page, IDC_ORCPBLOCK_NOTE) : "<none>";
            refusal = PressOk(sheet);
        });
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDOK) << build.library << " " << refusal;
        EXPECT_EQ(types, build.types) << build.library;
        EXPECT_EQ(type, Ui(build.types == 7 ? TXT_UI_DATA_TYPE_FLOAT32 : TXT_UI_DATA_TYPE_BIN16)) << build.library;
        EXPECT_EQ(channel.m_DataType, build.types == 7 ? 6u : 0u) << build.library;
        EXPECT_EQ(channel.m_Reference, HandleOf("D5")) << build.library;
        EXPECT_EQ(file, build.namesFiles ? "KEEP" : "RCP0038.CSV") << build.library;
        EXPECT_EQ(readOnly, !build.namesFiles) << build.library;
        EXPECT_EQ(noteShown, build.namesFiles) << build.library;
        EXPECT_EQ(pageNote, build.olderPages ? Ui(TXT_UI_OLDER_RECIPE_BLOCK_NOTE) : "<none>") << build.library
            << ": the older page's note";
        EXPECT_STREQ(channel.m_FileName, "KEEP") << build.library;
        EXPECT_EQ(channel.m_BlockFileNaming, build.namesFiles ? 0u : 7u) << build.library;
    }
}

// A channel shown in hexadecimal keeps it where the build's recipe file keeps the channel's hexadecimal
// switch; elsewhere the page offers decimal display alone, and OK stores decimal.
TEST_F(RecipeBuildsTest, EachBuildOffersHexadecimalDisplayOnlyWhereItsRecipeFileKeepsIt)
{
    for (const Build& build : kBuilds)
    {
        m_series = build.library;
        CRecipeSettings record = NamedBlock(0, 1);
        CRecipeBlockRecord& channel = record.m_Blocks[0].m_Items[1];
        channel.m_NotUsed = 0;
        channel.m_Reference = HandleOf("D40");
        channel.m_DisplayFormat = 1;
        bool shown = false, checked = false;
        std::string refusal = "?";
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            HWND page = Page(sheet);
            DialogDriver::SetControlText(page, IDC_RCPCHAN_ADDRESS, "D40");
            shown = IsShown(page, IDC_RCPCHAN_HEX);
            checked = IsChecked(page, IDC_RCPCHAN_HEX);
            refusal = PressOk(sheet);
        });
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDOK) << build.library << " " << refusal;
        EXPECT_EQ(shown, build.hexDisplay) << build.library;
        EXPECT_EQ(checked, build.hexDisplay) << build.library;
        EXPECT_EQ(channel.m_DisplayFormat, build.hexDisplay ? 1u : 0u) << build.library;
    }
}

// The overview of the builds without file names has no hidden file-name column: a block switched to
// named files gives its channels no names, OK takes none from the grid, and the widths stored are its
// eleven columns'.
TEST_F(RecipeBuildsTest, EachBuildsOverviewKeepsTheFileNamesOnlyWhereItNamesFiles)
{
    for (const Build& build : kBuilds)
    {
        m_series = build.library;
        CRecipeSettings record;
        record.m_BlocksInUse = 3;
        for (int b = 0; b < 3; ++b)
        {
            record.m_Blocks[b].m_FileMode = 1;
            record.m_Blocks[b].m_DeviceUseMode = 2;
            record.m_Blocks[b].m_Reference2 = HandleOf("D100");
            for (auto& item : record.m_Blocks[b].m_Items)
                item.m_NotUsed = 1;
        }
        CRecipeBlockRecord& used = record.m_Blocks[2].m_Items[3];
        used.m_NotUsed = 0;
        used.m_Reference = HandleOf("D300");
        used.m_DataType = 6;
        CRecipeBlockRecord& unused = record.m_Blocks[1].m_Items[0];
        unused.m_FileName = "OLD";
        int columns = 0;
        std::string type;
        m_storedWidths.clear();
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            HWND list = ::GetDlgItem(window, IDC_RECIPE_DATA_GRID);
            columns = HeaderColumns(list);
            type = GridCell(list, 35, 8);
            WindowPicture::Save(window, "recipe-overview-" + SeriesOf(build));
            DoubleClickGridCell(list, 35, 1);
            Click(window, IDOK);
        });
        EXPECT_EQ(Run(DLG_RECIPE_DATA_SETTINGS, &record), IDOK) << build.library;
        EXPECT_EQ(columns, build.columns) << build.library;
        EXPECT_EQ(type, Ui(build.types == 7 ? TXT_UI_DATA_TYPE_FLOAT32 : TXT_UI_DATA_TYPE_BIN16)) << build.library;
        EXPECT_EQ(record.m_Blocks[2].m_FileMode, 0u) << build.library;
        EXPECT_STREQ(used.m_FileName, build.namesFiles ? "RCP0036" : "") << build.library;
        EXPECT_STREQ(unused.m_FileName, build.namesFiles ? "" : "OLD")
            << build.library << ": a channel not in use takes the grid's name only where the grid has one";
        EXPECT_EQ(m_storedWidths["RECIPE_DATA_SETTINGS"].size(), static_cast<size_t>(build.columns)) << build.library;
    }
}

// The older overview's export in each older series, with that series' installed current-format
// serializer, which numbers the recipe requests its own way in some series: the files of the channels in use of
// the blocks of named files, named by the prefix and the recipe's number, in <chosen><card>\RECIPE;
// an existing file answered No is kept; a card folder a memory card refuses, or a folder that cannot
// be made, is reported with nothing created; a write that fails is reported and ends the whole run.
class OlderRecipeExportTest : public RecipeSheetFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        RecipeSheetFixture::SetUp();
        const std::string series = GetParam();
        m_library = series + "\\" + series + "Dlg.dll";
        m_series = m_library.c_str();
        m_prefix = "MIX";
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_serializer = AfxLoadLibrary(InstalledFile(series + "\\" + series + "Serialization.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_serializer, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        RecipeSheetFixture::TearDown();
    }

    // Block 0 of named files with channels 0 ("1", "2") and 3 ("30") in use, block 1 of numbered
    // files with channel 0 in use, block 2 of named files with channel 1 ("7") in use.
    static CRecipeSettings ThreeBlocks()
    {
        CRecipeSettings record;
        record.m_BlocksInUse = 3;
        for (int b = 0; b < 3; ++b)
        {
            record.m_Blocks[b].m_FileMode = b == 1 ? 1 : 0;
            record.m_Blocks[b].m_DeviceUseMode = 2;
            record.m_Blocks[b].m_Reference2 = HandleOf("D100");
            for (auto& item : record.m_Blocks[b].m_Items)
                item.m_NotUsed = 1;
        }
        const struct
        {
            int block, channel;
            std::vector<CString> values;
        } used[] = {{0, 0, {"1", "2"}}, {0, 3, {"30"}}, {1, 0, {"5"}}, {2, 1, {"7"}}};
        for (const auto& u : used)
        {
            CRecipeBlockRecord& item = record.m_Blocks[u.block].m_Items[u.channel];
            item.m_NotUsed = 0;
            item.m_Reference = HandleOf("D" + std::to_string(200 + u.block * 16 + u.channel));
            item.m_FileName = "OWN";
            item.m_TextCount = static_cast<uint16_t>(u.values.size());
            item.m_Texts = u.values;
        }
        return record;
    }

    // Runs the export once with the chosen folder and the project's card folder; the message texts shown.
    std::vector<std::string> Export(const std::string& chosen, const char* card, CRecipeSettings& record)
    {
        m_loader.SetScript([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_DRIVE_FOLDER)
                return 0;
            reinterpret_cast<DriveFolderRecord*>(lParam)->m_FolderText = chosen.c_str();
            return 1;
        });
        auto projectScript = m_projectManager.GetScript();
        m_projectManager.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return projectScript ? projectScript(message, wParam, lParam) : 0;
            reinterpret_cast<ProjectSettings*>(lParam)->MemoryCardFolder() = card;
            return 1;
        });
        m_driver.Queue([&](CDialog& dialog) {
            ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_RECIPE_DATA_EXPORT, BN_CLICKED), 0);
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        const size_t boxes = m_boxes.Count();
        Run(DLG_RECIPE_DATA_SETTINGS, &record);
        m_projectManager.SetScript(projectScript);
        std::vector<std::string> texts;
        for (size_t i = boxes; i < m_boxes.Count(); ++i)
            texts.push_back(m_boxes.Boxes()[i].text);
        return texts;
    }

    static std::vector<std::string> SortedFilesIn(const std::string& folder)
    {
        std::vector<std::string> names = TempFolder::FilesIn(folder);
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string WithPath(int message, const std::string& path)
    {
        CString text;
        text.Format(Msg(message).c_str(), path.c_str());
        return static_cast<LPCSTR>(text);
    }

    std::string m_library;
    HINSTANCE m_serializer = nullptr;
};

INSTANTIATE_TEST_SUITE_P(OlderSeries, OlderRecipeExportTest, ::testing::Values("Lobi", "Mivo", "Brax", "Cimo", "Tavo"));

TEST_P(OlderRecipeExportTest, TheNumberedFilesOfTheNamedBlocksAreWrittenAndAnExistingOneOnlyAfterYes)
{
    TempFolder chosen;
    const std::string recipes = chosen.Path() + "CARD\\RECIPE\\";
    ::CreateDirectoryA((chosen.Path() + "CARD").c_str(), nullptr);
    ::CreateDirectoryA(recipes.c_str(), nullptr);
    const std::string kept = chosen.Write("CARD\\RECIPE\\MIX0001.CSV", "old\r\n");
    CRecipeSettings record = ThreeBlocks();
    m_boxes.Queue(IDNO);
    const std::vector<std::string> texts = Export(chosen.Path(), "CARD", record);
    EXPECT_EQ(texts, (std::vector<std::string>{WithPath(TXT_MSG_RECIPE_FILE_EXISTS, kept)}));
    EXPECT_EQ(TempFolder::Read(kept), "old\r\n");
    EXPECT_EQ(SortedFilesIn(recipes), (std::vector<std::string>{"MIX0001.CSV", "MIX0004.CSV", "MIX0034.CSV"}));
    EXPECT_EQ(TempFolder::Read(recipes + "MIX0004.CSV"), "30,\r\n");
    EXPECT_EQ(TempFolder::Read(recipes + "MIX0034.CSV"), "7,\r\n");

    // Yes to each of the three files now there.
    EXPECT_EQ(Export(chosen.Path(), "CARD", record).size(), 3u);
    EXPECT_EQ(TempFolder::Read(kept), "1,\r\n2,\r\n");
}

TEST_P(OlderRecipeExportTest, ARefusedFolderAFolderNotMadeAndAFailedWriteAreReported)
{
    {
        TempFolder chosen;
        CRecipeSettings record = ThreeBlocks();
        EXPECT_EQ(Export(chosen.Path(), "..\\OUT", record),
                  (std::vector<std::string>{WithPath(TXT_MSG_RECIPE_CARD_NAME_REFUSED, "..\\OUT")}));
        EXPECT_TRUE(TempFolder::FilesIn(chosen.Path()).empty());
        EXPECT_EQ(::GetFileAttributesA((chosen.Path() + "OUT").c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(::GetFileAttributesA((chosen.Path() + "..\\OUT").c_str()), INVALID_FILE_ATTRIBUTES);
    }
    {
        TempFolder chosen;
        CRecipeSettings record = ThreeBlocks();
        // A folder typed new is made, every level of it; a project without a card folder exports
        // straight into it.
        EXPECT_TRUE(Export(chosen.Path() + "NO\\SUCH\\", "", record).empty());
        EXPECT_EQ(SortedFilesIn(chosen.Path() + "NO\\SUCH\\RECIPE\\"),
                  (std::vector<std::string>{"MIX0001.CSV", "MIX0004.CSV", "MIX0034.CSV"}));
        // A file where a level belongs: that level is named and nothing is written.
        const std::string blocked = chosen.Write("FILE", "x");
        EXPECT_EQ(Export(blocked + "\\NEW\\", "CARD", record),
                  (std::vector<std::string>{WithPath(TXT_MSG_RECIPE_FOLDER_FAILED, blocked)}));
    }
    {
        // A folder in the place of the second file fails its write: the third is never written.
        TempFolder chosen;
        const std::string recipes = chosen.Path() + "CARD\\RECIPE\\";
        ::CreateDirectoryA((chosen.Path() + "CARD").c_str(), nullptr);
        ::CreateDirectoryA(recipes.c_str(), nullptr);
        ::CreateDirectoryA((recipes + "MIX0004.CSV").c_str(), nullptr);
        CRecipeSettings record = ThreeBlocks();
        m_boxes.Queue(IDYES);
        const std::vector<std::string> texts = Export(chosen.Path(), "CARD", record);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), WithPath(TXT_MSG_RECIPE_EXPORT_FAILED, recipes + "MIX0004.CSV"));
        EXPECT_EQ(SortedFilesIn(recipes), (std::vector<std::string>{"MIX0001.CSV"}));
    }
}
