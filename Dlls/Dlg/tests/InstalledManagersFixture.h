// The dialogs as the project reaches them: beside what every page test sets up, the installed device
// manager (with "ModbusRtu.def" opened) and project manager, registered through the program's own hub,
// and a dialog loader that hands every code to the installed library, as the program's loader does,
// and records the codes it ran.
#pragma once
#include "PartSheetPageFixture.h"

#include <cstdint>
#include <string>
#include <vector>

class ProjectSettingsBundle;

class InstalledManagersFixture : public PartSheetPageFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The device manager's text of a registered address; empty for 0.
    static std::string TextOfHandle(uint32_t handle);
    // What the project manager holds.
    static void ProjectInfo(ProjectSettingsBundle& bundle);

    HINSTANCE m_deviceManager = nullptr;
    HINSTANCE m_projectManager = nullptr;
    std::vector<int> m_codes;
    RecordingWindow m_loader;
};
