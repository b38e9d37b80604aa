// The main program's command line: besides the project file, the switches with which a
// launching program starts it ("WCFHWND:", "PRGFILE:", "MSGDATA:", "SHOW:", "QOV"). A switch's
// prefix may stand anywhere in the switch; the first entry of the switch table that occurs wins.
#pragma once

#include "CCommandLineInfo.h"

#include <cstdint>

class CAppCommandLineInfo : public CCommandLineInfo
{
public:
    CAppCommandLineInfo();

    void ParseParam(const char* param, BOOL isSwitch, BOOL isLast) override;

    BOOL IsLaunched() const { return m_launched; }
    HWND GetLauncherWindow() const
    {
        return reinterpret_cast<HWND>(static_cast<uintptr_t>(m_launcherWindow));
    }
    CString GetProgramFileFolder() const { return m_programFileFolder; }
    CString GetProgramFileName() const { return m_programFileName; }
    CString GetMessageDataFolder() const { return m_messageDataFolder; }

    // The switch handlers, each given the switch with every occurrence of its prefix removed.
    void OnLauncherWindow(const CString& rest);
    void OnProgramFile(const CString& rest);
    void OnMessageData(const CString& rest);
    void ParseShowFlag(const CString& rest);
    void OnQovSwitch(const CString& rest);

private:
    void ParseSwitch(const char* param);

    int32_t m_launched;
    int32_t m_show;
    int32_t m_qov;
    uint32_t m_launcherWindow;
    CString m_programFileFolder;
    CString m_programFileName;
    CString m_messageDataFolder;

    friend class CAppCommandLineInfoTest;
};
