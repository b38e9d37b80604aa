#include "TagInfo/CRocTagInfoFile.h"

#include <windows.h>

CRocTagInfoFile::CRocTagInfoFile() : CTagInfoFile(false) {}

CString CRocTagInfoFile::HostFileName(const CString& pathBase, int hostNumber)
{
    CString name;
    name.Format("%s.host%d.tag", static_cast<LPCSTR>(pathBase), hostNumber);
    return name;
}

BOOL CRocTagInfoFile::CreateHostFiles(const CString& pathBase)
{
    BOOL allWritten = TRUE;
    for (int host = 0; host < kHostCount; ++host)
    {
        CString path = HostFileName(pathBase, host);
        if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES && !WriteHostFile(path, host))
            allWritten = FALSE;
    }
    return allWritten;
}

BOOL CRocTagInfoFile::WriteHostFile(const CString& path, int hostNumber)
{
    CXml document;
    if (!CreateDocument(document))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    CString station;
    station.Format("%d", hostNumber);
    CString changed;
    changed.Format("%d", m_ChangedFile);
    if (root->IsEmpty() || !AppendText(*root, document, "StationNo", station) ||
        !AppendText(*root, document, "ChangedFile", changed))
        return FALSE;
    CXmlNodePtr scopes = document.CreateNode("Scopes");
    CXmlNodePtr scope = document.CreateNode("Scope");
    if (scopes->IsEmpty() || scope->IsEmpty() || !scope->SetAttribute("id", "CONTROLLER"))
        return FALSE;
    scopes->AttachChild(scope);
    root->AttachChild(scopes);
    return AppendEntries(document, *root) && document.Save(path);
}

BOOL CRocTagInfoFile::CreateInternalFile(const CString& path)
{
    CXml document;
    if (!CreateDocument(document))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    CString changed;
    changed.Format("%d", m_ChangedFile);
    if (root->IsEmpty() || !AppendText(*root, document, "ChangedFile", changed) ||
        !AppendEntries(document, *root))
        return FALSE;
    return document.Save(path);
}
