/*
 * Finds, makes, changes and saves elements of a host tag document through the platform's DOM. Any
 * node of the document serves to reach it, so callers need not pass the document along. New
 * elements start out detached and enter the tree through InsertBefore or Append, and changes reach
 * the disk only with SaveDocument. Failures come back as an HRESULT, while a search without a
 * match gives an empty reference.
 */
#include "TagInfo/HostTagElements.h"

#include <vector>

#include "CXmlTreeWalk.h"
#include "XmlNodeAccess.h"

namespace
{
HRESULT DocumentOf(IXMLDOMNode* node, XmlComRef<IXMLDOMDocument2>& document)
{
    if (node == nullptr)
        return E_POINTER;
    // Tried first because a document node has no owner document: when the caller passes the
    // document itself, only this query finds it.
    if (SUCCEEDED(document.QueryFrom(node)))
        return S_OK;
    XmlComRef<IXMLDOMDocument> owner;
    HRESULT result = node->get_ownerDocument(owner.Out());
    // The call can succeed and still give no owner, which is turned into an error here so that
    // callers need to test only the result.
    if (FAILED(result) || owner.IsNull())
        return FAILED(result) ? result : E_POINTER;
    return document.QueryFrom(owner.Get());
}

// Walks depth first and stops at the first match. matched is passed by value: an id found on one
// element counts for its descendants but not for its siblings. A "Tag" is compared only once the
// scope's id has been met, so the same tag name under another scope is passed over.
bool Search(IXMLDOMNode* node, const CString& tagName, const CString& scopeId, bool matched,
            XmlComRef<IXMLDOMNode>& found)
{
    bool isContainer = XmlNodeAccess::HasName(node, "Device") || XmlNodeAccess::HasName(node, "Scope");
    if (isContainer)
    {
        bool hit = false;
        XmlNodeAccess::ForEachAttribute(node,
                                        [&](const CString& name, const CString& value) -> HRESULT
                                        {
                                            if (CXmlTreeWalk::IsNamed(name, "id") &&
                                                CXmlTreeWalk::IsNamed(value, scopeId))
                                                matched = true;
                                            else if (matched && CXmlTreeWalk::IsNamed(name, "Tag") &&
                                                     CXmlTreeWalk::IsNamed(value, tagName))
                                            {
                                                hit = true;
                                                return E_ABORT; // ends the scan
                                            }
                                            return S_OK;
                                        });
        if (hit)
        {
            found = XmlComRef<IXMLDOMNode>(node);
            return true;
        }
    }
    XmlComRef<IXMLDOMNode> child;
    // At the end of a list the DOM answers S_FALSE, which SUCCEEDED would accept, so the test is
    // for S_OK itself.
    if (node->get_firstChild(child.Out()) != S_OK)
        return false;
    while (!child.IsNull())
    {
        if (Search(child.Get(), tagName, scopeId, matched, found))
            return true;
        XmlComRef<IXMLDOMNode> next;
        if (child->get_nextSibling(next.Out()) != S_OK)
            break;
        child = next;
    }
    return false;
}

// The child elements in document order, taken before any of them is moved.
std::vector<XmlComRef<IXMLDOMNode>> Children(IXMLDOMNode* element)
{
    std::vector<XmlComRef<IXMLDOMNode>> children;
    XmlComRef<IXMLDOMNode> child;
    if (element == nullptr || element->get_firstChild(child.Out()) != S_OK)
        return children;
    while (!child.IsNull())
    {
        // Text and comment nodes are taken too; the callers pick by name.
        children.push_back(child);
        XmlComRef<IXMLDOMNode> next;
        if (child->get_nextSibling(next.Out()) != S_OK)
            break;
        child = next;
    }
    return children;
}
} // namespace

