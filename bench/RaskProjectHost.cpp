// A host in the Rask core's place: the Rask builds of the screen-object library, the current-format
// serializer (slot 5) and the project, device, grid-frame, script, protocol and representation managers
// in their slots, the Seva builds in every other slot. A project of a few screens
// of parts (addresses and designs through the Rask managers) is written, opened (1028), shown (1027),
// saved (1102) and closed (1115), then opened again and closed; each step's answer and the screens the
// opened project lists are printed. Then the project file's header is given a Seva model, which the
// Rask current-format serializer does not keep: the project reads back without a model, the project
// database takes none, and the open answers 0 (the program then shows that the project could not be
// opened), leaving every file of the project folder as it was. Exit code 0 when every step answered
// as expected.
// Usage: RaskProjectHost.exe <folder>.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchHub.h"
#include "BenchProjectGenerator.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationCopy.h"
#include "InstallationFolder.h"
#include "InstalledSevaCore.h"
#include "InstalledSevaLibraries.h"
#include "SeriesLibraryReplacements.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
constexpr WPARAM kOpenedProject = 26;
constexpr WPARAM kNormalSave = 0;
constexpr WPARAM kEveryScreen = PM_COUNT_BASE_AND_POPUP;
// A Rask model: the Rask current-format serializer keeps it in the project file's header, so the open
// after the save finds the model it was saved with.
constexpr int32_t kModel = 40;
const char kProjectName[] = "RaskHost";
// The header's model byte, and a Seva model for it.
constexpr size_t kHeaderModelOffset = 16;
constexpr char kSevaModel = 52;
const char kProtocol[] = "Modbus TCP";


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

// Every file below the folder, by its path below it, with its bytes.
void ReadFolder(const std::string& folder, const std::string& below, std::map<std::string, std::string>& files)
{
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + below + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ReadFolder(folder, below + name + "\\", files);
        else
            files[below + name] = TempFolder::Read(folder + below + name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

std::map<std::string, std::string> FolderFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    ReadFolder(folder, "", files);
    return files;
}

// The saved project file with a Seva model in its header; the open is refused and changes no file.
bool RefusesAForeignModel(const InstalledSevaCore& core, const std::string& folder)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_FILE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    const std::string projectFile = folder + kProjectName + "." + static_cast<LPCSTR>(extension);
    std::string bytes = TempFolder::Read(projectFile);
    if (bytes.size() <= kHeaderModelOffset)
        return Step("project file read", 0);
    bytes[kHeaderModelOffset] = kSevaModel;
    std::FILE* file = std::fopen(projectFile.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return Step("project file written", 0);
    std::fclose(file);
    const std::map<std::string, std::string> before = FolderFiles(folder);
    ProjectSettings settings = BenchProjectGenerator::SettingsOf(folder, kProjectName, kModel, kProtocol);
    const LRESULT opened = core.ConfigureComponents(kOpenedProject, settings);
    printf("1028 of a Seva model -> %ld\n", static_cast<long>(opened));
    const bool refused = opened != 1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0);
    const bool kept = FolderFiles(folder) == before;
    printf("project folder changed: %s\n", kept ? "nothing" : "yes");
    return refused && kept;
}

int Run(const std::string& target)
{
    const std::string folder = target + "\\" + kProjectName + "\\";
    CreateDirectoryA(target.c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    SlotTableProcess process;
    BenchHub hub(process, InstallationFolder());
    InstalledSevaLibraries libraries(InstallationFolder(), kModel, SeriesLibraryReplacements("Rask"));
    for (const std::string& missing : libraries.Missing())
        printf("not loaded: %s\n", missing.c_str());
    InstalledSevaCore core(InstallationFolder());
    if (!core.IsLoaded() || !libraries.Missing().empty())
        return 1;
    ProjectSettings settings = BenchProjectGenerator::SettingsOf(folder, kProjectName, kModel, kProtocol);
    bool ok = Step("the components' start", core.PrepareComponents());
    const int failures = BenchProjectGenerator(process.Table(), settings).Generate(BenchProjectGenerator::SampleScreens());
    printf("written with %d failed requests\n", failures);
    ok = ok && failures == 0 && OpenAndClose(core, settings, true);
    ProjectSettings again = BenchProjectGenerator::SettingsOf(folder, kProjectName, kModel, kProtocol);
    ok = ok && OpenAndClose(core, again, false);
    ok = ok && RefusesAForeignModel(core, folder);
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
