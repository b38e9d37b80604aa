// The model-independent core as the main program uses it: the built "PLUGINS\Osmarin.dll" loaded
// into a process with a slot table, a stand-in hub and the real project database, string resources
// and archive packer; every request goes through slot 0, dialogs are driven by the test.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Contracts/AppThread/AppThreadMessages.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "CCmdUI.h"
#include "CDialog.h"
#include "CFrameWnd.h"
#include "CIniFile.h"
#include "Contracts/Core/CoreMessages.h"
#include "DialogDriver.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Core/MainFrameInfo.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "OsmarinProjectReader.h"
#include "OsmarinResources.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Values/QuadWordRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "TempFolder.h"
#include "TestWindowClass.h"

namespace
{
// Ends with a backslash, so that a library's name can be appended directly.
std::string PluginFolder()
{
    return InstalledFile("PLUGINS\\");
}

bool IsFolder(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Sends one request to whatever window is in slot 0 and waits for its answer. The pointer stays
// the caller's, so a record on the test's stack can be passed and read afterwards.
LRESULT AskCore(UINT message, WPARAM wParam, void* lParam)
{
    return SendToSlot(SLOT_CORE, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// A menu or toolbar item without a window: remembers what the update handler set.
class RecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override
    {
        // Only remembers the state and marks it as changed. The base class is not called, as there
        // is no menu or window behind this item for it to change.
        m_enabled = on;
        m_bEnableChanged = TRUE;
    }
    BOOL m_enabled = -1;
};

// Gives each test its own slot table, hub window, temp folder and loaded libraries. The hub's
// answers come from HubProc, which finds its test through the window's user data, so a folder made
// or deleted by the core shows up under m_tempFolder and can be counted there.
class OsmarinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_hub = CreateTestWindow("OsmarinTestHub", &OsmarinTest::HubProc, HWND_MESSAGE, 0);
        // Messages sent while the window is being created arrive before this line; HubProc sees no
        // test then and passes them to the default procedure.
        SetWindowLongPtrA(m_hub, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        // The hub goes into its slot before the libraries load, because slots are registered by
        // messages that this window answers.
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub);
        m_tempFolder = m_root.Path() + "Temp\\";
        CreateDirectoryA(m_tempFolder.c_str(), nullptr);
        // Osmarin.dll stays last: the first test frees m_libraries.back() and expects it to be the
        // core. The slots of the database, texts and packer are thus served before the core
        // arrives.
        for (const char* name : {"Ambrel.dll", "Velmora.dll", "Baskel.dll", "Osmarin.dll"})
        {
            HINSTANCE library = AfxLoadLibrary((PluginFolder() + name).c_str());
            ASSERT_NE(library, nullptr) << name;
            m_libraries.push_back(library);
        }
    }
    void TearDown() override
    {
        // Freed in the reverse order of loading, with the hub window still alive to answer
        // requests to unregister. Destroying the hub first would leave those requests without a
        // receiver.
        for (auto it = m_libraries.rbegin(); it != m_libraries.rend(); ++it)
            AfxFreeLibrary(*it);
        DestroyWindow(m_hub);
    }

    // Stands for the hub with four answers: register a slot, unregister it, name the temp folder
    // and delete a folder. Any other message gets the default procedure's result.
    static LRESULT CALLBACK HubProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<OsmarinTest*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr)
            return DefWindowProcA(window, message, wParam, lParam);
        switch (message)
        {
        case WM_HUB_REGISTER_SLOT:
            return self->m_process.Table().RegisterSlot(static_cast<int>(wParam),
                                                        reinterpret_cast<HWND>(lParam));
        case WM_HUB_UNREGISTER_SLOT:
            return self->m_process.Table().UnregisterSlot(reinterpret_cast<HWND>(lParam));
        case WM_HUB_GET_TEMP_FOLDER:
            *reinterpret_cast<CString*>(lParam) = self->m_tempFolder.c_str();
            return 1;
        case WM_HUB_DELETE_FOLDER:
        {
            // The path must come with its trailing backslash, as MakeWorkingFolder returns it,
            // because "*" and the file names are appended as they are. Subfolders are not entered,
            // so a folder that holds one stays and the answer is 0.
            std::string folder(*reinterpret_cast<CString*>(lParam));
            WIN32_FIND_DATAA entry;
            HANDLE find = FindFirstFileA((folder + "*").c_str(), &entry);
            if (find != INVALID_HANDLE_VALUE)
            {
                do
                    DeleteFileA((folder + entry.cFileName).c_str());
                while (FindNextFileA(find, &entry));
                // Closed before the folder is removed, since an open search keeps the directory in
                // use.
                FindClose(find);
            }
            return RemoveDirectoryA(folder.c_str());
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    }

    // Writes the keys the reader looks for, with variant 3 as the value the tests expect back.
    // Without the variant, "MOD" is absent and ReadProjectDat answers 0. The path is returned
    // without a trailing backslash.
    std::string MakeProjectFolder(const std::string& folder, int model, bool withVariant = true)
    {
        CreateDirectoryA(folder.c_str(), nullptr);
        CIniFile projectData((folder + "\\Project.dat").c_str(), "PRJ", 1);
        projectData.WriteInt("OI", model);
        if (withVariant)
            projectData.WriteInt("MOD", 3);
        return folder;
    }

    // Packs one "Project.dat" into "<name>.SVA". The source folder is called "src-<name>", so a
    // project name equal to <name> can only have come from the packed file's own name.
    std::string MakeProjectFile(const std::string& name, int model)
    {
        std::string source = MakeProjectFolder(m_root.Path() + "src-" + name, model);
        std::string file = m_root.Path() + name + ".SVA";
        FileListRecord request;
        request.m_Files.Add((source + "\\Project.dat").c_str());
        request.m_Target = file.c_str();
        request.m_BaseFolder = (source + "\\").c_str();
        EXPECT_NE(0, SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_PACK, 0, reinterpret_cast<LPARAM>(&request)));
        return file;
    }

