#include "LauncherSession.h"

#include "Records/Devices/DeviceAllocationFiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CXml.h"

namespace
{
const char kClassName[] = "VQLauncherStandIn";
const char kTagEditorClass[] = "VQTagEditorStandIn";
constexpr DWORD kAnswerLimit = 60000; // generous: a loaded machine starts the program slowly

// The launcher's side of the link uses the fixed numbers only, as an outside program would.
enum : UINT
{
    OpenProject = 6025,
    CreateProject = 6026,
    ExtClose = 6029,
    UpdateDevice = 6034,
    RefreshCrossReference = 6044,
    GetTagFiles = 6047,
    SetAutosaveBackupPath = 6049,
    GetModelType = 6051,
    UpdateProgramFile = 6054,
    ReplaceDevice = 6055,
    ProgramFileModified = 6058,
};

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// "name=text" for every child of the root (for an answer "IComData": key=value of every item).
std::string Describe(const std::string& path, std::string* root = nullptr)
{
    CXml document;
    if (!document.Open(path.c_str()))
        return "(no file)";
    CXmlNodePtr top = document.GetRoot();
    if (root != nullptr)
        *root = static_cast<LPCSTR>(top->GetName());
    std::string text;
    auto append = [&text](const CString& name, const CString& value)
    {
        if (!text.empty())
            text += '\t';
        text += std::string(static_cast<LPCSTR>(name)) + "=" + static_cast<LPCSTR>(value);
    };
    if (top->GetName() == "IComData")
    {
        CXmlNodesPtr items = document.SelectNodes("AssociatedData/item");
        for (int i = 0; i < items->GetCount(); ++i)
        {
            CXmlNodePtr item = items->GetItem(i);
            append(item->SelectSingleNode("key/string")->GetValue(""),
                   item->SelectSingleNode("value/string")->GetValue(""));
        }
        return text;
    }
    CXmlNodesPtr children = top->GetChildren();
    for (int i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(i);
        CString value;
        child->_GetValue(value);
        append(child->GetName(), value);
    }
    return text;
}

std::string Decimal(uintptr_t value)
{
    return std::to_string(static_cast<unsigned long>(value));
}
} // namespace

LauncherSession::LauncherSession(const std::string& exchangeFolder, const std::string& logPath)
    : m_exchangeFolder(exchangeFolder), m_logPath(logPath)
{
    if (!m_exchangeFolder.empty() && m_exchangeFolder.back() != '\\')
        m_exchangeFolder += '\\';
    CreateDirectoryA(m_exchangeFolder.c_str(), nullptr);
}

LauncherSession::~LauncherSession()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
    if (m_application != nullptr)
        CloseHandle(m_application);
}

BOOL LauncherSession::CreateWindowOfLauncher()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &LauncherSession::WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    m_window = CreateWindowA(kClassName, "Launcher", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 300,
                             200, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (m_window == nullptr)
        return FALSE;
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return TRUE;
}

BOOL LauncherSession::StartApplication(const std::string& program, const std::string& programFile,
                                       DWORD limitMilliseconds)
{
    size_t slash = programFile.rfind('\\');
    std::string name = programFile.substr(slash == std::string::npos ? 0 : slash + 1);
    std::string folder = slash == std::string::npos ? std::string() : programFile.substr(0, slash + 1);
    size_t dot = name.rfind('.');
    std::string windowFile = folder + name.substr(0, dot) + ".hwnd";
    DeleteFileA(windowFile.c_str());

    std::string exchange = m_exchangeFolder.substr(0, m_exchangeFolder.size() - 1);
    std::string commandLine = "\"" + program +
                              "\" \"/WCFHWND:" + Decimal(reinterpret_cast<uintptr_t>(m_window)) +
                              "\" \"/PRGFILE:" + programFile + "\" \"/MSGDATA:" + exchange + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
    {
        Log("start\tfailed\t" + program);
        return FALSE;
    }
    CloseHandle(process.hThread);
    m_application = process.hProcess;
    for (DWORD waited = 0; waited < limitMilliseconds; waited += 100)
    {
        std::string text = ReadWholeFile(windowFile);
        HWND hub = reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoul(text.c_str(), nullptr, 16)));
        if (hub != nullptr && IsWindow(hub))
        {
            m_hub = hub;
            Log("start\t" + Decimal(reinterpret_cast<uintptr_t>(hub)));
            return TRUE;
        }
        if (WaitForSingleObject(m_application, 0) == WAIT_OBJECT_0)
            break;
        PumpFor(100);
    }
    Log("start\tno hub window");
    return FALSE;
}

