// The launching program stand-in. Usage (options first, then verbs run in order):
//   Launcher.exe [/app:<program>] [/prgfile:<program file>] [/msgdata:<folder>] [/hub:<window>]
//                [/log:<file>] verb [arguments] verb [arguments] ...
// /app starts the application with "/WCFHWND:<own window>" "/PRGFILE:<program file>" and
// "/MSGDATA:<folder>" and waits for the ".hwnd" file beside the program file (named after it) to name
// the hub's window; /hub talks to a given hub window (decimal) instead. The exchange folder is
// /msgdata, by default "MSGDATA" beside this program; the log is /log, by default "Launcher.log"
// beside this program, one tab-separated line per event:
//   open <path>                 WM_OPEN_PROJECT              -> "open <result>"
//   create <descriptor file>    WM_CREATE_PROJECT (the file is copied as the request)
//   update <descriptor file>    WM_UPDATE_PROGRAM_FILE
//   modeltype <packed file>     WM_GET_MODEL_TYPE; waits for the answer: "answer ModelType=<text>"
//   tagfiles <packed> <folder>  WM_GET_TAG_FILES; "tagfiles <result>", "answer File0=<..> File1=<..>"
//   modified                    WM_VQ_PROGRAM_FILE_MODIFIED; "answer Value=True|False"
//   autosave <path>             WM_SET_AUTOSAVE_BACKUP_PATH
//   refresh <key> <value>       WM_REFRESH_CRW
//   send <number>               any message without a file;   close: WM_EXT_CLOSE
//   tageditor <n> <key> <value> asks the tag editor stand-in to send report n to the hub
//   updatedevice <fields>       WM_UPDATE_DEVICE with an item ("Name=value;..."), "Originator" WCF
//   replacedevice <items>       WM_REPLACE_DEVICE with the "|"-separated items, the first replacing the last
//   offline <path> <items>      writes an offline replacement file (pairs of old and new), sends nothing
//   wait <ms>                   answers messages for that long; waitexit <ms>: until the application ends
// Messages the application sends the launcher are logged as "received <number> <file contents>".
// The exit code is 0 when the hub was reached and every verb was known, else 1.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "LauncherSession.h"

namespace
{
std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.rfind('\\') + 1);
}

bool TakeOption(const std::string& argument, const char* name, std::string& value)
{
    std::string prefix = std::string("/") + name + ":";
    if (argument.compare(0, prefix.size(), prefix) != 0)
        return false;
    value = argument.substr(prefix.size());
    return true;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::string program;
    std::string programFile;
    std::string exchange = ProgramFolder() + "MSGDATA\\";
    std::string hub;
    std::string log = ProgramFolder() + "Launcher.log";
    int at = 1;
    for (; at < __argc; ++at)
    {
        std::string argument = __argv[at];
        if (!TakeOption(argument, "app", program) && !TakeOption(argument, "prgfile", programFile) &&
            !TakeOption(argument, "msgdata", exchange) && !TakeOption(argument, "hub", hub) &&
            !TakeOption(argument, "log", log))
            break;
    }
    LauncherSession session(exchange, log);
    if (!session.CreateWindowOfLauncher())
        return 1;
    BOOL connected = !hub.empty() ? session.UseHub(reinterpret_cast<HWND>(
                                        static_cast<uintptr_t>(strtoul(hub.c_str(), nullptr, 10))))
                                  : session.StartApplication(program, programFile, 30000);
    if (!connected)
        return 1;
    BOOL allKnown = TRUE;
    while (at < __argc)
    {
        std::string verb = __argv[at++];
        std::vector<std::string> arguments;
        for (int i = 0; i < LauncherSession::ArgumentCount(verb) && at < __argc; ++i)
            arguments.push_back(__argv[at++]);
        allKnown = session.RunVerb(verb, arguments) && allKnown;
    }
    return allKnown ? 0 : 1;
}
