// The recipe settings command and the user settings command on a project the installed core made,
// through the loader, the installed dialog library and the model-independent library: a recipe
// channel set up in its sheet (code 60) from the recipe data settings dialog (code 59) is the
// project's after OK, and a default folder chosen in the folder form (code 38) from the user settings
// sheet (code 88) is what the sheet shows the next time.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "CDialog.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/SevaRecipeDialogIds.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "DialogDriver.h"
#include "EditorCommandIds.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/Values/QuadWordRecord.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace InstalledRecipeAndUserSettingsTests
{
class InstalledRecipeAndUserSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        ProjectOpenRecord record = m_host.NewProjectRecord("Recipes1");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    }
    void TearDown() override
    {
        m_boxes.Queue(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    static HWND Page(CPropertySheet& sheet) { return PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd()); }
    static void Click(HWND window, int button) { ::SendMessageA(::GetDlgItem(window, button), BM_CLICK, 0, 0); }
    static std::string Text(HWND window, int control)
    {
        char text[260] = {};
        ::GetDlgItemTextA(window, control, text, sizeof text);
        return text;
    }
    static std::string Cell(HWND list, int row, int column)
    {
        char text[260] = {};
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    LRESULT RouteCommand(UINT id)
    {
        QuadWordRecord command;
        command.m_CommandId = id;
        return m_host.AskCore(WM_CORE_ROUTE_COMMAND, 0, &command);
    }
    CRecipeSettings ProjectRecipes() const
    {
        CRecipeSettings settings;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_RECIPE_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
        return settings;
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
};

// One block in use, its first channel set up on the sheet's Channel and Block pages: the recipe data
// dialog shows what the sheet stored, and its OK makes it the project's; the Recipe data page shows a
// row for each value. Cancelling the dialog the next time keeps the project's settings.
TEST_F(InstalledRecipeAndUserSettingsTest, ARecipeChannelSetUpInItsSheetIsTheProjectsAfterOk)
{
    struct
    {
        int sheetPage = -1;
        std::string defaultName, defaultFile, sheetAnswer;
        int valueRows = -1;
        std::string gridName, gridFile, gridUsed;
    } seen;
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        seen.sheetPage = sheet.GetActiveIndex();
        HWND channel = Page(sheet);
        seen.defaultName = Text(channel, IDC_RCPCHAN_NAME);
        Click(channel, IDC_RCPCHAN_USED);
        DialogDriver::SetControlText(channel, IDC_RCPCHAN_ADDRESS, "D100");
        DialogDriver::SetControlText(channel, IDC_RCPCHAN_COUNT, "2");
        DialogDriver::ShowPage(sheet, 0);
        HWND block = Page(sheet);
        Click(block, IDC_RCPBLOCK_NAMED_FILES);
        seen.defaultFile = Text(block, IDC_RCPBLOCK_FILE_NAME);
        DialogDriver::SetControlText(block, IDC_RCPBLOCK_SECOND_ADDRESS, "D200");
        DialogDriver::SetControlText(block, IDC_RCPBLOCK_FILE_NAME, "Flour");
        DialogDriver::ShowPage(sheet, 2);
        seen.valueRows = static_cast<int>(::SendDlgItemMessageA(Page(sheet), IDC_RCPDATA_GRID, LVM_GETITEMCOUNT, 0, 0));
        const size_t boxes = m_boxes.Count();
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        seen.sheetAnswer = m_boxes.Count() > boxes ? m_boxes.Last().text : "";
    });
    m_dialogs.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        DialogDriver::SetControlText(window, IDC_RECIPE_DATA_BLOCK_COUNT, "1");
        Click(window, IDC_RECIPE_DATA_SHEET);
        HWND grid = ::GetDlgItem(window, IDC_RECIPE_DATA_GRID);
        seen.gridName = Cell(grid, 0, 6);
        seen.gridFile = Cell(grid, 0, 11);
        seen.gridUsed = Cell(grid, 1, 5);
        Click(window, IDOK);
    });
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_EDIT_RECIPE_SETTINGS, 0, 0), IDOK);
    EXPECT_EQ(seen.sheetPage, 1);
    EXPECT_EQ(seen.defaultName, "Recipe0001");
    EXPECT_EQ(seen.defaultFile, "RCP0001");
    EXPECT_EQ(seen.valueRows, 2);
    EXPECT_EQ(seen.sheetAnswer, "");
    EXPECT_EQ(seen.gridName, "Recipe0001");
    EXPECT_EQ(seen.gridFile, "Flour");

    CRecipeSettings settings = ProjectRecipes();
    ASSERT_EQ(settings.m_BlocksInUse, 1u);
    const CRecipeChannelRecord& block = settings.m_Blocks[0];
    EXPECT_EQ(block.m_FileMode, 0u);
    EXPECT_EQ(block.m_DeviceUseMode, 2u);
    EXPECT_NE(block.m_Reference2, 0u);
    const CRecipeBlockRecord& channel = block.m_Items[0];
    EXPECT_EQ(channel.m_NotUsed, 0u);
    EXPECT_NE(channel.m_Reference, 0u);
    EXPECT_STREQ(channel.m_Name, "Recipe0001");
    EXPECT_EQ(channel.m_TextCount, 2u);
    EXPECT_EQ(channel.m_Texts, (std::vector<CString>{"0", "0"}));
    EXPECT_STREQ(channel.m_FileName, "Flour");
    EXPECT_EQ(block.m_Items[1].m_NotUsed, 1u);

    m_dialogs.Queue([&](CDialog& dialog) {
        DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_RECIPE_DATA_BLOCK_COUNT, "0");
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_EDIT_RECIPE_SETTINGS, 0, 0), IDCANCEL);
    EXPECT_EQ(ProjectRecipes().m_BlocksInUse, 1u);
    EXPECT_STREQ(ProjectRecipes().m_Blocks[0].m_Items[0].m_FileName, "Flour");
}

