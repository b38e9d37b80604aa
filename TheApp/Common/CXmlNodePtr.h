// The owning holders in which the XML queries return a node (CXmlNodePtr) or a node list
// (CXmlNodesPtr). Copying or assigning a holder passes ownership on: the source keeps its pointer but
// no longer deletes it, so a holder is passed along, never kept beside its copies.
#pragma once

class CXmlNode;
class CXmlNodes;

template <class T> class CXmlOwningPtr
{
public:
    // Construction
    explicit CXmlOwningPtr(T* object = nullptr) : m_object(object), m_owns(object != nullptr) {}
    CXmlOwningPtr(const CXmlOwningPtr& other) : m_object(other.m_object), m_owns(other.m_owns)
    {
        other.m_owns = false;
    }
    ~CXmlOwningPtr()
    {
        if (m_owns)
            delete m_object;
    }
    CXmlOwningPtr& operator=(const CXmlOwningPtr& other)
    {
        if (this == &other)
            return *this;
        if (m_object != other.m_object)
        {
            if (m_owns)
                delete m_object;
            m_owns = other.m_owns;
        }
        else if (other.m_owns)
            m_owns = true;
        m_object = other.m_object;
        other.m_owns = false;
        return *this;
    }

    // Attributes
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

private:
    T* m_object;
    mutable bool m_owns;
};

typedef CXmlOwningPtr<CXmlNode> CXmlNodePtr;
typedef CXmlOwningPtr<CXmlNodes> CXmlNodesPtr;
