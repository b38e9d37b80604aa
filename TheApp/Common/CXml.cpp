#include "CXml.h"

#include "XmlDeclaration.h"

#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
// The DOM document classes in the order they are tried, with the version each stands for.
struct DocumentClass
{
    LPCWSTR progId;
    int32_t version;
};
const DocumentClass kDocumentClasses[] = {
    {L"Msxml2.DOMDocument.6.0", 60}, {L"Msxml2.DOMDocument.3.0", 30}, {L"Msxml2.DOMDocument.5.0", 50},
    {L"Msxml2.DOMDocument.4.0", 40}, {L"Msxml2.DOMDocument.2.6", 26}, {L"Msxml2.DOMDocument", 0},
};

VARIANT TextVariant(BSTR text)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = text; // borrowed: the caller's holder frees it
    return value;
}

VARIANT BoolVariant(bool flag)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BOOL;
    value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return value;
}

VARIANT ElementType()
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = NODE_ELEMENT;
    return value;
}

HRESULT LastError()
{
    DWORD error = GetLastError();
    return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

BOOL IsReadable(LPCSTR path)
{
    HANDLE file = CreateFileA(XmlOrEmpty(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    CloseHandle(file);
    return TRUE;
}

// The value of one pseudo-attribute of the declaration's data (version="1.0" encoding="utf-8").
std::wstring DeclarationValue(const std::wstring& data, const wchar_t* name)
{
    size_t at = data.find(name);
    if (at == std::wstring::npos)
        return std::wstring();
    size_t equals = data.find(L'=', at);
    size_t open = data.find_first_of(L"\"'", equals == std::wstring::npos ? at : equals);
    if (open == std::wstring::npos)
        return std::wstring();
    size_t close = data.find(data[open], open + 1);
    if (close == std::wstring::npos)
        return std::wstring();
    return data.substr(open + 1, close - open - 1);
}

HRESULT WriteWholeFile(LPCSTR path, const void* bytes, DWORD size)
{
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return LastError();
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes, size, &written, nullptr) && written == size;
    HRESULT result = ok ? S_OK : LastError();
    if (!CloseHandle(file) && ok)
        result = LastError();
    return result;
}

// The whole file in an array of bytes of its exact size, the form the document's load parses as it
// stands; false when the file cannot be read whole.
bool ReadByteArray(LPCSTR path, XmlVariant& bytes)
{
    HANDLE file = CreateFileA(XmlOrEmpty(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    SAFEARRAY* array = nullptr;
    bool ok = GetFileSizeEx(file, &size) && size.HighPart == 0 && size.LowPart <= LONG_MAX &&
              (array = SafeArrayCreateVector(VT_UI1, 0, size.LowPart)) != nullptr;
    if (ok)
    {
        VARIANT* value = bytes.Out();
        value->vt = VT_ARRAY | VT_UI1;
        value->parray = array;
        DWORD read = 0;
        ok = ReadFile(file, array->pvData, size.LowPart, &read, nullptr) && read == size.LowPart;
    }
    CloseHandle(file);
    return ok;
}

std::string_view ByteArrayText(const VARIANT& bytes)
{
    const SAFEARRAY* array = bytes.parray;
    return std::string_view(static_cast<const char*>(array->pvData), array->rgsabound[0].cElements);
}

// Whether the bytes hold a document type declaration, in a single-byte or a UTF-16 encoding.
bool HoldsDoctype(std::string_view bytes)
{
    const std::string marker = "<!DOCTYPE";
    std::string wideLow;
    std::string wideHigh;
    for (char c : marker)
    {
        wideLow += c;
        wideLow += '\0';
        wideHigh += '\0';
        wideHigh += c;
    }
    return bytes.find(marker) != std::string_view::npos || bytes.find(wideLow) != std::string_view::npos ||
           bytes.find(wideHigh) != std::string_view::npos;
}

bool HoldsDoctype(LPCSTR path)
{
    XmlVariant bytes;
    return ReadByteArray(path, bytes) && HoldsDoctype(ByteArrayText(bytes.Get()));
}
} // namespace

CXml::CXml() : m_version(0) {}

CXml::~CXml()
{
    Close();
}

void CXml::Close()
{
    m_namespaces.clear();
    m_fileName.Empty();
    m_version = 0;
    m_document.Release();
}

HRESULT CXml::MakeDocument()
{
    Close();
    // The apartment stays: nodes handed out may outlive this document.
    CoInitialize(nullptr);
    HRESULT result = E_FAIL;
    for (const DocumentClass& documentClass : kDocumentClasses)
    {
        result = XmlCreateByProgId(documentClass.progId, __uuidof(IXMLDOMDocument2),
                                   reinterpret_cast<void**>(m_document.Out()));
        if (result == S_OK && !m_document.IsNull())
        {
            m_version = documentClass.version;
            break;
        }
        m_document.Release();
    }
    if (m_document.IsNull())
        return FAILED(result) ? result : E_FAIL;
    result = SetDocumentProperties();
    m_fileName.Empty();
    m_namespaces.clear();
    return result;
}

HRESULT CXml::SetProperty(LPCWSTR name, const VARIANT& value)
{
    return m_document->setProperty(XmlBstr(name), value);
}

HRESULT CXml::SetDocumentProperties()
{
    // Loads complete before load() returns: callers read the document at once.
    HRESULT result = m_document->put_async(VARIANT_FALSE);
    XmlBstr xpath(L"XPath");
    if (SUCCEEDED(result))
        result = SetProperty(L"SelectionLanguage", TextVariant(xpath));
    if (SUCCEEDED(result) && m_version == 40)
        result = SetProperty(L"NewParser", BoolVariant(true));
    if (SUCCEEDED(result))
        result = SetProperty(L"AllowXsltScript", BoolVariant(true));
    if (SUCCEEDED(result))
        result = SetProperty(L"AllowDocumentFunction", BoolVariant(true));
    if (SUCCEEDED(result))
        result = m_document->put_resolveExternals(VARIANT_TRUE);
    if (SUCCEEDED(result))
        result = m_document->put_preserveWhiteSpace(VARIANT_FALSE);
    if (SUCCEEDED(result))
        result = m_document->put_validateOnParse(VARIANT_FALSE);
    return result;
}

BOOL CXml::CreateDocument()
{
    return SUCCEEDED(MakeDocument()) ? TRUE : FALSE;
}

BOOL CXml::Open(LPCSTR path)
{
    return OpenDocument(path, true);
}

BOOL CXml::OpenWithoutDtd(LPCSTR path)
{
    return HoldsDoctype(path) ? FALSE : OpenDocument(path, false);
}

BOOL CXml::OpenDocument(LPCSTR path, bool trusted)
{
    if (!IsReadable(path))
        return FALSE;
    HRESULT result = MakeDocument();
    if (SUCCEEDED(result) && !trusted)
    {
        result = m_document->put_resolveExternals(VARIANT_FALSE);
        // Not every parser version knows the property; the declaration was refused above anyway.
        SetProperty(L"ProhibitDTD", BoolVariant(true));
    }
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (SUCCEEDED(result))
        m_fileName = path;
    // A declaration the parser cannot take is a file that does not parse.
    if (SUCCEEDED(result) && XmlDeclaration::IsAcceptableFile(path))
    {
        XmlBstr source(path);
        result = m_document->load(TextVariant(source), &loaded);
    }
    if (FAILED(result))
    {
        XmlTrace("CXml::Open( %s ) failed:%s\n", path, (LPCSTR)XmlErrorText(result));
        return FALSE;
    }
    return loaded == VARIANT_TRUE ? TRUE : FALSE;
}

// The bytes as Open parses a file's (the same settings and declaration check), without the
// platform's load from a file, which gathers them in a buffer that grows by a few kilobytes at a time.
BOOL CXml::LoadByteArray(const VARIANT& bytes)
{
    HRESULT result = MakeDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    std::string_view text = ByteArrayText(bytes);
    if (SUCCEEDED(result) && XmlDeclaration::IsAcceptableBytes(text.data(), text.size()))
        result = m_document->load(bytes, &loaded);
    if (FAILED(result))
    {
        XmlTrace("CXml::LoadByteArray failed:%s\n", (LPCSTR)XmlErrorText(result));
        return FALSE;
    }
    return loaded == VARIANT_TRUE ? TRUE : FALSE;
}

// A document type declaration may name files by paths relative to the document, so a file that holds
// one is opened where it lies.
BOOL CXml::Parses(LPCSTR path)
{
    XmlVariant bytes;
    if (!ReadByteArray(path, bytes))
        return FALSE;
    CXml written;
    if (HoldsDoctype(ByteArrayText(bytes.Get())))
        return written.Open(path);
    return written.LoadByteArray(bytes.Get());
}

BOOL CXml::Create(LPCSTR rootName, LPCSTR encoding, LPCSTR prefix, LPCSTR namespaceUri)
{
    HRESULT result = MakeDocument();
    XmlComRef<IXMLDOMProcessingInstruction> declaration;
    XmlComRef<IXMLDOMNode> appended;
    if (SUCCEEDED(result))
    {
        CString data;
        data.Format("version=\"1.0\" encoding=\"%s\"", XmlOrEmpty(encoding));
        result = m_document->createProcessingInstruction(XmlBstr(L"xml"), XmlBstr(data), declaration.Out());
        if (SUCCEEDED(result) && declaration.IsNull())
            result = E_FAIL;
    }
    if (SUCCEEDED(result))
        result = m_document->appendChild(declaration.Get(), appended.Out());
    if (SUCCEEDED(result))
    {
        CXmlNodePtr root = CreateNode(rootName, prefix, namespaceUri);
        result = root->IsEmpty() ? E_FAIL : m_document->appendChild(root->m_node.Get(), appended.Out());
    }
    if (FAILED(result))
    {
        XmlTrace("CXml::Create( %s, %s, %s, %s) failed:%s\n", rootName, encoding, prefix, namespaceUri,
                 (LPCSTR)XmlErrorText(result));
        return FALSE;
    }
    return TRUE;
}

BOOL CXml::LoadXml(LPCSTR text)
{
    HRESULT result = MakeDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (SUCCEEDED(result) && XmlDeclaration::IsAcceptableText(text))
        result = m_document->loadXML(XmlBstr(text), &loaded);
    if (FAILED(result))
    {
        XmlTrace("CXml::LoadXml failed:%s\n", (LPCSTR)XmlErrorText(result));
        return FALSE;
    }
    return loaded == VARIANT_TRUE ? TRUE : FALSE;
}

BOOL CXml::Save(LPCSTR path)
{
    if (m_document.IsNull())
        return FALSE;
    HRESULT result = SaveTo(path ? CString(path) : m_fileName);
    if (FAILED(result))
    {
        XmlTrace("CXml::Save( %s ) failed:%s\n", path, (LPCSTR)XmlErrorText(result));
        return FALSE;
    }
    if (path)
        m_fileName = path;
    return TRUE;
}

// Parameter files are exchanged with programs that poll them: a reader that holds the target open
// for a moment must not make the answer fail, so a move refused while the file is in use is tried
// again for up to a second. A read-only target is refused at once.
static HRESULT ReplaceWhenReleased(LPCSTR source, LPCSTR target)
{
    const int kAttempts = 100;
    for (int attempt = 1;; ++attempt)
    {
        if (MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING))
            return S_OK;
        DWORD error = GetLastError();
        DWORD attributes = GetFileAttributesA(target);
        bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
        bool inUse = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                     (error == ERROR_ACCESS_DENIED && !readOnly);
        if (!inUse || attempt == kAttempts)
            return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
        Sleep(10);
    }
}

// Writes beside the target first and then moves over it, so that a failed save never leaves a
// half-written file in place of the one that was there.
HRESULT CXml::SaveTo(const CString& path)
{
    if (path.IsEmpty())
        return E_INVALIDARG;
    char fullPath[MAX_PATH];
    char* namePart = nullptr;
    DWORD length = GetFullPathNameA(path, MAX_PATH, fullPath, &namePart);
    if (length == 0 || length >= MAX_PATH || !namePart)
        return length ? HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE) : LastError();
    CString folder(fullPath, static_cast<int>(namePart - fullPath));
    // The temporary name adds up to 14 characters in a MAX_PATH buffer.
    if (folder.GetLength() > MAX_PATH - 14)
        return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    char tempPath[MAX_PATH];
    if (!GetTempFileNameA(folder, "xml", 0, tempPath))
        return LastError();

    HRESULT result;
    if (DeclaredEncoding().CompareNoCase("utf-16") == 0)
        result = WriteUtf16(tempPath);
    else
    {
        XmlBstr target(tempPath);
        result = m_document->save(TextVariant(target));
    }
    // A written file is checked before it replaces anything: the platform's writer can put out an
    // attribute it read (a namespace holding "&amp;", say) in a form no parser takes.
    if (SUCCEEDED(result) && !Parses(tempPath))
        result = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
    if (SUCCEEDED(result))
        result = ReplaceWhenReleased(tempPath, fullPath);
    if (FAILED(result))
        DeleteFileA(tempPath);
    return result;
}

// The data of the document's declaration ("version=... encoding=..."), empty when it has none.
static std::wstring DeclarationData(IXMLDOMDocument2* document)
{
    XmlComRef<IXMLDOMNode> child;
    if (FAILED(document->get_firstChild(child.Out())) || child.IsNull())
        return std::wstring();
    DOMNodeType type = NODE_INVALID;
    XmlBstr name;
    XmlBstr data;
    if (FAILED(child->get_nodeType(&type)) || type != NODE_PROCESSING_INSTRUCTION ||
        FAILED(child->get_nodeName(name.Out())) || !name || wcscmp(name, L"xml") != 0 ||
        FAILED(child->get_text(data.Out())) || !data)
        return std::wstring();
    return std::wstring(data);
}

CString CXml::DeclaredEncoding()
{
    std::wstring encoding = DeclarationValue(DeclarationData(m_document.Get()), L"encoding");
    return CString(encoding.c_str());
}

// The platform's writer puts 8-bit text into a file declared "utf-16" on some systems; such files are
// written here from the document's markup, as UTF-16LE with a byte-order mark and the declaration kept.
HRESULT CXml::WriteUtf16(const CString& path)
{
    XmlBstr markup;
    HRESULT result = m_document->get_xml(markup.Out());
    if (FAILED(result))
        return result;
    std::wstring text(markup ? static_cast<const wchar_t*>(markup) : L"");
    if (text.compare(0, 5, L"<?xml") == 0)
    {
        size_t end = text.find(L"?>");
        if (end != std::wstring::npos)
            text.erase(0, end + 2);
    }
    // The markup's declaration drops the encoding; put the document's own back.
    text = L"<?xml " + DeclarationData(m_document.Get()) + L"?>" + text;
    std::wstring file = L"\xFEFF" + text;
    return WriteWholeFile(path, file.data(), static_cast<DWORD>(file.size() * sizeof(wchar_t)));
}

CXmlNodePtr CXml::GetRoot()
{
    XmlComRef<IXMLDOMElement> root;
    XmlComRef<IXMLDOMNode> node;
    HRESULT result = m_document.IsNull() ? E_POINTER : m_document->get_documentElement(root.Out());
    if (SUCCEEDED(result) && !root.IsNull())
        result = node.QueryFrom(root.Get());
    if (FAILED(result))
    {
        XmlTrace("CXml::GetRoot failed:%s\n", (LPCSTR)XmlErrorText(result));
        node.Release();
    }
    return CXmlNodePtr(new CXmlNode(node.Get()));
}

CXmlNodePtr CXml::CreateNode(LPCSTR name, LPCSTR prefix, LPCSTR namespaceUri)
{
    XmlComRef<IXMLDOMNode> node;
    HRESULT result = m_document.IsNull()
                         ? E_POINTER
                         : m_document->createNode(ElementType(), XmlBstr(XmlQualifiedName(prefix, name)),
                                                  XmlBstr(XmlOrEmpty(namespaceUri)), node.Out());
    if (FAILED(result))
    {
        XmlTrace("CXml::CreateNode( %s, %s, %s) failed:%s\n", name, prefix, namespaceUri,
                 (LPCSTR)XmlErrorText(result));
        node.Release();
    }
    return CXmlNodePtr(new CXmlNode(node.Get()));
}

void CXml::AddNamespace(LPCSTR prefix, LPCSTR namespaceUri)
{
    m_namespaces[CString(XmlOrEmpty(prefix))] = XmlOrEmpty(namespaceUri);
    CString declarations;
    for (const auto& entry : m_namespaces)
        declarations.AppendFormat("xmlns:%s='%s' ", (LPCSTR)entry.first, (LPCSTR)entry.second);
    XmlBstr text(declarations);
    HRESULT result = m_document.IsNull() ? E_POINTER : SetProperty(L"SelectionNamespaces", TextVariant(text));
    if (FAILED(result))
        XmlTrace("CXml::AddNamespace( %s, %s) failed:%s\n", prefix, namespaceUri,
                 (LPCSTR)XmlErrorText(result));
}

CXmlNodePtr CXml::SelectSingleNode(LPCSTR expression)
{
    CXmlNodePtr root = GetRoot();
    if (root->IsEmpty())
        return root;
    return root->SelectSingleNode(expression);
}

CXmlNodesPtr CXml::SelectNodes(LPCSTR expression)
{
    CXmlNodePtr root = GetRoot();
    if (root->IsEmpty())
        return CXmlNodesPtr(new CXmlNodes());
    return root->SelectNodes(expression);
}

HRESULT CXml::MakeBase64Element(XmlComRef<IXMLDOMNode>& element)
{
    if (m_document.IsNull())
        return E_POINTER;
    XmlComRef<IXMLDOMElement> created;
    HRESULT result = m_document->createElement(XmlBstr(L"Base64"), created.Out());
    if (SUCCEEDED(result))
        result = element.QueryFrom(created.Get());
    if (SUCCEEDED(result))
        result = element->put_dataType(XmlBstr(L"bin.base64"));
    return result;
}

CString CXml::Base64Encode(const BYTE* bytes, DWORD count)
{
    XmlComRef<IXMLDOMNode> element;
    XmlBstr text;
    HRESULT result = (bytes || count == 0) ? MakeBase64Element(element) : E_POINTER;
    if (SUCCEEDED(result))
    {
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, count);
        void* data = nullptr;
        result = array ? SafeArrayAccessData(array, &data) : E_OUTOFMEMORY;
        if (SUCCEEDED(result))
        {
            if (count)
                memcpy(data, bytes, count);
            SafeArrayUnaccessData(array);
            VARIANT value;
            VariantInit(&value);
            value.vt = VT_ARRAY | VT_UI1;
            value.parray = array;
            result = element->put_nodeTypedValue(value);
        }
        if (array)
            SafeArrayDestroy(array);
    }
    if (SUCCEEDED(result))
        result = element->get_text(text.Out());
    if (FAILED(result))
    {
        XmlTrace("CXml::Base64Encode failed:%s\n", (LPCSTR)XmlErrorText(result));
        return CString();
    }
    return text.ToText();
}

