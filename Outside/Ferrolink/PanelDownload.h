// The download of a transfer record into the folder that stands for its panel: the record's files
// (names relative to its project folder, or full paths), its extra files and its font file.
// Operation 2 sends what changed since the last download, so the panel keeps its earlier files beside
// the new ones; operations 1 and 3 send the project whole in place of them.
#pragma once
#include <windows.h>

#include "CString.h"
#include "CStringArray.h"

class CommunicationSettings;

class PanelDownload
{
public:
    // construction: the panel's folder (trailing backslash) and the progress window, or null.
    PanelDownload(const CString& panelFolder, HWND progressWindow);

    // operations
    // TRUE when every file of the record reached the panel; a failed download leaves the panel's
    // earlier files as they were.
    BOOL Run(const CommunicationSettings& record) const;

    // The record's files as source paths; FALSE when a relative name could reach outside the
    // project folder.
    static BOOL SourcesOf(const CommunicationSettings& record, CStringArray& sources);

private:
    static bool IsFullPath(const CString& name);
    static bool StaysInside(const CString& relativeName);

    CString m_panelFolder;
    HWND m_progress;
};
