// The recipe data settings dialog (code 59) through the library's dispatcher: the grid of the blocks
// in use, the block count's check, the cell edits by double click, OK's address checks and resets,
// and the names a memory card refuses.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "Recipes/CRecipeDataSettingsDlg.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaRecipeDialogIds.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "TempFolder.h"
#include "Records/Project/RecipeSettings.h"
#include "SmallDialogsFixture.h"

namespace
{
using RecipeDataSettingsDialogTest = SmallDialogsFixture;

std::string Cell(HWND list, int row, int column)
{
    char text[256] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

int Rows(HWND list)
{
    return static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

void DoubleClick(HWND list, int row, int column)
{
    RECT cell = {};
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    ::SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE);
    ::SendMessageA(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    const LPARAM point =
        MAKELPARAM(column == 0 ? cell.left + 4 : (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ::SendMessageA(list, WM_LBUTTONUP, 0, point);
}

// Three blocks: block 0 with named files and both addresses, block 2 with numbered files and its
// channel 3 in use without a file name.
CRecipeSettings ThreeBlocks()
{
    CRecipeSettings record;
    record.m_BlocksInUse = 3;
    for (int b = 0; b < 3; ++b)
    {
        record.m_Blocks[b].m_FileMode = 1;
        record.m_Blocks[b].m_DeviceUseMode = 2;
        record.m_Blocks[b].m_SecondAddressText = "D100";
        for (auto& item : record.m_Blocks[b].m_Items)
            item.m_NotUsed = 1;
    }
    record.m_Blocks[0].m_FileMode = 0;
    record.m_Blocks[0].m_DeviceUseMode = 3;
    record.m_Blocks[0].m_FirstAddressText = "D10";
    CRecipeBlockRecord& used = record.m_Blocks[0].m_Items[1];
    used.m_NotUsed = 0;
    used.m_Name = "Mix";
    used.m_AddressText = "D200";
    used.m_DataType = 3;
    used.m_TextCount = 4;
    used.m_Texts.resize(4);
    used.m_DisplayFormat = 1;
    used.m_FileName = "MIX";
    record.m_Blocks[2].m_Items[3].m_NotUsed = 0;
    record.m_Blocks[2].m_Items[3].m_AddressText = "D300";
    return record;
}
} // namespace

// The rows of the blocks in use with their block's and channel's settings; a count the check
// refuses (65, text) shows message 48 with 0 and 64, empties the grid and keeps the count; 0 empties
// the grid, disables the sheet button and OK closes without checks.
TEST_F(RecipeDataSettingsDialogTest, TheGridFollowsTheCheckedBlockCount)
{
    m_tagProtocolKind = 2; // stored texts are shown for handles 0
    CRecipeSettings record = ThreeBlocks();
    struct
    {
        int rows = 0, rowsAfter65 = -1, rowsAfterText = -1, rowsAfter0 = -1;
        uint32_t countAfter65 = 0, countAfterText = 0;
        std::string label, naming, mode, first, second, used, name, address, type, count, format, file;
        std::string unusedCount;
        bool sheetEnabledAt0 = true;
    } seen;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND list = ::GetDlgItem(window, IDC_RECIPE_DATA_GRID);
        seen.rows = Rows(list);
        seen.label = Cell(list, 1, 0);
        seen.naming = Cell(list, 1, 1);
        seen.mode = Cell(list, 1, 2);
        seen.first = Cell(list, 1, 3);
        seen.second = Cell(list, 1, 4);
        seen.used = Cell(list, 1, 5);
        seen.name = Cell(list, 1, 6);
        seen.address = Cell(list, 1, 7);
        seen.type = Cell(list, 1, 8);
        seen.count = Cell(list, 1, 9);
        seen.format = Cell(list, 1, 10);
        seen.file = Cell(list, 1, 11);
        seen.unusedCount = Cell(list, 2, 9);
        DialogDriver::SetControlText(window, IDC_RECIPE_DATA_BLOCK_COUNT, "65");
        seen.rowsAfter65 = Rows(list);
        seen.countAfter65 = record.m_BlocksInUse;
        DialogDriver::SetControlText(window, IDC_RECIPE_DATA_BLOCK_COUNT, "x");
        seen.rowsAfterText = Rows(list);
        seen.countAfterText = record.m_BlocksInUse;
        DialogDriver::SetControlText(window, IDC_RECIPE_DATA_BLOCK_COUNT, "0");
        seen.rowsAfter0 = Rows(list);
        seen.sheetEnabledAt0 = ::IsWindowEnabled(::GetDlgItem(window, IDC_RECIPE_DATA_SHEET)) != FALSE;
        Click(window, IDOK);
    });
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Run(DLG_RECIPE_DATA_SETTINGS, &record), IDOK);
    EXPECT_EQ(seen.rows, 48);
    EXPECT_EQ(seen.label, "1-1");
    EXPECT_EQ(seen.naming, Ui(TXT_UI_RECIPE_FILES_NAMED));
    EXPECT_EQ(seen.mode, Ui(TXT_UI_RECIPE_ADDRESS_MODE_3));
    EXPECT_EQ(seen.first, "D10");
    EXPECT_EQ(seen.second, "D100");
    EXPECT_EQ(seen.used, Ui(TXT_UI_CHANNEL_USED_ON));
    EXPECT_EQ(seen.name, "Mix");
    EXPECT_EQ(seen.address, "D200");
    EXPECT_EQ(seen.type, Ui(TXT_UI_DATA_TYPE_SIGNED32));
    EXPECT_EQ(seen.count, "4");
    EXPECT_EQ(seen.format, Ui(TXT_UI_RECIPE_FORMAT_HEX));
    EXPECT_EQ(seen.file, "MIX");
    EXPECT_EQ(seen.unusedCount, "10");
    EXPECT_EQ(seen.rowsAfter65, 0);
    EXPECT_EQ(seen.countAfter65, 3u);
    EXPECT_EQ(seen.rowsAfterText, 0);
    EXPECT_EQ(seen.countAfterText, 3u);
    EXPECT_EQ(seen.rowsAfter0, 0);
    EXPECT_FALSE(seen.sheetEnabledAt0);
    EXPECT_EQ(record.m_BlocksInUse, 0u);
    ASSERT_GE(m_boxes.Count(), boxes + 2);
    EXPECT_EQ(m_boxes.Boxes()[boxes].text, RangeMessage(TXT_MSG_RECIPE_BLOCK_COUNT_RANGE, 0, 64));
    EXPECT_EQ(m_boxes.Boxes()[boxes + 1].text, RangeMessage(TXT_MSG_RECIPE_BLOCK_COUNT_RANGE, 0, 64));
}

// Column 1 of block 2 to named files names its used channel 3 "RCP0036"; column 2 on numbered
// files always yields mode 2; column 5 switches a channel off
// and OK resets it; OK with an empty required first address keeps the dialog open on that block.
TEST_F(RecipeDataSettingsDialogTest, CellEditsAndOkChecks)
{
    m_tagProtocolKind = 2;
    CRecipeSettings record = ThreeBlocks();
    struct
    {
        std::string file, naming, modeNumbered, countOff;
        int selectedAfterRefusal = -1;
    } seen;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND list = ::GetDlgItem(window, IDC_RECIPE_DATA_GRID);
        DoubleClick(list, 16, 2); // block 1 has numbered files
        seen.modeNumbered = Cell(list, 16, 2);
        DoubleClick(list, 35, 1);
        seen.naming = Cell(list, 35, 1);
        seen.file = Cell(list, 35, 11);
        DoubleClick(list, 1, 5);
        seen.countOff = Cell(list, 1, 9);
        DoubleClick(list, 32, 2); // block 2, named now: mode 2 -> 3 needs the first address
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        seen.selectedAfterRefusal =
            static_cast<int>(::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        DoubleClick(list, 32, 2); // mode 3 -> 1: still the first address
        DoubleClick(list, 32, 2); // mode 1 -> 2
        Click(window, IDOK);
    });
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Run(DLG_RECIPE_DATA_SETTINGS, &record), IDOK);
    EXPECT_EQ(seen.modeNumbered, Ui(TXT_UI_RECIPE_ADDRESS_MODE_2));
    EXPECT_EQ(seen.naming, Ui(TXT_UI_RECIPE_FILES_NAMED));
    EXPECT_EQ(seen.file, "RCP0036");
    EXPECT_EQ(seen.countOff, "10");
    EXPECT_EQ(seen.selectedAfterRefusal, 32);
    ASSERT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_RECIPE_ADDRESS_EMPTY));
    EXPECT_EQ(record.m_Blocks[2].m_FileMode, 0u);
    EXPECT_EQ(record.m_Blocks[2].m_Items[3].m_FileName, CString("RCP0036"));
    EXPECT_EQ(record.m_Blocks[1].m_DeviceUseMode, 2u);
    const CRecipeBlockRecord& reset = record.m_Blocks[0].m_Items[1];
    EXPECT_EQ(reset.m_NotUsed, 1u);
    EXPECT_EQ(reset.m_DataType, 0u);
    EXPECT_EQ(reset.m_TextCount, 10);
    EXPECT_TRUE(reset.m_Name.IsEmpty());
    EXPECT_EQ(reset.m_FileName, CString("MIX")) << "the file name of column 11 is kept";
}

