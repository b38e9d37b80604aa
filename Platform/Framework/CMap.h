// Hash map from KEY (passed as ARG_KEY) to VALUE (passed as ARG_VALUE), walked by POSITION.
// Results elsewhere depend on the order of enumeration, so it is fixed:
// - the hash of a key is HashKey<ARG_KEY>(key): integers and pointers (UINT)(key) >> 4; texts
//   (LPCSTR, CString) hash = (hash << 5) + hash + c over their bytes as unsigned char, from 0;
//   another key kind specialises HashKey;
// - the bucket is hash % table size; the size is 17 unless InitHashTable gave another before
//   the first insert (later calls are ignored while the map holds associations);
// - a new association goes to the head of its bucket; replacing a value keeps its place;
// - GetStartPosition and GetNextAssoc walk bucket 0 upward, each bucket from its head.
// A copy has the source's table size and enumerates in the source's order (pointer values are
// copied as pointers).
#pragma once

#include <cstring>

#include "CString.h"
#include "Position.h"
#include "StringBlockPool.h"
#include <windows.h>

template <class ARG_KEY> inline UINT HashKey(ARG_KEY key)
{
    return static_cast<UINT>((UINT_PTR)(key)) >> 4;
}

template <> inline UINT HashKey<LPCSTR>(LPCSTR key)
{
    UINT hash = 0;
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(key ? key : ""); *at; ++at)
        hash = (hash << 5) + hash + *at;
    return hash;
}

