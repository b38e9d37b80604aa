// A host of the outside-process link in the test process: the slot table, a hub window that offers
// every message to the link first (as the hub does) and answers the hub services the link uses,
// recording stand-ins in the slots the link talks to, and the application's state (HubHost).
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CExternalLink.h"
#include "HubHost.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace linktest
{
// A window in a slot (or in none, slot -1) that records what it receives and answers through its
// handler (0 without one).
class FakeComponent
{
public:
    using Handler = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;
    struct Received
    {
        UINT message;
        std::string note; // what the handler wrote down, such as the parameter file read
    };

    FakeComponent(ComponentSlotTable& table, int slot, Handler handler = Handler());
    ~FakeComponent();
    FakeComponent(const FakeComponent&) = delete;
    FakeComponent& operator=(const FakeComponent&) = delete;

    HWND Handle() const { return m_window; }
    int Count(UINT message) const;
    std::vector<UINT> Messages() const;
    // Notes of every received message of that number, in order.
    std::vector<std::string> Notes(UINT message) const;
    void Note(const std::string& note) { m_received.back().note = note; }
    void Clear() { m_received.clear(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    ComponentSlotTable& m_table;
    Handler m_handler;
    HWND m_window = nullptr;
    std::vector<Received> m_received;
};

class TestHubHost : public HubHost
{
public:
    explicit TestHubHost(ComponentSlotTable& table) : m_table(table) {}
    ComponentSlotTable& GetSlotTable() override { return m_table; }
    BOOL IsLaunched() const override { return launched; }
    CString GetLaunchFolder() const override { return launchFolder; }
    CString GetExchangeFolder() const override { return exchangeFolder; }
    int GetExternalRequestCode() const override { return requestCode; }
    void SetExternalRequestCode(int code) override { requestCode = code; }
    WINDOWPLACEMENT GetWindowPlacement() const override { return WINDOWPLACEMENT(); }
    BOOL IsProjectOpen() const override { return projectOpen; }
    CString GetRecentFile(int) const override { return CString(); }

    BOOL launched = FALSE;
    CString launchFolder;
    CString exchangeFolder;
    int requestCode = 0;
    BOOL projectOpen = FALSE;

private:
    ComponentSlotTable& m_table;
};

// The whole host: one per test. The exchange folder and the project database's parameter-file folder
// are one folder of the test's own; the program folder is the slot table's.
class ExternalLinkHost
{
public:
    ExternalLinkHost();
    ~ExternalLinkHost();

    // Sends to the hub window, which offers the message to the link first.
    LRESULT SendToHub(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The thread messages the link posted to the application, taken from the queue.
    struct Posted
    {
        UINT message;
        std::string text; // lParam's CString when the message carries one (deleted here)
    };
    std::vector<Posted> TakePosted();

    std::string ExchangeFile(const std::string& name) const { return exchange + name; }
    std::string Outline(const std::string& path) const; // "Root child=text child=text"
    // The items of an "IComData" answer, "key=value" each.
    std::vector<std::string> AnswerItems(const std::string& path) const;
    std::string ProgramFolder() const { return slots.Folder(); }
    // Answers window messages for the time given or until the process ends; thread messages (the
    // link's posts to the application) go to the handler, which may answer them as the application.
    void Pump(DWORD milliseconds, HANDLE process = nullptr,
              const std::function<void(const MSG&)>& onThreadMessage = std::function<void(const MSG&)>());

    SlotTableProcess slots;
    TempFolder folder;
    std::string exchange;   // with a trailing backslash
    std::string tempFolder; // what WM_HUB_GET_TEMP_FOLDER answers
    TestHubHost host;
    CExternalLink link;
    std::string tagEditorPath; // what the project database answers for the tag editor's program
    std::string singleDeviceProtocol = "Simple Serial";

    std::unique_ptr<FakeComponent> projectDatabase;
    std::unique_ptr<FakeComponent> strings;
    std::unique_ptr<FakeComponent> projectManager;
    std::unique_ptr<FakeComponent> deviceManager;
    std::unique_ptr<FakeComponent> core;
    std::unique_ptr<FakeComponent> launcher;
    std::unique_ptr<FakeComponent> tagEditor; // notes the parameter file of each message
    std::unique_ptr<FakeComponent> mainWindow;

    // What the project manager answers.
    CString projectName;
    CString projectFolder;
    CString projectPath;
    int32_t modified = 0;
    int32_t protocolKind = 1;
    CString protocolName = "MODBUS TCP";
    // What the device manager answers.
    LRESULT deviceAnswer = 0;

private:
    static LRESULT CALLBACK HubProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AnswerProjectDatabase(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AnswerTagEditor(UINT message);

    HWND m_hub = nullptr;
};

// Deletes a folder with everything below it.
void DeleteTree(const std::string& folder);
// A file of the installation folder the build made, such as "PLUGINS\\Baskel.dll".
std::string BuiltFile(const std::string& relativePath);
// Copies a file of the installation folder into a folder; the copy's path.
std::string CopyBuiltFile(const std::string& relativePath, const std::string& folder);
} // namespace linktest
