/*
 * Reads, writes and edits one DOM node through COM. The typed getters and setters only convert
 * between values and text; the raw calls _GetValue, _SetValue, _GetAttribute and _SetAttribute do
 * the platform work for them. Calls that build something take the owner document first, create the
 * new node from it and attach it last. In calls of several steps the HRESULT is carried along and
 * a failure skips the steps after it, ending in one trace. Calls that return a node give a new
 * holder, with an empty node inside when there is nothing to return.
 */
#include "CXmlNode.h"

#include <cstdlib>
#include <cwchar>

namespace
{
// createNode takes the node type as a VARIANT. VT_I4 owns no memory, so nobody has to clear the
// result.
VARIANT NodeType(DOMNodeType type)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = type;
    return value;
}

// Text forms of the typed values; CString formats through msvcrt, as the stored files expect.
template <class T> CString Formatted(LPCSTR format, T value)
{
    // Nothing here checks the format against T, so the caller must pair them, such as %I64d with
    // int64_t and %lu with unsigned long.
    CString text;
    text.Format(format, value);
    return text;
}

// The bool getters recognise exactly these two texts, so both sides must change together.
LPCSTR BoolText(bool value)
{
    return value ? "1" : "0";
}

// The attribute of that qualified name as written. Some DOM versions find a prefixed attribute by
// name only through its namespace, so the collection is also walked by node name.
HRESULT FindAttribute(IXMLDOMNamedNodeMap* attributes, LPCSTR name, XmlComRef<IXMLDOMNode>& attribute)
{
    XmlBstr wanted(name);
    HRESULT result = attributes->getNamedItem(wanted, attribute.Out());
    // A name that is not found is a success with no node, so only the null test tells when the
    // walk below is needed.
    if (FAILED(result) || !attribute.IsNull())
        return result;
    long count = 0;
    result = attributes->get_length(&count);
    for (long index = 0; SUCCEEDED(result) && index < count; ++index)
    {
        XmlBstr itemName;
        result = attributes->get_item(index, attribute.Out());
        if (SUCCEEDED(result) && !attribute.IsNull())
            result = attribute->get_nodeName(itemName.Out());
        if (SUCCEEDED(result) && itemName && wanted && wcscmp(itemName, wanted) == 0)
            return S_OK;
    }
    // The last item walked is still held here; without the release the caller would take it for
    // the match.
    attribute.Release();
    return result;
}

// The first element child of that local name, as "*[local-name(.) = 'name']" selects it: a walk of the
// children, where an XPath query compiled and run for every lookup costs a reader of a large file
// most of its time.
HRESULT FirstElementNamed(IXMLDOMNode* parent, const wchar_t* localName, XmlComRef<IXMLDOMNode>& found)
{
    // No match is reported as success with nothing found, and GetChild relies on that to decide
    // whether to create the element.
    found.Release();
    XmlComRef<IXMLDOMNode> node;
    HRESULT result = parent->get_firstChild(node.Out());
    while (SUCCEEDED(result) && !node.IsNull())
    {
        DOMNodeType type = NODE_INVALID;
        XmlBstr baseName;
        result = node->get_nodeType(&type);
        // Text, comments and processing instructions are passed over.
        if (SUCCEEDED(result) && type == NODE_ELEMENT)
            result = node->get_baseName(baseName.Out());
        // The base name leaves out the prefix, so both "item" and "p:item" match the name "item".
        // Case counts.
        if (SUCCEEDED(result) && type == NODE_ELEMENT && baseName && localName &&
            wcscmp(baseName, localName) == 0)
        {
            found = node;
            return S_OK;
        }
        XmlComRef<IXMLDOMNode> next;
        if (SUCCEEDED(result))
            result = node->get_nextSibling(next.Out());
        // After the last sibling next is empty, which ends the loop.
        node = next;
    }
    // Running off the end can leave S_FALSE behind; it is folded into S_OK.
    return SUCCEEDED(result) ? S_OK : result;
}

void TraceFailure(LPCSTR format, HRESULT result)
{
    XmlTrace(format, (LPCSTR)XmlErrorText(result));
}
} // namespace

// The holder comes by value, so a named holder of the caller gives up ownership and its object is
// deleted after this call: the caller must not use it again. The DOM node lives on through m_node.
// A holder without an object leaves this node empty.
CXmlNode::CXmlNode(CXmlNodePtr holder)
{
    if (holder.get())
        m_node = holder->m_node;
}

