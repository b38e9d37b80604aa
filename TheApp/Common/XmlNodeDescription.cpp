/*
 * Turns a DOM node into one line of text plus its type and image numbers. DescribeXmlNode asks the
 * node for its type, and TextOfType chooses by it between the name, the value, both or a fixed
 * label. A failure travels back through the result parameter and becomes kErrorText at the end, so
 * callers of the two description functions see text and no error code.
 */
#include "XmlNodeDescription.h"

namespace
{
const char kErrorText[] = "<ERROR!!>";

CString NameAndValue(IXMLDOMNode* node, HRESULT& result)
{
    CString name = XmlNodeName(node, result);
    if (FAILED(result))
        return CString();
    // A failed value read stays in result for the caller, and DescribeXmlNode then discards the
    // text built here. An attribute id with value 7 gives "id 7".
    CString value = XmlNodeValue(node, result);
    CString text;
    text.Format("%s %s", static_cast<LPCSTR>(name), static_cast<LPCSTR>(value));
    return text;
}

CString TextOfType(IXMLDOMNode* node, int type, HRESULT& result)
{
    result = S_OK;
    switch (type)
    {
    case 0:
        return "---";
    case 1:
    case 5:
    case 6:
    case 10:
    case 12:
        return XmlNodeName(node, result);
    case 2:
    case 7:
        return NameAndValue(node, result);
    case 3:
    case 4:
    case 8:
        return XmlNodeValue(node, result);
    case 9:
        return "Root Document Node";
    case 11:
        return "Root Node of Document Fragment";
    default:
        return CString();
    }
}
} // namespace

CString XmlNodeName(IXMLDOMNode* node, HRESULT& result)
{
    XmlBstr name;
    result = node->get_nodeName(name.Out());
    return SUCCEEDED(result) ? name.ToText() : CString();
}

CString XmlNodeValue(IXMLDOMNode* node, HRESULT& result)
{
    XmlVariant value;
    result = node->get_nodeValue(value.Out());
    if (FAILED(result))
        return CString();
    // Any other success code becomes S_OK here, so a node without a value counts as read and gives
    // empty text.
    result = S_OK;
    if (value.Get().vt == VT_NULL || value.Get().vt == VT_EMPTY)
        return CString();
    XmlVariant text;
    result = VariantChangeType(text.Out(), const_cast<VARIANT*>(&value.Get()), 0, VT_BSTR);
    if (FAILED(result))
        return CString();
    XmlBstr wide(text.Get().bstrVal);
    return wide.ToText();
}

CString DescribeXmlNode(IXMLDOMNode* node, int& nodeType, int& imageNumber)
{
    // Both outputs are set before the null test: no node gives 0 and 13, an element gives 1 and
    // 14.
    nodeType = XML_NODE_INVALID;
    imageNumber = XML_NODE_INVALID + XML_NODE_IMAGE_OFFSET;
    if (node == nullptr)
        return kErrorText;
    DOMNodeType type = NODE_INVALID;
    node->get_nodeType(&type);
    nodeType = static_cast<int>(type);
    imageNumber = nodeType + XML_NODE_IMAGE_OFFSET;
    HRESULT result = S_OK;
    CString text = TextOfType(node, nodeType, result);
    return FAILED(result) ? CString(kErrorText) : text;
}

CString GetNodeDisplayText(IXMLDOMNode* node, int& image, int& selectedImage)
{
    const CString text = DescribeXmlNode(node, image, selectedImage);
    return text;
}