    // Counts the entries of the temp folder that start with "~", as working folders do. A count of
    // 0 after a refusal shows that none was made, or that it was deleted again.
    int WorkingFolderCount() const
    {
        int count = 0;
        WIN32_FIND_DATAA entry;
        HANDLE find = FindFirstFileA((m_tempFolder + "~*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE)
            return 0;
        do
            ++count;
        while (FindNextFileA(find, &entry));
        FindClose(find);
        return count;
    }

    // Sends a command the way the application offers it to the core: as a plain command by
    // default, or as an update request with the item to enable or disable. The item's address
    // travels as a 32-bit number in the record.
    LRESULT Route(UINT commandId, int code = CN_COMMAND, CCmdUI* item = nullptr)
    {
        QuadWordRecord command;
        command.m_CommandId = commandId;
        command.m_NotifyCode = static_cast<uint32_t>(code);
        command.m_ExtraData = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(item));
        return AskCore(WM_CORE_ROUTE_COMMAND, 0, &command);
    }

    SlotTableProcess m_process;
    TempFolder m_root;
    std::string m_tempFolder;
    HWND m_hub = nullptr;
    std::vector<HINSTANCE> m_libraries;
    // Answers the message boxes that the core raises, which would otherwise wait for a user, and
    // keeps their count and last text for the checks.
    MessageBoxAnswerer m_boxes;
};

// Freeing the library must undo everything that loading did: the slot is empty again and the
// window is gone, not merely taken out of its slot.
TEST_F(OsmarinTest, LoadingFillsSlotZeroAndFreeingTakesTheWindowAway)
{
    HWND core = GetSlotWindow(SLOT_CORE);
    ASSERT_NE(core, nullptr);
    char name[64] = {};
    GetWindowTextA(core, name, sizeof name);
    // Position 0 means that the window's text begins with "VQ000"; what follows is left open.
    EXPECT_EQ(0, std::string(name).find("VQ000")) << name;

    AfxFreeLibrary(m_libraries.back());
    // Taken off the list as well, or TearDown would free the same library a second time.
    m_libraries.pop_back();

    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CORE));
    EXPECT_FALSE(IsWindow(core));
}

