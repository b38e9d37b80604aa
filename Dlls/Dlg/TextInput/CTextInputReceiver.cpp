#include "TextInput/CTextInputReceiver.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "CWinThread.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageParam.h"
#include "ProgramFolder.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

static_assert(sizeof(LOGFONTA) == 60, "CodexaInfo.txt holds one packed 60-byte LOGFONTA");

// The windows whose launches run, one entry per running program, and the program folder.
struct CTextInputReceiver::Launches
{
    std::mutex lock;
    std::vector<HWND> windows;
    CString programFolder;
};

// What a worker needs, copied at the start so that the owner may go.
struct CTextInputReceiver::Job
{
    HWND window = nullptr;
    int windowsFont = 0;
    CString text;
    LOGFONTA font = {};
    CString programFolder;
};

namespace
{
bool WriteWhole(const CString& path, const void* bytes, size_t length)
{
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool written = length == 0 || std::fwrite(bytes, 1, length, file) == length;
    return std::fclose(file) == 0 && written;
}
} // namespace

CTextInputReceiver::Launches& CTextInputReceiver::RunningLaunches()
{
    static Launches launches;
    return launches;
}

void CTextInputReceiver::SetProgramFolder(const CString& folder)
{
    Launches& launches = RunningLaunches();
    std::lock_guard<std::mutex> guard(launches.lock);
    launches.programFolder = folder;
}

CString CTextInputReceiver::CutAtWholeCharacter(const char* bytes, size_t length, size_t limit, UINT codePage)
{
    size_t end = 0;
    while (end < length && bytes[end] != '\0')
    {
        const size_t size = ::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[end])) ? 2 : 1;
        if (end + size > limit || end + size > length || (size == 2 && bytes[end + 1] == '\0'))
            break;
        end += size;
    }
    return CString(bytes, static_cast<int>(end));
}

CString CTextInputReceiver::CommandLine(const CString& programFolder, HWND window, int windowsFont,
                                        const CString& projectFolder)
{
    CString line;
    line.Format("\"%sPLUGINS\\Codexa.exe\" -WINHANDLE:%ld -ISWINFONT:%d -FILEPATH:\"%sCodexaInfo.txt\" "
                "-MSGFILE:\"%sMBCS.txt\"",
                static_cast<LPCSTR>(programFolder), static_cast<long>(reinterpret_cast<LONG_PTR>(window)),
                windowsFont, static_cast<LPCSTR>(FolderPrefix(projectFolder)),
                static_cast<LPCSTR>(FolderPrefix(projectFolder)));
    return line;
}

CString CTextInputReceiver::FolderPrefix(const CString& folder)
{
    if (folder.IsEmpty())
        return folder;
    const char last = folder[folder.GetLength() - 1];
    return last == '\\' || last == '/' ? folder : folder + "\\";
}

bool CTextInputReceiver::WriteExchangeFiles(const CString& folder, const CString& text, const LOGFONTA& font)
{
    const CString prefix = FolderPrefix(folder);
    if (!WriteWhole(prefix + "CodexaInfo.txt", &font, sizeof font))
        return false;
    const CString exchanged = CutAtWholeCharacter(text, static_cast<size_t>(text.GetLength()));
    return WriteWhole(prefix + "MBCS.txt", static_cast<LPCSTR>(exchanged), static_cast<size_t>(exchanged.GetLength()));
}

CWinThread* CTextInputReceiver::Start(HWND window, int windowsFont, const CString& text, const LOGFONTA& font)
{
    Launches& launches = RunningLaunches();
    auto* job = new Job;
    job->window = window;
    job->windowsFont = windowsFont;
    job->text = text;
    job->font = font;
    {
        std::lock_guard<std::mutex> guard(launches.lock);
        if (!launches.windows.empty())
        {
            delete job;
            return nullptr;
        }
        job->programFolder = launches.programFolder.IsEmpty() ? MainProgramFolder() : launches.programFolder;
        launches.windows.push_back(window);
    }
    CWinThread* thread = AfxBeginThread(RunWorker, job);
    if (thread == nullptr)
    {
        std::lock_guard<std::mutex> guard(launches.lock);
        launches.windows.pop_back();
        delete job;
    }
    return thread;
}

UINT CTextInputReceiver::RunWorker(LPVOID parameter)
{
    std::unique_ptr<Job> job(static_cast<Job*>(parameter));
    CString folder;
    SendToProjectManager(WM_PM_GET_PROJECT_FOLDER, 0, Ptr(folder));
    UINT started = 0;
    if (WriteExchangeFiles(folder, job->text, job->font))
    {
        CString commandLine = CommandLine(job->programFolder, job->window, job->windowsFont, folder);
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        if (::CreateProcessA(nullptr, commandLine.GetBuffer(commandLine.GetLength()), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &process))
        {
            ::WaitForSingleObject(process.hProcess, INFINITE);
            ::CloseHandle(process.hProcess);
            ::CloseHandle(process.hThread);
            started = 1;
        }
        commandLine.ReleaseBuffer();
    }
    {
        Launches& launches = RunningLaunches();
        std::lock_guard<std::mutex> guard(launches.lock);
        std::vector<HWND>& windows = launches.windows;
        for (auto it = windows.begin(); it != windows.end(); ++it)
            if (*it == job->window)
            {
                windows.erase(it);
                break;
            }
    }
    ::PostMessageA(job->window, WM_LAUNCH_ENDED, started, 0);
    return started;
}

bool CTextInputReceiver::IsAnyRunning()
{
    Launches& launches = RunningLaunches();
    std::lock_guard<std::mutex> guard(launches.lock);
    return !launches.windows.empty();
}

bool CTextInputReceiver::IsRunning(HWND window)
{
    Launches& launches = RunningLaunches();
    std::lock_guard<std::mutex> guard(launches.lock);
    for (HWND running : launches.windows)
        if (running == window)
            return true;
    return false;
}

BOOL CTextInputReceiver::Take(HWND window, const COPYDATASTRUCT* data, CString& text)
{
    if (data == nullptr || data->dwData != kTextAnswer || !IsRunning(window))
        return FALSE;
    if (data->lpData == nullptr || data->cbData == 0)
    {
        text.Empty();
        return TRUE;
    }
    text = CutAtWholeCharacter(static_cast<const char*>(data->lpData), data->cbData);
    return TRUE;
}
