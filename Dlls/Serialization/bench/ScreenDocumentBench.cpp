// Saves and loads a generated project of N screens x 100 parts and 20 figures through the serializer's service window
// (requests 1025 and 1026, objects handed over), and copies the same files raw beside it; time and
// peak memory should grow linearly in screens. Every ten parts of a screen form a named group, among
// them a multi button and a multi-function command of two operations each. The screen-object library
// is a window in its slot that keeps each object's name and anchor, and a group of operations whole.
// Prints one line per run. Then the scripts, security groups and pictures, and last the rebuild of the
// whole folder (1043) beside a raw copy of its files. The project's screen list file and its messages
// (10 per screen, in two banks) run alone with "lists" (ScreenDocumentBench <screens> lists).
#include <windows.h>

#include <algorithm>
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/BenchStart.h"
#include "bench/FlushedCopy.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "ProjectListsBench.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Service/CSerializerWnd.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr int kPartsPerScreen = 100;
constexpr int kMessagesPerScreen = 10;
// Every ten parts form a named group; the list's marker references.
constexpr int kPartsPerGroup = 10;
constexpr uint32_t kGroupBegin = 100;
constexpr uint32_t kGroupEnd = 99;
const int32_t kPartKinds[] = {TYPE_NUM_DISPLAY,     TYPE_NUM_INPUT,      TYPE_CHR_INPUT,       TYPE_KEY_BUTTON,
                              TYPE_SCREEN_BUTTON,   TYPE_SCREEN_COMMAND, TYPE_PICTURE_DISPLAY, TYPE_PIE_CHART,
                              TYPE_WORD_COMMAND,    TYPE_WORD_BUTTON,    TYPE_VIDEO_DISPLAY,   TYPE_PRINT_BUTTON,
                              TYPE_PRINT_COMMAND,   TYPE_SCRIPT_COMMAND, TYPE_TIMER,           TYPE_POTENTIO_METER,
                              TYPE_MESSAGE_DISPLAY, TYPE_MESSAGE_SWITCH, TYPE_METER,
                              TYPE_MULTI_BUTTON,    TYPE_MULTI_FUNCTION_COMMAND, TYPE_TREND_CHART,
                              TYPE_CALENDAR,        TYPE_MULTI_LAMP,     TYPE_SELECTOR_SWITCH};

template <class Entry> PartsRecord* MakeEntry(int32_t typeCode)
{
    auto* entry = new Entry;
    entry->m_TypeCode = typeCode;
    return entry;
}

// The groups of operations carry a key, a bit, a word, a print and a script operation each.
template <class Group> std::unique_ptr<FigureRecord> MakeOperationGroup()
{
    auto group = std::make_unique<Group>();
    auto* key = new KeyButtonRecord;
    key->m_TypeCode = TYPE_KEY_BUTTON;
    key->KeyCode() = 0x0D;
    group->m_SubOperations.Add(key);
    group->m_SubOperations.Add(MakeEntry<BitCommandRecord>(TYPE_BIT_COMMAND));
    group->m_SubOperations.Add(MakeEntry<WordCommandRecord>(TYPE_WORD_COMMAND));
    group->m_SubOperations.Add(MakeEntry<PrintCommandRecord>(TYPE_PRINT_COMMAND));
    PartsRecord* script = MakeEntry<ScriptCommandRecord>(TYPE_SCRIPT_COMMAND);
    script->m_ScriptNumber = 1;
    group->m_SubOperations.Add(script);
    return group;
}

// A group of operations for the group kinds, none for the others.
std::unique_ptr<FigureRecord> MakeOperationGroup(int32_t typeCode)
{
    if (typeCode == TYPE_MULTI_BUTTON)
        return MakeOperationGroup<MultiButtonRecord>();
    if (typeCode == TYPE_MULTI_FUNCTION_COMMAND)
        return MakeOperationGroup<MultiFunctionCommandRecord>();
    return nullptr;
}

// An object's record into the list's record: a group of operations whole, any other its figure level.
void CopyObject(const FigureRecord& object, FigureRecord& target)
{
    if (const auto* group = dynamic_cast<const MultiButtonRecord*>(&object))
        static_cast<MultiButtonRecord&>(target).CopyFrom(*group);
    else if (const auto* command = dynamic_cast<const MultiFunctionCommandRecord*>(&object))
        static_cast<MultiFunctionCommandRecord&>(target).CopyFrom(*command);
    else
    {
        target.FigureRecord::CopyFrom(object);
        if (auto* part = dynamic_cast<PartsRecord*>(&target)) // a part's name is its parts record's text
            part->NameText() = object.m_ObjectName;
    }
}
constexpr int kFiguresPerScreen = 20;
const int32_t kFigureKinds[] = {TYPE_LINE,     TYPE_TRIANGLE, TYPE_DIAMOND, TYPE_PENTAGON,  TYPE_PAINT_FILL,
                                TYPE_HEXAGON,  TYPE_OCTAGON,  TYPE_ELLIPSE, TYPE_ARC,       TYPE_PICTURE,
                                TYPE_POLYLINE, TYPE_POLYGON,  TYPE_RECTANGLE, TYPE_PIE,     TYPE_TEXT};