// Follows the frame from the core's answer to its closing, as the main program does: the core
// names the frame and resource numbers, the caller loads it. Title, menu, icon, painting and
// erasing are then checked on the real window.
TEST_F(OsmarinTest, MainFrameIsCreatedFromTheLibrarysResources)
{
    MainFrameInfo info;
    ASSERT_EQ(1, AskCore(WM_CORE_CREATE_MAIN_FRAME, 0, &info));
    ASSERT_NE(nullptr, info.m_Frame);
    EXPECT_EQ(0, AskCore(WM_CORE_CREATE_MAIN_FRAME, 0, nullptr)) << "no record";

    ASSERT_TRUE(info.m_Frame->LoadFrame(info.m_FrameResourceId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    HWND frame = info.m_Frame->GetSafeHwnd();
    char title[64] = {};
    GetWindowTextA(frame, title, sizeof title);
    EXPECT_STREQ("Screen Designer", title);
    HMENU menu = GetMenu(frame);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(2, GetMenuItemCount(menu));
    // GetMenuState answers -1 for a command that is not in the menu. The four commands are looked
    // up in the first submenu.
    for (UINT command :
         {ID_OSMARIN_NEW_PROJECT, ID_OSMARIN_OPEN_PROJECT, ID_OSMARIN_FILE_MRU_FIRST, ID_OSMARIN_APP_EXIT})
        EXPECT_NE(static_cast<UINT>(-1), GetMenuState(GetSubMenu(menu, 0), command, MF_BYCOMMAND)) << command;
    LPCSTR iconName = MAKEINTRESOURCEA(info.m_IconId);
    // Asks the resource chain which module holds the icon, because the icon belongs to the plug-in
    // and not to the test program.
    HINSTANCE iconModule = AfxFindResourceHandle(iconName, reinterpret_cast<LPCSTR>(RT_GROUP_ICON));
    EXPECT_NE(nullptr, LoadImageA(iconModule, iconName, IMAGE_ICON, 32, 32, 0));

    ShowWindow(frame, SW_SHOW);
    // Sends the pending paint at once, so the pixel read next is already drawn.
    UpdateWindow(frame); // the empty client area paints
    HDC window = GetDC(frame);
    // The text is centred on one line, so a pixel this close to the corner shows the background
    // colour.
    EXPECT_EQ(GetSysColor(COLOR_APPWORKSPACE), GetPixel(window, 2, 2)) << "the paint fills the area";
    ReleaseDC(frame, window);
    // An erase leaves the area to the paint: it draws nothing.
    HDC memory = CreateCompatibleDC(nullptr);
    // One pixel of 32 bits keeps the marker colour exactly. If the erase handler filled its area,
    // RGB(1, 2, 3) would be gone afterwards.
    HBITMAP bitmap = CreateBitmap(1, 1, 1, 32, nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SetPixel(memory, 0, 0, RGB(1, 2, 3));
    // A nonzero answer tells the system that the background is dealt with, although nothing was
    // drawn.
    EXPECT_NE(0, SendMessageA(frame, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0));
    EXPECT_EQ(RGB(1, 2, 3), GetPixel(memory, 0, 0));
    // The old bitmap is put back first, since a bitmap still selected into a device context cannot
    // be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    // Sent and not posted, so the frame is already destroyed when the next line looks, and
    // TearDown can free the library after it.
    SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame)) << "the frame goes before its library";
}

// The core does not open or make a project inside the command itself: it posts a message to the
// thread and answers 1. The recent-file command passes its own number along, so the third entry,
// 57616 + 2, arrives as 57618.
TEST_F(OsmarinTest, ProjectCommandsArePostedToTheApplicationThread)
{
    struct Case
    {
        UINT command;
        UINT message;
        WPARAM wParam;
    } cases[] = {{ID_OSMARIN_NEW_PROJECT, WM_APPTHREAD_NEW_PROJECT, 0},
                 {ID_OSMARIN_OPEN_PROJECT, WM_APPTHREAD_OPEN_PROJECT_PATH, 0},
                 {ID_OSMARIN_FILE_MRU_FIRST + 2, WM_APPTHREAD_OPEN_RECENT, ID_OSMARIN_FILE_MRU_FIRST + 2}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(1, Route(c.command)) << c.command;
        MSG message = {};
        // With -1 as the window, only messages posted to the thread itself are returned, so those
        // of windows created by the fixture do not disturb the check.
        ASSERT_TRUE(PeekMessageA(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE)) << c.command;
        EXPECT_EQ(c.message, message.message) << c.command;
        EXPECT_EQ(c.wParam, message.wParam) << c.command;
    }

    EXPECT_EQ(0, Route(33000)) << "not a command of this core";
    MSG message = {};
    // An unknown command is answered with 0 and must not leave a message in the queue either.
    EXPECT_FALSE(PeekMessageA(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
}

// The same command is asked twice, before and after the core learns that another program launched
// it. Both requests count as handled; only the state given to the item changes.
TEST_F(OsmarinTest, ProjectCommandsAreDisabledWhenLaunched)
{
    RecordingCmdUI item;
    EXPECT_EQ(1, Route(ID_OSMARIN_NEW_PROJECT, CN_UPDATE_COMMAND_UI, &item));
    EXPECT_TRUE(item.m_enabled);

    int32_t launched = 1;
    // The flag is passed by its address in the first parameter, not as a value.
    EXPECT_EQ(1, AskCore(WM_CORE_SET_LAUNCHED, reinterpret_cast<WPARAM>(&launched), nullptr));
    EXPECT_EQ(1, Route(ID_OSMARIN_NEW_PROJECT, CN_UPDATE_COMMAND_UI, &item));
    EXPECT_FALSE(item.m_enabled);
    EXPECT_EQ(0, Route(ID_OSMARIN_FILE_MRU_FIRST, CN_UPDATE_COMMAND_UI, &item))
        << "the application fills the list";
}

// The records here carry no project name. The reader therefore skips the header of the binary
// project file, the station file and the name check, and "Project.dat" alone decides.
TEST_F(OsmarinTest, ProjectFolderNamedInTheRecordIsReadForTheMainProgram)
{
    struct Case
    {
        const char* name;
        int model; // 0: no Project.dat
        // Code 52 is in the reader's list of series; 999 and 17 are not, so they are refused
        // although "Project.dat" is there and complete.
        LRESULT expected;
    } cases[] = {{"series", 52, 1}, {"no Project.dat", 0, 0}, {"no model", 999, 0}, {"no core", 17, 0}};
    for (const Case& c : cases)
    {
        std::string folder = m_root.Path() + c.name;
        if (c.model != 0)
            MakeProjectFolder(folder, c.model);
        else
            CreateDirectoryA(folder.c_str(), nullptr);
        ProjectOpenRecord record;
        record.m_ProjectFolder = (folder + "\\").c_str();

        EXPECT_EQ(c.expected, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT_FOLDER, &record)) << c.name;
        if (c.expected == 1)
        {
            EXPECT_EQ(52, record.m_ModelCode);
            EXPECT_EQ(3, record.m_ModelVariant);
            EXPECT_STREQ("SEVA52", record.m_ModelTypeText);
            EXPECT_STREQ("Seva 52 - 800 x 600 colour", record.m_DatabaseText);
            EXPECT_STREQ("MODBUS TCP", record.m_ProtocolName) << "the project's files name no protocol";
        }
    }
    ProjectOpenRecord named;
    MakeProjectFolder(m_root.Path() + "named", 52);
    named.m_ProjectFolder = (m_root.Path() + "named\\").c_str();
    named.m_ProtocolName = "ROC Protocol";
    EXPECT_EQ(1, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT_FOLDER, &named));
    EXPECT_STREQ("ROC Protocol", named.m_ProtocolName) << "a protocol the record names stays";
}

// A project made for the controller that names its data by tag is known by the station file its
// protocol keeps ("<name>.ABTag.DAT", the protocol's name in its section "PROTOCOL_NAME"): it opens
// with that protocol, not the default one, and a project without the file keeps the default.
TEST_F(OsmarinTest, AProjectWithTheStationFileOfTheTagProtocolOpensWithThatProtocol)
{
    const std::string folder = MakeProjectFolder(m_root.Path() + "tagged", 52);
    // The unnamed stream is closed at the end of this statement, so the whole file is on the disk
    // before the core reads it.
    std::ofstream(folder + "\\Line.ABTag.DAT", std::ios::binary)
        << "[PROTOCOL_NAME]\r\nHOSTIF=Ethernet/IP(Logix Native Tag)\r\n[STATION_NOS]\r\nTotalStations=0\r\n";
    // One folder is opened under two names. Only "Line" matches "Line.ABTag.DAT", which shows that
    // the station file is found by the project's name and not by its mere presence in the folder.
    for (const char* name : {"Line", "Other"})
    {
        ProjectOpenRecord record;
        record.m_ProjectFolder = (folder + "\\").c_str();
        record.m_ProjectName = name;
        EXPECT_EQ(1, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT_FOLDER, &record)) << name;
        const bool station = std::string(name) == "Line";
        EXPECT_STREQ(station ? "Ethernet/IP(Logix Native Tag)" : "MODBUS TCP", record.m_ProtocolName) << name;
        EXPECT_EQ(record.m_TagSourceKind == 2, station) << name << ": the controller's own tags";
    }
}

