// Saves and loads a generated format-4.10 project of N screens x 100 objects through requests 1025 and
// 1026 of the 4.10 service window, beside a raw copy of the same files (with "4.20" as the third
// argument, the same screens through the Seva 4.20 service window; with "4.50", through the Rask 4.50
// service window; with "3.30", through the Lobi 3.30
// service window, the screens holding of the parts only the kinds its documents store at a screen's top
// level, and part groups in place of the others; with "3.10", through the Tavo 3.10 service window, and
// with "2.90", through the Mivo 2.90 service window, the same way over the kinds their documents store); time
// and peak memory should grow linearly in screens. On every screen, base, popup and library screens in turn:
// a figure of each kind, a text figure in a panel font and one in a Windows font, an alarm list display, an
// alarm log, a bit button, a bit command, a bar graph, a calendar, a character input, a numeric input and a
// numeric display, a meter, a picture display, a pie chart, a trend chart, a potentiometer and a selector
// switch, the word, go-to-screen, key, print and script buttons and commands, a timer, a message
// display and switch, a lamp and a multi lamp, a multi button and a multi-function command, the rest
// figure groups and named part groups; each line names the part kinds the format stores that the screens
// leave out ("none"). The screen-object library, the device manager and the representation manager are
// the serializer tests' doubles in their slots.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AlarmParts410Goldens.h"
#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "Figures410Goldens.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format330/Documents/ScreenDocuments330.h"
#include "Format330/Serializer330Builds.h"
#include "Format310/Documents/ScreenDocuments310.h"
#include "Format310/Serializer310Builds.h"
#include "Format290/Documents/ScreenDocuments290.h"
#include "Format290/Serializer290Builds.h"
#include "Format410/Serializer410Builds.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "Format420/Serializer420Builds.h"
#include "Format450/Documents/ScreenDocumentFormat450.h"
#include "Format450/Serializer450Builds.h"
#include "FormatProfile.h"
#include "LayerDesignDouble.h"
#include "Parts410.h"
#include "RecordingWindow.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SideFiles/ScreensFile.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "bench/BenchClock.h"
#include "bench/PeakMemory.h"
#include "bench/BenchStart.h"
#include "bench/FlushedCopy.h"
#include "SlotTableProcess.h"
#include "Serialization410ProjectBench.h"

namespace
{
constexpr int kObjectsPerScreen = 100;
constexpr uint32_t kGroupBegin = 100;
constexpr uint32_t kGroupEnd = 99;
constexpr int kScreenKinds = 3; // base, popup, library
constexpr int32_t kBitButton = 501;
constexpr int32_t kBitCommand = 521;

// The documents of the Lobi 3.30 build, which tell the part kinds the format stores.
const ScreenDocumentFormat& Lobi330Documents()
{
    return ser330::ScreenDocumentFormat330::Of<ser330::kLobi330Profile>();
}

// The documents of the Tavo 3.10 build, which tell the part kinds the format stores.
const ScreenDocumentFormat& Tavo310Documents()
{
    return ser310::ScreenDocumentFormat310::Of<ser310::kTavo310Profile>();
}

// The documents of the Mivo 2.90 build, which tell the kinds the format stores.
const ScreenDocumentFormat& Mivo290Documents()
{
    return ser290::ScreenDocumentFormat290::Of<ser290::kMivo290Profile>();
}

// The formats the screens are saved in: the service window's build and document factory, the screen
// list's layout, the version the project database reports, and the documents that tell which part
// kinds the format stores at a screen's top level (none given: every kind).
struct BenchFormat
{
    const char* name;
    const SerializerBuild& (*build)();
    ScreenDocumentFactory documents;
    const ScreensFile::Layout* screensLayout;
    float version;
    const ScreenDocumentFormat& (*storedKinds)();

