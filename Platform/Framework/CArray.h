// Growable array of TYPE, passed in as ARG_TYPE. Elements are constructed, moved and destroyed
// as objects, so arrays of strings neither leak nor share buffers. New elements are
// value-initialised (numbers and pointers start at 0). ElementAt and operator[] take an index
// inside the array; GetAt answers TYPE() outside it, SetAt ignores it; counts are clamped.
// A copy copies every element (an array of pointers copies the pointers).
#pragma once

#include <windows.h>
#include <new>
#include <utility>

template <class TYPE, class ARG_TYPE> class CArray
{
public:
    // construction
    CArray() = default;
    CArray(const CArray& source) { Copy(source); }
    CArray& operator=(const CArray& source)
    {
        Copy(source);
        return *this;
    }
    ~CArray() { Release(); }

    // attributes
    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    void SetSize(int newSize, int growBy = -1);

    // element access
    TYPE GetAt(int index) const { return IsValid(index) ? m_pData[index] : TYPE(); }
    void SetAt(int index, ARG_TYPE newElement);
    TYPE& ElementAt(int index) { return m_pData[index]; }
    const TYPE& ElementAt(int index) const { return m_pData[index]; }
    TYPE& operator[](int index) { return m_pData[index]; }
    const TYPE& operator[](int index) const { return m_pData[index]; }
    TYPE* GetData() { return m_pData; }
    const TYPE* GetData() const { return m_pData; }

    // operations; an element of this array may be passed in, it is copied before anything moves
    int Add(ARG_TYPE newElement);
    int Append(const CArray& source);
    void Copy(const CArray& source);
    void SetAtGrow(int index, ARG_TYPE newElement);
    void InsertAt(int index, ARG_TYPE newElement, int count = 1);
    void InsertAt(int startIndex, const CArray* newArray);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { SetSize(0); }
    void FreeExtra() { Reallocate(m_nSize); }
    // Exchanges the elements (and the growth step) of the two arrays without copying any.
    void Swap(CArray& other)
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nSize, other.m_nSize);
        std::swap(m_nMaxSize, other.m_nMaxSize);
        std::swap(m_nGrowBy, other.m_nGrowBy);
    }

private:
    bool IsValid(int index) const { return index >= 0 && index < m_nSize; }
    void Reserve(int capacity);
    void Reallocate(int capacity);
    void Release();

    TYPE* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0; // 0: grow by an eighth of the size, at least 4 and at most 1024
};

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::SetSize(int newSize, int growBy)
{
    if (growBy >= 0)
        m_nGrowBy = growBy;
    if (newSize < 0)
        newSize = 0;
    if (newSize == 0 && m_pData)
    {
        Release();
        return;
    }
    if (newSize > m_nMaxSize)
    {
        int grow = m_nGrowBy;
        if (grow == 0)
            grow = m_nSize / 8 < 4 ? 4 : (m_nSize / 8 > 1024 ? 1024 : m_nSize / 8);
        // the first allocation takes the exact size, as a sized array is often filled once
        Reserve(m_pData == nullptr || newSize > m_nMaxSize + grow ? newSize : m_nMaxSize + grow);
    }
    for (int i = m_nSize; i < newSize; ++i)
        new (m_pData + i) TYPE();
    for (int i = newSize; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    m_nSize = newSize;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::SetAt(int index, ARG_TYPE newElement)
{
    if (IsValid(index))
        m_pData[index] = newElement;
}

template <class TYPE, class ARG_TYPE> int CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    int index = m_nSize;
    SetAtGrow(index, newElement);
    return index;
}

template <class TYPE, class ARG_TYPE> int CArray<TYPE, ARG_TYPE>::Append(const CArray& source)
{
    int oldSize = m_nSize;
    if (&source == this)
    {
        InsertAt(oldSize, &source);
        return oldSize;
    }
    SetSize(oldSize + source.m_nSize);
    for (int i = 0; i < source.m_nSize; ++i)
        m_pData[oldSize + i] = source.m_pData[i];
    return oldSize;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Copy(const CArray& source)
{
    if (&source == this)
        return;
    SetSize(source.m_nSize);
    for (int i = 0; i < source.m_nSize; ++i)
        m_pData[i] = source.m_pData[i];
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::SetAtGrow(int index, ARG_TYPE newElement)
{
    if (index < 0)
        return;
    TYPE value(newElement);
    if (index >= m_nSize)
        SetSize(index + 1);
    m_pData[index] = std::move(value);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int index, ARG_TYPE newElement, int count)
{
    if (index < 0 || count <= 0)
        return;
    TYPE value(newElement);
    int oldSize = m_nSize;
    if (index >= oldSize)
        SetSize(index + count);
    else
    {
        SetSize(oldSize + count);
        for (int i = oldSize - 1; i >= index; --i)
            m_pData[i + count] = std::move(m_pData[i]);
    }
    for (int i = index; i < index + count; ++i)
        m_pData[i] = value;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int startIndex, const CArray* newArray)
{
    if (!newArray || newArray->m_nSize == 0 || startIndex < 0)
        return;
    if (newArray == this)
    {
        CArray copy;
        copy.Copy(*this);
        InsertAt(startIndex, &copy);
        return;
    }
    int count = newArray->m_nSize;
    InsertAt(startIndex, newArray->m_pData[0], count);
    for (int i = 1; i < count; ++i)
        m_pData[startIndex + i] = newArray->m_pData[i];
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::RemoveAt(int index, int count)
{
    if (!IsValid(index) || count <= 0)
        return;
    if (count > m_nSize - index)
        count = m_nSize - index;
    for (int i = index + count; i < m_nSize; ++i)
        m_pData[i - count] = std::move(m_pData[i]);
    for (int i = m_nSize - count; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    m_nSize -= count;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Reserve(int capacity)
{
    if (capacity > m_nMaxSize)
        Reallocate(capacity);
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Reallocate(int capacity)
{
    if (capacity == m_nMaxSize)
        return;
    if (capacity == 0)
    {
        Release();
        return;
    }
    TYPE* data = static_cast<TYPE*>(::operator new(sizeof(TYPE) * static_cast<size_t>(capacity)));
    for (int i = 0; i < m_nSize; ++i)
    {
        new (data + i) TYPE(std::move(m_pData[i]));
        m_pData[i].~TYPE();
    }
    ::operator delete(m_pData);
    m_pData = data;
    m_nMaxSize = capacity;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Release()
{
    for (int i = 0; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    ::operator delete(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nMaxSize = 0;
}