// An older project keeps no model in "Project.dat" (or has none): the header of its binary project
// file, "<name>.VQT", names the model (byte 16) and its variant (byte 17) after the format's digits.
TEST_F(OsmarinTest, OlderProjectFolderIsKnownByTheHeaderOfItsProjectFile)
{
    // The first 24 bytes of a 4.10 project file of model 40, variant 2 (length, version 4.10 at bytes
    // 4 to 6, the mark at 8, model and variant at 16 and 17).
    const std::string header410("\x80\x02\x00\x00\x10\x00\x04\x03\x44\x33\x22\x11\x00\x00\x00\x00"
                                "\x28\x02\x01\x02\x03\xff\x00\x00", 24);
    // The first two rows are accepted with models 40 (0x28) and 13 (0x0d). The others each break
    // one condition: no file, 20 bytes where 24 are needed, model 17 (0x11) outside the series,
    // and format digit 9 where 2 to 4 are allowed. Header strings are built with an explicit
    // length because they contain zero bytes.
    struct Case
    {
        const char* name;
        std::string projectFile; // empty: none
        bool projectDatWithoutModel;
        LRESULT expected;
        int32_t model;
    } cases[] = {
        {"4.10 folder", header410, false, 1, 40},
        {"2.00 folder", std::string("\x34\x12\x00\x00\x00\x00\x02\x03\x4d\x00\x00\x00\x00\x00\x00\x00"
                                    "\x0d\x03\x05\x02\x06\x00\x00\x00", 24), true, 1, 13},
        {"no project file", "", false, 0, -1},
        {"cut short", header410.substr(0, 20), false, 0, -1},
        {"no core for its model", header410.substr(0, 16) + "\x11" + header410.substr(17), false, 0, -1},
        {"no format digit", header410.substr(0, 6) + "\x09" + header410.substr(7), false, 0, -1},
    };
    for (const Case& c : cases)
    {
        const std::string folder = m_root.Path() + c.name + "\\";
        CreateDirectoryA(folder.c_str(), nullptr);
        if (!c.projectFile.empty())
            m_root.Write(std::string(c.name) + "\\Line.VQT", c.projectFile);
        // Gives "Project.dat" a name but no "OI", so the model read from it is -1 and the reader
        // turns to the header.
        if (c.projectDatWithoutModel)
            CIniFile((folder + "Project.dat").c_str(), "PRJ", 1).WriteString("PN", "Line");
        ProjectOpenRecord record;
        record.m_ProjectFolder = folder.c_str();
        record.m_ProjectName = "Line";

        EXPECT_EQ(c.expected, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT_FOLDER, &record)) << c.name;
        // A refused folder leaves -1, the value the reader sets before it looks at any file.
        EXPECT_EQ(c.model, record.m_ModelCode) << c.name;
        if (c.expected == 1)
        {
            // The header byte is a char, so the variant is cast to the same type before comparing;
            // a byte above 127 would otherwise differ by its sign.
            EXPECT_EQ(c.projectFile[17], static_cast<char>(record.m_ModelVariant)) << c.name;
            EXPECT_FALSE(record.m_DatabaseText.IsEmpty()) << c.name;
        }
    }
}

