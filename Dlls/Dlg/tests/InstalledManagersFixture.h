// The dialogs as the project reaches them: beside what every page test sets up, the installed device
// manager (with "ModbusRtu.def" opened) and project manager, registered through the program's own hub,
// and a dialog loader that hands every code to the installed library, as the program's loader does,
// and records the codes it ran. A test that needs the project database has it loaded first, as the
// program loads it before the managers.
#pragma once
#include "PartSheetPageFixture.h"

#include <cstdint>
#include <string>
#include <vector>

class ProjectSettingsBundle;

class InstalledManagersFixture : public PartSheetPageFixture
{
protected:
    explicit InstalledManagersFixture(bool withProjectDatabase = false)
        : m_withProjectDatabase(withProjectDatabase)
    {
    }
    void SetUp() override;

    // The device manager's text of a registered address; empty for 0.
    static std::string TextOfHandle(uint32_t handle);
    // What the project manager holds.
    static void ProjectInfo(ProjectSettingsBundle& bundle);
    // Tells the window its button was clicked and returns once it has handled the click.
    static void Press(HWND window, int button);

    const bool m_withProjectDatabase;
    std::vector<int> m_codes;
    RecordingWindow m_loader;
};