CXmlNode& CXmlNode::operator=(const CXmlNode& other)
{
    m_node = other.m_node;
    return *this;
}

// Returning the holder passes ownership out again, so its object lives as long as the returned
// holder. A holder without an object empties this node.
CXmlNodePtr CXmlNode::operator=(CXmlNodePtr holder)
{
    if (holder.get())
        m_node = holder->m_node;
    else
        m_node.Release();
    return holder;
}

CString CXmlNode::GetName()
{
    XmlBstr name;
    // E_POINTER stands for the missing node, so an empty node and a platform failure share one
    // path.
    HRESULT result = m_node.IsNull() ? E_POINTER : m_node->get_nodeName(name.Out());
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::GetName failed:%s\n", result);
        return CString();
    }
    return name.ToText();
}

CString CXmlNode::GetOuterXml()
{
    if (m_node.IsNull())
        return CString();
    XmlBstr markup;
    HRESULT result = m_node->get_xml(markup.Out());
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::GetOuterXml failed:%s\n", result);
        return CString();
    }
    return markup.ToText();
}

CString CXmlNode::GetInnerXml()
{
    CString outer = GetOuterXml();
    // In "<a>hi</a>" the first '>' is at 2 and the last '<' at 5, so Mid(3, 2) gives "hi".
    int endOfStartTag = outer.Find('>');
    int startOfEndTag = outer.ReverseFind('<');
    // Markup without an end tag, such as "<a/>" with its only '<' at 0, does not pass this test
    // and is returned whole.
    if (endOfStartTag > 0 && startOfEndTag > 0 && endOfStartTag < startOfEndTag)
        return outer.Mid(endOfStartTag + 1, startOfEndTag - endOfStartTag - 1);
    return outer;
}

// On failure value keeps what it held; the getters pass in an empty text, so for them a failed
// read looks like an empty one. For an element, the DOM text also includes that of its
// descendants.
BOOL CXmlNode::_GetValue(CString& value)
{
    XmlBstr text;
    HRESULT result = m_node.IsNull() ? E_POINTER : m_node->get_text(text.Out());
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::_GetValue failed:%s\n", result);
        return FALSE;
    }
    value = text.ToText();
    return TRUE;
}

// Setting the text of an element replaces all its children, elements included, with that text.
BOOL CXmlNode::_SetValue(LPCSTR value)
{
    HRESULT result = m_node.IsNull() ? E_POINTER : m_node->put_text(XmlBstr(value));
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::_SetValue failed:%s\n", result);
        return FALSE;
    }
    return TRUE;
}

BOOL CXmlNode::_GetAttribute(LPCSTR name, CString& value)
{
    if (m_node.IsNull())
        return FALSE;
    XmlComRef<IXMLDOMNamedNodeMap> attributes;
    HRESULT result = m_node->get_attributes(attributes.Out());
    if (SUCCEEDED(result) && attributes.IsNull())
        return FALSE; // not an element: no attribute collection
    XmlComRef<IXMLDOMNode> attribute;
    if (SUCCEEDED(result))
        result = FindAttribute(attributes.Get(), name, attribute);
    XmlBstr text;
    // A missing attribute is no failure: the text stays unfilled and the call still returns TRUE.
    // A caller cannot tell it from an empty attribute by the result.
    if (SUCCEEDED(result) && !attribute.IsNull())
        result = attribute->get_text(text.Out());
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::_GetAttribute failed:%s\n", result);
        return FALSE;
    }
    value = text.ToText();
    return TRUE;
}

BOOL CXmlNode::_SetAttribute(LPCSTR name, LPCSTR value, LPCSTR prefix, LPCSTR namespaceUri)
{
    if (m_node.IsNull())
        return FALSE;
    XmlComRef<IXMLDOMDocument> document;
    XmlComRef<IXMLDOMNode> created;
    XmlComRef<IXMLDOMAttribute> attribute;
    XmlComRef<IXMLDOMElement> element;
    XmlComRef<IXMLDOMAttribute> replaced;
    HRESULT result = OwnerDocument(document);
    // The attribute is made with createNode because setAttribute of the DOM takes no namespace.
    if (SUCCEEDED(result))
        result = document->createNode(NodeType(NODE_ATTRIBUTE), XmlBstr(XmlQualifiedName(prefix, name)),
                                      XmlBstr(XmlOrEmpty(namespaceUri)), created.Out());
    if (SUCCEEDED(result))
        result = created->put_text(XmlBstr(value));
    if (SUCCEEDED(result))
        result = attribute.QueryFrom(created.Get());
    // Only an element gives this interface, so for other node types the call ends in FALSE.
    if (SUCCEEDED(result))
        result = element.QueryFrom(m_node.Get());
    // An attribute of the same name is replaced; the old one arrives in replaced and is let go on
    // return.
    if (SUCCEEDED(result))
        result = element->setAttributeNode(attribute.Get(), replaced.Out());
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::_SetAttribute failed:%s\n", result);
        return FALSE;
    }
    return TRUE;
}

