/*
 * Keeps the file's bytes in a global block that stays locked while the file holds it, so reads and
 * writes are plain copies at m_data plus the position. Write and SetLength go through Grow, which
 * allocates or enlarges the block and renews the pointer; Read stops at the length, not at the
 * capacity. Detach gives the block up unlocked and zeroes the state, so the destructor then has
 * nothing to free.
 */
#include "CSharedFile.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CSharedFile, CFile)

CSharedFile::CSharedFile(UINT allocFlags, UINT growBytes)
    : m_allocFlags(allocFlags), m_growBytes(growBytes == 0 ? 1 : growBytes)
{
}

CSharedFile::~CSharedFile()
{
    Free();
}

void CSharedFile::Free()
{
    if (m_block != nullptr)
    {
        GlobalUnlock(m_block);
        GlobalFree(m_block);
    }
    m_block = nullptr;
    m_data = nullptr;
    m_capacity = m_length = m_position = 0;
}

void CSharedFile::SetHandle(HGLOBAL block, BOOL allowGrow)
{
    Free();
    m_allowGrow = allowGrow;
    if (block == nullptr)
        return;
    // The block becomes the file's only once the lock succeeds; when this throws, the caller still
    // owns it.
    m_data = static_cast<BYTE*>(GlobalLock(block));
    if (m_data == nullptr)
        AfxThrowFileException(CFileException::genericException);
    m_block = block;
    m_capacity = m_length = static_cast<DWORD>(GlobalSize(block));
}

HGLOBAL CSharedFile::Detach()
{
    HGLOBAL block = m_block;
    if (block != nullptr)
        GlobalUnlock(block);
    m_block = nullptr;
    m_data = nullptr;
    m_capacity = m_length = m_position = 0;
    return block;
}

void CSharedFile::Grow(DWORD needed)
{
    if (needed <= m_capacity)
        return;
    if (!m_allowGrow)
        AfxThrowFileException(CFileException::diskFull);
    // Rounds up to whole growth steps: with a step of 4096, needed 5000 gives (5000 + 4095) / 4096
    // = 2 steps, so 8192 bytes. The constructor turns a step of 0 into 1, which keeps the division
    // valid.
    DWORD capacity = (needed + m_growBytes - 1) / m_growBytes * m_growBytes;
    HGLOBAL block = nullptr;
    if (m_block == nullptr)
        block = GlobalAlloc(m_allocFlags, capacity);
    else
    {
        // A locked block cannot be moved by GlobalReAlloc, so the lock goes first; m_data is stale
        // until the block is locked again.
        GlobalUnlock(m_block);
        block = GlobalReAlloc(m_block, capacity, m_allocFlags & ~GMEM_MODIFY);
        if (block == nullptr)
            m_data = static_cast<BYTE*>(GlobalLock(m_block)); // the old block stays the file's
    }
    if (block == nullptr)
        AfxThrowFileException(CFileException::diskFull);
    m_block = block;
    m_data = static_cast<BYTE*>(GlobalLock(block));
    m_capacity = static_cast<DWORD>(GlobalSize(block));
    if ((m_allocFlags & GMEM_ZEROINIT) == 0)
        return;
    memset(m_data + m_length, 0, m_capacity - m_length);
}

void CSharedFile::SetLength(DWORD dwNewLen)
{
    Grow(dwNewLen);
    m_length = dwNewLen;
    if (m_position > m_length)
        m_position = m_length;
}

UINT CSharedFile::Read(void* lpBuf, UINT nCount)
{
    if (m_position >= m_length)
        return 0;
    UINT count = nCount < m_length - m_position ? nCount : m_length - m_position;
    memcpy(lpBuf, m_data + m_position, count);
    m_position += count;
    return count;
}

void CSharedFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    // Keeps the sum below from wrapping past 32 bits, which would ask Grow for too small a block.
    if (nCount > 0xFFFFFFFFu - m_position)
        AfxThrowFileException(CFileException::diskFull);
    Grow(m_position + nCount);
    memcpy(m_data + m_position, lpBuf, nCount);
    m_position += nCount;
    if (m_position > m_length)
        m_length = m_position;
}

LONG CSharedFile::Seek(LONG lOff, UINT nFrom)
{
    LONG base = nFrom == CFile::begin     ? 0
                : nFrom == CFile::current ? static_cast<LONG>(m_position)
                                          : static_cast<LONG>(m_length);
    LONG target = base + lOff;
    if (target < 0)
        AfxThrowFileException(CFileException::badSeek);
    // A position beyond the length is accepted: Read answers 0 there, and Write grows the block to
    // reach it.
    m_position = static_cast<DWORD>(target);
    return target;
}

void CSharedFile::Close()
{
    Free();
}

void CSharedFile::Abort()
{
    Free();
}
