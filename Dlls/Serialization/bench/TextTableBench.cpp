// Writes the text table of one screen of N objects (1,000 to 10,000 by default) through the serializer's
// service window (request 1068) in each of the three table formats and reads it back (1069, the records
// handed to the screen objects), then copies the written file raw beside it; both requests should grow
// linearly in objects. The screen holds the four figure kinds and parts with addresses and labels (bit
// buttons, numeric inputs, message displays). The string resources, the project, the device manager and
// the designs are the serializer tests' doubles; the screen objects are the tests' double, and in a last
// run of format 0 the installed screen-object library in slot 1. Prints one line per run.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchClock.h"
#include "bench/RepeatedTiming.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "InstallationFolder.h"
#include "MessageBox.h"
#include "Module.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"

namespace
{
const int32_t kFigureKinds[] = {TYPE_ARC, TYPE_RECTANGLE, TYPE_ELLIPSE, TYPE_LINE};
constexpr int kKinds = 7; // the four figures, then a bit button, a numeric input, a message display
constexpr uint32_t kAddresses = 100; // the parts share the words D0 to D99

LRESULT Request(UINT message, TextCsvExchange& table, ScreenFileRequest& screen)
{
    return SendToSlot(SLOT_SERIALIZER, message, reinterpret_cast<WPARAM>(&table),
                      reinterpret_cast<LPARAM>(&screen));
}

// Object i: a figure of one of the four kinds, or a part naming address D(i % 100) with a label.
std::unique_ptr<FigureRecord> RecordOf(int i, uint32_t address)
{
    std::unique_ptr<FigureRecord> record;
    const int kind = i % kKinds;
    if (kind < 4)
    {
        const int32_t type = kFigureKinds[kind];
        record = type == TYPE_ARC         ? std::make_unique<ArcFigureRecord>()
                 : type == TYPE_RECTANGLE ? std::make_unique<RectangleFigureRecord>()
                 : type == TYPE_ELLIPSE   ? std::make_unique<EllipseFigureRecord>()
                                          : std::make_unique<ColouredFigureRecord>();
        record->m_TypeCode = type;
    }
    else
    {
        std::unique_ptr<PartsRecord> part;
        if (kind == 4)
        {
            auto bit = std::make_unique<BitButtonRecord>();
            bit->TargetAddressHandle() = address;
            part = std::move(bit);
        }
        else if (kind == 5)
        {
            auto input = std::make_unique<NumInputRecord>();
            input->Address3004() = address;
            part = std::move(input);
        }
        else
        {
            auto display = std::make_unique<MessageDisplayRecord>();
            display->FirstAddressFlag() = 1;
            display->FirstAddressHandle() = address;
            part = std::move(display);
        }
        part->m_AppearanceMode = 2; // a plain frame: no design library needed
        part->m_LabelFlag = 1;
        part->m_LabelMessageNumber = static_cast<uint32_t>(1 + i % 50);
        part->NameText().Format("P%d", i);
        record = std::move(part);
    }
    record->m_ObjectName.Format("F%d", i);
    const int x = 10 + i % 200, y = 10 + i / 200 % 100;
    record->m_StartPoint = CPoint(x, y);
    record->m_EndPoint = CPoint(x + 20, y + 20);
    return record;
}

// The objects made through slot 1 as a loaded screen makes them, listed in the screen's sections.
void FillScreen(ScreenFileRequest& screen, int objects, const DeviceManagerDouble& devices)
{
    for (int i = 0; i < objects; ++i)
    {
        std::unique_ptr<FigureRecord> record =
            RecordOf(i, devices.HandleOfText("D" + std::to_string(static_cast<uint32_t>(i) % kAddresses)));
        auto* item = new CObjectGroupItem();
        ObjectPacket packet(record.get(), item);
        uint32_t reference = 0;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                       reinterpret_cast<LPARAM>(&reference)) != 1)
            printf("object %d of kind %d not created\n", i, static_cast<int>(record->m_TypeCode));
        screen.m_Objects.InsertAt(item, i % kKinds < 4 ? 0 : 1, -1);
    }
}

// The screen objects of a run: the tests' double, keeping every record whole, or the installed library
// with its own hub registration.
class ScreenObjects
{
public:
    ScreenObjects(ServiceDoubles& services, bool installed)
    {
        if (!installed)
        {
            m_double = std::make_unique<ScreenEntitiesDouble>(services.m_process);
            m_double->m_keepFiguresWhole = true;
            m_double->m_keepPartsWhole = true;
            return;
        }
        services.m_process.Table().RegisterSlot(SLOT_HUB, services.m_process.HubWindow());
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaScreenEntities.dll").c_str());
        services.m_process.Table().RegisterSlot(SLOT_HUB, services.m_hub.Handle());
    }
    ~ScreenObjects()
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    bool Ready() const { return m_double != nullptr || m_library != nullptr; }
    const char* Name() const { return m_double != nullptr ? "double" : "library"; }

private:
    std::unique_ptr<ScreenEntitiesDouble> m_double;
    HINSTANCE m_library = nullptr;
};