// The folder has "OI" but no "MOD". The answer is 0, yet the model code stays in the record,
// because it is stored before the variant is looked up.
TEST_F(OsmarinTest, ReadProjectDatNeedsBothKeys)
{
    ProjectOpenRecord record;
    record.m_ProjectFolder = (MakeProjectFolder(m_root.Path() + "OnlyOI", 54, false) + "\\").c_str();
    EXPECT_EQ(0, AskCore(WM_CORE_READ_PROJECT_DAT, 0, &record));
    EXPECT_EQ(54, record.m_ModelCode);
}

// The packed file goes through dialog, unpacking and reading in one request. The original stays
// where it is, m_ProjectPath names its folder, and m_ProjectFolder names the unpacked copy in the
// temp folder.
TEST_F(OsmarinTest, ChosenProjectFileIsUnpackedIntoAWorkingCopy)
{
    std::string file = MakeProjectFile("Line7", 52);
    DialogDriver dialogs;
    // Queued before the request, because AskCore does not return until the dialog has closed.
    dialogs.Queue(DialogDriver::FillAndPress({{IDC_OPEN_PATH, file}}, IDOK));
    ProjectOpenRecord record;

    EXPECT_EQ(1, AskCore(WM_CORE_CHOOSE_PROJECT, 0, &record));

    EXPECT_EQ(52, record.m_ModelCode);
    // The name is taken from "Line7.SVA"; the folder it was packed from is called "src-Line7".
    EXPECT_STREQ("Line7", record.m_ProjectName);
    EXPECT_STREQ(m_root.Path().c_str(), record.m_ProjectPath);
    EXPECT_EQ(137u, record.m_SourceKind);
    EXPECT_EQ(0, std::string(record.m_ProjectFolder).find(m_tempFolder + "~")) << record.m_ProjectFolder;
    EXPECT_TRUE(IsFolder(std::string(record.m_ProjectFolder)));
}

// Three requests take the three queued dialogs in turn: a file that cannot be unpacked, a path
// that does not exist and a cancel. The first passes the dialog, since the file exists, and fails
// only in the reader; the second is stopped by the dialog itself.
TEST_F(OsmarinTest, ChoiceThatHoldsNoProjectLeavesNothingBehind)
{
    std::string damaged = m_root.Write("Broken.SVA", "not an archive");
    DialogDriver dialogs;
    dialogs.Queue(DialogDriver::FillAndPress({{IDC_OPEN_PATH, damaged}}, IDOK));
    dialogs.Queue(DialogDriver::FillAndPress({{IDC_OPEN_PATH, m_root.Path() + "missing.SVA"}}, IDOK));
    dialogs.Queue(DialogDriver::Press(IDCANCEL));
    ProjectOpenRecord record;

    EXPECT_EQ(0, AskCore(WM_CORE_CHOOSE_PROJECT, 0, &record)) << "damaged file";
    // The working folder was made before unpacking, so 0 here means that the reader deleted it
    // again.
    EXPECT_EQ(0, WorkingFolderCount());
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ("The project " + damaged + " could not be opened.", m_boxes.Last().text)
        << "the chosen file that holds no project is named";
    EXPECT_TRUE(record.m_ProjectFolder.IsEmpty()) << "the caller takes it for nothing chosen";
    EXPECT_EQ(0, AskCore(WM_CORE_CHOOSE_PROJECT2, 0, &record)) << "missing file: OK refused";
    EXPECT_EQ(1, dialogs.Refused());
    // The box count runs on through the test: one for the damaged file, a second for the missing
    // path, and none for the cancel below.
    ASSERT_EQ(2u, m_boxes.Count());
    EXPECT_EQ(m_root.Path() + "missing.SVA does not exist.", m_boxes.Last().text);
    EXPECT_EQ(0, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT, &record)) << "cancelled";
    EXPECT_EQ(2u, m_boxes.Count()) << "a cancel tells nothing";
}

