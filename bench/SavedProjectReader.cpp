// Reads a project the editor saved back through the installed Seva libraries, as the editor's open
// reads it: the project's settings and files through the project manager and the current-format
// serializer, then every base and popup screen's file through the serializer into the screen-object
// library. It prints what it read, one line a screen ("screen base 3 "Title": 2 objects") and one line
// an object below it ("  object 501 (100,80)-(160,120)"); with a screen and a file name it also draws
// that screen's objects at zoom 1 on its background colour, through the library, into a 24-bit bitmap.
// The program tests unpack a saved project file into a folder and read it with this.
// Usage: SavedProjectReader.exe <project folder> <project name> [<kind>:<number> <picture.bmp>], kind
// "base" or "popup". Exit code 0 when the open and every screen's load answered 1 (and the picture was
// written).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchHub.h"
#include "BenchProjectGenerator.h"
#include "CDC.h"
#include "CSevaWorkspace.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DialogLibrary/SecurityEntriesRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationCopy.h"
#include "InstallationFolder.h"
#include "InstalledSevaCore.h"
#include "InstalledSevaLibraries.h"
#include "PrintedMessageBoxes.h"
#include "Module.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SevaSeries.h"
#include "SlotTableProcess.h"

namespace
{
constexpr WPARAM kOpenedProject = 26;
constexpr int kBoundingMode = 40;
const char kOpenedProtocol[] = "MODBUS TCP";
const char kPatternLibrary[] = "PLUGINS\\LexiroEn.dll";
// The highest screen number the reader looks for; the sample and the tests' projects stay far below.
constexpr int32_t kLastNumber = 400;
const char* const kKindNames[] = {"base", "popup"};

template <class T> LPARAM Ptr(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

struct Screen
{
    int32_t kind;
    int32_t number;
    uint32_t key;
    ScreenFileRequest record;
};

// The screen's file read into the screen-object library; its objects stay there for the drawing.
bool LoadScreen(const std::string& folder, Screen& screen)
{
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, screen.key, Ptr(screen.record)) == 0)
        return false;
    screen.record.m_FilePath = (folder + static_cast<LPCSTR>(screen.record.m_FileName)).c_str();
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN_QUIET, 1, Ptr(screen.record)) == 1;
}

// The screen's objects, group markers left out.
std::vector<uint32_t> ObjectsOf(const CObjectGroupList& list)
{
    std::vector<uint32_t> objects;
    for (int index = 0; index < list.GetItemCount(); ++index)
    {
        CObjectGroupItem item;
        int kind = -1;
        if (list.GetItemKind(index, item, kind) && (kind == ITEM_OBJECT || kind == ITEM_GROUPED_OBJECT))
            objects.push_back(item.GetReference());
    }
    return objects;
}

void PrintObjects(const Screen& screen)
{
    const std::vector<uint32_t> objects = ObjectsOf(screen.record.m_Objects);
    printf("screen %s %d \"%s\": %d objects\n", kKindNames[screen.kind], static_cast<int>(screen.number),
           static_cast<LPCSTR>(screen.record.m_Title), static_cast<int>(objects.size()));
    for (uint32_t reference : objects)
    {
        FigureRecord bounds;
        bounds.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, kBoundingMode, Ptr(bounds));
        int32_t type = -1;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_OBJECT_TYPE, reinterpret_cast<WPARAM>(&reference), Ptr(type));
        printf("  object %ld (%ld,%ld)-(%ld,%ld)\n", static_cast<long>(type),
               static_cast<long>(bounds.m_StartPoint.x), static_cast<long>(bounds.m_StartPoint.y),
               static_cast<long>(bounds.m_EndPoint.x), static_cast<long>(bounds.m_EndPoint.y));
    }
}

bool WriteBitmap(HDC dc, HBITMAP bitmap, int width, int height, const std::string& path)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    std::vector<char> pixels(rowBytes * static_cast<DWORD>(height));
    if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
                  DIB_RGB_COLORS) == 0)
        return false;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* out = fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    const bool written = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&header, sizeof header, 1, out) == 1 &&
                         fwrite(pixels.data(), pixels.size(), 1, out) == 1;
    return fclose(out) == 0 && written;
}

