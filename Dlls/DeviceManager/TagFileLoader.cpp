/*
 * Creates an MSXML document object, loads a file into it and tells a parse failure from a COM
 * failure with different boxes. Load starts with a new object from CreateDocument, so nothing of
 * an earlier file is left in it.
 */
#include "TagFileLoader.h"

#include "MessageBox.h"

namespace
{
// Tried in this order; the first the system knows is used.
const LPCWSTR kDocumentClasses[] = {L"Msxml2.DOMDocument.6.0", L"Msxml2.DOMDocument.3.0"};
} // namespace

TagFileLoader::TagFileLoader() = default;

bool TagFileLoader::CreateDocument()
{
    m_document.Release();
    for (LPCWSTR progId : kDocumentClasses)
    {
        // The first class that can be created is final: if it refuses synchronous mode, the next
        // one is not tried. Load needs that mode because it reads the outcome right after the
        // call.
        if (SUCCEEDED(XmlCreateByProgId(progId, __uuidof(IXMLDOMDocument2),
                                        reinterpret_cast<void**>(m_document.Out()))) &&
            !m_document.IsNull())
            return SUCCEEDED(m_document->put_async(VARIANT_FALSE));
    }
    m_document.Release();
    return false;
}

bool TagFileLoader::CreateEmpty()
{
    return CreateDocument();
}

TagFileLoader::Outcome TagFileLoader::Load(const CString& path)
{
    if (!CreateDocument())
        return Outcome::NoDocument;
    XmlBstr widePath(static_cast<LPCSTR>(path));
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = widePath; // borrowed: the holder frees it
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT result = m_document->load(source, &loaded);
    if (SUCCEEDED(result) && loaded == VARIANT_TRUE)
        return Outcome::Loaded;
    // MSXML reports a file it cannot open or parse with a success code and a false flag; only then
    // is there a parse error to show.
    if (SUCCEEDED(result))
    {
        ShowParseError();
        return Outcome::NotParsed;
    }
    AfxMessageBox("Load Failure", MB_OK);
    // A new object replaces the one whose load broke off, so nothing of that load is kept.
    CreateDocument();
    return Outcome::LoadFailed;
}

void TagFileLoader::ShowParseError()
{
    XmlComRef<IXMLDOMParseError> error;
    // Code 0 and an empty reason are shown when the parser gives no error object.
    long code = 0;
    XmlBstr reason;
    if (SUCCEEDED(m_document->get_parseError(error.Out())) && !error.IsNull())
    {
        error->get_errorCode(&code);
        error->get_reason(reason.Out());
    }
    CString text;
    text.Format("XML Parse Error 0x%x : %s", static_cast<unsigned>(code),
                static_cast<LPCSTR>(reason.ToText()));
    AfxMessageBox(text, MB_OK);
}
