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

private:
    CString m_programFolder;
    DWORD m_waitMs;
};
