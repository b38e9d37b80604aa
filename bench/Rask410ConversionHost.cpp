// A host in the Rask core's place that converts a generated format-4.10 project to the current format:
// the Rask builds of the screen-object library and of the project, device, grid-frame, script, protocol
// and representation managers in their slots, the Seva builds in every other slot (the current-format
// serializer of slot 5 among them). The project is opened (1028) through the installed Rask project
// manager, which finds it older, copies it to a working folder, loads "Rask\RaskSerialization_410.dll"
// and rebuilds the copy's data files; the host then asks for the conversion as the core does (1038),
// closes the project (1115) and opens the converted one again. Each step's answer, the screens each open
// lists, where the converted project went and whether the 4.10 folder kept every byte are printed.
// Exit code 0 when every step answered as expected.
// Where it stands: the open (1028) finds the project older, copies it into a working folder, loads
// the 4.10 serializer, rebuilds the copy's files and reads its project file, screen list, recipes and
// scripts, and leaves the conversion pending. The conversion (1038) then has each screen loaded and
// stored by the core (SLOT_CORE 1118 and 1119 through its preview document), which no Rask core
// answers yet, so it answers 0; and the current serializer keeps only its own series' models, so the
// converted project of model 40 would not open again.
// Usage: Rask410ConversionHost.exe <folder> [open|convert] [base screens] [popup screens]; "open" stops
// after the open and its close. HOST_TRACE=1 prints every request to the components with its answer.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>
#include <string>

#include "BenchProjectGenerator.h"
#include "CString.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "FolderServices.h"
#include "InstallationCopy.h"
#include "InstallationFolder.h"
#include "InstalledSevaCore.h"
#include "InstalledSevaLibraries.h"
#include "MessageBox.h"
#include "Project410Generator.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "bench/BenchClock.h"

namespace
{
constexpr WPARAM kOpenedProject = 26;
constexpr WPARAM kEveryScreen = PM_COUNT_BASE_AND_POPUP;
// The format-4.10 project file knows the models 36 and 40 only; the open selects the stored one. The
// components start on a Seva model, as the current serializer keeps only its own series' models in a
// project file's header (see RaskProjectHost).
constexpr uint8_t k410Model = 40;
constexpr int32_t kModel = 54;
const char kProjectName[] = "Line";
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

template <class T> LPARAM Ptr(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

bool Step(const char* name, LRESULT answer, LRESULT expected = 1)
{
    printf("%s -> %ld\n", name, static_cast<long>(answer));
    return answer == expected;
}

int32_t ScreenCount()
{
    int32_t count = -1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, kEveryScreen, Ptr(count));
    return count;
}

CString AskDatabase(UINT request, WPARAM wParam = 0)
{
    CString text;
    SendToSlot(SLOT_PROJECT_DB, request, wParam, Ptr(text));
    return text;
}

// The program's hub as far as an open and a conversion ask it: the configuration folder below the
// installation, a temporary folder of the host's own, the folder services, and an editor launched
// for the project (the converted copy goes beside it without the save-as dialog). Every other request
// goes on to the process's stand-in hub.
class ConversionHub
{
public:
    ConversionHub(SlotTableProcess& process, const std::string& temp)
        : m_process(process), m_temp(temp),
          m_window([this](UINT message, WPARAM wParam, LPARAM lParam) { return Answer(message, wParam, lParam); })
    {
        ::CreateDirectoryA(m_temp.c_str(), nullptr);
        m_process.Table().RegisterSlot(SLOT_HUB, m_window.Handle());
    }
    ~ConversionHub() { m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow()); }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* text = reinterpret_cast<CString*>(lParam);
        switch (message)
        {
        case WM_HUB_GET_CONFIG_FOLDER:
            *text = (InstallationFolder() + "CONFIGURATIONDATA\\").c_str();
            return 1;
        case WM_HUB_GET_TEMP_FOLDER:
            *text = m_temp.c_str();
            return 1;
        case WM_HUB_COPY_FOLDER:
            return FolderServices::CopyFolder(*reinterpret_cast<CString*>(wParam), *text);
        case WM_HUB_DELETE_FOLDER:
            return FolderServices::DeleteFolder(*text);
        case WM_HUB_IS_LAUNCHED:
            *reinterpret_cast<int32_t*>(lParam) = 1;
            return 1;
        case WM_HUB_REGISTER_SLOT:
            // A version serializer that takes its slot is traced too.
            if (static_cast<int>(wParam) == SLOT_SERIALIZER && getenv("HOST_TRACE") != nullptr)
            {
                HWND real = reinterpret_cast<HWND>(lParam);
                m_serializerTrace = std::make_unique<RecordingWindow>(
                    [real](UINT request, WPARAM w, LPARAM l) -> LRESULT
                    {
                        if (request == 1043)
                            printf("  rebuild of %s\n", static_cast<LPCSTR>(*reinterpret_cast<CString*>(l)));
                        const LRESULT answer = ::SendMessageA(real, request, w, l);
                        printf("  slot %d request %u -> %ld\n", SLOT_SERIALIZER, request, static_cast<long>(answer));
                        return answer;
                    });
                lParam = reinterpret_cast<LPARAM>(m_serializerTrace->Handle());
            }
            return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
        default:
            return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
        }
    }

    SlotTableProcess& m_process;
    std::string m_temp;
    RecordingWindow m_window;
    std::unique_ptr<RecordingWindow> m_serializerTrace;
};