// A lowered block count leaves out blocks: OK asks first when one of them holds a recipe in use,
// naming those blocks; No keeps the dialog open with every block, so the count can be set back; Yes
// empties the blocks left out and closes, as do blocks left out without a recipe, without a word.
TEST_F(RecipeDataSettingsDialogTest, OkAsksBeforeTheBlocksALoweredCountLeavesOutGoWithTheirRecipes)
{
    const struct
    {
        const char* lowered;
        bool thirdBlockUsed;
        int answer;
        const char* asked; // the blocks the question names; none: no question
        uint32_t count;    // the count OK leaves (after No, the count set back in the dialog still open)
    } cases[] = {{"1", true, IDYES, "3", 1},
                 {"0", true, IDNO, "1, 3", 3},
                 {"1", false, IDYES, nullptr, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.lowered + std::string(c.thirdBlockUsed ? " used" : " unused"));
        m_tagProtocolKind = 2;
        CRecipeSettings record = ThreeBlocks();
        record.m_Blocks[2].m_Items[3].m_NotUsed = c.thirdBlockUsed ? 0 : 1;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_RECIPE_DATA_BLOCK_COUNT, c.lowered);
            if (c.asked != nullptr)
                m_boxes.Queue(c.answer);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            if (c.answer == IDNO)
            {
                DialogDriver::SetControlText(window, IDC_RECIPE_DATA_BLOCK_COUNT, "3");
                Click(window, IDOK);
            }
        });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_RECIPE_DATA_SETTINGS, &record), IDOK);
        if (c.asked == nullptr)
        {
            EXPECT_EQ(m_boxes.Count(), boxes);
        }
        else
        {
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            CString asked;
            asked.Format(Msg(TXT_MSG_RECIPE_BLOCKS_DROPPED).c_str(), c.asked);
            EXPECT_EQ(m_boxes.Last().text, static_cast<LPCSTR>(asked));
            EXPECT_EQ(m_boxes.Last().type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
        }
        EXPECT_EQ(record.m_BlocksInUse, c.count);
        const CRecipeBlockRecord& third = record.m_Blocks[2].m_Items[3];
        EXPECT_EQ(third.m_NotUsed, c.answer == IDNO ? 0u : 1u) << "a block set back keeps its recipe";
        EXPECT_EQ(third.m_AddressText, CString(c.answer == IDNO ? "D300" : "")) << "a block left out is emptied";
    }
}