    bool Stores(int32_t typeCode) const
    {
        if (storedKinds == nullptr)
            return true;
        const std::unique_ptr<CFileRecord> record(storedKinds().CreateRecord(typeCode, 0));
        return record != nullptr && storedKinds().SavesTopLevelKind(typeCode);
    }
};

// clang-format off
const BenchFormat kFormats[] = {
    {"4.10", &ser410::Rask410Build, &ser410::NewScreenDocument,     &ScreensFile::kLayout410, 4.10f, nullptr},
    {"4.20", &ser420::Seva420Build, &ser420::NewSevaScreenDocument, &ScreensFile::kLayout410, 4.20f, nullptr},
    {"4.50", &ser450::Rask450Build, &ser450::NewRaskScreenDocument, &ScreensFile::kLayout410, 4.50f, nullptr},
    {"3.30", &ser330::Build330<ser330::kLobi330Profile>, &ser330::NewScreenDocument<ser330::kLobi330Profile>,
     &ScreensFile::kLayout410, 3.30f, &Lobi330Documents},
    {"3.10", &ser310::Build310<ser310::kTavo310Profile>, &ser310::NewScreenDocument<ser310::kTavo310Profile>,
     &ScreensFile::kLayout410, 3.10f, &Tavo310Documents},
    {"2.90", &ser290::Format290Build<ser290::kMivo290Profile>, &ser290::NewScreenDocument<ser290::kMivo290Profile>,
     &ScreensFile::kLayout270, 2.90f, &Mivo290Documents},
};
// clang-format on

const BenchFormat* FormatNamed(const char* name)
{
    for (const BenchFormat& format : kFormats)
        if (strcmp(format.name, name) == 0)
            return &format;
    return nullptr;
}

const ser410::CRecordFactory& Factory()
{
    return ser410::CRecordFactory::Format410();
}

// The editor's record of stored bytes, as the editor would hand it to a save.
std::unique_ptr<FigureRecord> EditorOf(int32_t typeCode, int screenKind, const std::string& bytes)
{
    std::unique_ptr<CFileRecord> record(Factory().CreateRecord(typeCode, screenKind));
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    if (auto* part = dynamic_cast<CPartFileRecord*>(record.get()))
        part->m_Anchor = {10, 20};
    std::unique_ptr<FigureRecord> editor(static_cast<FigureRecord*>(Factory().CreateEditorRecord(typeCode)));
    record->ToEditorObject(*editor);
    return editor;
}

std::unique_ptr<FigureRecord> NewPart(int32_t typeCode, const char* name, int x, int y)
{
    std::unique_ptr<FigureRecord> part(static_cast<FigureRecord*>(Factory().CreateEditorRecord(typeCode)));
    static_cast<PartsRecord&>(*part).NameText() = name;
    part->m_StartPoint = CPoint(x, y);
    part->m_EndPoint = CPoint(x + 59, y + 29);
    return part;
}

// A bit button or bit command that sets the bit.
std::unique_ptr<FigureRecord> BitOperation(int32_t typeCode, uint32_t bit, int x)
{
    std::unique_ptr<FigureRecord> part = NewPart(typeCode, typeCode == kBitButton ? "Pump" : "Reset", x, 190);
    if (typeCode == kBitButton)
    {
        static_cast<BitButtonRecord&>(*part).OperationAddress() = bit;
        static_cast<BitButtonRecord&>(*part).OperationCode() = 4;
    }
    else
    {
        static_cast<BitCommandRecord&>(*part).OperationAddress() = bit;
        static_cast<BitCommandRecord&>(*part).OperationCode() = 4;
    }
    return part;
}

std::unique_ptr<FigureRecord> Text(const char* text, bool windowsFont)
{
    auto figure = std::make_unique<TextFigureRecord>();
    figure->m_TypeCode = 13;
    figure->m_FigureText = text;
    figure->m_PanelFontNumber = windowsFont ? 8 : 3;
    figure->m_WindowsFontFlag = windowsFont ? 1 : 0;
    figure->m_TextFont.m_LogFont.lfHeight = -16;
    figure->m_StartPoint = CPoint(30, 40);
    figure->m_EndPoint = CPoint(129, 69);
    return figure;
}

// The objects of every kind one screen of the kind lists: figures in section 0, parts in section 1.
struct KindObjects
{
    std::vector<uint32_t> figures;
    std::vector<uint32_t> parts;
    std::set<int32_t> partKinds;
};

// The part kinds the format stores at a screen's top level that the screens do not hold, as "none" or
// their type codes, so that a row's figures say whether they cover every kind the format has.
std::string KindsLeftOut(const BenchFormat& format, const KindObjects& objects)
{
    std::string left;
    for (int32_t typeCode = TYPE_BIT_BUTTON; typeCode <= TYPE_VIDEO_DISPLAY; ++typeCode)
    {
        const std::unique_ptr<CFileRecord> record(Factory().CreateRecord(typeCode, 0)); // a kind at all
        if (record != nullptr && format.Stores(typeCode) && objects.partKinds.count(typeCode) == 0)
            left += (left.empty() ? "" : " ") + std::to_string(typeCode);
    }
    return left.empty() ? "none" : left;
}

// The parts of the kinds the format stores, each made only when it is.
KindObjects AddKindObjects(ScreenEntitiesDouble& entities, int screenKind, uint32_t bit, const BenchFormat& format)
{
    KindObjects objects;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        if (golden.typeCode != 14) // a picture needs the picture manager's library
            objects.figures.push_back(entities.AddRecord(EditorOf(golden.typeCode, screenKind, golden.bytes)));
    objects.figures.push_back(entities.AddRecord(Text("Panel\r\nfont", false)));
    objects.figures.push_back(entities.AddRecord(Text("Windows\r\nfont", true)));
    const auto add = [&](int32_t typeCode, const std::function<std::unique_ptr<FigureRecord>()>& make)
    {
        if (!format.Stores(typeCode))
            return;
        objects.parts.push_back(entities.AddRecord(make()));
        objects.partKinds.insert(typeCode);
    };
    add(513, [&] { return EditorOf(513, screenKind, golden410::AlarmListGolden(screenKind)); });
    add(514, [&] { return EditorOf(514, screenKind, golden410::AlarmLogGolden(screenKind)); });
    add(kBitButton, [&] { return BitOperation(kBitButton, bit, 20); });
    add(kBitCommand, [&] { return BitOperation(kBitCommand, bit, 200); });
    // the graphs and inputs, then the meter, picture display, pie chart, trend chart, potentiometer and
    // selector switch, in rows of five
    const int32_t kinds[] = {516, 520, 508, 507, 515, 519, 510, 518, 517, 506, 505};
    for (size_t i = 0; i < std::size(kinds); ++i)
        add(kinds[i], [&]
            {
                return NewPart(kinds[i], "Part", 10 + 60 * static_cast<int>(i % 5),
                               130 + 30 * static_cast<int>(i / 5));
            });
    // the word, go-to-screen, key, print and script buttons and commands and the timer, in rows of five
    const int32_t operationKinds[] = {502, 503, 504, 526, 538, 522, 523, 524, 530, 531, 537, 511, 512, 509, 534};
    for (size_t i = 0; i < std::size(operationKinds); ++i)
        add(operationKinds[i], [&]
            {
                return NewPart(operationKinds[i], "Operation", 10 + 60 * static_cast<int>(i % 5),
                               10 + 40 * static_cast<int>(i / 5));
            });
    // the multi button and the multi-function command, each of a key and a script action
    for (int32_t group : {parts410::kMultiButton, parts410::kMultiFunction})
        add(group,
            [group]
            {
                std::string stored;
                return parts410::NewGroup(group, stored);
            });
    return objects;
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

// The kinds' objects, then figure groups and named part groups up to the screen's object count.
void AddObjects(ScreenFileRequest& request, const KindObjects& kinds)
{
    for (uint32_t reference : kinds.figures)
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    for (uint32_t reference : kinds.parts)
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
    const int groups = kObjectsPerScreen - static_cast<int>(kinds.figures.size() + kinds.parts.size());
    for (int group = 0; group < groups; ++group)
    {
        const int section = group % 2;
        CString name;
        if (section == 1)
            name.Format("G%d", group);
        request.m_Objects.InsertAt(new CObjectGroupItem(kGroupBegin, 0, name), section, -1);
        request.m_Objects.InsertAt(new CObjectGroupItem(kGroupEnd, 0, name), section, -1);
    }
}

// The cross-reference rebuild (1043) over the folder of saved screens with its binary project file:
// every base and popup screen loaded and its uses collected, the project file read and "Project.dat",
// "Screens.dat", the script, tag, picture, message and security files written again; beside the raw
// copy of the screen files.
void RunRebuild(const BenchFormat& format, ServiceDoubles& services, DeviceManagerDouble& devices,
                const std::string& folder, int screens, double rawCopySeconds)
{
    services.m_projectFolder = folder.c_str();
    services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
            return false;
        *reinterpret_cast<CString*>(lParam) = "prj";
        answer = 1;
        return true;
    };
    // The device manager's tag lists are empty: the uses go to no tag.
    RecordingWindow deviceManager(
        [&devices](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_COLLECT_DEVICE_DATA)
                return 1;
            return SendMessageA(devices.m_window.Handle(), message, wParam, lParam);
        });
    services.m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, deviceManager.Handle());
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectFolder = folder.c_str();
    bundle.m_Settings.m_ProjectName = "Bench";
    const bool written = SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, reinterpret_cast<LPARAM>(&bundle)) == 1;
    ProjectSettings record;
    record.CopyFrom(bundle.m_Settings);
    CString projectFolder = folder.c_str();
    const LARGE_INTEGER start = Now();
    const LRESULT rebuilt = SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record),
                                       reinterpret_cast<LPARAM>(&projectFolder));
    const LARGE_INTEGER end = Now();
    CScreenIndexRecord listed;
    ScreensFile::Read(projectFolder, listed, *format.screensLayout);
    printf("format %s rebuild, %5d screens x %d objects: %.3f s, raw copy %.3f s, peak %u MB, answer %ld, "
           "screens listed %d%s\n",
           format.name, screens, kObjectsPerScreen, Seconds(start, end), rawCopySeconds,
           static_cast<unsigned>(PeakMegabytes()), static_cast<long>(rebuilt), listed.GetCount(),
           written ? "" : ", no project file");
    services.m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.m_window.Handle());
    for (const char* name : {"Bench.prj", "Project.dat", "Screens.dat", "Script.dat", "Picture.dat", "Message.dat",
                             "PSec.dat", "Bench", "Bench.host1.tag"})
        DeleteFileA((folder + name).c_str());
    services.m_moreDatabaseAnswers = nullptr;
    services.m_projectFolder.Empty();
}

