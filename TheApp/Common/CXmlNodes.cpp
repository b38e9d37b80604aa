/*
 * Gives the count and the items of a shared DOM node list, handing out each item in a new holder
 * whose node is empty when there is no such item.
 */
#include "CXmlNodes.h"

#include <cwchar>

CXmlNodes& CXmlNodes::operator=(const CXmlNodes& other)
{
    m_list = other.m_list;
    return *this;
}

CXmlNodes& CXmlNodes::operator=(IXMLDOMNodeList* list)
{
    m_list = XmlComRef<IXMLDOMNodeList>(list);
    return *this;
}

long CXmlNodes::GetCount()
{
    if (m_list.IsNull())
        return -1;
    long count = 0;
    HRESULT result = m_list->get_length(&count);
    if (FAILED(result))
    {
        XmlTrace("CXmlNodes::GetCount failed:%s\n", (LPCSTR)XmlErrorText(result));
        return -1;
    }
    return count;
}

CXmlNodePtr CXmlNodes::GetItem(int index)
{
    XmlComRef<IXMLDOMNode> item;
    // The result is not examined: past the end item stays null, which makes the empty node.
    if (!m_list.IsNull() && index >= 0)
        m_list->get_item(index, item.Out());
    return CXmlNodePtr(new CXmlNode(item.Get()));
}

CXmlNodePtr CXmlNodes::GetItem(LPCSTR name)
{
    HRESULT result = m_list.IsNull() ? E_POINTER : S_OK;
    XmlBstr wanted(name);
    long count = 0;
    if (SUCCEEDED(result))
        result = m_list->get_length(&count);
    for (long index = 0; SUCCEEDED(result) && index < count; ++index)
    {
        XmlComRef<IXMLDOMNode> item;
        XmlBstr itemName;
        result = m_list->get_item(index, item.Out());
        // A null item must become a failure here, as the next step calls through it.
        if (SUCCEEDED(result) && item.IsNull())
            result = E_POINTER;
        if (SUCCEEDED(result))
            result = item->get_nodeName(itemName.Out());
        // The whole qualified name is compared, so "item" does not find "p:item", unlike in
        // CXmlNode::GetChild.
        if (SUCCEEDED(result) && itemName && wanted && wcscmp(itemName, wanted) == 0)
            return CXmlNodePtr(new CXmlNode(item.Get()));
    }
    if (FAILED(result))
        XmlTrace("CXmlNodes::GetItem failed:%s\n", (LPCSTR)XmlErrorText(result));
    // Only a failure is traced; a name that is not in the list gives the empty node silently.
    return CXmlNodePtr(new CXmlNode());
}
