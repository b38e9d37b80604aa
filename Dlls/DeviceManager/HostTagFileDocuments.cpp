#include "HostTagFileDocuments.h"

#include <objbase.h>

#include "ControllerTagText.h"
#include "HostTagFileName.h"

IXMLDOMNode* HostTagFileDocuments::DocumentOf(int32_t host)
{
    if (host < 0 || host >= ControllerTagText::kHostCount)
        return nullptr;
    auto found = m_documents.find(host);
    if (found == m_documents.end())
    {
        const CString pathBase = m_pathBase ? m_pathBase() : CString();
        if (pathBase.IsEmpty())
            return nullptr;
        XmlComRef<IXMLDOMDocument2> document = Load(HostTagFileName(pathBase, host));
        if (document.IsNull())
            return nullptr;
        found = m_documents.emplace(host, document).first;
    }
    return found->second.Get();
}

bool HostTagFileDocuments::Save(int32_t host, const CString& path)
{
    auto found = m_documents.find(host);
    return found != m_documents.end() && SaveBeside(found->second.Get(), path);
}

XmlComRef<IXMLDOMDocument2> HostTagFileDocuments::Load(const CString& path)
{
    CoInitialize(nullptr);
    XmlComRef<IXMLDOMDocument2> document;
    for (LPCWSTR progId : {L"Msxml2.DOMDocument.6.0", L"Msxml2.DOMDocument.3.0"})
    {
        if (SUCCEEDED(XmlCreateByProgId(progId, __uuidof(IXMLDOMDocument2),
                                        reinterpret_cast<void**>(document.Out()))) &&
            !document.IsNull())
            break;
    }
    if (document.IsNull())
        return document;
    document->put_async(VARIANT_FALSE);
    XmlBstr source(static_cast<LPCSTR>(path));
    VARIANT location;
    location.vt = VT_BSTR;
    location.bstrVal = source;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (document->load(location, &loaded) != S_OK || loaded != VARIANT_TRUE)
        document.Release();
    return document;
}

bool HostTagFileDocuments::SaveBeside(IXMLDOMDocument2* document, const CString& path)
{
    if (document == nullptr || path.IsEmpty())
        return false;
    const CString beside = path + ".new";
    XmlBstr target(static_cast<LPCSTR>(beside));
    VARIANT destination;
    destination.vt = VT_BSTR;
    destination.bstrVal = target;
    if (FAILED(document->save(destination)))
    {
        DeleteFileA(beside);
        return false;
    }
    if (!MoveFileExA(beside, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        DeleteFileA(beside);
        return false;
    }
    return true;
}