// The grid or the screen frame over the objects, as the grid-frame manager draws them for the editor's
// view with its settings: the grid while it is shown, else the frame while that is.
void DrawGrid(CDC& dc, int32_t size[2])
{
    EditorViewOptions options;
    options.m_Zoom = 1.0f;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_SWAP_VIEW_OPTIONS, 0, Ptr(options));
    GridFrameSettings settings;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_LOAD_SETTINGS, 0, Ptr(settings));
    if (settings.m_GridShown != 0)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_DRAW_GRID, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(size));
    else
    {
        int32_t frameShown = 0;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_FRAME_SHOWN, 0, Ptr(frameShown));
        if (frameShown == 1)
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_DRAW_FRAME, reinterpret_cast<WPARAM>(&dc),
                       reinterpret_cast<LPARAM>(size));
    }
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_SWAP_VIEW_OPTIONS, 0, Ptr(options));
}

// The fill patterns' questions of a drawing (a pattern's code by its list index, a code's bitmap) are the
// program's workspace's to answer; the installed core makes its workspace only in its own project start,
// which is not run here. So while a screen is drawn, a workspace of the core's own classes answers them
// and the installed core everything else, as in the program.
class PatternAnswers
{
public:
    explicit PatternAnswers(SlotTableProcess& process)
        : m_process(process), m_core(GetSlotWindow(SLOT_CORE)),
          m_window([this](UINT message, WPARAM wParam, LPARAM lParam) { return Answer(message, wParam, lParam); },
                   HWND_MESSAGE)
    {
        m_process.Table().RegisterSlot(SLOT_CORE, m_window.Handle());
    }
    ~PatternAnswers() { m_process.Table().RegisterSlot(SLOT_CORE, m_core); }
    PatternAnswers(const PatternAnswers&) = delete;
    PatternAnswers& operator=(const PatternAnswers&) = delete;

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        LRESULT result = 0;
        if ((message == WM_CORE_INDEX_TO_CODE || message == WM_CORE_GET_PATTERN_BITMAP_ID) &&
            m_workspace.HandleComponentMessage(message, wParam, lParam, &result))
            return result;
        return m_core != nullptr ? ::SendMessageA(m_core, message, wParam, lParam) : 0;
    }

    SlotTableProcess& m_process;
    HWND m_core;
    CoreSeriesScope m_series{SevaSeries()}; // the workspace's classes are the Seva core's
    CSevaWorkspace m_workspace;
    RecordingWindow m_window;
};

// The screen's background, its objects as the library draws them at zoom 1, then the grid.
bool DrawScreen(const Screen& screen, const std::string& path)
{
    int32_t size[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, screen.key, Ptr(size));
    if (size[0] <= 0 || size[1] <= 0)
        return false;
    HDC screenDc = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screenDc);
    HBITMAP bitmap = CreateCompatibleBitmap(screenDc, size[0], size[1]);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT area = {0, 0, size[0], size[1]};
    HBRUSH background = CreateSolidBrush(screen.record.m_BackgroundColor);
    FillRect(memory, &area, background);
    DeleteObject(background);
    CDC dc;
    dc.Attach(memory);
    ScreenObjectRecord packet;
    packet.m_Objects = screen.record.m_Objects;
    packet.m_OwnerKey = screen.key;
    // The fill patterns' bitmaps are the program's, and the dialog resource library carries the same.
    HMODULE patterns = LoadLibraryExA((InstallationFolder() + kPatternLibrary).c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE);
    HINSTANCE ownResources = AfxGetResourceHandle();
    if (patterns != nullptr)
        AfxSetResourceHandle(patterns);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS_UNSCALED, reinterpret_cast<WPARAM>(&dc), Ptr(packet));
    AfxSetResourceHandle(ownResources);
    if (patterns != nullptr)
        FreeLibrary(patterns);
    DrawGrid(dc, size);
    dc.Detach();
    SelectObject(memory, old);
    const bool written = WriteBitmap(memory, bitmap, size[0], size[1], path);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screenDc);
    return written;
}