TEST(RecipeCardNames, AMemoryCardRefusesDrivesFolderStepsAndForbiddenCharacters)
{
    const struct
    {
        const char* name;
        bool taken;
    } cases[] = {{"RCP0001", true}, {"MIX.A", true}, {"", false},     {"..", false},   {".", false},
                 {"..\\X", false},  {"C:X", false},  {"A/B", false},  {"A*", false},   {"A\tB", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CRecipeDataSettingsDlg::IsCardName(c.name), c.taken) << c.name;
}

// Export writes the used channels of blocks with named files into <chosen folder><card>\RECIPE;
// an existing file answered No is kept, a file name or card folder a memory card refuses is reported
// and nothing goes outside the chosen folder, a write the serializer refuses is reported.
TEST_F(RecipeDataSettingsDialogTest, ExportWritesNamedFilesAndReportsWhatFails)
{
    const struct
    {
        const char* card;
        const char* secondName;
        LRESULT writeAnswer;
        int writes;
        int message; // 0: none
    } cases[] = {{"CARD", "MIX2", 1, 2, 0},
                 {"..", "MIX2", 1, 0, TXT_MSG_RECIPE_CARD_NAME_REFUSED},
                 {"CARD", "..\\..\\X", 1, 1, TXT_MSG_RECIPE_CARD_NAME_REFUSED},
                 {"CARD", "MIX2", 0, 1, TXT_MSG_RECIPE_EXPORT_FAILED}};
    for (const auto& c : cases)
    {
        TempFolder chosen;
        std::vector<std::string> paths;
        RecordingWindow serializer([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_SER_SAVE_RECIPE_LIST)
                return 0;
            paths.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
            return c.writeAnswer;
        });
        s_process->Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, serializer.Handle());
        m_loader.SetScript([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_DRIVE_FOLDER)
                return 0;
            reinterpret_cast<DriveFolderRecord*>(lParam)->m_FolderText = chosen.Path().c_str();
            return 1;
        });
        auto projectScript = m_projectManager.GetScript();
        m_projectManager.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            const LRESULT answer = projectScript ? projectScript(message, wParam, lParam) : 0;
            if (message == WM_PM_GET_PROJECT_SETTINGS)
            {
                reinterpret_cast<ProjectSettings*>(lParam)->MemoryCardFolder() = c.card;
                return 1;
            }
            return answer;
        });
        CRecipeSettings record = ThreeBlocks();
        CRecipeBlockRecord& second = record.m_Blocks[0].m_Items[2];
        second.m_NotUsed = 0;
        second.m_AddressText = "D400";
        second.m_FileName = c.secondName;
        ::CreateDirectoryA((chosen.Path() + "CARD").c_str(), nullptr);
        ::CreateDirectoryA((chosen.Path() + "CARD\\RECIPE").c_str(), nullptr);
        const std::string kept = chosen.Write("CARD\\RECIPE\\OLD.CSV", "1\r\n");
        CRecipeBlockRecord& first = record.m_Blocks[0].m_Items[0];
        first.m_NotUsed = 0;
        first.m_AddressText = "D500";
        first.m_FileName = "OLD";
        if (std::string(c.card) == "CARD")
            m_boxes.Queue(IDNO); // the existing OLD.CSV, the first channel asked
        m_driver.Queue([&](CDialog& dialog) {
            ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_RECIPE_DATA_EXPORT, BN_CLICKED), 0);
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        const size_t boxes = m_boxes.Count();
        Run(DLG_RECIPE_DATA_SETTINGS, &record);
        s_process->Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);
        m_projectManager.SetScript(projectScript);
        EXPECT_EQ(static_cast<int>(paths.size()), c.writes) << c.card << " " << c.secondName;
        if (!paths.empty())
        {
            EXPECT_EQ(paths[0], chosen.Path() + "CARD\\RECIPE\\MIX.CSV");
        }
        EXPECT_EQ(TempFolder::Read(kept), "1\r\n");
        std::vector<std::string> texts;
        for (size_t i = boxes; i < m_boxes.Count(); ++i)
            texts.push_back(m_boxes.Boxes()[i].text);
        // The message after its name or path argument.
        const std::string message = c.message != 0 ? Msg(c.message) : std::string("%s");
        const std::string tail = message.substr(message.find("%s") + 2);
        const bool reported = c.message != 0 && !texts.empty() && texts.back().find(tail) != std::string::npos;
        if (c.message != 0)
        {
            EXPECT_TRUE(reported) << c.card << " " << c.secondName;
        }
        EXPECT_EQ(record.m_CurrentBlock, 0u);
    }
}
