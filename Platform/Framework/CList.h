// Doubly linked list of TYPE, passed in as ARG_TYPE, walked by POSITION (null = none).
// GetHead, GetTail and the POSITION calls take an element that exists; RemoveHead and
// RemoveTail on an empty list answer TYPE() and change nothing. Find compares with ==.
// A copy copies every element in order (a list of pointers copies the pointers).
#pragma once

#include "Position.h"
#include <windows.h>
#include <utility>

template <class TYPE, class ARG_TYPE> class CList
{
public:
    // construction; nodes are allocated one by one, the block size is accepted for the call form
    explicit CList(int blockSize = 10) { (void)blockSize; }
    CList(const CList& source) { AddTailAll(source); }
    CList& operator=(const CList& source);
    ~CList() { RemoveAll(); }

    // attributes
    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // head and tail
    TYPE& GetHead() { return m_pNodeHead->data; }
    const TYPE& GetHead() const { return m_pNodeHead->data; }
    TYPE& GetTail() { return m_pNodeTail->data; }
    const TYPE& GetTail() const { return m_pNodeTail->data; }
    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(nullptr, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(nullptr, newElement); }
    TYPE RemoveHead() { return Take(m_pNodeHead); }
    TYPE RemoveTail() { return Take(m_pNodeTail); }
    void RemoveAll();

    // iteration
    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    TYPE& GetNext(POSITION& position);
    const TYPE& GetNext(POSITION& position) const;
    TYPE& GetPrev(POSITION& position);
    const TYPE& GetPrev(POSITION& position) const;

    // by position; a null position inserts at the head (InsertBefore) or the tail (InsertAfter)
    TYPE& GetAt(POSITION position) { return ToNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }
    void SetAt(POSITION position, ARG_TYPE newElement) { ToNode(position)->data = newElement; }
    void RemoveAt(POSITION position);
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    // searching: null when not found; Find starts after startAfter (from the head when null)
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const;
    POSITION FindIndex(int index) const;

private:
    struct Node
    {
        Node* next;
        Node* prev;
        TYPE data;
    };

    static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }
    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    TYPE Take(Node* node);
    void AddTailAll(const CList& source);

    Node* m_pNodeHead = nullptr;
    Node* m_pNodeTail = nullptr;
    int m_nCount = 0;
};

template <class TYPE, class ARG_TYPE> CList<TYPE, ARG_TYPE>& CList<TYPE, ARG_TYPE>::operator=(const CList& source)
{
    if (&source != this)
    {
        RemoveAll();
        AddTailAll(source);
    }
    return *this;
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::AddTailAll(const CList& source)
{
    for (Node* node = source.m_pNodeHead; node; node = node->next)
        AddTail(node->data);
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    while (m_pNodeHead)
    {
        Node* next = m_pNodeHead->next;
        delete m_pNodeHead;
        m_pNodeHead = next;
    }
    m_pNodeTail = nullptr;
    m_nCount = 0;
}

template <class TYPE, class ARG_TYPE> TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& position)
{
    Node* node = ToNode(position);
    position = ToPosition(node->next);
    return node->data;
}

template <class TYPE, class ARG_TYPE> const TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& position) const
{
    Node* node = ToNode(position);
    position = ToPosition(node->next);
    return node->data;
}

template <class TYPE, class ARG_TYPE> TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& position)
{
    Node* node = ToNode(position);
    position = ToPosition(node->prev);
    return node->data;
}

template <class TYPE, class ARG_TYPE> const TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& position) const
{
    Node* node = ToNode(position);
    position = ToPosition(node->prev);
    return node->data;
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    Node* node = ToNode(position);
    if (!node)
        return;
    (node->prev ? node->prev->next : m_pNodeHead) = node->next;
    (node->next ? node->next->prev : m_pNodeTail) = node->prev;
    delete node;
    --m_nCount;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    Node* before = position ? ToNode(position) : m_pNodeHead;
    Node* after = before ? before->prev : m_pNodeTail;
    Node* node = new Node{before, after, TYPE(newElement)};
    (after ? after->next : m_pNodeHead) = node;
    (before ? before->prev : m_pNodeTail) = node;
    ++m_nCount;
    return ToPosition(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    Node* after = position ? ToNode(position) : m_pNodeTail;
    Node* before = after ? after->next : m_pNodeHead;
    Node* node = new Node{before, after, TYPE(newElement)};
    (after ? after->next : m_pNodeHead) = node;
    (before ? before->prev : m_pNodeTail) = node;
    ++m_nCount;
    return ToPosition(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    Node* node = startAfter ? ToNode(startAfter)->next : m_pNodeHead;
    for (; node; node = node->next)
    {
        if (node->data == searchValue)
            return ToPosition(node);
    }
    return nullptr;
}

template <class TYPE, class ARG_TYPE> POSITION CList<TYPE, ARG_TYPE>::FindIndex(int index) const
{
    if (index < 0 || index >= m_nCount)
        return nullptr;
    Node* node = m_pNodeHead;
    while (index-- > 0)
        node = node->next;
    return ToPosition(node);
}

template <class TYPE, class ARG_TYPE> TYPE CList<TYPE, ARG_TYPE>::Take(Node* node)
{
    if (!node)
        return TYPE();
    TYPE value(std::move(node->data));
    RemoveAt(ToPosition(node));
    return value;
}
