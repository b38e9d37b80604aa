// A DOM document parsed by MSXML itself from a test's markup, as the device manager would hand one
// over: the document node, or none when the markup does not parse. Starts COM on the thread.
#pragma once

#include <objbase.h>

#include "XmlPlatform.h"

inline XmlComRef<IXMLDOMNode> ParsedXmlDocument(const char* markup)
{
    CoInitialize(nullptr);
    XmlComRef<IXMLDOMDocument2> document;
    if (FAILED(XmlCreateByProgId(L"Msxml2.DOMDocument.3.0", __uuidof(IXMLDOMDocument2),
                                 reinterpret_cast<void**>(document.Out()))))
        return XmlComRef<IXMLDOMNode>();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->put_preserveWhiteSpace(VARIANT_FALSE);
    XmlBstr text(markup);
    document->loadXML(text, &loaded);
    XmlComRef<IXMLDOMNode> node;
    node.QueryFrom(document.Get());
    return loaded == VARIANT_TRUE ? node : XmlComRef<IXMLDOMNode>();
}
