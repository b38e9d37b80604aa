// A host in the Rask core's place: the Rask builds of the screen-object library and of the project,
// device, grid-frame, script, protocol and representation managers in their slots, the Seva builds in
// every other slot. The current-format serializer
// of slot 5 is the Seva one, as no Rask current-format serializer exists yet. A project of a few screens
// of parts (addresses and designs through the Rask managers) is written, opened (1028), shown (1027),
// saved (1102) and closed (1115), then opened again and closed; each step's answer and the screens the
// opened project lists are printed. Exit code 0 when every step answered as expected.
// Usage: RaskProjectHost.exe <folder>.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchHub.h"
#include "BenchProjectGenerator.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationCopy.h"
#include "InstallationFolder.h"
#include "InstalledSevaCore.h"
#include "InstalledSevaLibraries.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr WPARAM kOpenedProject = 26;
constexpr WPARAM kNormalSave = 0;
constexpr WPARAM kEveryScreen = PM_COUNT_BASE_AND_POPUP;
// A Rask model: the current-format serializer keeps it in the project file's header, so the open
// after the save finds the model it was saved with (a header without it is refused).
constexpr int32_t kModel = 40;
const char kProjectName[] = "RaskHost";
const char kProtocol[] = "Modbus TCP";

const std::map<std::string, std::string> kRaskLibraries = {
    {"Seva\\SevaProjectManager.dll", "Rask\\RaskProjectManager.dll"},
    {"Seva\\SevaDeviceManager.dll", "Rask\\RaskDeviceManager.dll"},
    {"Seva\\SevaGridFrameManager.dll", "Rask\\RaskGridFrameManager.dll"},
    {"Seva\\SevaScriptManager.dll", "Rask\\RaskScriptManager.dll"},
    {"Seva\\SevaProtocolManager.dll", "Rask\\RaskProtocolManager.dll"},
    {"Seva\\SevaScreenEntities.dll", "Rask\\RaskScreenEntities.dll"},
    {"Seva\\SevaRepresentationManager.dll", "Rask\\RaskRepresentationManager.dll"},
};

bool Step(const char* name, LRESULT answer, LRESULT expected = 1)
{
    printf("%s -> %ld\n", name, static_cast<long>(answer));
    return answer == expected;
}

int32_t ScreenCount()
{
    int32_t count = -1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, kEveryScreen, reinterpret_cast<LPARAM>(&count));
    return count;
}

bool OpenAndClose(const InstalledSevaCore& core, ProjectSettings& settings, bool save)
{
    bool ok = Step("1028", core.ConfigureComponents(kOpenedProject, settings));
    ok = ok && Step("1027", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SHOW_PROJECT, 0, 0) != 0 ? 1 : 0);
    printf("screens %d\n", static_cast<int>(ScreenCount()));
    if (ok && save)
        ok = Step("1102", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT, kNormalSave, 0));
    return Step("1115", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0) != 0 ? 1 : 0) && ok;
}

int Run(const std::string& target)
{
    const std::string folder = target + "\\" + kProjectName + "\\";
    CreateDirectoryA(target.c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    SlotTableProcess process;
    BenchHub hub(process, InstallationFolder());
    InstalledSevaLibraries libraries(InstallationFolder(), kRaskLibraries);
    for (const std::string& missing : libraries.Missing())
        printf("not loaded: %s\n", missing.c_str());
    InstalledSevaCore core(InstallationFolder());
    if (!core.IsLoaded() || !libraries.Missing().empty())
        return 1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, kModel, 0);
    ProjectSettings settings = BenchProjectGenerator::SettingsOf(folder, kProjectName, kModel, kProtocol);
    bool ok = Step("the components' start", core.PrepareComponents());
    const int failures = BenchProjectGenerator(process.Table(), settings).Generate(BenchProjectGenerator::SampleScreens());
    printf("written with %d failed requests\n", failures);
    ok = ok && failures == 0 && OpenAndClose(core, settings, true);
    ProjectSettings again = BenchProjectGenerator::SettingsOf(folder, kProjectName, kModel, kProtocol);
    ok = ok && OpenAndClose(core, again, false);
    return ok ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    // The libraries find their data below the program's folder.
    const int relaunched = RunCopyInInstallationFolder(argc, argv, "RaskProjectHost.exe");
    if (relaunched >= 0)
        return relaunched;
    if (argc != 2)
    {
        printf("usage: RaskProjectHost.exe <folder>\n");
        return 2;
    }
    AfxSetMessageBoxHandler(
        [](const AFX_MESSAGEBOX_REQUEST& request, void*)
        {
            printf("message: %s\n", request.lpszText);
            return IDOK;
        },
        nullptr);
    const int result = Run(argv[1]);
    fflush(stdout);
    return result;
}
