// Starts the external tag editor and keeps what the hub knows of it: its window (SLOT_TAG_EDITOR)
// and whether its start-up parameters went out. The program learns the name of a ".hwnd" file and a
// named mutex; it holds the mutex until it has written its window handle into that file.
// Safe to run on a start-up thread of its own: it reaches the hub and the components by message.
#pragma once
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "CString.h"

class HubHost;

class TagEditorStarter
{
public:
    // Construction
    TagEditorStarter();
    ~TagEditorStarter();
    TagEditorStarter(const TagEditorStarter&) = delete;
    TagEditorStarter& operator=(const TagEditorStarter&) = delete;
    void Attach(HWND hubWindow, HubHost* host);

    // Attributes
    HWND GetWindow() const { return m_window; }
    BOOL IsStarted() const { return m_started; }
    // At most how long the start waits for the program to make its mutex, and then for the program
    // to release it.
    void SetTimings(DWORD settleMilliseconds, DWORD readyLimitMilliseconds);

    // Operations
    // Starts the program and sends its start-up parameters; TRUE once they went out. FALSE, with no
    // slot and nothing sent, when the program cannot be started or does not get ready in time.
    BOOL Launch();
    // Launch in two halves. The first asks the project database for the program and names the
    // window file; run it on the hub's thread, since a start thread's request would wait until that
    // thread handles messages again. The second starts the program named and waits for it, on any
    // thread.
    void Prepare();
    BOOL LaunchPrepared();
    // Asks a tag editor this object started to close, then forgets it.
    void Close();
    // Cuts a start that is still waiting for the program short, from any thread: the start fails and
    // the program it started, which has been given nothing yet, is ended here at once. The exit does
    // this rather than wait for a tag editor still coming up.
    void CancelStart();

private:
    struct StartedProgram
    {
        HANDLE process = nullptr;
        DWORD processId = 0;
    };

    struct PreparedStart
    {
        CString program;
        CString stamp;
        CString windowFile;
        CString parameters;
    };

    static PreparedStart PreparedFor(HubHost& host);
    BOOL LaunchWith(const PreparedStart& prepared);
    BOOL StartProgram(const CString& program, const CString& parameters, StartedProgram& started) const;
    // The started program is held here while the start waits for it, so that a cancel can end it;
    // a program that got ready is taken back first, and FALSE then means the start was cancelled.
    void HoldWaitingProgram(HANDLE process);
    BOOL TakeBackWaitingProgram();
    BOOL WaitUntilReady(const CString& stamp, const StartedProgram& started) const;
    BOOL WaitForProgramMutex(const CString& name, HANDLE process, HANDLE& mutex) const;
    BOOL WaitForInputReady(HANDLE process) const;
    // WAIT_OBJECT_0 when the object was signalled, WAIT_TIMEOUT, or WAIT_ABANDONED_0 + 1 when the
    // start was cancelled.
    DWORD WaitOrCancel(HANDLE object, DWORD milliseconds) const;
    BOOL Cancelled() const;
    HWND ReadWindowFile(const CString& path) const;
    BOOL IsWindowOf(HWND window, DWORD processId) const;
    void SendStartupParameters() const;

    HWND m_hubWindow = nullptr;
    HubHost* m_host = nullptr;
    DWORD m_settleMilliseconds = 5000;
    DWORD m_readyLimitMilliseconds = 30000;
    std::atomic<HWND> m_window{nullptr};
    std::atomic<int32_t> m_started{0};
    HANDLE m_cancel = nullptr; // manual-reset event, set by CancelStart
    PreparedStart m_prepared;  // written by Prepare before the start thread reads it
    std::mutex m_waitingLock;  // guards m_waitingProcess between the start and a cancel
    HANDLE m_waitingProcess = nullptr;
};
