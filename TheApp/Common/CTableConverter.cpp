#include "CTableConverter.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Records/Fonts/CFontEntryList.h"
#include "WholeFileWriter.h"
#include "SlotTable.h"

namespace
{
CString RunningProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    CString folder = path;
    return folder.Left(folder.ReverseFind('\\') + 1);
}
} // namespace

CTableConverter::CTableConverter(const CString& programFolder, DWORD waitMs)
    : m_programFolder(programFolder.IsEmpty() ? RunningProgramFolder() : programFolder), m_waitMs(waitMs)
{
}

bool CTableConverter::WriteCodePageInfo(const CString& path)
{
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    CString text;
    for (int i = 0; i < fonts.GetSize(); ++i)
    {
        const FontEntry& font = *fonts.GetAt(i);
        text.AppendFormat("%d=%d\r\n", static_cast<int>(font.m_FontNumber), static_cast<int>(font.m_FontValue));
    }
    return WholeFileWriter::Write(path, static_cast<LPCSTR>(text), static_cast<uint32_t>(text.GetLength()));
}

CString CTableConverter::CommandLine(const CString& sourcePath, const CString& workFolder) const
{
    CString line;
    line.Format("\"%sPLUGINS\\Codexa\" -FROMTB:%d -IMPORTUNICODEFILE:\"%s\" -IMPORTUNICODEPROJ:\"%s\"",
                static_cast<LPCSTR>(m_programFolder), 0, static_cast<LPCSTR>(sourcePath),
                static_cast<LPCSTR>(workFolder));
    return line;
}

bool CTableConverter::Run(const CString& sourcePath, const CString& workFolder) const
{
    DWORD exitCode = 1;
    return Launch(CommandLine(sourcePath, workFolder), &exitCode) == Outcome::ENDED && exitCode == 0;
}

CString CTableConverter::MessageImportCommandLine(HWND window, const CString& filePath,
                                                  const CString& projectFolder) const
{
    // A quote, or a backslash before the closing quote, would end the quoted path early.
    for (const CString* path : {&filePath, &projectFolder, &m_programFolder})
        if (path->Find('"') >= 0 || (path != &m_programFolder && path->Right(1) == "\\"))
            return CString();
    CString line;
    line.Format("\"%sPLUGINS\\Codexa.exe\" -WINHANDLE:%lu -FROMTB:1 -IMPORTUNICODEFILE:\"%s\" "
                "-IMPORTUNICODEPROJ:\"%s\"",
                static_cast<LPCSTR>(m_programFolder), static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window)),
                static_cast<LPCSTR>(filePath), static_cast<LPCSTR>(projectFolder));
    return line;
}

CTableConverter::Outcome CTableConverter::Launch(CString commandLine, DWORD* exitCode) const
{
    if (commandLine.IsEmpty())
        return Outcome::NOT_STARTED;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, commandLine.GetBuffer(commandLine.GetLength()), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process))
        return Outcome::NOT_STARTED;
    Outcome outcome = Outcome::ENDED;
    if (WaitForSingleObject(process.hProcess, m_waitMs) != WAIT_OBJECT_0)
    {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, m_waitMs);
        outcome = Outcome::TIMED_OUT;
    }
    if (exitCode != nullptr)
        GetExitCodeProcess(process.hProcess, exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return outcome;
}
