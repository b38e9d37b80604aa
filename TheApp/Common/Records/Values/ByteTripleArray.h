// A growable array of three-byte design items that stores itself through an archive: the count
// (CArchive::WriteCount), then three bytes per item. Growing allocates max(capacity + step, size)
// items, a step of 0 meaning a count / 8 between 4 and 1024; new items are zero; size 0 frees.
#pragma once
#include <cstdint>
#include <memory>

class CArchive;

#pragma pack(push, 1)

struct ByteTriple
{
    uint8_t m_Bytes[3] = {0, 0, 0};
};

#pragma pack(pop)

static_assert(sizeof(ByteTriple) == 3, "a design item is three bytes");

inline void ZeroByteTriple(ByteTriple& item)
{
    item.m_Bytes[0] = item.m_Bytes[1] = item.m_Bytes[2] = 0;
}

class ByteTripleArray
{
public:
    // construction
    ByteTripleArray() = default;
    ByteTripleArray(const ByteTripleArray& source) { *this = source; }
    ByteTripleArray& operator=(const ByteTripleArray& source);

    // attributes
    int GetSize() const { return m_Size; }
    int GetCapacity() const { return m_Capacity; }
    ByteTriple& operator[](int index) { return m_Items[index]; }
    const ByteTriple& operator[](int index) const { return m_Items[index]; }

    // operations
    void SetSize(int size);
    int Add(const ByteTriple& item);
    void Serialize(CArchive& ar);

private:
    std::unique_ptr<ByteTriple[]> m_Items;
    int m_Size = 0;
    int m_Capacity = 0;
    int m_GrowBy = 0;
};