void Run(const std::string& folder, int objects, int format, bool installed)
{
    ServiceDoubles services;
    // The colour numbers a figure's design row names read back by their texts.
    for (int colour = 0; colour < 256; ++colour)
        services.m_colourTexts[colour].Format("%03d", colour);
    DeviceManagerDouble devices(services.m_process);
    for (uint32_t number = 0; number < kAddresses; ++number)
        devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    // The library registers each part's address and list numbers as a use; the double's addresses
    // answer the rest.
    RecordingWindow addressUses(
        [&devices](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_ADD_OBJECT_ADDRESS_USE || message == WM_DM_REMOVE_OBJECT_ADDRESS_USE)
                return 1;
            return SendMessage(devices.m_window.Handle(), message, wParam, lParam);
        },
        HWND_MESSAGE);
    services.m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, addressUses.Handle());
    RecordingWindow listUses(
        [](UINT message, WPARAM, LPARAM) -> LRESULT
        { return message == WM_UM_ADD_LIST_USE || message == WM_UM_RELEASE_LIST_USE ? 1 : 0; },
        HWND_MESSAGE);
    services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, listUses.Handle());
    DesignDoubles designs(services.m_process); // the parts' design names, for format 2
    ScreenObjects entities(services, installed);
    if (!entities.Ready())
    {
        printf("no screen-object library\n");
        return;
    }
    CSerializerWnd window(Seva470Build());
    window.SetDocumentFactory(&NewScreenDocument);
    window.Initialize();
    services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());
    ScreenFileRequest screen;
    screen.m_ScreenKind = 0;
    screen.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    screen.m_FilePath = (folder + "unused.scr").c_str();
    screen.m_ScreenNumber = 1;
    screen.m_Width = 320;
    screen.m_Height = 240;
    FillScreen(screen, objects, devices);
    TextCsvExchange table;
    table.m_Path = (folder + "texts.csv").c_str();
    table.m_Category = format;
    const LARGE_INTEGER exportStart = Now();
    const LRESULT exported = Request(WM_SER_EXPORT_TEXT_FILE, table, screen);
    const LARGE_INTEGER importStart = Now();
    const LRESULT imported = Request(WM_SER_IMPORT_TEXT_FILE, table, screen);
    const LARGE_INTEGER copyStart = Now();
    // The copy of the written table takes about a millisecond: repeated to a median, so that it is read
    // to a microsecond.
    const double copy =
        RepeatedMedianMilliseconds([&table] { CopyFileA(table.m_Path, table.m_Path + ".copy", FALSE); });
    WIN32_FILE_ATTRIBUTE_DATA attributes = {};
    GetFileAttributesExA(table.m_Path, GetFileExInfoStandard, &attributes);
    printf("format %d, objects %6d: export %.3f s, import %.3f s, raw copy %.6f s, file %lu bytes, answers "
           "%ld/%ld, screen objects %s\n",
           format, objects, Seconds(exportStart, importStart), Seconds(importStart, copyStart), copy / 1000.0,
           attributes.nFileSizeLow, static_cast<long>(exported),
           static_cast<long>(imported), entities.Name());
    // A table that did not read back stays for a look.
    if (imported == 1)
        DeleteFileA(table.m_Path);
    DeleteFileA(table.m_Path + ".copy");
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen.m_Objects));
    services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    window.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    // The questions are answered yes; an error box is printed.
    AfxSetMessageBoxHandler(
        [](const AFX_MESSAGEBOX_REQUEST& request, void*)
        {
            if ((request.nType & MB_YESNO) == MB_YESNO)
                return IDYES;
            printf("message: %s\n", request.lpszText);
            return IDOK;
        },
        nullptr);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "TextTableBench\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    const int largest = argc > 1 ? atoi(argv[1]) : 10000;
    for (int format = 0; format < 3; ++format)
        for (int objects : {largest / 10, largest / 4, largest / 2, largest})
            Run(folder, objects, format, false);
    for (int objects : {largest / 10, largest / 4, largest / 2, largest})
        Run(folder, objects, 0, true);
    RemoveDirectoryA(folder.c_str());
    return 0;
}
