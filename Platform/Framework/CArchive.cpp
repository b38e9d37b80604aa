#include "CArchive.h"
#include <algorithm>
#include <cstring>

namespace
{
constexpr UINT kMinimumBuffer = 128;
}

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_file(pFile), m_loading((nMode & load) != 0),
      m_bufferSize(static_cast<UINT>(std::max<int>(nBufSize, kMinimumBuffer)))
{
    if (m_loading && (nMode & bufferWholeFile) != 0 && m_file != nullptr)
    {
        const DWORD rest = m_file->GetLength() - m_file->GetPosition();
        m_bufferSize = std::max<UINT>(rest, kMinimumBuffer);
    }
    m_buffer = new BYTE[m_bufferSize];
}

CArchive::~CArchive()
{
    if (m_file != nullptr && !m_loading)
    {
        try
        {
            WriteBuffer();
        }
        catch (CException* error)
        {
            error->Delete();
        }
    }
    delete[] m_buffer;
}

CFile* CArchive::GetFile()
{
    if (m_file == nullptr)
        return nullptr;
    if (m_loading)
    {
        const UINT unread = m_end - m_current;
        if (unread != 0)
            m_file->Seek(-static_cast<LONG>(unread), CFile::current);
        m_current = m_end = 0;
    }
    else
    {
        WriteBuffer();
    }
    return m_file;
}

UINT CArchive::FillBuffer()
{
    if (m_current < m_end)
        return m_end - m_current;
    m_current = 0;
    m_end = m_file->Read(m_buffer, m_bufferSize);
    return m_end;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (!m_loading || m_file == nullptr)
        return 0;
    BYTE* out = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax)
    {
        const UINT available = FillBuffer();
        if (available == 0)
            break;
        const UINT piece = std::min(available, nMax - done);
        memcpy(out + done, m_buffer + m_current, piece);
        m_current += piece;
        done += piece;
    }
    return done;
}

void CArchive::ReadExact(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::WriteBuffer()
{
    if (m_current != 0)
    {
        const UINT pending = m_current;
        m_current = 0;
        m_file->Write(m_buffer, pending);
    }
}

void CArchive::Write(const void* lpBuf, UINT nCount)
{
    if (m_loading || m_file == nullptr)
        return;
    const BYTE* in = static_cast<const BYTE*>(lpBuf);
    while (nCount != 0)
    {
        if (m_current == m_bufferSize)
            WriteBuffer();
        const UINT piece = std::min(nCount, m_bufferSize - m_current);
        memcpy(m_buffer + m_current, in, piece);
        m_current += piece;
        in += piece;
        nCount -= piece;
    }
}

// Hands the buffered bytes to the file. Forcing them to the disk is the business of whoever puts a
// finished file in place (once, there), not of every archive closed.
void CArchive::Flush()
{
    if (!m_loading && m_file != nullptr)
        WriteBuffer();
}

void CArchive::Close()
{
    Flush();
    m_file = nullptr;
}

void CArchive::WriteCount(DWORD dwCount)
{
    if (dwCount < 0xFFFF)
    {
        *this << static_cast<uint16_t>(dwCount);
        return;
    }
    *this << static_cast<uint16_t>(0xFFFF) << static_cast<uint32_t>(dwCount);
}

DWORD CArchive::ReadCount()
{
    uint16_t shortCount = 0;
    *this >> shortCount;
    if (shortCount != 0xFFFF)
        return shortCount;
    uint32_t count = 0;
    *this >> count;
    return count;
}

CArchive& CArchive::operator>>(unsigned long& value)
{
    uint32_t stored = 0;
    ReadValue(stored);
    value = stored;
    return *this;
}

CArchive& CArchive::operator>>(long& value)
{
    int32_t stored = 0;
    ReadValue(stored);
    value = stored;
    return *this;
}
