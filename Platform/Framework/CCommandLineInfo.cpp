#include "CCommandLineInfo.h"

#include <cstdlib>

CCommandLineInfo::CCommandLineInfo() : m_nShellCommand(FileNew), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE)
{
}

CCommandLineInfo::~CCommandLineInfo() = default;

void CCommandLineInfo::ParseParam(const char* param, BOOL isSwitch, BOOL isLast)
{
    if (isSwitch)
        ParseSwitch(param);
    else
        ParsePlainArgument(param);

    // A file given makes the start an open, unless a server start asked for nothing to be shown.
    if (isLast && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseSwitch(const char* name)
{
    if (lstrcmpiA(name, "Embedding") == 0)
    {
        m_bRunEmbedded = TRUE;
        m_nShellCommand = FileNothing;
    }
    else if (lstrcmpiA(name, "Automation") == 0)
    {
        m_bRunAutomated = TRUE;
        m_nShellCommand = FileNothing;
    }
}

void CCommandLineInfo::ParsePlainArgument(const char* argument)
{
    if (m_strFileName.IsEmpty())
        m_strFileName = argument;
}

void AfxParseCommandLine(CCommandLineInfo& info, int count, const char* const* arguments)
{
    for (int i = 0; i < count; ++i)
    {
        const char* argument = arguments[i];
        BOOL isSwitch = argument[0] == '/' || argument[0] == '-';
        info.ParseParam(isSwitch ? argument + 1 : argument, isSwitch, i == count - 1);
    }
}

void AfxParseCommandLine(CCommandLineInfo& info)
{
    AfxParseCommandLine(info, __argc - 1, __argv + 1);
}
