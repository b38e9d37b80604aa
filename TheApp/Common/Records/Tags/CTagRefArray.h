// The holder of one node of an MSXML document (a document is such a node) in which the tag and
// cross-reference XML code keeps its document. It owns one reference; before it lets the node go
// it walks the node's whole subtree, taking and dropping each child's reference in turn.
#pragma once

#include "CObject.h"
#include "XmlPlatform.h"

class CTagRefArray : public CObject
{
public:
    // construction
    CTagRefArray() = default;
    CTagRefArray(const CTagRefArray& other) = default;
    explicit CTagRefArray(IXMLDOMNode* node);
    CTagRefArray& operator=(const CTagRefArray& other);
    ~CTagRefArray() override;

    // attributes
    IXMLDOMNode* GetNode() const { return m_Node.Get(); }

    // operations
    // Holds a reference the caller has already counted.
    void Attach(IXMLDOMNode* node);
    static int ReleaseChildNodes(XmlComRef<IXMLDOMNode> node);

private:
    XmlComRef<IXMLDOMNode> m_Node;
};
