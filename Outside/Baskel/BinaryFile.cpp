/*
 * Owns one Win32 file handle and turns the platform's partial transfers into whole ones. Both ways
 * of opening close the held file first, so one object can serve several files in turn. Reads,
 * writes and Seek share the handle's single file position, so a transfer goes on where the last
 * one stopped. Failure is reported as false, and the position may then lie anywhere within the
 * failed block.
 */
#include "BinaryFile.h"

BinaryFile::~BinaryFile()
{
    Close();
}

bool BinaryFile::OpenForReading(const std::wstring& path)
{
    Close();
    // Others may keep the file open for writing (the editor holds its lock files so while a project is open).
    m_handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    return IsOpen();
}

bool BinaryFile::CreateForWriting(const std::wstring& path)
{
    Close();
    // Share mode 0 keeps others from opening the file until it is closed here.
    m_handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen();
}

void BinaryFile::Close()
{
    if (IsOpen())
        CloseHandle(m_handle);
    // The reset makes a second Close, such as the destructor's, do nothing.
    m_handle = INVALID_HANDLE_VALUE;
}

bool BinaryFile::GetSize(uint64_t& size) const
{
    LARGE_INTEGER value;
    if (!GetFileSizeEx(m_handle, &value))
        return false;
    size = static_cast<uint64_t>(value.QuadPart);
    return true;
}

bool BinaryFile::GetPosition(uint64_t& position) const
{
    LARGE_INTEGER zero = {};
    LARGE_INTEGER value;
    // A move of zero bytes from the current position only reports it.
    if (!SetFilePointerEx(m_handle, zero, &value, FILE_CURRENT))
        return false;
    position = static_cast<uint64_t>(value.QuadPart);
    return true;
}

bool BinaryFile::GetLastWriteTime(FILETIME& time) const
{
    return GetFileTime(m_handle, nullptr, nullptr, &time) != FALSE;
}

bool BinaryFile::Read(void* buffer, uint32_t count)
{
    uint32_t read = 0;
    // A short read fails: with 12 bytes left, asking for 30 gives read == 12 and false.
    return ReadSome(buffer, count, read) && read == count;
}

bool BinaryFile::ReadSome(void* buffer, uint32_t count, uint32_t& read)
{
    // ReadFile may answer fewer bytes than asked before the end; keep reading until full or at the end.
    read = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (read < count)
    {
        DWORD got = 0;
        if (!ReadFile(m_handle, bytes + read, count - read, &got, nullptr))
            return false;
        if (got == 0)
            break;
        read += got;
    }
    return true;
}

bool BinaryFile::Write(const void* buffer, uint32_t count)
{
    auto* bytes = static_cast<const char*>(buffer);
    while (count > 0)
    {
        DWORD written = 0;
        // A write that succeeds with 0 bytes counts as a failure, or the loop would never end.
        if (!WriteFile(m_handle, bytes, count, &written, nullptr) || written == 0)
            return false;
        bytes += written;
        count -= written;
    }
    return true;
}

bool BinaryFile::Seek(uint64_t position)
{
    LARGE_INTEGER target;
    target.QuadPart = static_cast<LONGLONG>(position);
    return SetFilePointerEx(m_handle, target, nullptr, FILE_BEGIN) != FALSE;
}

bool BinaryFile::Flush()
{
    return FlushFileBuffers(m_handle) != FALSE;
}
