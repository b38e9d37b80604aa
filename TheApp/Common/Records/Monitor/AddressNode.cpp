#include "Records/Monitor/AddressNode.h"

AddressNode::AddressNode(const AddressNode& source)
{
    *this = source;
}

// Hand-written because the chain is owned and copied node by node.
AddressNode& AddressNode::operator=(const AddressNode& source)
{
    if (&source == this)
        return *this;
    CopyValues(source);
    // Build the new chain before the old one goes, in case the source's chain hangs off ours.
    AddressNode* chain = nullptr;
    AddressNode** tail = &chain;
    for (const AddressNode* at = source.m_Next; at; at = at->m_Next)
    {
        *tail = new AddressNode;
        (*tail)->CopyValues(*at);
        tail = &(*tail)->m_Next;
    }
    delete m_Next;
    m_Next = chain;
    return *this;
}

AddressNode::~AddressNode()
{
    // Unlink iteratively so that a long chain does not recurse deeply.
    while (AddressNode* next = m_Next)
    {
        m_Next = next->m_Next;
        next->m_Next = nullptr;
        delete next;
    }
}

bool AddressNode::operator==(const AddressNode& other) const
{
    return m_Kind == other.m_Kind && m_field2 == other.m_field2 && m_Number == other.m_Number &&
           m_field4 == other.m_field4;
}

int AddressNode::ChainLength() const
{
    int length = 0;
    for (const AddressNode* at = m_Next; at; at = at->m_Next)
        ++length;
    return length;
}

void AddressNode::CopyValues(const AddressNode& source)
{
    m_Kind = source.m_Kind;
    m_field2 = source.m_field2;
    m_Number = source.m_Number;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_Text = source.m_Text;
}
