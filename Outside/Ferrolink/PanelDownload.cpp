/*
 * Turns a transfer record into a list of source paths and leaves the copying to PanelTransfer. Run
 * checks the operation code, then SourcesOf resolves the names, and the panel's folder is not
 * touched until the whole list has resolved.
 */
#include "PanelDownload.h"

#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "PanelTransfer.h"
#include "Records/Communication/CommunicationSettings.h"

PanelDownload::PanelDownload(const CString& panelFolder, HWND progressWindow)
    : m_panelFolder(panelFolder), m_progress(progressWindow)
{
}

BOOL PanelDownload::Run(const CommunicationSettings& record) const
{
    BYTE operation = record.m_TransferOperation;
    if (operation != DEVCOMM_OP_DOWNLOAD_CHOSEN && operation != DEVCOMM_OP_DOWNLOAD_CHANGED &&
        operation != DEVCOMM_OP_DOWNLOAD_ALL)
        return FALSE;
    CStringArray sources;
    if (!SourcesOf(record, sources))
        return FALSE;
    BOOL keepEarlier = operation == DEVCOMM_OP_DOWNLOAD_CHANGED;
    return PanelTransfer(m_panelFolder, m_progress).SendFiles(sources, keepEarlier);
}

BOOL PanelDownload::SourcesOf(const CommunicationSettings& record, CStringArray& sources)
{
    sources.RemoveAll();
    // One bad name fails the whole record, so a partial project is not sent. A relative name also
    // fails when the record has no project folder to join it to.
    for (int i = 0; i < record.m_ProjectFiles.GetSize(); ++i)
    {
        const CString& name = record.m_ProjectFiles[i];
        if (IsFullPath(name))
            sources.Add(name);
        else if (StaysInside(name) && !record.m_ProjectFolder.IsEmpty())
            sources.Add(record.m_ProjectFolder + name);
        else
            return FALSE;
    }
    for (int i = 0; i < record.m_RecipeFiles.GetSize(); ++i)
        sources.Add(record.m_RecipeFiles[i]);
    if (!record.m_FontFile.IsEmpty())
        sources.Add(record.m_FontFile);
    return TRUE;
}

bool PanelDownload::IsFullPath(const CString& name)
{
    // The lengths are tested before the characters are read. "C:x" is not a full path here, and
    // StaysInside then refuses it for its colon.
    return (name.GetLength() > 2 && name[1] == ':' && (name[2] == '\\' || name[2] == '/')) ||
           (name.GetLength() > 1 && name[0] == '\\' && name[1] == '\\');
}

// A name of the project folder: no drive, no root, no step up.
bool PanelDownload::StaysInside(const CString& relativeName)
{
    if (relativeName.IsEmpty() || relativeName.Find(':') >= 0 || relativeName[0] == '\\' ||
        relativeName[0] == '/')
        return false;
    // The added backslashes let one search find a step up at either end: "..\x" becomes "\..\x\"
    // and matches, while "a..b" does not.
    CString path = "\\" + relativeName + "\\";
    path.Replace('/', '\\');
    return path.Find("\\..\\") < 0;
}
