// Small steps over MSXML DOM nodes for the tag-file walks: parent, names and attributes compared
// without regard to case, the nearest ancestor of a name. A step to a node that is not there fails
// (E_POINTER), which ends the walker's visit of the node it came from.
#pragma once
#include <functional>

#include "CString.h"
#include "XmlPlatform.h"

namespace XmlNodeAccess
{
HRESULT Parent(IXMLDOMNode* node, XmlComRef<IXMLDOMNode>& parent);
bool HasName(IXMLDOMNode* node, LPCSTR name);
HRESULT Text(IXMLDOMNode* node, CString& text);
// Calls visit with each attribute's name and value in document order; a failed visit stops there.
HRESULT ForEachAttribute(IXMLDOMNode* node,
                         const std::function<HRESULT(const CString&, const CString&)>& visit);
// The nearest ancestor (the node itself not counted) of that name; E_POINTER when there is none.
HRESULT NearestAncestor(IXMLDOMNode* node, LPCSTR name, XmlComRef<IXMLDOMNode>& ancestor);
} // namespace XmlNodeAccess