BOOL CXml::Base64Decode(LPCSTR text, BYTE* buffer, DWORD& count)
{
    XmlComRef<IXMLDOMNode> element;
    XmlVariant value;
    HRESULT result = MakeBase64Element(element);
    if (SUCCEEDED(result))
        result = element->put_text(XmlBstr(text));
    if (SUCCEEDED(result))
        result = element->get_nodeTypedValue(value.Out());
    if (SUCCEEDED(result) && value.Get().vt != (VT_ARRAY | VT_UI1))
        result = DISP_E_TYPEMISMATCH;
    LONG lower = 0;
    LONG upper = -1;
    SAFEARRAY* array = SUCCEEDED(result) ? value.Get().parray : nullptr;
    if (SUCCEEDED(result))
        result = SafeArrayGetLBound(array, 1, &lower);
    if (SUCCEEDED(result))
        result = SafeArrayGetUBound(array, 1, &upper);
    if (FAILED(result))
    {
        XmlTrace("CXml::Base64Decode failed:%s\n", (LPCSTR)XmlErrorText(result));
        return FALSE;
    }
    DWORD decoded = upper >= lower ? static_cast<DWORD>(upper - lower + 1) : 0;
    DWORD capacity = count;
    count = decoded;
    if (!buffer)
        return TRUE;
    if (decoded > capacity)
        return FALSE; // the caller's buffer is too small: nothing is written past it
    memset(buffer, 0, decoded);
    void* data = nullptr;
    if (decoded && SUCCEEDED(SafeArrayAccessData(array, &data)))
    {
        memcpy(buffer, data, decoded);
        SafeArrayUnaccessData(array);
    }
    return TRUE;
}