BOOL CXmlNode::RemoveAttribute(LPCSTR name)
{
    XmlComRef<IXMLDOMNamedNodeMap> attributes;
    HRESULT result = m_node.IsNull() ? E_POINTER : m_node->get_attributes(attributes.Out());
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::RemoveAttribute failed:%s\n", result);
        return FALSE;
    }
    if (attributes.IsNull())
        return FALSE;
    // A missing attribute is no failure. A prefixed one that the name alone does not reach is
    // removed by its local name and namespace.
    XmlComRef<IXMLDOMNode> removed;
    // The removed node must be tested too, since a name that is not found also counts as success.
    if (SUCCEEDED(attributes->removeNamedItem(XmlBstr(name), removed.Out())) && !removed.IsNull())
        return TRUE;
    XmlComRef<IXMLDOMNode> attribute;
    XmlBstr localName;
    XmlBstr namespaceUri;
    if (SUCCEEDED(FindAttribute(attributes.Get(), name, attribute)) && !attribute.IsNull() &&
        SUCCEEDED(attribute->get_baseName(localName.Out())) &&
        SUCCEEDED(attribute->get_namespaceURI(namespaceUri.Out())))
        attributes->removeQualifiedItem(localName, namespaceUri, removed.Out());
    // TRUE says that the node has an attribute collection, not that something was removed.
    return TRUE;
}

// Reading can change the document: with an empty element, GetValue(5) writes "5" into it and
// returns 5, and a later save contains it. On an empty node both the read and the write fail and
// are traced, yet the caller gets the default.
CString CXmlNode::TextOr(const CString& defaultText)
{
    CString text;
    _GetValue(text);
    if (!text.IsEmpty())
        return text;
    _SetValue(defaultText);
    return defaultText;
}

// The result of the read can be ignored, because text stays empty when it fails.
CString CXmlNode::AttributeOr(LPCSTR name, const CString& defaultText)
{
    CString text;
    _GetAttribute(name, text);
    return text.IsEmpty() ? defaultText : text;
}

// TextOr is not used here because a null default means a pure read: the empty text is returned and
// nothing is written.
CString CXmlNode::GetValue(LPCSTR defaultValue)
{
    CString text;
    _GetValue(text);
    if (text.IsEmpty() && defaultValue)
    {
        _SetValue(defaultValue);
        return CString(defaultValue);
    }
    return text;
}

// Stricter than the other getters: any text but "1" and "0", such as "true", is overwritten with
// the default, not just an empty one.
bool CXmlNode::GetValue(bool defaultValue)
{
    CString text;
    _GetValue(text);
    if (text == "1")
        return true;
    if (text == "0")
        return false;
    _SetValue(BoolText(defaultValue));
    return defaultValue;
}

// Only an empty text gives the default. Other text goes to atoi as it is: "12px" reads as 12 and
// "abc" as 0.
int32_t CXmlNode::GetValue(int32_t defaultValue)
{
    return atoi(TextOr(Formatted("%d", defaultValue)));
}

// On Windows long and int32_t are distinct types of the same width, so both need an overload.
long CXmlNode::GetValue(long defaultValue)
{
    return atol(TextOr(Formatted("%ld", defaultValue)));
}

int64_t CXmlNode::GetValue(int64_t defaultValue)
{
    return _atoi64(TextOr(Formatted("%I64d", defaultValue)));
}

float CXmlNode::GetValue(float defaultValue)
{
    return static_cast<float>(atof(TextOr(Formatted("%f", static_cast<double>(defaultValue)))));
}

// %e keeps seven significant digits, so a default of 1234.56789 comes back as 1234.568.
double CXmlNode::GetValue(double defaultValue)
{
    return atof(TextOr(Formatted("%e", defaultValue)));
}