BOOL LauncherSession::UseHub(HWND hub)
{
    m_hub = IsWindow(hub) ? hub : nullptr;
    return m_hub != nullptr;
}

std::string LauncherSession::RequestFile(const char* request, const char* ending) const
{
    return m_exchangeFolder + request + ending;
}

BOOL LauncherSession::WriteRequest(const char* request, const std::string& value, const std::string& key,
                                   const char* ending) const
{
    CXml document;
    if (!document.Create("IComString", "utf-8"))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    root->NewChild("Key")->_SetValue(key.c_str());
    root->NewChild("Value")->_SetValue(value.c_str());
    return document.Save(RequestFile(request, ending).c_str());
}

LRESULT LauncherSession::Send(UINT message)
{
    return m_hub != nullptr ? SendMessageA(m_hub, message, 0, 0) : 0;
}

namespace
{
struct VerbShape
{
    const char* name;
    size_t arguments;
};
const VerbShape kVerbs[] = {
    {"open", 1},      {"create", 1},   {"update", 1},   {"modeltype", 1}, {"tagfiles", 2},
    {"modified", 0},  {"autosave", 1}, {"refresh", 2},  {"send", 1},      {"close", 0},
    {"tageditor", 3}, {"wait", 1},     {"waitexit", 1}, {"updatedevice", 1}, {"replacedevice", 1},
    {"offline", 2},
};
} // namespace

int LauncherSession::ArgumentCount(const std::string& verb)
{
    for (const VerbShape& known : kVerbs)
    {
        if (verb == known.name)
            return static_cast<int>(known.arguments);
    }
    return -1;
}

