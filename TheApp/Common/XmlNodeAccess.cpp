/*
 * Wraps common reads of MSXML nodes, with failures reported as HRESULTs or, from HasName, as
 * false. A null node is refused before any call on it, and a missing parent or attribute list
 * becomes E_POINTER, so callers need only test for failure. NearestAncestor climbs with Parent and
 * HasName.
 */
#include "XmlNodeAccess.h"

#include "CXmlTreeWalk.h"
#include "XmlNodeDescription.h"

namespace XmlNodeAccess
{
HRESULT Parent(IXMLDOMNode* node, XmlComRef<IXMLDOMNode>& parent)
{
    if (node == nullptr)
        return E_POINTER;
    HRESULT result = node->get_parentNode(parent.Out());
    // The top node's call succeeds with no parent; turning that into a failure is what ends the
    // climb in NearestAncestor.
    return FAILED(result) ? result : (parent.IsNull() ? E_POINTER : S_OK);
}

bool HasName(IXMLDOMNode* node, LPCSTR name)
{
    if (node == nullptr)
        return false;
    HRESULT result = S_OK;
    CString nodeName = XmlNodeName(node, result);
    return SUCCEEDED(result) && CXmlTreeWalk::IsNamed(nodeName, name);
}

HRESULT Text(IXMLDOMNode* node, CString& text)
{
    if (node == nullptr)
        return E_POINTER;
    XmlBstr value;
    HRESULT result = node->get_text(value.Out());
    // On failure the caller's text is emptied, so no earlier value remains.
    text = SUCCEEDED(result) ? value.ToText() : CString();
    return result;
}

HRESULT ForEachAttribute(IXMLDOMNode* node,
                         const std::function<HRESULT(const CString&, const CString&)>& visit)
{
    if (node == nullptr)
        return E_POINTER;
    XmlComRef<IXMLDOMNamedNodeMap> attributes;
    HRESULT result = node->get_attributes(attributes.Out());
    // Nodes other than elements can have no attribute list at all; an element without attributes
    // has an empty one and succeeds.
    if (FAILED(result) || attributes.IsNull())
        return FAILED(result) ? result : E_POINTER;
    for (;;)
    {
        XmlComRef<IXMLDOMNode> attribute;
        if (attributes->nextNode(attribute.Out()) != S_OK || attribute.IsNull())
            return S_OK;
        CString name = XmlNodeName(attribute.Get(), result);
        CString value = SUCCEEDED(result) ? XmlNodeValue(attribute.Get(), result) : CString();
        // The visitor can stop the walk by returning a failure, which becomes the result.
        if (SUCCEEDED(result))
            result = visit(name, value);
        if (FAILED(result))
            return result;
    }
}

HRESULT NearestAncestor(IXMLDOMNode* node, LPCSTR name, XmlComRef<IXMLDOMNode>& ancestor)
{
    // The climb starts at the node but tests its parent first, so the node itself is never the
    // answer. Without a match, the ancestor argument is left alone.
    XmlComRef<IXMLDOMNode> current(node);
    for (;;)
    {
        XmlComRef<IXMLDOMNode> parent;
        HRESULT result = Parent(current.Get(), parent);
        if (FAILED(result))
            return result;
        if (HasName(parent.Get(), name))
        {
            ancestor = parent;
            return S_OK;
        }
        current = parent;
    }
}
} // namespace XmlNodeAccess