// Base 10 is fixed, so "010" reads as 10 and "0x10" as 0.
unsigned long CXmlNode::GetValue(unsigned long defaultValue)
{
    return strtoul(TextOr(Formatted("%lu", defaultValue)), nullptr, 10);
}

// The setters below use the same formats as the getters above; change them in pairs, or stored
// values read back differently.
BOOL CXmlNode::SetValue(LPCSTR value)
{
    return _SetValue(value);
}

BOOL CXmlNode::SetValue(bool value)
{
    return _SetValue(BoolText(value));
}

BOOL CXmlNode::SetValue(int32_t value)
{
    return _SetValue(Formatted("%d", value));
}

BOOL CXmlNode::SetValue(long value)
{
    return _SetValue(Formatted("%ld", value));
}

BOOL CXmlNode::SetValue(int64_t value)
{
    return _SetValue(Formatted("%I64d", value));
}

BOOL CXmlNode::SetValue(float value)
{
    return _SetValue(Formatted("%f", static_cast<double>(value)));
}

BOOL CXmlNode::SetValue(double value)
{
    return _SetValue(Formatted("%e", value));
}

BOOL CXmlNode::SetValue(unsigned long value)
{
    return _SetValue(Formatted("%lu", value));
}

CString CXmlNode::GetAttribute(LPCSTR name, LPCSTR defaultValue)
{
    return AttributeOr(name, XmlOrEmpty(defaultValue));
}

// The empty default lets missing, empty and unrecognised texts all reach the last return. Unlike
// GetValue, nothing is written back.
bool CXmlNode::GetAttribute(LPCSTR name, bool defaultValue)
{
    CString text = AttributeOr(name, "");
    if (text == "1")
        return true;
    if (text == "0")
        return false;
    return defaultValue;
}

// As with GetValue, a text that is present but not a number gives 0, not the default.
int32_t CXmlNode::GetAttribute(LPCSTR name, int32_t defaultValue)
{
    return atoi(AttributeOr(name, Formatted("%d", defaultValue)));
}

long CXmlNode::GetAttribute(LPCSTR name, long defaultValue)
{
    return atol(AttributeOr(name, Formatted("%ld", defaultValue)));
}

int64_t CXmlNode::GetAttribute(LPCSTR name, int64_t defaultValue)
{
    return _atoi64(AttributeOr(name, Formatted("%I64d", defaultValue)));
}

// The default is rounded to six decimals here too, though it is never stored.
float CXmlNode::GetAttribute(LPCSTR name, float defaultValue)
{
    return static_cast<float>(atof(AttributeOr(name, Formatted("%f", static_cast<double>(defaultValue)))));
}

double CXmlNode::GetAttribute(LPCSTR name, double defaultValue)
{
    return atof(AttributeOr(name, Formatted("%e", defaultValue)));
}

unsigned long CXmlNode::GetAttribute(LPCSTR name, unsigned long defaultValue)
{
    return strtoul(AttributeOr(name, Formatted("%lu", defaultValue)), nullptr, 10);
}

BOOL CXmlNode::SetAttribute(LPCSTR name, LPCSTR value, LPCSTR prefix, LPCSTR namespaceUri)
{
    return _SetAttribute(name, value, prefix, namespaceUri);
}

BOOL CXmlNode::SetAttribute(LPCSTR name, bool value, LPCSTR prefix, LPCSTR namespaceUri)
{
    return _SetAttribute(name, BoolText(value), prefix, namespaceUri);
}

BOOL CXmlNode::SetAttribute(LPCSTR name, int32_t value, LPCSTR prefix, LPCSTR namespaceUri)
{
    return _SetAttribute(name, Formatted("%d", value), prefix, namespaceUri);
}

BOOL CXmlNode::SetAttribute(LPCSTR name, long value, LPCSTR prefix, LPCSTR namespaceUri)
{
    return _SetAttribute(name, Formatted("%ld", value), prefix, namespaceUri);
}

BOOL CXmlNode::SetAttribute(LPCSTR name, int64_t value, LPCSTR prefix, LPCSTR namespaceUri)
{
    return _SetAttribute(name, Formatted("%I64d", value), prefix, namespaceUri);
}

BOOL CXmlNode::SetAttribute(LPCSTR name, float value, LPCSTR prefix, LPCSTR namespaceUri)
{
    return _SetAttribute(name, Formatted("%f", static_cast<double>(value)), prefix, namespaceUri);
}

