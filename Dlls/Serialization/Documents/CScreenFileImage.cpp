#include "Documents/CScreenFileImage.h"

#include <algorithm>
#include <cstring>

#include "CFileException.h"

BOOL CScreenFileImage::LoadFrom(LPCSTR path, DWORD& systemError)
{
    systemError = ERROR_SUCCESS;
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &error))
    {
        systemError = static_cast<DWORD>(error.m_lOsError);
        return FALSE;
    }
    try
    {
        std::vector<uint8_t> bytes(file.GetLength());
        if (!bytes.empty() && file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
            CFileException::ThrowOsError(ERROR_HANDLE_EOF, path);
        SetBytes(std::move(bytes));
    }
    catch (CFileException* readError)
    {
        systemError = static_cast<DWORD>(readError->m_lOsError);
        readError->Delete();
        return FALSE;
    }
    SetFilePath(path);
    return TRUE;
}

void CScreenFileImage::SetBytes(std::vector<uint8_t> bytes)
{
    m_bytes = std::move(bytes);
    m_position = 0;
}

BOOL CScreenFileImage::Peek(uint32_t offset, void* target, uint32_t count) const
{
    if (offset > m_bytes.size() || count > m_bytes.size() - offset)
        return FALSE;
    if (count != 0)
        memcpy(target, m_bytes.data() + offset, count);
    return TRUE;
}

UINT CScreenFileImage::Read(void* lpBuf, UINT nCount)
{
    const UINT available = static_cast<UINT>(m_bytes.size() - std::min<size_t>(m_position, m_bytes.size()));
    const UINT count = std::min(nCount, available);
    if (count != 0)
        memcpy(lpBuf, m_bytes.data() + m_position, count);
    m_position += count;
    return count;
}

void CScreenFileImage::Write(const void*, UINT)
{
    CFileException::ThrowOsError(ERROR_ACCESS_DENIED, m_strFileName);
}

void CScreenFileImage::SetLength(DWORD)
{
    CFileException::ThrowOsError(ERROR_ACCESS_DENIED, m_strFileName);
}

LONG CScreenFileImage::Seek(LONG lOff, UINT nFrom)
{
    const int64_t base = nFrom == CFile::begin ? 0 : nFrom == CFile::current ? m_position : m_bytes.size();
    const int64_t target = base + lOff;
    if (target < 0)
        CFileException::ThrowOsError(ERROR_NEGATIVE_SEEK, m_strFileName);
    m_position = static_cast<DWORD>(target);
    return static_cast<LONG>(m_position);
}
