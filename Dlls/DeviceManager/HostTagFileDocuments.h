// Host tag documents read on first use from the host tag files beside the project ("%s.Host%d.tag"
// of the project's folder and name), kept in the manager's document table beside those its tag-file
// requests load, until cleared. A file that is missing or does not parse gives no document, and is
// tried again on the next use.
#pragma once

#include <functional>
#include <map>

#include "HostTagDocuments.h"
#include "TagDocumentTable.h"

class HostTagFileDocuments : public HostTagDocuments
{
public:
    // pathBase answers the project folder and name; empty when no project is open.
    HostTagFileDocuments(std::function<CString()> pathBase, TagDocumentTable& table)
        : m_pathBase(std::move(pathBase)), m_documents(table.HostTagDocuments)
    {
    }

    IXMLDOMNode* DocumentOf(int32_t host) override;
    bool Save(int32_t host, const CString& path) override;
    void Clear() override { m_documents.clear(); }

    static XmlComRef<IXMLDOMDocument2> Load(const CString& path);
    static bool SaveBeside(IXMLDOMDocument2* document, const CString& path);

private:
    std::function<CString()> m_pathBase;
    std::map<int, TagDocument>& m_documents;
};
