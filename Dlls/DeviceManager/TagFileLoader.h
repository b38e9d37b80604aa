// Loads a tag file synchronously into a fresh MSXML DOM document and reports a failure the user must
// see in a box: "XML Parse Error 0x%x : %s" with the parser's code and reason, or "Load Failure" for
// a COM error on the way. The document comes back in every case but the first failure below.
#pragma once

#include "CString.h"
#include "XmlPlatform.h"

class TagFileLoader
{
public:
    enum class Outcome
    {
        Loaded,
        NotParsed,  // the parse-error box was shown; the document is empty
        LoadFailed, // the load-failure box was shown; the document is empty
        NoDocument, // no document object could be made; nothing was shown
    };

    // Construction
    TagFileLoader();

    // Operations
    Outcome Load(const CString& path);
    // An empty document, as a failed load leaves one.
    bool CreateEmpty();

    // Attributes
    const XmlComRef<IXMLDOMDocument2>& Document() const { return m_document; }

private:
    bool CreateDocument();
    void ShowParseError();

    XmlComRef<IXMLDOMDocument2> m_document;
};
