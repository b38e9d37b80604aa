// The XML documents of the project's tag files as the device manager holds them: one per host of a
// native-tag project, one per ROC host (read on demand), the ROC default document, and the current
// document that the tag searches look at. A map entry keeps its document alive.
#pragma once

#include <map>

#include "XmlPlatform.h"

using TagDocument = XmlComRef<IXMLDOMDocument2>;

class TagDocumentTable
{
public:
    // The host's document, or null when none is held.
    IXMLDOMDocument2* HostDocument(int host) const { return Find(HostTagDocuments, host); }
    IXMLDOMDocument2* RocHostDocument(int host) const { return Find(RocHostDocuments, host); }
    // Makes the document the one the searches look at (null: none).
    void MakeCurrent(const TagDocument& document) { CurrentDocument = document; }
    void Clear();

    std::map<int, TagDocument> HostTagDocuments;
    std::map<int, TagDocument> RocHostDocuments;
    TagDocument RocDefaultDocument;
    TagDocument CurrentDocument;

private:
    static IXMLDOMDocument2* Find(const std::map<int, TagDocument>& documents, int host);
};
