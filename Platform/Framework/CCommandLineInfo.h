// The program's command line as a record: the project file to open and how the program was
// started. ParseCommandLine hands each argument to ParseParam in order, switches (begun with
// '/' or '-') without their first character; a derived record adds switches of its own.
#pragma once

#include "CString.h"

class FRAMEWORK_API CCommandLineInfo
{
public:
    enum ShellCommand
    {
        FileNew,
        FileOpen,
        FileNothing
    };

    // construction
    CCommandLineInfo();
    virtual ~CCommandLineInfo();

    // overridables
    // One argument: the switch without its '/' or '-' when isSwitch, else the plain argument.
    virtual void ParseParam(const char* param, BOOL isSwitch, BOOL isLast);

    // attributes
    CString m_strFileName;        // the first plain argument
    ShellCommand m_nShellCommand; // FileOpen once a file name was given
    BOOL m_bRunEmbedded;          // "Embedding" switch
    BOOL m_bRunAutomated;         // "Automation" switch

private:
    void ParseSwitch(const char* name);
    void ParsePlainArgument(const char* argument);
};

// Splits the process's command line (msvcrt's argument vector, without the program path) and
// hands every argument to info.ParseParam.
FRAMEWORK_API void AfxParseCommandLine(CCommandLineInfo& info);

// The same for a given argument vector; arguments[0] is the first argument, not the program.
FRAMEWORK_API void AfxParseCommandLine(CCommandLineInfo& info, int count, const char* const* arguments);
