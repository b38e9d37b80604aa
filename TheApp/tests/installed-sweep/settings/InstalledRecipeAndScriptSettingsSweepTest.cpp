// The recipe settings, the global script settings and the message format window, swept as a new user
// tries them (the sweep's steps: SettingsSweep.h). The recipe data settings and the global script
// settings dialogs show grids whose cells a double click edits: nothing there is a control the sweep
// changes, so each is swept through the sheet its button opens for the row chosen, as a user reaches it
// (the recipe one once a block is added with the blocks spin); each dialog is then closed as the sheet
// was. The older series run the project script sheet at once.
#include "Contracts/ResourceLibrary/SevaRecipeDialogIds.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "SettingsSweep.h"

namespace InstalledRecipeAndScriptSettingsSweepTests
{
using SettingsSweep::SweptWindow;

// The sheet a dialog's button opens for its chosen row, and the dialog then closed as the sheet was:
// with Cancel where the sheet's OK was refused.
class ReachedThroughItsDialog : public SettingsSweep::Fixture
{
protected:
    LRESULT Command() override
    {
        if (Window().request == WM_PM_EDIT_RECIPE_SETTINGS)
            QueueDialogOpeningTheSheet(IDC_RECIPE_DATA_SHEET, true, {IDOK, IDCANCEL});
        else if (Window().request == WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG &&
                 !Build().projectManager().globalScriptsOnProjectTrigger)
            QueueDialogOpeningTheSheet(IDC_GLOBAL_SCRIPTS_EDIT, false,
                                       {IDC_GLOBAL_SCRIPTS_OK, IDC_GLOBAL_SCRIPTS_CANCEL});
        return Fixture::Command();
    }

private:
    // A dialog's own OK and Cancel buttons.
    struct Closing
    {
        int ok;
        int cancel;
    };

    // A new project's recipes have no block: the blocks spin adds the first, whose first channel's row
    // is the one chosen.
    static void AddABlockWhereThereIsNone(HWND dialog)
    {
        if (PageSweep::TextOf(::GetDlgItem(dialog, IDC_RECIPE_DATA_BLOCK_COUNT)) != "0")
            return;
        const PageSweep::SweptControl spin = {PageSweep::SweptControl::Spin,
                                              ::GetDlgItem(dialog, IDC_RECIPE_DATA_BLOCK_SPIN),
                                              IDC_RECIPE_DATA_BLOCK_COUNT};
        PageSweep::Change(dialog, spin, 1);
    }

    void QueueDialogOpeningTheSheet(int button, bool addsBlock, Closing closing)
    {
        m_dialogs.Queue(
            [this, button, addsBlock, closing](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                if (addsBlock)
                    AddABlockWhereThereIsNone(window);
                const int refusedBefore = m_dialogs.Refused();
                // the sheet runs, and is driven, before the click returns
                ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
                const bool sheetRefused = m_dialogs.Refused() != refusedBefore;
                DialogDriver::PressButton(window, !sheetRefused && m_closingButton == IDOK ? closing.ok : closing.cancel);
            });
    }
};

// The recipe data settings dialog's sheet for the first channel of its first block: the block's file
// naming, address mode and addresses, the channel's use, name, address, data type, count and display.
// The global script settings dialog's sheet for its first entry, or the older series' project script
// sheet. The message format window is one dialog.
const SweptWindow kWindows[] = {
    {"recipe settings", WM_PM_EDIT_RECIPE_SETTINGS, true, nullptr, nullptr, {}, 6, SLOT_PROJECT_MANAGER},
    {"global script settings", WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, true, nullptr, nullptr, {}, 6,
     SLOT_PROJECT_MANAGER},
    {"message format", WM_PM_UPDATE_MESSAGES, false, nullptr, nullptr, {}, 6, SLOT_PROJECT_MANAGER},
};

SETTINGS_SWEEP_TESTS_ON(InstalledRecipeAndScriptSettingsSweepTest, ReachedThroughItsDialog, kWindows);

// A channel's display is offered only for the unsigned types, which the sweep's move of the data type
// list leaves: the channel swept again with its first type, so that its display is chosen where the
// series offers hexadecimal values (and is not offered where the series' recipe file keeps none).
class KeepingTheFirstDataType : public ReachedThroughItsDialog
{
protected:
    void SetUp() override
    {
        ReachedThroughItsDialog::SetUp();
        m_leftAsOpened.insert(PageSweep::ControlKey("CRecipeControlSettingChannelPPage", IDC_RCPCHAN_TYPE));
    }
};

const SweptWindow kRecipeChannelOfTheFirstType[] = {
    {"recipe settings of the first data type", WM_PM_EDIT_RECIPE_SETTINGS, true, nullptr, nullptr, {}, 6,
     SLOT_PROJECT_MANAGER},
};

SETTINGS_SWEEP_TESTS_ON(InstalledRecipeChannelDisplaySweepTest, KeepingTheFirstDataType, kRecipeChannelOfTheFirstType);
} // namespace InstalledRecipeAndScriptSettingsSweepTests
