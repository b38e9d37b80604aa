// The steps of the program tests that set up a recipe channel as a user does: the recipe data dialog from
// the project tree's node, the sheet of its first channel, and a channel kept in a block of named files.
#pragma once
#include "SevaProjectTest.h"

#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaRecipeDialogIds.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "RemoteControls.h"

// Derives from the fixture for its steps only; the tests call these as RecipeChannelSteps::...
class RecipeChannelSteps : protected SevaProjectTest
{
public:
    // The recipe data dialog from the project tree's node, a project without blocks given one, and the
    // recipe control sheet of its first row opened with the sheet button; null when either did not come.
    // A new project's tree may still be filling when the node is first asked for.
    static HWND OpenFirstChannel(ProgramUnderTest& program, HWND& dialog)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        dialog = nullptr;
        for (int attempt = 0; attempt < 3 && dialog == nullptr; ++attempt)
        {
            EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:Recipe settings\""))
                << "the recipe node";
            dialog = NewWindowWith(program, before, IDC_RECIPE_DATA_BLOCK_COUNT);
        }
        if (dialog == nullptr)
            return nullptr;
        HWND grid = GetDlgItem(dialog, IDC_RECIPE_DATA_GRID);
        if (RemoteControls::ListViewRows(grid) == 0)
            DialogDriver::SetControlText(dialog, IDC_RECIPE_DATA_BLOCK_COUNT, "1");
        if (!ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(grid) > 0; },
                                         kDialogLimit))
            return nullptr;
        EXPECT_TRUE(RemoteControls::SelectListViewRow(grid, 0));
        const std::vector<HWND> open = program.TopLevelWindows();
        ClickEnabled(dialog, IDC_RECIPE_DATA_SHEET);
        return NewWindowWith(program, open, IDC_RCPCHAN_NAME);
    }

    // The channel put in use with its name and address, its block keeping the channels' names in named
    // files at D200 (and D300 where the block takes a second address); channel is its page.
    static void SetNamedFilesChannel(HWND sheet, const char* name, const char* address, HWND& channel)
    {
        HWND block = RemoteControls::ShowPageWith(sheet, IDC_RCPBLOCK_FIRST_ADDRESS);
        ASSERT_NE(nullptr, block) << "the block page";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(block, IDC_RCPBLOCK_NAMED_FILES), kDialogLimit));
        for (int field : {IDC_RCPBLOCK_FIRST_ADDRESS, IDC_RCPBLOCK_SECOND_ADDRESS})
            if (IsWindowEnabled(GetDlgItem(block, field)))
            {
                EXPECT_TRUE(DialogDriver::SetControlText(
                    block, field, field == IDC_RCPBLOCK_FIRST_ADDRESS ? "D200" : "D300"));
            }
        channel = RemoteControls::ShowPageWith(sheet, IDC_RCPCHAN_NAME);
        ASSERT_NE(nullptr, channel) << "the channel page";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(channel, IDC_RCPCHAN_USED), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(channel, IDC_RCPCHAN_NAME, name));
        EXPECT_TRUE(DialogDriver::SetControlText(channel, IDC_RCPCHAN_ADDRESS, address));
    }

    // The channel's sheet and then the recipe data dialog left with Cancel, as a user clicks it.
    static void CancelChannel(HWND sheet, HWND dialog)
    {
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(sheet, IDCANCEL));
        EXPECT_TRUE(Gone(sheet)) << "the recipe control sheet";
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDCANCEL));
        EXPECT_TRUE(Gone(dialog)) << "the recipe data dialog";
    }

private:
    static bool Gone(HWND window)
    {
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(window); }, kDialogLimit);
    }
};