// Two dialogs run with two records. "Plant/2" is refused because a slash cannot stand in a file
// name, and "Plant2" goes through, so the values checked at the end come from the accepted dialog
// alone.
TEST_F(OsmarinTest, NewProjectGetsItsModelNameFolderAndAnEmptyWorkingFolder)
{
    auto fill = [this](const std::string& name)
    {
        // The name is captured by value: this inner function runs later, when the parameter of the
        // outer one no longer exists.
        return [this, name](CDialog& dialog)
        {
            HWND models = GetDlgItem(dialog.m_hWnd, IDC_NEW_MODEL);
            for (int i = 0; i < SendMessageA(models, CB_GETCOUNT, 0, 0); ++i)
                if (SendMessageA(models, CB_GETITEMDATA, i, 0) == 52)
                    SendMessageA(models, CB_SETCURSEL, i, 0);
            SetDlgItemTextA(dialog.m_hWnd, IDC_NEW_NAME, name.c_str());
            SetDlgItemTextA(dialog.m_hWnd, IDC_NEW_FOLDER, m_root.Path().c_str());
            // Posted, so OK is handled only after this function has returned and the dialog is not
            // closed from inside it.
            PostMessageA(dialog.m_hWnd, WM_COMMAND, IDOK, 0);
        };
    };
    DialogDriver dialogs;
    dialogs.Queue(fill("Plant/2"));
    dialogs.Queue(fill("Plant2"));
    ProjectOpenRecord refused;
    ProjectOpenRecord record;

    EXPECT_EQ(0, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &refused)) << "a name no file may have";
    EXPECT_EQ(1, dialogs.Refused());
    EXPECT_EQ(1, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record));

    EXPECT_EQ(52, record.m_ModelCode);
    EXPECT_STREQ("Plant2", record.m_ProjectName);
    EXPECT_STREQ(m_root.Path().c_str(), record.m_ProjectPath);
    EXPECT_TRUE(IsFolder(std::string(record.m_ProjectFolder)));
    EXPECT_STREQ("SEVA52", record.m_ModelTypeText);
    EXPECT_STREQ("MODBUS TCP", record.m_ProtocolName) << "a protocol the project database describes";
    EXPECT_EQ(137u, record.m_SourceKind) << "saved as a project file into the chosen folder";
}