BOOL LauncherSession::RunVerb(const std::string& verb, const std::vector<std::string>& arguments)
{
    int count = ArgumentCount(verb);
    if (count < 0 || arguments.size() < static_cast<size_t>(count))
    {
        Log("verb\tunknown or short\t" + verb);
        return FALSE;
    }
    LRESULT result = 0;
    if (verb == "open" || verb == "autosave")
    {
        WriteRequest(verb == "open" ? "WM_OPEN_PROJECT" : "WM_SET_AUTOSAVE_BACKUP_PATH", arguments[0]);
        result = Send(verb == "open" ? OpenProject : SetAutosaveBackupPath);
    }
    else if (verb == "create" || verb == "update")
    {
        const char* request = verb == "create" ? "WM_CREATE_PROJECT" : "WM_UPDATE_PROGRAM_FILE";
        CopyFileA(arguments[0].c_str(), RequestFile(request).c_str(), FALSE);
        result = Send(verb == "create" ? CreateProject : UpdateProgramFile);
    }
    else if (verb == "modeltype")
    {
        WriteRequest("WM_GET_MODEL_TYPE", arguments[0]);
        result = Send(GetModelType);
        if (WaitForAnswer(RequestFile("WM_GET_MODEL_TYPE"), "IComData", kAnswerLimit))
            LogAnswer(RequestFile("WM_GET_MODEL_TYPE"));
    }
    else if (verb == "tagfiles")
    {
        WriteRequest("WM_GET_TAG_FILES", arguments[0]);
        // The second request file carries the receiving folder.
        WriteRequest("WM_GET_TAG_FILES", arguments[1], "", ".WParam.xml");
        result = Send(GetTagFiles);
        if (WaitForAnswer(RequestFile("WM_GET_TAG_FILES"), "IComData", kAnswerLimit))
            LogAnswer(RequestFile("WM_GET_TAG_FILES"));
    }
    else if (verb == "modified")
    {
        result = Send(ProgramFileModified);
        LogAnswer(RequestFile("WM_VQ_PROGRAM_FILE_MODIFIED"));
    }
    else if (verb == "refresh")
    {
        WriteRequest("WM_REFRESH_CRW", arguments[1], arguments[0]);
        result = Send(RefreshCrossReference);
    }
    else if (verb == "updatedevice")
    {
        DeviceAllocationFiles::WriteItem(RequestFile("WM_UPDATE_DEVICE").c_str(),
                                         DeviceAllocationFiles::ParseFields(arguments[0].c_str()), "WCF");
        result = Send(UpdateDevice);
    }
    else if (verb == "replacedevice")
    {
        DeviceAllocationFiles::WriteReplacementList(RequestFile("WM_REPLACE_DEVICE").c_str(),
                                                    DeviceAllocationFiles::ParseItems(arguments[0].c_str()));
        result = Send(ReplaceDevice);
    }
    else if (verb == "offline")
        result = DeviceAllocationFiles::WriteOfflineReplacement(
            arguments[0].c_str(), DeviceAllocationFiles::ParseItems(arguments[1].c_str()));
    else if (verb == "send")
        result = Send(static_cast<UINT>(strtoul(arguments[0].c_str(), nullptr, 10)));
    else if (verb == "close")
        result = Send(ExtClose);
    else if (verb == "tageditor")
    {
        HWND tagEditor = FindWindowA(kTagEditorClass, nullptr);
        std::string command = arguments[0] + "\t" + arguments[1] + "\t" + arguments[2];
        COPYDATASTRUCT data = {0, static_cast<DWORD>(command.size()), const_cast<char*>(command.data())};
        result = tagEditor ? SendMessageA(tagEditor, WM_COPYDATA, reinterpret_cast<WPARAM>(m_window),
                                          reinterpret_cast<LPARAM>(&data))
                           : 0;
    }
    else if (verb == "wait")
        PumpFor(strtoul(arguments[0].c_str(), nullptr, 10));
    else if (verb == "waitexit")
        result = WaitForExit(strtoul(arguments[0].c_str(), nullptr, 10));
    Log(verb + "\t" + std::to_string(static_cast<long>(result)));
    return TRUE;
}

// An answer is written over the request: it is there once the file's root has the answer's name.
BOOL LauncherSession::WaitForAnswer(const std::string& path, const char* root, DWORD limitMilliseconds)
{
    for (DWORD waited = 0;; waited += 50)
    {
        std::string found;
        Describe(path, &found);
        if (found == root)
            return TRUE;
        if (waited >= limitMilliseconds)
        {
            Log("answer\tnone\t" + path);
            return FALSE;
        }
        PumpFor(50);
    }
}

void LauncherSession::LogAnswer(const std::string& path) const
{
    Log("answer\t" + Describe(path));
}

BOOL LauncherSession::WaitForExit(DWORD limitMilliseconds)
{
    if (m_application == nullptr)
        return FALSE;
    for (DWORD waited = 0; waited <= limitMilliseconds; waited += 50)
    {
        if (WaitForSingleObject(m_application, 0) == WAIT_OBJECT_0)
            return TRUE;
        PumpFor(50);
    }
    return FALSE;
}

void LauncherSession::PumpFor(DWORD milliseconds)
{
    DWORD start = GetTickCount();
    do
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

LRESULT CALLBACK LauncherSession::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<LauncherSession*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr && message >= 6025 && message <= 6120)
    {
        self->OnReceived(message);
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// What the application sends the launching program: the program file changed, a refresh relayed.
void LauncherSession::OnReceived(UINT message)
{
    std::string line = "received\t" + std::to_string(message);
    if (message == ProgramFileModified)
        line += "\t" + Describe(RequestFile("WM_VQ_PROGRAM_FILE_MODIFIED"));
    else if (message == RefreshCrossReference)
        line += "\t" + Describe(RequestFile("WM_REFRESH_CRW"));
    Log(line);
}

void LauncherSession::Log(const std::string& line) const
{
    FILE* file = fopen(m_logPath.c_str(), "ab");
    if (file == nullptr)
        return;
    fprintf(file, "%s\r\n", line.c_str());
    fclose(file);
}