int Run(const std::string& target, bool openOnly, int baseScreens, int popupScreens)
{
    ::CreateDirectoryA(target.c_str(), nullptr);
    SlotTableProcess process;
    ConversionHub hub(process, target + "\\Temp\\");
    // The conversion's question is answered yes; its progress window is not shown.
    RecordingWindow dialogs([](UINT message, WPARAM code, LPARAM) -> LRESULT
                            { return message == WM_DLGLOADER_RUN_DIALOG && code == DLG_CONVERT_PROJECT_CONFIRM; });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, dialogs.Handle());
    InstalledSevaLibraries libraries(InstallationFolder(), kRaskLibraries);
    for (const std::string& missing : libraries.Missing())
        printf("not loaded: %s\n", missing.c_str());
    InstalledSevaCore core(InstallationFolder());
    if (!core.IsLoaded() || !libraries.Missing().empty())
        return 1;

    Project410Spec spec;
    spec.folder = target + "\\" + kProjectName + "\\";
    spec.name = kProjectName;
    spec.model = k410Model;
    spec.baseScreens = baseScreens;
    spec.popupScreens = popupScreens;
    // The files take the names the stored model gives them, as the open selects that model.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, k410Model, 0);
    spec.projectFileExtension = AskDatabase(WM_PDB_GET_TRANSFER_FILE_EXTENSION);
    spec.screenExtension = AskDatabase(WM_PDB_GET_SCREEN_EXTENSION);
    spec.basePrefix = AskDatabase(WM_PDB_GET_KIND_TEXT, 0);
    spec.popupPrefix = AskDatabase(WM_PDB_GET_KIND_TEXT, 1);
    spec.recipeExtension = AskDatabase(WM_PDB_GET_RECIPE_SETTINGS_EXTENSION);
    spec.scriptExtension = AskDatabase(WM_PDB_GET_SCRIPT_FILE_EXTENSION);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, kModel, 0);
    const std::map<std::string, std::string> files = Project410Generator::Files(spec);
    if (!Project410Generator::Write(spec, files))
        return 1;
    printf("generated %d files\n", static_cast<int>(files.size()));

    // With HOST_TRACE set, every request to a component loaded so far is printed with its answer (the
    // version serializer takes its slot itself when it is loaded, so its requests are not).
    std::vector<std::unique_ptr<RecordingWindow>> traces;
    if (getenv("HOST_TRACE") != nullptr)
        for (int slot = 0; slot < kSlotCount; ++slot)
        {
            HWND real = GetSlotWindow(slot);
            if (real == nullptr || slot == SLOT_HUB || slot == SLOT_DIALOG_LOADER)
                continue;
            traces.push_back(std::make_unique<RecordingWindow>(
                [real, slot](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                {
                    const LRESULT answer = ::SendMessageA(real, message, wParam, lParam);
                    printf("  slot %d request %u -> %ld\n", slot, message, static_cast<long>(answer));
                    return answer;
                }));
            process.Table().RegisterSlot(slot, traces.back()->Handle());
        }
    bool ok = Step("the components' start", core.PrepareComponents());
    ProjectSettings settings = BenchProjectGenerator::SettingsOf(spec.folder, kProjectName, kModel, kProtocol);
    settings.m_FormatVersionText = "4.10";
    // The converted project goes into the folder above the project's, as a user's would.
    settings.m_ProjectPath = (target + "\\").c_str();
    const LARGE_INTEGER openStart = Now();
    ok = Step("1028", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS, kOpenedProject, Ptr(settings))) && ok;
    const LARGE_INTEGER convertStart = Now();
    ok = Step("conversion pending", settings.m_ConversionPending) && ok;
    // With HOST_TRACE set, the working folder's files after the open.
    if (getenv("HOST_TRACE") != nullptr)
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(settings.m_ProjectFolder + "*", &found);
        while (search != INVALID_HANDLE_VALUE)
        {
            printf("  opened folder: %s %lu\n", found.cFileName, static_cast<unsigned long>(found.nFileSizeLow));
            if (!FindNextFileA(search, &found))
                break;
        }
        FindClose(search);
    }
    if (openOnly)
    {
        // The open copies the folder and rebuilds the copy: beside it, a raw copy of the same folder.
        const LARGE_INTEGER copyStart = Now();
        FolderServices::CopyFolder(spec.folder.c_str(), (target + "\\RawCopy\\").c_str());
        const LARGE_INTEGER copyEnd = Now();
        printf("open of %d screens %.3f s, raw copy %.3f s\n", baseScreens + popupScreens,
               Seconds(openStart, convertStart), Seconds(copyStart, copyEnd));
        FolderServices::DeleteFolder((target + "\\RawCopy\\").c_str());
        printf("screens %d\n", static_cast<int>(ScreenCount()));
        ok = Step("1115", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0) != 0 ? 1 : 0) && ok;
        const std::string changed = Project410Generator::Changed(spec.folder, files);
        printf("4.10 folder changed: %s\n", changed.empty() ? "nothing" : changed.c_str());
        process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
        return ok && changed.empty() ? 0 : 1;
    }
    ProjectOpenRecord converted;
    converted.CopyFrom(settings);
    if (ok)
        ok = Step("1038", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CONVERT_PROJECT_FORMAT, 0, Ptr(converted)));
    const LARGE_INTEGER convertEnd = Now();
    printf("screens %d\n", static_cast<int>(ScreenCount()));
    printf("converted to %s%s, format %s\n", static_cast<LPCSTR>(converted.m_ProjectFolder),
           static_cast<LPCSTR>(converted.m_ProjectName), static_cast<LPCSTR>(converted.m_FormatVersionText));
    ok = Step("1115", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0) != 0 ? 1 : 0) && ok;
    printf("open %.3f s, convert %.3f s\n", Seconds(openStart, convertStart), Seconds(convertStart, convertEnd));

    if (ok)
    {
        ProjectSettings again = BenchProjectGenerator::SettingsOf(std::string(converted.m_ProjectFolder),
                                                                  converted.m_ProjectName, kModel, kProtocol);
        ok = Step("1028 again", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS, kOpenedProject,
                                           Ptr(again)));
        printf("screens %d\n", static_cast<int>(ScreenCount()));
        ok = Step("conversion pending again", again.m_ConversionPending, 0) && ok;
        ok = Step("1115", SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0) != 0 ? 1 : 0) && ok;
    }
    const std::string changed = Project410Generator::Changed(spec.folder, files);
    printf("4.10 folder changed: %s\n", changed.empty() ? "nothing" : changed.c_str());
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
    return ok && changed.empty() ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    // The libraries find their data below the program's folder.
    const int relaunched = RunCopyInInstallationFolder(argc, argv, "Rask410ConversionHost.exe");
    if (relaunched >= 0)
        return relaunched;
    if (argc < 2)
    {
        printf("usage: Rask410ConversionHost.exe <folder> [open|convert] [base screens] [popup screens]\n");
        return 2;
    }
    const bool openOnly = argc > 2 && std::string(argv[2]) == "open";
    AfxSetMessageBoxHandler(
        [](const AFX_MESSAGEBOX_REQUEST& request, void*)
        {
            printf("message: %s\n", request.lpszText);
            return IDOK;
        },
        nullptr);
    const int result = Run(argv[1], openOnly, argc > 3 ? std::atoi(argv[3]) : 2, argc > 4 ? std::atoi(argv[4]) : 1);
    fflush(stdout);
    return result;
}
