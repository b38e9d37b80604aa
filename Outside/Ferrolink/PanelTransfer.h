// Sends files to the folder that stands for a panel: they are copied into a staging folder first
// and only a complete copy replaces the panel's "FILES" folder, so a failed transfer leaves the
// previous one in place. Reports each file and the share done to the progress window.
#pragma once
#include <windows.h>

#include "CString.h"
#include "CStringArray.h"

class PanelTransfer
{
public:
    // construction: the panel's folder (trailing backslash) and the progress window, or null.
    PanelTransfer(const CString& panelFolder, HWND progressWindow);

    // operations
    // Copies every listed file, or folder with its content, under its own name; TRUE when all were
    // copied and now form the panel's "FILES" folder. An empty list, a missing source or a name listed
    // twice fails. keepEarlier: the earlier files stay beside the new ones, a new one replacing its
    // namesake.
    BOOL SendFiles(const CStringArray& files, BOOL keepEarlier = FALSE);
    // The folder that holds the files of the last complete transfer.
    CString FilesFolder() const;

    // Deletes a folder with everything in it; TRUE when it is gone.
    static BOOL RemoveTree(const CString& folder);

private:
    BOOL CopyPath(const CString& source, const CString& target);
    BOOL CopyFolder(const CString& source, const CString& target);
    // Puts the staging folder in place of the files folder; the old one comes back on failure.
    BOOL Swap(const CString& staged);
    void RecoverInterruptedSwap() const;
    void Report(WPARAM command, LPARAM value) const;

    CString m_panelFolder;
    HWND m_progress;
};
