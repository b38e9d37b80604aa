#include "TagEditorStarter.h"

#include <shellapi.h>

#include <cstdlib>

#include "CTime.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "HubHost.h"
#include "Contracts/Hub/HubMessages.h"
#include "ParameterFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
CString FromDatabase(UINT request)
{
    CString text;
    SendToSlot(SLOT_PROJECT_DB, request, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}

void SendWithParameterFile(UINT message, LPCSTR key, LPCSTR value)
{
    WriteParameterFile(ExternalMessageFileName(message) + kLParamFileEnding, key, value);
    SendToSlot(SLOT_TAG_EDITOR, message, 0, 0);
}
} // namespace

namespace
{
const DWORD kCancelled = WAIT_ABANDONED_0 + 1;
} // namespace

TagEditorStarter::TagEditorStarter() : m_cancel(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
}

TagEditorStarter::~TagEditorStarter()
{
    if (m_cancel != nullptr)
        CloseHandle(m_cancel);
}

void TagEditorStarter::CancelStart()
{
    std::lock_guard<std::mutex> lock(m_waitingLock);
    if (m_cancel != nullptr)
        SetEvent(m_cancel);
    if (m_waitingProcess != nullptr)
        TerminateProcess(m_waitingProcess, 1);
}

void TagEditorStarter::HoldWaitingProgram(HANDLE process)
{
    std::lock_guard<std::mutex> lock(m_waitingLock);
    m_waitingProcess = process;
    // A cancel between the program's start and this found nothing to end.
    if (Cancelled())
        TerminateProcess(process, 1);
}

BOOL TagEditorStarter::TakeBackWaitingProgram()
{
    std::lock_guard<std::mutex> lock(m_waitingLock);
    m_waitingProcess = nullptr;
    return !Cancelled();
}

BOOL TagEditorStarter::Cancelled() const
{
    return m_cancel != nullptr && WaitForSingleObject(m_cancel, 0) == WAIT_OBJECT_0;
}

DWORD TagEditorStarter::WaitOrCancel(HANDLE object, DWORD milliseconds) const
{
    if (m_cancel == nullptr)
        return WaitForSingleObject(object, milliseconds);
    HANDLE both[2] = {object, m_cancel};
    const DWORD waited = WaitForMultipleObjects(2, both, FALSE, milliseconds);
    if (waited == WAIT_OBJECT_0 + 1)
        return kCancelled;
    return waited == WAIT_ABANDONED_0 ? WAIT_OBJECT_0 : waited;
}

void TagEditorStarter::Attach(HWND hubWindow, HubHost* host)
{
    m_hubWindow = hubWindow;
    m_host = host;
}

void TagEditorStarter::SetTimings(DWORD settleMilliseconds, DWORD readyLimitMilliseconds)
{
    m_settleMilliseconds = settleMilliseconds;
    m_readyLimitMilliseconds = readyLimitMilliseconds;
}

BOOL TagEditorStarter::Launch()
{
    return m_host != nullptr && LaunchWith(PreparedFor(*m_host));
}

void TagEditorStarter::Prepare()
{
    if (m_host != nullptr)
        m_prepared = PreparedFor(*m_host);
}

BOOL TagEditorStarter::LaunchPrepared()
{
    return m_host != nullptr && LaunchWith(m_prepared);
}

TagEditorStarter::PreparedStart TagEditorStarter::PreparedFor(HubHost& host)
{
    PreparedStart prepared;
    prepared.program = FromDatabase(WM_PDB_GET_TAG_EDITOR_PATH);
    prepared.stamp = CTime::GetCurrentTime().Format("%Y%m%d%H%M%S");
    prepared.windowFile = host.GetExchangeFolder() + "\\" + prepared.stamp + ".hwnd";
    // The quote comes before the blank: the program receives one argument that begins with it.
    prepared.parameters = "\" /EXEPATH:" + prepared.windowFile + "\"";
    return prepared;
}

BOOL TagEditorStarter::LaunchWith(const PreparedStart& prepared)
{
    StartedProgram started;
    if (Cancelled() || !StartProgram(prepared.program, prepared.parameters, started))
        return FALSE;
    m_window = nullptr;
    HoldWaitingProgram(started.process);
    BOOL ready = WaitForInputReady(started.process) && WaitUntilReady(prepared.stamp, started);
    // A cancel up to here has ended the program already.
    ready = TakeBackWaitingProgram() && ready;
    if (ready)
    {
        HWND window = ReadWindowFile(prepared.windowFile);
        // Only a live window of the program just started may take the slot: the file is outside input.
        if (IsWindowOf(window, started.processId))
        {
            m_window = window;
            SendMessageA(m_hubWindow, WM_HUB_REGISTER_SLOT, SLOT_TAG_EDITOR,
                         reinterpret_cast<LPARAM>(window));
        }
        SendStartupParameters();
        if (m_host->IsLaunched())
            SendToSlot(SLOT_TAG_EDITOR, WM_TCE_UPDATE, 0, 0);
        m_started = 1;
    }
    else
        DeleteFileA(prepared.windowFile);
    CloseHandle(started.process);
    return ready;
}

