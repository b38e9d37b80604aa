// Makes the sample project of the build, which scripts/run.sh opens: base screens 1 and 2 with figures
// of every kind and parts of several kinds and popup screen 3, written through the installed
// current-format serializer (the benchmark's generator; the screens once more, their lamps with their
// trigger addresses, once the project's devices are known), then opened and saved through the installed
// project manager as the editor opens and saves a project, so that every file is the editor's own.
// Usage: SampleProjectGenerator.exe <folder> [open-bench]; the project "Sample" goes into
// <folder>\Sample\ and the path of its project file is printed last. With "open-bench" the project is
// "OpenBench", the screens of the screen-open benchmark (OpenBenchShapes.h) in place of the sample's.
// Exit code 0 when every step answered 1.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchHub.h"
#include "BenchProjectGenerator.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationCopy.h"
#include "InstallationFolder.h"
#include "InstalledSevaCore.h"
#include "InstalledSevaLibraries.h"
#include "OpenBenchShapes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "PrintedMessageBoxes.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr WPARAM kOpenedProject = 26;
constexpr WPARAM kNormalSave = 0;
constexpr int32_t kSampleModel = 54;
const char kSampleName[] = "Sample";
const char kOpenBenchName[] = "OpenBench";
const char kProtocol[] = "Modbus TCP";

bool Step(const char* name, LRESULT answer)
{
    if (answer != 1)
        printf("%s answered %ld\n", name, static_cast<long>(answer));
    return answer == 1;
}

// The base screens of the screen-open benchmark, numbered from 1 in the order of their sizes.
std::vector<BenchProjectGenerator::Screen> OpenBenchScreens()
{
    std::vector<BenchProjectGenerator::Screen> screens;
    for (int count : kOpenBenchSizes)
    {
        BenchProjectGenerator::Screen screen{0, static_cast<int32_t>(screens.size() + 1), "", kOpenBenchWidth,
                                             kOpenBenchHeight, {}};
        screen.title.Format("Objects %d", count);
        for (const OpenBenchShape& shape : OpenBenchShapes(count))
            screen.objects.push_back({shape.ellipse ? TYPE_ELLIPSE : TYPE_RECTANGLE, CRect(shape.box)});
        screens.push_back(screen);
    }
    return screens;
}

int Make(const std::string& target, const char* projectName, const std::vector<BenchProjectGenerator::Screen>& chosen)
{
    const std::string folder = target + "\\" + projectName + "\\";
    CreateDirectoryA(target.c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    SlotTableProcess process;
    BenchHub hub(process, InstallationFolder());
    // The parts take their designs and colours from the libraries of the model's display.
    InstalledSevaLibraries libraries(InstallationFolder(), kSampleModel);
    for (const std::string& missing : libraries.Missing())
        printf("not loaded: %s\n", missing.c_str());
    InstalledSevaCore core(InstallationFolder());
    if (!core.IsLoaded() || !libraries.Missing().empty())
        return 1;
    ProjectSettings settings = BenchProjectGenerator::SettingsOf(folder, projectName, kSampleModel, kProtocol);
    bool ok = Step("the components' start", core.PrepareComponents());
    const int failures = BenchProjectGenerator(process.Table(), settings).Generate(chosen);
    if (failures != 0)
        printf("%d requests of the generator failed\n", failures);
    // The project start's last step, the security-entries dialog, has no dialog loader here to run it:
    // its answer is printed, and the open goes on as the benchmark's does.
    if (ok && failures == 0)
        Step("1028", core.ConfigureComponents(kOpenedProject, settings));
    // The lamps' trigger conditions name device addresses, which the device manager knows once the
    // project's devices are set up, and their uses name the screens the project manager now holds:
    // the screens are written again with them.
    std::vector<BenchProjectGenerator::Screen> screens = chosen;
    BenchProjectGenerator::GiveLampsTriggerAddresses(screens);
    const int triggerFailures =
        ok && failures == 0 ? BenchProjectGenerator(process.Table(), settings).Generate(screens) : 0;
    if (triggerFailures != 0)
        printf("%d requests of the generator failed with the lamps' triggers\n", triggerFailures);
    ok = ok && triggerFailures == 0;
    ok = ok && failures == 0 && Step("1027", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SHOW_PROJECT, 0, 0) != 0 ? 1 : 0) &&
         Step("1204", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_MARK_ALL_MODIFIED, 0, 0)) &&
         Step("1102", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT, kNormalSave, 0));
    CString projectFile;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_PATH, 0, reinterpret_cast<LPARAM>(&projectFile));
    if (!ok || projectFile.IsEmpty())
        return 1;
    printf("%s\n", static_cast<LPCSTR>(projectFile));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const bool openBench = argc == 3 && std::string(argv[2]) == "open-bench";
    if (argc != 2 && !openBench)
    {
        printf("usage: SampleProjectGenerator.exe <folder> [open-bench]\n");
        return 2;
    }
    const int relaunched = RunCopyInInstallationFolder(argc, argv, "SampleProjectGenerator.exe");
    if (relaunched >= 0)
        return relaunched;
    PrintMessageBoxes();
    const int result = openBench ? Make(argv[1], kOpenBenchName, OpenBenchScreens())
                                 : Make(argv[1], kSampleName, BenchProjectGenerator::SampleScreens());
    fflush(stdout);
    return result;
}
