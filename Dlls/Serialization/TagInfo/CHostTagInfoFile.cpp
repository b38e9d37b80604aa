#include "TagInfo/CHostTagInfoFile.h"

CHostTagInfoFile::CHostTagInfoFile() : CTagInfoFile(false) {}

BOOL CHostTagInfoFile::WriteStationFile(const CString& path, int hostNumber)
{
    CXml document;
    if (!CreateDocument(document))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    if (root->IsEmpty())
        return FALSE;
    CString number;
    number.Format("%d", hostNumber);
    if (hostNumber != kNoStation && !AppendText(*root, document, "StationNo", number))
        return FALSE;
    number.Format("%d", m_ChangedFile);
    if (!AppendText(*root, document, "ChangedFile", number) || !AppendEntries(document, *root))
        return FALSE;
    return document.Save(path);
}