namespace HostTagElements
{
XmlComRef<IXMLDOMNode> FindTagElement(IXMLDOMNode* node, const CString& tagName, const CString& scopeId)
{
    XmlComRef<IXMLDOMNode> found;
    // The search starts unmatched, so a tag outside the wanted scope is not found.
    if (node != nullptr)
        Search(node, tagName, scopeId, false, found);
    return found;
}

// Removes every direct child that has one of the names; deeper descendants are not looked at. A
// failure ends the work, and children removed before it stay removed.
HRESULT RemoveChildren(IXMLDOMNode* element, std::initializer_list<LPCSTR> names)
{
    if (element == nullptr)
        return E_POINTER;
    // Removing a child cuts its link to the next sibling, so the loop runs over the list taken
    // beforehand and not over the live tree.
    for (const XmlComRef<IXMLDOMNode>& child : Children(element))
    {
        for (LPCSTR name : names)
        {
            if (!XmlNodeAccess::HasName(child.Get(), name))
                continue;
            XmlComRef<IXMLDOMNode> removed;
            HRESULT result = element->removeChild(child.Get(), removed.Out());
            if (FAILED(result))
                return result;
            // The child is gone after one match; going on could remove it a second time if a name
            // were listed twice.
            break;
        }
    }
    return S_OK;
}

int CountChildren(IXMLDOMNode* element, LPCSTR name)
{
    int count = 0;
    for (const XmlComRef<IXMLDOMNode>& child : Children(element))
        if (XmlNodeAccess::HasName(child.Get(), name))
            ++count;
    return count;
}

// Changes the attribute only where it exists: an element without "Used" is left as it is, and the
// result is still S_OK.
HRESULT SetUsedAttribute(IXMLDOMNode* element, int value)
{
    XmlComRef<IXMLDOMNamedNodeMap> attributes;
    if (element == nullptr)
        return E_POINTER;
    HRESULT result = element->get_attributes(attributes.Out());
    if (FAILED(result) || attributes.IsNull())
        return FAILED(result) ? result : E_POINTER;
    CString text;
    text.Format("%d", value);
    for (;;)
    {
        XmlComRef<IXMLDOMNode> attribute;
        if (attributes->nextNode(attribute.Out()) != S_OK || attribute.IsNull())
            return S_OK;
        if (XmlNodeAccess::HasName(attribute.Get(), "Used"))
        {
            result = attribute->put_text(XmlBstr(static_cast<LPCSTR>(text)));
            if (FAILED(result))
                return result;
        }
    }
}

// anyNode only leads to the document; the new element is not placed under it. With a null text the
// element stays empty.
HRESULT NewElement(IXMLDOMNode* anyNode, LPCSTR name, XmlComRef<IXMLDOMElement>& element, LPCSTR text)
{
    XmlComRef<IXMLDOMDocument2> document;
    HRESULT result = DocumentOf(anyNode, document);
    if (SUCCEEDED(result))
        result = document->createElement(XmlBstr(name), element.Out());
    if (SUCCEEDED(result) && element.IsNull())
        result = E_POINTER;
    if (SUCCEEDED(result) && text != nullptr)
        result = element->put_text(XmlBstr(text));
    return result;
}

HRESULT SetAttribute(IXMLDOMElement* element, LPCSTR name, const CString& value)
{
    VARIANT text;
    text.vt = VT_BSTR;
    // The holder owns the string and the VARIANT merely borrows it. It must therefore outlive the
    // call, and the VARIANT must not be cleared, which would free the string twice.
    XmlBstr holder(static_cast<LPCSTR>(value));
    text.bstrVal = holder;
    return element->setAttribute(XmlBstr(name), text);
}

HRESULT InsertBefore(IXMLDOMNode* parent, IXMLDOMElement* child, IXMLDOMNode* reference)
{
    // Without a reference child the new one goes to the end, which lets callers pass on an
    // optional position unchecked.
    if (reference == nullptr)
        return Append(parent, child);
    VARIANT before;
    before.vt = VT_UNKNOWN;
    // Borrowed without a reference count of its own; the caller's pointer keeps the node alive
    // during the call.
    before.punkVal = reference;
    XmlComRef<IXMLDOMNode> inserted;
    return parent->insertBefore(child, before, inserted.Out());
}

HRESULT Append(IXMLDOMNode* parent, IXMLDOMElement* child)
{
    XmlComRef<IXMLDOMNode> appended;
    return parent->appendChild(child, appended.Out());
}

// Writes the whole document to the path, whichever of its nodes is passed.
HRESULT SaveDocument(IXMLDOMNode* anyNode, const CString& path)
{
    XmlComRef<IXMLDOMDocument2> document;
    HRESULT result = DocumentOf(anyNode, document);
    if (FAILED(result))
        return result;
    XmlBstr target(static_cast<LPCSTR>(path));
    VARIANT destination;
    destination.vt = VT_BSTR;
    destination.bstrVal = target;
    return document->save(destination);
}
} // namespace HostTagElements
