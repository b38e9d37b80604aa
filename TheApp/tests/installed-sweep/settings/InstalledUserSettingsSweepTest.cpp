// The user settings sheet, run by the editor's command, the workspace settings sheet, run by the
// core's request, and the grid setup dialog, run by the editor's command, swept as a new user tries
// them (the sweep's steps: SettingsSweep.h). The first two are the program's own settings, kept in its
// settings file when a project closes: the reopen, which starts the core again, reads them back from
// there; the grid's are the project's.
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "EditorCommandIds.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Values/QuadWordRecord.h"
#include "SettingsSweep.h"

namespace InstalledUserSettingsSweepTests
{
using SettingsSweep::Exceptions;
using SettingsSweep::SweptWindow;

const Exceptions kRefusals = {
    {"user settings", nullptr, "CUserSettingsGeneralPPage", IDC_USERGEN_AUTOSAVE,
     "saving automatically asks for its folder, which only the folder dialog chooses"},
};

const SweptWindow kWindows[] = {
    {"user settings", WM_CORE_ROUTE_COMMAND, true, nullptr, &kRefusals, {}, 6, SLOT_CORE, CMD_USER_SETTINGS},
    {"workspace settings", WM_CORE_EDIT_WORKSPACE_SETTINGS, true, nullptr, nullptr, {}, 6, SLOT_CORE},
    {"grid setup", WM_CORE_ROUTE_COMMAND, false, nullptr, nullptr, {}, 6, SLOT_CORE, CMD_GRID_SETUP},
};

// A routed command goes to the core as the frame routes a menu's or ribbon's command. The settings
// are the program's, not the new project's: each try of the sweep starts from those the first found.
class UserSettingsSweep : public SettingsSweep::Fixture
{
protected:
    bool NewProject() override
    {
        if (!m_kept)
            m_kept = m_host.AskCore(WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, &m_first) == TRUE;
        else
            m_host.AskCore(WM_CORE_SET_VALUE, WSV_ALL_SETTINGS, &m_first);
        return m_kept && Fixture::NewProject();
    }
    LRESULT Command() override
    {
        if (Window().request != WM_CORE_ROUTE_COMMAND)
            return Fixture::Command();
        QuadWordRecord command;
        command.m_CommandId = static_cast<UINT>(Window().wParam);
        return m_host.AskCore(WM_CORE_ROUTE_COMMAND, 0, &command);
    }

    ProjectFlagsSetting m_first;
    bool m_kept = false;
};

SETTINGS_SWEEP_TESTS_ON(InstalledUserSettingsSweepTest, UserSettingsSweep, kWindows);
} // namespace InstalledUserSettingsSweepTests
