/*
 * Plays the surroundings of the external link inside the test process, so that the link can be
 * driven by real window messages. A message sent to the hub window goes to the link first, and
 * what the link leaves is answered here from the host's public fields. The link's own requests
 * reach FakeComponent windows through the slot table; each records the message and then lets its
 * handler answer. Posts to the application's thread wait in the queue until TakePosted or Pump
 * removes them. Everything runs on one thread, so handlers read the fields as the test last set
 * them.
 */
#include "ExternalLinkFixture.h"

#include <map>

#include "CStringArray.h"
#include "CXml.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "TestWindowClass.h"

namespace
{
const char kFakeClass[] = "ExternalLinkTestComponent";
const char kHubClass[] = "ExternalLinkTestHub";

// The sender passes the address of its own CString and waits for the answer, so writing through
// this pointer hands the text back. The object stays the sender's.
CString* Text(LPARAM value)
{
    return reinterpret_cast<CString*>(value);
}

// Only the link's posts carry a path; a message left in the queue by another test is not touched.
bool CarriesPath(const MSG& message)
{
    // TakePosted casts lParam to a CString and deletes it, so a message accepted here must really
    // own one; a null lParam is ruled out for the same reason.
    return message.lParam != 0 && (message.message == WM_APPTHREAD_EXTERNAL_OPEN_PROJECT ||
                                   message.message == WM_APPTHREAD_READ_MODEL_TYPE);
}

// The parameter files of the messages the tag editor receives, as the tag editor knows them.
const std::map<UINT, std::string> kTagEditorFiles = {
    {6030, "WM_ADD_FILE"},         {6032, "WM_SET_PATH"},
    {6033, "WM_SET_WORKING_PATH"}, {6035, "WM_PARENT_HWND"},
    {6039, "WM_CAPTION"},          {6043, "WM_SET_LANGUAGE"},
    {6044, "WM_REFRESH_CRW"},      {6068, "WM_IMPORT_FILE"},
    {6073, "WM_CLEAR_ABTAG_FILE"}, {6075, "WM_ABTAG_DELETE_CONFIRMATION"},
};
} // namespace

namespace linktest
{
void DeleteTree(const std::string& folder)
{
    // Works with or without a trailing backslash: \"C:\\T\\\" and \"C:\\T\" both search
    // \"C:\\T\\*\". For a folder that does not exist the search finds nothing and the final
    // removal simply fails.
    std::string base = folder;
    if (!base.empty() && base.back() == '\\')
        base.pop_back();
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((base + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            std::string name = found.cFileName;
            // These two entries name the folder itself and its parent; following them would
            // recurse without end and delete outside the tree.
            if (name == "." || name == "..")
                continue;
            std::string path = base + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                DeleteTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(find, &found));
        // An open search keeps the folder in use, so it is closed before the folder is removed.
        // Removal also needs the folder to be empty, hence the files and subfolders go first.
        FindClose(find);
    }
    RemoveDirectoryA(base.c_str());
}

std::string BuiltFile(const std::string& relativePath)
{
    return InstalledFile(relativePath);
}

std::string CopyBuiltFile(const std::string& relativePath, const std::string& folder)
{
    // For \"PLUGINS\\Baskel.dll\" this gives \"Baskel.dll\". Without a backslash rfind returns
    // npos, and npos + 1 wraps to 0, which keeps the whole name.
    std::string name = relativePath.substr(relativePath.rfind('\\') + 1);
    // Creates the last level of the path alone and fails harmlessly when the folder is already
    // there. The folder name must not be empty, as its last character is read next.
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string target = folder + (folder.back() == '\\' ? "" : "\\") + name;
    CopyFileA(BuiltFile(relativePath).c_str(), target.c_str(), FALSE);
    return target;
}

// --- FakeComponent

FakeComponent::FakeComponent(ComponentSlotTable& table, int slot, Handler handler)
    : m_table(table), m_handler(std::move(handler))
{
    // Messages sent during creation arrive before the object's pointer is stored in the window, so
    // WindowProc finds null and leaves them to the default procedure.
    m_window = CreateTestWindow(kFakeClass, &FakeComponent::WindowProc, HWND_MESSAGE, 0);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (slot >= 0)
        m_table.RegisterSlot(slot, m_window);
}

FakeComponent::~FakeComponent()
{
    // The slot is cleared first, so the table does not keep the handle of a destroyed window. The
    // messages of the destruction itself lie below WM_USER and are not recorded.
    m_table.UnregisterSlot(m_window);
    DestroyWindow(m_window);
}

LRESULT CALLBACK FakeComponent::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<FakeComponent*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // The close request is recorded rather than carried out: it stands for the main window's.
    if (self == nullptr || (message < WM_USER && message != WM_CLOSE))
        return DefWindowProcA(window, message, wParam, lParam);
    // Recorded before the handler runs, because Note writes to the last entry. A handler must
    // therefore make its note before anything sends this same window another message.
    self->m_received.push_back({message, std::string()});
    return self->m_handler ? self->m_handler(message, wParam, lParam) : 0;
}