void Run(const BenchFormat& format, const std::string& folder, int screens)
{
    ServiceDoubles services;
    SlotTableProcess& process = services.m_process;
    services.m_formatVersion = format.version;
    for (int colour = 0; colour < 256; ++colour)
        services.m_colourTexts[colour].Format("%03d", colour);
    services.m_typeOfFont.insert({{3, 5}, {8, 16}, {12, 4}});
    services.m_fontOfType.insert({{5, 3}, {16, 8}, {4, 12}});
    ScreenEntitiesDouble entities(process);
    entities.m_keepFiguresWhole = true;
    entities.m_keepPartsWhole = true;
    DeviceManagerDouble devices(process);
    for (uint32_t word : {300u, 301u, 40u})
        devices.Add(1, 0, word, 255, "D" + std::to_string(word));
    const uint32_t bit = devices.Add(1, 0, 100, 3, "X");
    LayerDesignDouble designs(process);
    // The security component's and the picture manager's answers to a stored screen's announcement.
    RecordingWindow users;
    users.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                    { return message == WM_UM_SCREEN_SAVED || message == WM_SEC_TAKE_SCREEN_GROUPS; });
    process.Table().RegisterSlot(SLOT_USER_MANAGER, users.Handle());
    RecordingWindow pictures;
    pictures.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                       { return message == WM_PIC_SCREEN_SAVED || message == WM_PIC_TAKE_SCREEN_PICTURES; });
    process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
    CSerializerWnd window(format.build());
    window.SetDocumentFactory(format.documents);
    window.Initialize();
    process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());
    KindObjects kinds[kScreenKinds];
    for (int kind = 0; kind < kScreenKinds; ++kind)
        kinds[kind] = AddKindObjects(entities, kind, bit, format);
    std::vector<std::unique_ptr<ScreenFileRequest>> requests;
    for (int screen = 0; screen < screens; ++screen)
    {
        requests.push_back(NewScreen(folder, screen));
        AddObjects(*requests.back(), kinds[screen % kScreenKinds]);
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
    // The floor of a save that replaces a file only once its new content is on disk.
    const LARGE_INTEGER flushedCopyStart = Now();
    for (auto& request : requests)
        CopyFlushed(request->m_FilePath, request->m_FilePath + ".flushed");
    const LARGE_INTEGER flushedCopyEnd = Now();
    printf("format %s screens %5d x %d objects: save %.3f s, load %.3f s, raw copy %.3f s, flushed copy %.3f "
           "s, peak %u MB, "
           "failures %d + %d, kind objects loaded %d, part kinds %d (left out: %s)\n",
           format.name, screens, kObjectsPerScreen, Seconds(saveStart, loadStart),
           Seconds(loadStart, copyStart), Seconds(copyStart, end), Seconds(flushedCopyStart, flushedCopyEnd),
           static_cast<unsigned>(PeakMegabytes()), failures, loadFailures, entities.CreatedCount(),
           static_cast<int>(kinds[0].partKinds.size()), KindsLeftOut(format, kinds[0]).c_str());
    for (auto& request : requests)
    {
        DeleteFileA(request->m_FilePath + ".copy");
        DeleteFileA(request->m_FilePath + ".flushed");
    }
    RunRebuild(format, services, devices, folder, screens, Seconds(copyStart, end));
    for (auto& request : requests)
        DeleteFileA(request->m_FilePath);
    process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    process.Table().RegisterSlot(SLOT_USER_MANAGER, nullptr);
    process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    window.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = StartBench("Serialization410Bench");
    const int largest = argc > 1 ? atoi(argv[1]) : 1000;
    const BenchFormat* format = FormatNamed(argc > 3 ? argv[3] : "4.10");
    if (format == nullptr)
    {
        printf("no format %s\n", argv[3]);
        return 1;
    }
    for (int screens = largest / 4; screens <= largest && (argc < 3 || argv[2][0] == 's'); screens *= 2)
        Run(*format, folder, screens);
    // The project folder's files of as many screens and pictures, of format 4.10 only.
    for (int screens = largest / 4;
         screens <= largest && (argc < 3 || argv[2][0] == 'f') && format == kFormats; screens *= 2)
        RunProjectFiles410(folder, screens);
    RemoveDirectoryA(folder.c_str());
    return 0;
}
