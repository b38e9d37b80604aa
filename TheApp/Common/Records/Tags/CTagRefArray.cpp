#include "Records/Tags/CTagRefArray.h"

namespace
{
// One level of the walk; false when a query failed, which ends the whole walk.
bool WalkChildren(IXMLDOMNode* node)
{
    XmlComRef<IXMLDOMNodeList> children;
    if (FAILED(node->get_childNodes(children.Out())) || children.IsNull())
        return false;
    for (;;)
    {
        XmlComRef<IXMLDOMNode> child;
        if (FAILED(children->nextNode(child.Out())))
            return false;
        if (child.IsNull())
            return true;
        if (!WalkChildren(child.Get()))
            return false;
    }
}
} // namespace

CTagRefArray::CTagRefArray(IXMLDOMNode* node) : m_Node(node) {}

// Releases the child nodes of the node it held before sharing the source's node.
CTagRefArray& CTagRefArray::operator=(const CTagRefArray& other)
{
    if (!m_Node.IsNull())
        ReleaseChildNodes(m_Node);
    m_Node = other.m_Node;
    return *this;
}

CTagRefArray::~CTagRefArray()
{
    ReleaseChildNodes(m_Node);
}

void CTagRefArray::Attach(IXMLDOMNode* node)
{
    *m_Node.Out() = node;
}

int CTagRefArray::ReleaseChildNodes(XmlComRef<IXMLDOMNode> node)
{
    if (node.IsNull())
        return 0;
    try
    {
        if (!WalkChildren(node.Get()))
            XmlTrace("Caught Exception: ReleaseChildNodes\n");
    }
    catch (...)
    {
        XmlTrace("Caught Exception: ReleaseChildNodes\n");
    }
    return 0;
}
