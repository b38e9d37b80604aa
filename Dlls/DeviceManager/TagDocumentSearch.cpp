/*
 * Looks for a tag by a depth-first walk that hands a scope flag down from parent to child. Run
 * resets the state and starts Visit; Visit gives the attributes to ReadsAsTag, which writes what
 * it reads straight into the result, and Complete then adds the scope and parent names. m_isFound
 * and m_stopped end the walk at every level. Because fields are written while a candidate is still
 * being read, the result can hold partial values after a search that found nothing.
 */
#include "TagDocumentSearch.h"

#include <array>

#include "ControllerTagText.h"
#include "XmlNodeAccess.h"

namespace
{
const char kStringType[] = "SINT(STRING)";

HRESULT ReadAttributes(IXMLDOMNode* node, std::vector<std::pair<CString, CString>>& attributes)
{
    return XmlNodeAccess::ForEachAttribute(node,
                                           [&](const CString& name, const CString& value)
                                           {
                                               attributes.emplace_back(name, value);
                                               return S_OK;
                                           });
}

// An index past the end answers false, so callers can look one attribute ahead without a check of
// their own.
bool NamedAt(const std::vector<std::pair<CString, CString>>& attributes, size_t at, LPCSTR name)
{
    return at < attributes.size() && attributes[at].first.CompareNoCase(name) == 0;
}

// The value of the first attribute of node named one of the names; false when there is none.
bool FirstAttribute(IXMLDOMNode* node, LPCSTR name, LPCSTR otherName, CString& value)
{
    std::vector<std::pair<CString, CString>> attributes;
    if (FAILED(ReadAttributes(node, attributes)))
        return false;
    for (const auto& [attributeName, attributeValue] : attributes)
    {
        if (attributeName.CompareNoCase(name) == 0 ||
            (otherName && attributeName.CompareNoCase(otherName) == 0))
        {
            value = attributeValue;
            return true;
        }
    }
    return false;
}
} // namespace

// The result record is not cleared here: fields the search does not reach keep what the caller had
// in them.
bool TagDocumentSearch::Run(IXMLDOMNode* root, const CString& tag, const CString& scope)
{
    m_tag = tag;
    m_scope = scope;
    m_isFound = false;
    m_stopped = false;
    m_foundNode.Release();
    if (root != nullptr)
        Visit(root, false);
    return m_isFound;
}

HRESULT TagDocumentSearch::Visit(IXMLDOMNode* node, bool scopeSeen)
{
    if (node == nullptr || m_isFound || m_stopped)
        return S_OK;
    if (XmlNodeAccess::HasName(node, "Device") || XmlNodeAccess::HasName(node, "Scope"))
    {
        Attributes attributes;
        // scopeSeen is this call's own copy and ReadsAsTag may raise it, so an opened scope holds
        // for the children of this node but not for its siblings.
        if (SUCCEEDED(ReadAttributes(node, attributes)) && ReadsAsTag(node, attributes, scopeSeen))
        {
            // A failure here ends the whole search, whereas unreadable attributes only pass over
            // the element and its children are still visited.
            if (FAILED(Complete(node)))
            {
                m_stopped = true; // a quiet end: the tag keeps what was read, and is not found
                return S_OK;
            }
            m_isFound = true;
            return S_OK;
        }
    }
    XmlComRef<IXMLDOMNode> child;
    node->get_firstChild(child.Out());
    while (!child.IsNull() && !m_isFound && !m_stopped)
    {
        Visit(child.Get(), scopeSeen);
        XmlComRef<IXMLDOMNode> next;
        child->get_nextSibling(next.Out());
        child = next;
    }
    return S_OK;
}

bool TagDocumentSearch::ReadsAsTag(IXMLDOMNode* node, const Attributes& attributes, bool& scopeSeen)
{
    for (size_t at = 0; at < attributes.size(); ++at)
    {
        const auto& [name, value] = attributes[at];
        // The order of attributes matters: an "id" opens the scope for a "Tag" on the same element
        // only when it comes first.
        if (name.CompareNoCase("id") == 0 && value.CompareNoCase(m_scope) == 0)
            scopeSeen = true;
        else if (name.CompareNoCase("Tag") == 0 && scopeSeen && value.CompareNoCase(m_tag) == 0)
        {
            m_result.m_Name = value;
            if (ReadTagAttributes(node, attributes, at + 1))
                return true;
        }
    }
    return false;
}