BOOL CXmlNode::SetAttribute(LPCSTR name, double value, LPCSTR prefix, LPCSTR namespaceUri)
{
    return _SetAttribute(name, Formatted("%e", value), prefix, namespaceUri);
}

BOOL CXmlNode::SetAttribute(LPCSTR name, unsigned long value, LPCSTR prefix, LPCSTR namespaceUri)
{
    return _SetAttribute(name, Formatted("%lu", value), prefix, namespaceUri);
}

// A document node has no owner document. That null becomes a failure, so callers may use document
// whenever the result is a success.
HRESULT CXmlNode::OwnerDocument(XmlComRef<IXMLDOMDocument>& document)
{
    if (m_node.IsNull())
        return E_POINTER;
    HRESULT result = m_node->get_ownerDocument(document.Out());
    if (SUCCEEDED(result) && document.IsNull())
        result = E_POINTER;
    return result;
}

HRESULT CXmlNode::AppendChild(IXMLDOMNode* child)
{
    if (m_node.IsNull() || !child)
        return E_POINTER;
    XmlComRef<IXMLDOMNode> appended;
    // The child goes last; one that already has a parent is moved, not copied.
    return m_node->appendChild(child, appended.Out());
}

// Success guarantees a list, possibly with no items, so callers need no null test of their own.
HRESULT CXmlNode::SelectList(LPCSTR expression, XmlComRef<IXMLDOMNodeList>& list)
{
    if (m_node.IsNull())
        return E_POINTER;
    HRESULT result = m_node->selectNodes(XmlBstr(expression), list.Out());
    if (SUCCEEDED(result) && list.IsNull())
        result = E_FAIL;
    return result;
}

CXmlNodePtr CXmlNode::GetChild(LPCSTR name, BOOL create)
{
    const CString wanted = XmlOrEmpty(name);
    XmlComRef<IXMLDOMNode> child;
    HRESULT result = m_node.IsNull() ? E_POINTER : S_OK;
    // No element name holds an apostrophe: such a name is refused, never created.
    if (SUCCEEDED(result) && wanted.Find('\'') >= 0)
        result = E_INVALIDARG;
    if (SUCCEEDED(result))
        result = FirstElementNamed(m_node.Get(), XmlBstr(wanted), child);
    if (SUCCEEDED(result) && child.IsNull() && create)
    {
        XmlComRef<IXMLDOMDocument> document;
        XmlComRef<IXMLDOMElement> element;
        result = OwnerDocument(document);
        // createElement gives the new element no namespace, while the search above accepts the
        // local name in any namespace.
        if (SUCCEEDED(result))
            result = document->createElement(XmlBstr(wanted), element.Out());
        if (SUCCEEDED(result))
            result = child.QueryFrom(element.Get());
        if (SUCCEEDED(result))
            result = AppendChild(child.Get());
    }
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::GetChild failed:%s\n", result);
        // An element that was created but could not be appended must not be handed out as if it
        // were in the tree.
        child.Release();
    }
    return CXmlNodePtr(new CXmlNode(child.Get()));
}

// Adds another element even when one of that name exists; GetChild keeps returning the first of
// them.
CXmlNodePtr CXmlNode::NewChild(LPCSTR name)
{
    XmlComRef<IXMLDOMDocument> document;
    XmlComRef<IXMLDOMElement> element;
    XmlComRef<IXMLDOMNode> child;
    HRESULT result = OwnerDocument(document);
    if (SUCCEEDED(result))
        result = document->createElement(XmlBstr(name), element.Out());
    if (SUCCEEDED(result))
        result = child.QueryFrom(element.Get());
    if (SUCCEEDED(result))
        result = AppendChild(child.Get());
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::NewChild failed:%s\n", result);
        child.Release();
    }
    return CXmlNodePtr(new CXmlNode(child.Get()));
}

// A holder without an object becomes an empty node, which AppendChild refuses, so the call ends in
// a trace.
void CXmlNode::AttachChild(CXmlNodePtr child)
{
    AttachChild(child.get() ? *child : CXmlNode());
}

void CXmlNode::AttachChild(const CXmlNode& child)
{
    HRESULT result = AppendChild(child.m_node.Get());
    if (FAILED(result))
        TraceFailure("CXmlNode::AttachChild failed:%s\n", result);
}

