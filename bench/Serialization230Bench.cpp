// Loads a generated format-2.30 project of N screens x 100 objects through request 1026 of the Lobi 2.30
// service window, beside a raw copy of the same files, then runs one usage update (1043) over the
// folder; time and peak memory should grow linearly in screens. The files come from the 2.30 tests'
// layout tables, as a 2.30 project is only ever read: base and popup screens in turn, each of part
// groups of a pie chart and a potentiometer (the part kinds the 2.30 records read), and the binary
// project file of one alarm channel. The screen-object library is the serializer tests' double in its
// slot; the current-format serializer, to which the update hands the screen list, is a window that
// writes the list in the current layout.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CComponentWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format230/Serializer230Builds.h"
#include "FormatProfile.h"
#include "Goldens230.h"
#include "ProjectFile230Golden.h"
#include "ProjectFileAnswers.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "bench/BenchClock.h"
#include "bench/PeakMemory.h"
#include "bench/BenchStart.h"

namespace
{
constexpr int kObjectsPerScreen = 100;
constexpr int kScreenKinds = 2; // base, popup
const char kProjectName[] = "Bench";

// A part group of a pie chart, then a potentiometer alone: two objects a round.
std::vector<golden260::StoredPart> PartsOfScreen()
{
    constexpr uint8_t kOperationParts = 2, kPieChart = 20, kPotentiometer = 23;
    std::vector<golden260::StoredPart> parts;
    for (int round = 0; round < kObjectsPerScreen / 2; ++round)
    {
        parts.push_back({golden260::PartGroup(1)});
        parts.push_back({golden260::PieChart("Pie"), kOperationParts, kPieChart});
        parts.push_back({golden260::PotentioMeter("Pot"), kOperationParts, kPotentiometer});
    }
    return parts;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScreenPath(const std::string& folder, int screen)
{
    return folder + "BP"[screen % kScreenKinds] + std::to_string(screen + 1) + ".scr";
}

// The screen files and the binary project file, as a 2.30 save left them.
void WriteProject(const std::string& folder, int screens)
{
    golden230::ScreenBytes screen;
    screen.parts = PartsOfScreen();
    for (int i = 0; i < screens; ++i)
    {
        screen.number = static_cast<int16_t>(i + 1);
        WriteFile(ScreenPath(folder, i),
                              i % kScreenKinds == 0 ? golden230::BaseScreen(screen) : golden230::PopupScreen(screen));
    }
    golden260::HeaderBytes header;
    header.versionSecond = 0x30;
    WriteFile(folder + kProjectName + ".prj", golden230::ProjectFile(header, {{0, 0, 1, 50}}));
}

LRESULT Load(ScreenFileRequest& request)
{
    request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
}

// The usage update over the folder: the screens listed and handed to the current-format serializer,
// "Project.dat" rebuilt, "Device.dat" written from the uses.
void RunUpdate(ServiceDoubles& services, const std::string& folder, int screens, double rawCopySeconds)
{
    CScreenIndexRecord handed;
    RecordingWindow current(
        [&handed](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SER_SAVE_SCREENS_FILE)
                return 0;
            handed.CopyFrom(*reinterpret_cast<const CScreenIndexRecord*>(lParam));
            return ScreensFile::SaveRequest(wParam, lParam, ScreensFile::kLayout470);
        });
    services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, current.Handle());
    ProjectSettings record;
    record.m_ProjectFolder = folder.c_str();
    record.m_ProjectName = kProjectName;
    CString projectFolder = folder.c_str();
    const LARGE_INTEGER start = Now();
    const LRESULT answer = SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record),
                                      reinterpret_cast<LPARAM>(&projectFolder));
    const LARGE_INTEGER end = Now();
    printf("format 2.30 usage update, %5d screens x %d objects: %.3f s, raw copy %.3f s, peak %u MB, answer %ld, "
           "screens listed %d\n",
           screens, kObjectsPerScreen, Seconds(start, end), rawCopySeconds, static_cast<unsigned>(PeakMegabytes()),
           static_cast<long>(answer), handed.GetCount());
    services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);
    for (const char* name : {"Bench.prj", "Project.dat", "Screens.dat", "Device.dat"})
        DeleteFileA((folder + name).c_str());
}

void Run(const std::string& folder, int screens)
{
    ServiceDoubles services;
    SlotTableProcess& process = services.m_process;
    services.m_formatVersion = 2.3f;
    // The text set the message step asks for is named; the folder has none.
    AnswerProjectFiles(services, folder.c_str(), kProjectName,
                       {{WM_PDB_GET_TRANSFER_FILE_EXTENSION, "prj"}, {WM_PDB_GET_LANGUAGE_TEXT, "Set0.msg"}});
    ScreenEntitiesDouble entities(process);
    entities.m_keepPartsWhole = true;
    std::unique_ptr<CComponentWnd> window(ser230::NewSerializerWindow<ser230::kLobi230Profile>(nullptr));
    window->Initialize();
    process.Table().RegisterSlot(SLOT_SERIALIZER, window->GetSafeHwnd());
    WriteProject(folder, screens);

    int failures = 0;
    const LARGE_INTEGER loadStart = Now();
    for (int i = 0; i < screens; ++i)
    {
        ScreenFileRequest request;
        request.m_ScreenKind = i % kScreenKinds;
        request.m_FilePath = ScreenPath(folder, i).c_str();
        failures += Load(request) == 1 ? 0 : 1;
    }
    const LARGE_INTEGER copyStart = Now();
    for (int i = 0; i < screens; ++i)
        CopyFileA(ScreenPath(folder, i).c_str(), (ScreenPath(folder, i) + ".copy").c_str(), FALSE);
    const LARGE_INTEGER end = Now();
    printf("format 2.30 screens %5d x %d objects: load %.3f s, raw copy %.3f s, peak %u MB, failures %d, "
           "objects loaded %d\n",
           screens, kObjectsPerScreen, Seconds(loadStart, copyStart), Seconds(copyStart, end),
           static_cast<unsigned>(PeakMegabytes()), failures, entities.CreatedCount());
    for (int i = 0; i < screens; ++i)
        DeleteFileA((ScreenPath(folder, i) + ".copy").c_str());
    RunUpdate(services, folder, screens, Seconds(copyStart, end));
    for (int i = 0; i < screens; ++i)
        DeleteFileA(ScreenPath(folder, i).c_str());
    process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    window->DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = StartBench("Serialization230Bench");
    const int largest = argc > 1 ? atoi(argv[1]) : 1000;
    for (int screens = largest / 4; screens <= largest; screens *= 2)
        Run(folder, screens);
    RemoveDirectoryA(folder.c_str());
    return 0;
}
