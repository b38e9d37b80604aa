// The element steps the host tag files share over a host document held by the device manager: the
// search of a tag's element by scope and name, the removal of value children, the count of cross
// references, the "Used" attribute and the new children. Names and the searched values compare
// without regard to case.
#pragma once
#include <initializer_list>

#include "CString.h"
#include "XmlPlatform.h"

namespace HostTagElements
{
// The first element in document order carrying Tag=tagName on or below a "Device" or "Scope" element
// whose id is scopeId; empty when there is none.
XmlComRef<IXMLDOMNode> FindTagElement(IXMLDOMNode* node, const CString& tagName, const CString& scopeId);
// Removes every child element of one of these names.
HRESULT RemoveChildren(IXMLDOMNode* element, std::initializer_list<LPCSTR> names);
int CountChildren(IXMLDOMNode* element, LPCSTR name);
// Sets every attribute named "Used" to the value; an element without one stays as it was.
HRESULT SetUsedAttribute(IXMLDOMNode* element, int value);
// A new element of the node's document, with a text when one is given.
HRESULT NewElement(IXMLDOMNode* anyNode, LPCSTR name, XmlComRef<IXMLDOMElement>& element,
                   LPCSTR text = nullptr);
HRESULT SetAttribute(IXMLDOMElement* element, LPCSTR name, const CString& value);
// Inserts before the reference child, or appends without one.
HRESULT InsertBefore(IXMLDOMNode* parent, IXMLDOMElement* child, IXMLDOMNode* reference);
HRESULT Append(IXMLDOMNode* parent, IXMLDOMElement* child);
// Saves the document the node belongs to (or is).
HRESULT SaveDocument(IXMLDOMNode* anyNode, const CString& path);
} // namespace HostTagElements
