// Opens and saves generated projects of 250, 500 and 1,000 screens of 100 parts through the installed
// Seva libraries and the installed Seva core, as the core sends it to the project manager in slot 2:
// the open sends what the core's project start sends (the font settings, the part designs, then 1028
// for an opened project) and shows the project (1027; the open notes the thumbnails due), then builds
// every thumbnail as the screen list's full build does (1182), timed on its own; the save marks every
// component modified (1204) and runs the save sequence (1102, packing included). Beside them it prints
// the time of a plain copy of the same project folder and of the same copy with each file flushed to
// disk once (the floor of a safe save), and the process's peak of private bytes. The
// project is written first through the installed current-format serializer. The libraries read their
// data below the program's folder, so the program runs as a copy of itself in the installation folder.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/FlushedCopy.h"
#include "BenchHub.h"
#include "BenchProjectGenerator.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationCopy.h"
#include "InstallationFolder.h"
#include "InstalledSevaCore.h"
#include "InstalledSevaLibraries.h"
#include "PrintedMessageBoxes.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr WPARAM kOpenedProject = 26;
constexpr WPARAM kNormalSave = 0;
constexpr int32_t kSevaModel = 54;
const char kProjectName[] = "Bench";
const char kProtocol[] = "Modbus TCP";

class Stopwatch
{
public:
    Stopwatch() : m_start(Now()) {}
    double Seconds() const { return ::Seconds(m_start, Now()); }

private:
    LARGE_INTEGER m_start;
};

std::vector<std::string> FilesOf(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

void EmptyFolder(const std::string& folder)
{
    for (const std::string& name : FilesOf(folder))
        DeleteFileA((folder + name).c_str());
}

// Copies every file of the folder into the target folder (each copy flushed to disk once when asked,
// the floor of a safe save); the number of bytes copied.
unsigned long long CopyFolder(const std::string& from, const std::string& to, bool flushed = false)
{
    CreateDirectoryA(to.c_str(), nullptr);
    unsigned long long bytes = 0;
    for (const std::string& name : FilesOf(from))
    {
        if (flushed)
            CopyFlushed((from + name).c_str(), (to + name).c_str());
        else if (!CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE))
            continue;
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExA((to + name).c_str(), GetFileExInfoStandard, &data))
            bytes += (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    return bytes;
}

// The process's peak of private bytes so far, in MB: generation, open and save together, so a bound
// on the open's own peak.
double PeakPrivateMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakPagefileUsage) / 1048576.0;
}

void Run(const std::string& root, int screens)
{
    const std::string folder = root + "Bench" + std::to_string(screens) + "\\";
    const std::string copy = root + "Copy" + std::to_string(screens) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    EmptyFolder(folder);
    SlotTableProcess process;
    BenchHub hub(process, InstallationFolder());
    InstalledSevaLibraries libraries(InstallationFolder(), kSevaModel);
    for (const std::string& missing : libraries.Missing())
        printf("    not loaded: %s\n", missing.c_str());
    InstalledSevaCore core(InstallationFolder());
    if (!core.IsLoaded())
        printf("    not loaded: the Seva core\n");
    ProjectSettings settings = BenchProjectGenerator::SettingsOf(folder, kProjectName, kSevaModel, kProtocol);

    // The project is made as in an editor started on the installed designs.
    if (core.PrepareComponents() != 1)
        printf("    the components' start failed\n");
    const Stopwatch generation;
    const int failures = BenchProjectGenerator(process.Table(), settings).Generate(screens);
    const double generated = generation.Seconds();

    const Stopwatch copying;
    const unsigned long long bytes = CopyFolder(folder, copy);
    const double copied = copying.Seconds();
    EmptyFolder(copy);
    const Stopwatch flushing;
    CopyFolder(folder, copy, true);
    const double flushedCopied = flushing.Seconds();

    const Stopwatch opening;
    const LRESULT applied = core.ConfigureComponents(kOpenedProject, settings);
    const double appliedAt = opening.Seconds();
    const LRESULT shown = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SHOW_PROJECT, 0, 0);
    const double opened = opening.Seconds();

    const Stopwatch building;
    const LRESULT built = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_REFRESH_SCREEN_LIST_2, 0, 0);
    const double builtIn = building.Seconds();

    const Stopwatch saving;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_MARK_ALL_MODIFIED, 0, 0);
    const LRESULT saved = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT, kNormalSave, 0);
    const double savedIn = saving.Seconds();

    printf("screens %5d x %d parts, %zu files, %.1f MB: written %.3f s (%d failed); open %.3f s (apply %.3f s, "
           "1028 -> %ld, 1027 -> %ld); thumbnails %.3f s (1182 -> %ld); save %.3f s (1102 -> %ld); plain copy "
           "%.3f s, flushed copy %.3f s; process peak %.1f MB\n",
           screens, BenchProjectGenerator::kPartsPerScreen, FilesOf(folder).size(), static_cast<double>(bytes) / 1048576.0,
           generated, failures, opened, appliedAt, static_cast<long>(applied), static_cast<long>(shown), builtIn,
           static_cast<long>(built), savedIn, static_cast<long>(saved), copied, flushedCopied,
           PeakPrivateMegabytes());
    fflush(stdout);
    for (const std::string& used : {copy, folder})
    {
        EmptyFolder(used);
        RemoveDirectoryA(used.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The libraries find their data below the program's folder.
    const int relaunched = RunCopyInInstallationFolder(argc, argv, "ProjectOpenSaveBench.exe");
    if (relaunched >= 0)
        return relaunched;
    PrintMessageBoxes("    ");
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string root = std::string(temp) + "ProjectOpenSaveBench\\";
    CreateDirectoryA(root.c_str(), nullptr);
    const int largest = argc > 1 ? atoi(argv[1]) : 1000;
    for (int screens = largest / 4; screens > 0 && screens <= largest; screens *= 2)
        Run(root, screens);
    return 0;
}
