/*
 * Looks a host up without adding an entry for an unknown one, and drops both maps and both single
 * documents together, so that Clear leaves no current document to search.
 */
#include "TagDocumentTable.h"

IXMLDOMDocument2* TagDocumentTable::Find(const std::map<int, TagDocument>& documents, int host)
{
    const auto found = documents.find(host);
    return found == documents.end() ? nullptr : found->second.Get();
}

void TagDocumentTable::Clear()
{
    HostTagDocuments.clear();
    RocHostDocuments.clear();
    RocDefaultDocument.Release();
    CurrentDocument.Release();
}