int FakeComponent::Count(UINT message) const
{
    int count = 0;
    for (const Received& received : m_received)
        count += received.message == message ? 1 : 0;
    return count;
}

std::vector<UINT> FakeComponent::Messages() const
{
    std::vector<UINT> messages;
    for (const Received& received : m_received)
        messages.push_back(received.message);
    return messages;
}

// Messages without a note contribute an empty string, so the result is as long as Count for the
// same number.
std::vector<std::string> FakeComponent::Notes(UINT message) const
{
    std::vector<std::string> notes;
    for (const Received& received : m_received)
    {
        if (received.message == message)
            notes.push_back(received.note);
    }
    return notes;
}

// --- ExternalLinkHost

ExternalLinkHost::ExternalLinkHost() : host(slots.Table())
{
    TakePosted(); // whatever earlier tests left for the application's thread
    // The trailing backslash is needed: ExchangeFile appends the file name directly.
    exchange = folder.Path() + "MSGDATA\\";
    CreateDirectoryA(exchange.c_str(), nullptr);
    tempFolder = folder.Path() + "Temp\\";
    CreateDirectoryA(tempFolder.c_str(), nullptr);
    host.exchangeFolder = exchange.c_str();

    m_hub = CreateTestWindow(kHubClass, &ExternalLinkHost::HubProc, HWND_MESSAGE, 0);
    SetWindowLongPtrA(m_hub, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    slots.Table().RegisterSlot(SLOT_HUB, m_hub);
    link.Attach(m_hub, &host);

    // The handlers capture the host and read its fields when a message arrives, so a test may
    // change projectName or deviceAnswer at any time after construction.
    ComponentSlotTable& table = slots.Table();
    projectDatabase = std::make_unique<FakeComponent>(table, SLOT_PROJECT_DB,
                                                      [this](UINT m, WPARAM w, LPARAM l)
                                                      { return AnswerProjectDatabase(m, w, l); });
    strings = std::make_unique<FakeComponent>(table, SLOT_STRING_RESOURCES,
                                              [](UINT m, WPARAM w, LPARAM l)
                                              {
                                                  if ((m != WM_STR_GET_UI_TEXT && m != WM_STR_GET_MESSAGE_TEXT) || l == 0)
                                                      return LRESULT(0);
                                                  // The text shows which table was asked and for which
                                                  // id: 12 gives \"UI12\" or \"MSG12\".
                                                  Text(l)->Format(m == WM_STR_GET_UI_TEXT ? "UI%u" : "MSG%u",
                                                                  static_cast<unsigned>(w));
                                                  return LRESULT(1);
                                              });
    projectManager = std::make_unique<FakeComponent>(table, SLOT_PROJECT_MANAGER,
                                                     [this](UINT m, WPARAM w, LPARAM l)
                                                     { return AnswerProjectManager(m, w, l); });
    deviceManager = std::make_unique<FakeComponent>(table, SLOT_DEVICE_MANAGER,
                                                    [this](UINT, WPARAM, LPARAM) { return deviceAnswer; });
    // Core and launcher have no handler: they record what they receive and answer 0.
    core = std::make_unique<FakeComponent>(table, SLOT_CORE);
    launcher = std::make_unique<FakeComponent>(table, SLOT_LAUNCHER);
    tagEditor = std::make_unique<FakeComponent>(
        table, SLOT_TAG_EDITOR, [this](UINT m, WPARAM, LPARAM) { return AnswerTagEditor(m); });
    // Sits in no slot; the link gets its handle by sending WM_HUB_GET_MAIN_WINDOW to the hub.
    mainWindow = std::make_unique<FakeComponent>(table, -1);
}

ExternalLinkHost::~ExternalLinkHost()
{
    // Frees the texts carried by posts that the test did not collect.
    TakePosted();
    // The link is closed while the hub and the components can still answer it; they are destroyed
    // afterwards, and the slot table, declared first, outlives them all.
    link.CloseTagEditor();
    slots.Table().UnregisterSlot(m_hub);
    // HubProc still passes the messages of this destruction to the link, so the window must go
    // before the members do.
    DestroyWindow(m_hub);
}

LRESULT CALLBACK ExternalLinkHost::HubProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<ExternalLinkHost*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    // The link has the first say on every message. When it takes one, its result is final and the
    // services below are not reached.
    if (self->link.HandleMessage(message, wParam, lParam, &result))
        return result;
    switch (message)
    {
    case WM_HUB_REGISTER_SLOT:
        return self->slots.Table().RegisterSlot(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_HUB_UNREGISTER_SLOT:
        return self->slots.Table().UnregisterSlot(reinterpret_cast<HWND>(lParam));
    case WM_HUB_GET_TEMP_FOLDER:
        *Text(lParam) = self->tempFolder.c_str();
        // A test that empties tempFolder makes the hub answer 0, as if it had no folder to offer.
        return self->tempFolder.empty() ? 0 : 1;
    case WM_HUB_DELETE_FOLDER:
        // Really deletes the tree, and does so before answering, so the folder's absence can be
        // checked as soon as the call returns.
        DeleteTree(static_cast<LPCSTR>(*Text(lParam)));
        return 1;
    case WM_HUB_GET_MAIN_WINDOW:
        *reinterpret_cast<HWND*>(lParam) = self->mainWindow->Handle();
        return 1;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT ExternalLinkHost::AnswerProjectDatabase(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PDB_GET_EXCHANGE_FOLDER:
        *Text(lParam) = exchange.c_str();
        return 1;
    case WM_PDB_GET_TAG_EDITOR_PATH:
        *Text(lParam) = tagEditorPath.c_str();
        return 1;
    case WM_PDB_GET_CONFIG_PATH:
        *Text(lParam) = "C:\\Config\\";
        return 1;
    case WM_PDB_GET_LANGUAGE:
        *Text(lParam) = "EN";
        return 1;
    // The protocol name comes as a CString in wParam and the verdict goes out through lParam; the
    // return value merely says that the question was answered. With the initial values, \"MODBUS
    // TCP\" against \"Simple Serial\", the verdict is 0.
    case WM_PDB_IS_SINGLE_DEVICE_PROTOCOL:
        *reinterpret_cast<int32_t*>(lParam) =
            *reinterpret_cast<CString*>(wParam) == singleDeviceProtocol.c_str();
        return 1;
    case WM_PDB_GET_CSV_FILE_NAME:
        *Text(lParam) = "Tags.csv";
        return 1;
    case WM_PDB_GET_PROJECT_EXTENSIONS:
        // Adds to the sender's array and does not clear what it already holds.
        reinterpret_cast<CStringArray*>(lParam)->Add("prj");
        return 1;
    default:
        return 0;
    }
}

LRESULT ExternalLinkHost::AnswerProjectManager(UINT message, WPARAM, LPARAM lParam)
{
    switch (message)
    {
    case WM_PM_GET_PROJECT_NAME:
        *Text(lParam) = projectName;
        return 1;
    case WM_PM_GET_PROJECT_FOLDER:
        *Text(lParam) = projectFolder;
        return 1;
    case WM_PM_GET_PROJECT_SETTINGS:
    case WM_PM_GET_PROJECT_INFO:
    {
        // Both requests fill the same five fields; they differ in whether lParam points to the
        // settings themselves or to a bundle that contains them. The reference makes the
        // assignments land in the sender's record.
        ProjectSettings& settings = message == WM_PM_GET_PROJECT_INFO
                                        ? reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings
                                        : *reinterpret_cast<ProjectSettings*>(lParam);
        settings.m_ProjectName = projectName;
        settings.m_ProjectFolder = projectFolder;
        settings.m_ProjectPath = projectPath;
        settings.m_ProtocolName = protocolName;
        settings.m_TagProtocolKind = protocolKind;
        return 1;
    }
    case WM_PM_IS_MODIFIED:
        *reinterpret_cast<int32_t*>(lParam) = modified;
        return 1;
    case WM_PM_SET_COPY_FOLDER:
        // Stored with the message just recorded, so a test can read the folder back through Notes.
        projectManager->Note(static_cast<LPCSTR>(*Text(lParam)));
        return 1;
    case WM_PM_PING:
        return 1;
    default:
        return 0;
    }
}

// Reads the parameter file at once, as the program would: the next message writes over it.
LRESULT ExternalLinkHost::AnswerTagEditor(UINT message)
{
    // Message 6032, for example, is read from WM_SET_PATH.LParam.xml in the exchange folder. A
    // message that is not in the table is still recorded and answered with 1, but its note stays
    // empty.
    auto file = kTagEditorFiles.find(message);
    if (file != kTagEditorFiles.end())
        tagEditor->Note(Outline(ExchangeFile(file->second + ".LParam.xml")));
    return 1;
}

// Flattens an XML file into one line that a test can compare: a root A with a child B holding 1
// becomes \"A B=1\". Just the root's direct children are listed. A file that cannot be opened
// gives a fixed text, so it shows up in the comparison.
std::string ExternalLinkHost::Outline(const std::string& path) const
{
    CXml document;
    if (!document.Open(path.c_str()))
        return "(not loaded)";
    CXmlNodePtr root = document.GetRoot();
    std::string outline = static_cast<LPCSTR>(root->GetName());
    CXmlNodesPtr children = root->GetChildren();
    for (int i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(i);
        CString text;
        child->_GetValue(text);
        outline += std::string(" ") + static_cast<LPCSTR>(child->GetName()) + "=" + static_cast<LPCSTR>(text);
    }
    return outline;
}

void ExternalLinkHost::Pump(DWORD milliseconds, HANDLE process,
                            const std::function<void(const MSG&)>& onThreadMessage)
{
    DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is
    // 0x20, or 32 ms.
    while (GetTickCount() - start < milliseconds)
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            // A message without a window has no procedure to be dispatched to, so it goes to the
            // callback. Pump does not free a text carried in lParam; that is left to the callback.
            if (message.hwnd == nullptr)
            {
                if (onThreadMessage)
                    onThreadMessage(message);
            }
            else
                DispatchMessageA(&message);
        }
        DWORD handles = process ? 1 : 0;
        // Waits at most 20 ms, so the time limit is checked regularly. With a process,
        // WAIT_OBJECT_0 means that it ended and input gives the next value up. Without one there
        // are no handles and input itself gives WAIT_OBJECT_0, which is why process is tested too.
        // Messages that arrive during the last wait stay in the queue.
        if (MsgWaitForMultipleObjects(handles, &process, FALSE, 20, QS_ALLINPUT) == WAIT_OBJECT_0 && process)
            return;
    }
}