// The model of that code chosen in the new-project dialog as a click in its list chooses it.
void ChooseModel(HWND dialog, int modelCode)
{
    HWND models = GetDlgItem(dialog, IDC_NEW_MODEL);
    for (int i = 0; i < SendMessageA(models, CB_GETCOUNT, 0, 0); ++i)
        if (SendMessageA(models, CB_GETITEMDATA, i, 0) == modelCode)
            SendMessageA(models, CB_SETCURSEL, i, 0);
    // CB_SETCURSEL does not notify the parent. Without this message the dialog would not refill
    // its protocols, and the list would still be that of the model before.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_NEW_MODEL, CBN_SELCHANGE), reinterpret_cast<LPARAM>(models));
}
// The protocols the dialog offers, the one shown first.
std::string OfferedProtocols(HWND dialog)
{
    char text[64] = "";
    GetDlgItemTextA(dialog, IDC_NEW_PROTOCOL, text, sizeof text);
    // The chosen protocol is copied out before the loop uses the same buffer for the entries. The
    // result reads like "MODBUS TCP: [MODBUS TCP]".
    std::string offered = std::string(text) + ":";
    HWND protocols = GetDlgItem(dialog, IDC_NEW_PROTOCOL);
    for (int i = 0; i < SendMessageA(protocols, CB_GETCOUNT, 0, 0); ++i)
    {
        SendMessageA(protocols, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        offered += std::string(" [") + text + "]";
    }
    return offered;
}

// The host protocol is chosen in the dialog from those the project database describes that the chosen
// model takes, the default one at the start: the protocol of a controller that names its data by tag only
// for the Seva models that keep tags (as a conversion takes it), so a project made for it opens with that
// protocol; a model chosen after it that does not take it shows the default one.
TEST_F(OsmarinTest, NewProjectTakesTheHostProtocolChosenInTheDialogOfThoseItsModelTakes)
{
    const std::string both = "MODBUS TCP: [MODBUS TCP] [Ethernet/IP(Logix Native Tag)]";
    const std::string plain = "MODBUS TCP: [MODBUS TCP]";
    // Codes 48, 52 and 54 are offered the tag protocol too, the five others only the default one.
    // The same dialog walks through them in this order, so the list must be able to grow again
    // after a short one.
    const std::vector<std::pair<int, std::string>> offers = {
        {13, plain}, {21, plain}, {23, plain}, {36, plain}, {42, plain}, {48, both}, {52, both}, {54, both}};
    std::vector<std::string> offered;
    std::string afterRask;
    DialogDriver dialogs;
    dialogs.Queue(
        [&](CDialog& dialog)
        {
            for (const auto& offer : offers)
            {
                ChooseModel(dialog.m_hWnd, offer.first);
                offered.push_back(OfferedProtocols(dialog.m_hWnd));
            }
            // Model 54 is still selected from the loop above, so the tag protocol is in the list
            // and can be chosen.
            EXPECT_TRUE(DialogDriver::ChooseListItem(dialog.m_hWnd, IDC_NEW_PROTOCOL,
                                                     "Ethernet/IP(Logix Native Tag)"));
            // Model 38 does not take the tag protocol, so the choice falls back to the first
            // entry.
            ChooseModel(dialog.m_hWnd, 38);
            afterRask = OfferedProtocols(dialog.m_hWnd);
            ChooseModel(dialog.m_hWnd, 52);
            // Chosen again, because the step through model 38 lost it; going back to 52 does not
            // restore it. The change to 54 that follows keeps it, since both models take it.
            EXPECT_TRUE(DialogDriver::ChooseListItem(dialog.m_hWnd, IDC_NEW_PROTOCOL,
                                                     "Ethernet/IP(Logix Native Tag)"));
            ChooseModel(dialog.m_hWnd, 54);
            SetDlgItemTextA(dialog.m_hWnd, IDC_NEW_NAME, "Tagged");
            SetDlgItemTextA(dialog.m_hWnd, IDC_NEW_FOLDER, m_root.Path().c_str());
            PostMessageA(dialog.m_hWnd, WM_COMMAND, IDOK, 0);
        });
    ProjectOpenRecord record;

    EXPECT_EQ(1, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record));

    // Bounded by both lists, so a dialog that ended early is not read past its last result.
    for (size_t i = 0; i < offers.size() && i < offered.size(); ++i)
        EXPECT_EQ(offers[i].second, offered[i]) << "model " << offers[i].first;
    EXPECT_EQ(plain, afterRask) << "the tag protocol chosen, then a Rask model";
    EXPECT_EQ(54, record.m_ModelCode);
    EXPECT_STREQ("Ethernet/IP(Logix Native Tag)", record.m_ProtocolName) << "kept from one tag model to another";
    ProjectOpenRecord unknown;
    // Calls the reader directly, because the dialog offers described protocols only and could not
    // pass on this name. The project is still made, with the default protocol.
    EXPECT_EQ(1, OsmarinProjectReader::FillNewProject(52, "Other", m_root.Path().c_str(), unknown, "No Such Link"));
    EXPECT_STREQ("MODBUS TCP", unknown.m_ProtocolName) << "a protocol the database does not describe";
}

// A conversion opens its target as a new project with the record its checks filled: no dialog asks,
// the record keeps what the conversion gave it and its working folder is made; a record whose model
// has no series core is refused.
TEST_F(OsmarinTest, AConversionsTargetOpensAsANewProjectWithoutADialog)
{
    // Nothing is queued here: the driver only watches, and its list of opened dialogs must stay
    // empty.
    DialogDriver dialogs;
    ProjectOpenRecord target;
    target.m_OperationCode = RECORD_OP_CONVERSION_TARGET;
    target.m_ModelCode = 48;
    target.m_ProjectName = "Line6";
    target.m_ProtocolName = "MODBUS TCP";
    target.m_LinkFlag = 1;
    // Not created beforehand; that it exists after the request shows that the core made it. Its
    // parent, the temp folder, was made in SetUp.
    const std::string folder = m_tempFolder + "~20270102045500";
    target.m_ProjectFolder = (folder + "\\").c_str();

    EXPECT_EQ(1, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &target));
    EXPECT_TRUE(dialogs.Opened().empty()) << "nothing to ask";
    EXPECT_TRUE(IsFolder(folder));
    EXPECT_STREQ((folder + "\\").c_str(), target.m_ProjectFolder);
    EXPECT_STREQ("Line6", target.m_ProjectName);
    EXPECT_EQ(1u, target.m_LinkFlag) << "the settings the conversion chose";

    ProjectOpenRecord other = target;
    // The copy names a folder that exists by now, so the model code 99, which is not in the series
    // list, is what gets it refused.
    other.m_ModelCode = 99;
    EXPECT_EQ(0, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &other));
    EXPECT_TRUE(dialogs.Opened().empty());
}

