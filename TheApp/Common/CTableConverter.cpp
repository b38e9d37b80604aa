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
    CString commandLine = CommandLine(sourcePath, workFolder);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, commandLine.GetBuffer(commandLine.GetLength()), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process))
        return false;
    DWORD exitCode = 1;
    if (WaitForSingleObject(process.hProcess, m_waitMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode == 0;
}