std::vector<std::string> ExternalLinkHost::AnswerItems(const std::string& path) const
{
    std::vector<std::string> items;
    CXml document;
    // A file that cannot be opened and one with a different root both give an empty list, the same
    // as an answer without items.
    if (!document.Open(path.c_str()) || document.GetRoot()->GetName() != "IComData")
        return items;
    CXmlNodesPtr nodes = document.SelectNodes("AssociatedData/item");
    for (int i = 0; i < nodes->GetCount(); ++i)
    {
        CXmlNodePtr item = nodes->GetItem(i);
        items.push_back(std::string(static_cast<LPCSTR>(item->SelectSingleNode("key/string")->GetValue(""))) +
                        "=" + static_cast<LPCSTR>(item->SelectSingleNode("value/string")->GetValue("")));
    }
    return items;
}

LRESULT ExternalLinkHost::SendToHub(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The hub window belongs to the calling thread, so HubProc runs directly and has finished when
    // this returns; addresses of local variables can be passed.
    return SendMessageA(m_hub, message, wParam, lParam);
}

std::vector<ExternalLinkHost::Posted> ExternalLinkHost::TakePosted()
{
    std::vector<Posted> posted;
    MSG message;
    // The handle value -1 limits the search to messages posted to the thread itself; messages for
    // windows stay queued for Pump.
    while (PeekMessageA(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE))
    {
        Posted entry{message.message, std::string()};
        if (CarriesPath(message))
        {
            // Takes over the CString that came with the post, so it is deleted once its text has
            // been copied.
            std::unique_ptr<CString> text(reinterpret_cast<CString*>(message.lParam));
            entry.text = static_cast<LPCSTR>(*text);
        }
        posted.push_back(entry);
    }
    return posted;
}
} // namespace linktest
