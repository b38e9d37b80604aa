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
    return m_DeviceNumber == other.m_DeviceNumber && m_BitNumber == other.m_BitNumber &&
           m_AddressNumber == other.m_AddressNumber && m_StationNumber == other.m_StationNumber;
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
    m_DeviceNumber = source.m_DeviceNumber;
    m_BitNumber = source.m_BitNumber;
    m_AddressNumber = source.m_AddressNumber;
    m_StationNumber = source.m_StationNumber;
    m_Unit = source.m_Unit;
    m_DataType = source.m_DataType;
    m_Comment = source.m_Comment;
}