// What the user has to change is refused with its message and the focus on its field, and nothing is
// made: a model whose series' core the installation lacks (the test programs' plug-in folder holds no
// Lobi core), an empty name, a folder that is not there.
TEST_F(OsmarinTest, NewProjectRefusesWhatCannotBeMadeWithAMessageAndTheFocusOnItsField)
{
    constexpr int kSevaModel = 52;
    constexpr int kLobiModel = 21;
    // Expected texts are fetched from the same string resources the dialog uses, so a changed
    // wording does not break the test.
    auto messageText = [](UINT number)
    {
        CString text;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    };
    const std::string missingFolder = m_root.Path() + "missing\\";
    // Each row is wrong in one thing only. OK checks model, installed core, name and folder in
    // that order and stops at the first failure, so message and focus must belong to that one
    // fault. The name of two spaces is empty once it is trimmed.
    struct Case
    {
        const char* what;
        int model;
        std::string name;
        std::string folder;
        int field;
        UINT text;
    } cases[] = {
        {"a model whose core is not installed", kLobiModel, "Plant3", m_root.Path(), IDC_NEW_MODEL,
         TXT_MSG_MODEL_NOT_BUILT},
        {"an empty name", kSevaModel, "  ", m_root.Path(), IDC_NEW_NAME, TXT_MSG_PROJECT_NAME_INVALID},
        {"a folder that is not there", kSevaModel, "Plant3", missingFolder, IDC_NEW_FOLDER,
         TXT_MSG_PROJECT_FOLDER_MISSING},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string modelName;
        int focused = 0;
        // A new driver for each case starts its count of refusals at zero.
        DialogDriver dialogs;
        dialogs.Queue(
            [&](CDialog& dialog)
            {
                HWND models = GetDlgItem(dialog.m_hWnd, IDC_NEW_MODEL);
                for (int i = 0; i < SendMessageA(models, CB_GETCOUNT, 0, 0); ++i)
                    if (SendMessageA(models, CB_GETITEMDATA, i, 0) == c.model)
                        SendMessageA(models, CB_SETCURSEL, i, 0);
                // Kept for the check below, since the message about a missing core contains the
                // model's description as the list shows it.
                modelName = DialogDriver::TextOf(dialog, IDC_NEW_MODEL);
                SetDlgItemTextA(dialog.m_hWnd, IDC_NEW_NAME, c.name.c_str());
                SetDlgItemTextA(dialog.m_hWnd, IDC_NEW_FOLDER, c.folder.c_str());
                // Sent: the refusal and its focus are done when it returns, the dialog still open.
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                focused = GetDlgCtrlID(GetFocus());
            });
        // The fixture's box counter runs on from case to case, so each case compares with the
        // count before it.
        const size_t boxesBefore = m_boxes.Count();
        ProjectOpenRecord record;

        EXPECT_EQ(0, AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record));
        EXPECT_EQ(1, dialogs.Refused()) << "OK left the dialog open";
        ASSERT_EQ(boxesBefore + 1, m_boxes.Count());
        std::string expected = messageText(c.text);
        // An empty text would mean that the string resources did not answer, and the comparison
        // below would then prove nothing.
        ASSERT_FALSE(expected.empty());
        if (c.text == TXT_MSG_MODEL_NOT_BUILT)
        {
            ASSERT_NE(std::string::npos, expected.find("%s"));
            ASSERT_FALSE(modelName.empty());
            // The 2 is the length of "%s"; the result is what Format makes of the message in the
            // dialog.
            expected.replace(expected.find("%s"), 2, modelName);
        }
        EXPECT_EQ(expected, m_boxes.Last().text);
        EXPECT_EQ(c.field, focused);
        // The dialog refuses before the reader is asked for a working folder, so nothing needs
        // cleaning up.
        EXPECT_EQ(0, WorkingFolderCount()) << "no working folder";
        EXPECT_FALSE(IsFolder(missingFolder));
    }
}

// Without an open project there is nothing to save or ask about, so closing is answered with 1
// even though no record is passed.
TEST_F(OsmarinTest, NothingIsOpenSoCloseSucceeds)
{
    EXPECT_EQ(1, AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNO, nullptr));
}
} // namespace
