#include "Records/Values/ByteTripleArray.h"

#include <algorithm>

#include "CArchive.h"

// Copies the owned items into its own buffer.
ByteTripleArray& ByteTripleArray::operator=(const ByteTripleArray& source)
{
    if (&source == this)
        return *this;
    SetSize(source.m_Size);
    std::copy(source.m_Items.get(), source.m_Items.get() + source.m_Size, m_Items.get());
    return *this;
}

void ByteTripleArray::SetSize(int size)
{
    size = std::max(size, 0);
    if (size == 0)
    {
        m_Items.reset();
        m_Size = m_Capacity = 0;
        return;
    }
    if (size > m_Capacity)
    {
        const int step = m_GrowBy != 0 ? m_GrowBy : std::clamp(m_Size / 8, 4, 1024);
        const int capacity = std::max(m_Capacity + step, size);
        std::unique_ptr<ByteTriple[]> items(new ByteTriple[capacity]);
        std::copy(m_Items.get(), m_Items.get() + m_Size, items.get());
        m_Items = std::move(items);
        m_Capacity = capacity;
    }
    for (int i = m_Size; i < size; ++i)
        ZeroByteTriple(m_Items[i]);
    m_Size = size;
}

int ByteTripleArray::Add(const ByteTriple& item)
{
    SetSize(m_Size + 1);
    m_Items[m_Size - 1] = item;
    return m_Size - 1;
}

void ByteTripleArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount(static_cast<DWORD>(m_Size));
        ar.Write(m_Items.get(), static_cast<UINT>(m_Size) * sizeof(ByteTriple));
        return;
    }
    const DWORD count = ar.ReadCount();
    // Read into a buffer first: a truncated array raises and leaves this one as it was.
    ByteTripleArray loaded;
    if (count != 0)
    {
        std::unique_ptr<ByteTriple[]> buffer(new ByteTriple[std::min<DWORD>(count, 4096)]);
        for (DWORD done = 0; done < count;)
        {
            const DWORD piece = std::min<DWORD>(count - done, 4096);
            ar.ReadExact(buffer.get(), piece * sizeof(ByteTriple));
            for (DWORD i = 0; i < piece; ++i)
                loaded.Add(buffer[i]);
            done += piece;
        }
    }
    SetSize(static_cast<int>(loaded.m_Size));
    std::copy(loaded.m_Items.get(), loaded.m_Items.get() + loaded.m_Size, m_Items.get());
}
