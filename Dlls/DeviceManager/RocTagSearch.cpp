/*
 * Walks an XML tree depth first and fills the caller's record from the first matching element.
 * Visit tests a node and recurses into its children, ReadAttributes compares and collects the
 * attributes, and TakeTag splits the tag text into numbers. The m_notFound flag stops the walk at
 * every level once a match is made; it is not set back, so one object serves one search.
 */
#include "RocTagSearch.h"

#include <array>
#include <cctype>

#include "TagTexts.h"
#include "XmlNodeDescription.h"

namespace
{
// True for an empty text as well, since no character fails the test.
bool AllDigits(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

HRESULT AttributeAt(IXMLDOMNamedNodeMap* attributes, long index, CString& name, CString& value)
{
    XmlComRef<IXMLDOMNode> attribute;
    HRESULT result = attributes->get_item(index, attribute.Out());
    // A success code without an attribute object becomes E_FAIL, so callers need to test only the
    // result.
    if (FAILED(result) || attribute.IsNull())
        return FAILED(result) ? result : E_FAIL;
    name = XmlNodeName(attribute.Get(), result);
    if (SUCCEEDED(result))
        value = XmlNodeValue(attribute.Get(), result);
    return result;
}
} // namespace

bool RocTagSearch::Run(IXMLDOMNode* start)
{
    Visit(start);
    return !m_notFound;
}

HRESULT RocTagSearch::Visit(IXMLDOMNode* node)
{
    if (node == nullptr || !m_notFound)
        return S_OK;
    HRESULT result = S_OK;
    const CString name = XmlNodeName(node, result);
    if (FAILED(result))
        return result;
    if (name.CompareNoCase("Device") == 0)
    {
        result = ReadAttributes(node);
        if (FAILED(result))
            return result;
        // ReadAttributes also succeeds without a match, so the flag and not the result tells
        // whether this element is the one.
        if (!m_notFound)
        {
            m_found = XmlComRef<IXMLDOMNode>(node);
            return S_OK;
        }
    }
    XmlComRef<IXMLDOMNodeList> children;
    result = node->get_childNodes(children.Out());
    if (FAILED(result) || children.IsNull())
        return result;
    while (m_notFound)
    {
        XmlComRef<IXMLDOMNode> child;
        result = children->nextNode(child.Out());
        // At the end of the list nextNode succeeds with a null child, which ends this level
        // without an error.
        if (FAILED(result) || child.IsNull())
            return result;
        result = Visit(child.Get());
        if (FAILED(result))
            return result;
    }
    return S_OK;
}

HRESULT RocTagSearch::ReadAttributes(IXMLDOMNode* node)
{
    XmlComRef<IXMLDOMNamedNodeMap> attributes;
    HRESULT result = node->get_attributes(attributes.Out());
    if (FAILED(result) || attributes.IsNull())
        return result;
    long count = 0;
    result = attributes->get_length(&count);
    for (long i = 0; SUCCEEDED(result) && i < count; ++i)
    {
        CString name;
        CString value;
        result = AttributeAt(attributes.Get(), i, name, value);
        // A failed read takes this continue too; the loop condition then ends the loop and the
        // error is returned below.
        if (FAILED(result) || name.CompareNoCase("Tag") != 0 || value.CompareNoCase(m_tagText) != 0)
            continue;
        TakeTag(value);
        CString next;
        // "DataType" counts only directly after "Tag", and "IsUserDefined" only directly after
        // "DataType". Each read overwrites value, so TakeTag has to run before.
        if (i + 1 < count && SUCCEEDED(AttributeAt(attributes.Get(), i + 1, next, value)) &&
            next.CompareNoCase("DataType") == 0)
        {
            m_record.m_ParameterText = value;
            std::array<int32_t, 3> dimensions{};
            if (value.Find('[') >= 0 && TagTexts::ArrayDimensions(value, dimensions) == 1 &&
                dimensions[0] > 0)
                m_record.m_Index = static_cast<uint8_t>(dimensions[0]);
            if (i + 2 < count && SUCCEEDED(AttributeAt(attributes.Get(), i + 2, next, value)) &&
                next.CompareNoCase("IsUserDefined") == 0)
                m_record.m_UserDefined = value;
        }
        m_notFound = false;
        return S_OK;
    }
    return result;
}

void RocTagSearch::TakeTag(const CString& value)
{
    m_record.m_Name = value;
    // Without a "." ReverseFind gives -1 and the whole text is tried. "A.12" and "A.12[3]" both
    // give bit 12, while "AB" is no number and gives 255.
    CString bit = value.Mid(value.ReverseFind('.') + 1);
    if (bit.Find('[') >= 0)
        bit = bit.Left(bit.Find('['));
    const int32_t bitValue = TagTexts::LeadingDecimal(bit);
    m_record.m_Bit = AllDigits(bit) && bitValue >= 0 ? static_cast<uint8_t>(bitValue) : 255;
    const int dot = value.Find('.');
    if (dot < 0)
        return;
    const CString afterDot = value.Mid(dot + 1);
    const int dash = afterDot.Find('-');
    // The digits between the first "." and the next "-" are the logical number: "A.3-7.5" gives 3
    // here and bit 5 above, and "A.5" gives 0.
    m_record.m_Logical = dash < 0 ? 0 : static_cast<uint8_t>(TagTexts::LeadingDecimal(afterDot.Left(dash)));
}
