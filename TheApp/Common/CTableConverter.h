// The outside text converter of UTF-16 tables: writes the code-page exchange file from the project's
// character sets, starts "PLUGINS\Codexa" with the table and the exchange folder (both quoted), and
// waits for it a bounded time. Only a converter that ended with exit code 0 counts as done.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CTableConverter
{
public:
    static constexpr DWORD DEFAULT_WAIT_MS = 60000;

    // programFolder: where "PLUGINS" lies, with a trailing backslash; empty for the running program's.
    explicit CTableConverter(const CString& programFolder = CString(), DWORD waitMs = DEFAULT_WAIT_MS);

    // "language=code page" lines, CR LF ended, from the font manager's character sets; false when the
    // file cannot be written.
    static bool WriteCodePageInfo(const CString& path);
    // The command line of one conversion.
    CString CommandLine(const CString& sourcePath, const CString& workFolder) const;
    // True when the converter started, ended within the wait and answered 0; a converter still running
    // after the wait is ended.
    bool Run(const CString& sourcePath, const CString& workFolder) const;

    // The message import's form: the importing dialog's window, "-FROMTB:1", the UTF-16 message file
    // and the project folder (without its trailing backslash, which would escape the closing quote).
    // Empty when a path holds a double quote or ends in a backslash: quoting could not keep either from
    // changing the command.
    CString MessageImportCommandLine(HWND window, const CString& filePath, const CString& projectFolder) const;
    enum class Outcome
    {
        NOT_STARTED,
        ENDED,
        TIMED_OUT // and ended by the caller
    };
    // Starts a command line of the forms above and waits for it the bounded time.
    Outcome Launch(CString commandLine, DWORD* exitCode = nullptr) const;

private:
    CString m_programFolder;
    DWORD m_waitMs;
};