size_t PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize / (1024 * 1024);
}

// The screen-object library's answers that the documents need, from its slot.
class BenchScreenEntities
{
public:
    BenchScreenEntities(SlotTableProcess& process, size_t objects)
    {
        m_objects.reserve(objects);
        m_window.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                           { return Answer(message, wParam, lParam); });
        process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_window.Handle());
    }

    uint32_t AddObject(int32_t typeCode, int index)
    {
        std::unique_ptr<FigureRecord> group = MakeOperationGroup(typeCode);
        FigureRecord plain;
        FigureRecord& record = group ? *group : plain;
        record.m_TypeCode = typeCode;
        record.m_ObjectName.Format("Part%d", index);
        record.m_StartPoint = CPoint(index % 40 * 8, index / 40 * 8);
        const uint32_t reference = Keep(record);
        if (group)
            m_groups[reference] = std::move(group);
        return reference;
    }
    void Forget()
    {
        m_forgotten += static_cast<uint32_t>(m_objects.size());
        m_objects.clear();
        m_groups.clear();
    }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SE_SAVE_STATE)
            return 1;
        if (message == WM_SE_GET_TYPE_CODES || message == WM_SE_GET_RECORD_OF_ITEM)
        {
            auto& list = *reinterpret_cast<SelectionListRecord*>(lParam);
            for (int i = 0; i < list.m_Objects.GetItemCount(); ++i)
            {
                const uint32_t reference = list.m_Objects.GetObjectReference(i);
                if (reference == 0) // a group marker
                {
                    if (message == WM_SE_GET_TYPE_CODES)
                        list.m_Values.SetAt(i, static_cast<DWORD>(TYPE_GROUP_MARKER));
                    continue;
                }
                const auto group = m_groups.find(reference);
                const FigureRecord& object = group != m_groups.end()
                                                 ? *group->second
                                                 : m_objects[reference - kFirstReference - m_forgotten];
                if (message == WM_SE_GET_TYPE_CODES)
                    list.m_Values.SetAt(i, static_cast<DWORD>(object.m_TypeCode));
                else if (list.m_Records.GetAt(i) != nullptr)
                    CopyObject(object, *static_cast<FigureRecord*>(list.m_Records.GetAt(i)));
            }
            return 1;
        }
        if (message == WM_SE_MARK_OBJECTS_2)
            return 1;
        if (message == WM_SE_CREATE_FROM_RECORD || message == WM_SE_CREATE_FROM_RECORD_7)
        {
            auto& packet = *reinterpret_cast<ObjectPacket*>(wParam);
            const uint32_t reference = Keep(*static_cast<FigureRecord*>(packet.m_Record));
            packet.m_Item->SetReference(reference);
            *reinterpret_cast<uint32_t*>(lParam) = reference;
            return 1;
        }
        return 0;
    }

    // References count on from the last one given, also across Forget, as the library's do.
    uint32_t Keep(const FigureRecord& object)
    {
        m_objects.push_back(object);
        return kFirstReference + static_cast<uint32_t>(m_objects.size() - 1) + m_forgotten;
    }

    static constexpr uint32_t kFirstReference = 0x1001; // above the list's marker references
    RecordingWindow m_window;
    // One block for every record of the run, reserved before the first: freeing tens of thousands of
    // small blocks that lie between the requests' live list items would leave the heap that many
    // holes, which every later allocation of the load would search past; and a vector that grew
    // would copy every record kept so far each time.
    std::vector<FigureRecord> m_objects;
    // The groups of operations whole, by reference (their figure level is in m_objects too).
    std::map<uint32_t, std::unique_ptr<FigureRecord>> m_groups;
    uint32_t m_forgotten = 0;
};

LRESULT Request(UINT request, ScreenFileRequest& screen)
{
    return SendToSlot(SLOT_SERIALIZER, request, 0, reinterpret_cast<LPARAM>(&screen));
}