BOOL TagEditorStarter::StartProgram(const CString& program, const CString& parameters,
                                    StartedProgram& started) const
{
    if (program.IsEmpty())
        return FALSE;
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    // No error box: the start may run on a thread of its own before any window shows.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = "open";
    info.lpFile = program;
    info.lpParameters = parameters;
    info.nShow = SW_HIDE;
    if (!ShellExecuteExA(&info) || info.hProcess == nullptr)
        return FALSE;
    started.process = info.hProcess;
    started.processId = GetProcessId(info.hProcess);
    return TRUE;
}

// The program's first wait for input, in short slices so that a cancel is seen; FALSE only when
// the start was cancelled.
BOOL TagEditorStarter::WaitForInputReady(HANDLE process) const
{
    const DWORD sliceMilliseconds = 20;
    const DWORD begin = GetTickCount();
    while (GetTickCount() - begin < m_readyLimitMilliseconds)
    {
        if (Cancelled())
            return FALSE;
        if (WaitForInputIdle(process, sliceMilliseconds) != WAIT_TIMEOUT)
            break;
    }
    return !Cancelled();
}

// The program makes the mutex, owned, before it becomes ready for input and releases it once its
// ".hwnd" file is written. A mutex of ours made before the program's would leave the program's unowned,
// so the start first waits for the program's to exist (at most the settle time) and then for its
// release (at most the ready limit). A program that never releases it fails the start.
BOOL TagEditorStarter::WaitUntilReady(const CString& stamp, const StartedProgram& started) const
{
    CString name = "TCE" + stamp;
    HANDLE mutex = nullptr;
    if (!WaitForProgramMutex(name, started.process, mutex))
        return FALSE;
    if (mutex == nullptr)
        mutex = CreateMutexA(nullptr, FALSE, name);
    if (mutex == nullptr)
        return FALSE;
    const DWORD waited = WaitOrCancel(mutex, m_readyLimitMilliseconds);
    const BOOL taken = waited == WAIT_OBJECT_0;
    if (taken)
        ReleaseMutex(mutex);
    CloseHandle(mutex);
    return taken;
}

// FALSE when the program ended first or the start was cancelled. Otherwise TRUE, with the program's mutex opened, or with none
// when the settle time passed without it.
BOOL TagEditorStarter::WaitForProgramMutex(const CString& name, HANDLE process, HANDLE& mutex) const
{
    const DWORD pollMilliseconds = 10;
    DWORD begin = GetTickCount();
    for (;;)
    {
        mutex = OpenMutexA(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, name);
        if (mutex != nullptr)
            return TRUE;
        DWORD elapsed = GetTickCount() - begin;
        if (elapsed >= m_settleMilliseconds)
            return TRUE;
        DWORD pause = m_settleMilliseconds - elapsed < pollMilliseconds ? m_settleMilliseconds - elapsed
                                                                         : pollMilliseconds;
        if (WaitOrCancel(process, pause) != WAIT_TIMEOUT)
            return FALSE;
    }
}

HWND TagEditorStarter::ReadWindowFile(const CString& path) const
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    char text[11] = {};
    DWORD read = 0;
    BOOL ok = ReadFile(file, text, 10, &read, nullptr);
    CloseHandle(file);
    DeleteFileA(path);
    if (!ok)
        return nullptr;
    text[read] = '\0';
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoul(text, nullptr, 10)));
}

BOOL TagEditorStarter::IsWindowOf(HWND window, DWORD processId) const
{
    if (window == nullptr || !IsWindow(window))
        return FALSE;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner == processId ? TRUE : FALSE;
}

void TagEditorStarter::SendStartupParameters() const
{
    SendWithParameterFile(WM_SET_PATH, "ConfigPath", FromDatabase(WM_PDB_GET_CONFIG_PATH));
    SendWithParameterFile(WM_SET_LANGUAGE, "Language", FromDatabase(WM_PDB_GET_LANGUAGE));
    CString caption;
    FetchUiText(TXT_UI_TAG_EDITOR_CAPTION, caption);
    SendWithParameterFile(WM_CAPTION, "Caption", caption);
    CString parent;
    parent.Format("%ld", static_cast<long>(reinterpret_cast<uintptr_t>(m_hubWindow)));
    SendWithParameterFile(WM_PARENT_HWND, "Parent", parent);
}

void TagEditorStarter::Close()
{
    HWND window = m_window.exchange(nullptr);
    if (window == nullptr)
        return;
    SendMessageA(window, WM_EXT_CLOSE, 0, 0);
    SendMessageA(window, WM_SHUTDOWN, 0, 0);
}
