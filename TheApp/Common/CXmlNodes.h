// A list of XML nodes, as the child and XPath queries of CXmlNode return it: a counted reference to an
// MSXML DOM node list, or none. A value type; copies share the list.
#pragma once

#include "CString.h"
#include "CXmlNodePtr.h"
#include "XmlPlatform.h"

class CXmlNodes
{
public:
    // Construction
    CXmlNodes() {}
    explicit CXmlNodes(IXMLDOMNodeList* list) : m_list(list) {}
    CXmlNodes(const CXmlNodes& other) : m_list(other.m_list) {}
    ~CXmlNodes() {}
    CXmlNodes& operator=(const CXmlNodes& other);
    CXmlNodes& operator=(IXMLDOMNodeList* list);

    // Attributes
    long GetCount();                  // -1 when there is no list or the platform fails
    CXmlNodePtr GetItem(int index);   // an empty node outside 0 .. count - 1
    CXmlNodePtr GetItem(LPCSTR name); // the first item of exactly that node name

private:
    XmlComRef<IXMLDOMNodeList> m_list;
};

// Holders of this list hand out nodes; make the node class complete for their callers.
#include "CXmlNode.h"