// The parent of the root element is the document node; the document itself and attributes have no
// parent and give an empty node.
CXmlNodePtr CXmlNode::GetParent()
{
    XmlComRef<IXMLDOMNode> parent;
    HRESULT result = m_node.IsNull() ? E_POINTER : m_node->get_parentNode(parent.Out());
    if (FAILED(result))
        TraceFailure("CXmlNode::GetParent failed:%s\n", result);
    return CXmlNodePtr(new CXmlNode(parent.Get()));
}

// Only elements are listed, not text or comments. After a failure the returned list answers -1 as
// its count, where a node without child elements answers 0.
CXmlNodesPtr CXmlNode::GetChildren()
{
    XmlComRef<IXMLDOMNodeList> list;
    HRESULT result = SelectList("child::*", list);
    if (FAILED(result))
        TraceFailure("CXmlNode::GetChildren failed:%s\n", result);
    return CXmlNodesPtr(new CXmlNodes(list.Get()));
}

// Counts elements only, so "<a>text</a>" has no children here.
BOOL CXmlNode::HasChildren()
{
    XmlComRef<IXMLDOMNodeList> list;
    long count = 0;
    HRESULT result = SelectList("child::*", list);
    if (SUCCEEDED(result))
        result = list->get_length(&count);
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::HasChildren failed:%s\n", result);
        return FALSE;
    }
    return count > 0 ? TRUE : FALSE;
}

// The node stays held after leaving its parent, so it can be attached elsewhere. The same object
// is returned on failure too. Attributes have no parent and need RemoveAttribute.
CXmlNode& CXmlNode::Detach()
{
    XmlComRef<IXMLDOMNode> parent;
    XmlComRef<IXMLDOMNode> removed;
    HRESULT result = m_node.IsNull() ? E_POINTER : m_node->get_parentNode(parent.Out());
    if (SUCCEEDED(result) && parent.IsNull())
        result = E_POINTER;
    if (SUCCEEDED(result))
        result = parent->removeChild(m_node.Get(), removed.Out());
    if (FAILED(result))
        TraceFailure("CXmlNode::Detach failed:%s\n", result);
    return *this;
}

// Empties the node of its children, text and comments included; the node itself and its attributes
// stay. Detach takes the node itself out.
BOOL CXmlNode::Remove()
{
    XmlComRef<IXMLDOMNodeList> children;
    long count = 0;
    HRESULT result = m_node.IsNull() ? E_POINTER : m_node->get_childNodes(children.Out());
    if (SUCCEEDED(result) && children.IsNull())
        result = E_POINTER;
    if (SUCCEEDED(result))
        result = children->get_length(&count);
    // The child list is live, so it is emptied from the end. Going upwards, removing item 0 of
    // three would move the second to 0, and index 1 would then hit the third. With no children the
    // loop starts at -1 and does nothing.
    for (long index = count - 1; SUCCEEDED(result) && index >= 0; --index)
    {
        XmlComRef<IXMLDOMNode> child;
        XmlComRef<IXMLDOMNode> removed;
        result = children->get_item(index, child.Out());
        if (SUCCEEDED(result))
            result = m_node->removeChild(child.Get(), removed.Out());
    }
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::Remove failed:%s\n", result);
        return FALSE;
    }
    return TRUE;
}

CXmlNodePtr CXmlNode::SelectSingleNode(LPCSTR expression)
{
    XmlComRef<IXMLDOMNode> found;
    HRESULT result = m_node.IsNull() ? E_POINTER : m_node->selectSingleNode(XmlBstr(expression), found.Out());
    // An expression that matches nothing is a success and gives an empty node without a trace.
    if (FAILED(result))
    {
        XmlTrace("CXmlNode::SelectSingleNode( %s ) failed:%s\n", expression, (LPCSTR)XmlErrorText(result));
        found.Release();
    }
    return CXmlNodePtr(new CXmlNode(found.Get()));
}

// A relative expression starts at this node, one beginning with "/" at the top of the document.
CXmlNodesPtr CXmlNode::SelectNodes(LPCSTR expression)
{
    XmlComRef<IXMLDOMNodeList> list;
    HRESULT result = SelectList(expression, list);
    if (FAILED(result))
    {
        TraceFailure("CXmlNode::SelectNodes failed:%s\n", result);
        list.Release();
    }
    return CXmlNodesPtr(new CXmlNodes(list.Get()));
}