// The General page's default folder chosen in the folder form of the model-independent library: the
// form shows the page's folder and answers the one typed; OK takes it over, and the sheet shows it
// again the next time. A folder that does not exist is refused by the form.
TEST_F(InstalledRecipeAndUserSettingsTest, AFolderChosenForTheUserSettingsOpensAgain)
{
    TempFolder temp;
    const std::string chosen = temp.Path() + "Projects";
    ::CreateDirectoryA(chosen.c_str(), nullptr);
    std::string formStart, formCaption, pageAfterChoice, missingAnswer;
    m_dialogs.Queue([&](CDialog& form) {
        formStart = DialogDriver::TextOf(form, IDC_CHOOSER_FOLDER);
        formCaption = DialogDriver::WindowText(form.GetSafeHwnd());
        form.SetDlgItemText(IDC_CHOOSER_FOLDER, (temp.Path() + "Missing").c_str());
        const size_t boxes = m_boxes.Count();
        form.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        missingAnswer = m_boxes.Count() > boxes ? m_boxes.Last().text : "";
        DialogDriver::FillAndPress({{IDC_CHOOSER_FOLDER, chosen}}, IDOK)(form);
    });
    std::string shownBefore;
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 1);
        HWND general = Page(sheet);
        shownBefore = Text(general, IDC_USERGEN_DEFAULT_PATH);
        Click(general, IDC_USERGEN_DEFAULT_BROWSE);
        pageAfterChoice = Text(general, IDC_USERGEN_DEFAULT_PATH);
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_NE(RouteCommand(CMD_USER_SETTINGS), 0);
    EXPECT_EQ(missingAnswer, "The folder does not exist. Choose an existing folder.");
    EXPECT_EQ(formCaption, "Select Folder");
    EXPECT_EQ(formStart, shownBefore);
    EXPECT_EQ(pageAfterChoice, chosen);

    std::string shownAgain;
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 1);
        shownAgain = Text(Page(sheet), IDC_USERGEN_DEFAULT_PATH);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_NE(RouteCommand(CMD_USER_SETTINGS), 0);
    EXPECT_EQ(m_dialogs.SheetsOpened(), 2);
    EXPECT_EQ(shownAgain.rfind(chosen, 0), 0u) << shownAgain;
    EXPECT_NE(shownBefore, shownAgain);
}
} // namespace InstalledRecipeAndUserSettingsTests
