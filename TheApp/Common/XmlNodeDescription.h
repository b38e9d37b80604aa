// The one-line description of an MSXML DOM node by which the tag-file walks recognise the elements
// they look for: an element's name, a text's content, and so on by node type.
#pragma once

#include "CString.h"
#include "XmlPlatform.h"

// The DOM's node type numbers.
constexpr int XML_NODE_INVALID = 0;
constexpr int XML_NODE_ELEMENT = 1;
constexpr int XML_NODE_ATTRIBUTE = 2;
constexpr int XML_NODE_DOCUMENT = 9;
constexpr int XML_NODE_FRAGMENT = 11;
constexpr int XML_NODE_IMAGE_OFFSET = 13; // a tree view's image number is the type plus this

// The description; nodeType and imageNumber receive the node's type and its image number. A name or
// value that cannot be read, or no node at all, gives "<ERROR!!>".
CString DescribeXmlNode(IXMLDOMNode* node, int& nodeType, int& imageNumber);
// The text a tree item of the node shows, with the item's image (the node type) and selected image
// (the type plus XML_NODE_IMAGE_OFFSET).
CString GetNodeDisplayText(IXMLDOMNode* node, int& image, int& selectedImage);

// The text of a DOM string in the ANSI code page; a null string is empty.
CString XmlNodeName(IXMLDOMNode* node, HRESULT& result);
CString XmlNodeValue(IXMLDOMNode* node, HRESULT& result);
