// Where the device-communication stand-in keeps what it sent to a panel: no panel can be reached
// from here, so each target has a folder "<program folder>PANEL\<target>\" that stands for it. The
// target's name comes from the record: the serial port's name, "USB", the panel's IP address, or
// "<master IP>_<slave number>" for a slave station.
#pragma once
#include "CString.h"

class CommunicationSettings;

class PanelFolder
{
public:
    // construction: the folder that holds one folder per panel (trailing backslash).
    explicit PanelFolder(const CString& panelsRoot);

    // attributes
    // The target's folder with a trailing backslash; empty when the record names no target or a
    // name that could step outside the panels' folder.
    CString FolderFor(const CommunicationSettings& settings) const;
    // The target's name, unchecked; empty when the record names none.
    static CString TargetName(const CommunicationSettings& settings);
    // TRUE for a name of letters, digits, '.', '-' and '_' that is not only points.
    static BOOL IsSafeName(const CString& name);

private:
    CString m_root;
};
