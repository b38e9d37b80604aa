// Saves and loads a generated format-2.70 project of N screens x 100 objects through requests 1025 and
// 1026 of the Cimo 2.70 service window, beside a raw copy of the same files; time and peak memory should
// grow linearly in screens. On every screen, base, popup and library screens in turn: a figure of each
// kind 0 to 12 from the 2.70 tests' layout table, a part of each operation, lamp, message, display, input
// and graphic kind, then figure groups and part groups up to the object count. The screen-object library is the serializer
// tests' double in its slot.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "EditorFigures270.h"
#include "Format270/Documents/ScreenDocuments270.h"
#include "FormatProfile.h"
#include "Goldens270.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "bench/BenchClock.h"
#include "bench/PeakMemory.h"
#include "bench/BenchStart.h"

namespace
{
// A group counts as one object here, although it takes two list items, a begin and an end.
constexpr int kObjectsPerScreen = 100;
// The two marks stand in the object list where a record's reference would otherwise be, and the
// same values go into the list's layout. Inserts and layout must therefore keep using the same
// pair.
constexpr uint32_t kGroupBegin = 100;
constexpr uint32_t kGroupEnd = 99;
constexpr int kScreenKinds = 3; // base, popup, library

// Builds a part with just a type code, a name and a position; its other fields stay as the
// record's constructor leaves them. Record must derive from FigureRecord and have NameText.
// NewPart<BitButtonRecord>(501, 10, 20) gives a part named "P501" from (10, 20) to (69, 49).
template <class Record> std::unique_ptr<FigureRecord> NewPart(int32_t typeCode, int x, int y)
{
    auto part = std::make_unique<Record>();
    part->m_TypeCode = typeCode;
    part->NameText().Format("P%d", typeCode);
    part->m_StartPoint = CPoint(x, y);
    part->m_EndPoint = CPoint(x + 59, y + 29);
    return part;
}

// One part of each operation, lamp, message, display, input and graphic kind format 2.70 stores, kept
// whole by the double.
std::vector<uint32_t> PartsOfEachKind(ScreenEntitiesDouble& entities)
{
    // Type code and record class are paired by hand, and nothing here checks that they match, so a
    // new kind needs both chosen together. The list makes 28 parts, which NewScreen subtracts from
    // the object count.
    std::vector<std::unique_ptr<FigureRecord>> parts;
    parts.push_back(NewPart<BitButtonRecord>(501, 10, 20));
    parts.push_back(NewPart<WordButtonRecord>(502, 80, 20));
    parts.push_back(NewPart<ScreenButtonRecord>(503, 150, 20));
    parts.push_back(NewPart<KeyButtonRecord>(504, 220, 20));
    parts.push_back(NewPart<PrintButtonRecord>(526, 10, 60));
    parts.push_back(NewPart<LampRecord>(509, 80, 60));
    parts.push_back(NewPart<MessageDisplayRecord>(511, 150, 60));
    parts.push_back(NewPart<MessageSwitchRecord>(512, 220, 60));
    parts.push_back(NewPart<BitCommandRecord>(521, 10, 100));
    parts.push_back(NewPart<WordCommandRecord>(522, 40, 100));
    parts.push_back(NewPart<ScreenCommandRecord>(523, 70, 100));
    parts.push_back(NewPart<TimerRecord>(524, 100, 100));
    parts.push_back(NewPart<PrintCommandRecord>(530, 130, 100));
    parts.push_back(NewPart<ScriptCommandRecord>(531, 160, 100));
    parts.push_back(NewPart<AlarmListDisplayRecord>(513, 10, 140));
    parts.push_back(NewPart<AlarmLogRecord>(514, 80, 140));
    parts.push_back(NewPart<BarGraphRecord>(516, 150, 140));
    parts.push_back(NewPart<CalendarRecord>(520, 220, 140));
    parts.push_back(NewPart<ChrInputRecord>(508, 10, 180));
    parts.push_back(NewPart<NumInputRecord>(507, 80, 180));
    parts.push_back(NewPart<NumDisplayRecord>(515, 150, 180));
    parts.push_back(NewPart<MeterRecord>(519, 220, 180));
    parts.push_back(NewPart<MultiLampRecord>(534, 10, 200));
    parts.push_back(NewPart<PictureDisplayRecord>(510, 80, 200));
    parts.push_back(NewPart<PieChartRecord>(518, 150, 200));
    parts.push_back(NewPart<PotentioMeterRecord>(506, 220, 200));
    parts.push_back(NewPart<SelectorSwitchRecord>(505, 10, 210));
    parts.push_back(NewPart<TrendChartRecord>(517, 80, 210));
    std::vector<uint32_t> references;
    // The records pass to the double, which must outlive every use of the references. The local
    // vector is left with empty pointers, and the references keep the order of the parts.
    for (std::unique_ptr<FigureRecord>& part : parts)
        references.push_back(entities.AddRecord(std::move(part)));
    return references;
}

// Fills a request completely, for the save and for the load that follows. The figure and part
// references are the same for every screen, so no record is created per screen, only list items.
std::unique_ptr<ScreenFileRequest> NewScreen(const std::string& folder, int screen,
                                             const std::vector<uint32_t>& figures, const std::vector<uint32_t>& parts)
{
    auto request = std::make_unique<ScreenFileRequest>();
    // The layout is set before the inserts, which address section 0 for figures and section 1 for
    // parts.
    request->m_Objects.SetLayout({2, 0, kGroupBegin, 1, kGroupBegin, kGroupEnd});
    request->m_ScreenKind = screen % kScreenKinds;
    request->m_ScreenNumber = screen + 1;
    request->ScreenName().Format("Screen %d", screen + 1);
    request->m_Width = 320;
    request->m_Height = 240;
    // The letter follows the screen kind and the number is unique in the run, so no two screens
    // share a file. Screen index 4 has kind 4 % 3 = 1 and gets "P0005.scr".
    request->m_FilePath.Format("%s%c%04d.scr", folder.c_str(), "BPL"[screen % kScreenKinds], screen + 1);
    for (uint32_t reference : figures)
        request->m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    for (uint32_t reference : parts)
        request->m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
    // The cast keeps the subtraction signed. If figures and parts exceeded 100, the result would
    // be negative and the loop would add nothing, instead of wrapping to a huge unsigned count.
    // With 13 figures and 28 parts, 59 groups remain.
    const int groups = kObjectsPerScreen - static_cast<int>(figures.size() + parts.size());
    for (int group = 0; group < groups; ++group)
    {
        // Even groups go to the figure section and odd ones to the part section, so 59 groups give
        // 30 figure groups and 29 part groups. Each group is empty, its end mark inserted right
        // after its begin mark.
        request->m_Objects.InsertAt(new CObjectGroupItem(kGroupBegin, 0, CString()), group % 2, -1);
        request->m_Objects.InsertAt(new CObjectGroupItem(kGroupEnd, 0, CString()), group % 2, -1);
    }
    return request;
}

// The request travels as a bare pointer and stays owned by the caller. Run counts any answer other
// than 1 as a failure.
LRESULT Request(UINT request, ScreenFileRequest& screen)
{
    return SendToSlot(SLOT_SERIALIZER, request, 0, reinterpret_cast<LPARAM>(&screen));
}

// Runs one project size from set-up to clean-up. The save must come first, as the load and the raw
// copy read the files it writes.
void Run(const std::string& folder, int screens)
{
    ServiceDoubles services;
    SlotTableProcess& process = services.m_process;
    services.m_formatVersion = 2.7f;
    ScreenEntitiesDouble entities(process);
    entities.m_keepFiguresWhole = true;
    entities.m_keepPartsWhole = true;
    RecordingWindow pictures;
    // Answers 1 to the message that a screen was saved and 0 to everything else.
    pictures.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_PIC_SCREEN_SAVED; });
    process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
    // The window gets its requests and document factory before Initialize, and its handle goes
    // into the slot only afterwards, when requests can reach it.
    CSerializerWnd window(ser270::kCimo270Profile.Requests());
    window.SetDocumentFactory(&ser270::NewScreenDocument<ser270::kCimo270Profile>);
    window.Initialize();
    process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());
    std::vector<uint32_t> figures;
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
        figures.push_back(entities.AddRecord(EditorFigureOf(stored)));
    const std::vector<uint32_t> parts = PartsOfEachKind(entities);
    // All requests are built before the clock starts, so their construction is not in the save
    // time. They stay alive to the end of the run and count towards memory.
    std::vector<std::unique_ptr<ScreenFileRequest>> requests;
    for (int screen = 0; screen < screens; ++screen)
        requests.push_back(NewScreen(folder, screen, figures, parts));

    // A failed screen is counted and the run goes on, so the times cover every screen.
    int failures = 0, loadFailures = 0;
    const LARGE_INTEGER saveStart = Now();
    for (auto& request : requests)
        failures += Request(WM_SER_SAVE_SCREEN, *request) == 1 ? 0 : 1;
    const LARGE_INTEGER loadStart = Now();
    for (auto& request : requests)
    {
        // The load reuses the request of the save, with its path, kind and number, and gets the
        // two-section layout set again first.
        request->m_Objects.SetLayout({2, 0, kGroupBegin, 1, kGroupBegin, kGroupEnd});
        loadFailures += Request(WM_SER_LOAD_SCREEN, *request) == 1 ? 0 : 1;
    }
    // Each reading ends one phase and starts the next, so the load time is copyStart minus
    // loadStart. The printing and deleting below fall outside all three.
    const LARGE_INTEGER copyStart = Now();
    for (auto& request : requests)
        CopyFileA(request->m_FilePath, request->m_FilePath + ".copy", FALSE);
    const LARGE_INTEGER end = Now();
    printf("format 2.70 screens %5d x %d objects: save %.3f s, load %.3f s, raw copy %.3f s, peak %u MB, "
           "failures %d + %d, objects loaded %d\n",
           screens, kObjectsPerScreen, Seconds(saveStart, loadStart), Seconds(loadStart, copyStart),
           Seconds(copyStart, end), static_cast<unsigned>(PeakMegabytes()), failures, loadFailures,
           entities.CreatedCount());
    // Both files of each screen must go, because RemoveDirectoryA in main removes only an empty
    // folder.
    for (auto& request : requests)
    {
        DeleteFileA(request->m_FilePath + ".copy");
        DeleteFileA(request->m_FilePath);
    }
    // The slots are cleared while both windows still exist, so the table never holds the handle of
    // a destroyed one.
    process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    window.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = StartBench("Serialization270Bench");
    const int largest = argc > 1 ? atoi(argv[1]) : 1000;
    // Doubling the size makes linear growth easy to read from the rows: the default gives 250, 500
    // and 1000 screens. An argument of 10 starts at 10 / 4 = 2 and runs 2, 4 and 8, so the largest
    // size is an upper bound that need not be reached.
    for (int screens = largest / 4; screens <= largest; screens *= 2)
        Run(folder, screens);
    RemoveDirectoryA(folder.c_str());
    return 0;
}
