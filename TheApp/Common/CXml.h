// An XML document over MSXML's DOM (through COM): open, parse, create, save, XPath selection with
// declared prefixes, and Base64 conversion. No platform error leaves a call: each becomes the call's
// failure value (FALSE, the empty text, an empty node) and a trace line that only debug builds write.
#pragma once

#include <cstdint>
#include <map>

#include "CString.h"
#include "CXmlNode.h"
#include "CXmlNodes.h"
#include "XmlPlatform.h"

class CXml
{
public:
    // Construction
    CXml();
    ~CXml();
    CXml(const CXml&) = delete;
    CXml& operator=(const CXml&) = delete;

    // Documents: each of these first closes what was held.
    BOOL Open(LPCSTR path);
    // Opens a file that comes from outside the system: one holding a document type declaration is
    // refused (so no entity is defined or fetched), and external resources are not resolved.
    BOOL OpenWithoutDtd(LPCSTR path);
    BOOL Create(LPCSTR rootName, LPCSTR encoding, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    BOOL LoadXml(LPCSTR text);
    BOOL CreateDocument();
    // Writes in the encoding of the declaration; a null path writes to the file name.
    BOOL Save(LPCSTR path = nullptr);
    void Close();

    // Whether the file parses as an open of it would, with the file read whole once and no document kept.
    static BOOL Parses(LPCSTR path);

    // Attributes
    CString GetFileName() const { return m_fileName; }
    int32_t GetVersion() const { return m_version; }

    // Nodes
    CXmlNodePtr GetRoot();
    CXmlNodePtr CreateNode(LPCSTR name, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    void AddNamespace(LPCSTR prefix, LPCSTR namespaceUri);
    CXmlNodePtr SelectSingleNode(LPCSTR expression);
    CXmlNodesPtr SelectNodes(LPCSTR expression);

    // Base64. With a buffer, count holds its size on entry: the bytes are written only when they fit,
    // and count always answers how many there are.
    CString Base64Encode(const BYTE* bytes, DWORD count);
    BOOL Base64Decode(LPCSTR text, BYTE* buffer, DWORD& count);

private:
    BOOL OpenDocument(LPCSTR path, bool trusted);
    BOOL LoadByteArray(const VARIANT& bytes);
    HRESULT MakeDocument();
    HRESULT SetDocumentProperties();
    HRESULT SetProperty(LPCWSTR name, const VARIANT& value);
    HRESULT MakeBase64Element(XmlComRef<IXMLDOMNode>& element);
    HRESULT SaveTo(const CString& path);
    HRESULT WriteUtf16(const CString& path);
    CString DeclaredEncoding();
    friend class CXsl;

    XmlComRef<IXMLDOMDocument2> m_document;
    CString m_fileName;
    int32_t m_version;
    std::map<CString, CString> m_namespaces; // prefix -> URI, in byte order of the prefix
};