bool ParseScreen(const std::string& text, int32_t& kind, int32_t& number)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string name = text.substr(0, colon);
    kind = name == "base" ? 0 : name == "popup" ? 1 : -1;
    number = atoi(text.c_str() + colon + 1);
    return kind >= 0 && number > 0;
}

int Read(const std::string& folder, const std::string& name, const std::string& drawn, const std::string& picture)
{
    SlotTableProcess process;
    BenchHub hub(process, InstallationFolder());
    // The open's last step shows the project's security entries; here they are confirmed unseen.
    RecordingWindow dialogs(
        [](UINT message, WPARAM code, LPARAM) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            if (code != DLG_SECURITY_ENTRIES)
                printf("dialog %lu asked for\n", static_cast<unsigned long>(code));
            return code == DLG_SECURITY_ENTRIES ? IDOK : 0;
        },
        HWND_MESSAGE);
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, dialogs.Handle());
    InstalledSevaLibraries libraries(InstallationFolder(), InstalledSevaLibraries::kNoProjectModel);
    for (const std::string& missing : libraries.Missing())
        printf("not loaded: %s\n", missing.c_str());
    InstalledSevaCore core(InstallationFolder());
    if (!core.IsLoaded() || !libraries.Missing().empty())
        return 1;
    // The model and the protocol as the project's files give them, then the open as the editor starts it.
    ProjectSettings stored = BenchProjectGenerator::SettingsOf(folder, name.c_str(), 0, "");
    if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, Ptr(stored)) != 1)
    {
        printf("the project's settings could not be read\n");
        return 1;
    }
    if (!libraries.TakeModel(stored.m_ModelCode))
    {
        printf("the representation manager did not load again\n");
        return 1;
    }
    // No project file keeps the host protocol yet: the editor's open gives every project this one.
    const CString protocol = stored.m_ProtocolName.IsEmpty() ? CString(kOpenedProtocol) : stored.m_ProtocolName;
    ProjectSettings settings =
        BenchProjectGenerator::SettingsOf(folder, name.c_str(), stored.m_ModelCode, protocol);
    const LRESULT opened = core.ConfigureComponents(kOpenedProject, settings);
    const LRESULT shown = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SHOW_PROJECT, 0, 0);
    printf("project %s model %d: open %ld, shown %ld\n", name.c_str(), static_cast<int>(settings.m_ModelCode),
           static_cast<long>(opened), static_cast<long>(shown));
    bool ok = opened == 1 && shown != 0;
    int32_t drawnKind = -1;
    int32_t drawnNumber = 0;
    if (!drawn.empty() && !ParseScreen(drawn, drawnKind, drawnNumber))
        return 2;
    bool pictureWritten = drawn.empty();
    for (int32_t kind = 0; kind <= 1 && ok; ++kind)
        for (int32_t number = 1; number <= kLastNumber; ++number)
        {
            const auto key = static_cast<uint32_t>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                                               static_cast<WPARAM>(number), kind));
            if (key == 0)
                continue;
            Screen screen = {kind, number, key, ScreenFileRequest()};
            if (!LoadScreen(folder, screen))
            {
                printf("screen %s %d: its file %s was not read\n", kKindNames[kind], number,
                       static_cast<LPCSTR>(screen.record.m_FilePath));
                ok = false;
                continue;
            }
            PrintObjects(screen);
            if (kind == drawnKind && number == drawnNumber)
            {
                PatternAnswers patterns(process);
                pictureWritten = DrawScreen(screen, picture);
            }
        }
    if (!pictureWritten)
        printf("no picture of %s was written\n", drawn.c_str());
    return ok && pictureWritten ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5)
    {
        printf("usage: SavedProjectReader.exe <project folder> <project name> [<kind>:<number> <picture.bmp>]\n");
        return 2;
    }
    const int relaunched = RunCopyInInstallationFolder(argc, argv, "SavedProjectReader.exe");
    if (relaunched >= 0)
        return relaunched;
    PrintMessageBoxes();
    std::string folder = argv[1];
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    const int result = Read(folder, argv[2], argc == 5 ? argv[3] : "", argc == 5 ? argv[4] : "");
    fflush(stdout);
    return result;
}