template <> inline UINT HashKey<const CString&>(const CString& key)
{
    return HashKey<LPCSTR>(key);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap
{
public:
    // construction; associations are allocated one by one (from the pool of small blocks), the
    // block size is accepted for the call form
    explicit CMap(int blockSize = 10) { (void)blockSize; }
    CMap(const CMap& source) { AddAll(source); }
    CMap& operator=(const CMap& source);
    ~CMap() { RemoveAll(); }

    // attributes
    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }
    void InitHashTable(UINT hashSize, BOOL allocNow = TRUE);

    // lookup and change
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
    VALUE& operator[](ARG_KEY key); // adds VALUE() under a new key
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    // enumeration in the order above; null when there is nothing (more)
    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

protected:
    // For a derived map whose keys compare by a rule of their own: the value of the first association
    // in the key's bucket that equal(stored key, key) accepts, null when none; bucket receives the
    // key's bucket either way.
    template <class Equal> VALUE* FindValueBy(ARG_KEY key, UINT& bucket, Equal equal) const;
    // Adds key with VALUE() at the head of the bucket FindValueBy gave, without looking for it.
    VALUE& AddAt(ARG_KEY key, UINT bucket);

private:
    // Associations and tables come from the pool of small blocks: a set of ten thousand records, each
    // with a map of its own, would take the heap's lock some thirty thousand times to make and free them.
    struct Assoc
    {
        Assoc* next;
        UINT bucket;
        KEY key;
        VALUE value;

        static void* operator new(size_t size) { return StringBlockPool::TakeAny(size); }
        static void operator delete(void* block, size_t size) noexcept
        {
            if (block != nullptr)
                StringBlockPool::GiveAny(block, size);
        }
    };

    Assoc* FindAssoc(ARG_KEY key, UINT& bucket) const;
    Assoc* FirstFrom(UINT bucket) const;
    void AllocateTable();
    void FreeTable();
    void AddAll(const CMap& source);

    Assoc** m_pHashTable = nullptr;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator=(const CMap& source)
{
    if (&source != this)
    {
        RemoveAll();
        AddAll(source);
    }
    return *this;
}

// Each bucket's chain is copied link by link, so the copy keeps every bucket's order.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::AddAll(const CMap& source)
{
    m_nHashTableSize = source.m_nHashTableSize;
    if (!source.m_pHashTable)
        return;
    AllocateTable();
    for (UINT bucket = 0; bucket < m_nHashTableSize; ++bucket)
    {
        Assoc** link = &m_pHashTable[bucket];
        for (const Assoc* assoc = source.m_pHashTable[bucket]; assoc; assoc = assoc->next)
        {
            *link = new Assoc{nullptr, bucket, assoc->key, assoc->value};
            link = &(*link)->next;
            ++m_nCount;
        }
    }
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL allocNow)
{
    if (m_nCount > 0 || hashSize == 0)
        return;
    FreeTable();
    m_nHashTableSize = hashSize;
    if (allocNow)
        AllocateTable();
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const
{
    UINT bucket;
    Assoc* assoc = FindAssoc(key, bucket);
    if (!assoc)
        return FALSE;
    rValue = assoc->value;
    return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
    UINT bucket;
    if (Assoc* assoc = FindAssoc(key, bucket))
        return assoc->value;
    return AddAt(key, bucket);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
template <class Equal>
VALUE* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FindValueBy(ARG_KEY key, UINT& bucket, Equal equal) const
{
    bucket = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    if (!m_pHashTable)
        return nullptr;
    for (Assoc* assoc = m_pHashTable[bucket]; assoc; assoc = assoc->next)
    {
        if (equal(assoc->key, key))
            return &assoc->value;
    }
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::AddAt(ARG_KEY key, UINT bucket)
{
    if (!m_pHashTable)
        AllocateTable();
    Assoc* assoc = new Assoc{m_pHashTable[bucket], bucket, KEY(key), VALUE()};
    m_pHashTable[bucket] = assoc;
    ++m_nCount;
    return assoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
    if (!m_pHashTable)
        return FALSE;
    UINT bucket = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    for (Assoc** link = &m_pHashTable[bucket]; *link; link = &(*link)->next)
    {
        if ((*link)->key == key)
        {
            Assoc* removed = *link;
            *link = removed->next;
            delete removed;
            --m_nCount;
            return TRUE;
        }
    }
    return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll()
{
    if (m_pHashTable)
    {
        for (UINT bucket = 0; bucket < m_nHashTableSize; ++bucket)
        {
            for (Assoc* assoc = m_pHashTable[bucket]; assoc;)
            {
                Assoc* next = assoc->next;
                delete assoc;
                assoc = next;
            }
        }
    }
    FreeTable();
    m_nCount = 0;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
POSITION CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetStartPosition() const
{
    return reinterpret_cast<POSITION>(m_nCount > 0 ? FirstFrom(0) : nullptr);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                        VALUE& rValue) const
{
    const Assoc* assoc = reinterpret_cast<const Assoc*>(rNextPosition);
    if (!assoc)
        return;
    rKey = assoc->key;
    rValue = assoc->value;
    Assoc* next = assoc->next ? assoc->next : FirstFrom(assoc->bucket + 1);
    rNextPosition = reinterpret_cast<POSITION>(next);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Assoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FindAssoc(ARG_KEY key, UINT& bucket) const
{
    bucket = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    if (!m_pHashTable)
        return nullptr;
    for (Assoc* assoc = m_pHashTable[bucket]; assoc; assoc = assoc->next)
    {
        if (assoc->key == key)
            return assoc;
    }
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Assoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FirstFrom(UINT bucket) const
{
    for (; m_pHashTable && bucket < m_nHashTableSize; ++bucket)
    {
        if (m_pHashTable[bucket])
            return m_pHashTable[bucket];
    }
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::AllocateTable()
{
    const size_t bytes = m_nHashTableSize * sizeof(Assoc*);
    m_pHashTable = static_cast<Assoc**>(StringBlockPool::TakeAny(bytes));
    if (!StringBlockPool::Keeps(bytes))
        memset(m_pHashTable, 0, bytes);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FreeTable()
{
    if (m_pHashTable)
        StringBlockPool::GiveAny(m_pHashTable, m_nHashTableSize * sizeof(Assoc*));
    m_pHashTable = nullptr;
}
