// A compiled XSLT style sheet over MSXML's template and processor objects: open a style-sheet file,
// then transform a CXml document into an output file. Platform errors become a 0 result.
#pragma once

#include "CXml.h"
#include "XmlPlatform.h"

class CXsl
{
public:
    // Construction
    CXsl();
    ~CXsl();
    CXsl(const CXsl&) = delete;
    CXsl& operator=(const CXsl&) = delete;

    // Operations
    void Reset();
    BOOL Open(LPCSTR path);
    BOOL Transform(CXml& document, LPCSTR outputPath);

private:
    HRESULT CreateObjects();
    HRESULT Compile(LPCSTR path);
    HRESULT Run(CXml& document, XmlComRef<IStream>& output);

    XmlComRef<IXSLTemplate> m_template;
    XmlComRef<IXMLDOMDocument2> m_styleSheet; // free-threaded, as the template requires
    XmlComRef<IXSLProcessor> m_processor;
    bool m_comInitialized; // balanced when the object goes
};
