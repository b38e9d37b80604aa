/*
 * Turns command-line arguments into member values. ParseParam passes an argument to the base class
 * first and, if it is a switch, on to ParseSwitch. That looks up a prefix in a table and calls the
 * matching handler with the remaining text. The program file handler shares m_strFileName with the
 * base class.
 */
#include "CAppCommandLineInfo.h"

#include "MessageBox.h"

namespace
{
struct SwitchEntry
{
    char prefix[30];
    void (CAppCommandLineInfo::*handler)(const CString& rest);
};

// The order matters: a switch holding several prefixes goes to the first entry that occurs.
const SwitchEntry kSwitches[] = {
    {"WCFHWND:", &CAppCommandLineInfo::OnLauncherWindow}, {"PRGFILE:", &CAppCommandLineInfo::OnProgramFile},
    {"MSGDATA:", &CAppCommandLineInfo::OnMessageData},    {"SHOW:", &CAppCommandLineInfo::ParseShowFlag},
    {"QOV", &CAppCommandLineInfo::OnQovSwitch},
};

const char kQovArgument[] = "QOV";
} // namespace

CAppCommandLineInfo::CAppCommandLineInfo() : m_launched(0), m_show(0), m_qov(0), m_launcherWindow(0)
{
    OnProgramFile("");
    // Leaves the folder as a single backslash, not empty, until a switch supplies one.
    OnMessageData("");
    m_qov = 0;
}

void CAppCommandLineInfo::ParseParam(const char* param, BOOL isSwitch, BOOL isLast)
{
    CCommandLineInfo::ParseParam(param, isSwitch, isLast);
    if (isSwitch)
        ParseSwitch(param);
    // Tested after the base class has stored a plain argument as the file name; clearing it keeps
    // the word from being taken for a project file.
    if (m_strFileName == kQovArgument)
    {
        m_qov = 1;
        m_strFileName.Empty();
    }
}

void CAppCommandLineInfo::ParseSwitch(const char* param)
{
    CString argument(param);
    for (const SwitchEntry& entry : kSwitches)
    {
        if (argument.Find(entry.prefix) < 0)
            continue;
        argument.Replace(entry.prefix, "");
        (this->*entry.handler)(argument);
        return;
    }
}

// The leading decimal digits; none give 0, and the start still counts as launched.
void CAppCommandLineInfo::OnLauncherWindow(const CString& rest)
{
    // Unsigned, so a number too large wraps: "4294967297" gives 1.
    uint32_t handle = 0;
    for (int i = 0; i < rest.GetLength() && rest[i] >= '0' && rest[i] <= '9'; ++i)
        handle = handle * 10 + static_cast<uint32_t>(rest[i] - '0');
    m_launcherWindow = handle;
    m_launched = 1;
}

// "C:\Jobs\Line.v2.prj" gives folder "C:\Jobs\" and name "Line.v2"; without a backslash the folder
// is empty.
void CAppCommandLineInfo::OnProgramFile(const CString& rest)
{
    m_strFileName = rest;
    int lastBackslash = rest.ReverseFind('\\');
    m_programFileFolder = rest.Left(lastBackslash + 1);
    CString name = rest.Mid(lastBackslash + 1);
    int lastDot = name.ReverseFind('.');
    m_programFileName = lastDot < 0 ? name : name.Left(lastDot);
}

void CAppCommandLineInfo::OnMessageData(const CString& rest)
{
    m_messageDataFolder = rest + "\\";
}

// Case is ignored, and any other text leaves the flag unchanged.
void CAppCommandLineInfo::ParseShowFlag(const CString& rest)
{
    if (rest.CompareNoCase("True") == 0)
        m_show = 1;
    else if (rest.CompareNoCase("False") == 0)
        m_show = 0;
}

void CAppCommandLineInfo::OnQovSwitch(const CString&)
{
    m_qov = 1;
    AfxMessageBox("QOV SET", MB_OK);
}
