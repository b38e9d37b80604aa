// Text input through the outside text-conversion program: the owner's text and font go into two
// exchange files of the project folder ("CodexaInfo.txt", a 60-byte LOGFONTA, and "MBCS.txt", the
// text's bytes), the program starts on a worker thread that waits for its end, and the program's
// answer comes back to the named window as WM_COPYDATA of kind 1.
//
// One receiver serves every owner (dialog, sheet, page). All launches share the two files of the
// project folder, so one runs at a time: a start while one runs is refused. The worker takes copies
// of the text and font, so the owner may go while the program runs, and posts WM_LAUNCH_ENDED to the
// window when the program has ended. An answer is taken only while the launch for the window that
// receives it runs; no more than the bytes sent are read, the text ends at the first zero and keeps at
// most 3750 bytes, cut before a double-byte character whose second byte would be lost. The program
// path is quoted, so a folder with blanks cannot name another program.
#pragma once
#include <windows.h>

#include "CString.h"

class CWinThread;

class CTextInputReceiver
{
public:
    static constexpr int kLongestText = 3750;
    static constexpr ULONG_PTR kTextAnswer = 1;
    // Posted to the launch's window once its program has ended (or could not start); wParam 1 when
    // it ran.
    static constexpr UINT WM_LAUNCH_ENDED = WM_APP + 0x172;

    CTextInputReceiver() = delete;

    // Starts the program for the window with copies of the text and the font; the Windows-font
    // switch is 1 for a Windows font, 0 for a panel font. The caller does not wait. Null while another
    // launch runs.
    static CWinThread* Start(HWND window, int windowsFont, const CString& text, const LOGFONTA& font);
    // TRUE and the answer's text when the message is an answer of this receiver's running launch
    // for that window.
    static BOOL Take(HWND window, const COPYDATASTRUCT* data, CString& text);
    // Whether a launch for the window is still running.
    static bool IsRunning(HWND window);
    // Whether any launch runs.
    static bool IsAnyRunning();

    // The folder below which "PLUGINS\Codexa.exe" lies; the running program's folder while empty.
    static void SetProgramFolder(const CString& folder);

    // The bytes up to the first zero, at most the limit, cut at a whole character of the code page.
    static CString CutAtWholeCharacter(const char* bytes, size_t length, size_t limit = kLongestText,
                                       UINT codePage = CP_ACP);
    // The program's command line for the window, the switch and the project folder.
    static CString CommandLine(const CString& programFolder, HWND window, int windowsFont,
                               const CString& projectFolder);
    // The folder as the front of a file path: a backslash added where it has no separator at its end,
    // so that the project folder's answer with or without one names files inside it.
    static CString FolderPrefix(const CString& folder);
    // Writes both exchange files into the folder (empty: the current folder); FALSE when one fails.
    static bool WriteExchangeFiles(const CString& folder, const CString& text, const LOGFONTA& font);

private:
    struct Launches;
    struct Job;
    static UINT RunWorker(LPVOID parameter);
    static Launches& RunningLaunches();
};
