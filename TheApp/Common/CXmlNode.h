// One node of an XML document: a counted reference to an MSXML DOM node, or none (an empty node).
// Texts cross in the ANSI code page. No platform error leaves a call: each becomes the call's failure
// value (FALSE, the empty text, an empty node) and a debug trace line.
#pragma once

#include <cstdint>

#include "CString.h"
#include "CXmlNodePtr.h"
#include "XmlPlatform.h"

class CXmlNode
{
public:
    // Construction
    CXmlNode() {}
    CXmlNode(const CXmlNode& other) : m_node(other.m_node) {}
    explicit CXmlNode(IXMLDOMNode* node) : m_node(node) {}
    CXmlNode(CXmlNodePtr holder); // shares the holder's node; the holder then goes
    ~CXmlNode() {}
    CXmlNode& operator=(const CXmlNode& other);
    CXmlNodePtr operator=(CXmlNodePtr holder);
    void Release() { m_node.Release(); }

    // Attributes
    BOOL IsEmpty() const { return m_node.IsNull() ? 1 : 0; }
    CString GetName();
    CString GetOuterXml();
    CString GetInnerXml();

    // Raw text and attributes
    BOOL _GetValue(CString& value);
    BOOL _SetValue(LPCSTR value);
    BOOL _GetAttribute(LPCSTR name, CString& value);
    BOOL _SetAttribute(LPCSTR name, LPCSTR value, LPCSTR prefix, LPCSTR namespaceUri);
    BOOL RemoveAttribute(LPCSTR name);

    // Typed text: an empty text is replaced by the default, which is written into the node.
    CString GetValue(LPCSTR defaultValue = nullptr);
    bool GetValue(bool defaultValue);
    int32_t GetValue(int32_t defaultValue);
    long GetValue(long defaultValue);
    int64_t GetValue(int64_t defaultValue);
    float GetValue(float defaultValue);
    double GetValue(double defaultValue);
    unsigned long GetValue(unsigned long defaultValue);

    BOOL SetValue(LPCSTR value);
    BOOL SetValue(bool value);
    BOOL SetValue(int32_t value);
    BOOL SetValue(long value);
    BOOL SetValue(int64_t value);
    BOOL SetValue(float value);
    BOOL SetValue(double value);
    BOOL SetValue(unsigned long value);

    // Typed attributes: a missing or empty attribute gives the default; nothing is written.
    CString GetAttribute(LPCSTR name, LPCSTR defaultValue = nullptr);
    bool GetAttribute(LPCSTR name, bool defaultValue);
    int32_t GetAttribute(LPCSTR name, int32_t defaultValue);
    long GetAttribute(LPCSTR name, long defaultValue);
    int64_t GetAttribute(LPCSTR name, int64_t defaultValue);
    float GetAttribute(LPCSTR name, float defaultValue);
    double GetAttribute(LPCSTR name, double defaultValue);
    unsigned long GetAttribute(LPCSTR name, unsigned long defaultValue);

    BOOL SetAttribute(LPCSTR name, LPCSTR value, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    BOOL SetAttribute(LPCSTR name, bool value, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    BOOL SetAttribute(LPCSTR name, int32_t value, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    BOOL SetAttribute(LPCSTR name, long value, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    BOOL SetAttribute(LPCSTR name, int64_t value, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    BOOL SetAttribute(LPCSTR name, float value, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    BOOL SetAttribute(LPCSTR name, double value, LPCSTR prefix = "", LPCSTR namespaceUri = "");
    BOOL SetAttribute(LPCSTR name, unsigned long value, LPCSTR prefix = "", LPCSTR namespaceUri = "");

    // Tree
    CXmlNodePtr GetChild(LPCSTR name, BOOL create = FALSE);
    CXmlNodePtr NewChild(LPCSTR name);
    void AttachChild(CXmlNodePtr child);
    void AttachChild(const CXmlNode& child);
    CXmlNodePtr GetParent();
    CXmlNodesPtr GetChildren();
    BOOL HasChildren();
    CXmlNode& Detach();
    BOOL Remove();

    // XPath selection
    CXmlNodePtr SelectSingleNode(LPCSTR expression);
    CXmlNodesPtr SelectNodes(LPCSTR expression);

private:
    HRESULT OwnerDocument(XmlComRef<IXMLDOMDocument>& document);
    HRESULT AppendChild(IXMLDOMNode* child);
    HRESULT SelectList(LPCSTR expression, XmlComRef<IXMLDOMNodeList>& list);
    CString TextOr(const CString& defaultText); // the text, or the default written in its place
    CString AttributeOr(LPCSTR name, const CString& defaultText);
    friend class CXml; // attaches the root it creates

    XmlComRef<IXMLDOMNode> m_node;
};

#include "CXmlNodes.h"