void Run(const std::string& folder, int screens, bool listsOnly)
{
    SlotTableProcess process;
    BenchScreenEntities host(process, static_cast<size_t>(screens) * (kPartsPerScreen + kFiguresPerScreen));
    CSerializerWnd window(Seva470Build());
    window.SetDocumentFactory(&NewScreenDocument);
    window.Initialize();
    process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());
    std::vector<std::unique_ptr<ScreenFileRequest>> requests;
    for (int screen = 0; screen < screens; ++screen)
    {
        auto request = std::make_unique<ScreenFileRequest>();
        request->m_Objects.SetLayout({2, 0, 100, 1, 100, 99}); // figures, parts
        request->m_ScreenKind = screen % 2; // base and popup screens
        request->m_ScreenNumber = screen + 1;
        request->ScreenName().Format("Screen %d", screen + 1);
        request->m_Width = 320;
        request->m_Height = 240;
        request->m_FilePath.Format("%s%c%04d.scr", folder.c_str(), screen % 2 == 0 ? 'B' : 'P', screen + 1);
        for (int part = 0; part < kPartsPerScreen; ++part)
        {
            CString group;
            group.Format("G%d", part / kPartsPerGroup);
            if (part % kPartsPerGroup == 0)
                request->m_Objects.InsertAt(new CObjectGroupItem(kGroupBegin, 0, group), 1, -1);
            request->m_Objects.InsertAt(new CObjectGroupItem(host.AddObject(kPartKinds[part % std::size(kPartKinds)], part), 0, CString()),
                                        1, -1);
            if (part % kPartsPerGroup == kPartsPerGroup - 1)
                request->m_Objects.InsertAt(new CObjectGroupItem(kGroupEnd, 0, group), 1, -1);
        }
        for (int figure = 0; figure < kFiguresPerScreen; ++figure)
        {
            const int32_t kind = kFigureKinds[figure % std::size(kFigureKinds)];
            request->m_Objects.InsertAt(new CObjectGroupItem(host.AddObject(kind, figure), 0, CString()), 0, -1);
        }
        requests.push_back(std::move(request));
    }
    if (listsOnly)
    {
        RunScreenListBench(process, folder, requests);
        RunMessageBench(process, folder, screens * kMessagesPerScreen);
        process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        window.DestroyWindow();
        return;
    }
    int failures = 0;
    const LARGE_INTEGER saveStart = Now();
    for (auto& request : requests)
        failures += Request(WM_SER_SAVE_SCREEN, *request) == 1 ? 0 : 1;
    const LARGE_INTEGER loadStart = Now();
    host.Forget();
    // The load of the first and of the last tenth of the screens: equal when a load does not depend on
    // the screens loaded before it (the whole-run figure also holds what the machine did meanwhile).
    const size_t tenth = std::max<size_t>(1, requests.size() / 10);
    double firstTenth = 0, lastTenth = 0;
    for (size_t i = 0; i < requests.size(); ++i)
    {
        const LARGE_INTEGER start = Now();
        requests[i]->m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        failures += Request(WM_SER_LOAD_SCREEN, *requests[i]) == 1 ? 0 : 1;
        const double took = Seconds(start, Now());
        if (i < tenth)
            firstTenth += took;
        if (i >= requests.size() - tenth)
            lastTenth += took;
    }
    const LARGE_INTEGER copyStart = Now();
    for (auto& request : requests)
        CopyFileA(request->m_FilePath, request->m_FilePath + ".copy", FALSE);
    const LARGE_INTEGER end = Now();
    // The floor of a safe save: the same copies, each flushed to disk once before it counts as written,
    // as a saved screen is before it replaces the old file.
    const LARGE_INTEGER flushedCopyStart = Now();
    for (auto& request : requests)
        CopyFlushed(request->m_FilePath, request->m_FilePath + ".flushed");
    const LARGE_INTEGER flushedCopyEnd = Now();
    printf("screens %5d x %d parts, %d figures: save %.3f s, load %.3f s, raw copy %.3f s, flushed copy %.3f s, "
           "peak %u MB, failures %d\n",
           screens, kPartsPerScreen, kFiguresPerScreen, Seconds(saveStart, loadStart), Seconds(loadStart, copyStart),
           Seconds(copyStart, end), Seconds(flushedCopyStart, flushedCopyEnd), static_cast<unsigned>(PeakMegabytes()),
           failures);
    printf("    load of the first tenth %.3f s, of the last tenth %.3f s\n", firstTenth, lastTenth);
    for (auto& request : requests)
    {
        DeleteFileA(request->m_FilePath + ".copy");
        DeleteFileA(request->m_FilePath + ".flushed");
    }
    RunProjectListsBench(process, folder, screens);
    RunRebuildBench(process, folder, screens);
    for (auto& request : requests)
        DeleteFileA(request->m_FilePath);
    process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    window.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = StartBench("ScreenDocumentBench");
    const int largest = argc > 1 ? atoi(argv[1]) : 1000;
    // "lists" runs the screen list and the messages of that many screens alone, as often as the third
    // argument says; each size in a process of its own, as scripts/bench.sh runs them, so that no figure
    // holds the heap the screens' run left behind.
    const bool listsOnly = argc > 2 && strcmp(argv[2], "lists") == 0;
    const int rounds = listsOnly && argc > 3 ? atoi(argv[3]) : 1;
    if (listsOnly)
    {
        for (int round = 0; round < rounds; ++round)
            Run(folder, largest, true);
    }
    else
    {
        for (int screens = largest / 4; screens <= largest; screens *= 2)
            Run(folder, screens, false);
    }
    RemoveDirectoryA(folder.c_str());
    return 0;
}
