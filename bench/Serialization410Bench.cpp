// Saves and loads a generated format-4.10 project of N screens x 100 objects through requests 1025 and
// 1026 of the 4.10 service window, beside a raw copy of the same files; time and peak memory should
// grow linearly in screens. The objects are of the kinds format 4.10 stores so far: on every screen
// 50 figure groups and 50 named part groups, base, popup and library screens in turn. The
// screen-object library is a window in its slot that answers the group markers' type codes and
// rectangles.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Serializer410Builds.h"
#include "MessageBox.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Service/CSerializerWnd.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Serialization410ProjectBench.h"

namespace
{
constexpr int kFigureGroups = 50;
constexpr int kPartGroups = 50;
constexpr uint32_t kGroupBegin = 100;
constexpr uint32_t kGroupEnd = 99;
constexpr int kScreenKinds = 3; // base, popup, library

size_t PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize / (1024 * 1024);
}

// The screen-object library's answers for lists of group markers.
LRESULT AnswerScreenEntities(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_SE_SAVE_STATE || message == WM_SE_GET_RECORD_OF_ITEM || message == WM_SE_GET_LIST_RECT ||
        message == WM_SE_MARK_OBJECTS_2)
        return 1;
    if (message != WM_SE_GET_TYPE_CODES)
        return 0;
    auto& list = *reinterpret_cast<SelectionListRecord*>(lParam);
    for (int i = 0; i < list.m_Objects.GetItemCount(); ++i)
        list.m_Values.SetAt(i, static_cast<DWORD>(TYPE_GROUP_MARKER));
    return 1;
}

LRESULT Request(UINT request, ScreenFileRequest& screen)
{
    return SendToSlot(SLOT_SERIALIZER, request, 0, reinterpret_cast<LPARAM>(&screen));
}

std::unique_ptr<ScreenFileRequest> NewScreen(const std::string& folder, int screen)
{
    auto request = std::make_unique<ScreenFileRequest>();
    request->m_Objects.SetLayout({2, 0, 100, 1, 100, 99}); // figures, parts
    request->m_ScreenKind = screen % kScreenKinds;
    request->m_ScreenNumber = screen + 1;
    request->ScreenName().Format("Screen %d", screen + 1);
    request->m_Width = 320;
    request->m_Height = 240;
    request->m_FilePath.Format("%s%c%04d.scr", folder.c_str(), "BPL"[screen % kScreenKinds], screen + 1);
    return request;
}

void AddGroups(ScreenFileRequest& request)
{
    for (int group = 0; group < kFigureGroups; ++group)
    {
        request.m_Objects.InsertAt(new CObjectGroupItem(kGroupBegin, 0, CString()), 0, -1);
        request.m_Objects.InsertAt(new CObjectGroupItem(kGroupEnd, 0, CString()), 0, -1);
    }
    for (int group = 0; group < kPartGroups; ++group)
    {
        CString name;
        name.Format("G%d", group);
        request.m_Objects.InsertAt(new CObjectGroupItem(kGroupBegin, 0, name), 1, -1);
        request.m_Objects.InsertAt(new CObjectGroupItem(kGroupEnd, 0, name), 1, -1);
    }
}

void Run(const std::string& folder, int screens)
{
    SlotTableProcess process;
    RecordingWindow entities;
    entities.SetScript(&AnswerScreenEntities);
    process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, entities.Handle());
    // The security component's answer to a stored screen's announcement is the save's result.
    RecordingWindow users;
    users.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_UM_SCREEN_SAVED ? 1 : 0; });
    process.Table().RegisterSlot(SLOT_USER_MANAGER, users.Handle());
    CSerializerWnd window(ser410::Rask410Build());
    window.SetDocumentFactory(&ser410::NewScreenDocument);
    window.Initialize();
    process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());
    std::vector<std::unique_ptr<ScreenFileRequest>> requests;
    for (int screen = 0; screen < screens; ++screen)
    {
        requests.push_back(NewScreen(folder, screen));
        AddGroups(*requests.back());
    }
    int failures = 0, loadFailures = 0;
    const LARGE_INTEGER saveStart = Now();
    for (auto& request : requests)
        failures += Request(WM_SER_SAVE_SCREEN, *request) == 1 ? 0 : 1;
    const LARGE_INTEGER loadStart = Now();
    for (auto& request : requests)
    {
        request->m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        loadFailures += Request(WM_SER_LOAD_SCREEN, *request) == 1 ? 0 : 1;
    }
    const LARGE_INTEGER copyStart = Now();
    for (auto& request : requests)
        CopyFileA(request->m_FilePath, request->m_FilePath + ".copy", FALSE);
    const LARGE_INTEGER end = Now();
    printf("screens %5d x %d objects: save %.3f s, load %.3f s, raw copy %.3f s, peak %u MB, failures %d + %d\n", screens,
           kFigureGroups + kPartGroups, Seconds(saveStart, loadStart), Seconds(loadStart, copyStart),
           Seconds(copyStart, end), static_cast<unsigned>(PeakMegabytes()), failures, loadFailures);
    for (auto& request : requests)
    {
        DeleteFileA(request->m_FilePath + ".copy");
        DeleteFileA(request->m_FilePath);
    }
    process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    window.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    AfxSetMessageBoxHandler(
        [](const AFX_MESSAGEBOX_REQUEST& request, void*)
        {
            printf("message: %s\n", request.lpszText);
            return IDOK;
        },
        nullptr);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "Serialization410Bench\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    const int largest = argc > 1 ? atoi(argv[1]) : 1000;
    for (int screens = largest / 4; screens <= largest; screens *= 2)
        Run(folder, screens);
    // The project folder's files of as many screens and pictures.
    for (int screens = largest / 4; screens <= largest; screens *= 2)
        RunProjectFiles410(folder, screens);
    RemoveDirectoryA(folder.c_str());
    return 0;
}
