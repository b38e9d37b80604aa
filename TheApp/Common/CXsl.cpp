/*
 * Compiles an XSLT style sheet through MSXML and writes a transformed document to a file. Open
 * clears the previous objects, then Compile creates a template and style-sheet pair, loads the
 * file and makes the processor; a non-null processor marks the object as ready. Transform lets Run
 * collect the result in a memory stream and then copies the stream's bytes to the output file.
 * Open must therefore succeed before Transform, and its processor serves until the next Open or
 * Reset.
 */
#include "CXsl.h"

#include "XmlDeclaration.h"

namespace
{
// Template and free-threaded style-sheet classes of one version each, tried in this order.
struct XslClasses
{
    LPCWSTR templateProgId;
    LPCWSTR styleSheetProgId;
};
// The two classes of a row belong together: an MSXML template does not take a style sheet of
// another version.
const XslClasses kXslClasses[] = {
    {L"Msxml2.XSLTemplate.6.0", L"Msxml2.FreeThreadedDOMDocument.6.0"},
    {L"Msxml2.XSLTemplate.3.0", L"Msxml2.FreeThreadedDOMDocument.3.0"},
    {L"Msxml2.XSLTemplate.5.0", L"Msxml2.FreeThreadedDOMDocument.5.0"},
    {L"Msxml2.XSLTemplate.4.0", L"Msxml2.FreeThreadedDOMDocument.4.0"},
    {L"Msxml2.XSLTemplate.2.6", L"Msxml2.FreeThreadedDOMDocument.2.6"},
    {L"Msxml2.XSLTemplate", L"Msxml2.FreeThreadedDOMDocument"},
};

// Adds no reference, so the result must not go to VariantClear, which would release one.
VARIANT UnknownVariant(IUnknown* object)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_UNKNOWN;
    value.punkVal = object; // borrowed
    return value;
}

VARIANT DispatchVariant(IDispatch* object)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_DISPATCH;
    value.pdispVal = object; // borrowed
    return value;
}

// HRESULT_FROM_WIN32(0) would be S_OK, so a failure without an error code becomes E_FAIL; error 5
// gives 0x80070005.
HRESULT LastError()
{
    DWORD error = GetLastError();
    return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}
} // namespace

CXsl::CXsl() : m_comInitialized(false) {}

CXsl::~CXsl()
{
    // The members' own destructors run after this body, too late: the interfaces must go before
    // CoUninitialize.
    Reset();
    if (m_comInitialized)
        CoUninitialize();
}

void CXsl::Reset()
{
    m_processor.Release();
    m_styleSheet.Release();
    m_template.Release();
}

HRESULT CXsl::CreateObjects()
{
    // S_FALSE (already initialized) counts too, since it also needs a CoUninitialize; after a
    // failure the flag stays false and creation is still tried.
    if (!m_comInitialized)
        m_comInitialized = SUCCEEDED(CoInitialize(nullptr));
    HRESULT result = E_FAIL;
    for (const XslClasses& classes : kXslClasses)
    {
        result = XmlCreateByProgId(classes.templateProgId, __uuidof(IXSLTemplate),
                                   reinterpret_cast<void**>(m_template.Out()));
        if (SUCCEEDED(result))
            result = XmlCreateByProgId(classes.styleSheetProgId, __uuidof(IXMLDOMDocument2),
                                       reinterpret_cast<void**>(m_styleSheet.Out()));
        // With async off, load returns only when the document is parsed, so Compile can trust its
        // loaded flag.
        if (SUCCEEDED(result) && !m_template.IsNull() && !m_styleSheet.IsNull())
            return m_styleSheet->put_async(VARIANT_FALSE);
        // Drops a template whose style-sheet class is missing before the next version is tried.
        Reset();
    }
    return result;
}