// The attributes after the tag's name; false when they make the pair no tag (a string array type,
// an unreadable dimension).
bool TagDocumentSearch::ReadTagAttributes(IXMLDOMNode* node, const Attributes& attributes, size_t at)
{
    // A tag without a "DataType" directly behind it is still a tag; its type, dimensions and
    // comment are left as they were.
    if (!NamedAt(attributes, at, "DataType"))
        return true;
    const CString& dataType = attributes[at].second;
    // The exact string type is accepted, while a longer text that contains it, such as
    // "SINT(STRING)[4]", is refused.
    if (dataType.Find(kStringType) >= 0 && dataType != kStringType)
        return false;
    if (!TakeDimensions(dataType))
        return false;
    m_result.m_DataType = dataType;
    if (m_kind == Kind::Member)
        TakeWordType(node, dataType);
    if (NamedAt(attributes, at + 1, "Comment"))
        m_result.m_Comment = attributes[at + 1].second;
    return true;
}

// A tag without a bit suffix is its own word, so its type is used directly. For a bit such as
// "Flags.3" the type comes from the parent element, provided that is a "Device" with a "DataType";
// otherwise the field stays unchanged.
void TagDocumentSearch::TakeWordType(IXMLDOMNode* node, const CString& dataType)
{
    if (ControllerTagText::BitSuffix(m_tag) == -1)
    {
        m_result.m_WordType = dataType;
        return;
    }
    XmlComRef<IXMLDOMNode> parent;
    CString wordType;
    if (SUCCEEDED(XmlNodeAccess::Parent(node, parent)) && XmlNodeAccess::HasName(parent.Get(), "Device") &&
        FirstAttribute(parent.Get(), "DataType", nullptr, wordType))
        m_result.m_WordType = wordType;
}

bool TagDocumentSearch::TakeDimensions(const CString& dataType)
{
    // The string type has no brackets of its own, so the number comes from the last bracket of the
    // wanted tag: "Text[12]" gives 12.
    if (dataType == kStringType)
    {
        const int open = m_tag.ReverseFind('[');
        if (open >= 0)
            m_result.m_Dim1 = ControllerTagText::LeadingNumber(m_tag.Mid(open + 1));
        return true;
    }
    if (dataType.Find('[') < 0)
        return true;
    std::array<int32_t, 3> dimensions{};
    const int count = ControllerTagText::ArrayDimensions(dataType, dimensions);
    if (count < 0)
        return false;
    int32_t* fields[] = {&m_result.m_Dim1, &m_result.m_Dim2, &m_result.m_Dim3};
    // Only the dimensions read are stored: "INT[4,5]" sets the first two to 4 and 5 and leaves the
    // third alone.
    for (int i = 0; i < count; ++i)
        *fields[i] = dimensions[i];
    return true;
}

// The scope name comes from the nearest "Scope" ancestor, so the record holds the document's
// spelling and not the caller's. The node is kept only after that ancestor was read, so a failed
// completion leaves no found node behind.
HRESULT TagDocumentSearch::Complete(IXMLDOMNode* node)
{
    XmlComRef<IXMLDOMNode> scope;
    HRESULT result = XmlNodeAccess::NearestAncestor(node, "Scope", scope);
    if (FAILED(result))
        return result;
    Attributes attributes;
    result = ReadAttributes(scope.Get(), attributes);
    if (FAILED(result))
        return result;
    for (const auto& [name, value] : attributes)
    {
        if (name.CompareNoCase("id") == 0)
            m_result.m_Scope = value;
    }
    m_foundNode = XmlComRef<IXMLDOMNode>(node);
    XmlComRef<IXMLDOMNode> parent;
    CString parentName;
    // The parent's name is optional: the first attribute called "tag" or "id" supplies it, and a
    // parent without one is no error.
    if (SUCCEEDED(XmlNodeAccess::Parent(node, parent)) &&
        FirstAttribute(parent.Get(), "tag", "id", parentName))
        m_result.m_Parent = parentName;
    return S_OK;
}