HRESULT CXsl::Compile(LPCSTR path)
{
    HRESULT result = CreateObjects();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (SUCCEEDED(result) && !XmlDeclaration::IsAcceptableFile(path))
        return S_FALSE; // a declaration the parser cannot take
    if (SUCCEEDED(result))
    {
        XmlBstr source(path);
        VARIANT location;
        VariantInit(&location);
        location.vt = VT_BSTR;
        location.bstrVal = source;
        result = m_styleSheet->load(location, &loaded);
    }
    if (SUCCEEDED(result) && loaded != VARIANT_TRUE)
        return S_FALSE; // not a readable style sheet: no processor, nothing to trace
    // The template compiles the sheet here, so well-formed XML that is not valid XSLT fails at
    // this call, not at load.
    if (SUCCEEDED(result))
        result = m_template->putref_stylesheet(m_styleSheet.Get());
    if (SUCCEEDED(result))
        result = m_template->createProcessor(m_processor.Out());
    return result;
}

BOOL CXsl::Open(LPCSTR path)
{
    Reset();
    HRESULT result = Compile(path);
    if (FAILED(result))
    {
        XmlTrace("CXsl::Open(%s) failed:%s\n", path, (LPCSTR)XmlErrorText(result));
        m_processor.Release();
    }
    // Also turns Compile's S_FALSE, which is no failure code, into FALSE.
    return m_processor.IsNull() ? FALSE : TRUE;
}

HRESULT CXsl::Run(CXml& document, XmlComRef<IStream>& output)
{
    if (m_processor.IsNull() || document.m_document.IsNull())
        return E_POINTER;
    // TRUE ties the memory to the stream's last release, so the caller must keep output while it
    // uses the bytes.
    HRESULT result = CreateStreamOnHGlobal(nullptr, TRUE, output.Out());
    if (SUCCEEDED(result))
        result = m_processor->put_output(UnknownVariant(output.Get()));
    if (SUCCEEDED(result))
        result = m_processor->put_input(DispatchVariant(document.m_document.Get()));
    VARIANT_BOOL done = VARIANT_FALSE;
    if (SUCCEEDED(result))
        result = m_processor->transform(&done);
    if (SUCCEEDED(result) && done != VARIANT_TRUE)
        result = E_FAIL;
    return result;
}

BOOL CXsl::Transform(CXml& document, LPCSTR outputPath)
{
    XmlComRef<IStream> output;
    HRESULT result = Run(document, output);
    // The output is the stream's bytes up to its position, without a terminating zero.
    ULARGE_INTEGER position = {};
    HGLOBAL memory = nullptr;
    if (SUCCEEDED(result))
    {
        LARGE_INTEGER none = {};
        // Moving by 0 from the current position only reports it; the memory block itself can be
        // larger than the text.
        result = output->Seek(none, STREAM_SEEK_CUR, &position);
    }
    if (SUCCEEDED(result))
        result = GetHGlobalFromStream(output.Get(), &memory);
    if (FAILED(result))
    {
        XmlTrace("CXsl::Transform failed:%s\n", (LPCSTR)XmlErrorText(result));
        return FALSE;
    }

    // Opened only after the transformation succeeded, so a failed one leaves an existing output
    // file untouched.
    HANDLE file = CreateFileA(outputPath ? outputPath : "", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD size = static_cast<DWORD>(position.QuadPart);
    DWORD written = 0;
    const void* bytes = GlobalLock(memory);
    BOOL ok = (size == 0 || bytes) && WriteFile(file, bytes, size, &written, nullptr) && written == size;
    GlobalUnlock(memory);
    // The call stands left of && so that it runs even after a failed write; the close below does
    // the same.
    ok = FlushFileBuffers(file) && ok;
    ok = CloseHandle(file) && ok;
    if (!ok)
    {
        XmlTrace("CXsl::Transform failed:%s\n", (LPCSTR)XmlErrorText(LastError()));
        DeleteFileA(outputPath);
        return FALSE;
    }
    return TRUE;
}
